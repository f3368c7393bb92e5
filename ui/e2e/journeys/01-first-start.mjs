// First start on an empty database: the current school year is chosen, the shell is shown,
// and every page can be visited.
import { openShell, showPage } from '../steps.mjs';

const tabs = ['Tableau de bord', 'Matériel', 'Finances', 'Budget', 'Stocks', 'Partenariats', 'Rapports', 'Paramètres'];

export const journeys = [
  {
    name: 'an empty database opens on the dashboard with the school year of today',
    async run({ open, assert, waitForText, headingText, selectedYear, screenshot }) {
      const app = await openShell(open, { now: '2025-10-15T10:00:00' });
      const { page } = app;
      assert.equal(await headingText(page), 'Tableau de bord');
      await waitForText(page, 'Nouvel établissement');
      assert.deepEqual(await selectedYear(page), { value: '2025-2026', options: ['2025-2026'] });

      // The year was written to the core, and the host was told the page's theme, then that the
      // page is up.
      assert.equal((await app.core.call('get_settings')).current_school_year, '2025-2026');
      assert.deepEqual(await app.core.call('list_school_years'), ['2025-2026']);
      assert.deepEqual(
        app.hostCalls.filter((c) => c.cmd === 'plugin:event|emit').map((c) => [c.args.event, c.args.payload ?? null]),
        [['theme-changed', 'light'], ['frontend-ready', null]],
      );
      assert.deepEqual((await page.locator('nav button').allTextContents()).map((t) => t.trim()), tabs);
      await screenshot(page, 'first-start');
    },
  },
  {
    name: 'each tab and the bell show their page in the shell',
    async run({ open, assert, headingText, screenshot }) {
      const { page } = await openShell(open, { now: '2025-10-15T10:00:00' });
      const ids = ['dashboard', 'equipment', 'finances', 'budget', 'stock', 'partnerships', 'reports', 'settings'];
      for (const [i, label] of tabs.entries()) {
        await showPage(page, label);
        assert.equal(await headingText(page), label);
        assert.equal(await page.locator('nav [aria-current="page"]').textContent(), label);
        await screenshot(page, `page-${ids[i]}`);
      }
      await page.getByTitle('Aucune alerte').click();
      assert.equal(await headingText(page), 'Alertes');
      assert.equal(await page.locator('nav [aria-current="page"]').count(), 0);
      await screenshot(page, 'page-alerts');
    },
  },
  {
    name: 'the title bar drives the window: buttons, drag surface, double click',
    async run({ open, assert, waitUntil }) {
      const app = await openShell(open);
      const { page } = app;
      const windowCalls = () => app.hostCalls.filter((c) => c.cmd.startsWith('plugin:window|') && !c.cmd.endsWith('is_maximized'));

      // Presses on the name and on the logo are not the drag surface.
      await page.getByText('Nouvel établissement').click();
      await page.locator('header[data-drag-region] span').first().click();
      // The free middle of the header is.
      const header = await page.locator('header[data-drag-region]').boundingBox();
      await page.mouse.click(header.x + header.width * 0.45, header.y + header.height / 2);
      await waitUntil('start_dragging', () => windowCalls().length === 1);
      assert.deepEqual(windowCalls().map((c) => c.cmd), ['plugin:window|start_dragging']);

      await page.mouse.dblclick(header.x + header.width * 0.45, header.y + header.height / 2);
      await waitUntil('the double click', () => windowCalls().length === 3);
      assert.equal(windowCalls()[2].cmd, 'plugin:window|internal_toggle_maximize');
      // The title bar asks again on the page's resize, our stand-in for the window's notice.
      await page.setViewportSize({ width: 1200, height: 780 });
      await page.getByTitle('Restaurer').waitFor();

      await page.getByTitle('Réduire').click();
      await page.getByTitle('Restaurer').click();
      await page.getByTitle('Fermer').click();
      await waitUntil('the window buttons', () => windowCalls().length === 6);
      assert.deepEqual(windowCalls().slice(3).map((c) => c.cmd), [
        'plugin:window|minimize', 'plugin:window|toggle_maximize', 'plugin:window|close',
      ]);
    },
  },
];
