// The font size of a PDF table and the narrowest each of its columns may be drawn, so that what
// must stay whole does: a date, an amount or a number is never split across lines, and a word
// only when it is longer than its column can be. Those values are measured whole, and the words
// of each column by the longest, leaving out words wider than a third of the table (a note of 60
// letters), which wrap within their column whatever its width instead of squeezing the others to
// a letter each. A table whose columns cannot all hold their words at 11 points is drawn smaller,
// down to 9; past that, each column keeps at least its widest piece of a word (up to a slash or a
// hyphen, where the word may break: "Maintenance/"), and the columns of the longest words give
// way first. Only when even the pieces cannot all fit are they cut, in the same order.
import { piecesOf, wordsOf } from './pdfLineBreaks';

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
// A hair more than the text needs, so that rounding never wraps a value measured whole: the cells
// are wrapped with the same measure (a whole point a column crowded a nine-column journal).
const slack = 0.01;

// "2026-03-14", "14/03/2026", "1 259 368 449 FCFA", "-250 FCFA", "1234.5", "12 %".
const wholeValue = /^(\d{4}-\d{2}-\d{2}|\d{2}\/\d{2}\/\d{4}|[-+]?\d[\d ,.]*( ?[A-Za-z%]{1,5})?)$/;

const sum = (values: number[]) => values.reduce((total, value) => total + value, 0);

export function tableColumns(
  rows: Iterable<MeasuredRow>, columns: number, available: number, padding: number, measure: Measure,
): TableColumns {
  const whole = new Array<number>(columns).fill(0);
  const word = new Array<number>(columns).fill(0);
  const piece = new Array<number>(columns).fill(0);
  for (const { cells, bold } of rows) {
    for (let k = 0; k < columns; k += 1) {
      const text = String(cells[k] ?? '').trim();
      if (wholeValue.test(text)) whole[k] = Math.max(whole[k], measure(text, bold));
      else {
        for (const part of wordsOf(text)) {
          const width = measure(part, bold);
          if (width > available / 3) continue;
          word[k] = Math.max(word[k], width);
          const pieces = piecesOf(part);
          piece[k] = Math.max(piece[k], pieces.length === 1 ? width : Math.max(...pieces.map((p) => measure(p, bold))));
        }
      }
    }
  }
  // Each column's width `floor` at least, `wanted` where the table has room: the column that
  // wants the most gives way first, down to its floor if need be, then the next, so that as few
  // columns as may be break their words, and the longest words rather than short codes.
  const giveWay = (floor: number[], wanted: number[]) => {
    const widths = wanted.map((width, k) => Math.max(width, floor[k]));
    let excess = sum(widths) - available;
    for (const k of widths.map((_, k) => k).sort((a, b) => widths[b] - widths[a])) {
      const cut = Math.min(Math.max(0, excess), widths[k] - floor[k]);
      widths[k] -= cut;
      excess -= cut;
    }
    return widths;
  };
  for (let fontSize = largest; ; fontSize -= 0.5) {
    const drawn = (widths: number[]) => widths.map((width) => width * (fontSize / largest) + padding + slack);
    const [wholes, words] = [drawn(whole), drawn(word)];
    const wanted = words.map((width, k) => Math.max(width, wholes[k]));
    if (sum(wanted) <= available) return { fontSize, minimums: wanted };
    if (fontSize > smallest) continue;
    const pieces = drawn(piece).map((width, k) => Math.max(width, wholes[k]));
    if (sum(pieces) <= available) return { fontSize, minimums: giveWay(pieces, wanted) };
    return { fontSize, minimums: giveWay(wholes, pieces) };
  }
}
