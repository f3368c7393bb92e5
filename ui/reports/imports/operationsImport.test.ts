// Rows judged against the default categories and rubriques of a new database, saved in the
// real core.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { api } from '../../shell/commands';
import type { Transaction } from '../../shell/records';
import { startRealCore, type RealCore } from '../../testing/realCore';
import { operationColumns, operationsImport, parseOperationRows, type OperationsContext } from './operationsImport';
import { importSequentially } from './importSequentially';
import { normalizeHeader } from './matching';

const header = operationColumns.map((column) => normalizeHeader(column.header));

let real: RealCore;
let context: OperationsContext;
beforeAll(async () => {
  real = await startRealCore();
  context = { categories: await api.listFinanceCategories(), rubriques: await api.listRubriques() };
});
afterAll(() => real.stop());

// Cells in the template's order: type, category, amount, date, method, account, quantity,
// unit price, receipt, rubrique, funded by, note.
const parseAll = (...rows: string[][]) =>
  parseOperationRows({ headerCols: header, rows: rows.map((cells, index) => ({ line: index + 2, cells })) }, context);
const parseOne = (cells: string[]) => parseAll(cells)[0];

describe('analysing operation rows', () => {
  it('reads a new expense post under the rubrique the file names, with every column', () => {
    const row = parseOne([
      'Dépenses', 'Tirage des sujets', '25 000,50', '1/10/25', 'CHÈQUE', 'banque', '0', '12,5', 'P-12', 'r3', 'subventions', ' Examens ',
    ]);
    expect(row).toEqual({
      line: 2,
      label: 'Tirage des sujets',
      detail: 'Dépense · Tirage des sujets · 25\u202f000,5 FCFA · 2025-10-01',
      value: {
        kind: 'depense', category: 'Tirage des sujets', amount: 25000.5, transaction_date: '2025-10-01', method: 'cheque',
        note: 'Examens', receipt_number: 'P-12', quantity: 0, unit_price: 12.5, account: 'banque',
        funded_by_category: 'Subventions', newCategoryRubrique: 'R3',
      },
      errors: [],
      warnings: ['Nouveau poste de dépense créé automatiquement sous la rubrique R3 : « Tirage des sujets »'],
    });
  });

  it('files a category under its existing label, compared without case or accents, and finds a rubrique by its title', () => {
    const [known, byTitle, income] = parseAll(
      ['depense', 'REPARATIONS FENETRES', '100', '2025-01-05'],
      ['Dépense', 'Ramettes', '100', '2025-01-05', '', '', '', '', '', 'materiels et fournitures de bureau'],
      ['Recette', 'subventions', '100', '2025-01-05', 'carte', 'coffre'],
    );
    expect(known.value.category).toBe('Réparations fenêtres');
    expect(known.warnings).toEqual([]);
    expect(byTitle.value.newCategoryRubrique).toBe('R2');
    expect([income.value.category, income.value.method, income.value.account, income.warnings]).toEqual([
      'Subventions', 'especes', 'caisse', [],
    ]);
  });

  it.each([
    [['Achat', 'Papier', '100', '2025-01-05'], ['Type invalide ("Achat") — attendu "Recette" ou "Dépense"'], [], '? · Papier · 100 FCFA · 2025-01-05'],
    [['Dépense', '', '100', '2025-01-05'], ['Catégorie manquante'], [], 'Dépense · ? · 100 FCFA · 2025-01-05'],
    [
      ['Dépense', 'Gâteaux', '100', '2025-01-05', '', '', '', '', '', 'R42'],
      ['Catégorie de dépense inconnue ("Gâteaux") — précisez une Rubrique valide (ex : R1) pour la créer, ou utilisez un libellé déjà existant'],
      [],
      'Dépense · Gâteaux · 100 FCFA · 2025-01-05',
    ],
    [['Recette', 'Kermesse', '', ''], ['Montant manquant', 'Date manquante'], ['Nouvelle source de financement créée automatiquement : « Kermesse »'], 'Recette · Kermesse'],
    [['Dépense', 'Papier', '-5', '2025-01-05'], ['Montant invalide ("-5") — attendu un nombre positif'], [], 'Dépense · Papier · 2025-01-05'],
    [['Dépense', 'Papier', '0', '2025-01-05'], ['Montant invalide ("0") — attendu un nombre positif'], [], 'Dépense · Papier · 2025-01-05'],
    [['Dépense', 'Papier', '1.500.000', '2025-01-05'], ['Montant invalide ("1.500.000") — attendu un nombre positif'], [], 'Dépense · Papier · 2025-01-05'],
    [
      ['Dépense', 'Papier', '99999999999999999999', '2025-01-05', '', '', '9007199254740992', '-1e3'],
      [
        'Le montant sort des limites admises (au plus 9 007 199 254 740 991 en valeur absolue).',
        'La quantité sort des limites admises (au plus 9 007 199 254 740 991 en valeur absolue).',
      ],
      ['Prix unitaire invalide ("-1e3") — ignoré'],
      'Dépense · Papier · 2025-01-05',
    ],
    [
      ['Recette', 'Subventions', '9 007 199 254 740 991', '2025-01-05', '', '', '', '1 000 000 000 000 000 000'],
      ['Le prix unitaire sort des limites admises (au plus 9 007 199 254 740 991 en valeur absolue).'],
      [],
      'Recette · Subventions · 9\u202f007\u202f199\u202f254\u202f740\u202f991 FCFA · 2025-01-05',
    ],
    [['Dépense', 'Papier', '100', '5 janvier'], ['Date invalide ("5 janvier") — formats acceptés : AAAA-MM-JJ, JJ/MM/AAAA'], [], 'Dépense · Papier · 100 FCFA'],
    [['Dépense', 'Papier', '100', '2999-01-01'], ['Date dans le futur ("2999-01-01") — refusée'], [], 'Dépense · Papier · 100 FCFA'],
    [
      ['Dépense', 'Papier', '100', '2025-01-05', '', '', 'deux', '-3', '', '', 'Tombola'],
      [],
      [
        'Quantité invalide ("deux") — ignoré',
        'Prix unitaire invalide ("-3") — ignoré',
        "Source « Tombola » (Financée par) introuvable — ignorée, l'opération ne sera pas affectée",
      ],
      'Dépense · Papier · 100 FCFA · 2025-01-05',
    ],
  ])('%j gives errors %j and warnings %j', (cells, errors, warnings, detail) => {
    const row = parseOne(cells);
    expect([row.errors, row.warnings, row.detail]).toEqual([errors, warnings, detail]);
  });

  it.each([
    ['25 000,50', 25000.5],
    ['1\u00a0500\u202f000', 1500000],
    ['\t2500 ', 2500],
  ])('reads the amount %j as %d', (text, amount) => {
    expect(parseOne(['Recette', 'Subventions', text, '2025-01-05']).value.amount).toBe(amount);
  });

  it('writes the amount as read, in the French way, up to three decimals', () => {
    const details = ['1234567,891', '0,5', '12,34567'].map((amount) => parseOne(['Recette', 'Subventions', amount, '2025-01-05']).detail);
    expect(details).toEqual([
      'Recette · Subventions · 1\u202f234\u202f567,891 FCFA · 2025-01-05',
      'Recette · Subventions · 0,5 FCFA · 2025-01-05',
      'Recette · Subventions · 12,346 FCFA · 2025-01-05',
    ]);
  });

  it('matches a category and a funding source written with typographic apostrophes', () => {
    const row = parseOne(['Dépense', 'Produits d’entretien', '100', '2025-01-05', '', '', '', '', '', '', 'Location d’infrastructures et d’équipements']);
    expect([row.value.category, row.value.funded_by_category, row.warnings]).toEqual([
      "Produits d'entretien", "Location d'infrastructures et d'équipements", [],
    ]);
  });

  it('keeps refused values out of the saved record, and "Financée par" off an income', () => {
    const refused = parseOne(['Dépense', 'Papier', 'cent', 'hier']).value;
    expect([refused.amount, refused.transaction_date]).toEqual([0, '']);
    const income = parseOne(['Recette', 'Subventions', '100', '2025-01-05', '', '', '', '', '', '', 'Tombola']);
    expect([income.value.funded_by_category, income.warnings]).toEqual([null, []]);
  });
});

describe('saving operation rows', () => {
  const listYear = async () => (await api.listTransactions('2025-2026')) as Transaction[];

  it('creates a new category once, records every operation in the current year, and fails a duplicate post', async () => {
    const { importOne } = operationsImport('2025-2026', context);
    const rows = parseAll(
      ['Dépense', 'Tirage des sujets', '5000', '2025-10-01', '', '', '', '', '', 'R3'],
      ['Dépense', 'Tirage des sujets', '2500', '2023-05-10', '', '', '', '', '', 'R3', 'Subventions'],
      ['Dépense', 'TIRAGE DES SUJETS', '700', '2025-10-02', '', '', '', '', '', 'R3'],
      ['Recette', 'Kermesse', '12000', '2025-10-03', 'Mobile money', 'Banque', '', '', '', '', 'Subventions'],
    );
    expect(rows.every((row) => row.errors.length === 0 && row.warnings.length > 0)).toBe(true);
    // The review's limit is the core's: the largest amount is saved, the next one refused alike.
    await expect(api.addTransaction('2025-2026', 'recette', 'Subventions', 2 ** 53, '2025-10-01', 'especes', null, null, null, null, 'caisse', null))
      .rejects.toBe(parseOne(['Recette', 'Subventions', String(2 ** 53), '2025-10-01']).errors[0]);
    const outcome = await importSequentially(rows, importOne);
    expect(outcome).toEqual({ succeeded: 3, failed: [{ line: 4, message: 'Une catégorie « TIRAGE DES SUJETS » existe déjà.' }] });

    const categories = await api.listFinanceCategories();
    expect(categories.filter((c) => ['tirage des sujets', 'kermesse'].includes(c.label.toLowerCase())).map((c) => [c.kind, c.label, c.rubrique]))
      .toEqual([['recette', 'Kermesse', null], ['depense', 'Tirage des sujets', 'R3']]);
    const saved = (await listYear()).map((t) => [t.kind, t.category, t.amount, t.transaction_date, t.method, t.account, t.funded_by_category]);
    expect(saved.sort()).toEqual([
      ['depense', 'Tirage des sujets', 2500, '2023-05-10', 'especes', 'caisse', 'Subventions'],
      ['depense', 'Tirage des sujets', 5000, '2025-10-01', 'especes', 'caisse', null],
      ['recette', 'Kermesse', 12000, '2025-10-03', 'mobile_money', 'banque', null],
    ]);
  });
});
