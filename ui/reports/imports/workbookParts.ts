// The parts of a workbook file that the reading needs, decompressed within bounds, as a new
// zip for ExcelJS, which would otherwise decompress every entry (media included) before
// anything could be checked. Sheets, their texts, styles, relations, drawings, comments and
// tables are kept, each under the part limit and all together under the workbook limit, and
// each sheet under the row limit; pictures are kept empty (their bytes tell nothing of the
// cells) and the rest, which ExcelJS does not read, is left out.
import { ImportRefusal, importLimits, refusals } from './importLimits';
import { XmlShape } from './xmlShape';
import { readEntry, storedZip, zipEntries, type ZipEntry } from './zipArchive';

const readParts = [
  /^_rels\/\.rels$/,
  /^docProps\/(app|core)\.xml$/,
  /^xl\/(workbook\.xml|_rels\/workbook\.xml\.rels|sharedStrings\.xml|styles\.xml)$/,
  /^xl\/worksheets\/(_rels\/)?sheet\d+\.xml(\.rels)?$/,
  /^xl\/theme\/[a-zA-Z0-9]+\.xml$/,
  /^xl\/drawings\/(_rels\/)?[a-zA-Z0-9]+\.(xml|xml\.rels|vml)$/,
  /^xl\/(comments\d+\.xml|tables\/table\d+\.xml)$/,
];
const isSheet = (name: string) => /^xl\/worksheets\/sheet\d+\.xml$/.test(name);
const isPicture = (name: string) => name.startsWith('xl/media/');

async function readPart(bytes: Uint8Array, entry: ZipEntry, fileName: string, budget: number): Promise<Uint8Array> {
  const chunks: Uint8Array[] = [];
  const shape = new XmlShape();
  let length = 0;
  const within = await readEntry(bytes, entry, Math.min(importLimits.workbookPartBytes, budget), (chunk) => {
    shape.feed(chunk);
    if (shape.deepest > importLimits.xmlDepth) throw new ImportRefusal(refusals.tooDeep(fileName, entry.name));
    if (isSheet(entry.name) && shape.rows > importLimits.rows) throw new ImportRefusal(refusals.tooManyRows(fileName));
    chunks.push(chunk);
    length += chunk.length;
  });
  if (!within) {
    throw new ImportRefusal(
      budget < importLimits.workbookPartBytes ? refusals.workbookTooLarge(fileName) : refusals.partTooLarge(fileName, entry.name),
    );
  }
  const data = new Uint8Array(length);
  let at = 0;
  for (const chunk of chunks) {
    data.set(chunk, at);
    at += chunk.length;
  }
  return data;
}

// The zip ExcelJS is to load. A file that is no zip, or whose data is damaged, is no workbook.
export async function boundedWorkbook(bytes: Uint8Array, fileName: string): Promise<Uint8Array> {
  const entries = zipEntries(bytes);
  if (!entries) throw new ImportRefusal(refusals.notWorkbook(fileName));
  const parts: { name: string; data: Uint8Array }[] = [];
  let budget = importLimits.workbookBytes;
  for (const entry of entries) {
    if (isPicture(entry.name)) parts.push({ name: entry.name, data: new Uint8Array(0) });
    if (!readParts.some((pattern) => pattern.test(entry.name))) continue;
    let data: Uint8Array;
    try {
      data = await readPart(bytes, entry, fileName, budget);
    } catch (error) {
      // The decompressor's own failure is a damaged file.
      throw error instanceof ImportRefusal ? error : new ImportRefusal(refusals.notWorkbook(fileName));
    }
    budget -= data.length;
    parts.push({ name: entry.name, data });
  }
  return storedZip(parts);
}
