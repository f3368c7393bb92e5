// The rows of a chosen file, before any header is looked for: what the reading worker does.
// Control characters (NUL and the others below the space, but the tab and the line feed of a
// cell written on several lines) are removed from every cell: nothing a register holds needs
// them, and a stored NUL would cut texts short in other programs.
import { base64ToBytes } from '../../shell/base64';
import { errorText } from '../../shell/errorText';
import { parseDelimitedText, splitDelimitedLine } from './delimitedText';
import { ImportRefusal, importLimits, refusals } from './importLimits';
import type { ImportRow } from './importTypes';
import { readWorkbookRows } from './workbookRows';

export type ImportSource =
  | { kind: 'text'; fileName: string; text: string }
  | { kind: 'workbook'; fileName: string; base64: string };

export interface FileRows {
  rows: ImportRow[];
  headerSearch: number; // how many of the first rows may be the header
}

const controlCharacters = /[\u0000-\u0008\u000b-\u001f]/g;
const clean = (cell: string) => cell.replace(controlCharacters, '');

function textRows(text: string, fileName: string): ImportRow[] {
  const { delimiter, lines } = parseDelimitedText(text, fileName);
  return lines.map((line) => {
    const cells = splitDelimitedLine(line.text, delimiter, importLimits.columns);
    if (cells.length > importLimits.columns) throw new ImportRefusal(refusals.tooManyColumns(fileName, line.number));
    return { line: line.number, cells: cells.map((cell) => cell.trim()) };
  });
}

// Cells cleaned; a cell longer than any spreadsheet's refuses the file (the review would
// have to draw it).
function cleaned(rows: ImportRow[], fileName: string): ImportRow[] {
  return rows.map((row) => ({
    line: row.line,
    cells: row.cells.map((cell) => {
      if (cell.length > importLimits.cellLength) throw new ImportRefusal(refusals.cellTooLong(fileName, row.line));
      return clean(cell);
    }),
  }));
}

async function rowsOf(source: ImportSource): Promise<FileRows> {
  if (source.kind === 'text') return { rows: cleaned(textRows(source.text, source.fileName), source.fileName), headerSearch: 1 };
  const rows = await readWorkbookRows(base64ToBytes(source.base64), source.fileName);
  return { rows: cleaned(rows, source.fileName), headerSearch: 10 };
}

// Fails with a French text naming the file, whatever went wrong.
export async function readFileRows(source: ImportSource): Promise<FileRows> {
  try {
    return await rowsOf(source);
  } catch (error) {
    if (error instanceof ImportRefusal) throw error;
    throw new ImportRefusal(refusals.unreadable(source.fileName, errorText(error)));
  }
}
