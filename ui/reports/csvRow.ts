// The CSV form of the reports: comma-separated, one line per row, no byte-order mark.
export type CsvCell = string | number;

// A cell that a spreadsheet would read as a formula starts with one of these.
const formulaStart = /^[=+\-@\t\r]/;
const needsQuotes = /[",\n\r]/;

function cellText(cell: CsvCell): string {
  if (typeof cell === 'number') return String(cell);
  // A partner or note such as =HYPERLINK(...) stays text when the file is opened.
  const text = formulaStart.test(cell) ? `'${cell}` : cell;
  return needsQuotes.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

export function csvRow(cells: readonly CsvCell[]): string {
  return cells.map(cellText).join(',');
}

// No line feed after the last line.
export function csvLines(rows: readonly (readonly CsvCell[])[]): string {
  return rows.map(csvRow).join('\n');
}
