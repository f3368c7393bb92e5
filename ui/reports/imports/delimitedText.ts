// Delimited text files (".csv", ".txt"): lines, the delimiter, quoted cells. Every character is
// looked at once and cells are cut as slices of their line, so the time grows with the file's
// length and no more; reading stops at the row limit.
import { ImportRefusal, importLimits, refusals } from './importLimits';

export type Delimiter = ';' | ',';

// One record of the file: its text (several lines when a quoted cell holds line breaks) and
// the 1-based number of the line it starts on.
export interface DelimitedLine {
  text: string;
  number: number;
}

export interface DelimitedText {
  delimiter: Delimiter;
  lines: DelimitedLine[]; // every kept record, the header's candidate first
}

const quote = 34;

function count(text: string, char: string): number {
  let found = 0;
  for (let at = text.indexOf(char); at >= 0; at = text.indexOf(char, at + 1)) found++;
  return found;
}

// From the whole line, quoted parts included; a tie (or neither) gives ";".
export function guessDelimiter(line: string): Delimiter {
  return count(line, ';') >= count(line, ',') ? ';' : ',';
}

// A double quote outside quotes opens a quoted part wherever it stands and is dropped; inside,
// "" gives one quote and a lone one closes. Cells are not trimmed. Splitting stops once the
// line has given more than maxCells cells.
export function splitDelimitedLine(line: string, delimiter: string, maxCells = Infinity): string[] {
  const separator = delimiter.charCodeAt(0);
  const cells: string[] = [];
  let pieces: string[] = [];
  let start = 0;
  let quoted = false;
  const endCell = (end: number) => {
    pieces.push(line.slice(start, end));
    cells.push(pieces.length === 1 ? pieces[0] : pieces.join(''));
    pieces = [];
  };
  for (let i = 0; i < line.length && cells.length <= maxCells; i++) {
    const char = line.charCodeAt(i);
    if (char === quote) {
      const doubled = quoted && line.charCodeAt(i + 1) === quote;
      pieces.push(line.slice(start, doubled ? i + 1 : i));
      if (doubled) i++;
      else quoted = !quoted;
      start = i + 1;
    } else if (char === separator && !quoted) {
      endCell(i);
      start = i + 1;
    }
  }
  if (cells.length <= maxCells) endCell(line.length);
  return cells;
}

// Blank lines, "#" comments and lines made only of separators (a spreadsheet's empty rows)
// hold no row.
const emptyLine = /^[\s;,]*$/;
const commentLine = /^\s*#/;
const isRetained = (line: string) => !emptyLine.test(line) && !commentLine.test(line);

// The file's physical lines: "\r\n" and "\n" end a line, a lone "\r" does not.
class LineCursor {
  private next = 0;
  number = 0;
  constructor(private readonly text: string) {}

  // The next line, or null past the end.
  read(): string | null {
    if (this.next > this.text.length) return null;
    const end = this.text.indexOf('\n', this.next);
    const stop = end < 0 ? this.text.length : end;
    const line = this.text.slice(this.next, stop > this.next && this.text.charCodeAt(stop - 1) === 13 ? stop - 1 : stop);
    this.next = end < 0 ? this.text.length + 1 : end + 1;
    this.number++;
    return line;
  }

  get position() {
    return { next: this.next, number: this.number };
  }

  rewind(position: { next: number; number: number }) {
    this.next = position.next;
    this.number = position.number;
  }
}

// Groups the lines into records. A kept line left inside quotes (an odd number of double
// quotes) goes on until the next line with an odd number closes them, blank and "#" lines
// included: the quoted cell holds line breaks. A quote that nothing closes runs to the end of
// its own line only. More records than the row limit refuse the file.
export function parseDelimitedText(text: string, fileName: string): DelimitedText {
  const cursor = new LineCursor(text);
  const lines: DelimitedLine[] = [];
  let delimiter: Delimiter = ';';
  for (let line = cursor.read(); line !== null; line = cursor.read()) {
    if (!isRetained(line)) continue;
    const number = cursor.number;
    if (lines.length === 0) delimiter = guessDelimiter(line);
    if (lines.length === importLimits.rows) throw new ImportRefusal(refusals.tooManyRows(fileName));
    let record = line;
    if (count(line, '"') % 2 === 1) {
      const opened = cursor.position;
      const parts = [line];
      let closed = false;
      for (let next = cursor.read(); next !== null; next = cursor.read()) {
        parts.push(next);
        closed = count(next, '"') % 2 === 1;
        if (closed) break;
      }
      if (closed) record = parts.join('\n');
      else cursor.rewind(opened);
    }
    lines.push({ text: record, number });
  }
  return { delimiter, lines };
}
