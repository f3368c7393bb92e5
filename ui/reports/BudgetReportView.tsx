// The budget summary on screen: planned against actual for each category.
import { useMemo } from 'react';
import { categoryColor, rubriqueByLabel } from '../finance/financeConstants';
import { formatAmount } from '../shell/amounts';
import { budgetReportRows } from './budgetReport';
import type { ReportLists } from './reportInput';
import type { ReportView } from './reportView';
import { amountCellClass, cellClass, Dot, MutedNote, ReportTable, rowClass } from './reportViewParts';

const columns = [{ label: 'Catégorie' }, { label: 'Prévu', right: true }, { label: 'Réalisé', right: true }];

export function BudgetReportView({ lists, view }: { lists: ReportLists; view: ReportView }) {
  const rows = useMemo(() => budgetReportRows(lists), [lists]);
  const rubriques = useMemo(() => rubriqueByLabel(lists.categories), [lists.categories]);
  if (rows.length === 0) return <MutedNote>Aucun budget défini pour cette année.</MutedNote>;
  return (
    <ReportTable columns={columns}>
      {rows.map((row) => {
        const colour = categoryColor(row.kind, row.category, rubriques, view.dark);
        return (
          <tr key={`${row.kind}::${row.category}`} className={rowClass}>
            <td className={cellClass}>
              <span className="flex items-center gap-2">
                <Dot color={colour} />
                <span style={{ color: colour }}>{row.category}</span>
              </span>
            </td>
            <td className={amountCellClass}>{formatAmount(row.planned_amount)}</td>
            <td className={amountCellClass}>{formatAmount(row.actual_amount)}</td>
          </tr>
        );
      })}
    </ReportTable>
  );
}
