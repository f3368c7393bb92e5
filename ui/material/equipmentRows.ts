// The Matériel page's pure work: filters, the grouped sort order, the export description and the
// reading of the quantities per state of a new record.
import type { ExportSpec } from '../reports/exportSpec';
import { filterNoteOf, signatureTitles } from '../reports/exportSpec';
import { navItemFor } from '../shell/navigation';
import { notANumberMessage, readNumberText } from '../shell/numberText';
import type { Equipment } from '../shell/records';
import { equipmentStates, modeLabel, stateLabel } from './equipmentCategories';
import { withinRange } from './historyRows';

export interface EquipmentFilters {
  category: string; // empty: every category
  from: string; // acquisition dates, "%Y-%m-%d" or empty
  to: string;
  search: string;
}

export const noEquipmentFilters: EquipmentFilters = { category: '', from: '', to: '', search: '' };

export const equipmentPageSize = 10;

export const equipmentColor = navItemFor('equipment').color;

const present = (text: string | null) => text !== null && text !== '';

export function filterEquipment(records: readonly Equipment[], filters: EquipmentFilters): Equipment[] {
  const search = filters.search.trim().toLowerCase();
  return records.filter((r) => {
    if (filters.category && r.category !== filters.category) return false;
    // A bound hides the records with no acquisition date.
    const date = r.acquisition_date;
    if ((filters.from || filters.to) && !(present(date) && withinRange(date!, filters))) return false;
    if (!search) return true;
    return [r.name, r.category, r.location ?? '', r.source ?? ''].some((field) => field.toLowerCase().includes(search));
  });
}

// By name, then category (French order), then state in list order, a state outside the list
// first: the rows of one item (one per state) come together.
// One collator for the whole sort: `localeCompare` with a locale makes one per call in
// WebKit, which for a register of 2,000 records took a third of a second.
export function sortEquipment(records: readonly Equipment[]): Equipment[] {
  const statePlace = (state: string) => equipmentStates.findIndex((s) => s.value === state);
  const french = new Intl.Collator('fr').compare;
  return [...records].sort(
    (a, b) =>
      french(a.name, b.name) ||
      french(a.category, b.category) ||
      statePlace(a.state) - statePlace(b.state),
  );
}

// Whether the row continues the item of the row above it.
export function continuesGroup(rows: readonly Equipment[], index: number): boolean {
  const above = rows[index - 1];
  return above !== undefined && above.name === rows[index].name && above.category === rows[index].category;
}

export function filterNote(filters: EquipmentFilters): string | null {
  return filterNoteOf([
    filters.category ? `Catégorie = ${filters.category}` : null,
    filters.from ? `Acquis à partir du ${filters.from}` : null,
    filters.to ? `Acquis jusqu'au ${filters.to}` : null,
  ], filters.search);
}

// `rows` are the filtered records in the page's order, over all pages.
export function equipmentExportSpec(
  rows: readonly Equipment[], filters: EquipmentFilters, establishmentName: string, schoolYear: string,
): ExportSpec {
  const body = rows.map((r, i) => {
    const grouped = continuesGroup(rows, i);
    const cell = (text: string) => (grouped ? '' : text);
    return [
      cell(r.name),
      cell(r.category),
      r.quantity,
      cell(r.location ?? '—'),
      stateLabel(r.state),
      cell(modeLabel(r.acquisition_mode)),
      cell(r.source ?? '—'),
      cell(r.acquisition_date ?? '—'),
    ];
  });
  return {
    title: 'Inventaire du matériel',
    establishmentName,
    schoolYear,
    accentColor: equipmentColor,
    filterNote: filterNote(filters),
    tables: [
      {
        head: ['Désignation', 'Catégorie', 'Qté', 'Emplacement', 'État', "Mode d'acquisition", 'Source', "Date d'acquisition"],
        body,
      },
    ],
    summary: [{ label: 'Total des éléments exportés', value: String(rows.length) }],
    signatures: signatureTitles,
  };
}

export interface StateQuantity {
  state: string;
  quantity: number;
}

export type StateQuantitiesReading = { kind: 'ok'; quantities: StateQuantity[] } | { kind: 'refused'; message: string };

// The quantities typed per state of a new record, in the order of the states: an empty field
// counts as 0, a number is rounded to the nearest unit (a half goes up) and a negative one
// counts as 0; only the states above 0 are kept. A text that is not one number is refused.
export function readStateQuantities(texts: Readonly<Record<string, string>>): StateQuantitiesReading {
  const quantities: StateQuantity[] = [];
  for (const { value, label } of equipmentStates) {
    const reading = readNumberText(texts[value] ?? '');
    if (reading.kind === 'invalid') return { kind: 'refused', message: notANumberMessage(label) };
    const quantity = reading.kind === 'number' ? Math.max(0, Math.round(reading.value)) : 0;
    if (!Number.isSafeInteger(quantity)) return { kind: 'refused', message: `« ${label} » : le nombre est trop grand.` };
    if (quantity > 0) quantities.push({ state: value, quantity });
  }
  if (quantities.length === 0)
    return { kind: 'refused', message: 'Renseignez au moins une quantité (Bon état, À réparer ou Hors service).' };
  return { kind: 'ok', quantities };
}
