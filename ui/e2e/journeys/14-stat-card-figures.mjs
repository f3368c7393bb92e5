// Stat cards on a school with figures in the billions: each amount, with its currency, stays on
// one line and inside its card, and stays readable, from the narrowest window (1024 px) through
// the widths where the cards' rows change, on the dashboard and on Finances.
const year = '2025-2026';

async function fillLargeFigures(core) {
  const operation = (kind, category, amount, account) =>
    core.call('add_transaction', {
      schoolYear: year, kind, category, amount, transactionDate: '2026-03-02', method: 'virement', note: null,
      receiptNumber: null, quantity: null, unitPrice: null, account, fundedByCategory: null,
    });
  await operation('recette', 'Subventions', 1297449000, 'caisse');
  await operation('depense', 'Papier', 4083042817, 'caisse');
  await operation('depense', 'Papier', 2901631358, 'banque');
}

// Each money card: its figure's text, how many lines it takes, and whether it ends inside the card.
const moneyCards = (page) =>
  page.evaluate(() =>
    ['Recettes', 'Dépenses', 'Solde caisse', 'Solde banque'].map((label) => {
      const labelDiv = [...document.querySelectorAll('main div')].find((d) => d.textContent === label && d.children.length === 0);
      const value = labelDiv.previousElementSibling;
      const figure = value.querySelector('.whitespace-nowrap');
      const card = value.closest('.border');
      const cardRight = card.getBoundingClientRect().right - parseFloat(getComputedStyle(card).paddingRight);
      const box = figure.getBoundingClientRect();
      return { label, text: value.textContent, figure: figure.textContent, lines: figure.getClientRects().length,
        inside: box.right <= cardRight + 0.5, fontPx: parseFloat(getComputedStyle(figure).fontSize) };
    }),
  );

export const journeys = [
  {
    name: 'stat card figures keep their amount and currency on one line, inside their card',
    async run({ open, assert, waitForText, screenshot }) {
      const app = await open({ now: '2026-06-15T10:00:00' });
      const { page, core } = app;
      await waitForText(page, 'Aucune dépense enregistrée.');
      await fillLargeFigures(core);
      await page.locator('nav button', { hasText: 'Budget' }).click();
      await waitForText(page, 'Prévu recettes');

      const expected = ['1 297 449 000 FCFA', '6 984 674 175 FCFA', '-2 785 593 817 FCFA', '-2 901 631 358 FCFA'];
      // The smallest size each width allows these figures: the dashboard's row of five cards
      // begins at 1360 px, Finances' row of four at 1280 px.
      const floors = { 1024: 18, 1280: 17, 1360: 13, 1366: 13 };
      for (const tab of ['Tableau de bord', 'Finances']) {
        await page.locator('nav button', { hasText: tab }).click();
        await waitForText(page, '6 984 674 175 FCFA');
        for (const [width, floor] of Object.entries(floors)) {
          await page.setViewportSize({ width: Number(width), height: 800 });
          const cards = await moneyCards(page);
          assert.deepEqual(cards.map((c) => c.text), expected);
          for (const card of cards) {
            const where = `${tab}, ${card.label} at ${width} px`;
            assert.equal(card.figure, card.text, `${where}: only "${card.figure}" is kept together`);
            assert.equal(card.lines, 1, `${where}: "${card.figure}" breaks across lines`);
            assert.ok(card.inside, `${where}: "${card.figure}" runs out of its card`);
            assert.ok(card.fontPx >= floor, `${where}: drawn at ${card.fontPx} px`);
          }
          await screenshot(page, `stat-cards-large-figures-${tab === 'Finances' ? 'finances-' : ''}${width}`);
        }
      }
      await page.locator('nav button', { hasText: 'Tableau de bord' }).click();
      // A short figure keeps the full size.
      await page.setViewportSize({ width: 1280, height: 800 });
      assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('main .whitespace-nowrap')).fontSize), '20px');
    },
  },
];
