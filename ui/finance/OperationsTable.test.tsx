import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { expectOnOneLine } from '../testing/pageTest';
import { operation } from '../testing/records';
import { OperationsTable } from './OperationsTable';

afterEach(cleanup);

describe('operationsTable', () => {
  it('keeps a quantity × price, the date and the amount each on one line, the category free to wrap', () => {
    render(
      <OperationsTable
        rows={[operation({ kind: 'depense', category: 'Prise en charge du gardien', amount: 1138228, quantity: 91, unit_price: 12508, transaction_date: '2025-03-12' })]}
        rubriques={new Map()}
        dark={false}
        onEdit={() => {}}
        onDelete={() => {}}
      />,
    );
    expectOnOneLine('91 × 12 508 FCFA');
    expectOnOneLine('2025-03-12');
    expectOnOneLine('−1 138 228 FCFA');
    expect(screen.getByText('Prise en charge du gardien').closest('.whitespace-nowrap')).toBeNull();
  });
});
