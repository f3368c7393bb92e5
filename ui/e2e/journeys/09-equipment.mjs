// The Matériel page and its history drawer against the real core: the register, its form, the
// movements and maintenance with the expenses they write into the finance journal.
import { execFileSync } from 'node:child_process';

// The page's clock: the header shows 2026-2027 (a school year starts in October on the page).
const now = '2026-11-20T10:00:00';

async function openEquipment(page, waitForText) {
  await page.locator('nav button', { hasText: 'Matériel' }).click();
  await waitForText(page, 'Matériel');
}

// A drop-down's trigger is named by its caption; its label element also holds the chosen
// option's text, which a search by label would match.
const dropDown = (scope, caption) => scope.getByRole('button', { name: caption, exact: true });

async function choose(scope, caption, option) {
  await dropDown(scope, caption).click();
  await scope.getByRole('option', { name: option, exact: true }).click();
}

// Each body row's cells, as text.
const tableRows = (page) =>
  page.locator('main table tbody tr').evaluateAll((rows) => rows.map((row) => [...row.cells].slice(0, 7).map((c) => c.textContent)));

const addItem = (core, fields) =>
  core.call('add_equipment', {
    category: 'Mobilier', location: null, condition: 'bon', acquisitionDate: null, acquisitionMode: 'achat', source: null,
    notes: null, ...fields,
  });

// Answers the next confirm dialog and keeps its text.
function answerNextConfirm(page, accept) {
  return new Promise((resolve) =>
    page.once('dialog', async (dialog) => {
      const text = dialog.message();
      await (accept ? dialog.accept() : dialog.dismiss());
      resolve(text);
    }),
  );
}

async function openHistory(page, rowIndex = 0) {
  await page.getByTitle('Historique (mouvements, maintenance)').nth(rowIndex).click();
  const dialog = page.getByRole('dialog');
  await dialog.waitFor();
  return dialog;
}

const lastToast = async (toastMessages, page) => (await toastMessages(page)).at(-1);

export const journeys = [
  {
    name: 'the empty register, then an item added with three states as three grouped records',
    async run({ open, assert, waitForText, waitUntil, toastMessages, screenshot }) {
      const app = await open({ now });
      const { page, core } = app;
      await waitForText(page, 'Tableau de bord');
      await openEquipment(page, waitForText);
      await waitForText(page, 'Aucun matériel enregistré');
      await waitForText(page, "Ajoutez le patrimoine, les équipements, le mobilier ou les ressources pédagogiques de l'établissement.");
      await waitForText(page, '0 élément(s)');
      assert.deepEqual(await page.getByRole('group', { name: 'Catégories' }).getByRole('button').allTextContents(), [
        'Tous (0)', 'Patrimoine (bâtiments, terrains) (0)', 'Équipements (0)', 'Mobilier (0)', 'Matériel informatique (0)',
        'Ressources pédagogiques (0)', 'Autre (0)',
      ]);
      await screenshot(page, 'equipment-empty');

      await page.getByTitle('Ajouter un matériel').click();
      const form = page.getByRole('dialog');
      await waitForText(page, 'Nouveau matériel');
      await choose(form, 'Catégorie', 'Mobilier');
      await form.getByLabel('Désignation').fill('Table-banc');
      await form.getByLabel('Bon état').fill('30');
      await form.getByLabel('À réparer').fill('5');
      await form.getByLabel('Hors service').fill('2');
      await form.getByLabel('Emplacement / affectation').fill('Salle 3');
      await choose(form, "Mode d'acquisition", 'Don');
      await form.getByLabel('Donateur').fill('APE');
      await form.getByLabel("Date d'acquisition").fill('2024-10-01');
      await screenshot(page, 'equipment-form-new');
      await form.getByRole('button', { name: 'Ajouter', exact: true }).click();
      await waitForText(page, "Matériel ajouté à l'inventaire (3 fiches créées selon l'état).");
      await waitUntil('the form to close', async () => (await page.getByRole('dialog').count()) === 0);

      // The core keeps no order among records of the same name and category.
      const states = ['bon', 'a_reparer', 'hors_service'];
      const stored = (await core.call('list_equipment'))
        .map((r) => [r.name, r.category, r.quantity, r.state, r.location, r.acquisition_mode, r.source, r.acquisition_date])
        .sort((a, b) => states.indexOf(a[3]) - states.indexOf(b[3]));
      assert.deepEqual(stored, [
        ['Table-banc', 'Mobilier', 30, 'bon', 'Salle 3', 'don', 'APE', '2024-10-01'],
        ['Table-banc', 'Mobilier', 5, 'a_reparer', 'Salle 3', 'don', 'APE', '2024-10-01'],
        ['Table-banc', 'Mobilier', 2, 'hors_service', 'Salle 3', 'don', 'APE', '2024-10-01'],
      ]);
      // One block: the first row names the item, the others show their quantity and state.
      await waitForText(page, '3 élément(s)');
      assert.deepEqual(await tableRows(page), [
        ['Table-banc', 'Mobilier', '30', 'Salle 3', 'Don · APE', '2024-10-01', 'Bon état'],
        ['', '', '5', '', '', '', 'À réparer'],
        ['', '', '2', '', '', '', 'Hors service'],
      ]);
      await waitForText(page, 'Mobilier (3)');

      // A search that matches nothing shows the empty state; the chips keep their counts.
      await page.getByPlaceholder('Rechercher un matériel, un emplacement, une source...').fill('ordinateur');
      await waitForText(page, 'Aucun matériel enregistré');
      await waitForText(page, 'Tous (3)');
      await page.getByPlaceholder('Rechercher un matériel, un emplacement, une source...').fill('salle 3');
      await waitForText(page, '3 élément(s)');
      await screenshot(page, 'equipment-list');
    },
  },
  {
    name: 'a correction keeps the quantity and the last maintenance date that only the history changes',
    async run({ open, assert, waitForText, waitUntil }) {
      const app = await open({ now });
      const { page, core } = app;
      const item = await addItem(core, { name: 'Photocopieur', category: 'Équipements', quantity: 1, location: 'Secrétariat' });
      await core.call('add_equipment_movement', {
        equipmentId: item.id, movementType: 'entree', quantity: 2, unitPrice: null, movementDate: '2026-10-02', location: null,
        details: null, account: 'caisse', expenseCategory: null,
      });
      await core.call('add_equipment_maintenance', {
        equipmentId: item.id, maintenanceDate: '2026-10-05', description: 'Révision', cost: null, account: 'caisse',
      });
      await waitForText(page, 'Tableau de bord');
      await openEquipment(page, waitForText);
      await page.getByTitle('Modifier').click();
      const form = page.getByRole('dialog');
      await waitForText(page, 'Modifier le matériel');
      await waitForText(page, "3 — via l'historique (Entrée/Sortie)");
      await waitForText(page, "Dernière maintenance : 2026-10-05 — ajoutez une intervention depuis l'historique pour la mettre à jour.");
      await choose(form, 'État', 'Hors service');
      await form.getByLabel('Emplacement / affectation').fill('');
      await form.getByRole('button', { name: 'Enregistrer', exact: true }).click();
      await waitForText(page, 'Matériel mis à jour.');
      await waitUntil('the form to close', async () => (await page.getByRole('dialog').count()) === 0);
      const [stored] = await core.call('list_equipment');
      assert.deepEqual(
        [stored.quantity, stored.last_maintenance_date, stored.state, stored.location, stored.name],
        [3, '2026-10-05', 'hors_service', null, 'Photocopieur'],
      );
      await waitForText(page, 'Hors service');
    },
  },
  {
    name: 'a priced entry files its expense under the proposed post in the school year of its date; cancelling it takes the expense back',
    async run({ open, assert, waitForText, waitUntil, toastMessages, screenshot, selectedYear }) {
      const app = await open({ now });
      const { page, core } = app;
      await addItem(core, { name: 'Table-banc élève', quantity: 1 });
      await waitForText(page, 'Tableau de bord');
      assert.equal((await selectedYear(page)).value, '2026-2027');
      await openEquipment(page, waitForText);
      const dialog = await openHistory(page);
      await waitForText(page, 'Historique — Table-banc élève');
      await waitForText(page, 'Aucun mouvement enregistré.');
      const movements = dialog.getByRole('tabpanel', { name: 'Mouvements' });
      assert.equal(await movements.getByLabel('Date', { exact: true }).inputValue(), '2026-11-20');

      await choose(movements, 'Type', 'Entrée (augmente la quantité, crée la dépense)');
      await waitUntil('the proposed post', async () =>
        (await dropDown(movements, 'Poste de dépense').textContent()) === 'R6 — Tables-bancs');
      // July belongs to the school year that began the August before, not to the year shown.
      await movements.getByLabel('Date', { exact: true }).fill('2026-07-10');
      await movements.getByLabel('Quantité', { exact: true }).fill('4');
      await movements.getByLabel('Prix unitaire (FCFA, optionnel)').fill('25 000');
      await choose(movements, 'Compte débité', 'Banque');
      await movements.getByLabel('Détails').fill('Livraison menuiserie');
      await waitForText(page, 'Dépense qui sera créée : 100 000 FCFA (poste « Tables-bancs »)');
      await screenshot(page, 'equipment-history-entry');
      await movements.getByRole('button', { name: 'Enregistrer le mouvement' }).click();
      await waitForText(page, 'Mouvement enregistré.');
      await waitForText(page, 'Quantité actuelle : 5');
      await waitForText(page, '+4 · 25 000 FCFA/unité');
      assert.equal(await movements.getByLabel('Quantité', { exact: true }).inputValue(), '');

      const [expense] = await core.call('list_transactions', { schoolYear: '2025-2026' });
      assert.deepEqual(
        [expense.kind, expense.category, expense.amount, expense.transaction_date, expense.account, expense.note, expense.quantity, expense.unit_price],
        ['depense', 'Tables-bancs', 100000, '2026-07-10', 'banque', 'Livraison menuiserie', 4, 25000],
      );
      assert.deepEqual(await core.call('list_transactions', { schoolYear: '2026-2027' }), []);

      // The movement cancelled: its expense goes with it, the quantity comes back, no success toast.
      const question = answerNextConfirm(page, true);
      await movements.getByTitle('Supprimer').click();
      assert.equal(await question, 'Annuler ce mouvement ? La quantité sera recalculée, et la dépense liée (le cas échéant) sera retirée.');
      await waitForText(page, 'Quantité actuelle : 1');
      await waitForText(page, 'Aucun mouvement enregistré.');
      assert.deepEqual(await core.call('list_transactions', { schoolYear: '2025-2026' }), []);
      assert.ok((await toastMessages(page)).every((t) => t.message === 'Mouvement enregistré.'));
      await waitUntil('the page to follow', async () => (await tableRows(page))[0][2] === '1');
    },
  },
  {
    name: 'an exit beyond the stock is refused with the core\'s text and changes nothing',
    async run({ open, assert, waitForText, toastMessages }) {
      const app = await open({ now });
      const { page, core } = app;
      const item = await addItem(core, { name: 'Chaise', quantity: 3 });
      await waitForText(page, 'Tableau de bord');
      await openEquipment(page, waitForText);
      const dialog = await openHistory(page);
      const movements = dialog.getByRole('tabpanel', { name: 'Mouvements' });
      await choose(movements, 'Type', 'Sortie (diminue la quantité, sans dépense)');
      await movements.getByLabel('Quantité', { exact: true }).fill('5');
      await movements.getByRole('button', { name: 'Enregistrer le mouvement' }).click();
      await waitForText(page, "Échec de l'enregistrement : Quantité insuffisante : 3 en stock, 5 demandé(s) en sortie.");
      const toast = await lastToast(toastMessages, page);
      assert.equal(toast.variant, 'error');
      // The form keeps what was typed; nothing was written.
      assert.equal(await movements.getByLabel('Quantité', { exact: true }).inputValue(), '5');
      assert.deepEqual(await core.call('list_equipment_movements', { equipmentId: item.id }), []);
      assert.equal((await core.call('list_equipment'))[0].quantity, 3);
      await waitForText(page, 'Quantité actuelle : 3');
    },
  },
  {
    name: 'maintenance with a cost writes its expense under "Maintenance/entretien" and moves the last maintenance date',
    async run({ open, assert, waitForText, waitUntil, screenshot }) {
      const app = await open({ now });
      const { page, core } = app;
      const item = await addItem(core, { name: 'Photocopieur', category: 'Équipements', quantity: 1 });
      await waitForText(page, 'Tableau de bord');
      await openEquipment(page, waitForText);
      const dialog = await openHistory(page);
      await dialog.getByRole('tab', { name: 'Maintenance' }).click();
      const maintenance = dialog.getByRole('tabpanel', { name: 'Maintenance' });
      await waitForText(page, 'Aucune intervention enregistrée.');
      await maintenance.getByLabel("Description de l'intervention").fill('Révision');
      await maintenance.getByLabel('Coût (FCFA, optionnel)').fill('15000');
      await maintenance.getByLabel('Date', { exact: true }).fill('2026-08-03');
      await waitForText(page, 'Dépense qui sera créée : 15 000 FCFA (poste « Maintenance/entretien », rubrique R3)');
      await maintenance.getByRole('button', { name: "Enregistrer l'intervention" }).click();
      await waitForText(page, 'Intervention de maintenance enregistrée.');
      await waitForText(page, '2026-08-03 · 15 000 FCFA');
      assert.equal(await maintenance.getByLabel('Coût (FCFA, optionnel)').inputValue(), '');
      await screenshot(page, 'equipment-history-maintenance');

      const [expense] = await core.call('list_transactions', { schoolYear: '2026-2027' });
      assert.deepEqual(
        [expense.category, expense.amount, expense.transaction_date, expense.note, expense.account],
        ['Maintenance/entretien', 15000, '2026-08-03', 'Photocopieur — Révision', 'caisse'],
      );
      assert.equal((await core.call('list_equipment'))[0].last_maintenance_date, '2026-08-03');

      // Deleting it takes the expense back after its own question.
      const question = answerNextConfirm(page, true);
      await maintenance.getByTitle('Supprimer').click();
      assert.equal(await question, 'Supprimer cette intervention ? La dépense liée (le cas échéant) sera retirée.');
      await waitForText(page, 'Aucune intervention enregistrée.');
      assert.deepEqual(await core.call('list_transactions', { schoolYear: '2026-2027' }), []);
      assert.deepEqual(await core.call('list_equipment_maintenance', { equipmentId: item.id }), []);
      await waitUntil('the summary date cleared', async () => (await core.call('list_equipment'))[0].last_maintenance_date === null);
    },
  },
  {
    name: 'a deletion asks first; confirmed, the record and its linked expenses go',
    async run({ open, assert, waitForText, waitUntil, toastMessages }) {
      const app = await open({ now });
      const { page, core } = app;
      const item = await addItem(core, { name: 'Ordinateur', category: 'Matériel informatique', quantity: 2 });
      await core.call('add_equipment_movement', {
        equipmentId: item.id, movementType: 'entree', quantity: 1, unitPrice: 300000, movementDate: '2026-11-02',
        location: null, details: null, account: 'caisse', expenseCategory: null,
      });
      await core.call('add_equipment_maintenance', {
        equipmentId: item.id, maintenanceDate: '2026-11-03', description: 'Nettoyage', cost: 5000, account: 'caisse',
      });
      const other = await addItem(core, { name: 'Chaise', quantity: 1 });
      await core.call('add_equipment_maintenance', {
        equipmentId: other.id, maintenanceDate: '2026-11-04', description: 'Soudure', cost: 2000, account: 'caisse',
      });
      await waitForText(page, 'Tableau de bord');
      await openEquipment(page, waitForText);
      await waitForText(page, '2 élément(s)');
      const row = page.locator('main table tbody tr', { hasText: 'Ordinateur' });

      let question = answerNextConfirm(page, false);
      await row.getByTitle('Retirer').click();
      assert.equal(await question, 'Retirer "Ordinateur" de l\'inventaire ?');
      assert.equal((await core.call('list_equipment')).length, 2);

      question = answerNextConfirm(page, true);
      await row.getByTitle('Retirer').click();
      await question;
      await waitForText(page, "Matériel retiré de l'inventaire.");
      assert.equal((await lastToast(toastMessages, page)).variant, 'info');
      await waitForText(page, '1 élément(s)');
      assert.deepEqual((await core.call('list_equipment')).map((r) => r.name), ['Chaise']);
      // Only the other record's expense stays.
      const expenses = await core.call('list_transactions', { schoolYear: '2026-2027' });
      assert.deepEqual(expenses.map((t) => t.note), ['Chaise — Soudure']);
      await waitUntil('the table', async () => (await tableRows(page)).length === 1);
    },
  },
  {
    name: 'a register that cannot be read says so with "Réessayer", never as an empty register',
    async run({ open, assert, waitForText }) {
      const app = await open({ now });
      const { page, core } = app;
      await addItem(core, { name: 'Armoire', quantity: 1 });
      await waitForText(page, 'Tableau de bord');
      execFileSync('sqlite3', [core.databasePath, 'ALTER TABLE equipment RENAME TO equipment_away;']);
      try {
        await openEquipment(page, waitForText);
        await waitForText(page, 'Réessayer');
        assert.match(await page.getByRole('alert').textContent(), /Échec du chargement du matériel : no such table: equipment/);
        assert.equal(await page.getByText('Aucun matériel enregistré', { exact: true }).count(), 0);
        assert.equal(await page.getByText('Chargement...', { exact: true }).count(), 0);
      } finally {
        execFileSync('sqlite3', [core.databasePath, 'ALTER TABLE equipment_away RENAME TO equipment;']);
      }
      await page.getByText('Réessayer').click();
      await waitForText(page, 'Armoire');
      assert.equal(await page.getByRole('alert').count(), 0);
    },
  },
];
