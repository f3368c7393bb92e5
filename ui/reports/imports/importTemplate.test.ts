// Templates written through the real core and read back by a second reader (openpyxl, through
// ui/e2e/read_workbook.py), then by the import itself.
import path from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { readWorkbook } from '../../e2e/readBack.mjs';
import { equipmentCategories } from '../../material/equipmentCategories';
import { api } from '../../shell/commands';
import { startRealCore, type RealCore } from '../../testing/realCore';
import { equipmentImport } from './equipmentImport';
import { buildImportTemplate } from './importTemplate';
import { operationsImport } from './operationsImport';
import { readImportFile } from './readImportFile';

let real: RealCore;
beforeAll(async () => {
  real = await startRealCore();
});
afterAll(() => real.stop());

// Written by the core as the wizard writes it, then read by openpyxl.
async function writtenTemplate(name: string, content: string) {
  const file = path.join(real.dataHome, name);
  await api.exportBinaryFile(file, content);
  const book = readWorkbook(file);
  return { file, book, sheet: book.sheets[0] };
}

const dropDown = (range: string, choices: readonly string[], allowBlank: boolean) => ({
  range, type: 'list', choices: [...choices], allowBlank, showError: true, errorStyle: 'warning',
  errorTitle: 'Valeur non reconnue',
  error: `Valeur libre acceptée mais non reconnue automatiquement — préférez l'une de : ${choices.join(', ')}.`,
  prompt: null,
});

describe('import templates', { timeout: 30_000 }, () => {
  it('writes the equipment template: styled headers and examples, whole choices, widths', async () => {
    const { book, sheet } = await writtenTemplate('modele-materiel.xlsx', await equipmentImport().buildTemplate());
    expect(book.creator).toBe('TIRAM — Suite CARVENO');
    expect(book.sheets.map((s) => s.name)).toEqual(['Matériel']);
    expect([sheet.frozen, sheet.protection.sheet, sheet.rowHeights['1'], sheet.rowHeights['2']]).toEqual(['A2', false, 22, 20]);

    const [headers, examples] = sheet.rows;
    expect(headers.map((c) => c.value)).toEqual([
      'Désignation', 'Catégorie', 'Bon état', 'À réparer', 'Hors service', 'Emplacement', "Mode d'acquisition", 'Source',
      "Date d'acquisition", 'Notes',
    ]);
    expect(new Set(headers.map((c) => JSON.stringify([c.bold, c.size, c.color, c.fill, c.vertical])))).toEqual(
      new Set([JSON.stringify([true, 12, 'FFFFFFFF', 'FF8B5CF6', 'center'])]),
    );
    expect(examples.map((c) => c.value)).toEqual([
      'Chaises', 'Mobilier', 45, 4, 1, 'Salle des professeurs', 'Achat', 'Librairie Mervan', '2025-10-01', '',
    ]);
    expect(new Set(examples.map((c) => JSON.stringify([c.italic, c.size, c.color, c.fill, c.vertical])))).toEqual(
      new Set([JSON.stringify([true, 12, 'FF8A8F8A', 'FFF4F8F6', 'center'])]),
    );
    expect(Object.values(sheet.widths)).toEqual([19, 35, 19, 19, 19, 24, 21, 19, 21, 19]);
    // The category holding a comma is offered whole, from a hidden row the import skips.
    expect(sheet.validations).toEqual([
      dropDown('B2:B2000', equipmentCategories, true),
      dropDown('G2:G2000', ['Achat', 'Prêt', 'Dotation', 'Don'], true),
    ]);
    expect(sheet.hiddenRows).toEqual([2001]);
  });

  it('refuses blanks in a required column with choices, and reads back as its one example row', async () => {
    const definition = operationsImport('2025-2026', { categories: [], rubriques: [] });
    const { file, sheet } = await writtenTemplate('modele-operations.xlsx', await definition.buildTemplate());
    expect(sheet.name).toBe('Opérations');
    expect(sheet.validations.map((v) => [v.range, v.allowBlank])).toEqual([
      ['A2:A2000', false], ['E2:E2000', true], ['F2:F2000', true],
    ]);
    expect(sheet.hiddenRows).toEqual([]);

    const table = await readImportFile(file, definition.headerHint);
    const rows = definition.parseRows(table);
    expect(rows.map((row) => [row.line, row.detail, row.errors])).toEqual([
      [2, 'Dépense · Fournitures scolaires · 25\u202f000 FCFA · 2025-10-01', [
        'Catégorie de dépense inconnue ("Fournitures scolaires") — précisez une Rubrique valide (ex : R1) pour la créer, ou utilisez un libellé déjà existant',
      ]],
    ]);
  });

  it('caps a width at 44, keeps a given one, and takes the default accent', async () => {
    const { sheet } = await writtenTemplate('essai.xlsx', await buildImportTemplate('Essai', null, [
      { header: 'Choix', description: '', required: false, choices: ['Une valeur de choix particulièrement longue ici'] },
      { header: 'Large', description: '', required: false, width: 60 },
    ]));
    expect(sheet.widths).toEqual({ A: 44, B: 60 });
    expect(sheet.rows[0][0].fill).toBe('FF1F7A4D');
    expect(sheet.rows[1][0].value).toBe('');
  });
});
