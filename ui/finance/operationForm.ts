// The operation form as texts, how it opens (new or for correction), the amount made from a
// quantity and a unit price, and the reading of the texts into the values a save sends.
import { notANumberMessage, readNumberText } from '../shell/numberText';
import type { FinanceCategory, Rubrique, Transaction } from '../shell/records';

export type OperationKind = 'recette' | 'depense';

export interface OperationForm {
  id: string | null; // null for a new operation
  kind: string; // sent back as it is stored: the form cannot change it
  rubrique: string;
  category: string;
  quantity: string;
  unitPrice: string;
  amount: string;
  date: string;
  method: string;
  account: string;
  note: string;
  receipt: string;
  fundedBy: string;
  // The numbers of the operation being corrected: a field left as it opened sends them back
  // exactly (a linked expense is refused if its amount, quantity or unit price moves at all).
  stored: { amount: number; quantity: number | null; unitPrice: number | null } | null;
}

export const fieldLabels = {
  quantity: 'Quantité (optionnel)',
  unitPrice: 'Prix unitaire (optionnel)',
  amount: 'Montant total (FCFA)',
} as const;

export function incomeCategories(categories: readonly FinanceCategory[]): FinanceCategory[] {
  return categories.filter((c) => c.kind === 'recette');
}

export function postsOf(rubrique: string, categories: readonly FinanceCategory[]): FinanceCategory[] {
  return categories.filter((c) => c.kind === 'depense' && c.rubrique === rubrique);
}

export function firstPostOf(rubrique: string, categories: readonly FinanceCategory[]): string {
  return postsOf(rubrique, categories)[0]?.label ?? '';
}

const blank = { quantity: '', unitPrice: '', amount: '', method: 'especes', account: 'caisse', note: '', receipt: '', fundedBy: '' };

// A new income takes the first income category; a new expense the first rubrique and its first post.
export function newOperationForm(
  kind: OperationKind, categories: readonly FinanceCategory[], rubriques: readonly Rubrique[], today: string,
): OperationForm {
  const rubrique = kind === 'depense' ? (rubriques[0]?.code ?? '') : '';
  const category = kind === 'depense' ? firstPostOf(rubrique, categories) : (incomeCategories(categories)[0]?.label ?? '');
  return { id: null, kind, rubrique, category, date: today, stored: null, ...blank };
}

const numberText = (value: number | null) => (value === null ? '' : String(value));

export function editOperationForm(operation: Transaction, categories: readonly FinanceCategory[]): OperationForm {
  const kind = operation.kind;
  const post = kind !== 'recette' ? categories.find((c) => c.kind === 'depense' && c.label === operation.category) : undefined;
  return {
    id: operation.id,
    kind,
    rubrique: post?.rubrique ?? '',
    category: operation.category,
    quantity: numberText(operation.quantity),
    unitPrice: numberText(operation.unit_price),
    amount: numberText(operation.amount),
    date: operation.transaction_date,
    method: operation.method,
    account: operation.account,
    note: operation.note ?? '',
    receipt: operation.receipt_number ?? '',
    fundedBy: operation.funded_by_category ?? '',
    stored: { amount: operation.amount, quantity: operation.quantity, unitPrice: operation.unit_price },
  };
}

// The amount that a quantity and a unit price make, when both read as numbers above zero.
export function amountFromParts(quantity: string, unitPrice: string): string | null {
  const q = readNumberText(quantity);
  const p = readNumberText(unitPrice);
  if (q.kind !== 'number' || p.kind !== 'number' || q.value <= 0 || p.value <= 0) return null;
  return String(q.value * p.value);
}

export interface OperationValues {
  kind: string;
  category: string;
  amount: number;
  date: string;
  method: string;
  note: string | null;
  receipt: string | null;
  quantity: number | null;
  unitPrice: number | null;
  account: string;
  fundedBy: string | null;
}

type Reading<T> = { ok: true; value: T } | { ok: false; message: string };

function readOptional(text: string, label: string, stored: number | null | undefined): Reading<number | null> {
  if (stored !== undefined && text === numberText(stored)) return { ok: true, value: stored };
  const read = readNumberText(text);
  if (read.kind === 'invalid') return { ok: false, message: notANumberMessage(label) };
  return { ok: true, value: read.kind === 'number' ? read.value : null };
}

// The form's checks, in order, before any call: the amount, the category, then the optional
// quantity and unit price. A text that does not read entirely as one number is refused.
export function readOperationForm(form: OperationForm): Reading<OperationValues> {
  const amount = readOptional(form.amount, fieldLabels.amount, form.stored?.amount);
  if (!amount.ok) return amount;
  if (amount.value === null || !(amount.value > 0)) return { ok: false, message: 'Le montant doit être supérieur à zéro.' };
  if (!form.category)
    return {
      ok: false,
      message: form.kind === 'recette' ? 'Choisissez une source de financement.' : 'Choisissez un poste de dépense.',
    };
  const quantity = readOptional(form.quantity, fieldLabels.quantity, form.stored?.quantity);
  if (!quantity.ok) return quantity;
  const unitPrice = readOptional(form.unitPrice, fieldLabels.unitPrice, form.stored?.unitPrice);
  if (!unitPrice.ok) return unitPrice;
  return {
    ok: true,
    value: {
      kind: form.kind,
      category: form.category,
      amount: amount.value,
      date: form.date,
      method: form.method,
      note: form.note.trim() || null,
      receipt: form.receipt.trim() || null,
      quantity: quantity.value,
      unitPrice: unitPrice.value,
      account: form.account,
      fundedBy: form.kind !== 'recette' && form.fundedBy ? form.fundedBy : null,
    },
  };
}
