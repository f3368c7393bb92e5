// The Finances page's six reads for one school year, made together and kept together.
import { api } from '../shell/commands';
import { sharedReads } from '../shell/sharedReads';
import type { BudgetLine, FinanceCategory, FinanceSummary, Rubrique, Transaction } from '../shell/records';
import { usePageData, type PageData } from '../shell/usePageData';

export interface FinancesData {
  operations: Transaction[]; // newest date first, as the core lists them
  summary: FinanceSummary;
  categories: FinanceCategory[]; // both kinds, in the core's order
  rubriques: Rubrique[];
  students: number; // enrolled this year; 0 when never set
  budgetLines: BudgetLine[];
}

async function readFinances(schoolYear: string): Promise<FinancesData> {
  const [operations, summary, categories, rubriques, parameters, budgetLines] = await Promise.all([
    sharedReads.listTransactions(schoolYear),
    api.getFinanceSummary(schoolYear),
    sharedReads.listFinanceCategories(),
    api.listRubriques(),
    api.getYearParameters(schoolYear),
    sharedReads.listBudgetLines(schoolYear),
  ]);
  return { operations, summary, categories, rubriques, students: parameters.enrolled_students_count, budgetLines };
}

export function useFinancesData(schoolYear: string): PageData<FinancesData> {
  return usePageData(() => readFinances(schoolYear), schoolYear);
}
