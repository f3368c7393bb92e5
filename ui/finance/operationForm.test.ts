import { describe, expect, it } from 'vitest';
import { notANumberMessage } from '../shell/numberText';
import { category, operation } from '../testing/records';
import {
  amountFromParts, editOperationForm, fieldLabels, newOperationForm, readOperationForm, type OperationForm,
} from './operationForm';

// The core's order: income categories first, then the posts by rubrique code as text.
const categories = [
  category('recette', 'Dons et legs'),
  category('recette', 'Subventions'),
  category('depense', 'Ménage', 'R1'),
  category('depense', 'Cantine', 'R10'),
  category('depense', 'Papier', 'R2'),
  category('depense', 'Assurance des élèves', 'R5'),
];
const rubriques = [{ code: 'R1', title: 'Fonctionnement' }, { code: 'R2', title: 'Fournitures' }, { code: 'R10', title: 'Cantine' }];

describe('newOperationForm', () => {
  it('opens an income on the first income category and an expense on the first rubrique and its first post', () => {
    expect(newOperationForm('recette', categories, rubriques, '2025-03-01')).toMatchObject({
      id: null, kind: 'recette', rubrique: '', category: 'Dons et legs', date: '2025-03-01', method: 'especes', account: 'caisse',
      amount: '', quantity: '', unitPrice: '', note: '', receipt: '', fundedBy: '', stored: null,
    });
    expect(newOperationForm('depense', categories, rubriques, '2025-03-01')).toMatchObject({ rubrique: 'R1', category: 'Ménage' });
  });

  it('leaves the choices empty when nothing is loaded', () => {
    expect(newOperationForm('depense', [], [], '2025-03-01')).toMatchObject({ rubrique: '', category: '' });
    expect(newOperationForm('recette', [], rubriques, '2025-03-01')).toMatchObject({ rubrique: '', category: '' });
  });
});

describe('editOperationForm', () => {
  it('opens a post on its rubrique, and a label that is no post on none', () => {
    const post = operation({ kind: 'depense', category: 'Papier', amount: 5000, quantity: 10, unit_price: 500, funded_by_category: 'Dons et legs' });
    expect(editOperationForm(post, categories)).toMatchObject({
      id: post.id, kind: 'depense', rubrique: 'R2', category: 'Papier', quantity: '10', unitPrice: '500', amount: '5000',
      fundedBy: 'Dons et legs', stored: { amount: 5000, quantity: 10, unitPrice: 500 },
    });
    const stockItem = operation({ kind: 'depense', category: 'Craie blanche', amount: 900 });
    expect(editOperationForm(stockItem, categories)).toMatchObject({ rubrique: '', category: 'Craie blanche', quantity: '', unitPrice: '' });
    // An income named like a post has no rubrique.
    expect(editOperationForm(operation({ kind: 'recette', category: 'Papier', amount: 1 }), categories).rubrique).toBe('');
  });
});

describe('amountFromParts', () => {
  it.each([
    ['3', '1500', '4500'],
    ['1,5', '2 000', '3000'],
    ['-1', '1500', null],
    ['0', '1500', null],
    ['3', '', null],
    ['3 pièces', '1500', null],
  ])('%j × %j gives %j', (quantity, unitPrice, amount) => {
    expect(amountFromParts(quantity, unitPrice)).toBe(amount);
  });
});

const expense = (fields: Partial<OperationForm>): OperationForm => ({
  ...newOperationForm('depense', categories, rubriques, '2025-03-01'),
  ...fields,
});

describe('readOperationForm', () => {
  it.each([
    ['a text that is not one number', { amount: '1.500.000' }, notANumberMessage(fieldLabels.amount)],
    ['a zero amount', { amount: '0' }, 'Le montant doit être supérieur à zéro.'],
    ['a negative amount', { amount: '-5' }, 'Le montant doit être supérieur à zéro.'],
    ['a blank amount', { amount: '  ' }, 'Le montant doit être supérieur à zéro.'],
    ['no post', { amount: '10', category: '' }, 'Choisissez un poste de dépense.'],
    ['no source', { amount: '10', category: '', kind: 'recette' }, 'Choisissez une source de financement.'],
    ['a quantity with words', { amount: '10', quantity: '12 abc' }, notANumberMessage(fieldLabels.quantity)],
    ['a unit price that is not one number', { amount: '10', unitPrice: '1.500.000' }, notANumberMessage(fieldLabels.unitPrice)],
  ])('refuses %s', (_, fields, message) => {
    expect(readOperationForm(expense(fields))).toEqual({ ok: false, message });
  });

  it('reads amounts with spaces and a decimal comma, trims the texts and sends empty ones as null', () => {
    const reading = readOperationForm(expense({
      amount: '1 500 000,5', quantity: ' ', unitPrice: '', note: '  ', receipt: ' n° 12 ', fundedBy: 'Subventions',
    }));
    expect(reading).toEqual({
      ok: true,
      value: {
        kind: 'depense', category: 'Ménage', amount: 1500000.5, date: '2025-03-01', method: 'especes', note: null,
        receipt: 'n° 12', quantity: null, unitPrice: null, account: 'caisse', fundedBy: 'Subventions',
      },
    });
  });

  it('sends no funding for an income', () => {
    const reading = readOperationForm({ ...newOperationForm('recette', categories, rubriques, '2025-03-01'), amount: '5', fundedBy: 'Dons et legs' });
    expect(reading.ok && reading.value.fundedBy).toBeNull();
  });

  it('sends a corrected operation\'s untouched numbers back exactly as stored', () => {
    // A linked expense whose numbers print with an exponent: the core refuses any change to them.
    const linked = operation({ kind: 'depense', category: 'Craie', amount: 2e21, quantity: 1e-7, unit_price: 2e28 });
    const form = { ...editOperationForm(linked, categories), account: 'banque' };
    expect(form.quantity).toBe('1e-7');
    const reading = readOperationForm(form);
    expect(reading.ok && [reading.value.amount, reading.value.quantity, reading.value.unitPrice]).toEqual([2e21, 1e-7, 2e28]);
    // A number typed anew is read as typed.
    const retyped = readOperationForm({ ...form, amount: '5001', quantity: '11', unitPrice: '' });
    expect(retyped.ok && [retyped.value.amount, retyped.value.quantity, retyped.value.unitPrice]).toEqual([5001, 11, null]);
  });
});
