import { describe, expect, it } from 'vitest';
import type { Equipment } from '../shell/records';
import { equipment } from '../testing/records';
import {
  continuesGroup, equipmentExportSpec, filterEquipment, filterNote, noEquipmentFilters, readStateQuantities,
  sortEquipment,
} from './equipmentRows';

const record = (fields: Partial<Equipment> & Pick<Equipment, 'id' | 'name'>): Equipment => ({
  ...equipment(fields.name), ...fields,
});

describe('filterEquipment', () => {
  const records = [
    record({ id: '1', name: 'Table-banc', category: 'Mobilier', location: 'Salle 3', acquisition_date: '2024-09-01' }),
    record({ id: '2', name: 'Ordinateur', category: 'Matériel informatique', source: 'Sonatel', acquisition_date: '' }),
    record({ id: '3', name: 'Chaise', category: 'Mobilier', acquisition_date: null }),
    record({ id: '4', name: 'Tableau', category: 'Mobilier', acquisition_date: '2025-01-15' }),
  ];
  const ids = (filters: Partial<typeof noEquipmentFilters>) =>
    filterEquipment(records, { ...noEquipmentFilters, ...filters }).map((r) => r.id);

  it.each([
    [{}, ['1', '2', '3', '4']],
    [{ category: 'Mobilier' }, ['1', '3', '4']],
    // A bound hides every record without an acquisition date, empty or absent.
    [{ from: '2024-01-01' }, ['1', '4']],
    [{ to: '2024-12-31' }, ['1']],
    [{ from: '2024-09-01', to: '2024-09-01' }, ['1']],
    // Trimmed, lower-cased, over name, category, location and source.
    [{ search: '  salle 3 ' }, ['1']],
    [{ search: 'SONATEL' }, ['2']],
    [{ search: 'informatique' }, ['2']],
    [{ search: 'mobilier', from: '2025-01-01' }, ['4']],
  ])('%j keeps %j', (filters, expected) => {
    expect(ids(filters)).toEqual(expected);
  });
});

describe('sortEquipment and continuesGroup', () => {
  it('groups the rows of one item, states in list order, an unknown state first', () => {
    const sorted = sortEquipment([
      record({ id: 'o-hs', name: 'Ordinateur', category: 'Matériel informatique', state: 'hors_service' }),
      record({ id: 'é', name: 'Écran', category: 'Matériel informatique' }),
      record({ id: 'o-bon', name: 'Ordinateur', category: 'Matériel informatique', state: 'bon' }),
      record({ id: 'o-mob', name: 'Ordinateur', category: 'Mobilier', state: 'bon' }),
      record({ id: 'o-ar', name: 'Ordinateur', category: 'Matériel informatique', state: 'a_reparer' }),
      record({ id: 'o-x', name: 'Ordinateur', category: 'Matériel informatique', state: 'perdu' }),
      record({ id: 'a', name: 'armoire', category: 'Mobilier' }),
    ]);
    // French order: "armoire" before "Écran" before "Ordinateur", whatever the case or accent.
    expect(sorted.map((r) => r.id)).toEqual(['a', 'é', 'o-x', 'o-bon', 'o-ar', 'o-hs', 'o-mob']);
    expect(sorted.map((_, i) => continuesGroup(sorted, i))).toEqual([false, false, false, true, true, true, false]);
  });

  it('restarts the group at the top of a page', () => {
    const page = [record({ id: '2', name: 'Chaise', state: 'a_reparer' })];
    expect(continuesGroup(page, 0)).toBe(false);
  });
});

describe('the export', () => {
  it('notes the active filters in order', () => {
    expect(filterNote(noEquipmentFilters)).toBeNull();
    expect(filterNote({ ...noEquipmentFilters, category: 'Mobilier', search: '  chaise ' })).toBe(
      'Filtré : Catégorie = Mobilier · recherche « chaise »',
    );
    expect(filterNote({ category: 'Autre', from: '2024-01-01', to: '2024-12-31', search: 'x' })).toBe(
      "Filtré : Catégorie = Autre · Acquis à partir du 2024-01-01 · Acquis jusqu'au 2024-12-31 · recherche « x »",
    );
  });

  it('describes the filtered rows, a group continued showing only its quantity and state', () => {
    const rows = sortEquipment([
      record({
        id: '1', name: 'Chaise', category: 'Mobilier', quantity: 30, location: 'Salle 3', acquisition_mode: 'don',
        source: 'APE', acquisition_date: '2024-10-01',
      }),
      record({ id: '2', name: 'Chaise', category: 'Mobilier', quantity: 5, state: 'a_reparer', location: 'Salle 3' }),
      record({ id: '3', name: 'Split', category: 'Équipements', quantity: 2, state: 'cassé', acquisition_mode: 'leasing', location: '', acquisition_date: '' }),
    ]);
    const spec = equipmentExportSpec(rows, { ...noEquipmentFilters, category: 'Mobilier' }, 'Lycée de Thiès', '2024-2025');
    expect(spec).toMatchObject({
      title: 'Inventaire du matériel',
      establishmentName: 'Lycée de Thiès',
      schoolYear: '2024-2025',
      accentColor: '#8b5cf6',
      filterNote: 'Filtré : Catégorie = Mobilier',
      summary: [{ label: 'Total des éléments exportés', value: '3' }],
      signatures: ["Le Chef d'établissement", "L'Intendant / Économe", 'Le Président du Conseil de gestion'],
    });
    expect(spec.tables).toEqual([
      {
        head: ['Désignation', 'Catégorie', 'Qté', 'Emplacement', 'État', "Mode d'acquisition", 'Source', "Date d'acquisition"],
        body: [
          ['Chaise', 'Mobilier', 30, 'Salle 3', 'Bon état', 'Don', 'APE', '2024-10-01'],
          ['', '', 5, '', 'À réparer', '', '', ''],
          // Values outside the lists as stored; an empty location or date stays empty, absent is "—".
          ['Split', 'Équipements', 2, '', 'cassé', 'leasing', '—', ''],
        ],
      },
    ]);
  });
});

describe('readStateQuantities', () => {
  const read = (bon: string, a_reparer = '', hors_service = '') => readStateQuantities({ bon, a_reparer, hors_service });

  it('keeps the states above zero in list order, rounded to whole units', () => {
    expect(read('30', '5', '2')).toEqual({
      kind: 'ok',
      quantities: [
        { state: 'bon', quantity: 30 },
        { state: 'a_reparer', quantity: 5 },
        { state: 'hors_service', quantity: 2 },
      ],
    });
    expect(read('', '2,6', '-4')).toEqual({ kind: 'ok', quantities: [{ state: 'a_reparer', quantity: 3 }] });
    expect(read('1 500')).toEqual({ kind: 'ok', quantities: [{ state: 'bon', quantity: 1500 }] });
  });

  it('refuses no quantity at all, and a text that is not a number, naming its field', () => {
    const none = 'Renseignez au moins une quantité (Bon état, À réparer ou Hors service).';
    expect(read('', '', '')).toEqual({ kind: 'refused', message: none });
    expect(read('0', '-4', '0.4')).toEqual({ kind: 'refused', message: none });
    expect(read('3', 'abc')).toEqual({
      kind: 'refused',
      message: "« À réparer » n'est pas un nombre lisible : saisissez par exemple 1500000, 1 500 000 ou 1500,50.",
    });
    expect(read('99999999999999999999')).toEqual({ kind: 'refused', message: '« Bon état » : le nombre est trop grand.' });
  });
});
