import { describe, expect, it } from 'vitest';
import { mergeBudgetRows } from './budgetRows';
import type { BudgetLine, FinanceCategory, Transaction } from './records';

const category = (kind: string, label: string): FinanceCategory => ({ id: `c-${kind}-${label}`, kind, label, rubrique: null });
const line = (kind: string, category: string, planned_amount: number): BudgetLine => ({
  id: `b-${category}`, school_year: '2024-2025', kind, category, planned_amount,
});
const op = (kind: string, category: string, amount: number, transaction_date = '2024-10-01'): Transaction => ({
  id: `t-${category}-${transaction_date}`, school_year: '2024-2025', kind, category, amount, transaction_date,
  method: 'especes', note: null, receipt_number: null, quantity: null, unit_price: null, account: 'caisse',
  funded_by_category: null,
});
const row = (kind: string, category: string, planned_amount: number, actual_amount: number) => ({
  kind, category, planned_amount, actual_amount,
});

describe('mergeBudgetRows', () => {
  it('gives nothing for three empty lists', () => {
    expect(mergeBudgetRows([], [], [])).toEqual([]);
  });

  it('keeps categories, then orphan budget lines, then orphan operation labels, each once', () => {
    const categories = [category('recette', 'Divers'), category('depense', 'Divers'), category('depense', 'Fournitures')];
    const lines = [line('depense', 'Divers', 1000), line('depense', 'Ancien poste', 50000)];
    const operations = [
      op('depense', 'fournitures', 300, '2024-11-10'),
      op('depense', 'Ancien poste', 20000),
      op('depense', 'Sans poste', 10, '2024-11-10'),
      op('depense', 'Ancien poste', 45000),
      op('depense', 'Sans poste', 20, '2024-10-05'),
      op('recette', 'Fournitures', 7),
      op('depense', 'Sans poste', 30, '2024-09-01'),
    ];
    expect(mergeBudgetRows(categories, operations, lines)).toEqual([
      row('recette', 'Divers', 0, 0),
      row('depense', 'Divers', 1000, 0),
      // Same label, other case: its own row; the category keeps actual 0.
      row('depense', 'Fournitures', 0, 0),
      // A budget line whose category was deleted still compares against its operations.
      row('depense', 'Ancien poste', 50000, 65000),
      row('depense', 'fournitures', 0, 300),
      row('depense', 'Sans poste', 0, 60),
      // Operations of the other kind than the category form their own row.
      row('recette', 'Fournitures', 0, 7),
    ]);
  });

  it('does not count a repeated category twice and changes none of its inputs', () => {
    const categories = Object.freeze([category('depense', 'Eau'), category('depense', 'Eau')]);
    const operations = Object.freeze([op('depense', 'Eau', 5), op('depense', 'Eau', 6, '2024-10-02')]);
    expect(mergeBudgetRows(categories, operations, [])).toEqual([row('depense', 'Eau', 0, 11)]);
  });
});
