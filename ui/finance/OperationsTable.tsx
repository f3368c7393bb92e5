// One page of the journal: the operations with their category colour, account, method, receipt,
// note and signed amount, each with its correction and deletion buttons.
import { Pencil, Trash2 } from 'lucide-react';
import { orElse } from '../reports/reportInput';
import { formatAmount } from '../shell/amounts';
import type { Transaction } from '../shell/records';
import { IconButton, OneLine, oneLine } from '../shell/widgets';
import { accountLabel, categoryColor, paymentMethodLabel } from './financeConstants';

export interface OperationsTableProps {
  rows: readonly Transaction[];
  rubriques: ReadonlyMap<string, string>; // post label to rubrique code
  dark: boolean;
  onEdit: (operation: Transaction) => void;
  onDelete: (operation: Transaction) => void;
}


function CategoryCell({ operation, color }: { operation: Transaction; color: string }) {
  const priced = operation.quantity !== null && operation.unit_price !== null;
  return (
    <>
      <div>
        <span aria-hidden className="mr-2 inline-block size-2 rounded-full align-middle" style={{ background: color }} />
        <span style={{ color }}>{operation.category}</span>
        {priced && (
          <span className="text-[var(--text-muted)]">
            {' · '}
            <OneLine>
              {operation.quantity} × {formatAmount(operation.unit_price ?? 0)}
            </OneLine>
          </span>
        )}
      </div>
      {operation.funded_by_category && (
        <div className="mt-0.5 pl-4 text-[0.75rem] text-[var(--text-muted)]">financée par : {operation.funded_by_category}</div>
      )}
    </>
  );
}

const cell = 'px-4 py-2.5';

export function OperationsTable({ rows, rubriques, dark, onEdit, onDelete }: OperationsTableProps) {
  return (
    <table className="w-full border-collapse text-[0.875rem]">
      <thead>
        <tr className="border-b border-[var(--border)] text-left text-[0.75rem] font-semibold text-[var(--text-muted)] uppercase">
          <th className={cell}>Date</th>
          <th className={cell}>Catégorie</th>
          <th className={cell}>Compte</th>
          <th className={cell}>Moyen</th>
          <th className={cell}>Pièce</th>
          <th className={cell}>Note</th>
          <th className={`${cell} text-right`}>Montant</th>
          <th className={`${cell} text-right`}>Actions</th>
        </tr>
      </thead>
      <tbody>
        {rows.map((operation) => {
          const income = operation.kind === 'recette';
          return (
            <tr key={operation.id} className="border-b border-[var(--border)] last:border-b-0 text-[var(--text-primary)]">
              <td className={`${cell} ${oneLine} tabular-nums`}>{operation.transaction_date}</td>
              <td className={cell}>
                <CategoryCell operation={operation} color={categoryColor(operation.kind, operation.category, rubriques, dark)} />
              </td>
              <td className={`${cell} whitespace-nowrap`}>{accountLabel(operation.account)}</td>
              <td className={`${cell} whitespace-nowrap`}>{paymentMethodLabel(operation.method)}</td>
              <td className={cell}>{orElse(operation.receipt_number, '—')}</td>
              <td className={`${cell} text-[var(--text-secondary)]`}>{orElse(operation.note, '—')}</td>
              <td
                className={`${cell} text-right font-semibold ${oneLine} tabular-nums`}
                style={{ color: income ? 'var(--good)' : 'var(--critical)' }}
              >
                {income ? '+' : '\u2212'}
                {formatAmount(operation.amount)}
              </td>
              <td className={`${cell} text-right`}>
                <div className="inline-flex gap-1">
                  <IconButton icon={<Pencil size={16} />} title="Modifier" size="sm" onClick={() => onEdit(operation)} />
                  <IconButton icon={<Trash2 size={16} />} title="Supprimer" variant="danger" size="sm" onClick={() => onDelete(operation)} />
                </div>
              </td>
            </tr>
          );
        })}
      </tbody>
    </table>
  );
}
