// A command that fails in the real core reaches the user as an error notification with its
// French prefix, and changes nothing.
import { spawn } from 'node:child_process';
import { openShell } from '../steps.mjs';

// Another connection holds the database's write lock, so the core's write gives up after its
// busy timeout.
async function holdWriteLock(databasePath) {
  const holder = spawn('sqlite3', [databasePath], { stdio: ['pipe', 'pipe', 'inherit'] });
  const locked = new Promise((resolve) => holder.stdout.once('data', resolve));
  holder.stdin.write("BEGIN EXCLUSIVE;\nSELECT 'locked';\n");
  await locked;
  return async () => {
    holder.stdin.end('ROLLBACK;\n');
    await new Promise((resolve) => holder.on('exit', resolve));
  };
}

export const journeys = [
  {
    name: 'a refused year creation shows "Échec de la création de l\'année scolaire : " and the error',
    async run({ open, assert, waitUntil, selectedYear, toastMessages, screenshot }) {
      const app = await openShell(open, { now: '2025-10-15T10:00:00' });
      const { page } = app;
      const release = await holdWriteLock(app.core.databasePath);
      try {
        await page.getByTitle("Ajouter l'année scolaire suivante").click();
        await waitUntil('the error notification', async () => (await toastMessages(page)).length > 0, 15_000);
      } finally {
        await release();
      }
      const [toast, ...others] = await toastMessages(page);
      assert.equal(others.length, 0);
      assert.equal(toast.variant, 'error');
      assert.match(toast.message, /^Échec de la création de l'année scolaire : \S/);
      console.log(`  (shown: ${toast.message})`);
      await screenshot(page, 'failing-command');

      assert.deepEqual(await selectedYear(page), { value: '2025-2026', options: ['2025-2026'] });
      assert.deepEqual(await app.core.call('list_school_years'), ['2025-2026']);
      // The notification goes by itself.
      await waitUntil('the notification to go', async () => (await toastMessages(page)).length === 0, 7_000);
    },
  },
];
