// The dashboard and the alerts on a school filled through the core's own commands: operations,
// budget lines, equipment with a priced entry, stock items with a priced purchase, partnerships.
// Then the same pages while the core cannot read the database.
import { addEquipment, addOperation, addPartnership, addStockItem, hideTable, reopenPage, showPage, statValue } from '../steps.mjs';

const year = '2025-2026';
const tall = { width: 1440, height: 1750 };

async function fillSchool(core) {
  const operation = (kind, category, amount, transactionDate, account) =>
    addOperation(core, year, kind, category, amount, transactionDate, { account });
  await operation('recette', 'Subventions', 500000, '2025-10-15', 'banque');
  await operation('recette', "Frais d'inscription (3 000 à 5 000 FCFA)", 120000, '2025-11-03', 'caisse');
  await operation('depense', 'Maintenance/entretien', 65000, '2026-01-20', 'caisse');
  await operation('depense', 'Papier', 80000, '2026-02-10', 'caisse');
  await operation('depense', 'Ordinateur + imprimante', 350000, '2026-03-05', 'banque');
  // Dated before the school year's first month: it counts in October.
  await operation('depense', "Fête de fin d'année", 10000, '2025-09-20', 'caisse');

  for (const [kind, category, plannedAmount] of [
    ['depense', 'Papier', 90000],
    ['depense', 'Maintenance/entretien', 50000],
    ['depense', 'Chaises', 20000],
    ['recette', 'Subventions', 400000],
  ]) await core.call('set_budget_line', { schoolYear: year, kind, category, plannedAmount });

  const item = (category, name, quantity, condition) => addEquipment(core, { category, name, quantity, condition });
  await item('Mobilier', 'Tables-bancs', 30, 'bon');
  await item('Mobilier', 'Tables-bancs', 5, 'a_reparer');
  await item('Équipements', 'Split', 2, 'hors_service');
  const computers = await item('Matériel informatique', 'Ordinateur', 4, 'bon');
  // A priced entry writes its own expense (2 × 150 000) under the chosen post.
  await core.call('add_equipment_movement', {
    equipmentId: computers.id, movementType: 'entree', quantity: 2, unitPrice: 150000, movementDate: '2026-05-10',
    location: null, details: null, account: 'banque', expenseCategory: 'Ordinateur + imprimante',
  });

  const stock = (name, plannedConsumption, availableQuantity) =>
    addStockItem(core, year, name, 'boîte', plannedConsumption, availableQuantity);
  await stock('Craie blanche', 50, 20);
  await stock('Encre', 5, 1);
  const paper = await stock('Papier A4', 10, 4);
  // A priced purchase covers the paper and writes a 15 000 expense under "Papier".
  await core.call('add_stock_movement', {
    stockItemId: paper.id, movementType: 'achat', quantity: 6, unitPrice: 2500, movementDate: '2026-04-02', note: null,
    account: 'banque', expenseCategory: 'Papier',
  });

  for (const [name, partnerType] of [
    ['Mairie de Thiès', 'collectivite_locale'],
    ['Sonatel', 'mecene'],
    ['ONG Lumière', 'autre'],
    ['Conseil départemental', 'collectivite_locale'],
  ]) await addPartnership(core, year, name, partnerType);
}

// What the page shows, read from the document.
const cardBody = (page, title) =>
  page.locator('main section').filter({ has: page.getByRole('heading', { name: title, exact: true }) }).locator('> div').last();

const svgLabels = (page, title) => cardBody(page, title).locator('svg text').evaluateAll((nodes) =>
  nodes.map((n) => [...n.childNodes].filter((c) => c.nodeType === Node.TEXT_NODE).map((c) => c.textContent).join('')),
);

const reopenDashboard = (page) => reopenPage(page, 'Tableau de bord');

const expectedAlerts = [
  '2 matériels à surveillerà réparer ou hors serviceTables-bancsSplit',
  '2 articles de stock manquantsConsommation prévue supérieure au disponibleCraie blancheEncre',
  'Papierdépassement de 5 000 FCFA — prévu 90 000 FCFA, réalisé 95 000 FCFA',
  'Maintenance/entretiendépassement de 15 000 FCFA — prévu 50 000 FCFA, réalisé 65 000 FCFA',
  'Solde de caisse négatif-35 000 FCFA',
  'Solde bancaire négatif-165 000 FCFA',
];

const alertCards = (page) => page.locator('main section button').allTextContents();

export const journeys = [
  {
    name: 'the dashboard and the alerts show the figures of a school filled through the core',
    async run({ open, assert, waitForText, waitUntil, headingText, screenshot }) {
      const app = await open({ now: '2026-06-15T10:00:00', viewport: tall });
      const { page, core } = app;
      await waitForText(page, 'Aucune dépense enregistrée.');
      assert.equal(await statValue(page, 'Matériel enregistré'), '0');
      await page.getByTitle('Aucune alerte').waitFor();
      await screenshot(page, 'dashboard-empty');

      await fillSchool(core);
      await reopenDashboard(page);
      await waitForText(page, '620 000 FCFA');

      const stats = [];
      for (const label of ['Matériel enregistré', 'Recettes', 'Dépenses', 'Solde caisse', 'Solde banque'])
        stats.push(await statValue(page, label));
      assert.deepEqual(stats, ['4', '620 000 FCFA', '820 000 FCFA', '-35 000 FCFA', '-165 000 FCFA']);
      // The core's own totals agree.
      assert.deepEqual(await core.call('get_finance_summary', { schoolYear: year }), {
        total_recettes: 620000, total_depenses: 820000, solde: -200000, solde_caisse: -35000, solde_banque: -165000,
      });

      assert.equal(
        await cardBody(page, 'Dépenses par catégorie').textContent(),
        "Ordinateur + imprimante650 000 FCFAPapier95 000 FCFAMaintenance/entretien65 000 FCFAFête de fin d'année10 000 FCFA",
      );
      assert.deepEqual(await svgLabels(page, 'Budget — prévu vs réalisé par rubrique'), ['R2', 'R3', 'R6', 'R8']);
      assert.deepEqual(await svgLabels(page, 'Matériel par catégorie'), ['Équipemen…', 'Mobilier', 'Matériel…']);
      assert.equal(
        await cardBody(page, 'État du matériel').locator('li').allTextContents().then((t) => t.join(' | ')),
        'Bon état2 (50%) | À réparer1 (25%) | Hors service1 (25%)',
      );
      assert.equal(
        await cardBody(page, 'État des stocks').locator('li').allTextContents().then((t) => t.join(' | ')),
        'Couverts1 (33%) | Manquants2 (67%)',
      );
      assert.equal(await cardBody(page, 'Partenariats par type').textContent(), 'Collectivité locale2Autre1Mécène1');
      assert.deepEqual(await svgLabels(page, 'Trésorerie cumulée'), ['Oct', '', 'Déc', '', 'Fév', '', 'Avr', '', 'Juin', '', 'Août', '']);

      // The cumulative balance in May: 620 000 in, 820 000 out; October holds September's expense.
      const balance = cardBody(page, 'Trésorerie cumulée');
      await balance.locator('circle').nth(7).hover();
      assert.equal(await balance.locator('div.pointer-events-none').textContent(), 'Mai-200 000 FCFA');
      await balance.locator('circle').nth(0).hover();
      assert.equal(await balance.locator('div.pointer-events-none').textContent(), 'Oct490 000 FCFA');
      // The tallest bar's tooltip would rise out of the scrolling box: it stands inside it instead.
      const budget = cardBody(page, 'Budget — prévu vs réalisé par rubrique');
      await budget.locator('rect').nth(7).hover();
      const tooltip = budget.locator('div.pointer-events-none');
      assert.equal(await tooltip.textContent(), 'RéaliséR8 · 650 000 FCFA');
      const [tip, box] = [await tooltip.boundingBox(), await tooltip.locator('xpath=..').boundingBox()];
      assert.ok(tip.y >= box.y && tip.x >= box.x && tip.x + tip.width <= box.x + box.width, JSON.stringify({ tip, box }));
      await page.mouse.move(0, 0);
      await screenshot(page, 'dashboard-light');

      const bell = page.getByTitle('6 points à surveiller');
      await bell.waitFor();
      assert.equal(await bell.textContent(), '6');
      await bell.click();
      assert.equal(await headingText(page), 'Alertes');
      await waitUntil('the alert cards', async () => (await alertCards(page)).length === 6);
      assert.deepEqual(await alertCards(page), expectedAlerts);
      await screenshot(page, 'alerts-light');

      await page.getByTitle('Guide de la vue Alertes').click();
      await waitForText(page, 'Matériel marqué « à réparer » ou « hors service ».');
      await screenshot(page, 'guide-alerts-light');
      await page.locator('.fixed.inset-0').click({ position: { x: 5, y: 5 } });

      await page.locator('main section button', { hasText: 'Solde de caisse négatif' }).click();
      assert.equal(await headingText(page), 'Finances');

      await page.getByTitle('Passer en thème sombre').click();
      await showPage(page, 'Tableau de bord');
      await waitForText(page, '620 000 FCFA');
      await screenshot(page, 'dashboard-dark');
      await page.getByTitle('Guide de la vue Tableau de bord').click();
      await waitForText(page, 'Chiffres clés et graphiques');
      await screenshot(page, 'guide-dashboard-dark');
      await page.locator('.fixed.inset-0').click({ position: { x: 5, y: 5 } });
      await page.getByTitle('6 points à surveiller').click();
      await waitUntil('the alert cards', async () => (await alertCards(page)).length === 6);
      await screenshot(page, 'alerts-dark');
    },
  },
  {
    name: 'while the database cannot be read, neither page passes the failure off as the school\'s figures',
    async run({ open, assert, waitForText, waitUntil, toastMessages, screenshot }) {
      const app = await open({ now: '2026-06-15T10:00:00', viewport: tall });
      const { page } = app;
      await waitForText(page, 'Aucune dépense enregistrée.');
      await page.getByTitle('Aucune alerte').waitFor();

      const release = hideTable(app.core.databasePath, 'stock_items');
      try {
        await reopenDashboard(page);
        await waitForText(page, 'Données indisponibles.');
        assert.equal(await statValue(page, 'Matériel enregistré'), '…');
        assert.equal(await statValue(page, 'Solde caisse'), '…');
        assert.equal(await page.getByText('Aucune dépense enregistrée.').count(), 0);
        const [toast] = await toastMessages(page);
        assert.equal(toast.variant, 'error');
        assert.match(toast.message, /^Échec du chargement du tableau de bord : no such table: stock_items$/);
        // The bell's reload at the page change failed too: it does not claim there is nothing to watch.
        const bell = page.locator('header[data-drag-region] button[title^="Alertes indisponibles : "]');
        await bell.waitFor();
        assert.equal(await bell.textContent(), '!');
        await screenshot(page, 'dashboard-load-failed');

        await bell.click();
        await waitForText(page, 'Réessayer');
        assert.match(await page.getByRole('alert').first().textContent(), /Échec du chargement des alertes : no such table: stock_items/);
        assert.equal(await page.getByText('Aucune alerte', { exact: true }).count(), 0);
        assert.equal(await page.getByText('Chargement...', { exact: true }).count(), 0);
        await screenshot(page, 'alerts-load-failed');
      } finally {
        release();
      }
      await page.getByText('Réessayer').first().click();
      await waitForText(page, 'Rien à signaler : matériel en bon état, stocks couverts, budget respecté, soldes positifs.');
      await waitUntil('the error to go', async () => (await page.getByRole('alert').count()) === 0);
    },
  },
];
