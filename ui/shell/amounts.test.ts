import { describe, expect, it } from 'vitest';
import { formatAmount } from './amounts';

describe('formatAmount', () => {
  it.each([
    [0, '0 FCFA'],
    [-0.4, '0 FCFA'],
    [-0.5, '0 FCFA'],
    [0.5, '1 FCFA'],
    [2.5, '3 FCFA'],
    [-2.5, '-2 FCFA'],
    [100, '100 FCFA'],
    [999.5, '1 000 FCFA'],
    [1000, '1 000 FCFA'],
    [1234.5, '1 235 FCFA'],
    [-1234.5, '-1 234 FCFA'],
    [-1250.4, '-1 250 FCFA'],
    [-1500, '-1 500 FCFA'],
    [1234567.49, '1 234 567 FCFA'],
    [-123456789, '-123 456 789 FCFA'],
  ])('%s gives %s', (amount, text) => {
    expect(formatAmount(amount)).toBe(text);
  });

  it('groups with plain spaces only, so text reports can pad it', () => {
    expect(formatAmount(1234567)).not.toMatch(/[\u00a0\u202f]/);
  });
});
