// Imports through the four register pages against the real core: a file made here for each
// register (a workbook with a title above its header, CSV with "," and with ";", Windows-1252
// text) chosen in the answered open dialog, the review, the saves checked in the core and the
// page reloaded; the templates written through each page and read back by openpyxl; a damaged
// file and an empty one that save nothing.
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { readWorkbook } from '../readBack.mjs';
import { openShell, showPage } from '../steps.mjs';

// Mid-November 2025: the school year 2025-2026; the files' dates up to that day are in the past.
const now = '2025-11-15T10:00:00';
const year = '2025-2026';
const importButton = 'Importer depuis Excel/CSV';

async function openSchool(h) {
  const app = await openShell(h.open, { now });
  await h.waitUntil('the school year', async () => (await h.selectedYear(app.page)).value === year);
  return app;
}

// A file beside the data folder (removed with the app).
function fixture(app, name, content) {
  const file = path.join(app.dataHome, name);
  writeFileSync(file, content);
  return file;
}

// Windows-1252 bytes of a text: "€" and "’" are the two bytes 0x80 and 0x92 there.
const windows1252 = (text) => Buffer.from(text.replace(/€/g, '\x80').replace(/’/g, '\x92'), 'latin1');

// An .xlsx written by openpyxl, Debian's reader and writer, from rows of JSON values; a value
// {date: "YYYY-MM-DD"} becomes a date cell. Row 1 holds a merged title, row 3 the header.
function titledWorkbook(file, title, header, rows) {
  const script = `
import datetime, json, sys
from openpyxl import Workbook
book = Workbook()
sheet = book.active
sheet.title = "Inventaire"
title, header, rows = json.loads(sys.argv[2])
sheet.append([title])
sheet.merge_cells(start_row=1, start_column=1, end_row=1, end_column=len(header))
sheet.append([])
sheet.append(header)
for row in rows:
    sheet.append([datetime.date.fromisoformat(v["date"]) if isinstance(v, dict) else v for v in row])
book.save(sys.argv[1])
`;
  execFileSync('/usr/bin/python3', ['-c', script, file, JSON.stringify([title, header, rows])]);
  return file;
}

const wizard = (page) => page.getByRole('dialog');
const reviewRows = (page) => wizard(page).locator('tbody tr').allTextContents();
const reviewCounts = async (page) =>
  (await wizard(page).locator('span', { hasText: /^\s*\d+ (prête|avec|ignorée)/ }).allTextContents()).map((t) => t.trim());

// Opens the page's import and chooses `file` in the open dialog; resolves once the review shows.
async function chooseFile(app, file) {
  const { page } = app;
  await page.getByRole('button', { name: importButton, exact: true }).click();
  app.dialogAnswers.push(file);
  await wizard(page).getByRole('button', { name: /Choisir un fichier à importer/ }).click();
  await wizard(page).getByRole('columnheader', { name: 'Statut' }).waitFor();
}

// Imports the ready rows; resolves with the closing step's lines.
async function importReady(app, buttonText, doneText) {
  const dialog = wizard(app.page);
  await dialog.getByRole('button', { name: buttonText, exact: true }).click();
  await dialog.getByText(doneText, { exact: true }).waitFor({ timeout: 30_000 });
  return [...(await dialog.locator('p').allTextContents()), ...(await dialog.getByText(/^Ligne \d+ : /).allTextContents())];
}

async function closeWizard(h, page) {
  await wizard(page).getByRole('button', { name: 'Fermer' }).last().click();
  await h.waitUntil('the wizard closed', async () => (await wizard(page).count()) === 0);
}

export const journeys = [
  {
    name: 'Matériel: a workbook with a title above its header, one record per state, the page reloaded',
    async run(h) {
      const { assert, waitForText } = h;
      const app = await openSchool(h);
      const { page, core } = app;
      await showPage(page, 'Matériel');
      await waitForText(page, 'Aucun matériel enregistré');

      const file = titledWorkbook(
        fixture(app, 'inventaire.xlsx', ''),
        'Inventaire du matériel — Lycée de Test',
        ['Désignation', 'Catégorie', 'Bon état', 'À réparer', 'Hors service', 'Emplacement', "Date d'acquisition"],
        [
          ['Chaises élèves', 'mobilier', 30, null, 2, 'Salle 4', { date: '2024-09-02' }],
          ["Ordinateurs de l'économat", 'Salle informatique', null, 1, null, 'Économat', '15/01/2025'],
          ['Tableaux', 'Mobilier', 0, null, null, 'Salle 1', null],
          ['Vidéoprojecteur', 'Matériel informatique', 1, null, null, null, '2026-03-01'],
        ],
      );
      await chooseFile(app, file);
      const dialog = wizard(page);
      await dialog.getByRole('heading', { name: 'Importer du matériel' }).waitFor();
      assert.deepEqual(app.hostCalls.filter((c) => c.cmd === 'plugin:dialog|open').at(-1).args.options, {
        multiple: false, filters: [{ name: 'Fichier à importer', extensions: ['xlsx', 'csv', 'txt'] }],
      });
      assert.deepEqual(await reviewCounts(page), [
        '3 prête(s) à importer', '1 avec correction automatique', '1 ignorée(s) (erreur)',
      ]);
      assert.deepEqual(await reviewRows(page), [
        '4Chaises élèvesMobilier · Bon état 30 · Hors service 2 · Salle 4OK',
        "5Ordinateurs de l'économatSalle informatique · À réparer 1 · ÉconomatOK",
        '6—Mobilier · Salle 1Aucune quantité renseignée (Bon état / À réparer / Hors service)',
        '7VidéoprojecteurMatériel informatique · Bon état 1Date d\'acquisition dans le futur ("2026-03-01") — ignorée',
      ]);

      assert.deepEqual(await importReady(app, 'Importer 3 éléments', '3 éléments importés'), ['3 éléments importés']);
      await waitForText(page, '4 élément(s)');
      const saved = (await core.call('list_equipment')).map((r) =>
        [r.name, r.category, r.state, r.quantity, r.location, r.acquisition_mode, r.acquisition_date].join(' | '));
      assert.deepEqual(saved.sort(), [
        'Chaises élèves | Mobilier | bon | 30 | Salle 4 | achat | 2024-09-02',
        'Chaises élèves | Mobilier | hors_service | 2 | Salle 4 | achat | 2024-09-02',
        "Ordinateurs de l'économat | Salle informatique | a_reparer | 1 | Économat | achat | 2025-01-15",
        'Vidéoprojecteur | Matériel informatique | bon | 1 |  | achat | ',
      ]);
      await closeWizard(h, page);
      await waitForText(page, 'Vidéoprojecteur');
    },
  },
  {
    name: 'Stocks: CSV with "," and a quoted cell over two lines, a correction, the page reloaded',
    async run(h) {
      const { assert, waitForText } = h;
      const app = await openSchool(h);
      const { page, core } = app;
      await showPage(page, 'Stocks');
      await waitForText(page, 'Aucun article de stock');

      const file = fixture(app, 'stocks.csv', [
        '\ufeffNomenclature,Unité,Prévision de consommation,Disponible,Observations',
        'Papier rame A4,ramette,50,20,',
        '"Craie blanche, boîte",boîte,"12,5",3,"Rangée 1',
        'armoire B"',
        'Encre bleue,flacon,beaucoup,4,',
      ].join('\r\n'));
      await chooseFile(app, file);
      await wizard(page).getByRole('heading', { name: 'Importer des articles de stock' }).waitFor();
      assert.deepEqual(await reviewRows(page), [
        '2Papier rame A4Prévu 50 ramette · Disponible 20 rametteOK',
        '3Craie blanche, boîtePrévu 12.5 boîte · Disponible 3 boîteOK',
        '5Encre bleuePrévu 0 flacon · Disponible 4 flaconPrévision de consommation invalide ("beaucoup") — 0 appliqué',
      ]);
      await importReady(app, 'Importer 3 éléments', '3 éléments importés');
      await waitForText(page, '3 article(s)');
      const saved = await core.call('list_stock_items', { schoolYear: year });
      assert.deepEqual(
        saved.map((i) => [i.name, i.unit, i.planned_consumption, i.available_quantity, i.observations]),
        [
          ['Craie blanche, boîte', 'boîte', 12.5, 3, 'Rangée 1\narmoire B'],
          ['Encre bleue', 'flacon', 0, 4, null],
          ['Papier rame A4', 'ramette', 50, 20, null],
        ],
      );
      await closeWizard(h, page);
      await waitForText(page, 'Craie blanche, boîte');
    },
  },
  {
    name: 'Partenariats: Windows-1252 text with "€" and "’", types matched, the page reloaded',
    async run(h) {
      const { assert, waitForText } = h;
      const app = await openSchool(h);
      const { page, core } = app;
      await showPage(page, 'Partenariats');
      await waitForText(page, 'Aucun partenariat');

      const file = fixture(app, 'partenaires.txt', windows1252([
        "Partenaire;Type;Domaine d'intervention;Réalisation;Commentaire",
        'Mairie de Thiès;Collectivité locale;Réhabilitation;Réfection de 2 salles;Don de 500 000 €',
        'Fondation L’Avenir;mecene;Bourses;;',
        ';Autre;Cantine;;',
        'Amicale des anciens;ONG;;;',
      ].join('\r\n')));
      await chooseFile(app, file);
      await wizard(page).getByRole('heading', { name: 'Importer des partenariats' }).waitFor();
      assert.deepEqual(await reviewRows(page), [
        '2Mairie de ThièsCollectivité locale · RéhabilitationOK',
        '3Fondation L’AvenirMécène · BoursesOK',
        '4—Autre · CantineNom du partenaire manquant',
        '5Amicale des anciensAutreOK',
      ]);
      await importReady(app, 'Importer 3 éléments', '3 éléments importés');
      await waitForText(page, '3 partenariat(s)');
      const saved = await core.call('list_partnerships', { schoolYear: year });
      assert.deepEqual(
        saved.map((p) => [p.name, p.partner_type, p.intervention_domain, p.realization, p.comment]),
        [
          ['Amicale des anciens', 'autre', null, null, null],
          ['Fondation L’Avenir', 'mecene', 'Bourses', null, null],
          ['Mairie de Thiès', 'collectivite_locale', 'Réhabilitation', 'Réfection de 2 salles', 'Don de 500 000 €'],
        ],
      );
      await closeWizard(h, page);
      await waitForText(page, 'Fondation L’Avenir');
    },
  },
  {
    name: 'Finances: CSV with ";" creating the missing categories, only the ready rows saved, each failure by line',
    async run(h) {
      const { assert, waitForText, screenshot } = h;
      const app = await openSchool(h);
      const { page, core } = app;
      await showPage(page, 'Finances');
      await waitForText(page, 'Aucune opération');

      const file = fixture(app, 'operations.csv', [
        'Type;Catégorie;Montant;Date;Moyen de paiement;Compte;Rubrique;Financée par;N° de pièce',
        'Recette;Cotisations APE;150 000;01/10/2025;Virement;Banque;;;',
        'Dépenses;Tirage des sujets;25 000,50;2025-10-05;Chèque;Banque;r3;subventions;P-12',
        'Dépense;TIRAGE DES SUJETS;4 000;2025-10-06;;;R3;;',
        'Dépense;Gardiennage;10 000;2025-10-07;;;;;',
        'dépense;papier;7500;2025-10-08;;;;;',
        'Recette;Subventions;1000;2025-11-16;;;;;',
      ].join('\n'));
      await chooseFile(app, file);
      await wizard(page).getByRole('heading', { name: 'Importer des opérations' }).waitFor();
      assert.deepEqual(await reviewCounts(page), [
        '4 prête(s) à importer', '3 avec correction automatique', '2 ignorée(s) (erreur)',
      ]);
      assert.deepEqual(await reviewRows(page), [
        '2Cotisations APERecette · Cotisations APE · 150\u202f000 FCFA · 2025-10-01'
          + 'Nouvelle source de financement créée automatiquement : « Cotisations APE »',
        '3Tirage des sujetsDépense · Tirage des sujets · 25\u202f000,5 FCFA · 2025-10-05'
          + 'Nouveau poste de dépense créé automatiquement sous la rubrique R3 : « Tirage des sujets »',
        '4TIRAGE DES SUJETSDépense · TIRAGE DES SUJETS · 4\u202f000 FCFA · 2025-10-06'
          + 'Nouveau poste de dépense créé automatiquement sous la rubrique R3 : « TIRAGE DES SUJETS »',
        '5GardiennageDépense · Gardiennage · 10\u202f000 FCFA · 2025-10-07'
          + 'Catégorie de dépense inconnue ("Gardiennage") — précisez une Rubrique valide (ex : R1) pour la créer, '
          + 'ou utilisez un libellé déjà existant',
        '6PapierDépense · Papier · 7\u202f500 FCFA · 2025-10-08OK',
        '7SubventionsRecette · Subventions · 1\u202f000 FCFA' + 'Date dans le futur ("2025-11-16") — refusée',
      ]);
      await screenshot(page, 'imports-finances-review-light');

      assert.deepEqual(await importReady(app, 'Importer 4 éléments', '3 éléments importés'), [
        '3 éléments importés',
        "1 échec(s) pendant l'enregistrement",
        'Ligne 4 : Une catégorie « TIRAGE DES SUJETS » existe déjà.',
      ]);
      await waitForText(page, '3 opération(s)');
      const categories = await core.call('list_finance_categories');
      assert.deepEqual(
        categories.filter((c) => /cotisations|tirage|gardiennage/i.test(c.label)).map((c) => [c.kind, c.label, c.rubrique]),
        [['recette', 'Cotisations APE', null], ['depense', 'Tirage des sujets', 'R3']],
      );
      const operations = await core.call('list_transactions', { schoolYear: year });
      assert.deepEqual(
        operations.map((o) => [o.kind, o.category, o.amount, o.transaction_date, o.method, o.account, o.receipt_number, o.funded_by_category]),
        [
          ['depense', 'Papier', 7500, '2025-10-08', 'especes', 'caisse', null, null],
          ['depense', 'Tirage des sujets', 25000.5, '2025-10-05', 'cheque', 'banque', 'P-12', 'Subventions'],
          ['recette', 'Cotisations APE', 150000, '2025-10-01', 'virement', 'banque', null, null],
        ],
      );
      await closeWizard(h, page);
      await waitForText(page, 'Cotisations APE');
    },
  },
  {
    name: 'templates written through each page, read back by openpyxl, with the workbook library already in the page',
    async run(h) {
      const { assert } = h;
      const app = await openSchool(h);
      const { page } = app;
      const scripts = [];
      page.on('request', (request) => {
        const name = path.basename(new URL(request.url()).pathname);
        if (name.endsWith('.js')) scripts.push(name.split('-')[0]);
      });
      const pages = [
        { tab: 'Matériel', name: 'modele-materiel.xlsx', sheet: 'Matériel', fill: 'FF8B5CF6', first: 'Désignation', count: 10 },
        { tab: 'Stocks', name: `modele-stocks-${year}.xlsx`, sheet: 'Stocks', fill: 'FF20A39E', first: 'Nomenclature', count: 5 },
        {
          tab: 'Partenariats', name: `modele-partenariats-${year}.xlsx`, sheet: 'Partenariats', fill: 'FFD6336C',
          first: 'Partenaire', count: 5,
        },
        { tab: 'Finances', name: `modele-operations-${year}.xlsx`, sheet: 'Opérations', fill: 'FF2A78D6', first: 'Type', count: 12 },
      ];
      for (const expected of pages) {
        await showPage(page, expected.tab);
        await page.getByRole('button', { name: importButton, exact: true }).click();
        const file = path.join(app.dataHome, expected.name);
        const shown = await h.clickAnsweringDialog(app, wizard(page).getByRole('button', { name: /Télécharger le modèle Excel/ }), file);
        assert.deepEqual(shown, { variant: 'success', message: 'Modèle téléchargé.' });
        assert.deepEqual(app.hostCalls.filter((c) => c.cmd === 'plugin:dialog|save').at(-1).args.options, {
          defaultPath: expected.name, filters: [{ name: 'Excel', extensions: ['xlsx'] }],
        });
        const book = readWorkbook(file);
        const [sheet] = book.sheets;
        const [headers] = sheet.rows;
        assert.deepEqual(
          [book.sheets.length, sheet.name, headers.length, headers[0].value, new Set(headers.map((c) => c.fill)).size, headers[0].fill],
          [1, expected.sheet, expected.count, expected.first, 1, expected.fill],
          expected.tab,
        );
        await closeWizard(h, page);
      }
      // The templates fetch no script of their own (reading a file fetches the import worker); a
      // workbook export then fetches its worker, its builder and the header (a worker shares no
      // module with the page: the builder's chunk carries the worker's own copy of the workbook
      // library).
      assert.deepEqual(scripts, []);
      const exported = await h.exportThroughButton(app, 'Exporter en Excel (verrouillé)', path.join(app.dataHome, 'ops.xlsx'));
      assert.equal(exported.message, 'Export Excel terminé.');
      assert.deepEqual(scripts.sort(), ['exportBuild.worker', 'reportHeader', 'workbookReport']);
    },
  },
  {
    name: 'a damaged file, an empty one, hostile ones and a cancelled dialog save nothing and leave the wizard at its first step',
    async run(h) {
      const { assert, waitForText } = h;
      const app = await openSchool(h);
      const { page, core } = app;
      await showPage(page, 'Partenariats');
      await waitForText(page, 'Aucun partenariat');
      await page.getByRole('button', { name: importButton, exact: true }).click();
      const choose = wizard(page).getByRole('button', { name: /Choisir un fichier à importer/ });

      const attempts = [
        { file: fixture(app, 'abime.xlsx', 'Partenaire;Type\nMairie;Autre\n'), toast: /^Échec de la lecture du fichier : ./ },
        { file: fixture(app, 'vide.csv', ''), toast: /^Aucune ligne de données reconnue dans ce fichier\.$/ },
        { file: fixture(app, 'entete.csv', 'Partenaire;Type\n'), toast: /^Aucune ligne de données reconnue dans ce fichier\.$/ },
        {
          file: fixture(app, 'lignes.csv', `Partenaire;Type\n${'Mairie;Autre\n'.repeat(100_000)}`),
          toast: /^Échec de la lecture du fichier : « lignes\.csv » compte plus de 100 000 lignes, le plus grand nombre qu'un import lit : la lecture s'est arrêtée là\./,
        },
        {
          // One sheet of 81 MiB of spaces, compressed to some 80 kB.
          file: (() => {
            const file = path.join(app.dataHome, 'bombe.xlsx');
            execFileSync('/usr/bin/python3', ['-c', `import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('xl/worksheets/sheet1.xml', b' ' * (81 * 1024 * 1024))`, file]);
            return file;
          })(),
          toast: /^Échec de la lecture du fichier : La partie « xl\/worksheets\/sheet1\.xml » du classeur « bombe\.xlsx » dépasse 80 Mo une fois décompressée/,
        },
      ];
      // The notification, and the dialog's call, come before the wizard leaves its busy state:
      // what counts is that it comes back to its first step.
      const backAtFirstStep = () => h.waitUntil('the wizard back at its first step', () => choose.isEnabled());
      for (const { file, toast } of attempts) {
        const shown = await h.clickAnsweringDialog(app, choose, file);
        assert.match(shown.message, toast, file);
        await backAtFirstStep();
      }
      // Cancelled: nothing shown, nothing changed.
      await choose.click();
      await h.waitUntil('the dialog answered', async () =>
        app.hostCalls.filter((c) => c.cmd === 'plugin:dialog|open').length === attempts.length + 1);
      await backAtFirstStep();
      assert.deepEqual(await core.call('list_partnerships', { schoolYear: year }), []);
      await closeWizard(h, page);
    },
  },
];
