// Delimited text files (".csv", ".txt"): lines, the delimiter, quoted cells and the header.
import { headerCells } from './headerRow';
import type { HeaderHint } from './importTypes';

export type Delimiter = ';' | ',';

// One record of the file: its text (several lines when a quoted cell holds line breaks) and
// the 1-based number of the line it starts on.
export interface DelimitedLine {
  text: string;
  number: number;
}

export interface DelimitedText {
  delimiter: Delimiter;
  headerCols: string[] | null;
  dataLines: DelimitedLine[];
}

const count = (text: string, char: string) => text.split(char).length - 1;

// From the whole line, quoted parts included; a tie (or neither) gives ";".
export function guessDelimiter(line: string): Delimiter {
  return count(line, ';') >= count(line, ',') ? ';' : ',';
}

// A double quote outside quotes opens a quoted part wherever it stands and is dropped; inside,
// "" gives one quote and a lone one closes. Cells are not trimmed.
export function splitDelimitedLine(line: string, delimiter: string): string[] {
  const cells: string[] = [];
  let cell = '';
  let quoted = false;
  for (let i = 0; i < line.length; i++) {
    const char = line[i];
    if (quoted) {
      if (char !== '"') cell += char;
      else if (line[i + 1] === '"') {
        cell += '"';
        i++;
      } else quoted = false;
    } else if (char === '"') quoted = true;
    else if (char === delimiter) {
      cells.push(cell);
      cell = '';
    } else cell += char;
  }
  cells.push(cell);
  return cells;
}

const isRetained = (line: string) => {
  const trimmed = line.trim();
  return trimmed !== '' && !trimmed.startsWith('#');
};

// Groups the lines into records. A line left inside quotes (an odd number of double quotes)
// goes on until the next line with an odd number closes them, blank and "#" lines included:
// the quoted cell holds line breaks. A quote that nothing closes runs to the end of its own
// line only.
function records(lines: readonly string[]): DelimitedLine[] {
  const closingLine = new Array<number>(lines.length).fill(-1);
  let nextOdd = -1;
  for (let i = lines.length - 1; i >= 0; i--) {
    closingLine[i] = nextOdd;
    if (count(lines[i], '"') % 2 === 1) nextOdd = i;
  }
  const result: DelimitedLine[] = [];
  for (let i = 0; i < lines.length; i++) {
    if (!isRetained(lines[i])) continue;
    let last = i;
    if (count(lines[i], '"') % 2 === 1 && closingLine[i] >= 0) last = closingLine[i];
    result.push({ text: lines.slice(i, last + 1).join('\n'), number: i + 1 });
    i = last;
  }
  return result;
}

// "\r\n" and "\n" end a line, a lone "\r" does not. Only the first record is tried as the header.
export function parseDelimitedText(text: string, headerHint: HeaderHint): DelimitedText {
  const lines = text.split('\n').map((line) => (line.endsWith('\r') ? line.slice(0, -1) : line));
  const all = records(lines);
  if (all.length === 0) return { delimiter: ';', headerCols: null, dataLines: [] };
  const delimiter = guessDelimiter(lines[all[0].number - 1]);
  const headerCols = headerCells(splitDelimitedLine(all[0].text, delimiter), headerHint);
  return { delimiter, headerCols, dataLines: headerCols ? all.slice(1) : all };
}
