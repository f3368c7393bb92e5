// Wrong, damaged and hostile files, made here, read through the real core's file commands: each
// is answered at once with a French text naming the file and the limit, or read without the
// parts it must not decompress. Files are small wherever the fault shows at a small size.
import { execFileSync } from 'node:child_process';
import { writeFile } from 'node:fs/promises';
import path from 'node:path';
import ExcelJS from 'exceljs';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startRealCore, type RealCore } from '../../testing/realCore';
import { equipmentHeaderHint } from './equipmentImport';
import { importLimits, refusals } from './importLimits';
import { readImportFile } from './readImportFile';

let real: RealCore;
let template: Uint8Array;
beforeAll(async () => {
  real = await startRealCore();
  const workbook = new ExcelJS.Workbook();
  const sheet = workbook.addWorksheet('Matériel');
  sheet.addRow(['Désignation', 'Bon état']);
  sheet.addRow(['Chaises', 12]);
  template = new Uint8Array(await workbook.xlsx.writeBuffer());
});
afterAll(() => real.stop());

const megabyte = 1024 * 1024;

async function fixture(name: string, content: string | Uint8Array): Promise<string> {
  const file = path.join(real.dataHome, name);
  await writeFile(file, content);
  return file;
}

// A copy of the two-row workbook whose parts the Python code changes (a dict `parts`, name to
// bytes); `lie` names parts whose declared sizes are then rewritten to 1,000 bytes.
async function workbook(name: string, python: string, lie: string[] = []): Promise<string> {
  const file = await fixture(name, template);
  const script = `
import json, struct, sys, zipfile
path, lie = sys.argv[1], json.loads(sys.argv[2])
with zipfile.ZipFile(path) as z:
    parts = {n: z.read(n) for n in z.namelist()}
sheet = 'xl/worksheets/sheet1.xml'
def rows(n, first=1):
    return ''.join(f'<row r="{r}"><c r="A{r}" t="inlineStr"><is><t>Ligne {r}</t></is></c><c r="B{r}"><v>1</v></c></row>' for r in range(first, first + n))
def sheet_of(body):
    return ('<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
            '<sheetData>' + body + '</sheetData></worksheet>').encode()
${python}
with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
    for n, data in parts.items():
        z.writestr(n, data)
data = bytearray(open(path, 'rb').read())
at = data.rfind(b'PK\\x05\\x06')
count, offset = struct.unpack_from('<H', data, at + 10)[0], struct.unpack_from('<I', data, at + 16)[0]
for _ in range(count):
    n = data[offset + 46: offset + 46 + struct.unpack_from('<H', data, offset + 28)[0]].decode()
    if n in lie:
        struct.pack_into('<I', data, offset + 24, 1000)
        struct.pack_into('<I', data, struct.unpack_from('<I', data, offset + 42)[0] + 22, 1000)
    offset += 46 + sum(struct.unpack_from('<HHH', data, offset + 28))
open(path, 'wb').write(data)
`;
  execFileSync('/usr/bin/python3', ['-c', script, file, JSON.stringify(lie)]);
  return file;
}

const read = (file: string) => readImportFile(file, equipmentHeaderHint);
const overPart = importLimits.workbookPartBytes + 1;

describe('hostile workbooks', () => {
  it.each([
    [
      'a sheet that decompresses past the part limit',
      'bomb.xlsx', `parts[sheet] = sheet_of(' ' * ${overPart})`, [],
      refusals.partTooLarge('bomb.xlsx', 'xl/worksheets/sheet1.xml'),
    ],
    [
      'the same whose zip declares 1,000 bytes',
      'liar.xlsx', `parts[sheet] = sheet_of(' ' * ${overPart})`, ['xl/worksheets/sheet1.xml'],
      refusals.partTooLarge('liar.xlsx', 'xl/worksheets/sheet1.xml'),
    ],
    [
      'texts and sheet each within the part limit, together past the workbook limit',
      'total.xlsx', `parts['xl/sharedStrings.xml'] = b' ' * ${60 * megabyte}\nparts[sheet] = sheet_of(' ' * ${60 * megabyte})`, [],
      refusals.workbookTooLarge('total.xlsx'),
    ],
    [
      'a sheet past the row limit',
      'rows.xlsx', `parts[sheet] = sheet_of(rows(${importLimits.rows + 1}))`, [],
      refusals.tooManyRows('rows.xlsx'),
    ],
    [
      'a sheet past the row limit, its elements prefixed',
      'prefixed.xlsx', `parts[sheet] = sheet_of(rows(${importLimits.rows + 1}).replace('<row', '<x:row'))`, [],
      refusals.tooManyRows('prefixed.xlsx'),
    ],
    [
      'a sheet nested deeper than any spreadsheet writes',
      'deep.xlsx', `parts[sheet] = sheet_of('<x:a>' * ${importLimits.xmlDepth} + '</x:a>' * ${importLimits.xmlDepth})`, [],
      refusals.tooDeep('deep.xlsx', 'xl/worksheets/sheet1.xml'),
    ],
  ])('refuses %s', async (_, name, python, lie, message) => {
    await expect(read(await workbook(name, python, lie))).rejects.toThrow(message);
  });

  it('reads a sheet of exactly the row limit', async () => {
    const file = await workbook('full.xlsx', `parts[sheet] = sheet_of(rows(${importLimits.rows}))`);
    const table = await read(file);
    expect([table.rows.length, table.rows.at(-1)]).toEqual([importLimits.rows, { line: importLimits.rows, cells: ['Ligne 100000', '1'] }]);
  });

  it('leaves pictures undecompressed, whatever their size, and reads the cells', async () => {
    const file = await workbook('photo.xlsx', `parts['xl/media/image1.png'] = bytes(${200 * megabyte})`, ['xl/media/image1.png']);
    expect(await read(file)).toEqual({ headerCols: ['designation', 'bon etat'], rows: [{ line: 2, cells: ['Chaises', '12'] }] });
  });
});

describe('hostile text files', () => {
  const many = (count: number) => Array.from({ length: count }, (_, i) => `Chaise ${i};1`).join('\n');
  it.each([
    [
      'a file past the size limit, in the core',
      'big.csv', () => 'a'.repeat(50 * megabyte + 1),
      refusals.unreadable('big.csv', 'Fichier trop volumineux : la lecture est limitée à 50 Mio.'),
    ],
    ['a file past the row limit', 'rows.csv', () => `Désignation;Bon état\n${many(importLimits.rows)}`, refusals.tooManyRows('rows.csv')],
    ['a line past the column limit', 'wide.csv', () => `Désignation;Bon état\nChaises;${';'.repeat(importLimits.columns)}`, refusals.tooManyColumns('wide.csv', 2)],
    [
      'a cell longer than a spreadsheet cell',
      'cell.csv', () => `Désignation;Notes\nChaises;2\nTables;"${'x'.repeat(importLimits.cellLength + 1)}"`, refusals.cellTooLong('cell.csv', 3),
    ],
  ])('refuses %s', async (_, name, content, message) => {
    await expect(read(await fixture(name, content()))).rejects.toThrow(message);
  });

  it('reads cells of the longest length on a line of a megabyte, and a file of exactly the row limit', async () => {
    const long = 'x'.repeat(importLimits.cellLength);
    const line = Array.from({ length: 32 }, () => long).join(';');
    expect((await read(await fixture('long.csv', `Désignation;Notes\nChaises;${line}`))).rows[0].cells[32]).toBe(long);
    expect((await read(await fixture('full.csv', many(importLimits.rows)))).rows.length).toBe(importLimits.rows);
  });

  it('removes control characters but the tab and the line feed from the cells', async () => {
    const file = await fixture('nul.csv', 'Désignation;Notes\nCha\u0000ises\u0007;"deux\nlignes\u001b\tet\u000bun\rtab"\n');
    expect((await read(file)).rows).toEqual([{ line: 2, cells: ['Chaises', 'deux\nlignes\tetuntab'] }]);
  });
});
