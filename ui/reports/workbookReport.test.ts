// @vitest-environment node
// The protected workbooks, read back by openpyxl (ui/e2e/read_workbook.py), which also checks
// each sheet's SHA-512 password hash itself.
import { afterAll, describe, expect, it } from 'vitest';
import { readWorkbook, type WorkbookCell, type WorkbookSheet } from '../e2e/readBack.mjs';
import { fileFolder, operationsTable, reportSpec } from './exportFixtures';
import { defaultExcelPassword, type ExportSpec } from './exportSpec';
import { buildXlsxBase64 } from './workbookReport';

const accent = 'FF2A78D6';
const lightAccent = 'FFDFEBF9';
const folder = fileFolder();
afterAll(() => folder.remove());

async function buildWorkbook(spec: ExportSpec, passwords: string[] = [defaultExcelPassword]) {
  return readWorkbook(folder.write(await buildXlsxBase64(spec), 'xlsx'), passwords);
}

const cell = (sheet: WorkbookSheet, ref: string): WorkbookCell => {
  const found = sheet.rows.flat().find((c) => c.ref === ref);
  if (!found) throw new Error(`no cell ${ref} in ${sheet.name}`);
  return found;
};
const values = (sheet: WorkbookSheet, row: number) => sheet.rows[row - 1].map((c) => c.value);

describe('protected workbook', { timeout: 60_000 }, () => {
  it('writes one sheet per table under the header rows, numbers as numbers, and a summary sheet', async () => {
    const wide = { heading: null, head: ['Nom', 'Observation'], body: [['Tables-bancs', 'x'.repeat(80)]] };
    const book = await buildWorkbook(reportSpec({ tables: [operationsTable(5), wide] }));
    expect(book.creator).toBe('TIRAM — Suite CARVENO');
    expect(book.sheets.map((s) => s.name)).toEqual(['Recettes', 'Journal des opérations finan', 'Résumé']);

    const [table, second, summary] = book.sheets;
    expect(table.frozen).toBe('A5');
    expect(table.merged).toEqual(['A1:C1', 'A2:C2', 'A3:C3']);
    expect(table.firstRowHeight).toBe(24);
    expect(table.pictures).toEqual([[4, 1]]); // column n + 1, row 1
    expect(cell(table, 'A1')).toMatchObject({ value: 'Lycée de Thiès', bold: true, size: 14, color: 'FFFFFFFF', fill: accent });
    expect(cell(table, 'A2')).toMatchObject({
      value: 'Journal des opérations financières — Recettes — Année scolaire 2025-2026 — IA de Thiès · IEF de Thiès Ville',
      italic: true, size: 11, color: 'FF404A44',
    });
    expect(cell(table, 'A3')).toMatchObject({ value: 'Filtré : Recettes · Caisse', italic: true, size: 10.5, color: 'FF5B655F' });
    for (const ref of ['A4', 'B4', 'C4']) expect(cell(table, ref)).toMatchObject({ bold: true, size: 11, color: 'FFFFFFFF', fill: accent });
    expect(values(table, 4)).toEqual(['Date', 'Catégorie', 'Montant']);

    expect(values(table, 5)).toEqual(['2025-10-01', 'Ligne 1', '1 235 FCFA']);
    expect(cell(table, 'C5').type).toBe('s');
    expect(cell(table, 'C6')).toMatchObject({ value: 1234.5, type: 'n' });
    // Rows 5, 7, 9 striped, the others not; each a thin rule below.
    expect(['A5', 'A6', 'A7', 'A8', 'A9'].map((ref) => cell(table, ref).fill)).toEqual([
      'FFF4F8F6', null, 'FFF4F8F6', null, 'FFF4F8F6',
    ]);
    expect(cell(table, 'B6')).toMatchObject({ size: 11, color: 'FF1F241F', bottom: 'thin', bottomColor: 'FFE5E7EB' });
    // The foot row is row 10: light accent, bold accent text, medium accent rule above, no stripe.
    expect(values(table, 10)).toEqual(['Total', '', '9 999 FCFA']);
    for (const ref of ['A10', 'B10', 'C10']) {
      expect(cell(table, ref)).toMatchObject({ bold: true, color: accent, fill: lightAccent, top: 'medium', topColor: accent, bottom: null });
    }
    expect(table.widths).toEqual({ A: 12, B: 11, C: 12 });

    expect(second.merged).toEqual(['A1:B1', 'A2:B2', 'A3:B3']);
    expect(second.pictures).toEqual([[3, 1]]);
    expect(cell(second, 'A2').value).toBe('Journal des opérations financières — Année scolaire 2025-2026 — IA de Thiès · IEF de Thiès Ville');
    expect(second.widths).toEqual({ A: 14, B: 48 });

    expect(summary.frozen).toBeNull();
    expect(summary.merged).toEqual(['A1:B1']);
    expect(summary.pictures).toEqual([[3, 1]]);
    expect(summary.widths).toEqual({ A: 42, B: 30 });
    expect(cell(summary, 'A1')).toMatchObject({ value: 'Journal des opérations financières — Résumé', bold: true, size: 14, fill: accent });
    expect(values(summary, 2)).toEqual(['Indicateur', 'Valeur']);
    expect(values(summary, 3)).toEqual(['Total recettes', '1 235 FCFA']);
    expect(values(summary, 4)).toEqual(['Solde', '-250 FCFA']);
    expect(cell(summary, 'A4')).toMatchObject({ bold: false, size: 11.5, color: 'FF1F241F' });
    expect(cell(summary, 'B4')).toMatchObject({ bold: true, size: 11.5, color: accent });

    for (const sheet of book.sheets) {
      expect(sheet.protection).toEqual({
        sheet: true,
        algorithm: 'SHA-512',
        spinCount: 100000,
        selectionAllowed: true,
        locked: [
          'formatCells', 'formatColumns', 'formatRows', 'insertColumns', 'insertRows', 'insertHyperlinks',
          'deleteColumns', 'deleteRows', 'sort', 'autoFilter', 'pivotTables',
        ],
        passwords: [defaultExcelPassword],
      });
    }
  });

  it.each([
    ['S3cret-Économe', 'S3cret-Économe'],
    ['', defaultExcelPassword],
    [null, defaultExcelPassword],
  ])('with the password %j protects every sheet with %j', async (excelPassword, expected) => {
    const book = await buildWorkbook(reportSpec({ excelPassword }), ['S3cret-Économe', defaultExcelPassword]);
    for (const sheet of book.sheets) expect(sheet.protection.passwords).toEqual([expected]);
  });

  it('keeps row 3 empty without a filter note, the titles in row 4 and the data from row 5', async () => {
    const [sheet] = (await buildWorkbook(reportSpec({ filterNote: null, summary: null }))).sheets;
    expect(sheet.merged).toEqual(['A1:C1', 'A2:C2']);
    expect(values(sheet, 3)).toEqual([null, null, null]);
    expect(values(sheet, 4)).toEqual(['Date', 'Catégorie', 'Montant']);
    expect(values(sheet, 5)[1]).toBe('Ligne 1');
  });

  it('writes one protected sheet with the header rows for a description without tables or summary', async () => {
    const book = await buildWorkbook(reportSpec({ tables: [], summary: null }));
    expect(book.sheets).toHaveLength(1);
    const [sheet] = book.sheets;
    expect(sheet.name).toBe('Journal des opérations finan');
    expect(sheet.frozen).toBe('A5');
    expect(sheet.pictures).toEqual([[2, 1]]);
    expect(values(sheet, 1)).toEqual(['Lycée de Thiès']);
    expect(values(sheet, 2)[0]).toMatch(/^Journal des opérations financières — Année scolaire 2025-2026/);
    expect(values(sheet, 3)).toEqual(['Filtré : Recettes · Caisse']);
    expect(sheet.protection.passwords).toEqual([defaultExcelPassword]);
  });

  it('writes the sheets of headings that spreadsheets would refuse: apostrophes at the ends, "History"', async () => {
    const table = (heading: string) => ({ heading, head: ['Désignation'], body: [['Chaise']] });
    const book = await buildWorkbook(reportSpec({ tables: [table("'Mobilier' (2)"), table("Outils d'atelier'"), table('History')], summary: null }));
    expect(book.sheets.map((s) => s.name)).toEqual(["Mobilier' (2)", "Outils d'atelier", 'History (2)']);
  });

  it('names clashing sheets apart, long ones within 31 characters, and the summary after a "Résumé" table', async () => {
    const table = (heading: string) => ({ heading, head: ['A'], body: [['x']] });
    const long = 'Fournitures scolaires et de bureau';
    const book = await buildWorkbook(
      reportSpec({ tables: [table('Recettes'), table('recettes'), table('Résumé'), table('?*'), ...Array(11).fill(table(long))] }),
    );
    const names = book.sheets.map((s) => s.name);
    expect(names.slice(0, 4)).toEqual(['Recettes', 'recettes (2)', 'Résumé', 'Feuille']);
    expect(names.at(-1)).toBe('Résumé (2)');
    expect(names.slice(4, -1)).toHaveLength(11);
    expect(names).toContain('Fournitures scolaires et d (11)');
    expect(new Set(names).size).toBe(names.length);
  });
});
