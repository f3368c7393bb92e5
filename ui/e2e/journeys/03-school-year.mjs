// The header's school-year selector against the real core.
import { openShell, showPage } from '../steps.mjs';

export const journeys = [
  {
    name: 'the plus button creates and selects the next school year; the select switches back',
    async run({ open, assert, waitUntil, selectedYear, screenshot }) {
      const app = await openShell(open, { now: '2025-10-15T10:00:00' });
      const { page } = app;
      await showPage(page, 'Budget');

      await page.getByTitle("Ajouter l'année scolaire suivante").click();
      await waitUntil('the new year', async () => (await selectedYear(page)).value === '2026-2027');
      assert.deepEqual(await selectedYear(page), { value: '2026-2027', options: ['2025-2026', '2026-2027'] });
      assert.equal((await app.core.call('get_settings')).current_school_year, '2026-2027');
      assert.deepEqual(await app.core.call('list_school_years'), ['2025-2026', '2026-2027']);
      // The page shown stays.
      assert.equal(await page.locator('nav [aria-current="page"]').textContent(), 'Budget');
      await screenshot(page, 'school-year-created');

      await page.getByLabel('Année scolaire', { exact: true }).selectOption('2025-2026');
      await waitUntil('the switch back', async () => (await selectedYear(page)).value === '2025-2026');
      assert.deepEqual(await selectedYear(page), { value: '2025-2026', options: ['2025-2026', '2026-2027'] });
      assert.equal((await app.core.call('get_settings')).current_school_year, '2025-2026');
      assert.deepEqual(await app.core.call('list_school_years'), ['2025-2026', '2026-2027']);
    },
  },
];
