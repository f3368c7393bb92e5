// The page runs under the window's Content-Security-Policy (served by the harness from the same
// file): a script put into the page by anything but its own files does not run.
import { openShell } from '../steps.mjs';

export const journeys = [
  {
    name: 'an inline script injected into the page is refused',
    async run({ open, assert, waitUntil }) {
      const app = await openShell(open);
      const ran = await app.page.evaluate(() => {
        const script = document.createElement('script');
        script.textContent = 'window.__injected = true;';
        document.head.append(script);
        return window.__injected === true;
      });
      assert.equal(ran, false);
      // The refusal is reported; taken out here, since any other one fails the journey.
      await waitUntil('the policy to report the refusal', () => app.errors.some((e) => e.includes('inline script')));
      app.errors.splice(0, app.errors.length, ...app.errors.filter((e) => !e.includes('inline script')));
    },
  },
];
