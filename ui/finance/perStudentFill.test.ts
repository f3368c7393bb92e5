import { describe, expect, it } from 'vitest';
import { perStudentFill, perStudentRate } from './perStudentFill';

describe('perStudentRate', () => {
  it.each([
    ['Assurance des élèves', 200],
    ['Affiliation sport scolaire', 50],
    ['AS élèves inscrits', 200],
    ['CAOSP', 100],
    ['IME santé des élèves', 200],
    ['assurance des élèves', undefined],
    ['CAOSP ', undefined],
    ['constructor', undefined],
  ])('%j has the rate %s', (post, rate) => {
    expect(perStudentRate(post)).toBe(rate);
  });
});

describe('perStudentFill', () => {
  it('fills quantity, unit price and their product', () => {
    expect(perStudentFill(850, 200)).toEqual({ quantity: '850', unitPrice: '200', amount: '170000' });
    expect(perStudentFill(0, 200)).toEqual({ quantity: '0', unitPrice: '200', amount: '0' });
  });
});
