// The Rapports page against the real core: a small year filled through the core's commands, its
// six reports on screen and as text and CSV files written through the save dialog and read back
// from disk; a long ledger over several pages and a change of year; the empty year; a failed
// load and a refused write.
import { access, readFile } from 'node:fs/promises';
import path from 'node:path';
import { pdfPageTexts, readWorkbook } from '../readBack.mjs';
import {
  addEquipment, addOperation, addPartnership, addStockItem, assertPlainCharacters, hideTable, openShell, showPage,
} from '../steps.mjs';

// The page's clock: the school year 2024-2025.
const now = '2025-03-10T10:00:00';
const year = '2024-2025';
const fees = "Frais d'inscription (3 000 à 5 000 FCFA)";
const formula = '=HYPERLINK("http://exemple.org","clic")';

const openReports = (page) => showPage(page, 'Rapports');
const showTab = (page, label) => page.getByRole('tab', { name: label, exact: true }).click();
const tableRows = (page) => page.locator('main table tbody tr').allTextContents();
const pagerText = (page) => page.getByRole('navigation', { name: 'Pagination' }).locator('span').textContent();
const exists = (file) => access(file).then(() => true, () => false);

const operation = (core, kind, category, amount, transactionDate, extra) =>
  addOperation(core, year, kind, category, amount, transactionDate, extra);

// Income with and without quantities, posts of built-in and custom rubriques (R10, R11), a post
// without rubrique whose label is a formula, decimal quantities; equipment with a group of 11;
// a budget line; stock items short, covered and summed from decimal movements; partnerships.
async function fillYear(core) {
  await core.call('set_establishment_name', { name: 'Lycée Blaise Diagne' });
  for (const title of ['Sorties pédagogiques', 'Cantine']) await core.call('add_custom_rubrique', { title });
  await core.call('add_finance_category', { kind: 'depense', label: 'Excursion', rubrique: 'R10' });
  await core.call('add_finance_category', { kind: 'depense', label: 'Repas', rubrique: 'R11' });

  await operation(core, 'recette', 'Subventions', 1500, '2024-10-15', { account: 'banque' });
  await operation(core, 'recette', fees, 5000, '2024-10-01', { quantity: 2, unitPrice: 2500 });
  await operation(core, 'recette', 'Subventions', 1500, '2024-10-01', { account: 'banque' });
  await operation(core, 'depense', 'Papier', 50, '2024-11-05', { quantity: 0.1, unitPrice: 500 });
  await operation(core, 'depense', 'Papier', 100, '2024-11-06', { quantity: 0.2, unitPrice: 500 });
  await operation(core, 'depense', 'Excursion', 600, '2024-12-01');
  await operation(core, 'depense', 'Repas', 300, '2025-01-10', { account: 'banque' });
  await operation(core, 'depense', formula, 20, '2025-01-11');
  await operation(core, 'depense', 'Maintenance/entretien', 400, '2025-02-01');

  await core.call('set_budget_line', { schoolYear: year, kind: 'depense', category: 'Papier', plannedAmount: 90000 });

  const equipment = (category, name, quantity, condition, acquisitionMode, source) =>
    addEquipment(core, { category, name, quantity, condition, acquisitionMode, source });
  for (let i = 1; i <= 11; i += 1) await equipment('Mobilier', `Chaise ${String(i).padStart(2, '0')}`, 10, 'bon', 'achat', null);
  await equipment('Patrimoine (bâtiments, terrains)', 'Bâtiment A', 1, 'bon', 'dotation', 'État, ministère');
  await equipment('Équipements', 'Ballons', 6, 'a_reparer', 'don', 'APE');

  const stock = (...fields) => addStockItem(core, year, ...fields);
  await stock('Craie blanche', 'boîte', 50, 20);
  await stock('Colle', null, 10, 15);
  const ink = await stock('Encre', 'cartouche', 1.3, 0.7);
  for (const quantity of [0.1, 0.2])
    await core.call('add_stock_movement', {
      stockItemId: ink.id, movementType: 'ajustement', quantity, unitPrice: null, movementDate: '2025-02-01', note: null,
      account: 'caisse', expenseCategory: null,
    });

  await addPartnership(core, year, 'Mairie de Thiès', 'collectivite_locale', {
    interventionDomain: 'Infrastructures', realization: 'Clôture', comment: 'Suivi, mars',
  });
  await addPartnership(core, year, '@Club', 'association');
}

// Exports the shown report through the save dialog (answered with a file in the data folder) and
// reads the file back from disk.
async function exportFile(h, app, title, fileName) {
  const file = path.join(app.dataHome, fileName);
  const outcome = await h.exportThroughButton(app, title, file);
  const done = { 'Exporter en texte': 'Rapport exporté en texte.', 'Exporter en CSV brut': 'Rapport exporté en CSV.' }[title];
  h.assert.deepEqual(outcome, { variant: 'success', message: done });
  const call = app.hostCalls.filter((c) => c.cmd === 'plugin:dialog|save').at(-1);
  return { text: await readFile(file, 'utf8'), offered: call.args.options.defaultPath };
}

const footer = '\n\n---\nTIRAM — Suite CARVENO\n';

export const journeys = [
  {
    name: 'a small year: the six reports on screen and as text and CSV files read back from disk',
    async run(h) {
      const { open, assert, waitForText, waitUntil, screenshot } = h;
      const app = await openShell(open, { now, viewport: { width: 1280, height: 1000 } });
      const { page, core } = app;
      await fillYear(core);
      await page.reload();
      await waitForText(page, 'Tableau de bord');
      await openReports(page);
      await waitForText(page, 'A. Recettes (8 000 FCFA)');
      await waitForText(page, "Rapports pour l'année 2024-2025. Choisissez un rapport, puis exportez-le en texte, CSV, PDF ou Excel.");

      // The statement: groups in text order, "Autre" first and the custom rubriques before R2.
      const expenses = page.getByRole('region', { name: 'B. Dépenses' });
      assert.deepEqual(await expenses.getByRole('heading').allTextContents(), [
        'B. Dépenses (1 470 FCFA)',
        'Autre · Autre (20 FCFA)',
        'R10 · Sorties pédagogiques (600 FCFA)',
        'R11 · Cantine (300 FCFA)',
        'R2 · Matériels et fournitures de bureau (150 FCFA)',
        'R3 · Entretien et réparations (400 FCFA)',
      ]);
      assert.deepEqual(await page.getByRole('region', { name: 'A. Recettes' }).getByRole('listitem').allTextContents(), [
        `${fees}5 000 FCFA`, 'Subventions3 000 FCFA',
      ]);
      assert.equal(await page.getByText(/^Solde caisse :/).textContent(), 'Solde caisse : 3 830 FCFA');
      assert.equal(await page.getByText(/^Solde banque :/).textContent(), 'Solde banque : 2 700 FCFA');
      await screenshot(page, 'reports-statement-light');

      const statement = await exportFile(h, app, 'Exporter en texte', 'etat.txt');
      assert.equal(statement.offered, 'etat-financier-2024-2025.txt');
      assert.equal(statement.text, [
        'ÉTAT FINANCIER — Lycée Blaise Diagne — 2024-2025',
        '',
        'A. RECETTES                                          Quantité   Mont. U        Total',
        "  Frais d'inscription (3 000 à 5 000 FCFA)..........        2 2 500 FCFA     5 000 FCFA",
        '  Subventions.......................................        —          —     3 000 FCFA',
        '  TOTAL RECETTES                                     8 000 FCFA',
        '',
        'B. DÉPENSES',
        '  Autre : Autre',
        `    ${formula}.........        —          —        20 FCFA`,
        '    Sous-total Autre                                     20 FCFA',
        '  R10 : Sorties pédagogiques',
        '    Excursion.......................................        —          —       600 FCFA',
        '    Sous-total R10                                     600 FCFA',
        '  R11 : Cantine',
        '    Repas...........................................        —          —       300 FCFA',
        '    Sous-total R11                                     300 FCFA',
        '  R2 : Matériels et fournitures de bureau',
        '    Papier..........................................      0.3   500 FCFA       150 FCFA',
        '    Sous-total R2                                     150 FCFA',
        '  R3 : Entretien et réparations',
        '    Maintenance/entretien...........................        —          —       400 FCFA',
        '    Sous-total R3                                     400 FCFA',
        '  TOTAL DÉPENSES                                     1 470 FCFA',
        '',
        'SOLDE CAISSE : 3 830 FCFA',
        'SOLDE BANQUE : 2 700 FCFA',
        'SOLDE GLOBAL : 6 530 FCFA',
      ].join('\n') + footer);
      const statementCsv = await exportFile(h, app, 'Exporter en CSV brut', 'etat.csv');
      assert.equal(statementCsv.offered, 'etat-financier-2024-2025.csv');
      assert.equal(statementCsv.text, [
        'Type,Rubrique,Catégorie,Quantité,Montant unitaire,Total',
        "Recette,,Frais d'inscription (3 000 à 5 000 FCFA),2,2500,5000",
        'Recette,,Subventions,,,3000',
        `Dépense,Autre,"'=HYPERLINK(""http://exemple.org"",""clic"")",,,20`,
        'Dépense,Autre,Sous-total Autre,,,20',
        'Dépense,R10,Excursion,,,600',
        'Dépense,R10,Sous-total R10,,,600',
        'Dépense,R11,Repas,,,300',
        'Dépense,R11,Sous-total R11,,,300',
        'Dépense,R2,Papier,0.3,500,150',
        'Dépense,R2,Sous-total R2,,,150',
        'Dépense,R3,Maintenance/entretien,,,400',
        'Dépense,R3,Sous-total R3,,,400',
        ',,Total recettes,,,8000',
        ',,Total dépenses,,,1470',
        ',,Solde caisse,,,3830',
        ',,Solde banque,,,2700',
      ].join('\n'));

      // The ledger: oldest first with the running balance; the screen's minus sign stays on screen.
      await showTab(page, 'Grand livre');
      await waitUntil('the ledger rows', async () => (await tableRows(page)).length === 9);
      assert.deepEqual((await tableRows(page)).slice(0, 4), [
        `2024-10-01Caisse${fees}+5 000 FCFA5 000 FCFA`,
        '2024-10-01BanqueSubventions+1 500 FCFA6 500 FCFA',
        '2024-10-15BanqueSubventions+1 500 FCFA8 000 FCFA',
        '2024-11-05CaissePapier\u221250 FCFA7 950 FCFA',
      ]);
      const ledger = await exportFile(h, app, 'Exporter en texte', 'livre.txt');
      assert.equal(ledger.offered, 'grand-livre-2024-2025.txt');
      const ledgerLines = ledger.text.split('\n');
      assert.equal(ledgerLines[0], 'GRAND LIVRE — Lycée Blaise Diagne — 2024-2025');
      assert.equal(ledgerLines[5], '2024-11-05  caisse  -         50 FCFA  Papier.................................. solde: 7 950 FCFA');
      for (const line of ledgerLines.slice(2, 11)) assert.match(line[20], /[+-]/);
      assert.ok(ledger.text.endsWith(`solde: 6 530 FCFA${footer}`));
      assertPlainCharacters(assert, ledger.text);
      const ledgerCsv = (await exportFile(h, app, 'Exporter en CSV brut', 'livre.csv')).text.split('\n');
      assert.deepEqual([ledgerCsv[0], ledgerCsv[4], ledgerCsv.length], [
        'Date,Compte,Type,Catégorie,Montant,Solde', '2024-11-05,caisse,depense,Papier,50,7950', 10,
      ]);

      // The inventory: 8 of the 11 chairs until the rest is asked for; files with codes.
      await showTab(page, "État d'inventaire");
      const chairs = page.getByRole('region', { name: 'Mobilier' });
      assert.equal(await chairs.getByRole('heading').textContent(), 'Mobilier (11)');
      assert.equal(await chairs.getByRole('listitem').count(), 8);
      await page.getByRole('button', { name: 'Afficher les 3 autres' }).click();
      assert.equal(await chairs.getByRole('listitem').count(), 11);
      assert.equal(
        await page.getByRole('region', { name: 'Patrimoine (bâtiments, terrains)' }).getByRole('listitem').textContent(),
        'Bâtiment A × 1dotation · État, ministère',
      );
      await screenshot(page, 'reports-inventory-light');
      const inventory = await exportFile(h, app, 'Exporter en texte', 'inventaire.txt');
      assert.equal(inventory.offered, 'inventaire-materiel.txt');
      const inventoryLines = inventory.text.split('\n');
      assert.deepEqual(inventoryLines.slice(0, 6), [
        "ÉTAT D'INVENTAIRE — Lycée Blaise Diagne", '', 'ÉQUIPEMENTS',
        '  Ballons............................ qté 6 — a_reparer — don (APE)', '', 'MOBILIER',
      ]);
      assert.deepEqual(inventoryLines.slice(17, 21), [
        '', 'PATRIMOINE (BÂTIMENTS, TERRAINS)', '  Bâtiment A......................... qté 1 — bon — dotation (État, ministère)', '',
      ]);
      const inventoryCsv = (await exportFile(h, app, 'Exporter en CSV brut', 'inventaire.csv')).text.split('\n');
      // The register's order (the core's text order of category, then name), not the groups' locale order.
      assert.deepEqual([inventoryCsv.length, ...inventoryCsv.slice(0, 2), ...inventoryCsv.slice(-2)], [
        14,
        "Catégorie,Désignation,Quantité,État,Mode d'acquisition,Source",
        'Mobilier,Chaise 01,10,bon,achat,',
        '"Patrimoine (bâtiments, terrains)",Bâtiment A,1,bon,dotation,"État, ministère"',
        'Équipements,Ballons,6,a_reparer,don,APE',
      ]);

      // The budget: every category of the year, planned 0 where no line is set.
      await showTab(page, 'Synthèse budgétaire');
      assert.equal(
        await page.locator('main table tbody tr', { hasText: /^Papier/ }).textContent(),
        'Papier90 000 FCFA150 FCFA',
      );
      const budget = await exportFile(h, app, 'Exporter en texte', 'budget.txt');
      assert.equal(budget.offered, 'synthese-budgetaire-2024-2025.txt');
      assert.ok(budget.text.includes('\nDépense — Papier.................................. prévu 90 000 FCFA / réalisé 150 FCFA\n'));
      assert.ok(budget.text.includes('\nRecette — Subventions............................. prévu 0 FCFA / réalisé 3 000 FCFA\n'));
      const budgetCsv = (await exportFile(h, app, 'Exporter en CSV brut', 'budget.csv')).text.split('\n');
      assert.ok(budgetCsv.includes('depense,Papier,90000,150'));
      assert.ok(budgetCsv.includes(`depense,"'=HYPERLINK(""http://exemple.org"",""clic"")",0,20`));

      // The stock: decimals summed by movements print without noise.
      await showTab(page, 'État des stocks');
      assert.deepEqual(await page.getByRole('list', { name: 'Articles de stock' }).getByRole('listitem').allTextContents(), [
        'Colle15 / 10', 'Craie blanche20 / 50 boîte', 'Encre1 / 1.3 cartouche',
      ]);
      const stock = await exportFile(h, app, 'Exporter en texte', 'stocks.txt');
      assert.equal(stock.offered, 'etat-stocks.txt');
      assert.equal(stock.text, [
        'ÉTAT DES STOCKS — Lycée Blaise Diagne — 2024-2025',
        '',
        '  Colle.............................. prévu 10 — disponible 15',
        '  Craie blanche...................... prévu 50 boîte — disponible 20 boîte — MANQUANT 30',
        '  Encre.............................. prévu 1.3 cartouche — disponible 1 cartouche — MANQUANT 0.3',
      ].join('\n') + footer);
      assert.equal((await exportFile(h, app, 'Exporter en CSV brut', 'stocks.csv')).text, [
        'Nomenclature,Unité,Prévision consommation,Disponible,Manquant,Observations',
        'Colle,,10,15,0,',
        'Craie blanche,boîte,50,20,30,',
        'Encre,cartouche,1.3,1,0.3,',
      ].join('\n'));

      // The partnerships: "—" on screen and in the text, empty cells and a guarded "@" in the CSV.
      await showTab(page, 'Partenariats');
      assert.deepEqual(await page.getByRole('list', { name: 'Partenariats' }).getByRole('listitem').allTextContents(), [
        '@Club— — —', 'Mairie de ThièsInfrastructures — Clôture',
      ]);
      const partners = await exportFile(h, app, 'Exporter en texte', 'partenariats.txt');
      assert.equal(partners.offered, 'partenariats-2024-2025.txt');
      assert.equal(partners.text, [
        'PARTENARIATS — Lycée Blaise Diagne — 2024-2025',
        '',
        '  @Club (association) — — — réalisé : —',
        '  Mairie de Thiès (collectivite_locale) — Infrastructures — réalisé : Clôture',
      ].join('\n') + footer);
      assert.equal((await exportFile(h, app, 'Exporter en CSV brut', 'partenariats.csv')).text, [
        "Partenaire,Type,Domaine d'intervention,Réalisation,Commentaire",
        "'@Club,association,,,",
        'Mairie de Thiès,collectivite_locale,Infrastructures,Clôture,"Suivi, mars"',
      ].join('\n'));

      for (const file of ['etat.txt', 'etat.csv', 'inventaire.txt', 'budget.txt', 'stocks.txt', 'partenariats.csv'])
        assertPlainCharacters(assert, await readFile(path.join(app.dataHome, file), 'utf8'));
      // The reports only read: the year's records are as they were.
      assert.equal((await core.call('list_transactions', { schoolYear: year })).length, 9);
    },
  },
  {
    name: 'a 300-operation ledger: pages of 15 on screen, a change of year back within range, several PDF pages',
    async run(h) {
      const { open, assert, waitForText, waitUntil, screenshot } = h;
      const app = await openShell(open, { now });
      const { page, core } = app;
      for (let i = 0; i < 300; i += 1)
        await operation(core, i % 3 === 0 ? 'depense' : 'recette', `Poste ${String(i + 1).padStart(3, '0')}`, 1000,
          `2024-${String(10 + Math.floor(i / 100)).padStart(2, '0')}-${String(1 + (i % 28)).padStart(2, '0')}`);
      for (let i = 0; i < 20; i += 1) await addOperation(core, '2025-2026', 'recette', `Don ${i + 1}`, 500, '2025-10-02');
      await openReports(page);
      await waitForText(page, 'A. Recettes (200 000 FCFA)');
      await showTab(page, 'Grand livre');
      await waitUntil('the first page', async () => (await tableRows(page)).length === 15);
      assert.equal(await pagerText(page), 'Page 1 / 20');
      assert.equal(await page.getByRole('button', { name: 'Précédent', exact: true }).isDisabled(), true);
      for (let i = 0; i < 19; i += 1) await page.getByRole('button', { name: 'Suivant', exact: true }).click();
      assert.equal(await pagerText(page), 'Page 20 / 20');
      assert.equal(await page.getByRole('button', { name: 'Suivant', exact: true }).isDisabled(), true);
      // The last row holds the year's final balance: 200 recettes and 100 depenses of 1 000.
      assert.match((await tableRows(page)).at(-1), /100 000 FCFA$/);
      await screenshot(page, 'reports-ledger-last-page-light');

      // The next year holds 20 operations: the ledger stays shown, on its last page, 2 / 2.
      await page.getByTitle("Ajouter l'année scolaire suivante").click();
      await waitUntil('the next year', async () => (await pagerText(page).catch(() => null)) === 'Page 2 / 2');
      assert.equal(await page.getByRole('tab', { name: 'Grand livre' }).getAttribute('aria-selected'), 'true');
      assert.equal((await tableRows(page)).length, 5);
      await page.getByLabel('Année scolaire', { exact: true }).selectOption(year);
      await waitUntil('the year back', async () => (await pagerText(page).catch(() => null)) === 'Page 2 / 20');

      // As a PDF the ledger runs over several pages, every operation once, the balance to the end.
      const pdf = path.join(app.dataHome, 'livre.pdf');
      assert.deepEqual(await h.exportThroughButton(app, 'Exporter en PDF', pdf), { variant: 'success', message: 'Export PDF terminé.' });
      const pages = pdfPageTexts(pdf);
      assert.ok(pages.length >= 3, `${pages.length} pages`);
      pages.forEach((text, i) => assert.match(text, new RegExp(`Page ${i + 1} / ${pages.length}`)));
      const rows = pages.join('\n').split('\n').filter((line) => /^2024-\d\d-\d\d\s/.test(line));
      assert.equal(rows.length, 300);
      assert.equal(new Set(rows.map((row) => row.match(/Poste \d{3}/)[0])).size, 300);
      assert.match(rows.at(-1), /^2024-12-28\s+caisse\s+Dépense\s+Poste 280\s+1 000 FCFA\s+100 000 FCFA$/);
      assertPlainCharacters(assert, pages.join('\n'));

      const csv = await exportFile(h, app, 'Exporter en CSV brut', 'livre.csv');
      assert.equal(csv.text.split('\n').length, 301);
      assert.equal(csv.text.split('\n').at(-1).split(',').at(-1), '100000');
    },
  },
  {
    name: 'the empty year: every report says so, and its files still carry their heads',
    async run(h) {
      const { open, assert, waitForText, screenshot } = h;
      const app = await openShell(open, { now, colorScheme: 'dark' });
      const { page, core } = app;
      await openReports(page);
      await waitForText(page, 'Aucune recette');
      await waitForText(page, 'Aucune dépense');
      await screenshot(page, 'reports-empty-dark');
      const statement = await exportFile(h, app, 'Exporter en texte', 'etat.txt');
      assert.equal(statement.text, [
        'ÉTAT FINANCIER — Établissement — 2024-2025',
        '',
        'A. RECETTES                                          Quantité   Mont. U        Total',
        '  TOTAL RECETTES                                     0 FCFA',
        '',
        'B. DÉPENSES',
        '  TOTAL DÉPENSES                                     0 FCFA',
        '',
        'SOLDE CAISSE : 0 FCFA',
        'SOLDE BANQUE : 0 FCFA',
        'SOLDE GLOBAL : 0 FCFA',
      ].join('\n') + footer);

      for (const [tab, note] of [
        ['Grand livre', 'Aucune opération.'], ["État d'inventaire", 'Aucun matériel enregistré.'],
        ['État des stocks', 'Aucun article de stock enregistré.'], ['Partenariats', 'Aucun partenariat enregistré.'],
      ]) {
        await showTab(page, tab);
        await waitForText(page, note);
      }
      assert.equal((await exportFile(h, app, 'Exporter en CSV brut', 'partenariats.csv')).text,
        "Partenaire,Type,Domaine d'intervention,Réalisation,Commentaire");

      // The budget lists every category of the school, each at 0: the empty note never shows here.
      await showTab(page, 'Synthèse budgétaire');
      const categories = await core.call('list_finance_categories', { kind: null });
      await h.waitUntil('the budget rows', async () => (await tableRows(page)).length === categories.length);
      assert.equal(await page.getByText('Aucun budget défini pour cette année.').count(), 0);
      assert.equal(await page.locator('main table tbody tr', { hasText: /^Subventions/ }).textContent(), 'Subventions0 FCFA0 FCFA');
      await screenshot(page, 'reports-budget-dark');
    },
  },
  {
    name: 'a list that cannot be read shows the error with "Réessayer"; a refused write is said',
    async run(h) {
      const { open, assert, waitForText, waitUntil, screenshot } = h;
      const app = await openShell(open, { now });
      const { page, core } = app;
      await addPartnership(core, year, 'Sonatel', 'mecene');
      const putBack = hideTable(core.databasePath, 'partnerships');
      try {
        await openReports(page);
        await waitForText(page, 'Réessayer');
        assert.equal(
          await page.locator('main').getByRole('alert').textContent(),
          'Échec du chargement des rapports : no such table: partnershipsRéessayer',
        );
        assert.equal(await page.getByText('Chargement...', { exact: true }).count(), 0);
        assert.equal(await page.getByRole('tab').count(), 0);
        await screenshot(page, 'reports-load-failed-light');
      } finally {
        putBack();
      }
      await page.getByRole('button', { name: 'Réessayer' }).click();
      await showTab(page, 'Partenariats');
      await waitForText(page, 'Sonatel');

      // A folder that does not exist: the core's own text after the prefix, and no file.
      const missing = path.join(app.dataHome, 'absent', 'partenariats.txt');
      const refused = await h.exportThroughButton(app, 'Exporter en texte', missing);
      assert.equal(refused.variant, 'error');
      assert.match(refused.message, /^Échec de l'export texte : .+/);
      assert.equal(await exists(missing), false);
      // A cancelled dialog writes nothing and says nothing.
      await h.closeToasts(page);
      app.dialogAnswers.push(null);
      await page.getByTitle('Exporter en CSV brut', { exact: true }).click();
      await waitUntil('the dialog', async () => app.hostCalls.filter((c) => c.cmd === 'plugin:dialog|save').length === 2);
      assert.deepEqual(await h.toastMessages(page), []);
    },
  },
  {
    name: 'the statement as a PDF and a protected workbook, read back by poppler and openpyxl',
    async run(h) {
      const { open, assert, waitForText } = h;
      const app = await openShell(open, { now });
      const { page, core } = app;
      await fillYear(core);
      await page.reload();
      await waitForText(page, 'Tableau de bord');
      await openReports(page);
      await waitForText(page, 'A. Recettes (8 000 FCFA)');

      const pdf = path.join(app.dataHome, 'etat.pdf');
      assert.deepEqual(await h.exportThroughButton(app, 'Exporter en PDF', pdf), { variant: 'success', message: 'Export PDF terminé.' });
      const pages = pdfPageTexts(pdf);
      const text = pages.join('\n');
      assert.ok(pages[0].includes('BILAN DE LA GESTION FINANCIÈRE'));
      assert.ok(pages[0].includes('Année scolaire 2024-2025'));
      // The tables in the statement's order, "Autre" first and the custom rubriques before R2.
      const headings = ['A. Recettes', 'B. Dépenses — Autre : Autre', 'R10 : Sorties pédagogiques', 'R11 : Cantine',
        'R2 : Matériels et fournitures de bureau', 'R3 : Entretien et réparations'];
      const places = headings.map((heading) => text.search(new RegExp(`^${heading}$`, 'm')));
      assert.ok(places.every((place, i) => place > (places[i - 1] ?? -1)), `headings out of order: ${places}`);
      for (const row of [
        /^Frais d'inscription \(3 000 à 5 000 FCFA\)\s+2\s+2 500 FCFA\s+5 000 FCFA$/m,
        /^Subventions\s+—\s+—\s+3 000 FCFA$/m,
        /^Total recettes\s+8 000 FCFA$/m,
        /^Papier\s+0\.3\s+500 FCFA\s+150 FCFA$/m,
        /^Sous-total R2\s+150 FCFA$/m,
        /^\s*Solde caisse\s+3 830 FCFA$/m,
        /^\s*Solde global\s+6 530 FCFA$/m,
        /Le Chef d'établissement\s+L'Intendant \/ Économe\s+Le Président du Conseil de gestion/,
      ]) assert.match(text, row);
      assertPlainCharacters(assert, text);

      const xlsx = path.join(app.dataHome, 'etat.xlsx');
      assert.deepEqual(await h.exportThroughButton(app, 'Exporter en Excel (verrouillé)', xlsx), { variant: 'success', message: 'Export Excel terminé.' });
      const book = readWorkbook(xlsx, ['marvo-quisel']);
      assert.deepEqual(book.sheets.map((sheet) => sheet.name), [
        'A. Recettes', 'B. Dépenses — Autre   Autre', 'R10   Sorties pédagogiques', 'R11   Cantine', 'R2   Matériels et fourniture',
        'R3   Entretien et réparation', 'Résumé',
      ]);
      for (const sheet of book.sheets) assert.deepEqual([sheet.name, sheet.protection.passwords], [sheet.name, ['marvo-quisel']]);
      const values = (sheet) => sheet.rows.map((row) => row.map((cell) => cell.value));
      assert.deepEqual(values(book.sheets[0]).slice(3), [
        ['Source de financement', 'Quantité', 'Mont. U', 'Total'],
        [fees, '2', '2 500 FCFA', '5 000 FCFA'],
        ['Subventions', '—', '—', '3 000 FCFA'],
        ['Total recettes', '', '', '8 000 FCFA'],
      ]);
      // The post named like a formula stays a text cell.
      const [post] = book.sheets[1].rows[4];
      assert.deepEqual([post.value, post.type], [formula, 's']);
      assert.deepEqual(values(book.sheets[6]).slice(1), [
        ['Indicateur', 'Valeur'], ['Total recettes', '8 000 FCFA'], ['Total dépenses', '1 470 FCFA'],
        ['Solde caisse', '3 830 FCFA'], ['Solde banque', '2 700 FCFA'], ['Solde global', '6 530 FCFA'],
      ]);
    },
  },
];
