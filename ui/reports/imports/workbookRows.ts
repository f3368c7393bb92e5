// Workbooks (".xlsx") read with ExcelJS: the first sheet's rows as cell texts.
import ExcelJS from 'exceljs';
import { ImportRefusal, refusals } from './importLimits';
import type { ImportRow } from './importTypes';
import { boundedWorkbook } from './workbookParts';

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

async function loadWorkbook(bytes: Uint8Array, fileName: string): Promise<ExcelJS.Workbook> {
  const parts = await boundedWorkbook(bytes, fileName);
  const workbook = new ExcelJS.Workbook();
  try {
    await workbook.xlsx.load(parts.buffer as ArrayBuffer);
  } catch {
    // ExcelJS's own texts ("Cannot set properties of undefined") tell the user nothing.
    throw new ImportRefusal(refusals.notWorkbook(fileName));
  }
  return workbook;
}

// The first sheet's rows in tab order. Rows without a cell, or whose first cell begins with
// "#", are skipped.
export async function readWorkbookRows(bytes: Uint8Array, fileName: string): Promise<ImportRow[]> {
  const sheet = (await loadWorkbook(bytes, fileName)).worksheets[0];
  const rows: ImportRow[] = [];
  sheet?.eachRow({ includeEmpty: false }, (row, line) => {
    const cells = rowCells(row);
    if (cells.length > 0 && !cells[0].startsWith('#')) rows.push({ line, cells });
  });
  return rows;
}
