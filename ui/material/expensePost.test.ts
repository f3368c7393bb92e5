import { describe, expect, it } from 'vitest';
import type { FinanceCategory } from '../shell/records';
import { sortExpensePosts, suggestExpensePost } from './expensePost';

const post = (label: string, rubrique: string | null = 'R2', kind = 'depense'): FinanceCategory => ({
  id: label, kind, label, rubrique,
});
const posts = [post('Papier'), post('Encre'), post('Imprimés'), post('Chaises', 'R6'), post('Vidéoprojecteur', 'R8')];

describe('suggestExpensePost', () => {
  it.each([
    ['Ramette de PAPIER A4', 'Papier'],
    ['Cartouche HP 305', 'Encre'],
    ['Imprimés scolaires', 'Imprimés'],
    ['Chaise en plastique', 'Chaises'],
    ['VIDÉOPROJECTEUR Epson', 'Vidéoprojecteur'],
    ['Chaises', 'Chaises'],
    ['Armoire', ''],
  ])('%j proposes %j', (name, expected) => {
    expect(suggestExpensePost(name, posts)).toBe(expected);
  });

  it('skips a post that no longer exists and an income of the same name', () => {
    expect(suggestExpensePost('Toner noir', posts)).toBe('');
    expect(suggestExpensePost('Subventions', [post('Subventions', null, 'recette')])).toBe('');
  });

  it('takes "imprimés" only as a whole word (an accented letter is no word character)', () => {
    expect(suggestExpensePost('Imprimerie', posts)).toBe('');
    expect(suggestExpensePost('imprimés-couleur', posts)).toBe('Imprimés');
    expect(suggestExpensePost('Imprimé couleur', posts)).toBe('');
  });
});

describe('sortExpensePosts', () => {
  it('puts posts without a rubrique first, then codes with numbers read as numbers', () => {
    const sorted = sortExpensePosts([post('b', 'R10'), post('a', 'R2'), post('z', null), post('c', 'R2')]);
    expect(sorted.map((c) => c.label)).toEqual(['z', 'a', 'c', 'b']);
  });
});

describe('suggestExpensePost over the default posts', () => {
  const defaults = [
    post('Papier'), post('Imprimés'), post("Produits d'entretien", 'R3'), post('Maintenance/entretien', 'R3'),
    post('Tables-bancs', 'R6'), post('Chaises', 'R6'), post('Ordinateur + imprimante', 'R8'),
  ];
  it.each([
    ['Table-banc élève', 'Tables-bancs'],
    // At most one character between "table" and "banc", and not exactly a post's name.
    ['Tables-bancs élèves', ''],
    ['Chaise métallique', 'Chaises'],
    ['Imprimante laser', 'Ordinateur + imprimante'],
    // An exact post wins over the patterns ("entretien" would give "Produits d'entretien").
    ['Maintenance/entretien', 'Maintenance/entretien'],
    ['Ramette papier imprimé', 'Papier'],
    ['Imprimés administratifs', 'Imprimés'],
    ['Registre imprimé', ''],
  ])('%j proposes %j', (name, expected) => {
    expect(suggestExpensePost(name, defaults)).toBe(expected);
  });
});
