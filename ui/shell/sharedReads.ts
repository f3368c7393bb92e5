// The lists the bell reads, shared with whatever page loads beside it (the dashboard,
// Finances, Budget, Rapports, Stocks, Matériel). When they start loading at the same moment
// (the first view, a change of page or of school year starts both in one go), each list is
// read from the core once and its answer serves all: on a large school the operations of a
// year are megabytes. Callers never change the arrays they get. Only reads started in the same run of the page's script share an
// answer; a read begun earlier may predate a save, so any later caller reads again.
import { api } from './commands';

const starting = new Map<string, Promise<unknown>>();

function readOnce<T>(key: string, read: () => Promise<T>): Promise<T> {
  const started = starting.get(key);
  if (started) return started as Promise<T>;
  const answer = read();
  starting.set(key, answer);
  queueMicrotask(() => {
    if (starting.get(key) === answer) starting.delete(key);
  });
  return answer;
}

export const sharedReads = {
  listEquipment: () => readOnce('list_equipment', () => api.listEquipment()),
  listFinanceCategories: () => readOnce('list_finance_categories', () => api.listFinanceCategories()),
  listStockItems: (year: string) => readOnce(`list_stock_items ${year}`, () => api.listStockItems(year)),
  listTransactions: (year: string) => readOnce(`list_transactions ${year}`, () => api.listTransactions(year)),
  listBudgetLines: (year: string) => readOnce(`list_budget_lines ${year}`, () => api.listBudgetLines(year)),
};
