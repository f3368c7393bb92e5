import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import type { Equipment, EquipmentMovement } from '../shell/records';
import { toastStore } from '../shell/toastStore';
import { installFakeHost, type FakeHandler, type SentCall } from '../testing/fakeHost';
import { category, equipment } from '../testing/records';
import { EquipmentPage } from './EquipmentPage';

const settle = () => act(async () => {});

const toasts = () => toastStore.getState().toasts.map((t) => [t.variant, t.message]);

const movement = (id: string, equipment_id: string, details: string): EquipmentMovement => ({
  id, equipment_id, movement_type: 'affectation', quantity: null, unit_price: null, movement_date: '2024-10-01',
  location: null, details, transaction_id: null,
});

// A promise the test settles when it chooses.
function later<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((ok, fail) => ((resolve = ok), (reject = fail)));
  return { promise, resolve, reject };
}

function host(handlers: Record<string, FakeHandler>): SentCall[] {
  return installFakeHost({
    list_equipment: () => [],
    list_equipment_movements: () => [],
    list_equipment_maintenance: () => [],
    list_finance_categories: () => [],
    ...handlers,
  });
}

const type = (label: string, text: string) => fireEvent.change(screen.getByLabelText(label), { target: { value: text } });

function choose(label: string, option: string, scope: HTMLElement = document.body) {
  fireEvent.click(within(scope).getByLabelText(label));
  fireEvent.click(within(scope).getByRole('option', { name: option }));
}

const drawer = () => screen.getByRole('dialog');

describe('equipmentPage', () => {
  beforeEach(() => toastStore.setState({ toasts: [] }));
  afterEach(() => {
    cleanup();
    delete window.__TIRAM_TRANSPORT__;
  });

  it('a failed load shows the error with "Réessayer", never the empty register; a retry reads again', async () => {
    let fail = true;
    host({
      list_equipment: () => {
        if (fail) throw 'no such table: equipment';
        return [equipment('Chaise')];
      },
    });
    render(<EquipmentPage />);
    expect(screen.getByText('Chargement...')).toBeTruthy();
    await settle();
    expect(screen.getByRole('alert').textContent).toContain('Échec du chargement du matériel : no such table: equipment');
    expect(screen.queryByText('Aucun matériel enregistré')).toBeNull();
    expect(screen.queryByText('Chargement...')).toBeNull();
    expect(screen.queryByText(/élément\(s\)/)).toBeNull();
    expect(screen.queryByRole('group', { name: 'Catégories' })).toBeNull();
    fail = false;
    fireEvent.click(screen.getByText('Réessayer'));
    await settle();
    expect(screen.queryByRole('alert')).toBeNull();
    expect(screen.getByRole('cell', { name: 'Chaise' })).toBeTruthy();
    expect(screen.getByText('1 élément(s)')).toBeTruthy();
  });

  it('after a later state fails, the list is reloaded and the saved quantities emptied: a retry makes no duplicate', async () => {
    const stored: Equipment[] = [];
    let failHorsService = true;
    const calls = host({
      list_equipment: () => stored,
      add_equipment: (args) => {
        if (args.condition === 'hors_service' && failHorsService) throw 'database is locked';
        const record = { ...equipment(args.name as string, args.condition as string), quantity: args.quantity as number };
        stored.push(record);
        return record;
      },
    });
    render(<EquipmentPage />);
    await settle();
    fireEvent.click(screen.getByTitle('Ajouter un matériel'));
    type('Désignation', 'Table-banc');
    type('Bon état', '30');
    type('À réparer', '5');
    type('Hors service', '2');
    fireEvent.click(screen.getByText('Ajouter'));
    await settle();
    expect(toasts()).toEqual([['error', "Échec de l'enregistrement : database is locked"]]);
    expect(calls.filter((c) => c.cmd === 'list_equipment')).toHaveLength(2);
    expect(screen.getAllByRole('row')).toHaveLength(3); // the head and the two records made
    expect(screen.getByRole('dialog')).toBeTruthy();
    expect(['Bon état', 'À réparer', 'Hors service'].map((l) => (screen.getByLabelText(l) as HTMLInputElement).value)).toEqual(['', '', '2']);

    failHorsService = false;
    fireEvent.click(screen.getByText('Ajouter'));
    await settle();
    expect(calls.filter((c) => c.cmd === 'add_equipment').map((c) => [c.args.condition, c.args.quantity])).toEqual([
      ['bon', 30], ['a_reparer', 5], ['hors_service', 2], ['hors_service', 2],
    ]);
    expect(stored.map((r) => r.state)).toEqual(['bon', 'a_reparer', 'hors_service']);
    expect(toasts().at(-1)).toEqual(['success', "Matériel ajouté à l'inventaire."]);
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('the history of another record never shows the former one\'s lists, while they load or after they fail', async () => {
    const first = { ...equipment('Armoire'), id: 'A' };
    const second = { ...equipment('Bureau'), id: 'B' };
    const pending = later<EquipmentMovement[]>();
    host({
      list_equipment: () => [first, second],
      list_equipment_movements: ({ equipmentId }) =>
        equipmentId === 'A' ? [movement('m1', 'A', 'Porté en salle 3')] : pending.promise,
    });
    render(<EquipmentPage />);
    await settle();
    const historyButtons = screen.getAllByTitle('Historique (mouvements, maintenance)');
    fireEvent.click(historyButtons[0]);
    await settle();
    expect(within(drawer()).getByText('Porté en salle 3')).toBeTruthy();
    fireEvent.click(within(drawer()).getByTitle('Fermer'));
    fireEvent.click(historyButtons[1]);
    expect(within(drawer()).getByText('Historique — Bureau')).toBeTruthy();
    expect(within(drawer()).queryByText('Porté en salle 3')).toBeNull();
    expect(within(drawer()).queryAllByTitle('Supprimer')).toHaveLength(0);
    expect(within(drawer()).getAllByText('Chargement...').length).toBeGreaterThan(0);
    await act(async () => pending.reject('disk I/O error'));
    expect(within(drawer()).getByRole('alert').textContent).toContain("Échec du chargement de l'historique : disk I/O error");
    expect(within(drawer()).queryByText('Porté en salle 3')).toBeNull();
    expect(within(drawer()).queryByText('Aucun mouvement enregistré.')).toBeNull();
  });

  it('the post chosen for one record is not carried to the next of the same name, even when the posts do not load', async () => {
    const first = { ...equipment('Chaises', 'bon'), id: 'A' };
    const second = { ...equipment('Chaises', 'a_reparer'), id: 'B' };
    let categoriesRead = 0;
    const slow = later<unknown>();
    const calls = host({
      list_equipment: () => [first, second],
      list_finance_categories: () => (++categoriesRead === 1 ? [category('depense', 'Chaises', 'R6'), category('depense', 'Papier', 'R2')] : slow.promise),
      add_equipment_movement: () => movement('m', 'B', ''),
    });
    render(<EquipmentPage />);
    await settle();
    const historyButtons = screen.getAllByTitle('Historique (mouvements, maintenance)');
    fireEvent.click(historyButtons[0]);
    await settle();
    choose('Type', 'Entrée (augmente la quantité, crée la dépense)', drawer());
    await settle();
    expect(within(drawer()).getByLabelText('Poste de dépense').textContent).toBe('R6 — Chaises');
    choose('Poste de dépense', 'R2 — Papier', drawer());
    fireEvent.click(within(drawer()).getByTitle('Fermer'));

    fireEvent.click(historyButtons[1]);
    choose('Type', 'Entrée (augmente la quantité, crée la dépense)', drawer());
    type('Quantité', '2');
    type('Prix unitaire (FCFA, optionnel)', '1000');
    await settle();
    expect(within(drawer()).getByLabelText('Poste de dépense').textContent).toBe('« Chaises » (hors canevas)');
    expect(within(drawer()).getByText(/Dépense qui sera créée/).textContent).toBe(
      'Dépense qui sera créée : 2 000 FCFA (poste « Chaises »)',
    );
    fireEvent.click(within(drawer()).getByText('Enregistrer le mouvement'));
    await settle();
    const sent = calls.find((c) => c.cmd === 'add_equipment_movement')!.args;
    expect([sent.equipmentId, sent.quantity, sent.unitPrice, sent.expenseCategory]).toEqual(['B', 2, 1000, null]);
  });

  it('an entry refuses a fractional quantity and a negative price before any call, with no preview', async () => {
    const calls = host({ list_equipment: () => [{ ...equipment('Chaises'), id: 'A' }] });
    render(<EquipmentPage />);
    await settle();
    fireEvent.click(screen.getByTitle('Historique (mouvements, maintenance)'));
    await settle();
    choose('Type', 'Entrée (augmente la quantité, crée la dépense)', drawer());
    type('Quantité', '2.5');
    type('Prix unitaire (FCFA, optionnel)', '1000');
    expect(within(drawer()).queryByText(/Dépense qui sera créée/)).toBeNull();
    fireEvent.click(within(drawer()).getByText('Enregistrer le mouvement'));
    type('Quantité', '2');
    type('Prix unitaire (FCFA, optionnel)', '-1000');
    expect(within(drawer()).queryByText(/Dépense qui sera créée/)).toBeNull();
    fireEvent.click(within(drawer()).getByText('Enregistrer le mouvement'));
    await settle();
    expect(toasts()).toEqual([
      ['error', "Quantité invalide : saisissez un nombre entier d'unités."],
      ['error', 'Le prix unitaire ne peut pas être négatif.'],
    ]);
    expect(calls.some((c) => c.cmd === 'add_equipment_movement')).toBe(false);
  });
});
