// Small record makers for the page's unit tests: only the fields a test names differ from a
// plain default.
import type {
  BudgetLine, Equipment, FinanceCategory, Partnership, StockItem, Transaction,
} from '../shell/records';
import type { ReportInput, ReportLists } from '../reports/reportInput';

export const category = (kind: string, label: string, rubrique: string | null = null): FinanceCategory => ({
  id: `${kind}-${label}`, kind, label, rubrique,
});

export const operation = (fields: Partial<Transaction> & Pick<Transaction, 'kind' | 'category' | 'amount'>): Transaction => ({
  id: Math.random().toString(36).slice(2), school_year: '2024-2025', transaction_date: '2024-11-10', method: 'especes',
  note: null, receipt_number: null, quantity: null, unit_price: null, account: 'caisse', funded_by_category: null,
  ...fields,
});

export const budgetLine = (kind: string, categoryLabel: string, planned_amount: number): BudgetLine => ({
  id: `${kind}-${categoryLabel}`, school_year: '2024-2025', kind, category: categoryLabel, planned_amount,
});

export const equipment = (name: string, state = 'bon', equipmentCategory = 'Mobilier', quantity = 1): Equipment => ({
  id: `${name}-${state}`, category: equipmentCategory, name, quantity, location: null, state, acquisition_date: null,
  last_maintenance_date: null, notes: null, acquisition_mode: 'achat', source: null,
});

export const stockItem = (name: string, planned_consumption: number, available_quantity: number): StockItem => ({
  id: name, school_year: '2024-2025', name, unit: null, planned_consumption, available_quantity, observations: null,
});

export const partnership = (name: string, partner_type: string): Partnership => ({
  id: name, school_year: '2024-2025', name, partner_type, intervention_domain: null, realization: null, comment: null,
});

// The Rapports page's input: the named lists over empty ones, for "Lycée de Test" in 2024-2025.
export const reportInput = (lists: Partial<ReportLists>, establishmentName = 'Lycée de Test'): ReportInput => ({
  lists: {
    operations: [], equipment: [], categories: [], rubriques: [], budgetLines: [], stockItems: [], partnerships: [], ...lists,
  },
  establishmentName,
  schoolYear: '2024-2025',
});
