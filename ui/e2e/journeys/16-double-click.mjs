// A double click on a save or an action button sends one call: the button waits, disabled, for
// the call its first click started. Each case double-clicks in the real browser, then counts what
// the core recorded or what the host was asked.
import path from 'node:path';
import { addStockItem, choose, openShell, showPage, waitForToast } from '../steps.mjs';

const now = '2025-03-14T10:00:00';
const year = '2024-2025';

const drawer = (page) => page.getByRole('dialog');
const button = (scope, name) => scope.getByRole('button', { name, exact: true });

// A button of a page that asks for a file: the first dialog answers with a file in the data
// folder, a second one would be cancelled; the dialogs opened are counted.
const saveDialogCase = (what, tab, name, file, done) => ({
  what,
  async before(app) {
    await showPage(app.page, tab);
    app.dialogAnswers.push(path.join(app.dataHome, file), null);
    return button(app.page, name);
  },
  done,
  count: (app) => app.hostCalls.filter((c) => c.cmd === 'plugin:dialog|save').length,
});

// What is double-clicked: the steps that lead to its button (returned), the notification its one
// call ends with, and what is counted afterwards.
const cases = [
  {
    what: 'the stock item form',
    async before({ page }) {
      await showPage(page, 'Stocks');
      await page.getByTitle('Ajouter un article').click();
      await choose(drawer(page), 'Nomenclature', 'Craie blanche');
      await drawer(page).getByLabel('Prévision de consommation').fill('10');
      return button(drawer(page), 'Ajouter');
    },
    done: 'Article de stock ajouté.',
    count: async ({ core }) => (await core.call('list_stock_items', { schoolYear: year })).length,
  },
  {
    what: 'the operation form',
    async before({ page }) {
      await showPage(page, 'Finances');
      await page.getByTitle('Enregistrer une recette').click();
      await drawer(page).getByText('Nouvelle recette', { exact: true }).waitFor();
      await drawer(page).getByLabel('Montant total (FCFA)', { exact: true }).fill('25000');
      return button(drawer(page), 'Enregistrer');
    },
    done: 'Recette enregistrée.',
    count: async ({ core }) => (await core.call('list_transactions', { schoolYear: year })).length,
  },
  {
    what: "a stock item's movement",
    async before({ page, core }) {
      await addStockItem(core, year, 'Colle', null, 5, 0);
      await showPage(page, 'Stocks');
      await page.locator('main table tbody tr', { hasText: 'Colle' }).getByTitle('Historique (achats, consommation, ajustements)').click();
      await drawer(page).getByLabel('Quantité', { exact: true }).fill('3');
      return button(drawer(page), 'Enregistrer le mouvement');
    },
    done: 'Mouvement enregistré.',
    count: async ({ core }) => {
      const [item] = await core.call('list_stock_items', { schoolYear: year });
      return (await core.call('list_stock_movements', { stockItemId: item.id })).length;
    },
  },
  {
    what: 'a new rubrique',
    async before({ page }) {
      await showPage(page, 'Finances');
      await page.getByTitle('Enregistrer une dépense').click();
      await page.getByTitle('Ajouter une nouvelle rubrique de dépense').click();
      await drawer(page).getByLabel('Nouvelle rubrique', { exact: true }).fill('Cantine');
      return button(drawer(page), 'Ajouter');
    },
    done: 'Rubrique R10 créée.',
    count: async ({ core }) => (await core.call('list_rubriques')).filter((r) => r.title === 'Cantine').length,
  },
  saveDialogCase('the manual copy of the database', 'Paramètres', 'Créer une sauvegarde', 'copie.sqlite3', 'Sauvegarde créée avec succès.'),
  saveDialogCase('an export button', 'Partenariats', 'Exporter en PDF', 'partenariats.pdf', 'Export PDF terminé.'),
];

export const journeys = [
  {
    name: 'a double click on a save or an action button sends one call',
    async run(h) {
      const counted = [];
      for (const { what, before, done, count } of cases) {
        const app = await openShell(h.open, { now });
        const target = await before(app);
        await target.dblclick();
        await waitForToast(app.page, 'success', done);
        counted.push([what, await count(app)]);
      }
      h.assert.deepEqual(counted, cases.map(({ what }) => [what, 1]));
    },
  },
];
