import { describe, expect, it } from 'vitest';
import { budgetLine, operation } from '../testing/records';
import { fundingEnvelope } from './fundingEnvelope';

const fees = "Frais d'inscription (3 000 à 5 000 FCFA)";

describe('fundingEnvelope', () => {
  it('takes the income line planned and every expense funded by it, overdrawn included', () => {
    const lines = [budgetLine('recette', fees, 1000000), budgetLine('depense', fees, 5), budgetLine('recette', 'Subventions', 7)];
    const operations = [
      operation({ kind: 'depense', category: 'Papier', amount: 700000, funded_by_category: fees }),
      operation({ kind: 'depense', category: 'Réparations', amount: 500000, funded_by_category: fees }),
      operation({ kind: 'depense', category: 'Papier', amount: 1, funded_by_category: 'Subventions' }),
      operation({ kind: 'depense', category: 'Papier', amount: 1 }),
      operation({ kind: 'recette', category: fees, amount: 99 }),
    ];
    expect(fundingEnvelope(fees, lines, operations)).toEqual({ planned: 1000000, committed: 1200000, remaining: -200000 });
  });

  it('plans nothing without a budget line', () => {
    expect(fundingEnvelope('Dons et legs', [], [])).toEqual({ planned: 0, committed: 0, remaining: 0 });
  });
});
