// The Stocks page's pure work: the status filter and search, the counts of the status buttons,
// and the export description of the filtered list.
import { filterNoteOf, type ExportSpec } from '../reports/exportSpec';
import { navItemFor } from '../shell/navigation';
import type { StockItem } from '../shell/records';
import { isShortOfStock, missingQuantity, roundQuantity, stockCoverage } from './stockQuantities';

export type StockStatus = 'all' | 'manquant' | 'couvert';

export interface StockFilters {
  status: StockStatus;
  search: string;
}

export interface StockCounts {
  all: number;
  manquant: number;
  couvert: number;
}

// Counted on the whole year's list, whatever the filters.
export function stockCounts(items: readonly StockItem[]): StockCounts {
  return { all: items.length, ...stockCoverage(items) };
}

// The search looks in the name and the observations, without regard to case.
export function filterStockItems(items: readonly StockItem[], { status, search }: StockFilters): StockItem[] {
  const needle = search.trim().toLowerCase();
  return items.filter((item) => {
    if (status === 'manquant' && !isShortOfStock(item)) return false;
    if (status === 'couvert' && isShortOfStock(item)) return false;
    if (needle === '') return true;
    return item.name.toLowerCase().includes(needle) || (item.observations ?? '').toLowerCase().includes(needle);
  });
}

const statusNotes: Record<StockStatus, string | null> = {
  all: null,
  manquant: 'Statut = Manquant',
  couvert: 'Statut = Couvert',
};

export function stockFilterNote({ status, search }: StockFilters): string | null {
  return filterNoteOf([statusNotes[status]], search);
}

export interface StockExportInput {
  items: readonly StockItem[]; // the whole year's list
  filters: StockFilters;
  establishmentName: string;
  schoolYear: string;
}

// Every row of the filtered list (all pages); the short count is the whole year's.
export function stockExportSpec({ items, filters, establishmentName, schoolYear }: StockExportInput): ExportSpec {
  const rows = filterStockItems(items, filters);
  return {
    title: 'État des stocks (consommables)',
    establishmentName,
    schoolYear,
    accentColor: navItemFor('stock').color,
    filterNote: stockFilterNote(filters),
    tables: [
      {
        head: ['Nomenclature', 'Unité', 'Prévu', 'Disponible', 'Manquant', 'Observations'],
        body: rows.map((item) => [
          item.name,
          item.unit ?? '—',
          roundQuantity(item.planned_consumption),
          roundQuantity(item.available_quantity),
          missingQuantity(item),
          item.observations ?? '—',
        ]),
      },
    ],
    summary: [
      { label: 'Articles exportés', value: String(rows.length) },
      { label: 'Articles manquants', value: String(stockCounts(items).manquant) },
    ],
  };
}
