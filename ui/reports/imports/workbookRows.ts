// Workbooks (".xlsx") read with ExcelJS: the first sheet's rows as cell texts, and its header.
import ExcelJS from 'exceljs';
import { headerCells } from './headerRow';
import type { HeaderHint, ImportRow, ImportTable } from './importTypes';

const headerSearchRows = 10;

// A workbook date is a calendar day stored as UTC midnight (plus the time of day, if any).
function calendarDate(date: Date): string {
  if (Number.isNaN(date.getTime())) return '';
  const pad = (n: number, width: number) => String(n).padStart(width, '0');
  return `${pad(date.getUTCFullYear(), 4)}-${pad(date.getUTCMonth() + 1, 2)}-${pad(date.getUTCDate(), 2)}`;
}

// The text of one cell value. A formula reads as its stored result; an error value (#N/A)
// as its code. Rich text and link texts are left untrimmed for the readers to trim.
function cellText(value: ExcelJS.CellValue): string {
  if (value === null || value === undefined) return '';
  if (value instanceof Date) return calendarDate(value);
  if (typeof value === 'object') {
    if ('richText' in value) return value.richText.map((run) => run.text).join('');
    if ('formula' in value || 'sharedFormula' in value) {
      const result = value.result;
      return result === undefined || result === null || result === '' ? '' : cellText(result);
    }
    if ('hyperlink' in value) return cellText(value.text as ExcelJS.CellValue);
    if ('error' in value) return value.error;
  }
  return String(value).trim();
}

// A row's cells from column A to its last value; holes read as "".
function rowCells(row: ExcelJS.Row): string[] {
  const cells: string[] = [];
  row.eachCell({ includeEmpty: false }, (cell, column) => {
    // The value ExcelJS gives for a formula leaves out a stored result of 0: ask for the result.
    const value = cell.type === ExcelJS.ValueType.Formula ? { formula: cell.formula, result: cell.result } : cell.value;
    cells[column - 1] = cellText(value as ExcelJS.CellValue);
  });
  const filled = Array.from(cells, (cell) => cell ?? '');
  while (filled.length > 0 && filled[filled.length - 1] === '') filled.pop();
  return filled;
}

async function loadWorkbook(bytes: Uint8Array): Promise<ExcelJS.Workbook> {
  const workbook = new ExcelJS.Workbook();
  try {
    await workbook.xlsx.load(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength) as ArrayBuffer);
  } catch (error) {
    const detail = error instanceof Error ? error.message : String(error);
    throw new Error(`ce fichier n'est pas un classeur Excel (.xlsx) lisible (${detail}).`);
  }
  return workbook;
}

// Only the first sheet in tab order. Rows without a cell, or whose first cell begins with "#",
// are skipped; the header is the first of the first ten rows kept that the hint accepts, and
// the rows above it (a title) are dropped.
export async function readWorkbookTable(bytes: Uint8Array, headerHint: HeaderHint): Promise<ImportTable> {
  const sheet = (await loadWorkbook(bytes)).worksheets[0];
  if (!sheet) return { headerCols: null, rows: [] };
  const rows: ImportRow[] = [];
  sheet.eachRow({ includeEmpty: false }, (row, line) => {
    const cells = rowCells(row);
    if (cells.length > 0 && !cells[0].startsWith('#')) rows.push({ line, cells });
  });
  for (let i = 0; i < Math.min(headerSearchRows, rows.length); i++) {
    const headerCols = headerCells(rows[i].cells, headerHint);
    if (headerCols) return { headerCols, rows: rows.slice(i + 1) };
  }
  return { headerCols: null, rows };
}
