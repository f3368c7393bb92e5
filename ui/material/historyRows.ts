// The equipment history's pure work: movement types, the filters of both tabs, and the reading
// of the forms' numbers, shared by the expense preview and the save so that what the preview
// announces is what the save writes. The page size, the date range, the short labels and the
// movement filters serve the stock history too.
import { notANumberMessage, readNumberText } from '../shell/numberText';
import type { EquipmentMaintenance } from '../shell/records';

export const equipmentMovementTypes = [
  { value: 'entree', label: 'Entrée (augmente la quantité, crée la dépense)' },
  { value: 'sortie', label: 'Sortie (diminue la quantité, sans dépense)' },
  { value: 'affectation', label: "Affectation (change l'emplacement, sans effet sur la quantité)" },
] as const;

// Rows a page in every history list.
export const historyPageSize = 6;

// A type's label before " (", or the stored type when it is not among the types.
export function shortTypeLabel(types: readonly { value: string; label: string }[], type: string): string {
  const label = types.find((t) => t.value === type)?.label;
  return label ? label.split(' (')[0] : type;
}

export const movementShortLabel = (type: string) => shortTypeLabel(equipmentMovementTypes, type);

// The type chips of a history: every type ("Tous", the empty value), then each by its short label.
export function typeFilterChips(types: readonly { value: string; label: string }[]) {
  return [{ value: '', label: 'Tous' }, ...types.map(({ value }) => ({ value, label: shortTypeLabel(types, value) }))];
}

export interface DateRange {
  from: string; // "%Y-%m-%d" or empty
  to: string;
}

export const noDateRange: DateRange = { from: '', to: '' };

// The dates compare as texts; an empty bound does not filter.
export const withinRange = (date: string, { from, to }: DateRange) => (!from || date >= from) && (!to || date <= to);

export interface MovementFilters extends DateRange {
  type: string; // empty: every type
}

export const noMovementFilters: MovementFilters = { type: '', ...noDateRange };

export function filterMovements<T extends { movement_type: string; movement_date: string }>(
  movements: readonly T[], filters: MovementFilters,
): T[] {
  return movements.filter((m) => (!filters.type || m.movement_type === filters.type) && withinRange(m.movement_date, filters));
}

export function filterMaintenance(operations: readonly EquipmentMaintenance[], range: DateRange): EquipmentMaintenance[] {
  return operations.filter((o) => withinRange(o.maintenance_date, range));
}

export type Reading<T> = { kind: 'ok'; value: T } | { kind: 'refused'; message: string };

const refused = (message: string): Reading<never> => ({ kind: 'refused', message });

// The number of units of an entry or exit: a whole number above 0.
export function readMovementQuantity(text: string): Reading<number> {
  const reading = readNumberText(text);
  if (reading.kind !== 'number' || reading.value <= 0) return refused('Quantité invalide.');
  if (!Number.isInteger(reading.value)) return refused('Quantité invalide : saisissez un nombre entier d\'unités.');
  if (!Number.isSafeInteger(reading.value)) return refused('Quantité invalide : le nombre est trop grand.');
  return { kind: 'ok', value: reading.value };
}

// The unit price of an entry or a purchase: none when empty, never negative.
export function readUnitPrice(text: string, label = 'Prix unitaire'): Reading<number | null> {
  const reading = readNumberText(text);
  if (reading.kind === 'blank') return { kind: 'ok', value: null };
  if (reading.kind === 'invalid') return refused(notANumberMessage(label));
  if (reading.value < 0) return refused('Le prix unitaire ne peut pas être négatif.');
  return { kind: 'ok', value: reading.value };
}

// The expense a priced entry will create, or null when it creates none (or cannot be saved).
export function entryExpense(quantityText: string, unitPriceText: string): number | null {
  const quantity = readMovementQuantity(quantityText);
  const price = readUnitPrice(unitPriceText);
  if (quantity.kind !== 'ok' || price.kind !== 'ok' || price.value === null) return null;
  const amount = quantity.value * price.value;
  return amount > 0 ? amount : null;
}

// The cost of a maintenance operation: none when empty. A negative cost goes to the core,
// which refuses it with its own text.
export function readMaintenanceCost(text: string): Reading<number | null> {
  const reading = readNumberText(text);
  if (reading.kind === 'blank') return { kind: 'ok', value: null };
  if (reading.kind === 'invalid') return refused(notANumberMessage('Coût'));
  return { kind: 'ok', value: reading.value };
}

export function maintenanceExpense(costText: string): number | null {
  const cost = readMaintenanceCost(costText);
  return cost.kind === 'ok' && cost.value !== null && cost.value > 0 ? cost.value : null;
}
