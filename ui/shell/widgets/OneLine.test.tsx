import { cleanup, render } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { formatAmount } from '../amounts';
import { FigureText, oneLine, StatCard } from '.';

afterEach(cleanup);

// The pieces of a text kept on one line, and the text itself, as drawn.
function kept(text: string) {
  const { container } = render(<FigureText text={text} />);
  return { whole: container.textContent, pieces: [...container.querySelectorAll(`.${oneLine}`)].map((piece) => piece.textContent) };
}

describe('figureText', () => {
  it.each([
    ['Dépense · Fournitures · 5 000 FCFA · 2025-03-12', ['5 000 FCFA', '2025-03-12']],
    ['Recette · Dons · 25\u202f000,5\u00a0FCFA · 12/03/2025', ['25\u202f000,5\u00a0FCFA', '12/03/2025']],
    ['Papier · 91 × 12 508 FCFA', ['91 × 12 508 FCFA']],
    ['dépassement de 15 000 FCFA — prévu 50 000 FCFA, réalisé 65 000 FCFA', ['15 000 FCFA', '50 000 FCFA', '65 000 FCFA']],
    [formatAmount(-2785593817), ['-2 785 593 817 FCFA']],
    ['Salle 12 · Bon état 30', ['12', '30']],
    ['Montant manquant', []],
  ])('keeps the figures of "%s" whole and the text unchanged', (text, pieces) => {
    expect(kept(text)).toEqual({ whole: text, pieces });
  });
});

describe('statCard', () => {
  it('keeps an amount with its currency on one line', () => {
    const { getByText } = render(<StatCard label="Recettes" value={formatAmount(450000)} icon={null} accent="#15803d" />);
    expect(getByText('450 000 FCFA').classList.contains(oneLine)).toBe(true);
  });
});
