// The alerts of the current school year, loaded at once and every minute, per caller: the bell
// and the alerts page each hold their own (loads started at the same moment share their
// answers, see sharedReads). A failed load keeps what was shown and says so through `error`,
// so nobody reads an empty list as "nothing to watch".
import { useCallback, useEffect, useRef, useState } from 'react';
import { settingsStore } from '../../settings/settingsStore';
import { errorText } from '../errorText';
import { sharedReads } from '../sharedReads';
import { alertsOf, type Alert, type AlertSnapshot } from './alertRules';

export const alertsReloadMs = 60_000;

export interface AlertsState {
  alerts: Alert[];
  // True until this caller's first successful load, then false for good.
  loading: boolean;
  // The text of the last load's failure; null once a load succeeds.
  error: string | null;
}

async function loadSnapshot(year: string): Promise<AlertSnapshot> {
  const [equipment, stockItems, categories, transactions, budgetLines] = await Promise.all([
    sharedReads.listEquipment(),
    sharedReads.listStockItems(year),
    sharedReads.listFinanceCategories(),
    sharedReads.listTransactions(year),
    sharedReads.listBudgetLines(year),
  ]);
  return { equipment, stockItems, categories, transactions, budgetLines };
}

// `trigger`: any value whose change reloads at once (the bell passes the page shown).
export function useAlerts(trigger?: unknown): AlertsState & { reload: () => void } {
  const year = settingsStore((state) => state.settings.current_school_year);
  const [state, setState] = useState<AlertsState>({ alerts: [], loading: true, error: null });
  const loadNow = useRef<() => void>(() => {});

  useEffect(() => {
    // One run per year and trigger. Answers of an ended run are dropped, and within a run an
    // answer older than one already taken never replaces it.
    let live = true;
    let started = 0;
    let settled = 0;
    const load = () => {
      const seq = ++started;
      const take = () => {
        if (!live || seq <= settled) return false;
        settled = seq;
        return true;
      };
      loadSnapshot(year).then(
        (snapshot) => {
          if (take()) setState({ alerts: alertsOf(snapshot), loading: false, error: null });
        },
        (error: unknown) => {
          if (take()) setState((was) => ({ ...was, error: errorText(error) }));
        },
      );
    };
    loadNow.current = load;
    // Once the effects of this render have run: the page shown with the bell has then sent its
    // own reads, which the core answers first (it answers in order), before the bell's
    // megabytes of operations; reads started in the same run still share their answers.
    queueMicrotask(() => {
      if (live) load();
    });
    const timer = setInterval(load, alertsReloadMs);
    return () => {
      live = false;
      clearInterval(timer);
    };
  }, [year, trigger]);

  const reload = useCallback(() => loadNow.current(), []);
  return { ...state, reload };
}
