import { describe, expect, it } from 'vitest';
import { formatAmount } from '../amounts';
import { figureParts } from './statFigure';

describe('figureParts', () => {
  it('keeps the digits of an amount together and lets only its unit go', () => {
    expect(figureParts(formatAmount(1297449000))).toEqual({ figure: '1 297 449 000', unit: 'FCFA' });
    expect(figureParts(formatAmount(-2785593817))).toEqual({ figure: '-2 785 593 817', unit: 'FCFA' });
    expect(figureParts(formatAmount(0))).toEqual({ figure: '0', unit: 'FCFA' });
  });

  it('leaves a count or a placeholder whole', () => {
    expect(figureParts('2000')).toEqual({ figure: '2000', unit: null });
    expect(figureParts('…')).toEqual({ figure: '…', unit: null });
  });
});
