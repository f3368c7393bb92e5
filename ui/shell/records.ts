// The records the core returns, with their snake_case fields in the core's order.

export interface Settings {
  establishment_name: string;
  current_school_year: string;
  ia_label: string | null;
  ief_label: string | null;
  excel_password: string | null;
}

export interface YearParameters {
  school_year: string;
  enrolled_students_count: number;
}

export interface AutoBackupEntry {
  file_name: string;
  kind: string;
  label: string;
  size_bytes: number;
}

export interface Rubrique {
  code: string;
  title: string;
}

export interface FinanceCategory {
  id: string;
  kind: string;
  label: string;
  rubrique: string | null;
}

export interface Transaction {
  id: string;
  school_year: string;
  kind: string;
  category: string;
  amount: number;
  transaction_date: string;
  method: string;
  note: string | null;
  receipt_number: string | null;
  quantity: number | null;
  unit_price: number | null;
  account: string;
  funded_by_category: string | null;
}

export interface FinanceSummary {
  total_recettes: number;
  total_depenses: number;
  solde: number;
  solde_caisse: number;
  solde_banque: number;
}

export interface BudgetLine {
  id: string;
  school_year: string;
  kind: string;
  category: string;
  planned_amount: number;
}

export interface BudgetSummaryRow {
  kind: string;
  category: string;
  planned_amount: number;
  actual_amount: number;
}

export interface Partnership {
  id: string;
  school_year: string;
  name: string;
  partner_type: string;
  intervention_domain: string | null;
  realization: string | null;
  comment: string | null;
}

export interface Equipment {
  id: string;
  category: string;
  name: string;
  quantity: number;
  location: string | null;
  state: string;
  acquisition_date: string | null;
  last_maintenance_date: string | null;
  notes: string | null;
  acquisition_mode: string;
  source: string | null;
}

export interface EquipmentMovement {
  id: string;
  equipment_id: string;
  movement_type: string;
  quantity: number | null;
  unit_price: number | null;
  movement_date: string;
  location: string | null;
  details: string | null;
  transaction_id: string | null;
}

export interface EquipmentMaintenance {
  id: string;
  equipment_id: string;
  maintenance_date: string;
  description: string;
  cost: number | null;
  transaction_id: string | null;
}

export interface StockItem {
  id: string;
  school_year: string;
  name: string;
  unit: string | null;
  planned_consumption: number;
  available_quantity: number;
  observations: string | null;
}

export interface StockMovement {
  id: string;
  stock_item_id: string;
  movement_type: string;
  quantity: number;
  unit_price: number | null;
  movement_date: string;
  note: string | null;
  transaction_id: string | null;
}
