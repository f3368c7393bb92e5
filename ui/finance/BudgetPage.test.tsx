import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import type { BudgetLine } from '../shell/records';
import { installFakeHost, type SentCall } from '../testing/fakeHost';
import { withListEnds } from '../testing/listEnd';
import { pageTestFrame, settle, toastList as toasts } from '../testing/pageTest';
import { budgetLine, category } from '../testing/records';
import { BudgetPage } from './BudgetPage';

const field = (category: string) => screen.getByLabelText(`Prévu — ${category}`) as HTMLInputElement;

// The core's budget of one year. While `held` is set, the lines' reads wait for release().
function budget() {
  const state = {
    lines: [] as BudgetLine[],
    failLines: null as string | null,
    held: false,
    waiting: [] as (() => void)[],
  };
  const calls = installFakeHost({
    list_finance_categories: () => [category('recette', 'Subventions'), category('depense', 'Papier', 'R2')],
    list_transactions: () => [],
    list_rubriques: () => [{ code: 'R2', title: 'Matériels et fournitures de bureau' }],
    list_school_years: () => ['2024-2025'],
    list_budget_lines: async () => {
      if (state.held) await new Promise<void>((resolve) => state.waiting.push(resolve));
      if (state.failLines) throw state.failLines;
      return state.lines;
    },
    set_budget_line: ({ kind, category: label, plannedAmount }) => {
      const line = budgetLine(kind as string, label as string, plannedAmount as number);
      state.lines = [...state.lines.filter((l) => l.id !== line.id), line];
      return line;
    },
  });
  const release = async () => {
    state.held = false;
    for (const resolve of state.waiting.splice(0)) resolve();
    await settle();
  };
  return { state, calls, release };
}

const setCalls = (calls: SentCall[]) =>
  calls.filter((c) => c.cmd === 'set_budget_line').map((c) => c.args);

describe('budgetPage planned amounts', () => {
  pageTestFrame();

  it('keeps a figure typed in another field on its own row through the reload, and through a failed one', async () => {
    const { state, calls, release } = budget();
    render(<BudgetPage />);
    await settle();
    fireEvent.change(field('Papier'), { target: { value: '1 500 000' } });
    state.held = true;
    fireEvent.blur(field('Papier'));
    await settle();
    expect(setCalls(calls)).toEqual([{ schoolYear: '2024-2025', kind: 'depense', category: 'Papier', plannedAmount: 1500000 }]);
    fireEvent.change(field('Subventions'), { target: { value: '20 000' } });
    await release();
    expect([field('Papier').value, field('Subventions').value]).toEqual(['1500000', '20 000']);
    expect(toasts()).toEqual([['success', 'Budget mis à jour.']]);

    // The next commit's reload fails: the page says so, and the text typed meanwhile waits for it.
    fireEvent.change(field('Papier'), { target: { value: '90000' } });
    state.failLines = 'database is locked';
    fireEvent.blur(field('Papier'));
    await settle();
    expect(screen.getByRole('alert').textContent).toContain('Échec du chargement du budget : database is locked');
    state.failLines = null;
    fireEvent.click(screen.getByText('Réessayer'));
    await settle();
    expect([field('Papier').value, field('Subventions').value]).toEqual(['90000', '20 000']);
  });

  it('refuses a text that is not one number before any call, and keeps it in the field', async () => {
    const { calls } = budget();
    render(<BudgetPage />);
    await settle();
    fireEvent.change(field('Papier'), { target: { value: '1.500.000' } });
    fireEvent.blur(field('Papier'));
    await settle();
    expect(setCalls(calls)).toEqual([]);
    expect(toasts()).toEqual([
      ['error', '« Prévu — Papier » n\'est pas un nombre lisible : saisissez par exemple 1500000, 1 500 000 ou 1500,50.'],
    ]);
    expect(field('Papier').value).toBe('1.500.000');
  });

  it('stores 0 for an empty field, a comma as the decimal mark', async () => {
    const { calls } = budget();
    render(<BudgetPage />);
    await settle();
    fireEvent.blur(field('Subventions'));
    fireEvent.change(field('Papier'), { target: { value: '1 500,50' } });
    fireEvent.blur(field('Papier'));
    await settle();
    expect(setCalls(calls).map((a) => [a.category, a.plannedAmount])).toEqual([['Subventions', 0], ['Papier', 1500.5]]);
  });
});

describe('budgetPage with hundreds of posts', () => {
  pageTestFrame();

  it('draws the expense posts a slice at a time as their end scrolls into view, the sums over all', async () => {
    const posts = Array.from({ length: 320 }, (_, i) => `Poste ${i + 1}`);
    installFakeHost({
      list_finance_categories: () => posts.map((label) => category('depense', label, 'R2')),
      list_transactions: () => [],
      list_rubriques: () => [{ code: 'R2', title: 'Matériels et fournitures de bureau' }],
      list_school_years: () => ['2024-2025'],
      list_budget_lines: () => posts.map((label) => budgetLine('depense', label, 10)),
    });
    await withListEnds(async (scrollToEnd) => {
      render(<BudgetPage />);
      await settle();
      const drawn = () => screen.queryAllByLabelText(/^Prévu — Poste/).length;
      expect(drawn()).toBe(150);
      expect(screen.getByRole('region', { name: /^R2/ }).textContent).toContain('Prévu 3 200 FCFA');
      scrollToEnd();
      expect(drawn()).toBe(300);
      scrollToEnd();
      expect(drawn()).toBe(320);
      expect(field('Poste 320').value).toBe('10');
    });
  });
});
