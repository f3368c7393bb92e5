import { describe, expect, it } from 'vitest';
import { sheetNamer } from './sheetNames';

const names = (proposed: string[]) => {
  const name = sheetNamer();
  return proposed.map(name);
};

describe('sheet names', () => {
  it.each([
    ['Journal des opérations financières', 'Journal des opérations finan'],
    ['  Caisse / Banque : [2025]  ', 'Caisse   Banque    2025'],
    [' \\/*?:[] ', 'Feuille'],
    ['', 'Feuille'],
    ["'Mobilier'", 'Mobilier'],
    ["' 'Matériel d'atelier ''", "Matériel d'atelier"],
    ["'", 'Feuille'],
    ["Fournitures pour la salle d'informatique", 'Fournitures pour la salle d'], // no apostrophe last after the cut
  ])('%j becomes %j', (proposed, expected) => {
    expect(names([proposed])).toEqual([expected]);
  });

  it('keeps "History", which spreadsheet programs reserve, apart', () => {
    expect(names(['History', 'history'])).toEqual(['History (2)', 'history (3)']);
  });

  it('numbers a name already taken, ignoring case', () => {
    expect(names(['Recettes', 'recettes', 'RECETTES', 'Résumé', 'Résumé'])).toEqual([
      'Recettes', 'recettes (2)', 'RECETTES (3)', 'Résumé', 'Résumé (2)',
    ]);
  });

  it('shortens a long name before its number so that it fits 31 characters and stays apart', () => {
    const long = 'Fournitures scolaires et de bureau';
    const made = names(Array.from({ length: 12 }, () => long));
    expect(made.slice(0, 3)).toEqual([
      'Fournitures scolaires et de ', 'Fournitures scolaires et de (2)', 'Fournitures scolaires et de (3)',
    ]);
    expect(made.slice(9)).toEqual([
      'Fournitures scolaires et d (10)', 'Fournitures scolaires et d (11)', 'Fournitures scolaires et d (12)',
    ]);
    for (const name of made) expect(name.length).toBeLessThanOrEqual(31);
    expect(new Set(made.map((n) => n.toLowerCase())).size).toBe(12);
  });
});
