import { describe, expect, it } from 'vitest';
import { readNumberText } from './numberText';

describe('readNumberText', () => {
  it.each([
    ['1500000', 1500000],
    ['1 500 000', 1500000],
    ['1\u00a0500\u202f000', 1500000],
    ['1500,5', 1500.5],
    ['1500.5', 1500.5],
    [' -250 ', -250],
    ['+3', 3],
    [',5', 0.5],
    ['12.', 12],
  ])('reads %j as %d', (text, value) => {
    expect(readNumberText(text)).toEqual({ kind: 'number', value });
  });

  it.each(['1.500.000', '1,500.5', '12 abc', 'abc', '1e5', '--1', '-', '.', 'Infinity', '0x10'])(
    'refuses %j',
    (text) => {
      expect(readNumberText(text)).toEqual({ kind: 'invalid' });
    },
  );

  it('tells a blank text apart', () => {
    expect(readNumberText('')).toEqual({ kind: 'blank' });
    expect(readNumberText(' \u00a0')).toEqual({ kind: 'blank' });
  });
});
