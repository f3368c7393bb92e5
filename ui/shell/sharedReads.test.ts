import { afterEach, describe, expect, it } from 'vitest';
import { sharedReads } from './sharedReads';

let sent: string[] = [];
let answer: (cmd: string) => string = () => JSON.stringify({ ok: [] });
window.__TIRAM_TRANSPORT__ = async (text) => {
  const { cmd, args } = JSON.parse(text) as { cmd: string; args: { schoolYear?: string } };
  sent.push(`${cmd} ${args.schoolYear ?? ''}`.trim());
  return answer(cmd);
};
afterEach(() => {
  sent = [];
  answer = () => JSON.stringify({ ok: [] });
});

describe('sharedReads', () => {
  it('reads a list once for the callers of one moment, per list and year', async () => {
    const first = sharedReads.listTransactions('2024-2025');
    const second = sharedReads.listTransactions('2024-2025');
    const other = sharedReads.listTransactions('2023-2024');
    sharedReads.listEquipment();
    sharedReads.listEquipment();
    expect(second).toBe(first);
    expect(other).not.toBe(first);
    await Promise.all([first, other]);
    expect(sent).toEqual(['list_transactions 2024-2025', 'list_transactions 2023-2024', 'list_equipment']);
  });

  it('reads again for a caller that comes after that moment', async () => {
    const first = sharedReads.listBudgetLines('2024-2025');
    await Promise.resolve();
    const later = sharedReads.listBudgetLines('2024-2025');
    expect(later).not.toBe(first);
    await Promise.all([first, later]);
    expect(sent).toEqual(['list_budget_lines 2024-2025', 'list_budget_lines 2024-2025']);
  });

  it('gives every caller of the moment the failure', async () => {
    answer = () => JSON.stringify({ err: 'base verrouillée' });
    const results = await Promise.allSettled([sharedReads.listStockItems('2024-2025'), sharedReads.listStockItems('2024-2025')]);
    expect(results).toEqual([
      { status: 'rejected', reason: 'base verrouillée' },
      { status: 'rejected', reason: 'base verrouillée' },
    ]);
    expect(sent).toEqual(['list_stock_items 2024-2025']);
  });
});
