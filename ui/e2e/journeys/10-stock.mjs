// The Stocks page and its history drawer against the real core: the empty year, items added
// through the nomenclature, a priced purchase filed under the proposed post in the item's own
// school year, refused and signed movements, cancellations, and shortages with decimals.
import { execFileSync } from 'node:child_process';

// The page's clock: September 2025 is still the school year 2024-2025 for the page, while the
// core files a purchase dated that day under 2025-2026 by its date rule.
const now = '2025-09-10T10:00:00';
const year = '2024-2025';

const openStocks = (page) => page.locator('nav button', { hasText: 'Stocks' }).click();
const tableRows = (page) => page.locator('main table tbody tr').allTextContents();
const statusButtons = (page) => page.getByRole('group', { name: 'Statut' }).getByRole('button').allTextContents();
const drawer = (page) => page.getByRole('dialog');
const historyRows = (page) => drawer(page).getByRole('list', { name: 'Mouvements' }).getByRole('listitem').allTextContents();
const rowOf = (page, name) => page.locator('main table tbody tr', { hasText: name });

// A drop-down's label holds the choice shown too, so it is found by its beginning.
async function choose(scope, label, option) {
  await scope.getByLabel(label).click();
  await scope.getByRole('option', { name: option, exact: true }).click();
}

// Waits for a notification; each goes by itself after five seconds, so none is counted.
async function toastShown(h, page, variant, message) {
  await h.waitUntil(`the notification "${message}"`, async () =>
    (await h.toastMessages(page)).some((t) => t.variant === variant && t.message === message));
}

const availableText = (history) => history.getByText('Disponible actuellement').textContent();

const addItem = (core, name, unit, plannedConsumption, availableQuantity, observations = null) =>
  core.call('add_stock_item', { schoolYear: year, name, unit, plannedConsumption, availableQuantity, observations });

export const journeys = [
  {
    name: 'an empty year, then items added through the nomenclature with the unit rule',
    async run(h) {
      const { open, assert, waitForText, waitUntil, screenshot } = h;
      const app = await open({ now });
      const { page, core } = app;
      await waitForText(page, 'Tableau de bord');
      await openStocks(page);
      await waitForText(page, 'Aucun article de stock');
      assert.deepEqual(await statusButtons(page), ['Tous (0)', 'Manquant (0)', 'Couvert (0)']);
      await waitForText(page, '0 article(s)');
      await screenshot(page, 'stock-empty-light');

      // A product of the list brings its unit.
      await page.getByTitle('Ajouter un article').click();
      const form = drawer(page);
      await waitForText(page, 'Nouvel article de stock');
      await choose(form, 'Nomenclature', 'Papier rame A4');
      assert.equal(await form.getByLabel('Unité (optionnel)').inputValue(), 'ramette');
      await form.getByLabel('Prévision de consommation').fill('10');
      await form.getByLabel('Disponible au départ').fill('4');
      await screenshot(page, 'stock-item-form-light');
      await form.getByRole('button', { name: 'Ajouter', exact: true }).click();
      await toastShown(h, page, 'success', 'Article de stock ajouté.');
      await waitUntil('the new row', async () => (await tableRows(page)).length === 1);

      // A unit typed first stays; a product outside the list is typed in its own field.
      await page.getByTitle('Ajouter un article').click();
      await form.getByLabel('Unité (optionnel)').fill('carton');
      await choose(form, 'Nomenclature', 'Agrafes');
      assert.equal(await form.getByLabel('Unité (optionnel)').inputValue(), 'carton');
      await choose(form, 'Nomenclature', 'Autre (à préciser)...');
      await form.getByLabel('Nom du produit (non listé)').fill('Rubans adhésifs');
      await form.getByLabel('Prévision de consommation').fill('2,5');
      await form.getByLabel('Observations').fill('Pour les affichages');
      await form.getByRole('button', { name: 'Ajouter', exact: true }).click();
      await waitUntil('two rows', async () => (await tableRows(page)).length === 2);

      assert.deepEqual(await tableRows(page), [
        'Papier rame A410 ramette4 ramette6 ramette—',
        'Rubans adhésifs2.5 carton0 carton2.5 cartonPour les affichages',
      ]);
      assert.deepEqual(await statusButtons(page), ['Tous (2)', 'Manquant (2)', 'Couvert (0)']);
      const stored = await core.call('list_stock_items', { schoolYear: year });
      assert.deepEqual(stored.map(({ name, unit, planned_consumption, available_quantity, observations }) =>
        [name, unit, planned_consumption, available_quantity, observations]), [
        ['Papier rame A4', 'ramette', 10, 4, null],
        ['Rubans adhésifs', 'carton', 2.5, 0, 'Pour les affichages'],
      ]);

      // The correction of an item keeps its available quantity, which only movements change.
      await rowOf(page, 'Rubans adhésifs').getByTitle('Modifier').click();
      await waitForText(page, "0 carton — via l'historique");
      await form.getByLabel('Prévision de consommation').fill('0');
      await form.getByRole('button', { name: 'Enregistrer', exact: true }).click();
      await toastShown(h, page, 'success', 'Stock mis à jour.');
      await waitUntil('the covered item', async () => (await statusButtons(page)).join() === 'Tous (2),Manquant (1),Couvert (1)');

      page.once('dialog', (dialog) => {
        assert.equal(dialog.message(), 'Retirer "Rubans adhésifs" du suivi de stock ?');
        void dialog.accept();
      });
      await rowOf(page, 'Rubans adhésifs').getByTitle('Retirer').click();
      await toastShown(h, page, 'info', 'Article retiré.');
      await waitUntil('one row left', async () => (await tableRows(page)).length === 1);
      await screenshot(page, 'stock-items-light');

      // The export offers the year's file name (the save is cancelled here).
      await page.getByTitle('Exporter en PDF').click();
      await waitUntil('the save dialog', async () => app.hostCalls.some((c) => c.cmd === 'plugin:dialog|save'));
      assert.deepEqual(app.hostCalls.find((c) => c.cmd === 'plugin:dialog|save').args, {
        options: { defaultPath: 'etat-stocks-2024-2025.pdf', filters: [{ name: 'PDF', extensions: ['pdf'] }] },
      });
    },
  },
  {
    name: 'a priced purchase under the proposed post in the item\'s year; refused, signed and cancelled movements',
    async run(h) {
      const { open, assert, waitForText, waitUntil, screenshot } = h;
      const app = await open({ now });
      const { page, core } = app;
      await waitForText(page, 'Tableau de bord');
      await addItem(core, 'Papier rame A4', 'ramette', 10, 4);
      await openStocks(page);
      await rowOf(page, 'Papier rame A4').getByTitle('Historique (achats, consommation, ajustements)').click();
      const history = drawer(page);
      const waitAvailable = (text) =>
        waitUntil(`"${text}" available`, async () => (await availableText(history)) === `Disponible actuellement : ${text}`);
      await waitForText(page, 'Historique — Papier rame A4');
      await waitForText(page, 'Aucun mouvement enregistré.');
      assert.equal(await availableText(history), 'Disponible actuellement : 4 ramette');
      // The post proposed from the item's name.
      await waitUntil('the proposed post', async () =>
        (await history.getByLabel('Poste de dépense').textContent()) === 'R2 — Papier');

      await history.getByLabel('Quantité', { exact: true }).fill('6');
      await history.getByLabel('Prix unitaire (FCFA)').fill('2 500');
      await choose(history, 'Compte débité', 'Banque');
      assert.equal(
        await history.getByText('Dépense qui sera créée').textContent(),
        'Dépense qui sera créée : 15 000 FCFA (poste « Papier »)',
      );
      assert.equal(await history.getByLabel('Date', { exact: true }).inputValue(), '2025-09-10');
      await screenshot(page, 'stock-purchase-light');
      await history.getByRole('button', { name: 'Enregistrer le mouvement' }).click();
      await toastShown(h, page, 'success', 'Mouvement enregistré.');
      await waitAvailable('10 ramette');
      assert.deepEqual(await historyRows(page), ['Achat 2025-09-106 ramette · 2 500 FCFA/unité']);
      assert.equal(await history.getByLabel('Quantité', { exact: true }).inputValue(), '');

      // The expense belongs to the item's school year, not to the year of its date.
      const [expense] = await core.call('list_transactions', { schoolYear: year });
      assert.deepEqual(
        [expense.kind, expense.category, expense.amount, expense.account, expense.transaction_date, expense.note],
        ['depense', 'Papier', 15000, 'banque', '2025-09-10', 'Achat — Papier rame A4'],
      );
      assert.deepEqual(await core.call('list_transactions', { schoolYear: '2025-2026' }), []);

      // More than is available: the core's own text, nothing recorded.
      await choose(history, 'Type de mouvement', 'Consommation (diminue le stock, sans dépense)');
      assert.equal(await history.getByLabel('Prix unitaire (FCFA)').count(), 0);
      await history.getByLabel('Quantité', { exact: true }).fill('12');
      await history.getByRole('button', { name: 'Enregistrer le mouvement' }).click();
      await toastShown(h, page, 'error', "Échec de l'enregistrement : Quantité disponible insuffisante : 10 en stock, 12 demandé(s).");
      assert.equal(await availableText(history), 'Disponible actuellement : 10 ramette');
      assert.equal(await history.getByLabel('Quantité', { exact: true }).inputValue(), '12');
      await history.getByLabel('Quantité', { exact: true }).fill('8');
      await history.getByRole('button', { name: 'Enregistrer le mouvement' }).click();
      await waitAvailable('2 ramette');

      // Signed adjustments, with decimals.
      await choose(history, 'Type de mouvement', "Ajustement d'inventaire (correction, sans dépense)");
      await history.getByLabel('Quantité (+ ou -)').fill('-0,5');
      await history.getByRole('button', { name: 'Enregistrer le mouvement' }).click();
      await waitAvailable('1.5 ramette');
      await history.getByLabel('Quantité (+ ou -)').fill('2');
      await history.getByRole('button', { name: 'Enregistrer le mouvement' }).click();
      await waitAvailable('3.5 ramette');
      const rows = await historyRows(page);
      assert.deepEqual([...rows].sort(), [
        'Achat 2025-09-106 ramette · 2 500 FCFA/unité',
        "Ajustement d'inventaire 2025-09-10+2 ramette",
        "Ajustement d'inventaire 2025-09-10-0.5 ramette",
        'Consommation 2025-09-108 ramette',
      ]);
      assert.equal(await rowOf(page, 'Papier rame A4').locator('td').nth(2).textContent(), '3.5 ramette');
      await screenshot(page, 'stock-history-light');

      // The filters of the list.
      await history.getByRole('group', { name: 'Type' }).getByRole('button', { name: "Ajustement d'inventaire" }).click();
      assert.equal((await historyRows(page)).length, 2);
      await history.getByLabel('Du').fill('2025-09-11');
      await waitForText(page, 'Aucun mouvement pour ces filtres.');
      await history.getByLabel('Du').fill('');
      await history.getByRole('group', { name: 'Type' }).getByRole('button', { name: 'Tous' }).click();

      // The purchase cannot be undone while its quantity is consumed; the consumption can.
      const cancel = async (rowText) => {
        page.once('dialog', (dialog) => {
          assert.equal(
            dialog.message(),
            'Annuler ce mouvement ? La quantité disponible sera recalculée, et la dépense liée (le cas échéant) sera retirée.',
          );
          void dialog.accept();
        });
        await history.getByRole('listitem').filter({ hasText: rowText }).getByTitle('Annuler ce mouvement').click();
      };
      await cancel('Achat');
      await toastShown(h, page, 'error',
        "Échec de l'annulation : Impossible d'annuler ce mouvement : la quantité disponible (3.5) passerait sous zéro (résultat : -2.5).");
      assert.equal((await historyRows(page)).length, 4);
      await cancel('Consommation');
      await waitAvailable('11.5 ramette');
      assert.equal((await historyRows(page)).length, 3);
      await cancel('Achat');
      await waitAvailable('5.5 ramette');
      assert.deepEqual(await core.call('list_transactions', { schoolYear: year }), []);
    },
  },
  {
    name: 'shortages with decimals agree on the page, the dashboard and the bell; a failed load offers "Réessayer"',
    async run({ open, assert, waitForText, waitUntil, screenshot }) {
      const app = await open({ now, colorScheme: 'dark' });
      const { page, core } = app;
      await waitForText(page, 'Tableau de bord');
      await addItem(core, "Eau de javel / produits d'entretien", 'litre', 3, 2.9);
      // Movements leave 0.9999999999999999 where 1 is planned: covered.
      const ink = await addItem(core, 'Encre', 'cartouche', 1, 0.7);
      for (const quantity of [0.1, 0.2])
        await core.call('add_stock_movement', {
          stockItemId: ink.id, movementType: 'ajustement', quantity, unitPrice: null, movementDate: '2025-09-01', note: null,
          account: 'caisse', expenseCategory: null,
        });
      await addItem(core, 'Craie blanche', 'boîte', 5, 5, 'Réserve au bureau');

      await openStocks(page);
      await waitUntil('three rows', async () => (await tableRows(page)).length === 3);
      assert.deepEqual(await tableRows(page), [
        'Craie blanche5 boîte5 boîteCouvertRéserve au bureau',
        "Eau de javel / produits d'entretien3 litre2.9 litre0.1 litre—",
        'Encre1 cartouche1 cartoucheCouvert—',
      ]);
      assert.deepEqual(await statusButtons(page), ['Tous (3)', 'Manquant (1)', 'Couvert (2)']);
      await page.getByTitle('1 point à surveiller').waitFor();
      await screenshot(page, 'stock-dark');

      await page.getByRole('button', { name: 'Manquant (1)' }).click();
      await page.getByPlaceholder('Rechercher un article...').fill('JAVEL');
      await waitForText(page, '1 article(s)');
      await page.getByPlaceholder('Rechercher un article...').fill('bureau');
      await waitForText(page, 'Aucun résultat pour ces filtres');

      await page.locator('nav button', { hasText: 'Tableau de bord' }).click();
      const stocks = page.locator('main section').filter({ has: page.getByRole('heading', { name: 'État des stocks', exact: true }) });
      await waitUntil('the stock card', async () => (await stocks.locator('li').count()) === 2);
      assert.equal((await stocks.locator('li').allTextContents()).join(' | '), 'Couverts2 (67%) | Manquants1 (33%)');

      // While the table cannot be read the page says so, and "Réessayer" reads it again.
      execFileSync('sqlite3', [core.databasePath, 'ALTER TABLE stock_items RENAME TO stock_items_away;']);
      try {
        await openStocks(page);
        await waitForText(page, 'Réessayer');
        assert.equal(
          await page.getByRole('alert').first().textContent(),
          'Échec du chargement des stocks : no such table: stock_itemsRéessayer',
        );
        assert.equal(await page.getByText('Chargement...', { exact: true }).count(), 0);
        await screenshot(page, 'stock-load-failed-dark');
      } finally {
        execFileSync('sqlite3', [core.databasePath, 'ALTER TABLE stock_items_away RENAME TO stock_items;']);
      }
      await page.getByRole('button', { name: 'Réessayer' }).click();
      await waitUntil('the rows again', async () => (await tableRows(page)).length === 3);
    },
  },
];
