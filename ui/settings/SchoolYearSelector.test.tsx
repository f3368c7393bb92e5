import { act, fireEvent, render, screen } from '@testing-library/react';
import { beforeEach, describe, expect, it } from 'vitest';
import { installFakeHost } from '../testing/fakeHost';
import { pageTestFrame, settle, toastList } from '../testing/pageTest';
import { settings } from '../testing/records';
import { SchoolYearSelector } from './SchoolYearSelector';
import { settingsStore } from './settingsStore';

describe('schoolYearSelector', () => {
  pageTestFrame();
  beforeEach(() => {
    settingsStore.setState({ schoolYears: ['2024-2025'], loading: false, error: null });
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
    expect(toastList()).toEqual([
      ['error', "Échec du changement d'année scolaire : database is locked"],
    ]);
  });
});
