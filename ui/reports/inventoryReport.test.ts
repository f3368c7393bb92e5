import { describe, expect, it } from 'vitest';
import type { Equipment } from '../shell/records';
import { equipment, reportInput } from '../testing/records';
import { inventoryCsv, inventoryGroups, inventorySpec, inventoryText } from './inventoryReport';

const item = (name: string, category: string, fields: Partial<Equipment> = {}): Equipment => ({
  ...equipment(name, 'bon', category), ...fields,
});

// In the register's order (category, then name), which is not the locale order of the groups.
const register = [
  item('Tables-bancs', 'Mobilier', { quantity: 120, acquisition_mode: 'dotation', source: 'État' }),
  item('Chaises', 'Mobilier', { quantity: 40, state: 'a_reparer', acquisition_mode: 'don', source: 'APE, section locale' }),
  item('Ordinateurs', 'Matériel informatique', { quantity: 12 }),
  item('Bâtiment A', 'Patrimoine (bâtiments, terrains)'),
  item('Ballons', 'Équipements', { quantity: 6, state: 'hors_service', acquisition_mode: 'pret', source: '=cmd|\' /C calc\'!A0' }),
];
const input = reportInput({ equipment: register });

describe('equipment inventory', () => {
  it('groups by category in the locale order, items in the register order', () => {
    expect(inventoryGroups(register).map((g) => [g.category, g.items.map((i) => i.name)])).toEqual([
      ['Équipements', ['Ballons']],
      ['Matériel informatique', ['Ordinateurs']],
      ['Mobilier', ['Tables-bancs', 'Chaises']],
      ['Patrimoine (bâtiments, terrains)', ['Bâtiment A']],
    ]);
  });

  it('text: no year, codes rather than labels, the source in parentheses, an empty line after each group', () => {
    expect(inventoryText(input)).toBe([
      "ÉTAT D'INVENTAIRE — Lycée de Test",
      '',
      'ÉQUIPEMENTS',
      "  Ballons............................ qté 6 — hors_service — pret (=cmd|' /C calc'!A0)",
      '',
      'MATÉRIEL INFORMATIQUE',
      '  Ordinateurs........................ qté 12 — bon — achat',
      '',
      'MOBILIER',
      '  Tables-bancs....................... qté 120 — bon — dotation (État)',
      '  Chaises............................ qté 40 — a_reparer — don (APE, section locale)',
      '',
      'PATRIMOINE (BÂTIMENTS, TERRAINS)',
      '  Bâtiment A......................... qté 1 — bon — achat',
      '',
    ].join('\n'));
  });

  it("CSV: the register's order, commas quoted, a formula kept as text", () => {
    expect(inventoryCsv(input)).toBe([
      "Catégorie,Désignation,Quantité,État,Mode d'acquisition,Source",
      'Mobilier,Tables-bancs,120,bon,dotation,État',
      'Mobilier,Chaises,40,a_reparer,don,"APE, section locale"',
      'Matériel informatique,Ordinateurs,12,bon,achat,',
      '"Patrimoine (bâtiments, terrains)",Bâtiment A,1,bon,achat,',
      "Équipements,Ballons,6,hors_service,pret,'=cmd|' /C calc'!A0",
    ].join('\n'));
  });

  it('export description: one table per group with its count, quantities as numbers, "—" for no source', () => {
    const spec = inventorySpec(input);
    expect(spec.title).toBe("État d'inventaire");
    expect(spec.signatures).toHaveLength(3);
    expect(spec.tables.map((t) => t.heading)).toEqual([
      'Équipements (1)', 'Matériel informatique (1)', 'Mobilier (2)', 'Patrimoine (bâtiments, terrains) (1)',
    ]);
    expect(spec.tables[2]).toEqual({
      heading: 'Mobilier (2)',
      head: ['Désignation', 'Quantité', 'État', "Mode d'acquisition", 'Source'],
      body: [['Tables-bancs', 120, 'bon', 'dotation', 'État'], ['Chaises', 40, 'a_reparer', 'don', 'APE, section locale']],
    });
    expect(spec.tables[1].body).toEqual([['Ordinateurs', 12, 'bon', 'achat', '—']]);
  });

  it('an empty register: no table, the title alone', () => {
    const empty = reportInput({}, '');
    expect(inventorySpec(empty).tables).toEqual([]);
    expect(inventoryText(empty)).toBe("ÉTAT D'INVENTAIRE — Établissement\n");
    expect(inventoryCsv(empty)).toBe("Catégorie,Désignation,Quantité,État,Mode d'acquisition,Source");
  });
});
