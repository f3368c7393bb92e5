// Reads the file the user chose into one table of rows of cell texts, each row with the line
// it comes from: delimited text for ".csv" and ".txt", a workbook for anything else.
import { base64ToBytes } from '../../shell/base64';
import { api } from '../../shell/commands';
import { parseDelimitedText, splitDelimitedLine } from './delimitedText';
import type { HeaderHint, ImportTable } from './importTypes';
import { readWorkbookTable } from './workbookRows';

export async function readImportFile(path: string, headerHint: HeaderHint): Promise<ImportTable> {
  const extension = path.slice(path.lastIndexOf('.') + 1).toLowerCase();
  if (extension === 'csv' || extension === 'txt') {
    const { delimiter, headerCols, dataLines } = parseDelimitedText(await api.readTextFile(path), headerHint);
    const rows = dataLines.map((line) => ({
      line: line.number,
      cells: splitDelimitedLine(line.text, delimiter).map((cell) => cell.trim()),
    }));
    return { headerCols, rows };
  }
  return readWorkbookTable(base64ToBytes(await api.readBinaryFile(path)), headerHint);
}
