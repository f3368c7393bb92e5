// The dashboard's seven lists for one school year, read together and kept together.
import { api } from '../commands';
import { sharedReads } from '../sharedReads';
import type {
  BudgetLine, Equipment, FinanceCategory, FinanceSummary, Partnership, StockItem, Transaction,
} from '../records';
import { toastStore } from '../toastStore';
import { usePageData } from '../usePageData';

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

export interface DashboardLoad {
  // The last lists read, or null before the first success and after a failure: a failed
  // load never leaves zeros or an earlier year's figures standing for this year's.
  data: DashboardData | null;
  error: string | null;
  retry: () => void;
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

export function useDashboardData(schoolYear: string): DashboardLoad {
  // Until the answers arrive the figures shown before stay, even another year's.
  const { data, error, reload } = usePageData(() => loadDashboard(schoolYear), schoolYear, {
    keepAcrossKeys: true,
    onFailure: (text) => toastStore.getState().push(`Échec du chargement du tableau de bord : ${text}`, 'error'),
  });
  return { data, error, retry: reload };
}
