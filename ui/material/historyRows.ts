// The history drawer's pure work: movement types, the filters of both tabs, and the reading of
// the forms' numbers, shared by the expense preview and the save so that what the preview
// announces is what the save writes.
import { notANumberMessage, readNumberText } from '../shell/numberText';
import type { EquipmentMaintenance, EquipmentMovement } from '../shell/records';

export const equipmentMovementTypes = [
  { value: 'entree', label: 'Entrée (augmente la quantité, crée la dépense)' },
  { value: 'sortie', label: 'Sortie (diminue la quantité, sans dépense)' },
  { value: 'affectation', label: "Affectation (change l'emplacement, sans effet sur la quantité)" },
] as const;

export const historyPageSize = 6;

// The label's text before " (", or the stored type when it is not in the list.
export function movementShortLabel(type: string): string {
  const label = equipmentMovementTypes.find((t) => t.value === type)?.label;
  return label ? label.split(' (')[0] : type;
}

export interface DateRange {
  from: string; // "%Y-%m-%d" or empty
  to: string;
}

const withinRange = (date: string, { from, to }: DateRange) => (!from || date >= from) && (!to || date <= to);

// `type` empty: every type.
export function filterMovements(
  movements: readonly EquipmentMovement[], type: string, range: DateRange,
): EquipmentMovement[] {
  return movements.filter((m) => (!type || m.movement_type === type) && withinRange(m.movement_date, range));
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

// The unit price of an entry: none when empty, never negative.
export function readUnitPrice(text: string): Reading<number | null> {
  const reading = readNumberText(text);
  if (reading.kind === 'blank') return { kind: 'ok', value: null };
  if (reading.kind === 'invalid') return refused(notANumberMessage('Prix unitaire'));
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
