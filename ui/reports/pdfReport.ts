// The PDF report of an export description: a coloured band with the establishment, the title and
// the QR code on every page, the filter line, the tables, the summary box, the signature blocks,
// and a footer with the edition date and "Page p / n" on every page. A4 portrait, in points.
import { jsPDF } from 'jspdf';
import { autoTable } from 'jspdf-autotable';
import type { ExportSpec, ExportTable, SummaryItem } from './exportSpec';
import { largest, tableColumns, type MeasuredRow } from './pdfColumns';
import { wrapCellText } from './pdfLineBreaks';
import { reportHeader, type ReportHeader, type Rgb } from './reportHeader';

const margin = 40;
const qrSize = 46;
const muted: Rgb = [80, 84, 80];
const darkGrey: Rgb = [50, 50, 50];
const bodyText: Rgb = [35, 35, 35];
const pale: Rgb = [244, 248, 246];
const black: Rgb = [0, 0, 0];
const productName = 'TIRAM — Suite CARVENO';
const cellPadding = 5;

class PdfReport {
  readonly doc: jsPDF;
  readonly width: number;
  readonly height: number;
  readonly spec: ExportSpec;
  readonly header: ReportHeader;
  readonly bandHeight: number;
  readonly contentTop: number;
  readonly productLine: string;
  readonly titleRight: number;
  readonly name: { size: number; lines: string[] };
  private readonly bandedPages = new Set<number>();
  y: number;

  constructor(spec: ExportSpec, header: ReportHeader) {
    // Compressed streams: a 2,000-row report weighs about 250 kB instead of 3 MB.
    this.doc = new jsPDF({ orientation: 'portrait', unit: 'pt', format: 'a4', compress: true });
    this.width = this.doc.internal.pageSize.getWidth();
    this.height = this.doc.internal.pageSize.getHeight();
    this.spec = spec;
    this.header = header;
    this.bandHeight = header.inspectorate ? 86 : 72;
    this.contentTop = this.bandHeight + 22;
    this.productLine = `${productName} — Année scolaire ${spec.schoolYear}`;
    this.titleRight = this.width - margin - qrSize - 14;
    this.name = this.nameLayout();
    this.drawBand();
    this.y = this.contentTop;
  }

  private font(style: 'normal' | 'bold' | 'italic', size: number, color: Rgb): void {
    this.doc.setFont('times', style);
    this.doc.setFontSize(size);
    this.doc.setTextColor(...color);
  }

  private textWidth(text: string, style: 'normal' | 'bold', size: number): number {
    this.doc.setFont('times', style);
    this.doc.setFontSize(size);
    return this.doc.getTextWidth(text);
  }

  // Widths of cell texts at the tables' largest size, each text measured once per document.
  private readonly cellWidths = new Map<string, number>();
  private cellWidth(text: string, bold: boolean): number {
    const key = (bold ? 'b' : 'n') + text;
    let width = this.cellWidths.get(key);
    if (width === undefined) {
      width = this.textWidth(text, bold ? 'bold' : 'normal', largest);
      this.cellWidths.set(key, width);
    }
    return width;
  }

  private *measuredRows(table: ExportTable): Iterable<MeasuredRow> {
    yield { cells: table.head, bold: true };
    for (const cells of table.body) yield { cells, bold: false };
    if (table.foot) yield { cells: table.foot, bold: true };
  }

  private get currentPage(): number {
    return this.doc.getCurrentPageInfo().pageNumber;
  }

  // The establishment in bold, at 16 points when it fits the room of the band's left texts (the
  // product line, the inspectorate line, and at least half the width before the title's edge);
  // a longer name is drawn smaller, down to 10 points, then wrapped, on two lines at most (down
  // to 7 points), so that the title always keeps its place beside it.
  private nameLayout(): { size: number; lines: string[] } {
    const { doc, header } = this;
    const room = Math.max(
      this.textWidth(this.productLine, 'normal', 11),
      header.inspectorate ? this.textWidth(header.inspectorate, 'normal', 11) : 0,
      (this.titleRight - margin - 18) / 2,
    );
    let size = 16;
    while (size > 10 && this.textWidth(header.establishment, 'bold', size) > room) size -= 0.5;
    if (this.textWidth(header.establishment, 'bold', size) <= room) return { size, lines: [header.establishment] };
    let lines: string[] = doc.splitTextToSize(header.establishment, room);
    while (size > 7 && lines.length > 2) {
      size -= 0.5;
      doc.setFontSize(size);
      lines = doc.splitTextToSize(header.establishment, room);
    }
    return { size, lines };
  }

  // The band goes once on each page, whoever added the page (a table continuing adds its own).
  private drawBand(): void {
    if (this.bandedPages.has(this.currentPage)) return;
    this.bandedPages.add(this.currentPage);
    const { doc, width, bandHeight, header } = this;
    doc.setFillColor(...header.accent);
    doc.rect(0, 0, width, bandHeight, 'F');

    // The name's last line stands where a one-line name does.
    const { size, lines } = this.name;
    this.font('bold', size, [255, 255, 255]);
    lines.forEach((line, i) => doc.text(line, margin, 30 - (lines.length - 1 - i) * size * 1.15));
    this.font('normal', 11, [255, 255, 255]);
    doc.text(this.productLine, margin, 49);
    if (header.inspectorate) doc.text(header.inspectorate, margin, 64);

    const qrLeft = width - margin - qrSize;
    const qrTop = (bandHeight - qrSize) / 2;
    doc.setFillColor(255, 255, 255);
    doc.roundedRect(qrLeft - 5, qrTop - 5, qrSize + 10, qrSize + 10, 3, 3, 'F');
    doc.addImage(header.qrPngDataUrl, 'PNG', qrLeft, qrTop, qrSize, qrSize, 'qr');

    this.drawTitle(this.titleRight);
    doc.setTextColor(...black);
  }

  // The title, upper-cased, right-aligned before the QR code: shrunk from 13 to 9 points to fit
  // beside the band's left texts, wrapped only if still too wide, centred on the band.
  private drawTitle(right: number): void {
    const { doc, header } = this;
    const title = this.spec.title.toUpperCase();
    const leftWidth = Math.max(
      ...this.name.lines.map((line) => this.textWidth(line, 'bold', this.name.size)),
      this.textWidth(this.productLine, 'normal', 11),
      header.inspectorate ? this.textWidth(header.inspectorate, 'normal', 11) : 0,
    );
    const available = Math.max(80, right - (margin + leftWidth + 18));
    let size = 13;
    while (size > 9 && this.textWidth(title, 'bold', size) > available) size -= 0.5;
    const lines: string[] = this.textWidth(title, 'bold', size) > available ? doc.splitTextToSize(title, available) : [title];
    const lineHeight = size * 1.15;
    const firstBaseline = this.bandHeight / 2 + 5 - ((lines.length - 1) * lineHeight) / 2;
    this.font('bold', size, [255, 255, 255]);
    lines.forEach((line, i) => doc.text(line, right, firstBaseline + i * lineHeight, { align: 'right' }));
  }

  private newPage(): void {
    this.doc.addPage();
    this.drawBand();
    this.y = this.contentTop;
  }

  filterNote(note: string): void {
    this.font('italic', 10.5, muted);
    this.doc.text(note, margin, this.y);
    this.doc.setTextColor(...black);
    this.y += 16;
  }

  table(table: ExportTable): void {
    const { doc, header } = this;
    if (table.heading) {
      if (this.y > this.height - 90) this.newPage();
      this.font('bold', 12.5, header.accent);
      doc.text(table.heading, margin, this.y);
      doc.setTextColor(...black);
      this.y += 12;
    }
    let bottom = this.y;
    const { fontSize, minimums } = tableColumns(this.measuredRows(table), table.head.length, this.width - 2 * margin,
      2 * cellPadding, (text, bold) => this.cellWidth(text, bold));
    autoTable(doc, {
      startY: this.y,
      theme: 'striped',
      margin: { left: margin, right: margin, top: this.contentTop, bottom: 40 },
      head: [table.head],
      body: table.body,
      foot: table.foot ? [table.foot] : undefined,
      showFoot: 'lastPage',
      // Lines end where the table's words may break, not wherever jsPDF would cut a word; the
      // cell's font is set when this runs.
      styles: { font: 'times', fontSize, cellPadding, overflow: (text, width) => wrapCellText(text, width, (line) => doc.getTextWidth(line)) },
      columnStyles: Object.fromEntries(minimums.map((minCellWidth, k) => [k, { minCellWidth }])),
      headStyles: { fontStyle: 'bold', textColor: [255, 255, 255], fillColor: header.accent },
      bodyStyles: { textColor: bodyText },
      // The theme's own grey would tint the first row of each pair; the report's pale does.
      alternateRowStyles: { fillColor: pale },
      footStyles: { fontStyle: 'bold', textColor: header.accent, fillColor: header.lightAccent },
      willDrawPage: () => this.drawBand(),
      didDrawPage: (data) => {
        bottom = data.cursor?.y ?? bottom;
      },
    });
    this.y = bottom + 24;
  }

  // Started on a new page when the whole box does not fit above the footer, so that it never
  // runs over it (a box taller than a page still starts at the top of one).
  summary(items: SummaryItem[]): void {
    const { doc, width, header } = this;
    const boxHeight = 19 * items.length + 18;
    const overflows = this.y + boxHeight > this.height - 46 && this.y > this.contentTop;
    if (this.y > this.height - 90 || overflows) this.newPage();
    const top = this.y;
    doc.setFillColor(...pale);
    doc.setDrawColor(...header.accent);
    doc.rect(margin, top, width - 2 * margin, boxHeight, 'FD');
    items.forEach((item, i) => {
      const baseline = top + 25 + 19 * i;
      this.font('normal', 12, darkGrey);
      doc.text(item.label, 54, baseline);
      this.font('bold', 12, header.accent);
      doc.text(item.value, width - 54, baseline, { align: 'right' });
    });
    doc.setTextColor(...black);
    this.y = top + boxHeight + 26;
  }

  signatures(titles: readonly string[]): void {
    const { doc, width } = this;
    if (this.y > this.height - 142) this.newPage();
    this.font('normal', 10.5, darkGrey);
    const place = this.spec.establishmentName || "l'établissement";
    doc.text(`Fait à ${place}, le ${this.header.editionDate}`, margin, this.y);
    this.y += 32;

    const gap = 16;
    const columnWidth = (width - 2 * margin - gap * (titles.length - 1)) / titles.length;
    titles.forEach((title, k) => {
      const x = margin + k * (columnWidth + gap);
      this.font('bold', 10.5, this.header.accent);
      const lines: string[] = doc.splitTextToSize(title, columnWidth);
      doc.text(lines, x, this.y, { lineHeightFactor: 1.15 });
      const ruleY = this.y + 13 * lines.length + 30;
      doc.setDrawColor(180, 180, 180);
      doc.setLineWidth(0.5);
      doc.line(x, ruleY, x + columnWidth, ruleY);
      this.font('italic', 9, muted);
      doc.text('Nom et signature', x, this.y + 13 * lines.length + 43);
    });
    doc.setTextColor(...black);
    this.y += 96;
  }

  // Last, once the page count is known.
  footers(): void {
    const { doc, width, height } = this;
    const pages = doc.getNumberOfPages();
    for (let page = 1; page <= pages; page += 1) {
      doc.setPage(page);
      doc.setDrawColor(200, 200, 200);
      doc.setLineWidth(0.5);
      doc.line(margin, height - 46, width - margin, height - 46);
      this.font('normal', 9, muted);
      doc.text(productName, margin, height - 30);
      doc.text(`Édité le ${this.header.editionDate} — Page ${page} / ${pages}`, width - margin, height - 30, {
        align: 'right',
      });
    }
    doc.setTextColor(...black);
  }

  // jsPDF gives "data:application/pdf;filename=generated.pdf;base64,…": the Base64 follows the first comma.
  base64(): string {
    const uri = this.doc.output('datauristring');
    const comma = uri.indexOf(',');
    return comma < 0 ? '' : uri.slice(comma + 1);
  }
}

// `now` is the moment the user asked for the file: its day is the edition date.
export async function buildPdfBase64(spec: ExportSpec, now: Date = new Date()): Promise<string> {
  const report = new PdfReport(spec, await reportHeader(spec, now));
  if (spec.filterNote) report.filterNote(spec.filterNote);
  for (const table of spec.tables) report.table(table);
  if (spec.summary?.length) report.summary(spec.summary);
  if (spec.signatures?.length) report.signatures(spec.signatures);
  report.footers();
  return report.base64();
}
