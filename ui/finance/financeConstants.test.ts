import { describe, expect, it } from 'vitest';
import { categoryColor, rubriqueByLabel } from './financeConstants';

const rubriques = new Map([['Papier', 'R2'], ['Gardiennage', 'R9'], ['Ménage', 'R1'], ['Cantine', 'R10']]);

describe('categoryColor', () => {
  it.each([
    ['recette', 'Subventions', false, '#a02b2a'],
    ['recette', 'Subventions', true, '#f87171'],
    ['recette', 'Kermesse', false, '#184f95'], // outside the seven: the first colour
    ['depense', 'Papier', false, '#127a53'],
    ['depense', 'Gardiennage', false, '#184f95'], // R9 wraps onto R1's colour
    ['depense', 'Cantine', false, '#184f95'], // custom rubrique
    ['depense', 'Sans rubrique', true, '#60a5fa'],
  ])('%s %j (dark %s) is %s', (kind, label, dark, color) => {
    expect(categoryColor(kind, label, rubriques, dark)).toBe(color);
  });
});

describe('rubriqueByLabel', () => {
  it('keeps expense posts only, the later of two equal labels winning', () => {
    const map = rubriqueByLabel([
      { id: '1', kind: 'depense', label: 'Maintenance/entretien', rubrique: 'R3' },
      { id: '2', kind: 'recette', label: 'Subventions', rubrique: null },
      { id: '3', kind: 'depense', label: 'Maintenance/entretien', rubrique: 'R4' },
    ]);
    expect([...map]).toEqual([['Maintenance/entretien', 'R4']]);
  });
});
