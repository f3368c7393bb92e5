// The theme: chosen from the system at first start, stored, and kept across a reload.
import { openShell } from '../steps.mjs';

export const journeys = [
  {
    name: 'the theme chosen with the toggle survives a reload, whatever the system prefers',
    async run({ open, assert, waitForText, screenshot }) {
      const app = await openShell(open, { colorScheme: 'dark' });
      const { page } = app;
      // The window is told each theme applied (it draws the native pop-ups in it).
      const toldThemes = () => app.hostCalls.filter((c) => c.args?.event === 'theme-changed').map((c) => c.args.payload);
      const theme = () => page.evaluate(() => document.documentElement.getAttribute('data-theme'));
      const stored = () => page.evaluate(() => localStorage.getItem('tiram-theme'));
      const bodyBackground = () => page.evaluate(() => getComputedStyle(document.body).backgroundColor);

      assert.equal(await theme(), 'dark');
      assert.equal(await stored(), 'dark');
      assert.equal(await bodyBackground(), 'rgb(11, 14, 20)');
      assert.deepEqual(toldThemes(), ['dark']);
      await screenshot(page, 'theme-dark');

      await page.getByTitle('Passer en thème clair').click();
      assert.equal(await theme(), 'light');
      assert.equal(await stored(), 'light');
      assert.equal(await bodyBackground(), 'rgb(246, 247, 249)');
      assert.deepEqual(toldThemes(), ['dark', 'light']);

      await page.reload();
      await waitForText(page, 'Tableau de bord');
      assert.equal(await theme(), 'light');
      assert.equal(await bodyBackground(), 'rgb(246, 247, 249)');
      await page.getByTitle('Passer en thème sombre').waitFor();
      await screenshot(page, 'theme-light-after-reload');
    },
  },
];
