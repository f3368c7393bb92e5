// The income card of the Budget page: each source with its planned amount (editable), what was
// received, the execution, the expenses committed against it and what remains available.
import type { ReactNode } from 'react';
import { TrendingUp } from 'lucide-react';
import { formatAmount } from '../shell/amounts';
import type { BudgetSummaryRow } from '../shell/records';
import { useTheme } from '../shell/theme';
import { Card } from '../shell/widgets';
import { sum } from './budgetFigures';
import { amountCell, bodyCell, headCell, muted } from './budgetTableStyles';
import { Execution } from './ExecutionBar';
import { categoryColor } from './financeConstants';
import { PlannedActual } from './PlannedActual';

export const incomeColor = '#1f9d55';

export interface RecettesBudgetTableProps {
  rows: readonly BudgetSummaryRow[]; // the shown income rows
  hasRows: boolean; // some income row exists, shown or not
  rubriqueOf: ReadonlyMap<string, string>;
  committed: ReadonlyMap<string, number>;
  plannedField: (row: BudgetSummaryRow) => ReactNode;
  accent: string;
}

const sums = (rows: readonly BudgetSummaryRow[]) => (
  <PlannedActual planned={sum(rows, 'planned_amount')} actual={sum(rows, 'actual_amount')} />
);

export function RecettesBudgetTable({ rows, hasRows, rubriqueOf, committed, plannedField, accent }: RecettesBudgetTableProps) {
  const dark = useTheme() === 'dark';
  if (rows.length === 0)
    return (
      <Card title="Recettes" icon={<TrendingUp size={16} />} accent={incomeColor} className="p-5">
        <p className={`text-[0.875rem] ${muted}`}>
          {hasRows ? 'Aucune source ne correspond à la recherche.' : 'Aucune catégorie — ajoutez-en depuis le module Finances.'}
        </p>
      </Card>
    );
  return (
    <Card title="Recettes" icon={<TrendingUp size={16} />} accent={incomeColor} action={sums(rows)} className="overflow-x-auto">
      <table className="w-full">
        <thead className="border-b border-[var(--border)]">
          <tr>
            <th className={headCell}>Source</th>
            <th className={headCell}>Prévu (FCFA)</th>
            <th className={headCell}>Réalisé</th>
            <th className={headCell}>Exécution</th>
            <th className={headCell}>Engagé (dépenses)</th>
            <th className={headCell}>Disponible</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => {
            const color = categoryColor(row.kind, row.category, rubriqueOf, dark);
            const engaged = committed.get(row.category) ?? 0;
            const available = row.planned_amount - engaged;
            return (
              <tr key={row.category} className="border-b border-[var(--border)] last:border-b-0">
                <td className={bodyCell}>
                  <span className="inline-flex items-center gap-2 font-medium" style={{ color }}>
                    <span className="size-2 shrink-0 rounded-full" style={{ background: color }} />
                    {row.category}
                  </span>
                </td>
                <td className={bodyCell}>{plannedField(row)}</td>
                <td className={amountCell}>{formatAmount(row.actual_amount)}</td>
                <td className={bodyCell}>
                  <Execution planned={row.planned_amount} actual={row.actual_amount} accent={accent} flagOver={false} />
                </td>
                <td className={amountCell}>{engaged > 0 ? formatAmount(engaged) : <span className={muted}>—</span>}</td>
                <td className={amountCell}>
                  {row.planned_amount > 0 || engaged > 0 ? (
                    <span className={available < 0 ? 'text-[var(--critical)]' : undefined}>{formatAmount(available)}</span>
                  ) : (
                    <span className={muted}>—</span>
                  )}
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
    </Card>
  );
}
