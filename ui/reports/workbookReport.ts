// The protected workbook of an export description: one sheet per table under the report's header
// rows (establishment, title line, filter line, column titles, QR code beside them), numbers kept
// as number cells, a "Résumé" sheet for the key figures, every sheet protected by the password.
import ExcelJS from 'exceljs';
import { bytesToBase64 } from '../shell/base64';
import { defaultExcelPassword, type ExportSpec, type ExportTable, type SummaryItem } from './exportSpec';
import { reportHeader, type ReportHeader, type Rgb } from './reportHeader';
import { sheetNamer } from './sheetNames';
import { sheetPasswordHash } from './sheetPassword';

const white = 'FFFFFFFF';
const titleLineColor = 'FF404A44';
const filterLineColor = 'FF5B655F';
const bodyTextColor = 'FF1F241F';
const ruleColor = 'FFE5E7EB';
const stripeColor = 'FFF4F8F6';
const qrPixels = 58;

const argb = (color: Rgb) => `FF${color.map((c) => c.toString(16).padStart(2, '0')).join('')}`.toUpperCase();
const solid = (color: string): ExcelJS.Fill => ({ type: 'pattern', pattern: 'solid', fgColor: { argb: color } });

// Cells can be selected and copied, nothing else: no optional permission is granted.
const permissions: Partial<ExcelJS.WorksheetProtection> = {
  selectLockedCells: true,
  selectUnlockedCells: true,
  formatCells: false,
  formatColumns: false,
  formatRows: false,
  insertColumns: false,
  insertRows: false,
  insertHyperlinks: false,
  deleteColumns: false,
  deleteRows: false,
  sort: false,
  autoFilter: false,
  pivotTables: false,
};
const spinCount = 100_000;

// The record the library's own protect() stores, with the password hash worked out here: the
// library's hashing took about 2 s a sheet in the page (sheetPassword.ts).
interface ProtectedSheet {
  sheetProtection: Partial<ExcelJS.WorksheetProtection> & {
    sheet: boolean;
    algorithmName: string;
    saltValue: string;
    hashValue: string;
  };
}

class WorkbookReport {
  readonly workbook = new ExcelJS.Workbook();
  readonly spec: ExportSpec;
  readonly header: ReportHeader;
  readonly accent: string;
  readonly lightAccent: string;
  readonly password: string;
  readonly qrImage: number;
  readonly nameSheet = sheetNamer();

  constructor(spec: ExportSpec, header: ReportHeader, now: Date) {
    this.spec = spec;
    this.header = header;
    this.accent = `FF${header.accentHex.toUpperCase()}`;
    this.lightAccent = argb(header.lightAccent);
    this.password = spec.excelPassword || defaultExcelPassword;
    this.workbook.creator = 'TIRAM — Suite CARVENO';
    this.workbook.created = now;
    this.qrImage = this.workbook.addImage({ base64: header.qrPngDataUrl, extension: 'png' });
  }

  get sheetCount(): number {
    return this.workbook.worksheets.length;
  }

  private placeQr(sheet: ExcelJS.Worksheet, column: number): void {
    sheet.addImage(this.qrImage, { tl: { col: column - 1, row: 0 }, ext: { width: qrPixels, height: qrPixels } });
  }

  private protect(sheet: ExcelJS.Worksheet): void {
    const salt = crypto.getRandomValues(new Uint8Array(16));
    (sheet as unknown as ProtectedSheet).sheetProtection = {
      sheet: true,
      algorithmName: 'SHA-512',
      saltValue: bytesToBase64(salt),
      spinCount,
      hashValue: bytesToBase64(sheetPasswordHash(this.password, salt, spinCount)),
      ...permissions,
    };
  }

  table(table: ExportTable): void {
    const { spec, header, accent } = this;
    const sheet = this.workbook.addWorksheet(this.nameSheet(table.heading || spec.title), {
      views: [{ state: 'frozen', ySplit: 4 }],
    });
    const columns = table.head.length;
    // The header rows span the table's columns, at least one when it has none.
    const span = Math.max(columns, 1);
    const mergeRow = (row: number) => {
      if (span > 1) sheet.mergeCells(row, 1, row, span);
    };

    mergeRow(1);
    const establishment = sheet.getCell(1, 1);
    establishment.value = header.establishment;
    establishment.font = { bold: true, size: 14, color: { argb: white } };
    establishment.alignment = { vertical: 'middle' };
    for (let k = 1; k <= span; k += 1) sheet.getCell(1, k).fill = solid(accent);
    sheet.getRow(1).height = 24;
    this.placeQr(sheet, span + 1);

    mergeRow(2);
    const titleLine = sheet.getCell(2, 1);
    titleLine.value = [
      spec.title + (table.heading ? ` — ${table.heading}` : ''),
      `Année scolaire ${spec.schoolYear}`,
      ...(header.inspectorate ? [header.inspectorate] : []),
    ].join(' — ');
    titleLine.font = { italic: true, size: 11, color: { argb: titleLineColor } };

    if (spec.filterNote) {
      mergeRow(3);
      const filterLine = sheet.getCell(3, 1);
      filterLine.value = spec.filterNote;
      filterLine.font = { italic: true, size: 10.5, color: { argb: filterLineColor } };
    }

    table.head.forEach((title, k) => {
      const cell = sheet.getCell(4, k + 1);
      cell.value = title;
      cell.font = { bold: true, size: 11, color: { argb: white } };
      cell.fill = solid(accent);
      cell.alignment = { vertical: 'middle' };
    });

    const rows = table.foot ? [...table.body, table.foot] : table.body;
    rows.forEach((cells, i) => {
      const row = sheet.getRow(5 + i);
      cells.forEach((value, k) => {
        row.getCell(k + 1).value = value;
      });
      this.styleBodyRow(row);
    });
    if (table.foot) this.styleFootRow(sheet.getRow(4 + rows.length));

    table.head.forEach((title, k) => {
      const longest = table.body.reduce((most, cells) => Math.max(most, String(cells[k] ?? '').length), title.length);
      sheet.getColumn(k + 1).width = Math.min(48, Math.max(11, longest + 2));
    });

    this.protect(sheet);
  }

  // Rows 5, 7, 9... are tinted, so the first body row is, as in the PDF report.
  private styleBodyRow(row: ExcelJS.Row): void {
    if (!row.hasValues) return;
    row.eachCell((cell) => {
      cell.border = { bottom: { style: 'thin', color: { argb: ruleColor } } };
      cell.font = { size: 11, color: { argb: bodyTextColor } };
    });
    if (row.number % 2 === 1) {
      for (let k = 1; k <= row.cellCount; k += 1) row.getCell(k).fill = solid(stripeColor);
    }
  }

  private styleFootRow(row: ExcelJS.Row): void {
    for (let k = 1; k <= row.cellCount; k += 1) {
      const cell = row.getCell(k);
      cell.font = { bold: true, size: 11, color: { argb: this.accent } };
      cell.fill = solid(this.lightAccent);
      cell.border = { top: { style: 'medium', color: { argb: this.accent } } };
    }
  }

  summary(items: SummaryItem[]): void {
    const { accent } = this;
    const sheet = this.workbook.addWorksheet(this.nameSheet('Résumé'));
    sheet.mergeCells('A1:B1');
    const title = sheet.getCell('A1');
    title.value = `${this.spec.title} — Résumé`;
    title.font = { bold: true, size: 14, color: { argb: white } };
    title.fill = solid(accent);
    sheet.getCell('B1').fill = solid(accent);
    sheet.getRow(1).height = 24;
    this.placeQr(sheet, 3);

    ['Indicateur', 'Valeur'].forEach((text, k) => {
      const cell = sheet.getCell(2, k + 1);
      cell.value = text;
      cell.font = { bold: true, size: 11, color: { argb: white } };
      cell.fill = solid(accent);
    });
    items.forEach((item, i) => {
      const label = sheet.getCell(3 + i, 1);
      label.value = item.label;
      label.font = { size: 11.5, color: { argb: bodyTextColor } };
      const value = sheet.getCell(3 + i, 2);
      value.value = item.value;
      value.font = { bold: true, size: 11.5, color: { argb: accent } };
    });
    sheet.getColumn(1).width = 42;
    sheet.getColumn(2).width = 30;

    this.protect(sheet);
  }

  async base64(): Promise<string> {
    return bytesToBase64(new Uint8Array(await this.workbook.xlsx.writeBuffer()));
  }
}

// `now` is the moment the user asked for the file: the edition date and the creation time.
export async function buildXlsxBase64(spec: ExportSpec, now: Date = new Date()): Promise<string> {
  const report = new WorkbookReport(spec, await reportHeader(spec, now), now);
  for (const table of spec.tables) report.table(table);
  if (spec.summary?.length) report.summary(spec.summary);
  // Spreadsheet programs refuse a workbook without a sheet: an empty report still gets its
  // header rows on one protected sheet.
  if (report.sheetCount === 0) report.table({ head: [], body: [] });
  return report.base64();
}
