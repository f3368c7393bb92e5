// The six reports of the Rapports page, in tab order: each one's label, icon, file name, the
// three forms it exports itself (text, CSV, export description for PDF and workbook) and its view.
import type { ReactNode } from 'react';
import { Archive, Boxes, Handshake, Landmark, PiggyBank, ScrollText, type LucideIcon } from 'lucide-react';
import { budgetCsv, budgetSpec, budgetText } from './budgetReport';
import { BudgetReportView } from './BudgetReportView';
import type { ExportSpec } from './exportSpec';
import { financialCsv, financialSpec, financialText } from './financialStatement';
import { FinancialStatementView } from './FinancialStatementView';
import { inventoryCsv, inventorySpec, inventoryText } from './inventoryReport';
import { InventoryView } from './InventoryView';
import { ledgerCsv, ledgerSpec, ledgerText } from './ledgerReport';
import { LedgerView } from './LedgerView';
import { partnershipCsv, partnershipSpec, partnershipText } from './partnershipReport';
import { PartnershipReportView } from './PartnershipReportView';
import type { ReportInput } from './reportInput';
import type { ReportView } from './reportView';
import { stockCsv, stockSpec, stockText } from './stockReport';
import { StockReportView } from './StockReportView';

export type ReportKey = 'financial' | 'ledger' | 'inventory' | 'budget' | 'stock' | 'partnerships';

export interface ReportDefinition {
  key: ReportKey;
  label: string;
  icon: LucideIcon;
  fileBaseName: (schoolYear: string) => string; // without extension
  exportText: (input: ReportInput) => string; // without the footer
  exportCsv: (input: ReportInput) => string;
  exportSpec: (input: ReportInput) => ExportSpec;
  render: (input: ReportInput, view: ReportView) => ReactNode;
}

export const reportDefinitions: readonly ReportDefinition[] = [
  {
    key: 'financial',
    label: 'État financier',
    icon: Landmark,
    fileBaseName: (year) => `etat-financier-${year}`,
    exportText: financialText,
    exportCsv: financialCsv,
    exportSpec: financialSpec,
    render: (input, view) => <FinancialStatementView lists={input.lists} view={view} />,
  },
  {
    key: 'ledger',
    label: 'Grand livre',
    icon: ScrollText,
    fileBaseName: (year) => `grand-livre-${year}`,
    exportText: ledgerText,
    exportCsv: ledgerCsv,
    exportSpec: ledgerSpec,
    render: (input, view) => <LedgerView lists={input.lists} view={view} />,
  },
  {
    key: 'inventory',
    label: "État d'inventaire",
    icon: Boxes,
    fileBaseName: () => 'inventaire-materiel', // the register belongs to no year
    exportText: inventoryText,
    exportCsv: inventoryCsv,
    exportSpec: inventorySpec,
    render: (input, view) => <InventoryView lists={input.lists} view={view} />,
  },
  {
    key: 'budget',
    label: 'Synthèse budgétaire',
    icon: PiggyBank,
    fileBaseName: (year) => `synthese-budgetaire-${year}`,
    exportText: budgetText,
    exportCsv: budgetCsv,
    exportSpec: budgetSpec,
    render: (input, view) => <BudgetReportView lists={input.lists} view={view} />,
  },
  {
    key: 'stock',
    label: 'État des stocks',
    icon: Archive,
    fileBaseName: () => 'etat-stocks',
    exportText: stockText,
    exportCsv: stockCsv,
    exportSpec: stockSpec,
    render: (input, view) => <StockReportView lists={input.lists} view={view} />,
  },
  {
    key: 'partnerships',
    label: 'Partenariats',
    icon: Handshake,
    fileBaseName: (year) => `partenariats-${year}`,
    exportText: partnershipText,
    exportCsv: partnershipCsv,
    exportSpec: partnershipSpec,
    render: (input, view) => <PartnershipReportView lists={input.lists} view={view} />,
  },
];
