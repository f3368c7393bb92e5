import { describe, expect, it } from 'vitest';
import { partnership, reportInput } from '../testing/records';
import { partnershipCsv, partnershipSpec, partnershipText } from './partnershipReport';

const input = reportInput({
  partnerships: [
    { ...partnership('Mairie de Thiès', 'collectivite_locale'), intervention_domain: 'Infrastructures', realization: 'Clôture', comment: 'Suivi, mars' },
    partnership('ONG Lire', 'ong'),
    { ...partnership('@Club', 'association'), comment: 'dit "actif"' },
  ],
});

describe('partnerships report', () => {
  it('text: "—" for a missing domain or realisation', () => {
    expect(partnershipText(input)).toBe([
      'PARTENARIATS — Lycée de Test — 2024-2025',
      '',
      '  Mairie de Thiès (collectivite_locale) — Infrastructures — réalisé : Clôture',
      '  ONG Lire (ong) — — — réalisé : —',
      '  @Club (association) — — — réalisé : —',
    ].join('\n'));
  });

  it('CSV: empty cells, the comment included, formulas and quotes escaped', () => {
    expect(partnershipCsv(input)).toBe([
      "Partenaire,Type,Domaine d'intervention,Réalisation,Commentaire",
      'Mairie de Thiès,collectivite_locale,Infrastructures,Clôture,"Suivi, mars"',
      'ONG Lire,ong,,,',
      '\'@Club,association,,,"dit ""actif"""',
    ].join('\n'));
  });

  it('export description: four columns, "—" for what is missing', () => {
    expect(partnershipSpec(input).tables).toEqual([{
      head: ['Partenaire', 'Type', "Domaine d'intervention", 'Réalisation'],
      body: [
        ['Mairie de Thiès', 'collectivite_locale', 'Infrastructures', 'Clôture'],
        ['ONG Lire', 'ong', '—', '—'],
        ['@Club', 'association', '—', '—'],
      ],
    }]);
    expect(partnershipSpec(input).title).toBe('Partenariats');
    expect(partnershipSpec(input).signatures).toBeUndefined();
  });
});
