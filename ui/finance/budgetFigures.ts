// The Budget page's pure work: planned-against-actual rows split by kind, totals and execution
// rates over every row, the amounts committed against each income, the rubrique chips, the
// filters and the grouping of expense posts by rubrique.
import { filterNoteOf } from '../reports/exportSpec';
import { mergeBudgetRows, rowKey } from '../shell/budgetRows';
import type { BudgetLine, BudgetSummaryRow, FinanceCategory, Rubrique, Transaction } from '../shell/records';
import { rubriqueByLabel } from './financeConstants';
import { committedByIncome } from './fundingEnvelope';

export const carryOverCategory = "Report de l'année précédente";

// The group of the expense posts that have no rubrique (an operation filed under an equipment name).
export const noRubrique = 'Autre';
const noRubriqueTitle = 'Autre dépense';

export const budgetRowKey = (row: BudgetSummaryRow) => rowKey(row.kind, row.category);

// Actual over planned when something is planned, else 0.
export const executionRate = (actual: number, planned: number) => (planned > 0 ? actual / planned : 0);

export const percentText = (rate: number) => `${Math.round(rate * 100)}%`;

export interface BudgetTotals {
  plannedRecettes: number;
  actualRecettes: number;
  plannedDepenses: number;
  actualDepenses: number;
}

export interface BudgetFigures {
  recetteRows: BudgetSummaryRow[];
  depenseRows: BudgetSummaryRow[];
  rubriqueOf: Map<string, string>; // expense post label to rubrique code
  totals: BudgetTotals; // over every row of a kind, whatever the filters
  committed: Map<string, number>; // income label to the expenses it funds
  carryOver: number; // the planned amount of the carry-over line, 0 without one
}

export const sum = (rows: readonly BudgetSummaryRow[], field: 'planned_amount' | 'actual_amount') =>
  rows.reduce((total, row) => total + row[field], 0);

// Rows of another kind than "recette" and "depense" are not shown.
export function budgetFigures(
  categories: readonly FinanceCategory[],
  operations: readonly Transaction[],
  lines: readonly BudgetLine[],
): BudgetFigures {
  const rows = mergeBudgetRows(categories, operations, lines);
  const recetteRows = rows.filter((row) => row.kind === 'recette');
  const depenseRows = rows.filter((row) => row.kind === 'depense');
  const carryLine = lines.find((line) => line.kind === 'recette' && line.category === carryOverCategory);
  return {
    recetteRows,
    depenseRows,
    rubriqueOf: rubriqueByLabel(categories),
    totals: {
      plannedRecettes: sum(recetteRows, 'planned_amount'),
      actualRecettes: sum(recetteRows, 'actual_amount'),
      plannedDepenses: sum(depenseRows, 'planned_amount'),
      actualDepenses: sum(depenseRows, 'actual_amount'),
    },
    committed: committedByIncome(operations),
    carryOver: carryLine?.planned_amount ?? 0,
  };
}

// Years compare as text, as the core compares them.
export const hasEarlierYear = (years: readonly string[], current: string) => years.some((year) => year < current);

// Per rubrique code, the expense rows filed under it.
export function rubriqueCounts(depenseRows: readonly BudgetSummaryRow[], rubriqueOf: ReadonlyMap<string, string>): Map<string, number> {
  const counts = new Map<string, number>();
  for (const row of depenseRows) {
    const code = rubriqueOf.get(row.category);
    if (code !== undefined) counts.set(code, (counts.get(code) ?? 0) + 1);
  }
  return counts;
}

export interface BudgetFilter {
  rubrique: string; // a rubrique code, '' for all
  search: string; // as typed
}

const searchTerm = (search: string) => search.trim().toLowerCase();

export function shownRecetteRows(rows: readonly BudgetSummaryRow[], search: string): BudgetSummaryRow[] {
  const term = searchTerm(search);
  return rows.filter((row) => row.category.toLowerCase().includes(term));
}

// The rubrique's title is searched, not its code; accents count.
export function shownDepenseRows(
  rows: readonly BudgetSummaryRow[],
  rubriqueOf: ReadonlyMap<string, string>,
  rubriques: readonly Rubrique[],
  { rubrique, search }: BudgetFilter,
): BudgetSummaryRow[] {
  const term = searchTerm(search);
  const titles = new Map(rubriques.map((r) => [r.code, r.title.toLowerCase()]));
  return rows.filter((row) => {
    const code = rubriqueOf.get(row.category);
    if (rubrique !== '' && (code ?? noRubrique) !== rubrique) return false;
    if (term === '') return true;
    const title = code === undefined ? undefined : titles.get(code);
    return row.category.toLowerCase().includes(term) || (title?.includes(term) ?? false);
  });
}

export function budgetFilterNote({ rubrique, search }: BudgetFilter): string | null {
  return filterNoteOf([rubrique !== '' ? `Rubrique = ${rubrique}` : null], search);
}

export interface ExpenseGroup {
  code: string;
  title: string;
  rows: BudgetSummaryRow[];
  planned: number;
  actual: number;
}

// Rows keep their order within a group; groups sort by code as plain texts compared by the
// locale, without numeric order: "Autre", "R1", "R10", "R2".
export function expenseGroups(
  rows: readonly BudgetSummaryRow[],
  rubriqueOf: ReadonlyMap<string, string>,
  rubriques: readonly Rubrique[],
): ExpenseGroup[] {
  const groups = new Map<string, BudgetSummaryRow[]>();
  for (const row of rows) {
    const code = rubriqueOf.get(row.category) ?? noRubrique;
    const group = groups.get(code);
    if (group) group.push(row);
    else groups.set(code, [row]);
  }
  return [...groups]
    .sort(([a], [b]) => a.localeCompare(b))
    .map(([code, groupRows]) => ({
      code,
      title: rubriques.find((r) => r.code === code)?.title ?? noRubriqueTitle,
      rows: groupRows,
      planned: sum(groupRows, 'planned_amount'),
      actual: sum(groupRows, 'actual_amount'),
    }));
}
