// The export of the filtered journal: every filtered operation (all pages), the period's totals
// and the accounts' balances. Files carry a hyphen-minus: the PDF fonts misprint U+2212.
import type { ExportSpec } from '../reports/exportSpec';
import { formatAmount } from '../shell/amounts';
import type { FinanceSummary, Transaction } from '../shell/records';
import { financesAccent, operationKindLabel, paymentMethodLabel } from './financeConstants';
import { filterNote, type OperationFilters } from './operationFilters';

export interface OperationsExport {
  operations: readonly Transaction[]; // the filtered ones, in list order
  filters: OperationFilters;
  summary: FinanceSummary;
  establishmentName: string;
  schoolYear: string;
}

const head = ['Date', 'Type', 'Catégorie', 'Financée par', 'Compte', 'Moyen', 'Pièce', 'Note', 'Montant'];

function row(operation: Transaction): string[] {
  const income = operation.kind === 'recette';
  return [
    operation.transaction_date,
    operationKindLabel(operation.kind),
    operation.category,
    operation.funded_by_category ?? '—',
    operation.account,
    paymentMethodLabel(operation.method),
    operation.receipt_number ?? '—',
    operation.note ?? '—',
    `${income ? '+' : '-'}${formatAmount(operation.amount)}`,
  ];
}

export function operationsExportSpec({ operations, filters, summary, establishmentName, schoolYear }: OperationsExport): ExportSpec {
  let incomes = 0;
  let expenses = 0;
  for (const operation of operations) {
    if (operation.kind === 'recette') incomes += operation.amount;
    else if (operation.kind === 'depense') expenses += operation.amount;
  }
  return {
    title: 'Journal des opérations financières',
    establishmentName,
    schoolYear,
    accentColor: financesAccent,
    filterNote: filterNote(filters),
    tables: [{ head, body: operations.map(row) }],
    summary: [
      { label: 'Recettes (période affichée)', value: formatAmount(incomes) },
      { label: 'Dépenses (période affichée)', value: formatAmount(expenses) },
      { label: 'Solde caisse (à ce jour)', value: formatAmount(summary.solde_caisse) },
      { label: 'Solde banque (à ce jour)', value: formatAmount(summary.solde_banque) },
      { label: 'Opérations exportées', value: String(operations.length) },
    ],
  };
}
