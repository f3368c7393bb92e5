// The page-side command layer: every page reaches the core only through `api`.
import { currentTransport } from './transport';
import type {
  AutoBackupEntry, BudgetLine, BudgetSummaryRow, Equipment, EquipmentMaintenance, EquipmentMovement,
  FinanceCategory, FinanceSummary, Partnership, Rubrique, Settings, StockItem, StockMovement, Transaction,
  YearParameters,
} from './records';

type Args = Record<string, unknown>;

// Writes the call as JSON (undefined members left out, non-finite numbers as null) and
// resolves with the result, or rejects with the error text itself.
// Transport options go to the bridge unchanged; the layer itself never sets them.
export async function invokeCommand<T>(name: string, args: Args = {}, options?: unknown): Promise<T> {
  const reply = await currentTransport()(JSON.stringify({ cmd: name, args }), options);
  const envelope = JSON.parse(reply) as { ok?: T; err?: string };
  if ('err' in envelope) throw envelope.err;
  return envelope.ok as T;
}

// Sends a named event to the host and settles once the host has taken it.
export async function emitEvent(event: string, payload?: unknown): Promise<void> {
  await invokeCommand<null>('plugin:event|emit', { event, payload });
}

export interface EquipmentFields {
  category?: string;
  name?: string;
  quantity?: number;
  location?: string | null;
  condition?: string;
  acquisition_date?: string | null;
  acquisition_mode?: string;
  source?: string | null;
  last_maintenance_date?: string | null;
  notes?: string | null;
}

export interface StockItemFields {
  name?: string;
  unit?: string | null;
  planned_consumption?: number;
  available_quantity?: number;
  observations?: string | null;
}

export interface PartnershipFields {
  name?: string;
  partner_type?: string;
  intervention_domain?: string | null;
  realization?: string | null;
  comment?: string | null;
}

type Opt<T> = T | null | undefined;

const equipmentArgs = (r: EquipmentFields) => ({
  category: r.category, name: r.name, quantity: r.quantity, location: r.location, condition: r.condition,
  acquisitionDate: r.acquisition_date, acquisitionMode: r.acquisition_mode, source: r.source,
});
const stockItemArgs = (r: StockItemFields) => ({
  name: r.name, unit: r.unit, plannedConsumption: r.planned_consumption, availableQuantity: r.available_quantity,
  observations: r.observations,
});
const partnershipArgs = (r: PartnershipFields) => ({
  name: r.name, partnerType: r.partner_type, interventionDomain: r.intervention_domain, realization: r.realization,
  comment: r.comment,
});

export const api = {
  // Data store, settings and backups
  getSettings: () => invokeCommand<Settings>('get_settings', {}),
  setEstablishmentName: (name: string) => invokeCommand<Settings>('set_establishment_name', { name }),
  setIaLabel: (name: string) => invokeCommand<Settings>('set_ia_label', { name }),
  setIefLabel: (name: string) => invokeCommand<Settings>('set_ief_label', { name }),
  setExcelPassword: (password: string) => invokeCommand<Settings>('set_excel_password', { password }),
  setCurrentSchoolYear: (year: string) => invokeCommand<Settings>('set_current_school_year', { year }),
  listSchoolYears: () => invokeCommand<string[]>('list_school_years', {}),
  getYearParameters: (schoolYear: string) => invokeCommand<YearParameters>('get_year_parameters', { schoolYear }),
  setEnrolledStudentsCount: (schoolYear: string, count: number) =>
    invokeCommand<YearParameters>('set_enrolled_students_count', { schoolYear, count }),
  backupDatabase: (path: string) => invokeCommand<null>('backup_database', { path }),
  restoreDatabase: (backupPath: string) => invokeCommand<null>('restore_database', { backupPath }),
  listAutoBackups: () => invokeCommand<AutoBackupEntry[]>('list_auto_backups', {}),
  restoreAutoBackup: (fileName: string) => invokeCommand<null>('restore_auto_backup', { fileName }),
  resetAllData: () => invokeCommand<null>('reset_all_data', {}),
  seedDemoData: (schoolYear: string) => invokeCommand<null>('seed_demo_data', { schoolYear }),

  // Finance, budget and partnerships
  listRubriques: () => invokeCommand<Rubrique[]>('list_rubriques', {}),
  addCustomRubrique: (title: string) => invokeCommand<Rubrique>('add_custom_rubrique', { title }),
  listFinanceCategories: (kind: string | null = null) =>
    invokeCommand<FinanceCategory[]>('list_finance_categories', { kind }),
  addFinanceCategory: (kind: string, label: string, rubrique: string | null = null) =>
    invokeCommand<FinanceCategory>('add_finance_category', { kind, label, rubrique }),
  deleteFinanceCategory: (id: string) => invokeCommand<null>('delete_finance_category', { id }),
  listTransactions: (schoolYear: string) => invokeCommand<Transaction[]>('list_transactions', { schoolYear }),
  addTransaction: (
    schoolYear: string, kind: string, category: string, amount: number, transactionDate: string, method: string,
    note: Opt<string>, receiptNumber: Opt<string>, quantity: Opt<number>, unitPrice: Opt<number>, account: string,
    fundedByCategory: string | null = null,
  ) =>
    invokeCommand<Transaction>('add_transaction', {
      schoolYear, kind, category, amount, transactionDate, method, note, receiptNumber, quantity, unitPrice, account,
      fundedByCategory,
    }),
  updateTransaction: (
    id: string, kind: string, category: string, amount: number, transactionDate: string, method: string,
    note: Opt<string>, receiptNumber: Opt<string>, quantity: Opt<number>, unitPrice: Opt<number>, account: string,
    fundedByCategory: string | null = null,
  ) =>
    invokeCommand<Transaction>('update_transaction', {
      id, kind, category, amount, transactionDate, method, note, receiptNumber, quantity, unitPrice, account,
      fundedByCategory,
    }),
  deleteTransaction: (id: string) => invokeCommand<null>('delete_transaction', { id }),
  getFinanceSummary: (schoolYear: string) => invokeCommand<FinanceSummary>('get_finance_summary', { schoolYear }),
  recomputeReportANouveau: (schoolYear: string) => invokeCommand<number>('recompute_report_a_nouveau', { schoolYear }),
  listBudgetLines: (schoolYear: string) => invokeCommand<BudgetLine[]>('list_budget_lines', { schoolYear }),
  setBudgetLine: (schoolYear: string, kind: string, category: string, plannedAmount: number) =>
    invokeCommand<BudgetLine>('set_budget_line', { schoolYear, kind, category, plannedAmount }),
  deleteBudgetLine: (id: string) => invokeCommand<null>('delete_budget_line', { id }),
  getBudgetSummary: (schoolYear: string) => invokeCommand<BudgetSummaryRow[]>('get_budget_summary', { schoolYear }),
  listPartnerships: (schoolYear: string) => invokeCommand<Partnership[]>('list_partnerships', { schoolYear }),
  addPartnership: (schoolYear: string, record: PartnershipFields) =>
    invokeCommand<Partnership>('add_partnership', { schoolYear, ...partnershipArgs(record) }),
  updatePartnership: (id: string, record: PartnershipFields) =>
    invokeCommand<Partnership>('update_partnership', { id, ...partnershipArgs(record) }),
  deletePartnership: (id: string) => invokeCommand<null>('delete_partnership', { id }),

  // Equipment and stock
  listEquipment: () => invokeCommand<Equipment[]>('list_equipment', {}),
  addEquipment: (record: EquipmentFields) =>
    invokeCommand<Equipment>('add_equipment', { ...equipmentArgs(record), notes: record.notes }),
  updateEquipment: (id: string, record: EquipmentFields) =>
    invokeCommand<Equipment>('update_equipment', {
      id, ...equipmentArgs(record), lastMaintenanceDate: record.last_maintenance_date, notes: record.notes,
    }),
  deleteEquipment: (id: string) => invokeCommand<null>('delete_equipment', { id }),
  listEquipmentMovements: (equipmentId: string) =>
    invokeCommand<EquipmentMovement[]>('list_equipment_movements', { equipmentId }),
  addEquipmentMovement: (
    equipmentId: string, movementType: string, quantity: Opt<number>, unitPrice: Opt<number>, movementDate: string,
    location: Opt<string>, details: Opt<string>, account: string, expenseCategory: string | null = null,
  ) =>
    invokeCommand<EquipmentMovement>('add_equipment_movement', {
      equipmentId, movementType, quantity, unitPrice, movementDate, location, details, account, expenseCategory,
    }),
  deleteEquipmentMovement: (id: string) => invokeCommand<null>('delete_equipment_movement', { id }),
  listEquipmentMaintenance: (equipmentId: string) =>
    invokeCommand<EquipmentMaintenance[]>('list_equipment_maintenance', { equipmentId }),
  addEquipmentMaintenance: (
    equipmentId: string, maintenanceDate: string, description: string, cost: Opt<number>, account: string,
  ) =>
    invokeCommand<EquipmentMaintenance>('add_equipment_maintenance', {
      equipmentId, maintenanceDate, description, cost, account,
    }),
  deleteEquipmentMaintenance: (id: string) => invokeCommand<null>('delete_equipment_maintenance', { id }),
  listStockItems: (schoolYear: string) => invokeCommand<StockItem[]>('list_stock_items', { schoolYear }),
  addStockItem: (schoolYear: string, record: StockItemFields) =>
    invokeCommand<StockItem>('add_stock_item', { schoolYear, ...stockItemArgs(record) }),
  updateStockItem: (id: string, record: StockItemFields) =>
    invokeCommand<StockItem>('update_stock_item', { id, ...stockItemArgs(record) }),
  deleteStockItem: (id: string) => invokeCommand<null>('delete_stock_item', { id }),
  listStockMovements: (stockItemId: string) =>
    invokeCommand<StockMovement[]>('list_stock_movements', { stockItemId }),
  addStockMovement: (
    stockItemId: string, movementType: string, quantity: number, unitPrice: Opt<number>, movementDate: string,
    note: Opt<string>, account: string, expenseCategory: string | null = null,
  ) =>
    invokeCommand<StockMovement>('add_stock_movement', {
      stockItemId, movementType, quantity, unitPrice, movementDate, note, account, expenseCategory,
    }),
  deleteStockMovement: (id: string) => invokeCommand<null>('delete_stock_movement', { id }),

  // Files
  readTextFile: (path: string) => invokeCommand<string>('read_text_file', { path }),
  readBinaryFile: (path: string) => invokeCommand<string>('read_binary_file', { path }),
  exportTextFile: (path: string, content: string) => invokeCommand<null>('export_text_file', { path, content }),
  exportBinaryFile: (path: string, contentBase64: string) =>
    invokeCommand<null>('export_binary_file', { path, contentBase64 }),
};
