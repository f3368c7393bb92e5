import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import type { Settings } from '../shell/records';
import { toastStore } from '../shell/toastStore';
import { installFakeHost } from '../testing/fakeHost';
import { SchoolYearSelector } from './SchoolYearSelector';
import { settingsStore } from './settingsStore';

const settings = (current_school_year: string): Settings => ({
  establishment_name: '', current_school_year, ia_label: null, ief_label: null, excel_password: null,
});

const settle = () => act(async () => {});

describe('schoolYearSelector', () => {
  beforeEach(() => {
    settingsStore.setState({ settings: settings('2024-2025'), schoolYears: ['2024-2025'], loading: false, error: null });
    toastStore.setState({ toasts: [] });
  });
  afterEach(() => {
    cleanup();
    delete window.__TIRAM_TRANSPORT__;
  });

  it('creates the next year once for two quick clicks', async () => {
    let years = ['2024-2025'];
    const calls = installFakeHost({
      set_current_school_year: async ({ year }) => {
        await new Promise((resolve) => setTimeout(resolve, 10));
        years = [...new Set([...years, year as string])].sort();
        return settings(year as string);
      },
      list_school_years: () => years,
    });
    render(<SchoolYearSelector />);
    const plus = screen.getByTitle("Ajouter l'année scolaire suivante");
    fireEvent.click(plus);
    fireEvent.click(plus);
    await act(() => new Promise((resolve) => setTimeout(resolve, 30)));
    expect(calls.filter((c) => c.cmd === 'set_current_school_year').map((c) => c.args.year)).toEqual(['2025-2026']);
    expect((screen.getByLabelText('Année scolaire') as HTMLSelectElement).value).toBe('2025-2026');
  });

  it('reports a failed switch with its prefix and shows the store year again', async () => {
    settingsStore.setState({ schoolYears: ['2023-2024', '2024-2025'] });
    installFakeHost({ set_current_school_year: () => { throw 'database is locked'; } });
    render(<SchoolYearSelector />);
    const select = screen.getByLabelText('Année scolaire') as HTMLSelectElement;
    fireEvent.change(select, { target: { value: '2023-2024' } });
    await settle();
    expect(select.value).toBe('2024-2025');
    expect(toastStore.getState().toasts.map((t) => [t.variant, t.message])).toEqual([
      ['error', "Échec du changement d'année scolaire : database is locked"],
    ]);
  });
});
