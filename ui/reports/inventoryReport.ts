// The equipment inventory: the whole register grouped by category.
import type { Equipment } from '../shell/records';
import { csvLines, type CsvCell } from './csvRow';
import { establishmentTitle, signatureTitles, type ExportSpec } from './exportSpec';
import { orElse, reportExportSpec, type ReportInput } from './reportInput';

export interface InventoryGroup {
  category: string;
  items: Equipment[]; // in the register's order
}

// Items shown per group until the user asks for the rest.
export const inventoryPreviewSize = 8;

// Groups in the locale order of their category.
export function inventoryGroups(equipment: readonly Equipment[]): InventoryGroup[] {
  const groups = new Map<string, Equipment[]>();
  for (const item of equipment) {
    const items = groups.get(item.category);
    if (items) items.push(item);
    else groups.set(item.category, [item]);
  }
  return [...groups]
    .map(([category, items]) => ({ category, items }))
    .sort((a, b) => a.category.localeCompare(b.category, 'fr'));
}

export const inventoryHeading = (group: InventoryGroup) => `${group.category} (${group.items.length})`;

export function inventoryText(input: ReportInput): string {
  const lines = [`ÉTAT D'INVENTAIRE — ${establishmentTitle(input.establishmentName)}`, ''];
  for (const group of inventoryGroups(input.lists.equipment)) {
    lines.push(group.category.toUpperCase());
    for (const item of group.items)
      lines.push(`  ${item.name.padEnd(35, '.')} qté ${item.quantity} — ${item.state} — ${item.acquisition_mode}${item.source ? ` (${item.source})` : ''}`);
    lines.push('');
  }
  return lines.join('\n');
}

// The register's own order here, not the groups'.
export function inventoryCsv(input: ReportInput): string {
  const rows: CsvCell[][] = [['Catégorie', 'Désignation', 'Quantité', 'État', "Mode d'acquisition", 'Source']];
  for (const item of input.lists.equipment)
    rows.push([item.category, item.name, item.quantity, item.state, item.acquisition_mode, orElse(item.source, '')]);
  return csvLines(rows);
}

export function inventorySpec(input: ReportInput): ExportSpec {
  const tables = inventoryGroups(input.lists.equipment).map((group) => ({
    heading: inventoryHeading(group),
    head: ['Désignation', 'Quantité', 'État', "Mode d'acquisition", 'Source'],
    body: group.items.map((item) => [item.name, item.quantity, item.state, item.acquisition_mode, orElse(item.source, '—')]),
  }));
  return reportExportSpec(input, "État d'inventaire", tables, { signatures: signatureTitles });
}
