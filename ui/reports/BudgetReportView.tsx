// The budget summary on screen: planned against actual for each category.
import { useMemo } from 'react';
import { rubriqueByLabel } from '../finance/financeConstants';
import { formatAmount } from '../shell/amounts';
import { budgetReportRows } from './budgetReport';
import type { ReportLists } from './reportInput';
import type { ReportView } from './reportView';
import { amountCellClass, CategoryLabel, cellClass, MutedNote, ReportTable, rowClass } from './reportViewParts';

const columns = [{ label: 'Catégorie' }, { label: 'Prévu', right: true }, { label: 'Réalisé', right: true }];

export function BudgetReportView({ lists, view }: { lists: ReportLists; view: ReportView }) {
  const rows = useMemo(() => budgetReportRows(lists), [lists]);
  const rubriques = useMemo(() => rubriqueByLabel(lists.categories), [lists.categories]);
  if (rows.length === 0) return <MutedNote>Aucun budget défini pour cette année.</MutedNote>;
  return (
    <ReportTable columns={columns}>
      {rows.map((row) => (
        <tr key={`${row.kind}::${row.category}`} className={rowClass}>
          <td className={cellClass}>
            <CategoryLabel kind={row.kind} label={row.category} rubriques={rubriques} dark={view.dark} />
          </td>
          <td className={amountCellClass}>{formatAmount(row.planned_amount)}</td>
          <td className={amountCellClass}>{formatAmount(row.actual_amount)}</td>
        </tr>
      ))}
    </ReportTable>
  );
}
