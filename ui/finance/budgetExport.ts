// The Budget page's export: the rows shown (income, then expense posts in list order, not
// grouped) and the summary over every row, whatever the filters.
import { signatureTitles, type ExportSpec } from '../reports/exportSpec';
import { formatAmount } from '../shell/amounts';
import type { BudgetSummaryRow } from '../shell/records';
import { budgetFilterNote, executionRate, noRubrique, percentText, type BudgetFilter, type BudgetTotals } from './budgetFigures';

export interface BudgetExportInput {
  shownRecettes: readonly BudgetSummaryRow[];
  shownDepenses: readonly BudgetSummaryRow[];
  rubriqueOf: ReadonlyMap<string, string>;
  totals: BudgetTotals;
  filter: BudgetFilter;
  establishmentName: string;
  schoolYear: string;
  accentColor: string;
}

const executionCell = (row: BudgetSummaryRow) =>
  row.planned_amount > 0 ? percentText(executionRate(row.actual_amount, row.planned_amount)) : '—';

const amountCells = (row: BudgetSummaryRow) => [formatAmount(row.planned_amount), formatAmount(row.actual_amount), executionCell(row)];

export function budgetExportSpec(input: BudgetExportInput): ExportSpec {
  const { totals } = input;
  return {
    title: 'Budget prévisionnel',
    establishmentName: input.establishmentName,
    schoolYear: input.schoolYear,
    accentColor: input.accentColor,
    filterNote: budgetFilterNote(input.filter),
    tables: [
      {
        heading: 'Recettes',
        head: ['Source', 'Prévu', 'Réalisé', 'Exécution'],
        body: input.shownRecettes.map((row) => [row.category, ...amountCells(row)]),
      },
      {
        heading: 'Dépenses',
        head: ['Rubrique', 'Poste', 'Prévu', 'Réalisé', 'Exécution'],
        body: input.shownDepenses.map((row) => [input.rubriqueOf.get(row.category) ?? noRubrique, row.category, ...amountCells(row)]),
      },
    ],
    summary: [
      { label: 'Total prévu recettes', value: formatAmount(totals.plannedRecettes) },
      { label: 'Total prévu dépenses', value: formatAmount(totals.plannedDepenses) },
      { label: 'Solde prévisionnel', value: formatAmount(totals.plannedRecettes - totals.plannedDepenses) },
      { label: "Taux d'exécution recettes", value: percentText(executionRate(totals.actualRecettes, totals.plannedRecettes)) },
      { label: "Taux d'exécution dépenses", value: percentText(executionRate(totals.actualDepenses, totals.plannedDepenses)) },
    ],
    signatures: signatureTitles,
  };
}
