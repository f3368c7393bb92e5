// Runs the end-to-end journeys (ui/e2e/journeys/*.mjs), each against a fresh core and data
// folder. Every journey file exports `journeys`: a list of {name, run(h)}, where h holds
// `open(options)` (openApp bound to this run's browser and server) and the harness module.
// `node ui/e2e/run.mjs [text]` runs only the journeys whose file or name contains the text.
import { access, readdir } from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import * as harness from './harness.mjs';

const filter = process.argv[2] ?? '';

for (const needed of [path.join(harness.distDir, 'index.html'), harness.coreBinary]) {
  await access(needed).catch(() => {
    console.error(`missing ${path.relative(harness.repoRoot, needed)}: run scripts/build.sh first`);
    process.exit(1);
  });
}

const journeyDir = path.join(harness.repoRoot, 'ui/e2e/journeys');
const files = (await readdir(journeyDir)).filter((f) => f.endsWith('.mjs')).sort();
const browser = await harness.launchBrowser();
const server = await harness.serveDist();
let passed = 0;
let failed = 0;

try {
  for (const file of files) {
    const { journeys } = await import(pathToFileURL(path.join(journeyDir, file)).href);
    for (const journey of journeys) {
      const title = `${file.replace(/\.mjs$/, '')}: ${journey.name}`;
      if (filter && !title.includes(filter)) continue;
      const opened = [];
      const open = async (options) => {
        const app = await harness.openApp(browser, server, options);
        opened.push(app);
        return app;
      };
      const started = Date.now();
      try {
        await journey.run({ ...harness, open });
        const errors = opened.flatMap((app) => app.errors);
        if (errors.length) throw new Error(`uncaught page errors: ${errors.join(' | ')}`);
        passed += 1;
        console.log(`ok - ${title} (${Date.now() - started} ms)`);
      } catch (error) {
        failed += 1;
        console.log(`not ok - ${title}\n  ${String(error?.stack ?? error).replace(/\n/g, '\n  ')}`);
        for (const [i, app] of opened.entries())
          await harness.screenshot(app.page, `FAILED-${file.replace(/\.mjs$/, '')}-${i}`).catch(() => {});
      } finally {
        for (const app of opened) await app.close().catch(() => {});
      }
    }
  }
} finally {
  await server.close();
  await browser.close();
}

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
