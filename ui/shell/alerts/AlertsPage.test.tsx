import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { emptySchoolReads, installFakeHost, type FakeHandler } from '../../testing/fakeHost';
import { expectLoadFailure, later, pageTestFrame, setSchoolYear as setYear, settle } from '../../testing/pageTest';
import { equipment, stockItem } from '../../testing/records';
import type { Equipment, StockItem } from '../records';
import { AlertsPage } from './AlertsPage';
import { alertsReloadMs } from './useAlerts';

// The lists of a load; each may be replaced by a test.
const lists = (overrides: Record<string, FakeHandler> = {}) => installFakeHost({ ...emptySchoolReads, ...overrides });

const cardTexts = () => screen.queryAllByRole('button').map((b) => b.textContent).filter((t) => t !== 'Réessayer');

describe('alertsPage', () => {
  pageTestFrame();
  afterEach(() => vi.useRealTimers());

  it('shows "Chargement..." until the five lists of the year arrive, then "Aucune alerte" when all is well', async () => {
    const calls = lists();
    render(<AlertsPage onNavigate={() => {}} />);
    expect(screen.getByText('Chargement...')).toBeTruthy();
    await settle();
    expect(calls.map((c) => [c.cmd, c.args])).toEqual([
      ['list_equipment', {}],
      ['list_stock_items', { schoolYear: '2024-2025' }],
      ['list_finance_categories', { kind: null }],
      ['list_transactions', { schoolYear: '2024-2025' }],
      ['list_budget_lines', { schoolYear: '2024-2025' }],
    ]);
    expect(screen.queryByText('Chargement...')).toBeNull();
    expect(screen.getByText('Aucune alerte')).toBeTruthy();
    expect(screen.getByText('Rien à signaler : matériel en bon état, stocks couverts, budget respecté, soldes positifs.')).toBeTruthy();
  });

  it('a first load that fails says so, never "Aucune alerte" nor an endless "Chargement...", and can be retried', async () => {
    let failing = true;
    lists({ list_budget_lines: () => { if (failing) throw 'database is locked'; return []; } });
    render(<AlertsPage onNavigate={() => {}} />);
    await settle();
    expectLoadFailure('Échec du chargement des alertes : database is locked', 'Aucune alerte');
    failing = false;
    fireEvent.click(screen.getByText('Réessayer'));
    await settle();
    expect(screen.queryByRole('alert')).toBeNull();
    expect(screen.getByText('Aucune alerte')).toBeTruthy();
  });

  it('shows twelve name pills and "+3 autres" for fifteen names; a click opens the module', async () => {
    const names = Array.from({ length: 15 }, (_, i) => `Table ${i + 1}`);
    lists({
      list_equipment: () => names.map((n) => equipment(n, 'a_reparer')),
      list_stock_items: () => Array.from({ length: 12 }, (_, i) => stockItem(`Craie ${i + 1}`, 2, 1)),
    });
    const onNavigate = vi.fn();
    render(<AlertsPage onNavigate={onNavigate} />);
    await settle();
    const [equipmentCard, stockCard] = screen.getAllByRole('button');
    expect(equipmentCard.textContent).toBe(`15 matériels à surveillerà réparer ou hors service${names.slice(0, 12).join('')}+3 autres`);
    expect(stockCard.textContent).toBe(
      `12 articles de stock manquantsConsommation prévue supérieure au disponible${Array.from({ length: 12 }, (_, i) => `Craie ${i + 1}`).join('')}`,
    );
    fireEvent.click(screen.getByText('+3 autres'));
    fireEvent.click(stockCard);
    expect(onNavigate.mock.calls).toEqual([['equipment'], ['stock']]);
  });

  it('reloads every minute; a failed reload keeps the alerts shown and says the list could not be checked', async () => {
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval'] });
    let answer: () => Equipment[] = () => [equipment('Split', 'hors_service')];
    lists({ list_equipment: () => answer() });
    render(<AlertsPage onNavigate={() => {}} />);
    await settle();
    expect(cardTexts()).toEqual(['1 matériel à surveillerà réparer ou hors serviceSplit']);

    answer = () => { throw 'disk I/O error'; };
    await act(async () => vi.advanceTimersByTime(alertsReloadMs));
    expect(cardTexts()).toEqual(['1 matériel à surveillerà réparer ou hors serviceSplit']);
    expect(screen.getByRole('alert').textContent).toContain('Échec du chargement des alertes : disk I/O error');

    answer = () => [equipment('Split', 'hors_service'), equipment('Photocopieur', 'a_reparer')];
    await act(async () => vi.advanceTimersByTime(alertsReloadMs));
    expect(screen.queryByRole('alert')).toBeNull();
    expect(cardTexts()).toEqual(['2 matériels à surveillerà réparer ou hors serviceSplitPhotocopieur']);
  });

  it('keeps the former year\'s alerts until the new year answers, and drops a late answer of the former year', async () => {
    const pending: Record<string, ReturnType<typeof later<StockItem[]>>> = {};
    lists({
      list_stock_items: ({ schoolYear }) => {
        pending[schoolYear as string] = later<StockItem[]>();
        return pending[schoolYear as string].promise;
      },
    });
    render(<AlertsPage onNavigate={() => {}} />);
    await settle();
    pending['2024-2025'].resolve([stockItem('Craie', 3, 1)]);
    await settle();
    expect(cardTexts()).toEqual(['1 article de stock manquantConsommation prévue supérieure au disponibleCraie']);

    setYear('2025-2026');
    setYear('2024-2025');
    await settle();
    const late = pending['2024-2025'];
    setYear('2025-2026');
    await settle();
    expect(cardTexts()).toEqual(['1 article de stock manquantConsommation prévue supérieure au disponibleCraie']);
    pending['2025-2026'].resolve([]);
    await settle();
    expect(screen.getByText('Aucune alerte')).toBeTruthy();
    late.resolve([stockItem('Encre', 9, 0)]);
    await settle();
    expect(screen.getByText('Aucune alerte')).toBeTruthy();
  });

  it('within one year, an older answer arriving after a newer one does not replace it', async () => {
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval'] });
    const answers: ReturnType<typeof later<StockItem[]>>[] = [];
    lists({ list_stock_items: () => { answers.push(later<StockItem[]>()); return answers.at(-1)!.promise; } });
    render(<AlertsPage onNavigate={() => {}} />);
    await settle(); // the minute's tick comes in a later run than the first load, as in the page
    await act(async () => vi.advanceTimersByTime(alertsReloadMs));
    expect(answers.length).toBe(2);
    answers[1].resolve([]);
    await settle();
    answers[0].resolve([stockItem('Craie', 3, 1)]);
    await settle();
    expect(screen.getByText('Aucune alerte')).toBeTruthy();
  });
});
