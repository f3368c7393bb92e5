// The dashboard's seven lists for one school year, read together and kept together.
import { useEffect, useState } from 'react';
import { api } from '../commands';
import { errorText } from '../errorText';
import { sharedReads } from '../sharedReads';
import type {
  BudgetLine, Equipment, FinanceCategory, FinanceSummary, Partnership, StockItem, Transaction,
} from '../records';
import { toastStore } from '../toastStore';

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
  const [state, setState] = useState<{ data: DashboardData | null; error: string | null }>({ data: null, error: null });
  const [attempt, setAttempt] = useState(0);

  useEffect(() => {
    // Until the answers arrive the figures shown before stay. Answers for a year that is no
    // longer current, or for a page already left, are dropped, failures included.
    let current = true;
    loadDashboard(schoolYear).then(
      (data) => {
        if (current) setState({ data, error: null });
      },
      (error: unknown) => {
        if (!current) return;
        const text = errorText(error);
        toastStore.getState().push(`Échec du chargement du tableau de bord : ${text}`, 'error');
        setState({ data: null, error: text });
      },
    );
    return () => {
      current = false;
    };
  }, [schoolYear, attempt]);

  const retry = () => {
    setState((was) => ({ ...was, error: null }));
    setAttempt((n) => n + 1);
  };
  return { ...state, retry };
}
