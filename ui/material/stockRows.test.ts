import { describe, expect, it } from 'vitest';
import type { StockItem } from '../shell/records';
import { stockItem } from '../testing/records';
import { filterStockItems, stockCounts, stockExportSpec, stockFilterNote, type StockFilters } from './stockRows';

const item = (name: string, planned: number, available: number, fields: Partial<StockItem> = {}): StockItem => ({
  ...stockItem(name, planned, available), ...fields,
});

const year = [
  item('Papier rame A4', 10, 4, { unit: 'ramette' }),
  item('Craie blanche', 5, 5, { unit: 'boîte', observations: 'Réserve du papier au bureau' }),
  item('Colle', 0, 2),
  item('Eau de javel', 3, 2.9, { unit: 'litre' }),
];
const names = (items: readonly StockItem[]) => items.map((i) => i.name);

describe('stock counts and filters', () => {
  it('counts the whole year, short and covered', () => {
    expect(stockCounts(year)).toEqual({ all: 4, manquant: 2, couvert: 2 });
    expect(stockCounts([])).toEqual({ all: 0, manquant: 0, couvert: 0 });
  });

  it.each<[string, StockFilters, string[]]>([
    ['everything', { status: 'all', search: '' }, ['Papier rame A4', 'Craie blanche', 'Colle', 'Eau de javel']],
    ['short ones', { status: 'manquant', search: '' }, ['Papier rame A4', 'Eau de javel']],
    ['covered ones', { status: 'couvert', search: '' }, ['Craie blanche', 'Colle']],
    ['name or observations, any case, trimmed', { status: 'all', search: '  PAPIER ' }, ['Papier rame A4', 'Craie blanche']],
    ['search within a status', { status: 'manquant', search: 'papier' }, ['Papier rame A4']],
    ['nothing found', { status: 'all', search: 'toner' }, []],
  ])('%s', (_case, filters, expected) => {
    expect(names(filterStockItems(year, filters))).toEqual(expected);
  });

  it.each<[StockFilters, string | null]>([
    [{ status: 'all', search: '  ' }, null],
    [{ status: 'all', search: ' PAPIER ' }, 'Filtré : recherche « PAPIER »'],
    [{ status: 'manquant', search: 'PAPIER' }, 'Filtré : Statut = Manquant · recherche « PAPIER »'],
    [{ status: 'couvert', search: '' }, 'Filtré : Statut = Couvert'],
  ])('filter note %#', (filters, note) => {
    expect(stockFilterNote(filters)).toBe(note);
  });
});

describe('stock export', () => {
  it('lists the filtered items with rounded quantities while counting the short ones of the whole year', () => {
    const noisy = item('Encre', 1, 0.7 + 0.1 + 0.2, { unit: null, observations: null });
    const spec = stockExportSpec({
      items: [...year, noisy], filters: { status: 'couvert', search: '' }, establishmentName: 'Lycée de Thiès', schoolYear: '2024-2025',
    });
    expect(spec).toEqual({
      title: 'État des stocks (consommables)',
      establishmentName: 'Lycée de Thiès',
      schoolYear: '2024-2025',
      accentColor: '#20a39e',
      filterNote: 'Filtré : Statut = Couvert',
      tables: [{
        head: ['Nomenclature', 'Unité', 'Prévu', 'Disponible', 'Manquant', 'Observations'],
        body: [
          ['Craie blanche', 'boîte', 5, 5, 0, 'Réserve du papier au bureau'],
          ['Colle', '—', 0, 2, 0, '—'],
          ['Encre', '—', 1, 1, 0, '—'],
        ],
      }],
      summary: [
        { label: 'Articles exportés', value: '3' },
        { label: 'Articles manquants', value: '2' },
      ],
    });
  });

  it('exports a decimal shortage without noise', () => {
    const spec = stockExportSpec({ items: year, filters: { status: 'manquant', search: 'javel' }, establishmentName: '', schoolYear: '2024-2025' });
    expect(spec.tables[0].body).toEqual([['Eau de javel', 'litre', 3, 2.9, 0.1, '—']]);
  });
});
