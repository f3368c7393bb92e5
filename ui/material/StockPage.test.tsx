import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { settingsStore } from '../settings/settingsStore';
import type { StockItem } from '../shell/records';
import { toastStore } from '../shell/toastStore';
import { installFakeHost, type FakeHandler } from '../testing/fakeHost';
import { stockItem } from '../testing/records';
import { StockPage } from './StockPage';

const settle = () => act(async () => {});

const item = (name: string, planned: number, available: number, unit: string | null = null): StockItem => ({
  ...stockItem(name, planned, available), unit,
});

function host(items: () => StockItem[], overrides: Record<string, FakeHandler> = {}) {
  return installFakeHost({ list_stock_items: items, list_finance_categories: () => [], ...overrides });
}

const toasts = () => toastStore.getState().toasts.map((t) => [t.variant, t.message]);
const rows = () => screen.getAllByRole('row').slice(1).map((row) => row.textContent);
const field = (label: string) => screen.getByLabelText(label, { exact: true });
const choose = async (label: string, option: string) => {
  fireEvent.click(field(label));
  fireEvent.click(screen.getByRole('option', { name: option }));
  await settle();
};

describe('stockPage', () => {
  beforeEach(() => {
    act(() => {
      settingsStore.setState({
        settings: { establishment_name: '', current_school_year: '2024-2025', ia_label: null, ief_label: null, excel_password: null },
      });
    });
    toastStore.setState({ toasts: [] });
  });
  afterEach(() => {
    cleanup();
    delete window.__TIRAM_TRANSPORT__;
  });

  it('counts and badges shortages of the whole year, decimals without noise', async () => {
    host(() => [
      item('Papier rame A4', 10, 4, 'ramette'), item('Craie blanche', 5, 5), item('Colle', 0, 2),
      item('Eau de javel', 3, 2.9, 'litre'), item('Encre', 1, 0.7 + 0.1 + 0.2),
    ]);
    render(<StockPage />);
    await settle();
    const status = screen.getByRole('group', { name: 'Statut' });
    expect(within(status).getAllByRole('button').map((b) => b.textContent)).toEqual(['Tous (5)', 'Manquant (2)', 'Couvert (3)']);
    expect(rows()).toEqual([
      'Papier rame A410 ramette4 ramette6 ramette—',
      'Craie blanche55Couvert—',
      'Colle02Couvert—',
      'Eau de javel3 litre2.9 litre0.1 litre—',
      'Encre11Couvert—',
    ]);

    fireEvent.click(within(status).getByText('Manquant (2)'));
    expect(rows().map((r) => r?.split(/\d/)[0])).toEqual(['Papier rame A', 'Eau de javel']);
    expect(screen.getByText('2 article(s)')).toBeTruthy();
  });

  it('a failed first load shows the error with "Réessayer", never an empty year nor an endless "Chargement..."', async () => {
    let fail = true;
    host(() => {
      if (fail) throw 'no such table: stock_items';
      return [item('Colle', 1, 0)];
    });
    render(<StockPage />);
    await settle();
    expect(screen.getByRole('alert').textContent).toContain('Échec du chargement des stocks : no such table: stock_items');
    expect(screen.queryByText('Chargement...')).toBeNull();
    expect(screen.queryByText('Aucun article de stock')).toBeNull();
    fail = false;
    fireEvent.click(screen.getByText('Réessayer'));
    await settle();
    expect(rows()).toEqual(['Colle101—']);
  });

  it('after an item is added, a failed reload reads as a failed load and the form is closed', async () => {
    let listed = 0;
    const calls = host(() => {
      listed += 1;
      if (listed > 1) throw 'disk I/O error';
      return [];
    }, { add_stock_item: (args) => ({ ...item(String(args.name), 0, 0), id: 'new' }) });
    render(<StockPage />);
    await settle();
    fireEvent.click(screen.getByTitle('Ajouter un article'));
    await choose('Nomenclature', 'Agrafes');
    fireEvent.click(screen.getByText('Ajouter'));
    await settle();
    expect(calls.filter((c) => c.cmd === 'add_stock_item')).toHaveLength(1);
    expect(toasts()).toEqual([['success', 'Article de stock ajouté.']]);
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(screen.getByRole('alert').textContent).toContain('Échec du chargement des stocks : disk I/O error');
  });

  it('fills the unit from the nomenclature unless one is typed, and refuses a blank name or an unreadable quantity', async () => {
    const calls = host(() => [], { add_stock_item: () => item('Agrafes', 0, 0) });
    render(<StockPage />);
    await settle();
    fireEvent.click(screen.getByTitle('Ajouter un article'));
    await choose('Nomenclature', 'Agrafes');
    expect((field('Unité (optionnel)') as HTMLInputElement).value).toBe('boîte');
    fireEvent.change(field('Unité (optionnel)'), { target: { value: 'carton' } });
    await choose('Nomenclature', 'Colle');
    expect((field('Unité (optionnel)') as HTMLInputElement).value).toBe('carton');

    await choose('Nomenclature', 'Autre (à préciser)...');
    fireEvent.change(field('Nom du produit (non listé)'), { target: { value: '   ' } });
    fireEvent.click(screen.getByText('Ajouter'));
    fireEvent.change(field('Nom du produit (non listé)'), { target: { value: 'Rubans' } });
    fireEvent.change(field('Prévision de consommation'), { target: { value: '1.500.000' } });
    fireEvent.click(screen.getByText('Ajouter'));
    await settle();
    expect(calls.filter((c) => c.cmd === 'add_stock_item')).toEqual([]);
    expect(toasts()).toEqual([
      ['error', 'Saisissez une désignation.'],
      ['error', "« Prévision de consommation » n'est pas un nombre lisible : saisissez par exemple 1500000, 1 500 000 ou 1500,50."],
    ]);

    fireEvent.change(field('Prévision de consommation'), { target: { value: '2,5' } });
    fireEvent.click(screen.getByText('Ajouter'));
    await settle();
    expect(calls.filter((c) => c.cmd === 'add_stock_item').map((c) => c.args)).toEqual([{
      schoolYear: '2024-2025', name: 'Rubans', unit: 'carton', plannedConsumption: 2.5, availableQuantity: 0, observations: null,
    }]);
  });

  it('edits a custom name in its own field and sends back the available quantity it loaded', async () => {
    const calls = host(() => [item('Craies', 4, 1.5, 'boîte')], { update_stock_item: () => item('Craies', 6, 1.5) });
    render(<StockPage />);
    await settle();
    fireEvent.click(screen.getByTitle('Modifier'));
    expect(field('Nomenclature').textContent).toBe('Autre (à préciser)...');
    expect((field('Nom du produit (non listé)') as HTMLInputElement).value).toBe('Craies');
    expect(screen.getByText("1.5 boîte — via l'historique")).toBeTruthy();
    fireEvent.change(field('Prévision de consommation'), { target: { value: '6' } });
    fireEvent.click(screen.getByText('Enregistrer'));
    await settle();
    expect(calls.find((c) => c.cmd === 'update_stock_item')?.args).toEqual({
      id: 'Craies', name: 'Craies', unit: 'boîte', plannedConsumption: 6, availableQuantity: 1.5, observations: null,
    });
    expect(toasts()).toEqual([['success', 'Stock mis à jour.']]);
  });
});
