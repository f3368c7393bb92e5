// The stock statement: each item of the year planned against available, with its shortfall.
// Quantities go through the stock rounding, so sums of movements print without binary noise.
import { missingQuantity, quantityText, quantityWithUnit, roundQuantity, stockShortage } from '../material/stockQuantities';
import { csvLines, type CsvCell } from './csvRow';
import type { ExportSpec } from './exportSpec';
import { orElse, reportExportSpec, titleLine, type ReportInput } from './reportInput';

export function stockText(input: ReportInput): string {
  const lines = input.lists.stockItems.map((item) => {
    const shortage = stockShortage(item);
    return `  ${item.name.padEnd(35, '.')} prévu ${quantityWithUnit(item.planned_consumption, item.unit)} — disponible ${quantityWithUnit(item.available_quantity, item.unit)}${shortage > 0 ? ` — MANQUANT ${quantityText(shortage)}` : ''}`;
  });
  return [titleLine('ÉTAT DES STOCKS', input), '', ...lines].join('\n');
}

export function stockCsv(input: ReportInput): string {
  const rows: CsvCell[][] = [['Nomenclature', 'Unité', 'Prévision consommation', 'Disponible', 'Manquant', 'Observations']];
  for (const item of input.lists.stockItems)
    rows.push([
      item.name, item.unit ?? '', roundQuantity(item.planned_consumption), roundQuantity(item.available_quantity),
      missingQuantity(item), item.observations ?? '',
    ]);
  return csvLines(rows);
}

export function stockSpec(input: ReportInput): ExportSpec {
  return reportExportSpec(input, 'État des stocks', [
    {
      head: ['Nomenclature', 'Unité', 'Prévu', 'Disponible', 'Manquant'],
      body: input.lists.stockItems.map((item) => [
        item.name, orElse(item.unit, '—'), roundQuantity(item.planned_consumption), roundQuantity(item.available_quantity),
        missingQuantity(item),
      ]),
    },
  ]);
}
