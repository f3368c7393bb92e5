// A stand-in for the core under invokeCommand, for the page's unit tests: each command name
// answers through its handler (a thrown text becomes the command's error), every call is kept.
export type FakeHandler = (args: Record<string, unknown>) => unknown;

export interface SentCall {
  cmd: string;
  args: Record<string, unknown>;
}

export function installFakeHost(handlers: Record<string, FakeHandler>): SentCall[] {
  const calls: SentCall[] = [];
  window.__TIRAM_TRANSPORT__ = async (text) => {
    const call = JSON.parse(text) as SentCall;
    calls.push(call);
    const handler = handlers[call.cmd];
    if (!handler) return JSON.stringify({ err: `Command ${call.cmd} not found` });
    try {
      return JSON.stringify({ ok: (await handler(call.args)) ?? null });
    } catch (error) {
      return JSON.stringify({ err: String(error) });
    }
  };
  return calls;
}

// The reads of an empty school, as the dashboard, the bell and the alerts make them.
export const emptySchoolReads: Record<string, FakeHandler> = {
  get_finance_summary: () => ({ total_recettes: 0, total_depenses: 0, solde: 0, solde_caisse: 0, solde_banque: 0 }),
  list_equipment: () => [],
  list_finance_categories: () => [],
  list_transactions: () => [],
  list_budget_lines: () => [],
  list_stock_items: () => [],
  list_partnerships: () => [],
};

// jsdom has no matchMedia; the theme module asks it when no valid theme is stored.
export function fakeSystemTheme(dark: boolean): void {
  window.matchMedia = ((query: string) =>
    ({ matches: dark && query.includes('dark'), media: query }) as MediaQueryList) as typeof window.matchMedia;
}
