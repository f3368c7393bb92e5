import { describe, expect, it } from 'vitest';
import { operation } from '../testing/records';
import { filterNote, filterOperations, kindCounts, noFilters } from './operationFilters';

const journal = [
  operation({ kind: 'depense', category: 'Assurance des élèves', amount: 170000, transaction_date: '2025-03-01' }),
  operation({ kind: 'recette', category: 'Subventions', amount: 500000, transaction_date: '2025-02-10', receipt_number: 'reçu n° 0012' }),
  operation({ kind: 'depense', category: 'Papier', amount: 8000, transaction_date: '2024-11-30', note: 'Rames pour les examens' }),
  operation({ kind: 'recette', category: 'Dons et legs', amount: 20000, transaction_date: '2024-10-05' }),
];
const categoriesOf = (filters: Partial<typeof noFilters>) =>
  filterOperations(journal, { ...noFilters, ...filters }).map((o) => o.category);

describe('filterOperations', () => {
  it.each([
    ['no filter keeps the loaded order', {}, ['Assurance des élèves', 'Subventions', 'Papier', 'Dons et legs']],
    ['the kind', { kind: 'recette' as const }, ['Subventions', 'Dons et legs']],
    ['a search in capitals finds the category', { search: 'ASSURANCE' }, ['Assurance des élèves']],
    ['a search finds the receipt number', { search: '0012' }, ['Subventions']],
    ['a search finds the note', { search: 'examens' }, ['Papier']],
    ['a blank search filters nothing', { search: '   ' }, ['Assurance des élèves', 'Subventions', 'Papier', 'Dons et legs']],
    ['both bounds are included', { from: '2024-11-30', to: '2025-02-10' }, ['Subventions', 'Papier']],
    ['all filters together', { kind: 'depense' as const, from: '2024-12-01', search: 'e' }, ['Assurance des élèves']],
  ])('%s', (_, filters, expected) => {
    expect(categoriesOf(filters)).toEqual(expected);
  });
});

describe('kindCounts', () => {
  it('counts the whole year by kind', () => {
    expect(kindCounts(journal)).toEqual({ all: 4, recette: 2, depense: 2 });
    expect(kindCounts([])).toEqual({ all: 0, recette: 0, depense: 0 });
  });
});

describe('filterNote', () => {
  it('names the active filters in a fixed order, or nothing', () => {
    expect(filterNote(noFilters)).toBeNull();
    expect(filterNote({ ...noFilters, search: '  ' })).toBeNull();
    expect(filterNote({ kind: 'depense', search: ' papier ', from: '2024-10-01', to: '2025-06-30' })).toBe(
      'Filtré : Dépenses uniquement · À partir du 2024-10-01 · Jusqu\'au 2025-06-30 · recherche « papier »',
    );
    expect(filterNote({ ...noFilters, kind: 'recette' })).toBe('Filtré : Recettes uniquement');
  });
});
