// The expense post proposed for an item's name: the post of the same name, else the post of the
// first name pattern that matches (\b is an ASCII word boundary, so accented letters count as
// non-word characters), else none. Only posts that still exist are proposed.
import type { FinanceCategory } from '../shell/records';

export const expensePostPatterns: ReadonlyArray<readonly [RegExp, string]> = [
  [/papier/i, 'Papier'],
  [/encre|cartouche/i, 'Encre'],
  [/toner/i, 'Toners'],
  [/imprim[ée]s?\b/i, 'Imprimés'],
  [/blouse|uniforme/i, 'Blouses/uniformes'],
  [/javel|d[ée]tergent|savon|entretien/i, "Produits d'entretien"],
  [/table.?banc/i, 'Tables-bancs'],
  [/chaise/i, 'Chaises'],
  [/ventilateur|plafonnier/i, 'Ventilateurs/plafonniers'],
  [/climatiseur|split/i, 'Split'],
  [/vid[ée]oprojecteur/i, 'Vidéoprojecteur'],
  [/ordinateur|imprimante/i, 'Ordinateur + imprimante'],
  [/photocopieu/i, 'Photocopieur'],
  [/risographe/i, 'Risographe'],
  [/t[ée]l[ée]viseur/i, 'Téléviseur'],
  [/appareil photo/i, 'Appareil photo numérique'],
];

export function suggestExpensePost(itemName: string, categories: readonly FinanceCategory[]): string {
  const labels = new Set(categories.filter((c) => c.kind === 'depense').map((c) => c.label));
  if (labels.has(itemName)) return itemName;
  for (const [pattern, post] of expensePostPatterns) {
    if (pattern.test(itemName) && labels.has(post)) return post;
  }
  return '';
}

// Posts without a rubrique first (compared as "~"), then by code with numbers read as numbers
// (R2 before R10), then by label.
export function sortExpensePosts(categories: readonly FinanceCategory[]): FinanceCategory[] {
  const code = (c: FinanceCategory) => c.rubrique || '~';
  return [...categories].sort(
    (a, b) => code(a).localeCompare(code(b), undefined, { numeric: true }) || a.label.localeCompare(b.label),
  );
}
