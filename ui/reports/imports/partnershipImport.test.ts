import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Partnership } from '../../shell/records';
import { startRealCore, type RealCore } from '../../testing/realCore';
import { parsePartnershipRows, partnershipHeaderHint, partnershipImport } from './partnershipImport';

const header = ['partenaire', 'type', "domaine d'intervention", 'realisation', 'commentaire'];
const parseOne = (cells: string[]) => parsePartnershipRows({ headerCols: header, rows: [{ line: 3, cells }] })[0];

describe('analysing partnership rows', () => {
  it.each([
    [['Mairie', 'Collectivité locale', 'Salles de classe', 'Réfection de 2 salles', 'Convention'], 'collectivite_locale', 'Collectivité locale · Salles de classe'],
    [['Banque Atlantique', 'Mécène'], 'mecene', 'Mécène'],
    [['Banque Atlantique', 'MECENE'], 'mecene', 'Mécène'],
    [['ONG Lumière', 'ONG', 'Forage'], 'autre', 'Autre · Forage'],
    [['ONG Lumière'], 'autre', 'Autre'],
  ])('%j is saved as %j, detailed %j, without a warning', (cells, partnerType, detail) => {
    const row = parseOne(cells);
    expect([row.value.partner_type, row.detail, row.errors, row.warnings]).toEqual([partnerType, detail, [], []]);
  });

  it('refuses a row without a name, and turns empty texts into nothing', () => {
    const row = parseOne(['  ', 'Autre', '', ' ', '']);
    expect(row.errors).toEqual(['Nom du partenaire manquant']);
    expect(row.value).toEqual({ name: '', partner_type: 'autre', intervention_domain: null, realization: null, comment: null });
  });

  it('needs both a partner and a type in the header', () => {
    expect(partnershipHeaderHint(['partenaires', 'type de partenariat'])).toBe(true);
    expect(partnershipHeaderHint(['partenaire', 'domaine'])).toBe(false);
  });
});

describe('saving a partnership row', () => {
  let real: RealCore;
  beforeAll(async () => {
    real = await startRealCore();
  });
  afterAll(() => real.stop());

  it('adds it to the school year it was opened for', async () => {
    await partnershipImport('2025-2026').importOne(parseOne(['Mairie', 'collectivite_locale', 'Cantine']).value);
    const saved = (await real.core.call('list_partnerships', { schoolYear: '2025-2026' })) as Partnership[];
    expect(saved.map((p) => [p.name, p.partner_type, p.intervention_domain, p.realization])).toEqual([
      ['Mairie', 'collectivite_locale', 'Cantine', null],
    ]);
  });
});
