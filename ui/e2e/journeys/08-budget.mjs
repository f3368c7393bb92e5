// The Budget page against the real core: the figures of a filled year, planned amounts stored
// as the user leaves a field (and refused when they are not one number), the carry-over of
// earlier years and its recompute, the empty state, and loads that fail.
import { execFileSync } from 'node:child_process';

const year = '2025-2026';
const tall = { width: 1440, height: 1400 };

const operation = (core, schoolYear, kind, category, amount, transactionDate, fundedByCategory = null) =>
  core.call('add_transaction', {
    schoolYear, kind, category, amount, transactionDate, method: 'especes', note: null, receiptNumber: null,
    quantity: null, unitPrice: null, account: 'caisse', fundedByCategory,
  });

async function fillBudget(core) {
  await operation(core, year, 'recette', 'Subventions', 500000, '2025-10-15');
  await operation(core, year, 'recette', "Frais d'inscription (3 000 à 5 000 FCFA)", 120000, '2025-11-03');
  await operation(core, year, 'depense', 'Papier', 80000, '2026-02-10');
  await operation(core, year, 'depense', 'Papier', 15000, '2026-04-02');
  await operation(core, year, 'depense', 'Maintenance/entretien', 65000, '2026-01-20', 'Subventions');
  // Filed under an equipment name: a post without rubrique.
  await operation(core, year, 'depense', 'Ordinateur portable', 120000, '2026-03-05');
  for (const [kind, category, plannedAmount] of [
    ['recette', 'Subventions', 400000],
    ['depense', 'Papier', 90000],
    ['depense', 'Maintenance/entretien', 50000],
    ['depense', 'Chaises', 20000],
  ]) await core.call('set_budget_line', { schoolYear: year, kind, category, plannedAmount });
}

const statValue = (page, label) =>
  page.getByText(label, { exact: true }).locator('xpath=preceding-sibling::div[1]').textContent();

const statValues = async (page) => {
  const values = [];
  for (const label of ['Prévu recettes', 'Prévu dépenses', 'Solde prévisionnel', 'Exécution recettes', 'Exécution dépenses'])
    values.push(await statValue(page, label));
  return values;
};

const plannedField = (page, category) => page.getByLabel(`Prévu — ${category}`, { exact: true });

// A row's cells, read from the table that holds the category.
const rowCells = (page, category) =>
  page.getByRole('row').filter({ has: page.getByRole('cell', { name: category, exact: true }) }).first().locator('td').allTextContents();

const groupCodes = (page) => page.locator('section[aria-label] header > span:first-child').allTextContents();

const plannedOf = async (core, kind, category, schoolYear = year) =>
  (await core.call('list_budget_lines', { schoolYear })).find((l) => l.kind === kind && l.category === category)?.planned_amount;

async function openBudget(page) {
  await page.locator('nav button', { hasText: 'Budget' }).click();
}

async function renameTable(databasePath, from, to) {
  execFileSync('sqlite3', [databasePath, `ALTER TABLE ${from} RENAME TO ${to};`]);
}

export const journeys = [
  {
    name: 'a filled year shows its totals, rates, committed amounts and groups; planned amounts are stored on leaving a field',
    async run({ open, assert, waitForText, waitUntil, toastMessages, screenshot }) {
      const app = await open({ now: '2026-06-15T10:00:00', viewport: tall });
      const { page, core } = app;
      await waitForText(page, 'Tableau de bord');
      await fillBudget(core);
      await openBudget(page);
      await waitForText(page, 'Prévu recettes');

      assert.deepEqual(await statValues(page), ['400 000 FCFA', '160 000 FCFA', '240 000 FCFA', '155%', '175%']);
      assert.equal(await page.getByText('Report de l\'année précédente :').count(), 0); // no earlier year
      assert.deepEqual(await rowCells(page, 'Subventions'), ['Subventions', '', '500 000 FCFA', '125%', '65 000 FCFA', '335 000 FCFA']);
      assert.equal(await plannedField(page, 'Subventions').inputValue(), '400000');
      assert.deepEqual(await rowCells(page, 'Papier'), ['Papier', '', '95 000 FCFA', '106%']);
      assert.deepEqual(await rowCells(page, 'Ordinateur portable'), ['Ordinateur portable', '', '120 000 FCFA', '—']);
      assert.equal(await plannedField(page, 'Ordinateur portable').inputValue(), '');
      const codes = await groupCodes(page);
      assert.deepEqual(codes.slice(0, 3), ['Autre', 'R1', 'R2']);
      assert.equal(await page.locator('section[aria-label="Autre — Autre dépense"]').count(), 1);
      // 48 default posts and the one without rubrique; R3 holds seven default posts.
      assert.equal(await page.getByRole('button', { name: 'Toutes les rubriques (49)' }).count(), 1);
      await screenshot(page, 'budget-light');

      // R3 and the search "entretien": every post of R3, since its title holds the word.
      await page.getByRole('button', { name: 'R3 (7)' }).click();
      await page.getByPlaceholder('Rechercher une source, un poste, une rubrique...').fill('entretien');
      assert.deepEqual(await groupCodes(page), ['R3']);
      assert.equal(await page.locator('section[aria-label^="R3"] tbody tr').count(), 7);
      await waitForText(page, 'Aucune source ne correspond à la recherche.');
      await page.getByRole('button', { name: /^Toutes les rubriques/ }).click();
      await page.getByPlaceholder('Rechercher une source, un poste, une rubrique...').fill('');

      // Typing in a second field while the first is stored and the page reloads.
      await plannedField(page, 'Papier').fill('1 500 000');
      await plannedField(page, 'Chaises').fill('35 000');
      await waitUntil('the first save', async () => (await plannedOf(core, 'depense', 'Papier')) === 1500000);
      await waitForText(page, '1 570 000 FCFA');
      assert.equal(await plannedField(page, 'Papier').inputValue(), '1500000');
      assert.equal(await plannedField(page, 'Chaises').inputValue(), '35 000');
      assert.equal(await plannedOf(core, 'depense', 'Chaises'), 20000);
      await plannedField(page, 'Chaises').blur();
      await waitForText(page, '1 585 000 FCFA');
      assert.equal(await plannedOf(core, 'depense', 'Chaises'), 35000);
      assert.deepEqual(
        (await toastMessages(page)).map((t) => [t.variant, t.message]),
        [['success', 'Budget mis à jour.'], ['success', 'Budget mis à jour.']],
      );

      // Not one number: refused before any call, the text stays.
      await plannedField(page, 'Papier').fill('1.500.000');
      await plannedField(page, 'Papier').blur();
      await waitUntil('the refusal', async () => (await toastMessages(page)).some((t) => t.variant === 'error'));
      const refusal = (await toastMessages(page)).find((t) => t.variant === 'error');
      assert.equal(refusal.message, '« Prévu — Papier » n\'est pas un nombre lisible : saisissez par exemple 1500000, 1 500 000 ou 1500,50.');
      assert.equal(await plannedField(page, 'Papier').inputValue(), '1.500.000');
      assert.equal(await plannedOf(core, 'depense', 'Papier'), 1500000);

      await page.getByTitle('Passer en thème sombre').click();
      await screenshot(page, 'budget-dark');
    },
  },
  {
    name: 'the carry-over of the earlier year shows in the banner and the income rows, and is recomputed on request',
    async run({ open, assert, waitForText, waitUntil, toastMessages, selectedYear, screenshot }) {
      const app = await open({ now: '2024-11-15T10:00:00', viewport: tall });
      const { page, core } = app;
      await waitForText(page, 'Tableau de bord');
      await operation(core, '2024-2025', 'recette', 'Subventions', 300000, '2024-10-20');
      await operation(core, '2024-2025', 'depense', 'Papier', 100000, '2024-11-02');
      await page.getByTitle("Ajouter l'année scolaire suivante").click();
      await waitUntil('the new year', async () => (await selectedYear(page)).value === '2025-2026');
      await openBudget(page);
      await waitForText(page, 'Recalculer le report');

      const banner = page.getByText('Report de l\'année précédente :').locator('..');
      assert.match(await banner.textContent(), /Report de l'année précédente : 200 000 FCFA/);
      assert.equal(await plannedField(page, 'Report de l\'année précédente').inputValue(), '200000');
      assert.deepEqual(await rowCells(page, 'Report de l\'année précédente'), ['Report de l\'année précédente', '', '0 FCFA', '0%', '—', '200 000 FCFA']);
      assert.equal(await statValue(page, 'Prévu recettes'), '200 000 FCFA');
      await screenshot(page, 'budget-carry-over');

      // An operation of the earlier year entered afterwards: the balance turns negative.
      await operation(core, '2024-2025', 'depense', 'Chaises', 250000, '2025-03-10');
      await page.getByRole('button', { name: 'Recalculer le report' }).click();
      await waitForText(page, 'Report recalculé : -50 000 FCFA.');
      await waitUntil('the new carry-over', async () => /: -50 000 FCFA/.test(await banner.textContent()));
      assert.equal(await plannedField(page, 'Report de l\'année précédente').inputValue(), '-50000');
      assert.equal(await plannedOf(core, 'recette', 'Report de l\'année précédente'), -50000);

      // Leaving the negative field stores it again, which the core refuses for a planned amount.
      await plannedField(page, 'Report de l\'année précédente').focus();
      await plannedField(page, 'Report de l\'année précédente').blur();
      await waitForText(page, 'Échec de la mise à jour : Le montant prévisionnel ne peut pas être négatif.');
      assert.equal(await plannedOf(core, 'recette', 'Report de l\'année précédente'), -50000);

      // The first year has no earlier one: no banner.
      await page.getByLabel('Année scolaire', { exact: true }).selectOption('2024-2025');
      await waitForText(page, 'Budget prévisionnel 2024-2025 — comparé au réalisé (somme des opérations déjà saisies dans chaque catégorie). Cliquez sur un montant prévu pour le modifier.');
      assert.equal(await page.getByText('Recalculer le report').count(), 0);
      assert.ok((await toastMessages(page)).every((t) => !t.message.startsWith('Aucune année')));
    },
  },
  {
    name: 'without any finance category the page shows its empty state, even with budget lines',
    async run({ open, assert, waitForText, screenshot }) {
      const app = await open({ now: '2026-06-15T10:00:00' });
      const { page, core } = app;
      await waitForText(page, 'Tableau de bord');
      for (const c of await core.call('list_finance_categories', { kind: null })) await core.call('delete_finance_category', { id: c.id });
      await core.call('set_budget_line', { schoolYear: year, kind: 'depense', category: 'Papier', plannedAmount: 1000 });
      await openBudget(page);
      await waitForText(page, 'Aucune catégorie de recette ou dépense');
      await waitForText(page, 'Créez d\'abord vos catégories depuis le module Finances, puis revenez ici pour leur affecter un budget prévisionnel.');
      assert.equal(await page.getByText('Prévu recettes').count(), 0);
      await screenshot(page, 'budget-empty');
    },
  },
  {
    name: 'a failed load, and a failed reload after a stored amount, show the error with "Réessayer"',
    async run({ open, assert, waitForText, waitUntil, toastMessages, screenshot }) {
      const app = await open({ now: '2026-06-15T10:00:00' });
      const { page, core } = app;
      await waitForText(page, 'Tableau de bord');

      await renameTable(core.databasePath, 'budget_lines', 'budget_lines_away');
      try {
        await openBudget(page);
        await waitForText(page, 'Réessayer');
        assert.match(await page.getByRole('alert').textContent(), /Échec du chargement du budget : no such table: budget_lines/);
        assert.equal(await page.getByText('Chargement...', { exact: true }).count(), 0);
        assert.equal(await page.getByText('Prévu recettes').count(), 0);
        await screenshot(page, 'budget-load-failed');
      } finally {
        await renameTable(core.databasePath, 'budget_lines_away', 'budget_lines');
      }
      await page.getByText('Réessayer').click();
      await waitForText(page, 'Prévu recettes');

      // The amount is stored, then the reload cannot read the rubriques.
      await renameTable(core.databasePath, 'custom_rubriques', 'custom_rubriques_away');
      try {
        await plannedField(page, 'Papier').fill('12000');
        await plannedField(page, 'Papier').blur();
        await waitForText(page, 'Réessayer');
        assert.equal(await plannedOf(core, 'depense', 'Papier'), 12000);
        assert.deepEqual((await toastMessages(page)).map((t) => t.message), ['Budget mis à jour.']);
        assert.match(await page.getByRole('alert').textContent(), /Échec du chargement du budget : no such table: custom_rubriques/);
      } finally {
        await renameTable(core.databasePath, 'custom_rubriques_away', 'custom_rubriques');
      }
      await page.getByText('Réessayer').click();
      await waitUntil('the stored amount', async () => (await plannedField(page, 'Papier').inputValue().catch(() => '')) === '12000');
    },
  },
];
