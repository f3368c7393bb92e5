// Files made here, read through the real core's file commands.
import { execFileSync } from 'node:child_process';
import { writeFile } from 'node:fs/promises';
import path from 'node:path';
import ExcelJS from 'exceljs';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startRealCore, type RealCore } from '../../testing/realCore';
import { equipmentHeaderHint } from './equipmentImport';
import type { HeaderHint } from './importTypes';
import { readImportFile } from './readImportFile';

let real: RealCore;
beforeAll(async () => {
  real = await startRealCore();
});
afterAll(() => real.stop());

async function fixture(name: string, content: string | Uint8Array): Promise<string> {
  const file = path.join(real.dataHome, name);
  await writeFile(file, content);
  return file;
}

const read = (file: string, hint: HeaderHint = equipmentHeaderHint) => readImportFile(file, hint);

const workbookBytes = async (fill: (workbook: ExcelJS.Workbook) => void) => {
  const workbook = new ExcelJS.Workbook();
  fill(workbook);
  return new Uint8Array(await workbook.xlsx.writeBuffer());
};

// Rewrites one part of a workbook file, as another program would have written it.
function patchWorkbook(file: string, part: string, from: string, to: string) {
  const script = `
import sys, zipfile
path, part, old, new = sys.argv[1:]
with zipfile.ZipFile(path) as z:
    parts = {name: z.read(name) for name in z.namelist()}
assert old.encode() in parts[part]
parts[part] = parts[part].replace(old.encode(), new.encode())
with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
    for name, data in parts.items():
        z.writestr(name, data)
`;
  execFileSync('/usr/bin/python3', ['-c', script, file, part, from, to]);
}

const utcDay = (text: string) => new Date(`${text}T00:00:00Z`);

describe('reading delimited text files', () => {
  it('reads a ";" file with its header, trimming the cells', async () => {
    const file = await fixture('a.csv', 'Désignation;Catégorie;Bon état\r\n Chaises ; Mobilier ;45\r\nTables;;3\r\n');
    expect(await read(file)).toEqual({
      headerCols: ['designation', 'categorie', 'bon etat'],
      rows: [{ line: 2, cells: ['Chaises', 'Mobilier', '45'] }, { line: 3, cells: ['Tables', '', '3'] }],
    });
  });

  it('reads a "," file whose quoted cells hold commas, quotes and a line break, after a byte-order mark', async () => {
    const text = '\ufeffNom,Emplacement,Notes\n"Bureau, chêne",Salle 2,"dit ""le grand"""\n"Armoire","CDI","deux\nportes"\nLampe,,\n';
    expect(await read(await fixture('b.CSV', text))).toEqual({
      headerCols: ['nom', 'emplacement', 'notes'],
      rows: [
        { line: 2, cells: ['Bureau, chêne', 'Salle 2', 'dit "le grand"'] },
        { line: 3, cells: ['Armoire', 'CDI', 'deux\nportes'] },
        { line: 5, cells: ['Lampe', '', ''] },
      ],
    });
  });

  it('reads a Windows-1252 file: € and ’ and the no-break space of an amount', async () => {
    const bytes = Uint8Array.from([
      ...Buffer.from('D', 'latin1'), 0xe9, ...Buffer.from('signation;Notes\r\nCaf', 'latin1'), 0xe9, 0x92,
      ...Buffer.from('s;25', 'latin1'), 0xa0, ...Buffer.from('000 ', 'latin1'), 0x80, 0x0d, 0x0a,
    ]);
    expect(await read(await fixture('c.csv', bytes))).toEqual({
      headerCols: ['designation', 'notes'],
      rows: [{ line: 2, cells: ['Café’s', '25\u00a0000 €'] }],
    });
  });

  it('reads a text file without a header as data from its first line', async () => {
    const file = await fixture('d.txt', 'Chaises;Mobilier;10\nTables;Mobilier;4');
    expect(await read(file)).toEqual({
      headerCols: null,
      rows: [{ line: 1, cells: ['Chaises', 'Mobilier', '10'] }, { line: 2, cells: ['Tables', 'Mobilier', '4'] }],
    });
  });

  it('gives an empty table for an empty file', async () => {
    expect(await read(await fixture('e.csv', ''))).toEqual({ headerCols: null, rows: [] });
  });
});

describe('reading workbooks', () => {
  it('finds the header below a title, skips "#" rows and reads every kind of cell', async () => {
    const bytes = await workbookBytes((workbook) => {
      const sheet = workbook.addWorksheet('Inventaire');
      sheet.getCell('A1').value = 'Inventaire du matériel 2025';
      sheet.mergeCells('A1:D1');
      sheet.getRow(3).values = ['Désignation', 'Bon état', "Date d'acquisition", 'Notes', 'Source'];
      sheet.getRow(4).values = [
        'Chaises', 45, utcDay('2025-10-01'), { richText: [{ text: 'Salle ' }, { text: 'B', font: { bold: true } }] },
      ];
      sheet.getRow(5).values = ['# à ne pas importer', 1];
      sheet.getRow(6).values = [
        { richText: [{ text: 'Tables' }] }, { formula: '2*0', result: 0 }, { formula: 'DATE(2024,9,1)', result: utcDay('2024-09-01') },
        { text: 'fiche', hyperlink: 'https://exemple.org/fiche' }, { formula: 'A1', result: '' },
      ];
      sheet.getCell('C6').numFmt = 'dd/mm/yyyy';
      sheet.getCell('A7').value = 'Bancs';
      sheet.getCell('C7').value = 0.5;
      sheet.getRow(8).values = ['=1+1', { error: '#N/A' }, '  '];
      const serial = sheet.getCell('C9');
      serial.value = 45931;
      serial.numFmt = 'd mmm yyyy';
      sheet.getCell('A9').value = 'Écran';
      workbook.addWorksheet('Autre').getCell('A1').value = 'Désignation';
    });
    const file = await fixture('f.xlsx', bytes);
    // Excel stores the result 0 of a formula; ExcelJS does not write it.
    patchWorkbook(file, 'xl/worksheets/sheet1.xml', '<f>2*0</f>', '<f>2*0</f><v>0</v>');
    expect(await read(file)).toEqual({
      headerCols: ['designation', 'bon etat', "date d'acquisition", 'notes', 'source'],
      rows: [
        { line: 4, cells: ['Chaises', '45', '2025-10-01', 'Salle B'] },
        { line: 6, cells: ['Tables', '0', '2024-09-01', 'fiche'] },
        { line: 7, cells: ['Bancs', '', '0.5'] },
        { line: 8, cells: ['=1+1', '#N/A'] },
        { line: 9, cells: ['Écran', '', '2025-10-01'] },
      ],
    });
  });

  it('takes every row as data when none of the first ten kept rows is a header, or the header holds a number', async () => {
    const late = await workbookBytes((workbook) => {
      const sheet = workbook.addWorksheet('Feuil1');
      for (let row = 1; row <= 10; row++) sheet.getCell(`A${row}`).value = `Titre ${row}`;
      sheet.getRow(11).values = ['Désignation', 'Bon état'];
      sheet.getRow(12).values = ['Chaises', 3];
    });
    const table = await read(await fixture('g.xlsx', late));
    expect(table.headerCols).toBeNull();
    expect(table.rows.map((row) => row.line)).toEqual([1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]);

    const economat = await workbookBytes((workbook) => {
      workbook.addWorksheet('Feuil1').getRow(1).values = ['Économat', 'Mobilier', 4];
    });
    expect(await read(await fixture('h.xlsx', economat))).toEqual({
      headerCols: null,
      rows: [{ line: 1, cells: ['Économat', 'Mobilier', '4'] }],
    });
  });

  it('gives an empty table for a workbook without a sheet', async () => {
    const bytes = await workbookBytes(() => {});
    expect(await read(await fixture('i.xlsx', bytes))).toEqual({ headerCols: null, rows: [] });
  });

  it('refuses a damaged workbook, an empty one and a missing file with a text', async () => {
    const notWorkbook = (name: string) =>
      `« ${name} » n'est pas un classeur Excel (.xlsx) lisible : ouvrez-le dans votre tableur et enregistrez-le au format .xlsx, ou en CSV.`;
    await expect(read(await fixture('j.xlsx', 'Désignation;Bon état\nChaises;3\n'))).rejects.toThrow(notWorkbook('j.xlsx'));
    await expect(read(await fixture('k.xlsx', ''))).rejects.toThrow(notWorkbook('k.xlsx'));
    const bytes = await workbookBytes((workbook) => {
      workbook.addWorksheet('Feuil1').getCell('A1').value = 'Désignation';
    });
    await expect(read(await fixture('cut.xlsx', bytes.subarray(0, bytes.length - 30)))).rejects.toThrow(notWorkbook('cut.xlsx'));
    const damaged = bytes.slice();
    damaged.fill(0x55, 40, 400); // inside the first entry's compressed data
    await expect(read(await fixture('damaged.xlsx', damaged))).rejects.toThrow(notWorkbook('damaged.xlsx'));
    await expect(read(path.join(real.dataHome, 'absent.csv'))).rejects.toThrow(/^« absent\.csv » n'a pas pu être lu \(.+\)\.$/);
  });
});
