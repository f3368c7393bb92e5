// The budget summary: planned against actual for every category of the year.
import { operationKindLabel } from '../finance/financeConstants';
import { formatAmount } from '../shell/amounts';
import { mergeBudgetRows } from '../shell/budgetRows';
import type { BudgetSummaryRow } from '../shell/records';
import { csvLines, type CsvCell } from './csvRow';
import { signatureTitles, type ExportSpec } from './exportSpec';
import { reportExportSpec, titleLine, type ReportInput, type ReportLists } from './reportInput';

export const budgetReportRows = (lists: ReportLists): BudgetSummaryRow[] =>
  mergeBudgetRows(lists.categories, lists.operations, lists.budgetLines);

export function budgetText(input: ReportInput): string {
  const lines = budgetReportRows(input.lists).map((row) =>
    `${operationKindLabel(row.kind)} — ${row.category.padEnd(40, '.')} prévu ${formatAmount(row.planned_amount)} / réalisé ${formatAmount(row.actual_amount)}`);
  return [titleLine('SYNTHÈSE BUDGÉTAIRE', input), '', ...lines].join('\n');
}

export function budgetCsv(input: ReportInput): string {
  const rows: CsvCell[][] = [['Type', 'Catégorie', 'Prévu', 'Réalisé']];
  for (const row of budgetReportRows(input.lists)) rows.push([row.kind, row.category, row.planned_amount, row.actual_amount]);
  return csvLines(rows);
}

export function budgetSpec(input: ReportInput): ExportSpec {
  return reportExportSpec(input, 'Synthèse budgétaire', [
    {
      head: ['Type', 'Catégorie', 'Prévu', 'Réalisé'],
      body: budgetReportRows(input.lists).map((row) => [
        operationKindLabel(row.kind), row.category, formatAmount(row.planned_amount), formatAmount(row.actual_amount),
      ]),
    },
  ], { signatures: signatureTitles });
}
