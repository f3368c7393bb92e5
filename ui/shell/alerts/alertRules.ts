// The points of vigilance of one load, worked out on the page from five lists of the core.
// Nothing of it is stored.
import { isShortOfStock } from '../../material/stockQuantities';
import { formatAmount } from '../amounts';
import { mergeBudgetRows } from '../budgetRows';
import type { PageId } from '../navigation';
import type { BudgetLine, Equipment, FinanceCategory, StockItem, Transaction } from '../records';

export type AlertKind = 'equipment' | 'stock' | 'budget' | 'caisse' | 'banque';

export interface Alert {
  kind: AlertKind;
  text: string;
  detail: string;
  names?: string[];
  page: Extract<PageId, 'equipment' | 'stock' | 'budget' | 'finances'>;
}

export interface AlertSnapshot {
  equipment: readonly Equipment[];
  stockItems: readonly StockItem[];
  categories: readonly FinanceCategory[];
  transactions: readonly Transaction[];
  budgetLines: readonly BudgetLine[];
}

const plural = (n: number) => (n > 1 ? 's' : '');

// Records, not quantities: one record of 30 chairs to repair counts once.
function equipmentAlert(equipment: readonly Equipment[]): Alert[] {
  const watched = equipment.filter((e) => e.state === 'a_reparer' || e.state === 'hors_service');
  if (watched.length === 0) return [];
  return [{
    kind: 'equipment',
    text: `${watched.length} matériel${plural(watched.length)} à surveiller`,
    detail: 'à réparer ou hors service',
    names: watched.map((e) => e.name),
    page: 'equipment',
  }];
}

function stockAlert(items: readonly StockItem[]): Alert[] {
  const short = items.filter(isShortOfStock);
  if (short.length === 0) return [];
  const s = plural(short.length);
  return [{
    kind: 'stock',
    text: `${short.length} article${s} de stock manquant${s}`,
    detail: 'Consommation prévue supérieure au disponible',
    names: short.map((item) => item.name),
    page: 'stock',
  }];
}

// One alert per expense row spent beyond a positive plan; income rows never alert.
function budgetAlerts(snapshot: AlertSnapshot): Alert[] {
  return mergeBudgetRows(snapshot.categories, snapshot.transactions, snapshot.budgetLines)
    .filter((row) => row.kind === 'depense' && row.planned_amount > 0 && row.actual_amount > row.planned_amount)
    .map((row) => ({
      kind: 'budget',
      text: row.category,
      detail:
        `dépassement de ${formatAmount(row.actual_amount - row.planned_amount)} — prévu ${formatAmount(row.planned_amount)}` +
        `, réalisé ${formatAmount(row.actual_amount)}`,
      page: 'budget',
    }));
}

// The year's own operations on one account, unrounded: income adds, every other kind takes away.
export function accountBalance(transactions: readonly Transaction[], account: string): number {
  let balance = 0;
  for (const t of transactions) if (t.account === account) balance += t.kind === 'recette' ? t.amount : -t.amount;
  return balance;
}

function balanceAlerts(transactions: readonly Transaction[]): Alert[] {
  const alerts: Alert[] = [];
  const cash = accountBalance(transactions, 'caisse');
  if (cash < 0) alerts.push({ kind: 'caisse', text: 'Solde de caisse négatif', detail: formatAmount(cash), page: 'finances' });
  const bank = accountBalance(transactions, 'banque');
  if (bank < 0) alerts.push({ kind: 'banque', text: 'Solde bancaire négatif', detail: formatAmount(bank), page: 'finances' });
  return alerts;
}

export function alertsOf(snapshot: AlertSnapshot): Alert[] {
  return [
    ...equipmentAlert(snapshot.equipment),
    ...stockAlert(snapshot.stockItems),
    ...budgetAlerts(snapshot),
    ...balanceAlerts(snapshot.transactions),
  ];
}
