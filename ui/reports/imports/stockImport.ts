// The stock items import of the Stocks page: each row adds one item to the current school year.
import { api } from '../../shell/commands';
import { navItemFor } from '../../shell/navigation';
import { isStorable, outOfRangeMessage, readNumberText } from '../../shell/numberText';
import { templateBuilder, optionalText } from './definitionParts';
import type {
  FieldTable, HeaderHint, ImportColumn, ImportDefinition, ImportTable, ParsedRow,
} from './importTypes';
import { fieldReader } from './matching';

export interface StockImportRecord {
  name: string;
  unit: string | null;
  planned_consumption: number;
  available_quantity: number;
  observations: string | null;
}

const accent = navItemFor('stock').color;

const stockColumns: readonly ImportColumn[] = [
  { header: 'Nomenclature', description: "Nom de l'article ou produit consommable", required: true, example: 'Papier rame A4' },
  { header: 'Unité', description: 'Unité de compte (optionnel)', required: false, example: 'ramette' },
  {
    header: 'Prévision de consommation', description: "Quantité prévue pour l'année (0 par défaut si vide)",
    required: false, example: 50,
  },
  { header: 'Disponible', description: 'Quantité actuellement disponible (0 par défaut si vide)', required: false, example: 20 },
  { header: 'Observations', description: 'Remarques libres', required: false },
];

const fields = {
  name: { aliases: ['nomenclature', 'nom', 'designation', 'article', 'produit'], defaultIndex: 0 },
  unit: { aliases: ['unite'], defaultIndex: 1 },
  planned_consumption: { aliases: ['prevision de consommation', 'prevision', 'consommation prevue'], defaultIndex: 2 },
  available_quantity: { aliases: ['disponible', 'quantite disponible', 'stock disponible'], defaultIndex: 3 },
  observations: { aliases: ['observations', 'notes', 'remarques'], defaultIndex: 4 },
} satisfies FieldTable<string>;

export const stockHeaderHint: HeaderHint = (cells) =>
  cells.some((cell) => ['nomenclature', 'article', 'produit', 'designation'].some((word) => cell.includes(word)));

// Empty gives 0; a text that is no quantity, or a negative one, gives 0 with a warning; one the
// core would refuse to store is an error.
function quantityOf(text: string, label: string, coreLabel: string, warnings: string[], errors: string[]): number {
  const reading = readNumberText(text);
  if (reading.kind === 'blank') return 0;
  if (reading.kind === 'number' && reading.value >= 0) {
    if (isStorable(reading.value)) return reading.value;
    errors.push(outOfRangeMessage(coreLabel));
    return 0;
  }
  warnings.push(`${label} invalide ("${text}") — 0 appliqué`);
  return 0;
}

export function parseStockRows(table: ImportTable): ParsedRow<StockImportRecord>[] {
  const read = fieldReader(table.headerCols, fields);
  return table.rows.map((row) => {
    const cell = read(row);
    const errors: string[] = cell.name === '' ? ['Nomenclature manquante'] : [];
    const warnings: string[] = [];
    const value: StockImportRecord = {
      name: cell.name,
      unit: optionalText(cell.unit),
      planned_consumption: quantityOf(
        cell.planned_consumption, 'Prévision de consommation', 'La consommation prévue', warnings, errors,
      ),
      available_quantity: quantityOf(cell.available_quantity, 'Quantité disponible', 'La quantité disponible', warnings, errors),
      observations: optionalText(cell.observations),
    };
    const unit = value.unit ? ` ${value.unit}` : '';
    const detail = `Prévu ${value.planned_consumption}${unit} · Disponible ${value.available_quantity}${unit}`;
    return { line: row.line, label: value.name, detail, value, errors, warnings };
  });
}

export function stockImport(schoolYear: string): ImportDefinition<StockImportRecord> {
  return {
    title: 'Importer des articles de stock',
    accent,
    templateFileBaseName: `modele-stocks-${schoolYear}`,
    columns: stockColumns,
    headerHint: stockHeaderHint,
    parseRows: parseStockRows,
    importOne: async (record) => {
      await api.addStockItem(schoolYear, record);
    },
    buildTemplate: templateBuilder('Stocks', accent, stockColumns),
  };
}
