// The general ledger: the year's operations oldest first with their running balance.
import { operationKindLabel } from '../finance/financeConstants';
import { formatAmount } from '../shell/amounts';
import type { Transaction } from '../shell/records';
import { csvLines, type CsvCell } from './csvRow';
import type { ExportSpec } from './exportSpec';
import { reportExportSpec, titleLine, type ReportInput } from './reportInput';

export interface LedgerRow {
  operation: Transaction;
  balance: number; // after this operation
}

// Dates compare as text; operations of one date keep the list's order (the sort is stable).
export function ledgerRows(operations: readonly Transaction[]): LedgerRow[] {
  const sorted = [...operations].sort((a, b) =>
    a.transaction_date < b.transaction_date ? -1 : a.transaction_date > b.transaction_date ? 1 : 0);
  let balance = 0;
  return sorted.map((operation) => {
    if (operation.kind === 'recette') balance += operation.amount;
    else if (operation.kind === 'depense') balance -= operation.amount;
    return { operation, balance };
  });
}

export function ledgerText(input: ReportInput): string {
  const lines = ledgerRows(input.lists.operations).map(({ operation: op, balance }) =>
    `${op.transaction_date}  ${op.account.padEnd(7)} ${op.kind === 'recette' ? '+' : '-'}${formatAmount(op.amount).padStart(16)}  ${op.category.padEnd(40, '.')} solde: ${formatAmount(balance)}`);
  return [titleLine('GRAND LIVRE', input), '', ...lines].join('\n');
}

export function ledgerCsv(input: ReportInput): string {
  const rows: CsvCell[][] = [['Date', 'Compte', 'Type', 'Catégorie', 'Montant', 'Solde']];
  for (const { operation: op, balance } of ledgerRows(input.lists.operations))
    rows.push([op.transaction_date, op.account, op.kind, op.category, op.amount, balance]);
  return csvLines(rows);
}

export function ledgerSpec(input: ReportInput): ExportSpec {
  return reportExportSpec(input, 'Grand livre', [
    {
      head: ['Date', 'Compte', 'Type', 'Catégorie', 'Montant', 'Solde'],
      body: ledgerRows(input.lists.operations).map(({ operation: op, balance }) => [
        op.transaction_date, op.account, operationKindLabel(op.kind), op.category,
        formatAmount(op.amount), formatAmount(balance),
      ]),
    },
  ]);
}
