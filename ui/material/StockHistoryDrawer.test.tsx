import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { StockItem, StockMovement } from '../shell/records';
import { toastStore } from '../shell/toastStore';
import { installFakeHost } from '../testing/fakeHost';
import { category } from '../testing/records';
import { StockHistoryDrawer } from './StockHistoryDrawer';

const settle = () => act(async () => {});

const item = (id: string, name: string, available = 10): StockItem => ({
  id, school_year: '2024-2025', name, unit: 'ramette', planned_consumption: 0, available_quantity: available, observations: null,
});

const movement = (id: string, stock_item_id: string, movement_type = 'consommation', quantity = 1): StockMovement => ({
  id, stock_item_id, movement_type, quantity, unit_price: null, movement_date: '2025-01-10', note: null, transaction_id: null,
});

const posts = [category('depense', 'Papier', 'R2'), category('depense', 'Encre', 'R2')];
const toasts = () => toastStore.getState().toasts.map((t) => [t.variant, t.message]);
const field = (label: string) => screen.getByLabelText(label, { exact: true });
const listed = () => screen.queryAllByRole('listitem').map((li) => li.textContent);

function drawer(shown: StockItem, onChanged = () => {}) {
  return <StockHistoryDrawer item={shown} accent="#20a39e" onClose={() => {}} onChanged={onChanged} />;
}

describe('stockHistoryDrawer', () => {
  beforeEach(() => toastStore.setState({ toasts: [] }));
  afterEach(() => {
    cleanup();
    delete window.__TIRAM_TRANSPORT__;
  });

  it('another item never shows the former item\'s movements, while loading or after a failed load', async () => {
    let answerB: (list: StockMovement[]) => void = () => {};
    let failB = false;
    installFakeHost({
      list_finance_categories: () => posts,
      list_stock_movements: ({ stockItemId }) => {
        if (stockItemId === 'a') return [movement('m1', 'a')];
        if (failB) throw 'database is locked';
        return new Promise((resolve) => (answerB = resolve));
      },
    });
    const { rerender } = render(drawer(item('a', 'Papier A4')));
    await settle();
    expect(listed()).toEqual(['Consommation 2025-01-101 ramette']);

    rerender(drawer(item('b', 'Encre')));
    await settle();
    expect(listed()).toEqual([]);
    expect(screen.getByText('Chargement...')).toBeTruthy();
    await act(async () => answerB([movement('m2', 'b', 'ajustement', 2)]));
    expect(listed()).toEqual(["Ajustement d'inventaire 2025-01-10+2 ramette"]);

    failB = true;
    rerender(drawer(item('a', 'Papier A4')));
    await settle();
    rerender(drawer(item('b', 'Encre')));
    await settle();
    expect(listed()).toEqual([]);
    expect(screen.getByRole('alert').textContent).toContain("Échec du chargement de l'historique : database is locked");
  });

  it('another item of the same name starts again from the proposed post', async () => {
    const calls = installFakeHost({
      list_finance_categories: () => posts,
      list_stock_movements: () => [],
      add_stock_movement: () => movement('m', 'b', 'achat'),
    });
    const { rerender } = render(drawer(item('a', 'Papier A4')));
    await settle();
    expect(field('Poste de dépense').textContent).toBe('R2 — Papier');
    fireEvent.click(field('Poste de dépense'));
    fireEvent.click(screen.getByRole('option', { name: 'R2 — Encre' }));

    rerender(drawer(item('b', 'Papier A4')));
    await settle();
    expect(field('Poste de dépense').textContent).toBe('R2 — Papier');
    fireEvent.change(field('Quantité'), { target: { value: '2' } });
    fireEvent.change(field('Prix unitaire (FCFA)'), { target: { value: '3000' } });
    fireEvent.click(screen.getByText('Enregistrer le mouvement'));
    await settle();
    expect(calls.find((c) => c.cmd === 'add_stock_movement')?.args).toMatchObject({ stockItemId: 'b', expenseCategory: 'Papier' });
  });

  it('previews only an expense that will be written, and refuses a negative price before any call', async () => {
    const onChanged = vi.fn();
    const calls = installFakeHost({
      list_finance_categories: () => [],
      list_stock_movements: () => [],
      add_stock_movement: () => movement('m', 'a', 'achat', 4),
    });
    render(drawer(item('a', 'Colle'), onChanged));
    await settle();
    fireEvent.change(field('Quantité'), { target: { value: '4' } });
    fireEvent.change(field('Prix unitaire (FCFA)'), { target: { value: '-1500' } });
    expect(screen.queryByText(/Dépense qui sera créée/)).toBeNull();
    fireEvent.click(screen.getByText('Enregistrer le mouvement'));
    await settle();
    expect(toasts()).toEqual([['error', 'Le prix unitaire ne peut pas être négatif.']]);
    expect(calls.some((c) => c.cmd === 'add_stock_movement')).toBe(false);

    fireEvent.change(field('Prix unitaire (FCFA)'), { target: { value: '1500' } });
    expect(screen.getByText(/Dépense qui sera créée/).textContent).toBe('Dépense qui sera créée : 6 000 FCFA (poste « Colle »)');
    fireEvent.click(screen.getByText('Enregistrer le mouvement'));
    await settle();
    expect(toasts().at(-1)).toEqual(['success', 'Mouvement enregistré.']);
    expect([(field('Quantité') as HTMLInputElement).value, (field('Prix unitaire (FCFA)') as HTMLInputElement).value]).toEqual(['', '']);
    expect(onChanged).toHaveBeenCalledTimes(1);
    expect(calls.filter((c) => c.cmd === 'list_stock_movements')).toHaveLength(2);
  });
});
