// What every report of the Rapports page is built from: the current school year's lists, read
// together, with the establishment and the year; and the pieces all six share.
import { api } from '../shell/commands';
import { navItemFor } from '../shell/navigation';
import { sharedReads } from '../shell/sharedReads';
import type {
  BudgetLine, Equipment, FinanceCategory, Partnership, Rubrique, StockItem, Transaction,
} from '../shell/records';
import { establishmentTitle, type ExportSpec, type ExportTable } from './exportSpec';

export interface ReportLists {
  operations: Transaction[];
  equipment: Equipment[]; // the whole register: it belongs to no school year
  categories: FinanceCategory[]; // both kinds
  rubriques: Rubrique[];
  budgetLines: BudgetLine[];
  stockItems: StockItem[];
  partnerships: Partnership[];
}

export interface ReportInput {
  lists: ReportLists;
  establishmentName: string;
  schoolYear: string;
}

// The seven requests start together; the first failure fails the load.
export async function loadReportLists(schoolYear: string): Promise<ReportLists> {
  const [operations, equipment, categories, rubriques, budgetLines, stockItems, partnerships] = await Promise.all([
    sharedReads.listTransactions(schoolYear),
    sharedReads.listEquipment(),
    sharedReads.listFinanceCategories(),
    api.listRubriques(),
    sharedReads.listBudgetLines(schoolYear),
    sharedReads.listStockItems(schoolYear),
    api.listPartnerships(schoolYear),
  ]);
  return { operations, equipment, categories, rubriques, budgetLines, stockItems, partnerships };
}

// Appended to every text export.
export const reportTextFooter = '\n\n---\nTIRAM — Suite CARVENO\n';

// "GRAND LIVRE — <establishment> — <year>", the first line of a text report.
export function titleLine(title: string, input: ReportInput): string {
  return `${title} — ${establishmentTitle(input.establishmentName)} — ${input.schoolYear}`;
}

// Every report's export description: the reports colour, the establishment and the year, no filter.
export function reportExportSpec(
  input: ReportInput, title: string, tables: ExportTable[], more: Pick<ExportSpec, 'summary' | 'signatures'> = {},
): ExportSpec {
  return {
    title,
    establishmentName: input.establishmentName,
    schoolYear: input.schoolYear,
    accentColor: navItemFor('reports').color,
    tables,
    ...more,
  };
}

// A text field of a record, or what stands for it when it is empty.
export function orElse(text: string | null, absent: string): string {
  return text === null || text === '' ? absent : text;
}
