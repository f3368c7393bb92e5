import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeHost } from '../testing/fakeHost';
import { settings } from '../testing/records';
import { settingsStore } from './settingsStore';

// A small core: its settings and year list, with set_current_school_year as the core does it.
function fakeCore(current: string, years: string[], fail: Record<string, string> = {}) {
  const state = { current, years: [...years] };
  const calls = installFakeHost({
    get_settings: () => {
      if (fail.get_settings) throw fail.get_settings;
      return settings(state.current);
    },
    list_school_years: () => {
      if (fail.list_school_years) throw fail.list_school_years;
      return [...state.years];
    },
    set_current_school_year: ({ year }) => {
      if (fail.set_current_school_year) throw fail.set_current_school_year;
      if (!state.years.includes(year as string)) state.years = [...state.years, year as string].sort();
      state.current = year as string;
      return settings(state.current);
    },
  });
  return { state, calls, written: () => calls.filter((c) => c.cmd === 'set_current_school_year').map((c) => c.args.year) };
}

describe('settingsStore.refresh', () => {
  beforeEach(() => {
    settingsStore.setState({ settings: settings(''), schoolYears: [], loading: true, error: null });
  });
  afterEach(() => {
    delete window.__TIRAM_TRANSPORT__;
    vi.useRealTimers();
  });

  it('on an empty database makes the year of today current, and offers only it', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2025-10-15T10:00:00'));
    const core = fakeCore('', []);
    await settingsStore.getState().refresh();
    expect(core.written()).toEqual(['2025-2026']);
    const state = settingsStore.getState();
    expect(state.settings.current_school_year).toBe('2025-2026');
    expect(state.schoolYears).toEqual(['2025-2026']);
    expect(state).toMatchObject({ loading: false, error: null });
    // Both reads are sent together, before the year is written.
    expect(core.calls.map((c) => c.cmd)).toEqual(['get_settings', 'list_school_years', 'set_current_school_year']);
  });

  it('with no current year takes the greatest known year, without reading the list again', async () => {
    const core = fakeCore('', ['2023-2024', '2024-2025']);
    await settingsStore.getState().refresh();
    expect(core.written()).toEqual(['2024-2025']);
    expect(settingsStore.getState().schoolYears).toEqual(['2023-2024', '2024-2025']);
    expect(core.calls.filter((c) => c.cmd === 'list_school_years')).toHaveLength(1);
  });

  it('sorts a current year missing from the list into the offered years, writing nothing', async () => {
    const core = fakeCore('2024-2025', ['2023-2024', '2025-2026']);
    await settingsStore.getState().refresh();
    expect(core.written()).toEqual([]);
    expect(settingsStore.getState().schoolYears).toEqual(['2023-2024', '2024-2025', '2025-2026']);
  });

  it('keeps the previous values on failure, reports it, and clears it on the next success', async () => {
    const failing = { get_settings: 'disk I/O error' };
    fakeCore('2024-2025', ['2024-2025'], failing);
    await expect(settingsStore.getState().refresh()).resolves.toBeUndefined();
    expect(settingsStore.getState()).toMatchObject({ loading: false, error: 'disk I/O error', schoolYears: [] });
    expect(settingsStore.getState().settings.current_school_year).toBe('');

    delete (failing as Partial<typeof failing>).get_settings;
    await settingsStore.getState().refresh();
    expect(settingsStore.getState()).toMatchObject({ loading: false, error: null, schoolYears: ['2024-2025'] });
  });

  it('reports a failing write of the chosen year', async () => {
    fakeCore('', [], { set_current_school_year: 'database is locked' });
    await settingsStore.getState().refresh();
    expect(settingsStore.getState()).toMatchObject({ loading: false, error: 'database is locked' });
  });

  it('never shows the loading state again during a later refresh', async () => {
    fakeCore('2024-2025', ['2024-2025']);
    await settingsStore.getState().refresh();
    const seen: boolean[] = [];
    const stop = settingsStore.subscribe((state) => seen.push(state.loading));
    await settingsStore.getState().refresh();
    stop();
    expect(seen).not.toContain(true);
  });
});

describe('settingsStore.setCurrentSchoolYear', () => {
  beforeEach(() => {
    settingsStore.setState({ settings: settings('2024-2025'), schoolYears: ['2024-2025'], loading: false, error: null });
  });
  afterEach(() => {
    delete window.__TIRAM_TRANSPORT__;
  });

  it('stores the returned settings and the list read after the switch', async () => {
    fakeCore('2024-2025', ['2024-2025']);
    await settingsStore.getState().setCurrentSchoolYear('2025-2026');
    expect(settingsStore.getState().settings.current_school_year).toBe('2025-2026');
    expect(settingsStore.getState().schoolYears).toEqual(['2024-2025', '2025-2026']);
  });

  it('leaves the store unchanged when reading the list fails, although the core switched', async () => {
    const core = fakeCore('2024-2025', ['2024-2025'], { list_school_years: 'lecture impossible' });
    await expect(settingsStore.getState().setCurrentSchoolYear('2025-2026')).rejects.toBe('lecture impossible');
    expect(core.state.current).toBe('2025-2026');
    expect(settingsStore.getState().settings.current_school_year).toBe('2024-2025');
    expect(settingsStore.getState().schoolYears).toEqual(['2024-2025']);
  });
});
