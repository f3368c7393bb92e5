// Templates written through the real core and read back by a second reader (openpyxl), then
// by the import itself.
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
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

const openpyxlReport = `
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
def colour(c):
    return c.rgb if c is not None else None
def cells_of(ref):
    rows = ws[ref.replace('$', '')]
    return [c.value for row in rows for c in row]
validations = []
for dv in ws.data_validations.dataValidation:
    choices = dv.formula1[1:-1].split(',') if dv.formula1.startswith('"') else cells_of(dv.formula1)
    validations.append({'range': str(dv.sqref), 'type': dv.type, 'choices': choices, 'allowBlank': bool(dv.allow_blank),
        'showError': bool(dv.showErrorMessage), 'style': dv.errorStyle, 'title': dv.errorTitle, 'error': dv.error,
        'prompt': dv.prompt})
# Neighbouring columns of one width are stored as one range.
widths = {}
for d in ws.column_dimensions.values():
    for column in range(d.min, d.max + 1):
        widths[column] = d.width
print(json.dumps({
    'sheets': wb.sheetnames,
    'creator': wb.properties.creator,
    'frozen': ws.freeze_panes,
    'protected': bool(ws.protection.sheet),
    'heights': [ws.row_dimensions[1].height, ws.row_dimensions[2].height],
    'headers': [[c.value, bool(c.font.b), c.font.sz, colour(c.font.color), c.fill.fill_type, colour(c.fill.fgColor), c.alignment.vertical] for c in ws[1]],
    'examples': [[c.value, bool(c.font.i), c.font.sz, colour(c.font.color), c.fill.fill_type, colour(c.fill.fgColor), c.alignment.vertical] for c in ws[2]],
    'widths': [widths.get(c.column) for c in ws[1]],
    'validations': validations,
    'hiddenRows': [r for r, d in ws.row_dimensions.items() if d.hidden],
}))
`;

async function writeTemplate(name: string, content: string): Promise<string> {
  const file = path.join(real.dataHome, name);
  await api.exportBinaryFile(file, content);
  return file;
}

const readByOpenpyxl = (file: string) =>
  JSON.parse(execFileSync('/usr/bin/python3', ['-c', openpyxlReport, file]).toString());

const warning = (choices: readonly string[]) =>
  `Valeur libre acceptée mais non reconnue automatiquement — préférez l'une de : ${choices.join(', ')}.`;

describe('import templates', () => {
  it('writes the equipment template: styled headers and examples, whole choices, widths', async () => {
    const file = await writeTemplate('modele-materiel.xlsx', await equipmentImport().buildTemplate());
    const report = readByOpenpyxl(file);
    expect(report).toMatchObject({
      sheets: ['Matériel'],
      creator: 'TIRAM — Suite CARVENO',
      frozen: 'A2',
      protected: false,
      heights: [22, 20],
    });
    expect(report.headers[0]).toEqual(['Désignation', true, 12, 'FFFFFFFF', 'solid', 'FF8B5CF6', 'center']);
    expect(report.headers.map((h: unknown[]) => h[0])).toEqual([
      'Désignation', 'Catégorie', 'Bon état', 'À réparer', 'Hors service', 'Emplacement', "Mode d'acquisition", 'Source',
      "Date d'acquisition", 'Notes',
    ]);
    expect(report.examples.map((e: unknown[]) => e[0])).toEqual([
      'Chaises', 'Mobilier', 45, 4, 1, 'Salle des professeurs', 'Achat', 'Librairie Mervan', '2025-10-01', '',
    ]);
    expect(new Set(report.examples.map((e: unknown[]) => JSON.stringify(e.slice(1))))).toEqual(
      new Set([JSON.stringify([true, 12, 'FF8A8F8A', 'solid', 'FFF4F8F6', 'center'])]),
    );
    expect(report.widths).toEqual([19, 35, 19, 19, 19, 24, 21, 19, 21, 19]);
    expect(report.validations).toEqual([
      {
        range: 'B2:B2000', type: 'list', choices: [...equipmentCategories], allowBlank: true, showError: true,
        style: 'warning', title: 'Valeur non reconnue', error: warning(equipmentCategories), prompt: null,
      },
      {
        range: 'G2:G2000', type: 'list', choices: ['Achat', 'Prêt', 'Dotation', 'Don'], allowBlank: true, showError: true,
        style: 'warning', title: 'Valeur non reconnue', error: warning(['Achat', 'Prêt', 'Dotation', 'Don']), prompt: null,
      },
    ]);
    expect(report.hiddenRows).toEqual([2001]);
  });

  it('refuses blanks in a required column with choices, and reads back as one example row', async () => {
    const definition = operationsImport('2025-2026', { categories: [], rubriques: [] });
    const file = await writeTemplate('modele-operations.xlsx', await definition.buildTemplate());
    const report = readByOpenpyxl(file);
    expect(report.sheets).toEqual(['Opérations']);
    expect(report.validations.map((v: { range: string; allowBlank: boolean }) => [v.range, v.allowBlank])).toEqual([
      ['A2:A2000', false], ['E2:E2000', true], ['F2:F2000', true],
    ]);
    expect(report.hiddenRows).toEqual([]);

    const table = await readImportFile(file, api.readTextFile, api.readBinaryFile, definition.headerHint);
    const rows = definition.parseRows(table);
    expect(rows.map((row) => [row.line, row.detail, row.errors])).toEqual([
      [2, 'Dépense · Fournitures scolaires · 25 000 FCFA · 2025-10-01', [
        'Catégorie de dépense inconnue ("Fournitures scolaires") — précisez une Rubrique valide (ex : R1) pour la créer, ou utilisez un libellé déjà existant',
      ]],
    ]);
  });

  it('caps a width at 44, keeps a given one, and takes the default accent', async () => {
    const long = 'Une valeur de choix particulièrement longue ici';
    const file = await writeTemplate('t.xlsx', await buildImportTemplate('Essai', null, [
      { header: 'Choix', description: '', required: false, choices: [long] },
      { header: 'Large', description: '', required: false, width: 60 },
    ]));
    const report = readByOpenpyxl(file);
    expect(report.widths).toEqual([44, 60]);
    expect(report.headers[0][5]).toBe('FF1F7A4D');
    expect(report.examples[0][0]).toBe('');
  });
});
