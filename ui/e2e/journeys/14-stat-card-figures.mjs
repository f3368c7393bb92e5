// Stat cards on a school with figures in the billions: each amount, with its currency, stays on
// one line and inside its card, at the window's default size and at the narrowest five-card row
// (drawn smaller there, as it must be to fit).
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
      await page.locator('nav button', { hasText: 'Tableau de bord' }).click();
      await waitForText(page, '1 297 449 000 FCFA');

      for (const width of [1280, 1024]) {
        await page.setViewportSize({ width, height: 800 });
        const cards = await moneyCards(page);
        assert.deepEqual(cards.map((c) => c.text), [
          '1 297 449 000 FCFA', '6 984 674 175 FCFA', '-2 785 593 817 FCFA', '-2 901 631 358 FCFA',
        ]);
        for (const card of cards) {
          assert.equal(card.figure, card.text, `${card.label} at ${width} px: only "${card.figure}" is kept together`);
          assert.equal(card.lines, 1, `${card.label} at ${width} px: "${card.figure}" breaks across lines`);
          assert.ok(card.inside, `${card.label} at ${width} px: "${card.figure}" runs out of its card`);
          assert.ok(card.fontPx >= (width === 1280 ? 11 : 7), `${card.label} at ${width} px: drawn at ${card.fontPx} px`);
        }
        await screenshot(page, `stat-cards-large-figures-${width}`);
      }
      // A short figure keeps the full size.
      await page.setViewportSize({ width: 1280, height: 800 });
      assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('main .whitespace-nowrap')).fontSize), '20px');
    },
  },
];
