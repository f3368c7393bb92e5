import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { settingsStore } from '../settings/settingsStore';
import type { Partnership } from '../shell/records';
import { toastStore } from '../shell/toastStore';
import { installFakeHost } from '../testing/fakeHost';
import { partnership } from '../testing/records';
import { PartnershipsPage } from './PartnershipsPage';

const settle = () => act(async () => {});

const toasts = () => toastStore.getState().toasts.map((t) => [t.variant, t.message]);
const rowNames = () => screen.queryAllByRole('row').slice(1).map((row) => row.firstElementChild?.textContent);

// The core's register for one year, in its order (by name), with an optional failing list.
function register(initial: Partnership[]) {
  const state = { list: [...initial], failList: null as string | null };
  const calls = installFakeHost({
    list_partnerships: () => {
      if (state.failList) throw state.failList;
      return [...state.list].sort((a, b) => (a.name < b.name ? -1 : 1));
    },
    add_partnership: (args) => {
      const added = { ...partnership(args.name as string, args.partnerType as string), comment: args.comment as string | null };
      state.list.push(added);
      return added;
    },
    delete_partnership: ({ id }) => {
      state.list = state.list.filter((p) => p.id !== id);
      return null;
    },
  });
  return { state, calls };
}

describe('partnershipsPage', () => {
  beforeEach(() => {
    settingsStore.setState({
      settings: { establishment_name: '', current_school_year: '2024-2025', ia_label: null, ief_label: null, excel_password: null },
    });
    toastStore.setState({ toasts: [] });
  });
  afterEach(() => {
    cleanup();
    vi.restoreAllMocks();
    delete window.__TIRAM_TRANSPORT__;
  });

  it('after a stored add whose reload fails, says the list could not be read, not that the save failed', async () => {
    const { state, calls } = register([partnership('Mairie', 'collectivite_locale')]);
    render(<PartnershipsPage />);
    await settle();
    fireEvent.click(screen.getByTitle('Ajouter un partenariat'));
    fireEvent.change(screen.getByLabelText('Nom du partenaire'), { target: { value: 'Sonatel' } });
    state.failList = 'database is locked';
    fireEvent.click(screen.getByRole('button', { name: 'Ajouter' }));
    await settle();
    expect(toasts()).toEqual([['success', 'Partenariat ajouté.']]);
    expect(screen.getByRole('alert').textContent).toContain('Échec du chargement des partenariats : database is locked');
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(calls.filter((c) => c.cmd === 'add_partnership')).toHaveLength(1);

    state.failList = null;
    fireEvent.click(screen.getByText('Réessayer'));
    await settle();
    expect(rowNames()).toEqual(['Mairie', 'Sonatel']);
    expect(screen.getByText('Tous (2)')).toBeTruthy();
  });

  it('refuses a blank name without a call, and keeps the drawer open', async () => {
    const { calls } = register([]);
    render(<PartnershipsPage />);
    await settle();
    fireEvent.click(screen.getByTitle('Ajouter un partenariat'));
    fireEvent.change(screen.getByLabelText('Nom du partenaire'), { target: { value: '   ' } });
    fireEvent.click(screen.getByRole('button', { name: 'Ajouter' }));
    await settle();
    expect(toasts()).toEqual([['error', 'Saisissez le nom du partenaire.']]);
    expect(screen.getByRole('dialog')).toBeTruthy();
    expect(calls.map((c) => c.cmd)).toEqual(['list_partnerships']);
  });

  it('lands on the last page that exists when a deletion empties the last one', async () => {
    const eleven = Array.from({ length: 11 }, (_, i) => partnership(`Partenaire ${String(i).padStart(2, '0')}`, 'autre'));
    register(eleven);
    vi.spyOn(window, 'confirm').mockReturnValue(true);
    render(<PartnershipsPage />);
    await settle();
    expect(screen.getByText('Page 1 / 2')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Suivant' }));
    expect(rowNames()).toEqual(['Partenaire 10']);
    fireEvent.click(within(screen.getAllByRole('row')[1]).getByTitle('Supprimer'));
    await settle();
    expect(window.confirm).toHaveBeenCalledWith('Supprimer le partenariat "Partenaire 10" ?');
    expect(toasts()).toEqual([['info', 'Partenariat supprimé.']]);
    expect(rowNames()).toHaveLength(10);
    expect(rowNames()[9]).toBe('Partenaire 09');
    expect(screen.queryByText(/^Page /)).toBeNull();
  });
});
