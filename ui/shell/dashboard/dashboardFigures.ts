// The dashboard's derived figures: pure functions of the lists the page loaded.
import { officialRubriqueCodes, rubriqueByLabel } from '../../finance/financeConstants';
import { partnerTypeLabel } from '../../finance/partnerTypes';
import { equipmentCategories } from '../../material/equipmentCategories';
import { mergeBudgetRows } from '../budgetRows';
import type { BudgetLine, Equipment, FinanceCategory, Partnership, Transaction } from '../records';
import { monthKeyInSchoolYear, type SchoolMonth } from './schoolYearMonths';

export interface MonthlyMoney {
  income: number[];
  expense: number[];
  cumulativeIncome: number[];
  cumulativeExpense: number[];
  cumulativeBalance: number[];
}

const runningSum = (values: readonly number[]) => {
  let sum = 0;
  return values.map((v) => (sum += v));
};

// From zero in October: earlier years and the carried-over budget line play no part.
export function monthlyMoney(operations: readonly Transaction[], months: readonly SchoolMonth[]): MonthlyMoney {
  const index = new Map(months.map((m, i) => [m.key, i]));
  const income = months.map(() => 0);
  const expense = months.map(() => 0);
  for (const op of operations) {
    // The core keeps dates as YYYY-MM-DD or empty, so every operation lands on a month.
    const i = index.get(monthKeyInSchoolYear(op.transaction_date, months));
    if (i === undefined) continue;
    if (op.kind === 'recette') income[i] += op.amount;
    else if (op.kind === 'depense') expense[i] += op.amount;
  }
  return {
    income,
    expense,
    cumulativeIncome: runningSum(income),
    cumulativeExpense: runningSum(expense),
    cumulativeBalance: runningSum(income.map((v, i) => v - expense[i])),
  };
}

export interface LabelledValue {
  label: string;
  value: number;
}

// Sorting is stable: equal counts or sums keep the order of first occurrence.
function countsByLabel<T>(list: readonly T[], labelOf: (item: T) => string, valueOf: (item: T) => number): LabelledValue[] {
  const sums = new Map<string, number>();
  for (const item of list) sums.set(labelOf(item), (sums.get(labelOf(item)) ?? 0) + valueOf(item));
  return [...sums].map(([label, value]) => ({ label, value })).sort((a, b) => b.value - a.value);
}

// The seven largest expense categories, then "Autres" for the rest when it is above 0.
export function expenseBars(operations: readonly Transaction[]): LabelledValue[] {
  const sums = countsByLabel(operations.filter((op) => op.kind === 'depense'), (op) => op.category, (op) => op.amount);
  const bars = sums.slice(0, 7);
  const rest = sums.slice(7).reduce((total, s) => total + s.value, 0);
  if (rest > 0) bars.push({ label: 'Autres', value: rest });
  return bars;
}

export interface RubriqueRow {
  code: string;
  planned: number;
  actual: number;
}

// Expense rows summed per built-in rubrique; custom rubriques and posts without one stay out.
export function rubriqueRows(
  categories: readonly FinanceCategory[],
  operations: readonly Transaction[],
  lines: readonly BudgetLine[],
): RubriqueRow[] {
  const codeOf = rubriqueByLabel(categories);
  const planned = new Map<string, number>();
  const actual = new Map<string, number>();
  for (const row of mergeBudgetRows(categories, operations, lines)) {
    const code = row.kind === 'depense' ? codeOf.get(row.category) : undefined;
    if (code === undefined) continue;
    planned.set(code, (planned.get(code) ?? 0) + row.planned_amount);
    actual.set(code, (actual.get(code) ?? 0) + row.actual_amount);
  }
  return officialRubriqueCodes
    .map((code) => ({ code, planned: planned.get(code) ?? 0, actual: actual.get(code) ?? 0 }))
    .filter((row) => row.planned > 0 || row.actual > 0);
}

// Records, not quantities, in the register's category order; other categories are left out.
export function equipmentByCategory(equipment: readonly Equipment[]): LabelledValue[] {
  return equipmentCategories
    .map((label) => ({ label, value: equipment.filter((e) => e.category === label).length }))
    .filter((entry) => entry.value > 0);
}

export function equipmentStates(equipment: readonly Equipment[]) {
  const count = (state: string) => equipment.filter((e) => e.state === state).length;
  return { bon: count('bon'), a_reparer: count('a_reparer'), hors_service: count('hors_service') };
}

// An unknown type is shown as stored.
export function partnershipTypes(partnerships: readonly Partnership[]): LabelledValue[] {
  return countsByLabel(partnerships, (p) => partnerTypeLabel(p.partner_type), () => 1);
}
