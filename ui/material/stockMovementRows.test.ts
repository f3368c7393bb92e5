import { describe, expect, it } from 'vitest';
import type { StockMovement } from '../shell/records';
import { filterMovements } from './historyRows';
import {
  movementQuantityText, movementShortLabel, purchaseExpense, readMovementForm, type MovementForm,
} from './stockMovementRows';

const movement = (movement_type: string, quantity: number, movement_date = '2025-01-10', unit_price: number | null = null): StockMovement => ({
  id: `${movement_type}-${movement_date}-${quantity}`, stock_item_id: 'item', movement_type, quantity, unit_price, movement_date,
  note: null, transaction_id: null,
});

const form = (fields: Partial<MovementForm>): MovementForm => ({
  type: 'achat', quantity: '', unitPrice: '', account: 'caisse', date: '2025-01-10', note: '', post: '', ...fields,
});

describe('movement form', () => {
  it.each([
    ['achat', 'abc'], ['achat', '0'], ['achat', ''], ['consommation', '-1'], ['ajustement', '2 kg'],
  ])('%s with quantity "%s" is refused', (type, quantity) => {
    expect(readMovementForm(form({ type, quantity, unitPrice: '100' }))).toEqual({ refusal: 'Quantité invalide.' });
  });

  it('sends a signed adjustment, 0 included (the core refuses it), with no price', () => {
    for (const [text, value] of [['-3', -3], ['2,5', 2.5], ['0', 0]] as const) {
      expect(readMovementForm(form({ type: 'ajustement', quantity: text, unitPrice: '999', post: 'Papier' }))).toEqual({
        ok: { type: 'ajustement', quantity: value, unitPrice: null, date: '2025-01-10', note: null, account: 'caisse', post: 'Papier' },
      });
    }
  });

  it('reads a purchase: price with spaces, trimmed note, a blank price as 0, no post as null', () => {
    expect(readMovementForm(form({ quantity: '4', unitPrice: '1 500', note: '  Facture 12 ', account: 'banque' }))).toEqual({
      ok: { type: 'achat', quantity: 4, unitPrice: 1500, date: '2025-01-10', note: 'Facture 12', account: 'banque', post: null },
    });
    expect(readMovementForm(form({ quantity: '4' }))).toMatchObject({ ok: { unitPrice: 0 } });
  });

  it('refuses a negative or unreadable price', () => {
    expect(readMovementForm(form({ quantity: '4', unitPrice: '-1500' }))).toEqual({
      refusal: 'Le prix unitaire ne peut pas être négatif.',
    });
    expect(readMovementForm(form({ quantity: '4', unitPrice: '1.500.000' }))).toEqual({
      refusal: '« Prix unitaire (FCFA) » n\'est pas un nombre lisible : saisissez par exemple 1500000, 1 500 000 ou 1500,50.',
    });
  });

  it.each<[Partial<MovementForm>, number | null]>([
    [{ quantity: '4', unitPrice: '1500' }, 6000],
    [{ quantity: '2,5', unitPrice: '1 000' }, 2500],
    [{ quantity: '4', unitPrice: '' }, null],
    [{ quantity: '4', unitPrice: '0' }, null],
    [{ quantity: '4', unitPrice: '-1500' }, null],
    [{ quantity: '-2', unitPrice: '-5' }, null],
    [{ quantity: 'abc', unitPrice: '1500' }, null],
    [{ type: 'consommation', quantity: '4', unitPrice: '1500' }, null],
  ])('the expense previewed for %o', (fields, expense) => {
    expect(purchaseExpense(form(fields))).toBe(expense);
  });
});

describe('movement list', () => {
  it('writes the quantity with its sign, unit and price', () => {
    expect(movementQuantityText(movement('ajustement', 2), 'litre')).toBe('+2 litre');
    expect(movementQuantityText(movement('ajustement', -3), 'litre')).toBe('-3 litre');
    expect(movementQuantityText(movement('consommation', 0.1 + 0.2), null)).toBe('0.3');
    expect(movementQuantityText(movement('achat', 4, '2025-01-10', 1500), 'ramette')).toBe('4 ramette · 1 500 FCFA/unité');
  });

  it('gives short labels, and an unknown type as stored', () => {
    expect(['achat', 'consommation', 'ajustement', 'Achat'].map(movementShortLabel)).toEqual([
      'Achat', 'Consommation', "Ajustement d'inventaire", 'Achat',
    ]);
  });

  it('filters by type and by dates compared as text, both ends included', () => {
    const list = [
      movement('achat', 1, '2025-03-01'), movement('consommation', 1, '2025-02-01'), movement('achat', 2, '2025-01-01'),
    ];
    const ids = (filters: Parameters<typeof filterMovements>[1]) => filterMovements(list, filters).map((m) => m.movement_date);
    expect(ids({ type: '', from: '', to: '' })).toEqual(['2025-03-01', '2025-02-01', '2025-01-01']);
    expect(ids({ type: 'achat', from: '', to: '' })).toEqual(['2025-03-01', '2025-01-01']);
    expect(ids({ type: '', from: '2025-02-01', to: '2025-03-01' })).toEqual(['2025-03-01', '2025-02-01']);
    expect(ids({ type: 'achat', from: '', to: '2025-02-28' })).toEqual(['2025-01-01']);
  });
});
