import { describe, expect, it } from 'vitest';
import type { EquipmentMaintenance, EquipmentMovement } from '../shell/records';
import {
  entryExpense, filterMaintenance, filterMovements, maintenanceExpense, movementShortLabel, readMaintenanceCost,
  readMovementQuantity, readUnitPrice,
} from './historyRows';

const movement = (id: string, movement_type: string, movement_date: string): EquipmentMovement => ({
  id, equipment_id: 'e', movement_type, quantity: null, unit_price: null, movement_date, location: null, details: null,
  transaction_id: null,
});

describe('the history filters', () => {
  const movements = [
    movement('1', 'entree', '2024-11-02'),
    movement('2', 'sortie', '2024-10-15'),
    movement('3', 'affectation', '2024-10-01'),
    movement('4', 'Entree', '2024-09-20'),
  ];
  it.each([
    ['', '', '', ['1', '2', '3', '4']],
    ['sortie', '', '', ['2']],
    // Exact type: a capital initial is another type.
    ['entree', '', '', ['1']],
    ['', '2024-10-01', '2024-10-15', ['2', '3']],
    ['affectation', '2024-10-02', '', []],
  ])('type %j from %j to %j keeps %j', (type, from, to, expected) => {
    expect(filterMovements(movements, type, { from, to }).map((m) => m.id)).toEqual(expected);
  });

  it('filters maintenance by its date', () => {
    const op = (id: string, maintenance_date: string): EquipmentMaintenance => ({
      id, equipment_id: 'e', maintenance_date, description: '', cost: null, transaction_id: null,
    });
    expect(filterMaintenance([op('a', '2024-03-01'), op('b', '2024-05-01')], { from: '', to: '2024-04-30' })).toEqual([
      op('a', '2024-03-01'),
    ]);
  });

  it('names a type by its label before the parenthesis, an unknown one as stored', () => {
    expect(['entree', 'sortie', 'affectation', 'don'].map(movementShortLabel)).toEqual(['Entrée', 'Sortie', 'Affectation', 'don']);
  });
});

describe('what an entry saves and what its preview announces', () => {
  it.each([
    // quantity, unit price, expense announced
    ['3', '1500', 4500],
    ['3', '1 500,50', 4501.5],
    ['3', '', null], // no price: no expense
    ['3', '0', null],
    ['3', '-1500', null], // refused at the save
    ['2.5', '1000', null], // refused at the save: never 2 500 announced and 2 000 written
    ['', '1000', null],
    ['3abc', '1000', null],
    ['3', '15OO', null],
  ])('quantity %j at %j announces %j', (quantity, price, expected) => {
    expect(entryExpense(quantity, price)).toBe(expected);
  });

  it('reads the quantity as a whole number of units above zero', () => {
    expect(readMovementQuantity(' 4 ')).toEqual({ kind: 'ok', value: 4 });
    expect(readMovementQuantity('1 200')).toEqual({ kind: 'ok', value: 1200 });
    for (const text of ['0', '-2', 'abc', '', '3abc'])
      expect(readMovementQuantity(text)).toEqual({ kind: 'refused', message: 'Quantité invalide.' });
    expect(readMovementQuantity('2,5')).toEqual({
      kind: 'refused', message: "Quantité invalide : saisissez un nombre entier d'unités.",
    });
    expect(readMovementQuantity('99999999999999999999').kind).toBe('refused');
  });

  it('reads the unit price: none when empty, refused when negative or unreadable', () => {
    expect(readUnitPrice('  ')).toEqual({ kind: 'ok', value: null });
    expect(readUnitPrice('0')).toEqual({ kind: 'ok', value: 0 });
    expect(readUnitPrice('-5')).toEqual({ kind: 'refused', message: 'Le prix unitaire ne peut pas être négatif.' });
    expect(readUnitPrice('12 FCFA')).toEqual({
      kind: 'refused',
      message: "« Prix unitaire » n'est pas un nombre lisible : saisissez par exemple 1500000, 1 500 000 ou 1500,50.",
    });
  });
});

describe('the cost of a maintenance operation', () => {
  it('announces an expense only above zero and leaves a negative cost to the core', () => {
    expect([' 25 000 ', '0', '-5', '', 'abc'].map(maintenanceExpense)).toEqual([25000, null, null, null, null]);
    expect(readMaintenanceCost('-5')).toEqual({ kind: 'ok', value: -5 });
    expect(readMaintenanceCost('')).toEqual({ kind: 'ok', value: null });
    expect(readMaintenanceCost('abc').kind).toBe('refused');
  });
});
