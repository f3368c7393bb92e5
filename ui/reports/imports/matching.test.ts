import { describe, expect, it } from 'vitest';
import { paymentMethods } from '../../finance/financeConstants';
import { fieldReader, matchColumns, matchOption, normalizeHeader } from './matching';

describe('normalizeHeader', () => {
  it.each([
    ['  Désignation ', 'designation'],
    ['À réparer', 'a reparer'],
    ['N° de pièce', 'n° de piece'],
    ['ÉCONOMAT', 'economat'],
    ['Produits d’entretien', "produits d'entretien"],
    ['L‘État ʼ “Mécène” ′', `l'etat ' "mecene" '`],
  ])('%j gives %j', (text, normalized) => {
    expect(normalizeHeader(text)).toBe(normalized);
  });
});

const named = { name: { aliases: ['Désignation', 'nom', 'libelle'], defaultIndex: 0 } };

describe('matchColumns', () => {
  it('places a field by a header containing an alias, and by its default column without a header', () => {
    expect(matchColumns(['#', "nom de l'element"], named)).toEqual({ name: 1 });
    expect(matchColumns(null, named)).toEqual({ name: 0 });
  });

  it('places exact matches first, the left-most free column each time, past empty header cells', () => {
    const fields = {
      date: { aliases: ['date'], defaultIndex: 0 },
      acquisition: { aliases: ["date d'acquisition"], defaultIndex: 1 },
      notes: { aliases: ['notes'], defaultIndex: 2 },
    };
    expect(matchColumns(["date d'acquisition", '', 'date', 'notes'], fields)).toEqual({ date: 2, acquisition: 0, notes: 3 });
    expect(matchColumns(["date d'acquisition", 'date de saisie'], fields)).toEqual({ date: 1, acquisition: 0, notes: 2 });
  });

  it('leaves a field without a column when its default one is taken by another field', () => {
    const fields = {
      name: { aliases: ['nom'], defaultIndex: 0 },
      category: { aliases: ['categorie'], defaultIndex: 1 },
      good: { aliases: ['bon etat'], defaultIndex: 2 },
      notes: { aliases: ['notes'], defaultIndex: 5 },
    };
    const header = ['nom', 'bon etat', 'hors service'];
    expect(matchColumns(header, fields)).toEqual({ name: 0, category: null, good: 1, notes: 5 });
    const read = fieldReader(header, fields);
    expect(read({ line: 2, cells: ['Chaises', ' 10 ', '2'] })).toEqual({ name: 'Chaises', category: '', good: '10', notes: '' });
  });
});

describe('matchOption', () => {
  const methods = paymentMethods.map((m) => ({ value: m.value, aliases: [m.label] }));
  it.each([
    ['ESPÈCES', 'especes'],
    ['especes', 'especes'],
    [' Espèces ', 'especes'],
    ['Mobile money', 'mobile_money'],
    ['mobile_money', 'mobile_money'],
    ['', 'virement'],
    ['Esp', 'virement'],
    ['carte', 'virement'],
  ])('%j gives %j', (text, value) => {
    expect(matchOption(text, methods, 'virement')).toBe(value);
  });
});
