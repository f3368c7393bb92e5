// The Finances page through the real core: the empty year, the operation form (add, correct,
// refusals), the filters, deletion with its confirmation, categories and rubriques, the
// per-student fill and the funding envelope, a linked expense, paging, and a failed load.
import { execFileSync } from 'node:child_process';

const year = '2025-2026';
const now = '2026-06-15T10:00:00';
const fees = "Frais d'inscription (3 000 à 5 000 FCFA)";
const stocksRefusal =
  'Cette dépense a été créée depuis le module Stocks : son montant se corrige depuis ce module. Vous pouvez ici modifier la date, la catégorie, le compte, le mode de paiement et la note.';

async function openFinances(open, options = {}) {
  const app = await open({ now, ...options });
  await app.page.getByText('Tableau de bord', { exact: true }).first().waitFor();
  await showFinances(app.page);
  return app;
}

async function showFinances(page) {
  await page.locator('nav button', { hasText: 'Finances' }).click();
}

// Leaves the page and comes back, so that it loads what the core now holds.
async function reopenFinances(page) {
  await page.locator('nav button', { hasText: 'Budget' }).click();
  await showFinances(page);
}

const operation = (core, kind, category, amount, transactionDate, extra = {}) =>
  core.call('add_transaction', {
    schoolYear: year, kind, category, amount, transactionDate, method: 'especes', note: null, receiptNumber: null,
    quantity: null, unitPrice: null, account: 'caisse', fundedByCategory: null, ...extra,
  });

// What the page shows, read from the document.
const statValue = (page, label) =>
  page.getByText(label, { exact: true }).locator('xpath=preceding-sibling::div[1]').textContent();
const stats = async (page) => {
  const values = [];
  for (const label of ['Recettes', 'Dépenses', 'Solde caisse', 'Solde banque']) values.push(await statValue(page, label));
  return values;
};
const chips = (page) => page.getByRole('group', { name: "Type d'opération" }).locator('button').allTextContents();
const journalRows = (page) => page.locator('main tbody tr');
const rowTexts = (page) =>
  journalRows(page).evaluateAll((rows) => rows.map((row) => [...row.cells].slice(0, 7).map((c) => c.innerText.trim()).join(' | ')));
const drawer = (page) => page.getByRole('dialog');

// The shared select is a button named by its caption, with a list: open it, then click the option.
const selectTrigger = (scope, label) => scope.getByRole('button', { name: label, exact: true });
async function choose(scope, label, option) {
  await selectTrigger(scope, label).click();
  await scope.getByRole('option', { name: option, exact: true }).click();
}
const shown = (scope, label) => selectTrigger(scope, label).textContent();
const fill = (scope, label, text) => scope.getByLabel(label, { exact: true }).fill(text);

async function expectToast(h, page, variant, message) {
  await h.waitUntil(`the notification "${message}"`, async () =>
    (await h.toastMessages(page)).some((t) => t.variant === variant && t.message === message),
  );
}

// Another connection renames a table aside: every read of it fails at once, until it is put back.
function hideTable(databasePath, table) {
  execFileSync('sqlite3', [databasePath, `ALTER TABLE ${table} RENAME TO ${table}_away;`]);
  return () => execFileSync('sqlite3', [databasePath, `ALTER TABLE ${table}_away RENAME TO ${table};`]);
}

export const journeys = [
  {
    name: 'an empty year, then operations added, corrected, filtered and deleted through the page',
    async run(h) {
      const { assert, waitForText } = h;
      const app = await openFinances(h.open);
      const { page, core } = app;
      await waitForText(page, 'Aucune opération');
      assert.deepEqual(await stats(page), ['0 FCFA', '0 FCFA', '0 FCFA', '0 FCFA']);
      assert.deepEqual(await chips(page), ['Toutes (0)', 'Recettes (0)', 'Dépenses (0)']);
      await waitForText(page, '0 opération(s)');
      await h.screenshot(page, 'finances-empty');

      // A new income: the first income source and today's local date are proposed.
      await page.getByTitle('Enregistrer une recette').click();
      const form = drawer(page);
      await form.getByText('Nouvelle recette', { exact: true }).waitFor();
      assert.equal(await shown(form, 'Source de financement'), 'Contribution des collectivités locales');
      assert.equal(await form.getByLabel('Date', { exact: true }).inputValue(), '2026-06-15');
      assert.equal(await selectTrigger(form, 'Poste').count(), 0);

      // A text that is not one number is refused before any call.
      await fill(form, 'Montant total (FCFA)', '1.500.000');
      await form.getByRole('button', { name: 'Enregistrer', exact: true }).click();
      await expectToast(h, page, 'error',
        '« Montant total (FCFA) » n\'est pas un nombre lisible : saisissez par exemple 1500000, 1 500 000 ou 1500,50.');
      assert.deepEqual(await core.call('list_transactions', { schoolYear: year }), []);

      await fill(form, 'Montant total (FCFA)', '1 500 000');
      await choose(form, 'Source de financement', 'Subventions');
      await choose(form, 'Compte', 'Banque');
      await fill(form, 'N° de pièce justificative (optionnel)', '  reçu n° 0012 ');
      await form.getByRole('button', { name: 'Enregistrer', exact: true }).click();
      await expectToast(h, page, 'success', 'Recette enregistrée.');
      await form.waitFor({ state: 'detached' });
      await waitForText(page, '1 500 000 FCFA');
      assert.deepEqual(await stats(page), ['1 500 000 FCFA', '0 FCFA', '0 FCFA', '1 500 000 FCFA']);
      assert.deepEqual(await rowTexts(page), ['2026-06-15 | Subventions | Banque | Espèces | reçu n° 0012 | — | +1 500 000 FCFA']);

      // A new expense: the first rubrique and its first post; another rubrique brings its first post.
      await page.getByTitle('Enregistrer une dépense').click();
      await form.getByText('Nouvelle dépense', { exact: true }).waitFor();
      assert.equal(await shown(form, 'Rubrique'), 'R1 — Activités pédagogiques et éducatives');
      assert.equal(await shown(form, 'Poste'), "Activités de l'Association Sportive");
      await choose(form, 'Rubrique', 'R2 — Matériels et fournitures de bureau');
      assert.equal(await shown(form, 'Poste'), 'Blouses/uniformes');
      await choose(form, 'Poste', 'Papier');
      // Quantity × unit price makes the amount, only while both are numbers above zero.
      await fill(form, 'Quantité (optionnel)', '3');
      await fill(form, 'Prix unitaire (optionnel)', '1500');
      assert.equal(await form.getByLabel('Montant total (FCFA)').inputValue(), '4500');
      await fill(form, 'Quantité (optionnel)', '-1');
      assert.equal(await form.getByLabel('Montant total (FCFA)').inputValue(), '4500');
      await fill(form, 'Quantité (optionnel)', '4');
      assert.equal(await form.getByLabel('Montant total (FCFA)').inputValue(), '6000');
      await choose(form, 'Financée par (recette)', 'Subventions');
      await form.getByText('Prévu sur cette recette : 0 FCFA · déjà engagé : 0 FCFA · disponible : 0 FCFA').waitFor();
      await choose(form, 'Moyen', 'Chèque');
      // The core refuses a date after today: the form stays open with its values.
      await fill(form, 'Date', '2099-01-01');
      await form.getByRole('button', { name: 'Enregistrer', exact: true }).click();
      await expectToast(h, page, 'error', "Échec de l'enregistrement : La date ne peut pas être dans le futur.");
      assert.equal(await form.getByLabel('Montant total (FCFA)').inputValue(), '6000');
      assert.equal(await shown(form, 'Poste'), 'Papier');
      await fill(form, 'Date', '2026-05-02');
      await form.getByRole('button', { name: 'Enregistrer', exact: true }).click();
      await expectToast(h, page, 'success', 'Dépense enregistrée.');
      await form.waitFor({ state: 'detached' });
      await waitForText(page, '−6 000 FCFA');
      assert.deepEqual(await rowTexts(page), [
        '2026-06-15 | Subventions | Banque | Espèces | reçu n° 0012 | — | +1 500 000 FCFA',
        '2026-05-02 | Papier · 4 × 1 500 FCFA\nfinancée par : Subventions | Caisse | Chèque | — | — | −6 000 FCFA',
      ]);
      assert.deepEqual(await stats(page), ['1 500 000 FCFA', '6 000 FCFA', '-6 000 FCFA', '1 500 000 FCFA']);

      // Correcting: the form opens on the stored values; an ordinary operation may change its amount.
      await journalRows(page).nth(1).getByTitle('Modifier').click();
      await form.getByText('Modifier la dépense', { exact: true }).waitFor();
      assert.equal(await shown(form, 'Rubrique'), 'R2 — Matériels et fournitures de bureau');
      assert.equal(await shown(form, 'Poste'), 'Papier');
      assert.equal(await shown(form, 'Financée par (recette)'), 'Subventions');
      assert.equal(await form.getByLabel('Quantité (optionnel)').inputValue(), '4');
      await fill(form, 'Montant total (FCFA)', '6500,5');
      await fill(form, 'Note', ' Rames A4 ');
      await choose(form, 'Financée par (recette)', 'Non affectée (trésorerie générale)');
      await form.getByRole('button', { name: 'Enregistrer', exact: true }).click();
      await expectToast(h, page, 'success', 'Dépense modifiée.');
      await waitForText(page, 'Rames A4');
      const [, corrected] = await core.call('list_transactions', { schoolYear: year });
      assert.deepEqual(
        [corrected.amount, corrected.note, corrected.quantity, corrected.unit_price, corrected.funded_by_category, corrected.method],
        [6500.5, 'Rames A4', 4, 1500, null, 'cheque'],
      );

      // Filters: the toggles count the year, the list and its count follow the filters.
      await page.getByRole('button', { name: 'Dépenses (1)' }).click();
      assert.equal(await journalRows(page).count(), 1);
      await waitForText(page, '1 opération(s)');
      await page.getByRole('button', { name: 'Toutes (2)' }).click();
      await page.getByLabel('Rechercher').fill('RAMES');
      await waitForText(page, '1 opération(s)');
      await page.getByLabel('Rechercher').fill('0012');
      assert.deepEqual((await rowTexts(page)).map((r) => r.split(' | ')[1]), ['Subventions']);
      await page.getByLabel('Rechercher').fill('');
      await page.getByLabel('Du', { exact: true }).fill('2026-06-15');
      assert.deepEqual((await rowTexts(page)).map((r) => r.split(' | ')[0]), ['2026-06-15']);
      await page.getByLabel('Au', { exact: true }).fill('2026-06-14');
      await waitForText(page, 'Aucun résultat pour ces filtres');
      await waitForText(page, 'Essayez un autre mot-clé ou changez de filtre.');
      await page.getByLabel('Du', { exact: true }).fill('');
      await page.getByLabel('Au', { exact: true }).fill('');
      await waitForText(page, '2 opération(s)');

      // The export buttons offer the year's file name; a cancelled dialog does nothing.
      app.dialogAnswers.push(null);
      await page.getByTitle('Exporter en PDF').click();
      await h.waitUntil('the save dialog', () => app.hostCalls.some((c) => c.cmd === 'plugin:dialog|save'));
      assert.equal(app.hostCalls.find((c) => c.cmd === 'plugin:dialog|save').args.options.defaultPath, `operations-financieres-${year}.pdf`);

      // Deleting asks first: refused, nothing happens; accepted, the operation goes.
      const questions = [];
      page.once('dialog', (dialog) => {
        questions.push(dialog.message());
        void dialog.dismiss();
      });
      await journalRows(page).nth(1).getByTitle('Supprimer').click();
      await h.waitUntil('the question', () => questions.length === 1);
      assert.equal(questions[0], 'Supprimer cette opération ?');
      assert.equal((await core.call('list_transactions', { schoolYear: year })).length, 2);
      page.once('dialog', (dialog) => void dialog.accept());
      await journalRows(page).nth(1).getByTitle('Supprimer').click();
      await expectToast(h, page, 'info', 'Opération supprimée.');
      await waitForText(page, 'Dépenses (0)');
      assert.equal(await journalRows(page).count(), 1);
      assert.deepEqual(await stats(page), ['1 500 000 FCFA', '0 FCFA', '0 FCFA', '1 500 000 FCFA']);
      await h.screenshot(page, 'finances-light');
    },
  },
  {
    name: 'categories and rubriques are managed from the form',
    async run(h) {
      const { assert, waitForText } = h;
      const app = await openFinances(h.open);
      const { page, core } = app;
      await waitForText(page, 'Aucune opération');
      await page.getByTitle('Enregistrer une dépense').click();
      const form = drawer(page);

      // A label that exists (whatever its case) is refused by the core with its own text.
      await form.getByTitle('Gérer les catégories').click();
      await form.getByText("Activités de l'Association Sportive", { exact: true }).last().waitFor();
      assert.equal(await form.getByTitle('Supprimer cette catégorie').count(), 4);
      await form.getByPlaceholder('Nouveau poste pour R1...').fill('papier');
      await form.getByRole('button', { name: 'Ajouter', exact: true }).click();
      await expectToast(h, page, 'error', "Échec de l'ajout : Une catégorie « papier » existe déjà.");
      await form.getByPlaceholder('Nouveau poste pour R1...').fill('  ');
      await form.getByRole('button', { name: 'Ajouter', exact: true }).click();
      await expectToast(h, page, 'error', 'Saisissez un libellé.');

      // A new rubrique is R10, chosen, with no post yet.
      await form.getByTitle('Ajouter une nouvelle rubrique de dépense').click();
      await form.getByPlaceholder('Intitulé de la nouvelle rubrique...').fill(' Cantine scolaire ');
      await form.getByRole('button', { name: 'Ajouter', exact: true }).first().click();
      await expectToast(h, page, 'success', 'Rubrique R10 créée.');
      assert.equal(await shown(form, 'Rubrique'), 'R10 — Cantine scolaire');
      assert.equal(await shown(form, 'Poste'), 'Choisir...');
      assert.equal(await form.getByPlaceholder('Intitulé de la nouvelle rubrique...').count(), 0);

      // A post added there is chosen at once; saving files the expense under it.
      await form.getByPlaceholder('Nouveau poste pour R10...').fill('Repas');
      await form.getByRole('button', { name: 'Ajouter', exact: true }).click();
      await h.waitUntil('the new post', async () => (await shown(form, 'Poste')) === 'Repas');
      assert.equal(await form.getByPlaceholder('Nouveau poste pour R10...').inputValue(), '');
      // Deleting a post asks first, then empties the choice.
      const questions = [];
      page.once('dialog', (dialog) => {
        questions.push(dialog.message());
        void dialog.accept();
      });
      await form.getByTitle('Supprimer cette catégorie').click();
      await h.waitUntil('the emptied post', async () => (await shown(form, 'Poste')) === 'Choisir...');
      assert.deepEqual(questions, ['Supprimer la catégorie "Repas" ? (les opérations déjà saisies avec ce libellé restent inchangées)']);
      await fill(form, 'Montant total (FCFA)', '1000');
      await form.getByRole('button', { name: 'Enregistrer', exact: true }).click();
      await expectToast(h, page, 'error', 'Choisissez un poste de dépense.');
      await form.getByPlaceholder('Nouveau poste pour R10...').fill('Repas des internes');
      await form.getByRole('button', { name: 'Ajouter', exact: true }).click();
      await h.waitUntil('the new post', async () => (await shown(form, 'Poste')) === 'Repas des internes');
      await form.getByRole('button', { name: 'Enregistrer', exact: true }).click();
      await expectToast(h, page, 'success', 'Dépense enregistrée.');

      const categories = await core.call('list_finance_categories', { kind: 'depense' });
      assert.deepEqual(categories.filter((c) => c.rubrique === 'R10').map((c) => c.label), ['Repas des internes']);
      assert.deepEqual(await core.call('list_rubriques').then((r) => r.at(-1)), { code: 'R10', title: 'Cantine scolaire' });
      const [saved] = await core.call('list_transactions', { schoolYear: year });
      assert.equal(saved.category, 'Repas des internes');
    },
  },
  {
    name: 'the per-student fill and an overdrawn funding envelope',
    async run(h) {
      const { assert, waitForText } = h;
      const app = await h.open({ now });
      const { page, core } = app;
      await page.getByText('Tableau de bord', { exact: true }).first().waitFor();
      await core.call('set_enrolled_students_count', { schoolYear: year, count: 850 });
      await core.call('set_budget_line', { schoolYear: year, kind: 'recette', category: fees, plannedAmount: 1000000 });
      await operation(core, 'depense', 'Split', 700000, '2025-11-03', { fundedByCategory: fees });
      await operation(core, 'depense', 'Chaises', 500000, '2025-12-01', { fundedByCategory: fees });
      await showFinances(page);
      await waitForText(page, 'Dépenses (2)');

      await page.getByTitle('Enregistrer une dépense').click();
      const form = drawer(page);
      await choose(form, 'Rubrique', 'R5 — Autres charges générales de fonctionnement');
      // The core orders posts by their bytes: "AS ..." before "Affiliation ..." and "Assurance ...".
      assert.equal(await shown(form, 'Poste'), 'AS élèves inscrits');
      await choose(form, 'Poste', 'Assurance des élèves');
      await form.getByRole('button', { name: "Remplir avec l'effectif (850 élèves × 200 FCFA)" }).click();
      assert.deepEqual(
        [
          await form.getByLabel('Quantité (optionnel)').inputValue(),
          await form.getByLabel('Prix unitaire (optionnel)').inputValue(),
          await form.getByLabel('Montant total (FCFA)').inputValue(),
        ],
        ['850', '200', '170000'],
      );
      // A post without a rate has no fill button.
      await choose(form, 'Poste', 'Frais de banque');
      assert.equal(await form.getByRole('button', { name: /^Remplir avec l'effectif/ }).count(), 0);
      await choose(form, 'Poste', 'Assurance des élèves');

      await choose(form, 'Financée par (recette)', fees);
      const line = form.getByText(/^Prévu sur cette recette/);
      assert.equal(
        await line.textContent(),
        'Prévu sur cette recette : 1 000 000 FCFA · déjà engagé : 1 200 000 FCFA · disponible : -200 000 FCFA — dépassement de l\'enveloppe',
      );
      const [lineColor, critical] = await line.evaluate((node) => [
        getComputedStyle(node).color,
        getComputedStyle(node).getPropertyValue('--critical'),
      ]);
      assert.ok(critical.trim() && lineColor === (await page.evaluate((c) => {
        const probe = document.createElement('span');
        probe.style.color = c;
        document.body.append(probe);
        const color = getComputedStyle(probe).color;
        probe.remove();
        return color;
      }, critical.trim())), `${lineColor} is the critical colour ${critical}`);
      await h.screenshot(page, 'finances-form-envelope');

      // An overdrawn envelope never stops the save.
      await form.getByRole('button', { name: 'Enregistrer', exact: true }).click();
      await expectToast(h, page, 'success', 'Dépense enregistrée.');
      await waitForText(page, 'Assurance des élèves');
      const saved = (await core.call('list_transactions', { schoolYear: year })).find((o) => o.category === 'Assurance des élèves');
      assert.deepEqual([saved.quantity, saved.unit_price, saved.amount, saved.funded_by_category], [850, 200, 170000, fees]);
    },
  },
  {
    name: 'a linked expense keeps its amount but may change its account',
    async run(h) {
      const { assert, waitForText } = h;
      const app = await h.open({ now });
      const { page, core } = app;
      await page.getByText('Tableau de bord', { exact: true }).first().waitFor();
      // A priced stock purchase records its own expense under the item's name (no post).
      const item = await core.call('add_stock_item', {
        schoolYear: year, name: 'Craie blanche', unit: 'boîte', plannedConsumption: 50, availableQuantity: 0, observations: null,
      });
      await core.call('add_stock_movement', {
        stockItemId: item.id, movementType: 'achat', quantity: 10, unitPrice: 500, movementDate: '2026-04-02', note: null,
        account: 'caisse', expenseCategory: null,
      });
      await showFinances(page);
      await waitForText(page, '−5 000 FCFA');

      await journalRows(page).first().getByTitle('Modifier').click();
      const form = drawer(page);
      await form.getByText('Modifier la dépense', { exact: true }).waitFor();
      assert.equal(await shown(form, 'Rubrique'), 'Sélectionner...');
      assert.equal(await shown(form, 'Poste'), 'Choisir...');
      await fill(form, 'Montant total (FCFA)', '5001');
      await form.getByRole('button', { name: 'Enregistrer', exact: true }).click();
      await expectToast(h, page, 'error', `Échec de l'enregistrement : ${stocksRefusal}`);
      assert.equal(await form.getByLabel('Montant total (FCFA)').inputValue(), '5001');
      await h.screenshot(page, 'finances-linked-refused');

      // Back to its amount, moved to the bank: its stored quantity and unit price go back unchanged.
      await fill(form, 'Montant total (FCFA)', '5000');
      await choose(form, 'Compte', 'Banque');
      await form.getByRole('button', { name: 'Enregistrer', exact: true }).click();
      await expectToast(h, page, 'success', 'Dépense modifiée.');
      await form.waitFor({ state: 'detached' });
      const [expense] = await core.call('list_transactions', { schoolYear: year });
      assert.deepEqual(
        [expense.category, expense.account, expense.amount, expense.quantity, expense.unit_price],
        ['Craie blanche', 'banque', 5000, 10, 500],
      );
      await waitForText(page, 'Banque');
    },
  },
  {
    name: 'deleting the only row of the last page lands on the last page that exists',
    async run(h) {
      const { assert, waitForText } = h;
      const app = await h.open({ now });
      const { page, core } = app;
      await page.getByText('Tableau de bord', { exact: true }).first().waitFor();
      for (let day = 1; day <= 11; day += 1)
        await operation(core, 'recette', 'Dons et legs', 1000 * day, `2026-03-${String(day).padStart(2, '0')}`);
      await showFinances(page);
      await waitForText(page, 'Page 1 / 2');
      assert.equal(await journalRows(page).count(), 10);
      await page.getByRole('button', { name: 'Suivant', exact: true }).click();
      await waitForText(page, 'Page 2 / 2');
      assert.deepEqual((await rowTexts(page)).map((r) => r.split(' | ')[0]), ['2026-03-01']);
      page.once('dialog', (dialog) => void dialog.accept());
      await journalRows(page).first().getByTitle('Supprimer').click();
      await expectToast(h, page, 'info', 'Opération supprimée.');
      await waitForText(page, 'Toutes (10)');
      assert.equal(await journalRows(page).count(), 10);
      assert.equal(await page.getByText('Aucun résultat pour ces filtres').count(), 0);
      assert.equal(await page.getByRole('navigation', { name: 'Pagination' }).count(), 0);
    },
  },
  {
    name: 'in the evening west of Greenwich the new operation is dated on the local day',
    async run(h) {
      const { assert } = h;
      // 23:30 in New York is already the next day in UTC.
      const app = await openFinances(h.open, { now: '2026-06-15T23:30:00-04:00', timezoneId: 'America/New_York' });
      const { page } = app;
      await h.waitForText(page, 'Aucune opération');
      await page.getByTitle('Enregistrer une recette').click();
      assert.equal(await drawer(page).getByLabel('Date', { exact: true }).inputValue(), '2026-06-15');
    },
  },
  {
    name: 'while the operations cannot be read, the page says so instead of showing an empty year',
    async run(h) {
      const { assert, waitForText } = h;
      const app = await h.open({ now });
      const { page, core } = app;
      await page.getByText('Tableau de bord', { exact: true }).first().waitFor();
      await operation(core, 'recette', 'Subventions', 250000, '2026-01-10');
      const release = hideTable(core.databasePath, 'transactions');
      try {
        await showFinances(page);
        await waitForText(page, 'Réessayer');
        const failure = page.locator('main [role="alert"]');
        assert.equal(await failure.textContent(), 'Échec du chargement des opérations : no such table: transactionsRéessayer');
        assert.deepEqual(await stats(page), ['…', '…', '…', '…']);
        assert.deepEqual(await chips(page), ['Toutes (…)', 'Recettes (…)', 'Dépenses (…)']);
        await waitForText(page, '… opération(s)');
        for (const text of ['Aucune opération', 'Chargement...', '0 FCFA'])
          assert.equal(await page.getByText(text, { exact: true }).count(), 0, text);
        assert.ok(await page.getByTitle('Enregistrer une recette').isDisabled());
        await h.screenshot(page, 'finances-load-failed');
      } finally {
        release();
      }
      await page.getByRole('button', { name: 'Réessayer' }).click();
      await waitForText(page, '+250 000 FCFA');
      assert.deepEqual(await stats(page), ['250 000 FCFA', '0 FCFA', '250 000 FCFA', '0 FCFA']);
      assert.equal(await page.locator('main [role="alert"]').count(), 0);
    },
  },
  {
    name: 'the page in the dark theme',
    async run(h) {
      const app = await h.open({ now, colorScheme: 'dark' });
      const { page, core } = app;
      await page.getByText('Tableau de bord', { exact: true }).first().waitFor();
      await operation(core, 'recette', fees, 320000, '2025-10-06', { receiptNumber: 'R-001' });
      await operation(core, 'recette', 'Subventions', 1500000, '2025-11-14', { account: 'banque', method: 'virement' });
      await operation(core, 'depense', 'Papier', 45000, '2025-12-02', { quantity: 30, unitPrice: 1500, fundedByCategory: fees });
      await operation(core, 'depense', 'Maintenance/entretien', 65000, '2026-01-20', { note: 'Climatiseur salle 4' });
      await operation(core, 'depense', 'Assurance des élèves', 170000, '2026-02-03', { account: 'banque', method: 'cheque' });
      await showFinances(page);
      await h.waitForText(page, '+1 500 000 FCFA');
      await h.screenshot(page, 'finances-dark');
      await page.getByTitle('Enregistrer une dépense').click();
      await choose(drawer(page), 'Financée par (recette)', fees);
      await h.screenshot(page, 'finances-form-dark');
    },
  },
];
