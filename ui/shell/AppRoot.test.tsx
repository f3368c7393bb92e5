import { fireEvent, render, screen } from '@testing-library/react';
import { beforeEach, describe, expect, it } from 'vitest';
import { settingsStore } from '../settings/settingsStore';
import { emptySchoolReads, installFakeHost, type FakeHandler } from '../testing/fakeHost';
import { pageTestFrame, settle } from '../testing/pageTest';
import { settings } from '../testing/records';
import { AppRoot } from './AppRoot';

// Host operations answer like the window shell: null, and is_maximized from `maximized`.
function host(extra: Record<string, FakeHandler> = {}, maximized = { value: false }) {
  return installFakeHost({
    get_settings: () => settings(),
    list_school_years: () => ['2024-2025'],
    'plugin:event|emit': () => null,
    'plugin:window|is_maximized': () => maximized.value,
    'plugin:window|start_dragging': () => null,
    'plugin:window|internal_toggle_maximize': () => null,
    'plugin:window|close': () => null,
    ...emptySchoolReads, // the dashboard's and the bell's
    ...extra,
  });
}

describe('appRoot', () => {
  pageTestFrame();
  beforeEach(() => {
    settingsStore.setState({ settings: settings(), schoolYears: [], loading: true, error: null });
  });

  it('shows "Chargement..." first, sends the reads then "frontend-ready" at once, then the shell', async () => {
    const calls = host();
    render(<AppRoot />);
    expect(screen.getByText('Chargement...')).toBeTruthy();
    expect(calls.map((c) => c.cmd)).toEqual(['get_settings', 'list_school_years', 'plugin:event|emit']);
    expect(calls[2].args).toEqual({ event: 'frontend-ready' });
    await settle();
    expect(screen.getByRole('heading', { level: 1 }).textContent).toBe('Tableau de bord');
    expect(screen.getByText('Nouvel établissement')).toBeTruthy();
  });

  it('shows a failed settings load full screen, with a way to close the window and no shell', async () => {
    const calls = host({ get_settings: () => { throw 'database disk image is malformed'; } });
    render(<AppRoot />);
    await settle();
    expect(screen.getByText('Erreur : database disk image is malformed')).toBeTruthy();
    expect(screen.queryByRole('navigation')).toBeNull();
    fireEvent.click(screen.getByTitle('Fermer'));
    await settle();
    expect(calls.at(-1)?.cmd).toBe('plugin:window|close');
  });

  it('moves the window only from the header free surface; a double click there toggles maximized', async () => {
    const calls = host();
    render(<AppRoot />);
    await settle();
    const header = document.querySelector<HTMLElement>('header[data-drag-region]')!;
    const hostCalls = () => calls.filter((c) => /start_dragging|toggle_maximize/.test(c.cmd)).map((c) => c.cmd);
    fireEvent.mouseDown(screen.getByText('TIRAM'), { button: 0, detail: 1 });
    fireEvent.mouseDown(screen.getByTitle('Aucune alerte'), { button: 0, detail: 1 });
    fireEvent.mouseDown(header, { button: 2, detail: 1 });
    await settle();
    expect(hostCalls()).toEqual([]);
    fireEvent.mouseDown(header, { button: 0, detail: 1 });
    fireEvent.mouseDown(header, { button: 0, detail: 2 });
    fireEvent.mouseDown(header, { button: 0, detail: 3 });
    await settle();
    expect(hostCalls()).toEqual(['plugin:window|start_dragging', 'plugin:window|internal_toggle_maximize']);
  });

  it('follows the maximized state at mount and on each resize', async () => {
    const maximized = { value: true };
    host({}, maximized);
    render(<AppRoot />);
    await settle();
    expect(screen.getByTitle('Restaurer')).toBeTruthy();
    maximized.value = false;
    window.dispatchEvent(new Event('resize'));
    await settle();
    expect(screen.getByTitle('Agrandir')).toBeTruthy();
  });

  it('navigates by tab and by the bell, keeping one page and its heading', async () => {
    host();
    render(<AppRoot />);
    await settle();
    fireEvent.click(screen.getByRole('button', { name: /Stocks/ }));
    expect(screen.getByRole('heading', { level: 1 }).textContent).toBe('Stocks');
    expect(screen.getByTitle('Guide de la vue Stocks')).toBeTruthy();
    fireEvent.click(screen.getByTitle('Aucune alerte'));
    expect(screen.getByRole('heading', { level: 1 }).textContent).toBe('Alertes');
    expect(document.querySelector('[aria-current="page"]')).toBeNull();
  });

  it('the dashboard and the bell read each list they share once when they load together', async () => {
    const calls = host();
    render(<AppRoot />);
    await settle();
    const reads = () => calls.map((c) => c.cmd).filter((cmd) => !cmd.startsWith('plugin:') && !/settings|school_years/.test(cmd));
    const atStart = reads();
    expect([...atStart].sort()).toEqual([
      'get_finance_summary', 'list_budget_lines', 'list_equipment', 'list_finance_categories', 'list_partnerships',
      'list_stock_items', 'list_transactions',
    ]);
    fireEvent.click(screen.getByRole('button', { name: /Budget/ }));
    await settle();
    const beforeReturn = reads().length;
    fireEvent.click(screen.getByRole('button', { name: /Tableau de bord/ }));
    await settle();
    // Coming back: the bell and the dashboard read together again, each shared list once.
    expect([...reads().slice(beforeReturn)].sort()).toEqual([...atStart].sort());
  });

  it('a register page that loads beside the bell reads each list they share once, and reads it', async () => {
    const calls = host({
      list_rubriques: () => [],
      get_year_parameters: () => ({ school_year: '2024-2025', enrolled_students_count: 0 }),
    });
    render(<AppRoot />);
    await settle();
    const bellLists = ['list_equipment', 'list_finance_categories', 'list_transactions', 'list_budget_lines', 'list_stock_items'];
    for (const page of ['Finances', 'Budget', 'Rapports', 'Stocks', 'Matériel']) {
      const before = calls.length;
      fireEvent.click(screen.getByRole('button', { name: new RegExp(page) }));
      await settle();
      expect(screen.getByRole('heading', { level: 1 }).textContent).toBe(page);
      const shared = calls.slice(before).map((c) => c.cmd).filter((cmd) => bellLists.includes(cmd));
      expect([...shared].sort(), page).toEqual([...bellLists].sort());
    }
  });

  it('a page\'s own reads reach the core before the bell\'s, which the core answers in order', async () => {
    const calls = host();
    render(<AppRoot />);
    await settle();
    const before = calls.length;
    fireEvent.click(screen.getByRole('button', { name: /Paramètres/ }));
    await settle();
    const sent = calls.slice(before).map((c) => c.cmd).filter((cmd) => !cmd.startsWith('plugin:'));
    // The settings page's two small reads, then the bell's megabytes of operations.
    expect(sent.slice(0, 2).sort()).toEqual(['get_year_parameters', 'list_auto_backups']);
    expect(sent.slice(2)).toContain('list_transactions');
  });

  it('the bell counts the alerts of the year and loads them again at each change of page', async () => {
    const calls = host({ list_stock_items: () => [{ id: 's', school_year: '2024-2025', name: 'Craie', unit: null, planned_consumption: 5, available_quantity: 1, observations: null }] });
    render(<AppRoot />);
    await settle();
    const bell = screen.getByTitle('1 point à surveiller');
    expect(bell.textContent).toBe('1');
    const stockReads = () => calls.filter((c) => c.cmd === 'list_stock_items').length;
    const before = stockReads();
    fireEvent.click(screen.getByRole('button', { name: /Budget/ }));
    await settle();
    expect(stockReads()).toBe(before + 1);
    fireEvent.click(bell);
    await settle();
    expect(screen.getByText('1 article de stock manquant')).toBeTruthy();
  });
});
