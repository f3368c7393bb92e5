import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Equipment } from '../../shell/records';
import { startRealCore, type RealCore } from '../../testing/realCore';
import { equipmentColumns, equipmentHeaderHint, equipmentImport, parseEquipmentRows } from './equipmentImport';
import type { ImportTable } from './importTypes';
import { normalizeHeader } from './matching';

const templateHeader = equipmentColumns.map((column) => normalizeHeader(column.header));
const rowsOf = (headerCols: string[] | null, ...rows: string[][]): ImportTable => ({
  headerCols,
  rows: rows.map((cells, index) => ({ line: index + 2, cells })),
});
const parseOne = (cells: string[], headerCols: string[] | null = templateHeader) =>
  parseEquipmentRows(rowsOf(headerCols, cells))[0];

describe('the equipment header test', () => {
  it.each([
    [['designation', 'bon etat'], true],
    [['libelle'], true],
    [["nom de l'element"], true],
    [['prenom', 'bon etat'], false],
    [['article', 'quantite'], false],
  ])('%j → %s', (cells, isHeader) => {
    expect(equipmentHeaderHint(cells)).toBe(isHeader);
  });
});

describe('analysing equipment rows', () => {
  it('plans one record per state with a quantity, all sharing the row', () => {
    const row = parseOne([
      'Chaises', 'mobilier', '10', '', '2', 'Salle 4', 'Don', 'Association des parents', '15/09/2025', 'Lot de rentrée',
    ]);
    const shared = {
      name: 'Chaises', category: 'Mobilier', location: 'Salle 4', acquisition_mode: 'don', source: 'Association des parents',
      acquisition_date: '2025-09-15', notes: 'Lot de rentrée',
    };
    expect(row).toEqual({
      line: 2,
      label: 'Chaises',
      detail: 'Mobilier · Bon état 10 · Hors service 2 · Salle 4',
      value: [
        { ...shared, quantity: 10, condition: 'bon' },
        { ...shared, quantity: 2, condition: 'hors_service' },
      ],
      errors: [],
      warnings: [],
    });
  });

  it('fills the defaults and rounds quantities, halves upwards', () => {
    const row = parseOne(['Tableaux', '', '2,5', '1 000']);
    expect(row.detail).toBe('Patrimoine (bâtiments, terrains) · Bon état 3 · À réparer 1000');
    expect(row.value[0]).toEqual({
      name: 'Tableaux', category: 'Patrimoine (bâtiments, terrains)', quantity: 3, location: null, condition: 'bon',
      acquisition_mode: 'achat', source: null, acquisition_date: null, notes: null,
    });
  });

  it('finds a column whose header a spreadsheet wrote with a typographic apostrophe', () => {
    const header = ['designation', 'bon etat', 'mode d’acquisition', 'date d’acquisition'].map(normalizeHeader);
    const row = parseOne(['Postes', '3', 'Don', '02/09/2024'], header);
    expect([row.value[0].acquisition_mode, row.value[0].acquisition_date]).toEqual(['don', '2024-09-02']);
  });

  it('keeps a category of the user\'s own as written', () => {
    expect(parseOne(['Postes', 'Salle informatique', '3']).value[0].category).toBe('Salle informatique');
    expect(parseOne(['Postes', 'MATERIEL INFORMATIQUE', '3']).value[0].category).toBe('Matériel informatique');
  });

  it.each([
    [['', '', '1'], ['Désignation manquante'], [], ''],
    [['Chaises', '', '', '0', ''], ['Aucune quantité renseignée (Bon état / À réparer / Hors service)'], [], ''],
    [
      ['Chaises', '', 'dix', '-1', '1e3'],
      [
        'Quantité "Bon état" invalide ("dix") — attendu un nombre entier positif',
        'Quantité "À réparer" invalide ("-1") — attendu un nombre entier positif',
        'Quantité "Hors service" invalide ("1e3") — attendu un nombre entier positif',
      ],
      [],
      '',
    ],
    [['Chaises', '', 'abc', '2'], ['Quantité "Bon état" invalide ("abc") — attendu un nombre entier positif'], [], 'Chaises'],
    [
      ['Chaises', '', '9007199254740991', '', '9 007 199 254 740 992'],
      ['La quantité « Hors service » sort des limites admises (au plus 9 007 199 254 740 991 en valeur absolue).'],
      [],
      'Chaises',
    ],
    [
      ['Chaises', '', '1', '', '', '', '', '', 'le 3 mars'],
      [],
      ["Date d'acquisition non reconnue (\"le 3 mars\") — ignorée, à saisir manuellement ensuite"],
      'Chaises',
    ],
    [['Chaises', '', '1', '', '', '', '', '', '01/01/2999'], [], ['Date d\'acquisition dans le futur ("01/01/2999") — ignorée'], 'Chaises'],
  ])('%j gives errors %j and warnings %j', (cells, errors, warnings, label) => {
    const row = parseOne(cells);
    expect([row.errors, row.warnings, row.label]).toEqual([errors, warnings, label]);
    if (warnings.length) expect(row.value[0].acquisition_date).toBeNull();
  });

  it('reads no quantity as a category when the file has no category column', () => {
    const row = parseOne(['Chaises', '10', '2'], ['nom', 'bon etat', 'hors service']);
    expect(row.value.map((record) => [record.category, record.condition, record.quantity])).toEqual([
      ['Patrimoine (bâtiments, terrains)', 'bon', 10],
      ['Patrimoine (bâtiments, terrains)', 'hors_service', 2],
    ]);
  });

  it('reads the default columns of a file without a header', () => {
    expect(parseOne(['Chaises', 'Mobilier', '4'], null).detail).toBe('Mobilier · Bon état 4');
  });
});

describe('saving an equipment row', () => {
  let real: RealCore;
  beforeAll(async () => {
    real = await startRealCore();
  });
  afterAll(() => real.stop());

  it('creates its records in the core, and fails with the core\'s text', async () => {
    const { importOne } = equipmentImport();
    const row = parseOne(['Chaises', 'Mobilier', '10', '', '2', 'Salle 4', 'Prêt', 'Mairie', '2024-09-02']);
    await importOne(row.value);
    const saved = (await real.core.call('list_equipment')) as Equipment[];
    const byState = saved
      .map((e) => [e.name, e.category, e.state, e.quantity, e.location, e.acquisition_mode, e.source, e.acquisition_date])
      .sort((a, b) => String(a[2]).localeCompare(String(b[2])));
    expect(byState).toEqual([
      ['Chaises', 'Mobilier', 'bon', 10, 'Salle 4', 'pret', 'Mairie', '2024-09-02'],
      ['Chaises', 'Mobilier', 'hors_service', 2, 'Salle 4', 'pret', 'Mairie', '2024-09-02'],
    ]);
    await expect(importOne([{ ...row.value[0], acquisition_date: '2024-02-30' }])).rejects.toBe(
      "La date d'acquisition invalide.",
    );
  });
});
