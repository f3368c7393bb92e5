// The template workbook offered by each import: one sheet with the headers on the page's
// colour, a row of examples, and a drop-down on every column with choices.
import ExcelJS from 'exceljs';
import { bytesToBase64 } from '../../shell/base64';
import { defaultAccentColor } from '../exportSpec';
import type { ImportColumn } from './importTypes';

const lastValidatedRow = 2000;
// Rows below the validated ones that hold the choices no inline list can carry; their first
// cell begins with "#", so reading the template back skips them.
const firstChoiceRow = lastValidatedRow + 1;
const inlineListLimit = 255; // characters of an inline list, quotes included

// ExcelJS validates a whole range at once at run time, but its types leave that out.
interface RangeValidations {
  dataValidations: { add(range: string, validation: ExcelJS.DataValidation): void };
}

const middle: Partial<ExcelJS.Alignment> = { vertical: 'middle' };
const solid = (argb: string): ExcelJS.Fill => ({ type: 'pattern', pattern: 'solid', fgColor: { argb } });

function columnWidth(column: ImportColumn): number {
  if (column.width !== undefined) return column.width;
  const lengths = [16, column.header.length, String(column.example ?? '').length, ...(column.choices ?? []).map((c) => c.length)];
  return Math.min(44, Math.max(...lengths) + 3);
}

// An inline list is one text separated by commas, so a choice holding a comma (or a quote)
// would reach the drop-down cut in pieces: such a list is written in a hidden row and the
// validation points at it.
function listFormula(sheet: ExcelJS.Worksheet, column: ImportColumn, choices: readonly string[], row: () => number): string {
  const inline = `"${choices.join(',')}"`;
  if (!choices.some((choice) => /[,"]/.test(choice)) && inline.length <= inlineListLimit) return inline;
  const listRow = sheet.getRow(row());
  listRow.getCell(1).value = `# Choix de la colonne ${column.header}`;
  choices.forEach((choice, index) => (listRow.getCell(index + 2).value = choice));
  listRow.hidden = true;
  const last = sheet.getColumn(choices.length + 1).letter;
  return `$B$${listRow.number}:$${last}$${listRow.number}`;
}

// Base64 text of the ".xlsx" bytes.
export async function buildImportTemplate(
  sheetName: string, accentColor: string | null | undefined, columns: readonly ImportColumn[],
): Promise<string> {
  const workbook = new ExcelJS.Workbook();
  workbook.creator = 'TIRAM — Suite CARVENO';
  workbook.created = new Date();
  const accent = `FF${(accentColor ?? defaultAccentColor).slice(1).toUpperCase()}`;
  const sheet = workbook.addWorksheet(sheetName, { views: [{ state: 'frozen', ySplit: 1 }] });

  const headers = sheet.getRow(1);
  headers.height = 22;
  const examples = sheet.getRow(2);
  examples.height = 20;
  let nextChoiceRow = firstChoiceRow;
  columns.forEach((column, index) => {
    const header = headers.getCell(index + 1);
    header.value = column.header;
    header.font = { bold: true, size: 12, color: { argb: 'FFFFFFFF' } };
    header.fill = solid(accent);
    header.alignment = middle;

    const example = examples.getCell(index + 1);
    example.value = column.example ?? '';
    example.font = { italic: true, size: 12, color: { argb: 'FF8A8F8A' } };
    example.fill = solid('FFF4F8F6');
    example.alignment = middle;

    const sheetColumn = sheet.getColumn(index + 1);
    sheetColumn.width = columnWidth(column);
    const choices = column.choices ?? [];
    if (choices.length === 0) return;
    (sheet as unknown as RangeValidations).dataValidations.add(`${sheetColumn.letter}2:${sheetColumn.letter}${lastValidatedRow}`, {
      type: 'list',
      allowBlank: !column.required,
      formulae: [listFormula(sheet, column, choices, () => nextChoiceRow++)],
      showErrorMessage: true,
      errorStyle: 'warning',
      errorTitle: 'Valeur non reconnue',
      error: `Valeur libre acceptée mais non reconnue automatiquement — préférez l'une de : ${choices.join(', ')}.`,
    });
  });

  const bytes = await workbook.xlsx.writeBuffer();
  return bytesToBase64(new Uint8Array(bytes));
}
