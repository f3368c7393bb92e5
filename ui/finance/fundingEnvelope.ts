// What is left of an income's planned amount for the expenses it funds. The edited operation
// counts as stored (it is among the loaded operations), not with the form's values.
import type { BudgetLine, Transaction } from '../shell/records';

export interface FundingEnvelope {
  planned: number;
  committed: number;
  remaining: number;
}

export function fundingEnvelope(
  income: string, budgetLines: readonly BudgetLine[], operations: readonly Transaction[],
): FundingEnvelope {
  const line = budgetLines.find((l) => l.kind === 'recette' && l.category === income);
  const planned = line?.planned_amount ?? 0;
  let committed = 0;
  for (const operation of operations)
    if (operation.kind === 'depense' && operation.funded_by_category === income) committed += operation.amount;
  return { planned, committed, remaining: planned - committed };
}
