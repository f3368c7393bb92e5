// The journal's filters: by kind, by a search in the category, note and receipt number, and by
// a date range; the counts of the kind toggles; the note describing active filters in exports.
import { filterNoteOf } from '../reports/exportSpec';
import type { Transaction } from '../shell/records';

export type KindFilter = 'all' | 'recette' | 'depense';

export interface OperationFilters {
  kind: KindFilter;
  search: string;
  from: string; // "%Y-%m-%d" or empty
  to: string;
}

export const noFilters: OperationFilters = { kind: 'all', search: '', from: '', to: '' };

// Dates are "%Y-%m-%d" texts, so text order is date order; both bounds are included.
export function filterOperations(operations: readonly Transaction[], filters: OperationFilters): Transaction[] {
  const searching = filters.search.trim() !== '';
  const needle = filters.search.toLowerCase();
  return operations.filter((operation) => {
    if (filters.kind !== 'all' && operation.kind !== filters.kind) return false;
    if (filters.from && operation.transaction_date < filters.from) return false;
    if (filters.to && operation.transaction_date > filters.to) return false;
    if (!searching) return true;
    return [operation.category, operation.note ?? '', operation.receipt_number ?? ''].some((text) =>
      text.toLowerCase().includes(needle),
    );
  });
}

// The toggles count the year's operations, whatever the other filters.
export function kindCounts(operations: readonly Transaction[]): Record<KindFilter, number> {
  let recette = 0;
  let depense = 0;
  for (const operation of operations) {
    if (operation.kind === 'recette') recette += 1;
    else if (operation.kind === 'depense') depense += 1;
  }
  return { all: operations.length, recette, depense };
}

// "Filtré : ..." with the active filters in a fixed order; null when none is active.
export function filterNote(filters: OperationFilters): string | null {
  return filterNoteOf([
    filters.kind === 'recette' ? 'Recettes uniquement' : null,
    filters.kind === 'depense' ? 'Dépenses uniquement' : null,
    filters.from ? `À partir du ${filters.from}` : null,
    filters.to ? `Jusqu'au ${filters.to}` : null,
  ], filters.search);
}
