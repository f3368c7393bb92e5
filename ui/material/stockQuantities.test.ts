import { describe, expect, it } from 'vitest';
import { stockItem } from '../testing/records';
import { isShortOfStock, quantityText, quantityWithUnit, stockShortage } from './stockQuantities';

describe('stock shortage', () => {
  it.each([
    ['planned above available', 10, 4, 6, true],
    ['equal: covered', 5, 5, 0, false],
    ['more than planned: covered', 0, 2, -2, false],
    ['decimals without noise', 3, 2.9, 0.1, true],
    ['noise left by movements: covered', 1, 0.7 + 0.1 + 0.2, 0, false],
    ['noise below: covered, not -0', 0.3, 0.1 + 0.2, 0, false],
    ['a real millionth still counts', 1, 0.999999, 0.000001, true],
  ])('%s', (_case, planned, available, shortage, short) => {
    const item = stockItem('Javel', planned, available);
    expect(Object.is(stockShortage(item), shortage)).toBe(true);
    expect(isShortOfStock(item)).toBe(short);
  });

  it('shows quantities without noise, with the unit when there is one', () => {
    expect(quantityText(3 - 2.9)).toBe('0.1');
    expect(quantityText(0.1 + 0.2)).toBe('0.3');
    expect(quantityText(5)).toBe('5');
    expect(quantityWithUnit(2.5, 'litre')).toBe('2.5 litre');
    expect(quantityWithUnit(-3, null)).toBe('-3');
    expect(quantityWithUnit(4, '')).toBe('4');
  });
});
