// The dashboard's seven lists for one school year, read together and kept together.
import { api } from '../commands';
import { sharedReads } from '../sharedReads';
import type {
  BudgetLine, Equipment, FinanceCategory, FinanceSummary, Partnership, StockItem, Transaction,
} from '../records';
import { toastStore } from '../toastStore';
import { usePageData, type PageData } from '../usePageData';

export interface DashboardData {
  schoolYear: string;
  summary: FinanceSummary;
  equipment: Equipment[];
  categories: FinanceCategory[];
  operations: Transaction[];
  budgetLines: BudgetLine[];
  stockItems: StockItem[];
  partnerships: Partnership[];
}

async function loadDashboard(schoolYear: string): Promise<DashboardData> {
  const [summary, equipment, categories, operations, budgetLines, stockItems, partnerships] = await Promise.all([
    api.getFinanceSummary(schoolYear),
    sharedReads.listEquipment(),
    sharedReads.listFinanceCategories(),
    sharedReads.listTransactions(schoolYear),
    sharedReads.listBudgetLines(schoolYear),
    sharedReads.listStockItems(schoolYear),
    api.listPartnerships(schoolYear),
  ]);
  return { schoolYear, summary, equipment, categories, operations, budgetLines, stockItems, partnerships };
}

// Until the answers arrive the figures shown before stay, even another year's; a failed load
// leaves no figures (data null), never zeros or an earlier year's standing for this year's.
export function useDashboardData(schoolYear: string): PageData<DashboardData> {
  return usePageData(() => loadDashboard(schoolYear), schoolYear, {
    keepAcrossKeys: true,
    onFailure: (text) => toastStore.getState().push(`Échec du chargement du tableau de bord : ${text}`, 'error'),
  });
}
