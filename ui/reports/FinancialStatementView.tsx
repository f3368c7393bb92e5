// The financial statement on screen: income by source beside expenses by rubrique, then the two
// account balances. Quantities and unit amounts appear only in the exports.
import { useMemo } from 'react';
import { categoryColor, officialRubriqueCodes, rubriqueByLabel } from '../finance/financeConstants';
import { seriesColor } from '../shell/palette';
import { Amount } from '../shell/widgets';
import { financialStatement, type CategoryTotal } from './financialStatement';
import type { ReportLists } from './reportInput';
import type { ReportView } from './reportView';
import { Dot } from './reportViewParts';

// A category and its total; an income source after a dot in its colour.
function TotalLines({ lines, colourOf }: { lines: CategoryTotal[]; colourOf?: (label: string) => string }) {
  return (
    <ul className="flex flex-col gap-1 text-[0.875rem]">
      {lines.map((line) => (
        <li key={line.label} className="flex items-center gap-2">
          {colourOf && <Dot color={colourOf(line.label)} />}
          <span className="min-w-0 flex-1 text-[var(--text-primary)]">{line.label}</span>
          <Amount value={line.total} className="text-[var(--text-primary)] tabular-nums" />
        </li>
      ))}
    </ul>
  );
}

const muted = 'text-[0.875rem] text-[var(--text-muted)]';

export function FinancialStatementView({ lists, view }: { lists: ReportLists; view: ReportView }) {
  const s = useMemo(() => financialStatement(lists), [lists]);
  const rubriques = useMemo(() => rubriqueByLabel(lists.categories), [lists.categories]);
  const incomeColour = (label: string) => categoryColor('recette', label, rubriques, view.dark);
  return (
    <div className="px-5 py-4">
      <div className="grid grid-cols-1 gap-6 md:grid-cols-2">
        <section aria-label="A. Recettes">
          <h3 className="mb-3 font-semibold text-[var(--good)]">A. Recettes (<Amount value={s.totalIncome} />)</h3>
          {s.incomeLines.length === 0 ? <p className={muted}>Aucune recette</p> : <TotalLines lines={s.incomeLines} colourOf={incomeColour} />}
        </section>
        <section aria-label="B. Dépenses">
          <h3 className="mb-3 font-semibold text-[var(--critical)]">B. Dépenses (<Amount value={s.totalExpenses} />)</h3>
          {s.groups.length === 0 ? (
            <p className={muted}>Aucune dépense</p>
          ) : (
            <div className="flex flex-col gap-3">
              {s.groups.map((group) => {
                const colour = seriesColor<string>(group.code, officialRubriqueCodes, view.dark);
                return (
                  <div key={group.code}>
                    <h4 className="mb-1 flex items-center gap-2 text-[0.875rem] font-semibold" style={{ color: colour }}>
                      <Dot color={colour} />
                      <span>
                        {group.code} · {group.title} (<Amount value={group.total} />)
                      </span>
                    </h4>
                    <div className="pl-4.5">
                      <TotalLines lines={group.lines} />
                    </div>
                  </div>
                );
              })}
            </div>
          )}
        </section>
      </div>
      <div className="mt-4 flex flex-wrap gap-x-8 gap-y-1 border-t border-[var(--border)] pt-3 text-[0.875rem] text-[var(--text-primary)]">
        <span>
          Solde caisse : <Amount value={s.cashBalance} className="font-medium tabular-nums" />
        </span>
        <span>
          Solde banque : <Amount value={s.bankBalance} className="font-medium tabular-nums" />
        </span>
      </div>
    </div>
  );
}
