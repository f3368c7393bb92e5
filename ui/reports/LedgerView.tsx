// The general ledger on screen: 15 operations per page with their running balance.
import { useMemo } from 'react';
import { accountLabel, rubriqueByLabel } from '../finance/financeConstants';
import { formatAmount } from '../shell/amounts';
import { oneLine, Pager } from '../shell/widgets';
import { ledgerRows } from './ledgerReport';
import type { ReportLists } from './reportInput';
import { reportPaging } from './reportPaging';
import type { ReportView } from './reportView';
import { amountCellClass, CategoryLabel, cellClass, MutedNote, ReportTable, rowClass } from './reportViewParts';

const columns = [
  { label: 'Date' }, { label: 'Compte' }, { label: 'Catégorie' }, { label: 'Montant', right: true },
  { label: 'Solde', right: true },
];

export function LedgerView({ lists, view }: { lists: ReportLists; view: ReportView }) {
  const rows = useMemo(() => ledgerRows(lists.operations), [lists.operations]);
  const rubriques = useMemo(() => rubriqueByLabel(lists.categories), [lists.categories]);
  if (rows.length === 0) return <MutedNote>Aucune opération.</MutedNote>;
  const paging = reportPaging(view, 'ledger', rows);
  return (
    <>
      <ReportTable columns={columns}>
        {paging.rows.map(({ operation: op, balance }) => {
          const income = op.kind === 'recette';
          return (
            <tr key={op.id} className={rowClass}>
              <td className={`${cellClass} ${oneLine} tabular-nums`}>{op.transaction_date}</td>
              <td className={cellClass}>{accountLabel(op.account)}</td>
              <td className={cellClass}>
                <CategoryLabel kind={op.kind} label={op.category} rubriques={rubriques} dark={view.dark} />
              </td>
              <td className={amountCellClass} style={{ color: income ? 'var(--good)' : 'var(--critical)' }}>
                {income ? '+' : '\u2212'}{formatAmount(op.amount)}
              </td>
              <td className={`${amountCellClass} font-medium`}>{formatAmount(balance)}</td>
            </tr>
          );
        })}
      </ReportTable>
      <Pager index={paging.index} pages={paging.pages} onChange={paging.setIndex} />
    </>
  );
}
