import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { StockItem } from '../../shell/records';
import { startRealCore, type RealCore } from '../../testing/realCore';
import type { ImportTable } from './importTypes';
import { parseStockRows, stockHeaderHint, stockImport } from './stockImport';

const header = ['nomenclature', 'unite', 'prevision de consommation', 'disponible', 'observations'];
const parseOne = (cells: string[], headerCols: string[] | null = header) =>
  parseStockRows({ headerCols, rows: [{ line: 5, cells }] } satisfies ImportTable)[0];

describe('analysing stock rows', () => {
  it('reads a row with its unit, decimals kept', () => {
    expect(parseOne(['Papier rame A4', 'ramette', '50', '2,5', 'Armoire 2'])).toEqual({
      line: 5,
      label: 'Papier rame A4',
      detail: 'Prévu 50 ramette · Disponible 2.5 ramette',
      value: { name: 'Papier rame A4', unit: 'ramette', planned_consumption: 50, available_quantity: 2.5, observations: 'Armoire 2' },
      errors: [],
      warnings: [],
    });
  });

  it.each([
    [['Craie'], [], [], 'Prévu 0 · Disponible 0'],
    [['', 'boîte', '3'], ['Nomenclature manquante'], [], 'Prévu 3 boîte · Disponible 0 boîte'],
    [
      ['Craie', '', 'beaucoup', '-4'],
      [],
      ['Prévision de consommation invalide ("beaucoup") — 0 appliqué', 'Quantité disponible invalide ("-4") — 0 appliqué'],
      'Prévu 0 · Disponible 0',
    ],
    [
      ['Craie', '', '1e30', '99999999999999999999'],
      ['La quantité disponible sort des limites admises (au plus 9 007 199 254 740 991 en valeur absolue).'],
      ['Prévision de consommation invalide ("1e30") — 0 appliqué'],
      'Prévu 0 · Disponible 0',
    ],
    [
      ['Craie', '', '9007199254740992'],
      ['La consommation prévue sort des limites admises (au plus 9 007 199 254 740 991 en valeur absolue).'],
      [],
      'Prévu 0 · Disponible 0',
    ],
  ])('%j gives errors %j, warnings %j and the detail %j', (cells, errors, warnings, detail) => {
    const row = parseOne(cells);
    expect([row.errors, row.warnings, row.detail]).toEqual([errors, warnings, detail]);
  });

  it('takes a header by its words', () => {
    expect(stockHeaderHint(['designation'])).toBe(true);
    expect(stockHeaderHint(["produits d'entretien", 'bidon'])).toBe(true);
    expect(stockHeaderHint(['nom', 'unite'])).toBe(false);
  });
});

describe('saving a stock row', () => {
  let real: RealCore;
  beforeAll(async () => {
    real = await startRealCore();
  });
  afterAll(() => real.stop());

  it('adds the item to the school year it was opened for', async () => {
    const { importOne, templateFileBaseName } = stockImport('2025-2026');
    expect(templateFileBaseName).toBe('modele-stocks-2025-2026');
    await importOne(parseOne(['Encre', '', '12', '3,5']).value);
    const items = (await real.core.call('list_stock_items', { schoolYear: '2025-2026' })) as StockItem[];
    expect(items.map((i) => [i.name, i.unit, i.planned_consumption, i.available_quantity, i.observations])).toEqual([
      ['Encre', null, 12, 3.5, null],
    ]);
  });
});
