// The page side's fixed finance vocabulary, shared by the finance pages, the operations import,
// the reports and the dashboard: payment methods and accounts with their labels, copies of the
// core's default income labels and built-in rubrique codes (in the core's order), the map from
// an expense post to its rubrique, the labels of a kind and of an account, the colours of the money figures and of a category.
import { navItemFor } from '../shell/navigation';
import { seriesColor } from '../shell/palette';
import type { FinanceCategory } from '../shell/records';

// The Finances page's own colour, the light one whatever the theme (exports, new income, import).
export const financesAccent = navItemFor('finances').color;

export const paymentMethods = [
  { value: 'especes', label: 'Espèces' },
  { value: 'mobile_money', label: 'Mobile money' },
  { value: 'cheque', label: 'Chèque' },
  { value: 'virement', label: 'Virement' },
] as const;

// The label of a stored method; a value outside the list (an import's, an old file's) shows as stored.
export function paymentMethodLabel(value: string): string {
  return paymentMethods.find((method) => method.value === value)?.label ?? value;
}

export const financeAccounts = [
  { value: 'caisse', label: 'Caisse' },
  { value: 'banque', label: 'Banque' },
] as const;

// Income, expenses, the cash box and the bank, in every figure card and chart of money.
export const moneyColors = { income: '#15803d', expense: '#b91c1c', cash: '#0ea5e9', bank: '#6366f1' } as const;

// The label of an operation's kind; anything but an income reads as an expense.
export const operationKindLabel = (kind: string): string => (kind === 'recette' ? 'Recette' : 'Dépense');

// The stored account capitalised, not looked up: the core keeps any account text.
export const accountLabel = (account: string): string => account.charAt(0).toUpperCase() + account.slice(1);

const officialIncomeSources = [
  'Frais d\'inscription (3 000 à 5 000 FCFA)',
  'Contribution des partenaires',
  'Contribution des collectivités locales',
  'Produits des manifestations socioculturelles',
  'Location d\'infrastructures et d\'équipements',
  'Subventions',
  'Dons et legs',
] as const;

export const officialRubriqueCodes = ['R1', 'R2', 'R3', 'R4', 'R5', 'R6', 'R7', 'R8', 'R9'] as const;

// Income categories have no rubrique and stay out of the map; a later label wins.
export function rubriqueByLabel(categories: readonly FinanceCategory[]): Map<string, string> {
  const map = new Map<string, string>();
  for (const category of categories) if (category.rubrique) map.set(category.label, category.rubrique);
  return map;
}

// An income takes its colour from its place among the default sources, an expense from its
// rubrique's place among the built-in codes; anything else takes the first colour.
export function categoryColor(
  kind: string, label: string, rubriques: ReadonlyMap<string, string>, dark = false,
): string {
  if (kind === 'recette') return seriesColor<string>(label, officialIncomeSources, dark);
  return seriesColor<string>(rubriques.get(label) ?? '', officialRubriqueCodes, dark);
}
