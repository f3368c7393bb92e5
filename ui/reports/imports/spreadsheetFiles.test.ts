// Files as a spreadsheet program writes them: the page's own templates filled by openpyxl, then
// opened and saved again by LibreOffice, as a workbook and as ";" text (LibreOffice writes every
// empty row of the template's validated range as a line of separators alone), read and reviewed
// by the imports, against the real core's default categories.
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { api } from '../../shell/commands';
import { startRealCore, type RealCore } from '../../testing/realCore';
import { equipmentImport } from './equipmentImport';
import { operationsImport, type OperationsContext } from './operationsImport';
import { readImportFile } from './readImportFile';

let real: RealCore;
let context: OperationsContext;
beforeAll(async () => {
  real = await startRealCore();
  context = { categories: await api.listFinanceCategories(), rubriques: await api.listRubriques() };
});
afterAll(() => real.stop());

// The template as the wizard writes it, its example row replaced by `rows` (openpyxl), then
// saved by LibreOffice as a workbook and as UTF-8 text with ";" and '"'.
async function filledByASpreadsheet(base: string, template: string, rows: (string | number | null)[][]) {
  const folder = path.join(real.dataHome, base);
  mkdirSync(folder);
  const filled = path.join(folder, `${base}.xlsx`);
  await api.exportBinaryFile(filled, template);
  execFileSync('/usr/bin/python3', ['-c', `import json, sys
from openpyxl import load_workbook
book = load_workbook(sys.argv[1])
sheet = book.active
for column in range(1, sheet.max_column + 1):
    sheet.cell(2, column).value = None
for r, row in enumerate(json.loads(sys.argv[2]), start=2):
    for c, value in enumerate(row, start=1):
        sheet.cell(r, c).value = value
book.save(sys.argv[1])`, filled, JSON.stringify(rows)]);
  const office = (filter: string, out: string) => execFileSync('soffice', [
    `-env:UserInstallation=file://${path.join(real.dataHome, 'office-profile')}`, '--headless',
    '--convert-to', filter, '--outdir', path.join(folder, out), filled,
  ], { stdio: 'ignore', timeout: 120_000 });
  office('csv:Text - txt - csv (StarCalc):59,34,76', 'csv');
  office('xlsx:Calc MS Excel 2007 XML', 'xlsx');
  return { csv: path.join(folder, 'csv', `${base}.csv`), xlsx: path.join(folder, 'xlsx', `${base}.xlsx`) };
}

describe('files saved by LibreOffice', () => {
  it('reviews operations: separator-only lines skipped, typographic apostrophes matched, amounts as read', async () => {
    const definition = operationsImport('2025-2026', context);
    const files = await filledByASpreadsheet('operations', await definition.buildTemplate(), [
      ['Dépense', 'Produits d’entretien', 25000.5, '2025-10-01', 'Espèces', 'Caisse'],
      ['Recette', 'Location d’infrastructures et d’équipements', 150000, '2025-10-02', 'Virement', 'Banque'],
    ]);
    for (const file of [files.csv, files.xlsx]) {
      const rows = definition.parseRows(await readImportFile(file, definition.headerHint));
      expect(rows.map((row) => [row.line, row.label, row.detail, row.errors, row.warnings]), file).toEqual([
        [2, "Produits d'entretien", 'Dépense · Produits d\'entretien · 25\u202f000,5 FCFA · 2025-10-01', [], []],
        [3, "Location d'infrastructures et d'équipements", "Recette · Location d'infrastructures et d'équipements · 150\u202f000 FCFA · 2025-10-02", [], []],
      ]);
    }
  }, 240_000);

  it('reviews equipment without an error for the empty rows of the template', async () => {
    const definition = equipmentImport();
    const files = await filledByASpreadsheet('materiel', await definition.buildTemplate(), [
      ['Chaises', 'Mobilier', 30, null, 2, 'Salle 4'],
    ]);
    const text = readFileSync(files.csv, 'utf8');
    expect(text.split('\n').filter((line) => /^;+\r?$/.test(line)).length).toBeGreaterThan(100);
    const rows = definition.parseRows(await readImportFile(files.csv, definition.headerHint));
    expect(rows.map((row) => [row.line, row.label, row.detail, row.errors])).toEqual([
      [2, 'Chaises', 'Mobilier · Bon état 30 · Hors service 2 · Salle 4', []],
    ]);
  }, 240_000);
});
