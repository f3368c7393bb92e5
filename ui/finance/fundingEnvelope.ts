// What is left of an income's planned amount for the expenses it funds. The edited operation
// counts as stored (it is among the loaded operations), not with the form's values.
import type { BudgetLine, Transaction } from '../shell/records';

export interface FundingEnvelope {
  planned: number;
  committed: number;
  remaining: number;
}

// Income label to the sum of the expenses it funds.
export function committedByIncome(operations: readonly Transaction[]): Map<string, number> {
  const committed = new Map<string, number>();
  for (const op of operations)
    if (op.kind === 'depense' && op.funded_by_category)
      committed.set(op.funded_by_category, (committed.get(op.funded_by_category) ?? 0) + op.amount);
  return committed;
}

export function fundingEnvelope(
  income: string, budgetLines: readonly BudgetLine[], operations: readonly Transaction[],
): FundingEnvelope {
  const line = budgetLines.find((l) => l.kind === 'recette' && l.category === income);
  const planned = line?.planned_amount ?? 0;
  const committed = committedByIncome(operations).get(income) ?? 0;
  return { planned, committed, remaining: planned - committed };
}
