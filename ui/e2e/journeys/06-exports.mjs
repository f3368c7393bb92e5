// Exports through the real register pages: the save dialog answered, the description built by the
// page from its filters and rows, the file written by the real core, then read back by tools that
// are not ours (poppler and zbar for the PDF, openpyxl for the workbook).
import { existsSync, mkdtempSync, readdirSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pdfPageTexts, pdfPixels, pdfQrTexts, readWorkbook } from '../readBack.mjs';
import {
  addEquipment, addOperation, addPartnership, addStockItem, assertPlainCharacters, openShell, showPage,
} from '../steps.mjs';

const pdfButton = 'Exporter en PDF';
const workbookButton = 'Exporter en Excel (verrouillé)';
const defaultPassword = 'marvo-quisel';
const signatureTitles = ["Le Chef d'établissement", "L'Intendant / Économe", 'Le Président du Conseil de'];

// A folder for one journey's files, removed when the journey ends.
async function withFolder(work) {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'tiram-exports-'));
  try {
    await work((name) => path.join(folder, name), folder);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The page's clock stands at `now`; the settings are written through the core, then the page is
// loaded again so that it reads them, and waits for its school year.
async function openWith(h, { now, year, settings = {} }) {
  const app = await openShell(h.open, { now });
  const { page, core } = app;
  await h.waitUntil('the first school year', async () => (await h.selectedYear(page)).value === year);
  if (settings.establishment) await core.call('set_establishment_name', { name: settings.establishment });
  if (settings.ia) await core.call('set_ia_label', { name: settings.ia });
  if (settings.ief) await core.call('set_ief_label', { name: settings.ief });
  if (settings.password) await core.call('set_excel_password', { password: settings.password });
  await page.reload();
  await h.waitUntil('the school year after reload', async () => (await h.selectedYear(page)).value === year);
  return app;
}

// Exports through one button and checks the notification; resolves with the save dialog's options.
async function exportFile(h, app, button, file) {
  const outcome = await h.exportThroughButton(app, button, file);
  const done = button === pdfButton ? 'Export PDF terminé.' : 'Export Excel terminé.';
  h.assert.deepEqual(outcome, { variant: 'success', message: done });
  return app.hostCalls.filter((call) => call.cmd === 'plugin:dialog|save').at(-1).args.options;
}

const flat = (text) => text.replace(/\s+/g, ' ').trim();
const count = (text, part) => text.split(part).length - 1;
// A sheet's rows as values; an empty cell reads as an empty text, whatever the reader gives.
const sheetValues = (sheet) => sheet.rows.map((row) => row.map((cell) => cell.value ?? ''));
const cellAt = (sheet, ref) => sheet.rows.flat().find((cell) => cell.ref === ref);

// jsPDF writes colour components with two decimals: a rendered pixel may be one off.
function assertColour(assert, actual, expected) {
  assert.ok(actual.every((c, i) => Math.abs(c - expected[i]) <= 1), `colour ${actual} instead of ${expected}`);
}

// Every sheet protected with exactly this password, as ExcelJS records it.
function assertProtected(assert, book, password) {
  for (const sheet of book.sheets) {
    const { sheet: on, algorithm, spinCount, selectionAllowed, locked, passwords } = sheet.protection;
    assert.deepEqual(
      { on, algorithm, spinCount: Number(spinCount), selectionAllowed, passwords },
      { on: true, algorithm: 'SHA-512', spinCount: 100000, selectionAllowed: true, passwords: [password] },
      sheet.name,
    );
    assert.ok(locked.includes('formatCells') && locked.includes('deleteRows'), `${sheet.name}: ${locked}`);
  }
}

export const journeys = [
  {
    name: 'the Finances journal filtered to some expenses: the PDF and the workbook hold those operations only',
    async run(h) {
      const { assert, waitForText } = h;
      const year = '2025-2026';
      const app = await openWith(h, {
        now: '2026-06-15T10:00:00',
        year,
        settings: { establishment: 'Lycée Ndiaye de Thiès', ia: 'IA de Thiès', ief: 'IEF de Thiès', password: 'clé-2026' },
      });
      const { page, core } = app;
      await addOperation(core, year, 'recette', 'Subventions', 1500000, '2025-11-04', { account: 'banque', method: 'virement' });
      await addOperation(core, year, 'depense', 'Papier', 12500, '2026-02-10', {
        receiptNumber: 'F-0012', note: 'Rames pour les examens', fundedByCategory: 'Subventions',
      });
      await addOperation(core, year, 'depense', 'Papier', 2345678, '2026-03-01', { account: 'banque', method: 'cheque' });
      await addOperation(core, year, 'depense', 'Maintenance/entretien', 65000, '2026-01-20');
      await showPage(page, 'Finances');
      await waitForText(page, '4 opération(s)');
      await page.getByRole('group', { name: "Type d'opération" }).getByRole('button', { name: 'Dépenses (3)' }).click();
      await page.getByPlaceholder('Rechercher une catégorie, une note, une pièce...').fill('PAPIER');
      await waitForText(page, '2 opération(s)');

      const note = 'Filtré : Dépenses uniquement · recherche « PAPIER »';
      const rows = [
        ['2026-03-01', 'Dépense', 'Papier', '—', 'banque', 'Chèque', '—', '—', '-2 345 678 FCFA'],
        ['2026-02-10', 'Dépense', 'Papier', 'Subventions', 'caisse', 'Espèces', 'F-0012', 'Rames pour les examens', '-12 500 FCFA'],
      ];
      const summary = [
        ['Recettes (période affichée)', '0 FCFA'],
        ['Dépenses (période affichée)', '2 358 178 FCFA'],
        ['Solde caisse (à ce jour)', '-77 500 FCFA'],
        ['Solde banque (à ce jour)', '-845 678 FCFA'],
        ['Opérations exportées', '2'],
      ];

      await withFolder(async (file) => {
        const pdf = file('journal.pdf');
        assert.deepEqual(await exportFile(h, app, pdfButton, pdf), {
          defaultPath: `operations-financieres-${year}.pdf`, filters: [{ name: 'PDF', extensions: ['pdf'] }],
        });
        const pages = pdfPageTexts(pdf);
        assert.equal(pages.length, 1);
        const text = flat(pages[0]);
        assertPlainCharacters(assert, pages[0]);
        for (const part of [
          'Lycée Ndiaye de Thiès', `TIRAM — Suite CARVENO — Année scolaire ${year}`, 'IA de Thiès · IEF de Thiès',
          'JOURNAL DES OPÉRATIONS', 'FINANCIÈRES', note, 'Date Type Catégorie', '-2 345 678 FCFA', '-12 500', 'F-0012',
          ...summary.map((item) => item.join(' ')),
          'TIRAM — Suite CARVENO Édité le 15/06/2026 — Page 1 / 1',
        ]) assert.ok(text.includes(part), `"${part}" missing from: ${text}`);
        // The filter left out the income and the other post; the journal has no signatures.
        for (const absent of ['Maintenance', '1 500 000', 'Fait à', 'Nom et signature', "Le Chef d'établissement"])
          assert.ok(!text.includes(absent), `"${absent}" in the PDF`);
        assert.deepEqual(pdfQrTexts(pdf), [
          ['Lycée Ndiaye de Thiès', 'Journal des opérations financières', `Année scolaire ${year}`, 'Édité le 15/06/2026'].join('\n'),
        ]);
        assertColour(assert, pdfPixels(pdf, 1, [[20, 10]])[0], [42, 120, 214]);

        const xlsx = file('journal.xlsx');
        assert.deepEqual(await exportFile(h, app, workbookButton, xlsx), {
          defaultPath: `operations-financieres-${year}.xlsx`, filters: [{ name: 'Excel', extensions: ['xlsx'] }],
        });
        const book = readWorkbook(xlsx, ['clé-2026', defaultPassword]);
        assert.deepEqual(book.sheets.map((s) => s.name), ['Journal des opérations finan', 'Résumé']);
        assertProtected(assert, book, 'clé-2026');
        const [journal, résumé] = book.sheets;
        const values = sheetValues(journal);
        assert.equal(values[0][0], 'Lycée Ndiaye de Thiès');
        assert.equal(values[1][0], `Journal des opérations financières — Année scolaire ${year} — IA de Thiès · IEF de Thiès`);
        assert.equal(values[2][0], note);
        assert.deepEqual(values[3], ['Date', 'Type', 'Catégorie', 'Financée par', 'Compte', 'Moyen', 'Pièce', 'Note', 'Montant']);
        assert.deepEqual(values.slice(4), rows);
        assert.equal(cellAt(journal, 'I5').type, 's');
        assert.equal(cellAt(journal, 'A1').fill, 'FF2A78D6');
        assert.deepEqual(sheetValues(résumé).slice(2), summary);
      });
    },
  },
  {
    name: 'the Matériel inventory of an empty register, then of a filled one, with the default password',
    async run(h) {
      const { assert, waitForText } = h;
      const app = await openWith(h, { now: '2026-11-20T10:00:00', year: '2026-2027' });
      const { page, core } = app;
      const head = ['Désignation', 'Catégorie', 'Qté', 'Emplacement', 'État', "Mode d'acquisition", 'Source', "Date d'acquisition"];
      await showPage(page, 'Matériel');
      await waitForText(page, 'Aucun matériel enregistré');

      await withFolder(async (file) => {
        // Empty: the head row alone, a count of 0 and the signatures; no name set, so the
        // band says "Établissement" and the place line "l'établissement".
        const emptyPdf = file('vide.pdf');
        assert.equal((await exportFile(h, app, pdfButton, emptyPdf)).defaultPath, 'inventaire-materiel.pdf');
        const [emptyPage, ...more] = pdfPageTexts(emptyPdf).map(flat);
        assert.equal(more.length, 0);
        for (const part of [
          'Établissement', 'INVENTAIRE DU MATÉRIEL', 'Désignation', 'Total des éléments exportés 0',
          "Fait à l'établissement, le 20/11/2026", ...signatureTitles, 'Page 1 / 1',
        ]) assert.ok(emptyPage.includes(part), `"${part}" missing from: ${emptyPage}`);
        assert.equal(count(emptyPage, 'Nom et signature'), 3);
        assertColour(assert, pdfPixels(emptyPdf, 1, [[20, 10]])[0], [139, 92, 246]);

        const emptyXlsx = file('vide.xlsx');
        assert.equal((await exportFile(h, app, workbookButton, emptyXlsx)).defaultPath, 'inventaire-materiel.xlsx');
        const emptyBook = readWorkbook(emptyXlsx, [defaultPassword]);
        assert.deepEqual(emptyBook.sheets.map((s) => s.name), ['Inventaire du matériel', 'Résumé']);
        assertProtected(assert, emptyBook, defaultPassword);
        const emptyRows = sheetValues(emptyBook.sheets[0]);
        assert.equal(emptyRows.length, 4);
        assert.equal(emptyRows[0][0], 'Établissement');
        assert.deepEqual(emptyRows[2], head.map(() => '')); // no filter: row 3 stays empty
        assert.deepEqual(emptyRows[3], head);
        assert.equal(cellAt(emptyBook.sheets[0], 'A1').fill, 'FF8B5CF6');
        assert.deepEqual(sheetValues(emptyBook.sheets[1]).slice(2), [['Total des éléments exportés', '0']]);

        // Filled: one item in three states reads as one block, the quantities stay numbers.
        const computer = {
          category: 'Matériel informatique', name: 'Ordinateur', location: 'Salle info', acquisitionDate: '2025-10-01',
          acquisitionMode: 'don', source: 'ONG Lumière', notes: null,
        };
        for (const [condition, quantity] of [['hors_service', 2], ['bon', 10], ['a_reparer', 1]])
          await addEquipment(core, { ...computer, condition, quantity });
        await addEquipment(core, { name: 'Table-banc', quantity: 40 });
        await showPage(page, 'Stocks');
        await showPage(page, 'Matériel');
        await waitForText(page, '4 élément(s)');

        const pdf = file('inventaire.pdf');
        await exportFile(h, app, pdfButton, pdf);
        const text = flat(pdfPageTexts(pdf).join(' '));
        for (const part of [
          // Long cells wrap within their column: the first row's words come on two lines.
          'Ordinateur Matériel 10 Salle info Bon état Don ONG 2025-10-01 informatique Lumière', '1 À réparer', '2 Hors service',
          'Table-banc Mobilier 40 — Bon état Achat — —', 'Total des éléments exportés 4',
          "Fait à l'établissement, le 20/11/2026", ...signatureTitles,
        ]) assert.ok(text.includes(part), `"${part}" missing from: ${text}`);
        assert.equal(count(text, 'Nom et signature'), 3);

        const xlsx = file('inventaire.xlsx');
        await exportFile(h, app, workbookButton, xlsx);
        const book = readWorkbook(xlsx, [defaultPassword]);
        assertProtected(assert, book, defaultPassword);
        const [sheet, résumé] = book.sheets;
        assert.deepEqual(sheetValues(sheet).slice(4), [
          ['Ordinateur', 'Matériel informatique', 10, 'Salle info', 'Bon état', 'Don', 'ONG Lumière', '2025-10-01'],
          ['', '', 1, '', 'À réparer', '', '', ''],
          ['', '', 2, '', 'Hors service', '', '', ''],
          ['Table-banc', 'Mobilier', 40, '—', 'Bon état', 'Achat', '—', '—'],
        ]);
        assert.deepEqual(['C5', 'C8'].map((ref) => cellAt(sheet, ref).type), ['n', 'n']);
        assert.deepEqual(sheetValues(résumé).slice(2), [['Total des éléments exportés', '4']]);
      });
    },
  },
  {
    name: 'the Budget of the default posts runs over several PDF pages, each with its band, head row and page number',
    async run(h) {
      const { assert, waitForText } = h;
      const year = '2025-2026';
      const app = await openWith(h, { now: '2026-06-15T10:00:00', year, settings: { establishment: 'Lycée Ndiaye de Thiès' } });
      const { page, core } = app;
      await addOperation(core, year, 'recette', 'Subventions', 500000, '2025-10-15');
      await core.call('set_budget_line', { schoolYear: year, kind: 'recette', category: 'Subventions', plannedAmount: 400000 });
      await core.call('set_budget_line', { schoolYear: year, kind: 'depense', category: 'Papier', plannedAmount: 90000 });
      const posts = (await core.call('list_finance_categories', {})).filter((c) => c.kind === 'depense');
      await showPage(page, 'Budget');
      await waitForText(page, 'Dépenses par rubrique');

      await withFolder(async (file) => {
        const pdf = file('budget.pdf');
        assert.equal((await exportFile(h, app, pdfButton, pdf)).defaultPath, `budget-previsionnel-${year}.pdf`);
        const pages = pdfPageTexts(pdf).map(flat);
        const n = pages.length;
        assert.ok(n >= 2, `${n} page(s)`);
        pages.forEach((text, i) => {
          for (const part of ['Lycée Ndiaye de Thiès', 'BUDGET PRÉVISIONNEL', `Édité le 15/06/2026 — Page ${i + 1} / ${n}`])
            assert.ok(text.includes(part), `page ${i + 1}: "${part}" missing from: ${text}`);
        });
        // The expense table continues with its head row repeated below the band of each new page.
        const lastPost = posts.at(-1).label;
        const lastRowPage = pages.findIndex((text) => text.includes(lastPost));
        assert.ok(lastRowPage >= 1, `the last post "${lastPost}" is on page ${lastRowPage + 1}`);
        for (const text of pages.slice(1, lastRowPage + 1)) {
          const afterBand = text.slice(text.indexOf('BUDGET PRÉVISIONNEL'));
          assert.ok(flat(afterBand).includes('Rubrique Poste Prévu Réalisé Exécution'), afterBand.slice(0, 200));
        }
        for (const [i] of pages.entries()) assertColour(assert, pdfPixels(pdf, i + 1, [[20, 10]])[0], [235, 104, 52]);
        // The summary and the signatures close the report, once, after the last row.
        const all = pages.join(' ');
        assert.equal(count(all, 'Total prévu recettes'), 1);
        assert.ok(pages.findIndex((text) => text.includes('Total prévu recettes')) >= lastRowPage);
        assert.equal(count(pages.at(-1), 'Nom et signature'), 3);
        assert.equal(count(all, 'Nom et signature'), 3);
        for (const part of ['Subventions 400 000 FCFA 500 000 FCFA 125%', 'Solde prévisionnel 310 000 FCFA', "Taux d'exécution recettes 125%"])
          assert.ok(all.includes(part), `"${part}" missing`);

        const xlsx = file('budget.xlsx');
        assert.equal((await exportFile(h, app, workbookButton, xlsx)).defaultPath, `budget-previsionnel-${year}.xlsx`);
        const book = readWorkbook(xlsx, [defaultPassword]);
        assert.deepEqual(book.sheets.map((s) => s.name), ['Recettes', 'Dépenses', 'Résumé']);
        assertProtected(assert, book, defaultPassword);
        const [income, expenses] = book.sheets.map(sheetValues);
        assert.equal(income[1][0], `Budget prévisionnel — Recettes — Année scolaire ${year}`);
        assert.deepEqual(income[3], ['Source', 'Prévu', 'Réalisé', 'Exécution']);
        assert.ok(income.some((row) => row.join('|') === 'Subventions|400 000 FCFA|500 000 FCFA|125%'));
        assert.deepEqual(expenses[3], ['Rubrique', 'Poste', 'Prévu', 'Réalisé', 'Exécution']);
        assert.equal(expenses.length, 4 + posts.length);
        assert.ok(expenses.some((row) => row.join('|') === 'R2|Papier|90 000 FCFA|0 FCFA|0%'), JSON.stringify(expenses.filter((row) => row[1] === 'Papier')));
        assert.equal(cellAt(book.sheets[0], 'A1').fill, 'FFEB6834');
      });
    },
  },
  {
    name: 'the Partenariats and Stocks workbooks follow the pages\' filters',
    async run(h) {
      const { assert, waitForText } = h;
      const year = '2025-2026';
      const app = await openWith(h, { now: '2026-06-15T10:00:00', year });
      const { page, core } = app;
      const partner = (name, partnerType, interventionDomain, realization, comment) =>
        addPartnership(core, year, name, partnerType, { interventionDomain, realization, comment });
      await partner('Mairie de Thiès', 'collectivite_locale', 'Infrastructures', 'Clôture', null);
      await partner('Fondation ONG Avenir', 'mecene', 'Bourses', null, 'Convention 2025');
      await partner('Sonatel', 'mecene', 'Informatique', 'Salle équipée', null);
      const item = (...fields) => addStockItem(core, year, ...fields);
      await item('Papier rame A4', 'ramette', 10, 4, null);
      await item('Craie blanche', 'boîte', 5, 5, null);
      await item('Colle', null, 2.5, 1, 'Pour les ateliers');

      await withFolder(async (file) => {
        await showPage(page, 'Partenariats');
        await waitForText(page, '3 partenariat(s)');
        await page.getByRole('group', { name: 'Types de partenaires' }).getByRole('button', { name: 'Mécène (2)' }).click();
        await page.getByPlaceholder('Rechercher un partenaire, un domaine...').fill(' ONG ');
        await waitForText(page, '1 partenariat(s)');
        const partners = file('partenariats.xlsx');
        assert.equal((await exportFile(h, app, workbookButton, partners)).defaultPath, `partenariats-${year}.xlsx`);
        const partnerBook = readWorkbook(partners, [defaultPassword]);
        assert.deepEqual(partnerBook.sheets.map((s) => s.name), ['Partenariats', 'Résumé']);
        const partnerRows = sheetValues(partnerBook.sheets[0]);
        assert.equal(partnerRows[2][0], 'Filtré : Type = Mécène · recherche « ONG »');
        assert.deepEqual(partnerRows.slice(3), [
          ['Partenaire', 'Type', "Domaine d'intervention", 'Réalisation', 'Commentaire'],
          ['Fondation ONG Avenir', 'Mécène', 'Bourses', '—', 'Convention 2025'],
        ]);
        assert.equal(cellAt(partnerBook.sheets[0], 'A1').fill, 'FFD6336C');
        assert.deepEqual(sheetValues(partnerBook.sheets[1]).slice(2), [['Partenariats exportés', '1']]);

        // The covered items only, while the short count is the whole year's.
        await showPage(page, 'Stocks');
        await waitForText(page, '3 article(s)');
        await page.getByRole('group', { name: 'Statut' }).getByRole('button', { name: 'Couvert (1)' }).click();
        await waitForText(page, '1 article(s)');
        const stock = file('stocks.xlsx');
        assert.equal((await exportFile(h, app, workbookButton, stock)).defaultPath, `etat-stocks-${year}.xlsx`);
        const stockBook = readWorkbook(stock, [defaultPassword]);
        assert.deepEqual(stockBook.sheets.map((s) => s.name), ['État des stocks (consommable', 'Résumé']);
        assertProtected(assert, stockBook, defaultPassword);
        const stockRows = sheetValues(stockBook.sheets[0]);
        assert.equal(stockRows[2][0], 'Filtré : Statut = Couvert');
        assert.deepEqual(stockRows.slice(3), [
          ['Nomenclature', 'Unité', 'Prévu', 'Disponible', 'Manquant', 'Observations'],
          ['Craie blanche', 'boîte', 5, 5, 0, '—'],
        ]);
        assert.deepEqual(['C5', 'D5', 'E5'].map((ref) => cellAt(stockBook.sheets[0], ref).type), ['n', 'n', 'n']);
        assert.equal(cellAt(stockBook.sheets[0], 'A1').fill, 'FF20A39E');
        assert.deepEqual(sheetValues(stockBook.sheets[1]).slice(2), [['Articles exportés', '1'], ['Articles manquants', '2']]);

        // Without a filter the short item with a fractional figure keeps it as a number.
        await page.getByRole('group', { name: 'Statut' }).getByRole('button', { name: 'Tous (3)' }).click();
        await waitForText(page, '3 article(s)');
        const allStock = file('stocks-tous.xlsx');
        await exportFile(h, app, workbookButton, allStock);
        const allRows = sheetValues(readWorkbook(allStock).sheets[0]);
        assert.equal(allRows[2][0], '');
        assert.deepEqual(allRows.slice(4)[0], ['Colle', '—', 2.5, 1, 1.5, 'Pour les ateliers']);
      });
    },
  },
  {
    name: 'a cancelled save dialog builds and writes nothing; a refused write names the core\'s reason',
    async run(h) {
      const { assert, waitForText, waitUntil } = h;
      const year = '2025-2026';
      const app = await openWith(h, { now: '2026-06-15T10:00:00', year });
      const { page, core } = app;
      const chunks = [];
      page.on('request', (request) => {
        const name = path.basename(new URL(request.url()).pathname);
        if (/^(pdfReport|workbookReport)-/.test(name)) chunks.push(name.split('-')[0]);
      });
      await addPartnership(core, year, 'Mairie de Thiès', 'collectivite_locale');
      await showPage(page, 'Partenariats');
      await waitForText(page, '1 partenariat(s)');

      await withFolder(async (file, folder) => {
        app.dialogAnswers.push(null);
        await page.getByRole('button', { name: workbookButton, exact: true }).click();
        await waitUntil('the save dialog', () => app.hostCalls.some((c) => c.cmd === 'plugin:dialog|save'));

        const refused = file('absent/partenariats.pdf');
        app.dialogAnswers.push(refused);
        await page.getByRole('button', { name: pdfButton, exact: true }).click();
        await page.locator('[data-variant]').first().waitFor();
        // The one notification is the refused write's: the cancelled export showed nothing.
        assert.deepEqual(await h.toastMessages(page), [
          { variant: 'error', message: "Échec de l'export PDF : No such file or directory (os error 2)" },
        ]);
        assert.deepEqual(chunks, ['pdfReport']); // the workbook builder was never even loaded
        assert.ok(!existsSync(refused));
        assert.deepEqual(readdirSync(folder), []);
      });
    },
  },
];
