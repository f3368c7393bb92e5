// Planned-against-actual rows of one school year, built from lists the page already holds.
import type { BudgetLine, BudgetSummaryRow, FinanceCategory, Transaction } from './records';

// Exact texts: no trimming or case folding, and each kind keeps its own rows.
export const rowKey = (kind: string, category: string) => `${kind}::${category}`;

export function mergeBudgetRows(
  categories: readonly FinanceCategory[],
  operations: readonly Transaction[],
  lines: readonly BudgetLine[],
): BudgetSummaryRow[] {
  const planned = new Map<string, number>();
  for (const line of lines) planned.set(rowKey(line.kind, line.category), line.planned_amount);

  const actual = new Map<string, number>();
  for (const op of operations) {
    const key = rowKey(op.kind, op.category);
    actual.set(key, (actual.get(key) ?? 0) + op.amount);
  }

  const rows = new Map<string, BudgetSummaryRow>(); // keeps the order of first insertion
  for (const c of categories) {
    const key = rowKey(c.kind, c.label);
    rows.set(key, { kind: c.kind, category: c.label, planned_amount: planned.get(key) ?? 0, actual_amount: actual.get(key) ?? 0 });
  }
  for (const line of lines) {
    const key = rowKey(line.kind, line.category);
    if (!rows.has(key))
      rows.set(key, { kind: line.kind, category: line.category, planned_amount: line.planned_amount, actual_amount: actual.get(key) ?? 0 });
  }
  for (const op of operations) {
    const key = rowKey(op.kind, op.category);
    if (!rows.has(key)) rows.set(key, { kind: op.kind, category: op.category, planned_amount: 0, actual_amount: actual.get(key) ?? 0 });
  }
  return [...rows.values()];
}
