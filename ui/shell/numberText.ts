// Numbers typed by the user, read from the field's text: a number input of the web view drops
// what it cannot read as the user types ("1.500.000" would become 1.5), so amounts and
// quantities are text fields read here. Spaces (also no-break ones) group thousands, a comma
// or a point is the decimal mark, and nothing else may stand in the text.
export type NumberReading = { kind: 'number'; value: number } | { kind: 'blank' } | { kind: 'invalid' };

const groupSpaces = /[\s\u00a0\u202f]/g;
const plainNumber = /^[+-]?(\d+([.,]\d*)?|[.,]\d+)$/;

export function readNumberText(text: string): NumberReading {
  const compact = text.replace(groupSpaces, '');
  if (compact === '') return { kind: 'blank' };
  if (!plainNumber.test(compact)) return { kind: 'invalid' };
  const value = Number(compact.replace(',', '.'));
  return Number.isFinite(value) ? { kind: 'number', value } : { kind: 'invalid' };
}

// The refusal shown for a text that does not read entirely as one number.
export function notANumberMessage(label: string): string {
  return `« ${label} » n'est pas un nombre lisible : saisissez par exemple 1500000, 1 500 000 ou 1500,50.`;
}

// The largest magnitude the core stores (2^53 − 1: every whole number up to it is exact both in
// the page and in the database), and its refusal in the core's own words.
export const largestStoredNumber = Number.MAX_SAFE_INTEGER;

export const isStorable = (value: number) => Math.abs(value) <= largestStoredNumber;

export function outOfRangeMessage(label: string): string {
  return `${label} sort des limites admises (au plus 9 007 199 254 740 991 en valeur absolue).`;
}
