import { describe, expect, it } from 'vitest';
import type { Partnership } from '../shell/records';
import { partnership } from '../testing/records';
import { filterPartnerships, partnershipFilterNote, partnershipsExportSpec, partnerTypeCounts } from './partnershipRows';

const withFields = (p: Partnership, fields: Partial<Partnership>): Partnership => ({ ...p, ...fields });

// In the core's order (by name, byte order), which the page keeps.
const list = [
  withFields(partnership('Amicale des anciens', 'autre'), { realization: 'Bourses ONG' }),
  withFields(partnership('Fondation Sonatel', 'mecene'), { intervention_domain: 'Informatique' }),
  partnership('Mairie', 'collectivite_locale'),
  withFields(partnership('ONG Lumière', 'mecene'), { comment: 'ong' }),
  partnership('Zébu SA', 'association'), // a type outside the list
  withFields(partnership('mécènes réunis', 'mecene'), { intervention_domain: 'Cantine', comment: 'sans ONG' }),
];
const names = (rows: readonly Partnership[]) => rows.map((p) => p.name);

describe('partnerTypeCounts', () => {
  it('counts every loaded partnership, a type outside the list only in the total', () => {
    const { all, byType } = partnerTypeCounts(list);
    expect(all).toBe(6);
    expect([...byType]).toEqual([['collectivite_locale', 1], ['mecene', 3], ['autre', 1]]);
    expect([...partnerTypeCounts([]).byType.values()]).toEqual([0, 0, 0]);
  });
});

describe('filterPartnerships', () => {
  it.each([
    [{ type: '', search: '' }, ['Amicale des anciens', 'Fondation Sonatel', 'Mairie', 'ONG Lumière', 'Zébu SA', 'mécènes réunis']],
    // Name, domain or realization, lower-cased; the comment is not searched.
    [{ type: '', search: ' ONG ' }, ['Amicale des anciens', 'ONG Lumière']],
    [{ type: 'mecene', search: ' ONG ' }, ['ONG Lumière']],
    [{ type: 'mecene', search: '' }, ['Fondation Sonatel', 'ONG Lumière', 'mécènes réunis']],
    [{ type: '', search: 'informatique' }, ['Fondation Sonatel']],
    // Accents count.
    [{ type: '', search: 'mecenes' }, []],
    [{ type: '', search: 'MÉCÈNES' }, ['mécènes réunis']],
    [{ type: 'autre', search: 'zébu' }, []],
  ])('%j keeps %j in the loaded order', (filter, expected) => {
    expect(names(filterPartnerships(list, filter))).toEqual(expected);
  });
});

describe('partnershipFilterNote', () => {
  it.each([
    [{ type: '', search: '  ' }, null],
    [{ type: 'mecene', search: ' ONG ' }, 'Filtré : Type = Mécène · recherche « ONG »'],
    [{ type: '', search: 'cantine' }, 'Filtré : recherche « cantine »'],
    [{ type: 'association', search: '' }, 'Filtré : Type = association'],
  ])('%j gives %j', (filter, note) => {
    expect(partnershipFilterNote(filter)).toBe(note);
  });
});

describe('partnershipsExportSpec', () => {
  it('holds every filtered partnership with its comment, dashes for absent texts and the raw unknown type', () => {
    const filter = { type: '', search: '' };
    const rows = filterPartnerships(list, filter);
    const spec = partnershipsExportSpec({
      rows, filter, establishmentName: 'Lycée de Thiès', schoolYear: '2024-2025', accentColor: '#d6336c',
    });
    expect(spec).toMatchObject({
      title: 'Partenariats', establishmentName: 'Lycée de Thiès', schoolYear: '2024-2025', accentColor: '#d6336c',
      filterNote: null, summary: [{ label: 'Partenariats exportés', value: '6' }],
    });
    expect(spec.signatures).toBeUndefined();
    expect(spec.tables).toHaveLength(1);
    expect(spec.tables[0].heading).toBeUndefined();
    expect(spec.tables[0].head).toEqual(['Partenaire', 'Type', "Domaine d'intervention", 'Réalisation', 'Commentaire']);
    expect(spec.tables[0].body.slice(3)).toEqual([
      ['ONG Lumière', 'Mécène', '—', '—', 'ong'],
      ['Zébu SA', 'association', '—', '—', '—'],
      ['mécènes réunis', 'Mécène', 'Cantine', '—', 'sans ONG'],
    ]);
  });

  it('carries the filter note of the filters shown', () => {
    const filter = { type: 'mecene', search: ' ONG ' };
    const spec = partnershipsExportSpec({
      rows: filterPartnerships(list, filter), filter, establishmentName: '', schoolYear: '2024-2025', accentColor: '#d6336c',
    });
    expect(spec.filterNote).toBe('Filtré : Type = Mécène · recherche « ONG »');
    expect(spec.summary).toEqual([{ label: 'Partenariats exportés', value: '1' }]);
  });
});
