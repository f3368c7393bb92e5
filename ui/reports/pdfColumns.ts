// The font size of a PDF table and the narrowest each of its columns may be drawn, so that what
// must stay whole does: a date, an amount or a number is never split across lines, and a word
// only when it is longer than its column can be. Those values are measured whole, and the words
// of each column by the longest, leaving out words wider than a third of the table (a note of 60
// letters), which wrap within their column whatever its width instead of squeezing the others to
// a letter each. A table whose columns cannot all hold their words at 11 points is drawn smaller,
// down to 9; past that, the longest words share the width left, the longest giving way first.
export type Measure = (text: string, bold: boolean) => number; // width at `largest` points

export interface MeasuredRow {
  cells: readonly (string | number)[];
  bold: boolean;
}

export interface TableColumns {
  fontSize: number;
  minimums: number[];
}

export const largest = 11;
const smallest = 9;
const slack = 1; // a point more than the drawing needs, so that rounding never wraps a value measured whole

// "2026-03-14", "14/03/2026", "1 259 368 449 FCFA", "-250 FCFA", "1234.5", "12 %".
const wholeValue = /^(\d{4}-\d{2}-\d{2}|\d{2}\/\d{2}\/\d{4}|[-+]?\d[\d ,.]*( ?[A-Za-z%]{1,5})?)$/;

// The one width that the extras above it are cut to, so that they sum to `room` at most.
function waterLevel(extras: number[], room: number): number {
  let left = Math.max(0, room);
  const sorted = [...extras].sort((a, b) => a - b);
  for (let i = 0; i < sorted.length; i += 1) {
    const share = left / (sorted.length - i);
    if (sorted[i] > share) return share;
    left -= sorted[i];
  }
  return Infinity;
}

const sum = (values: number[]) => values.reduce((total, value) => total + value, 0);

export function tableColumns(
  rows: Iterable<MeasuredRow>, columns: number, available: number, padding: number, measure: Measure,
): TableColumns {
  const whole = new Array<number>(columns).fill(0);
  const word = new Array<number>(columns).fill(0);
  for (const { cells, bold } of rows) {
    for (let k = 0; k < columns; k += 1) {
      const text = String(cells[k] ?? '').trim();
      if (wholeValue.test(text)) whole[k] = Math.max(whole[k], measure(text, bold));
      else {
        for (const part of text.split(/\s+/)) {
          const width = measure(part, bold);
          if (width <= available / 3) word[k] = Math.max(word[k], width);
        }
      }
    }
  }
  for (let fontSize = largest; ; fontSize -= 0.5) {
    const scale = fontSize / largest;
    const base = whole.map((width) => width * scale + padding + slack);
    const extras = word.map((width, k) => Math.max(0, width * scale + padding + slack - base[k]));
    const room = available - sum(base);
    if (sum(extras) <= room || fontSize <= smallest) {
      const level = waterLevel(extras, room);
      return { fontSize, minimums: base.map((width, k) => width + Math.min(extras[k], level)) };
    }
  }
}
