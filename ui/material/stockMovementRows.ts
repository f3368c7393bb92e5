// The stock history drawer's pure work: the movement types, the list's row texts, and the
// reading of the movement form before anything is sent.
import { formatAmount } from '../shell/amounts';
import { readNumberText } from '../shell/numberText';
import type { StockMovement } from '../shell/records';
import { readUnitPrice, shortTypeLabel } from './historyRows';
import { quantityWithUnit } from './stockQuantities';

export const stockMovementTypes = [
  { value: 'achat', label: 'Achat (augmente le stock, crée la dépense)' },
  { value: 'consommation', label: 'Consommation (diminue le stock, sans dépense)' },
  { value: 'ajustement', label: "Ajustement d'inventaire (correction, sans dépense)" },
] as const;

export const movementShortLabel = (type: string) => shortTypeLabel(stockMovementTypes, type);

// "+2 litre" for an adjustment up, "-3 litre" down, "5 litre" for the other types; then the
// price per unit when the movement has one.
export function movementQuantityText(movement: StockMovement, unit: string | null): string {
  const sign = movement.movement_type === 'ajustement' && movement.quantity > 0 ? '+' : '';
  const quantity = `${sign}${quantityWithUnit(movement.quantity, unit)}`;
  return movement.unit_price === null ? quantity : `${quantity} · ${formatAmount(movement.unit_price)}/unité`;
}

export interface MovementForm {
  type: string;
  quantity: string;
  unitPrice: string;
  account: string;
  date: string;
  note: string;
  post: string;
}

export interface MovementToSend {
  type: string;
  quantity: number;
  unitPrice: number | null;
  date: string;
  note: string | null;
  account: string;
  post: string | null;
}

const unitPriceLabel = 'Prix unitaire (FCFA)';

// The movement as it will be sent, or the refusal to show. An adjustment of 0 goes to the
// core, which refuses it with its own text; a blank price is a purchase without expense.
export function readMovementForm(form: MovementForm): { ok: MovementToSend } | { refusal: string } {
  const quantity = readNumberText(form.quantity);
  if (quantity.kind !== 'number' || (form.type !== 'ajustement' && quantity.value <= 0)) {
    return { refusal: 'Quantité invalide.' };
  }
  let unitPrice: number | null = null;
  if (form.type === 'achat') {
    // Refused when negative: the core would record such a price with no expense behind it.
    const price = readUnitPrice(form.unitPrice, unitPriceLabel);
    if (price.kind === 'refused') return { refusal: price.message };
    unitPrice = price.value ?? 0;
  }
  const note = form.note.trim();
  return {
    ok: {
      type: form.type,
      quantity: quantity.value,
      unitPrice,
      date: form.date,
      note: note === '' ? null : note,
      account: form.account,
      post: form.post === '' ? null : form.post,
    },
  };
}

// The expense a purchase will write, when it will write one: read as the save reads the form,
// so the preview never announces what the save would refuse.
export function purchaseExpense(form: MovementForm): number | null {
  const reading = readMovementForm(form);
  if (!('ok' in reading) || reading.ok.type !== 'achat') return null;
  const amount = reading.ok.quantity * (reading.ok.unitPrice ?? 0);
  return amount > 0 ? amount : null;
}
