// Reads the file the user chose into one table of rows of cell texts, each row with the line
// it comes from: delimited text for ".csv" and ".txt", a workbook for anything else. The core
// hands the whole file over (it refuses one beyond 50 MiB unread), and the reading runs in a
// worker.
import { api } from '../../shell/commands';
import { errorText } from '../../shell/errorText';
import { readFileRows, type FileRows, type ImportSource } from './fileRows';
import { headerCells } from './headerRow';
import { ImportRefusal, refusals } from './importLimits';
import type { HeaderHint, ImportTable } from './importTypes';

const fileNameOf = (path: string) => path.slice(Math.max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);

// The core's refusal (a missing file, one too large) names the file.
async function readSource(path: string): Promise<ImportSource> {
  const fileName = fileNameOf(path);
  const extension = path.slice(path.lastIndexOf('.') + 1).toLowerCase();
  try {
    if (extension === 'csv' || extension === 'txt') return { kind: 'text', fileName, text: await api.readTextFile(path) };
    return { kind: 'workbook', fileName, base64: await api.readBinaryFile(path) };
  } catch (error) {
    throw new ImportRefusal(refusals.unreadable(fileName, errorText(error)));
  }
}

// In a worker where the page has them; the page's unit tests (jsdom) read in place.
function readApart(source: ImportSource): Promise<FileRows> {
  if (typeof Worker === 'undefined') return readFileRows(source);
  return new Promise((resolve, reject) => {
    const worker = new Worker(new URL('./importWorker.ts', import.meta.url), { type: 'module' });
    worker.onmessage = (event: MessageEvent<{ ok: FileRows } | { err: string }>) => {
      worker.terminate();
      if ('ok' in event.data) resolve(event.data.ok);
      else reject(new ImportRefusal(event.data.err));
    };
    worker.onerror = () => {
      worker.terminate();
      reject(new ImportRefusal(refusals.unreadable(source.fileName, 'lecture interrompue')));
    };
    worker.postMessage(source);
  });
}

// The header is the first of the rows searched that the hint accepts; rows above it (a title)
// are dropped. With none, every row is data.
export async function readImportFile(path: string, headerHint: HeaderHint): Promise<ImportTable> {
  const { rows, headerSearch } = await readApart(await readSource(path));
  for (let i = 0; i < Math.min(headerSearch, rows.length); i++) {
    const headerCols = headerCells(rows[i].cells, headerHint);
    if (headerCols) return { headerCols, rows: rows.slice(i + 1) };
  }
  return { headerCols: null, rows };
}
