// Holds the page's command layer against the core's catalogue (read from the headless
// driver): every api function sends its command's name and exactly its keys, in order.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { afterEach, describe, expect, it } from 'vitest';
import { api, invokeCommand } from './commands';

interface CatalogueEntry {
  name: string;
  args: { key: string; type: string; optional: boolean }[];
}

const driver = 'build/tiram-cmd';
const catalogue: CatalogueEntry[] = existsSync(driver)
  ? JSON.parse(execFileSync(driver, ['--catalogue']).toString())
  : [];

const camel = (name: string) => name.replace(/_([a-z])/g, (_, c: string) => c.toUpperCase());

// Functions that take a record: the record's fields, by the keys they are sent under.
const recordFields: Record<string, Record<string, string>> = {
  addEquipment: {
    category: 'category', name: 'name', quantity: 'quantity', location: 'location', condition: 'condition',
    acquisitionDate: 'acquisition_date', acquisitionMode: 'acquisition_mode', source: 'source', notes: 'notes',
  },
  updateEquipment: {
    category: 'category', name: 'name', quantity: 'quantity', location: 'location', condition: 'condition',
    acquisitionDate: 'acquisition_date', acquisitionMode: 'acquisition_mode', source: 'source',
    lastMaintenanceDate: 'last_maintenance_date', notes: 'notes',
  },
  addStockItem: {
    name: 'name', unit: 'unit', plannedConsumption: 'planned_consumption', availableQuantity: 'available_quantity',
    observations: 'observations',
  },
  addPartnership: {
    name: 'name', partnerType: 'partner_type', interventionDomain: 'intervention_domain', realization: 'realization',
    comment: 'comment',
  },
};
recordFields.updateStockItem = recordFields.addStockItem;
recordFields.updatePartnership = recordFields.addPartnership;

let sent: { cmd: string; args: Record<string, unknown> }[] = [];
function captureCalls() {
  sent = [];
  window.__TIRAM_TRANSPORT__ = async (text) => {
    sent.push(JSON.parse(text));
    return JSON.stringify({ ok: null });
  };
}
afterEach(() => {
  delete window.__TIRAM_TRANSPORT__;
});

describe('api against the core catalogue', () => {
  it('has one function per command and nothing else', () => {
    expect(catalogue.length).toBe(55);
    expect(Object.keys(api).sort()).toEqual(catalogue.map((c) => camel(c.name)).sort());
  });

  it.each(catalogue.map((c) => [c.name, c] as const))('%s sends its name and keys in order', async (_, entry) => {
    captureCalls();
    const fn = (api as unknown as Record<string, (...a: unknown[]) => Promise<unknown>>)[camel(entry.name)];
    const fields = recordFields[camel(entry.name)];
    const record = fields ? Object.fromEntries(Object.values(fields).map((f) => [f, `field:${f}`])) : undefined;
    const params = fields
      ? entry.args.filter((a) => !(a.key in fields)).map((a) => `value:${a.key}`).concat([record as never])
      : entry.args.map((a) => `value:${a.key}`);
    await fn(...params);
    expect(sent).toHaveLength(1);
    expect(sent[0].cmd).toBe(entry.name);
    expect(Object.keys(sent[0].args)).toEqual(entry.args.map((a) => a.key));
  });
});

describe('invokeCommand', () => {
  it('leaves undefined members out, writes non-finite numbers as null, and defaults to null', async () => {
    captureCalls();
    await api.addEquipmentMovement('e1', 'entree', Number.NaN, undefined, '2024-10-01', null, undefined, 'caisse');
    expect(sent[0].args).toEqual({
      equipmentId: 'e1', movementType: 'entree', quantity: null, movementDate: '2024-10-01', location: null,
      account: 'caisse', expenseCategory: null,
    });
    await api.listFinanceCategories();
    expect(sent[1].args).toEqual({ kind: null });
    await api.addEquipment({ category: 'Mobilier', name: 'Table', quantity: 2, condition: 'bon' });
    expect(Object.keys(sent[2].args)).toEqual(['category', 'name', 'quantity', 'condition']);
  });

  it('hands transport options to the bridge unchanged and sets none itself', async () => {
    const seen: unknown[] = [];
    window.__TIRAM_TRANSPORT__ = async (_text, options) => {
      seen.push(options);
      return JSON.stringify({ ok: null });
    };
    const options = { headers: { 'x-test': '1' } };
    await invokeCommand('get_settings', {}, options);
    await api.getSettings();
    expect(seen).toEqual([options, undefined]);
    expect(seen[0]).toBe(options);
  });

  it('rejects with the error text itself', async () => {
    window.__TIRAM_TRANSPORT__ = async () => JSON.stringify({ err: 'Le montant doit être supérieur à zéro.' });
    await expect(invokeCommand('add_transaction', {})).rejects.toBe('Le montant doit être supérieur à zéro.');
  });
});
