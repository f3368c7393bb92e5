// Benchmark of the imports: the production wizard and definitions, built for production on a
// page of their own, in headless Chromium over the real core (build/tiram-cmd). For each case
// it times the reading and review of a 5,000-row file (from the click on "Choisir un fichier à
// importer" to the counts and first rows drawn; the table draws further rows as it scrolls, and
// scrolling it to the end is timed too), then the save of its rows through importOne, noting
// the rows per second, how many distinct progress values were drawn, and the longest gaps
// between two frames and between two runs of a 50 ms timer. It prints figures and asserts nothing.
// Then, for each hostile file of ui/e2e/hostile_files.py (a zip bomb, 1.1 GB in a picture, a
// million rows, 50 MiB on one line, ...), chosen in the equipment wizard: the time from the click
// to the answer (a notification, or the review), the longest gaps between two frames and two runs
// of a 50 ms timer on the page's thread meanwhile, and the peak resident memory of the browser's
// processes (all of them, summed, from /proc) above what they held before the click.
// Usage: node ui/e2e/benchImports.mjs [case name part]   (after scripts/build.sh; "hostile" runs
// the hostile files only)
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { copyFile, mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import tailwindcss from '@tailwindcss/vite';
import react from '@vitejs/plugin-react';
import ExcelJS from 'exceljs';
import { build } from 'vite';
import * as harness from './harness.mjs';

const rowCount = 5000;
const filter = process.argv[2] ?? '';
const outDir = path.join(harness.repoRoot, 'build/import-bench');

// Built as the page is (root ui/, so the stylesheet scans the same sources).
await build({
  configFile: false,
  root: path.join(harness.repoRoot, 'ui'),
  base: '/',
  logLevel: 'warn',
  plugins: [react(), tailwindcss()],
  worker: { format: 'es' },
  build: {
    outDir,
    emptyOutDir: true,
    chunkSizeWarningLimit: 4096,
    rollupOptions: { input: path.join(harness.repoRoot, 'ui/e2e/importBenchPage/index.html') },
  },
});
await copyFile(path.join(outDir, 'e2e/importBenchPage/index.html'), path.join(outDir, 'index.html'));

const range = (n) => Array.from({ length: n }, (_, i) => i + 1);

const stockRows = range(rowCount).map((i) => [`Article ${i}`, 'boîte', String(i % 100), `${i % 50},5`, `Rangée ${i % 20}`]);
const cases = [
  {
    name: 'stock, CSV',
    definition: 'stock',
    file: 'stocks.csv',
    content: ['Nomenclature;Unité;Prévision de consommation;Disponible;Observations', ...stockRows.map((r) => r.join(';'))].join('\r\n'),
    saved: (core) => core.call('list_stock_items', { schoolYear: '2025-2026' }),
  },
  {
    name: 'stock, workbook',
    definition: 'stock',
    file: 'stocks.xlsx',
    content: async () => {
      const workbook = new ExcelJS.Workbook();
      const sheet = workbook.addWorksheet('Stocks');
      sheet.addRow(['Nomenclature', 'Unité', 'Prévision de consommation', 'Disponible', 'Observations']);
      for (const row of stockRows) sheet.addRow([row[0], row[1], Number(row[2]), Number(row[3].replace(',', '.')), row[4]]);
      return new Uint8Array(await workbook.xlsx.writeBuffer());
    },
    saved: (core) => core.call('list_stock_items', { schoolYear: '2025-2026' }),
  },
  {
    name: 'equipment, CSV',
    definition: 'equipment',
    file: 'materiel.csv',
    content: [
      "Désignation;Catégorie;Bon état;À réparer;Hors service;Emplacement;Mode d'acquisition;Source;Date d'acquisition;Notes",
      ...range(rowCount).map((i) => `Chaise ${i};Mobilier;${(i % 9) + 1};;;Salle ${i % 30};Don;APE;15/09/2024;`),
    ].join('\r\n'),
    saved: (core) => core.call('list_equipment'),
  },
  {
    name: 'operations, CSV',
    definition: 'operations',
    file: 'operations.csv',
    content: [
      'Type;Catégorie;Montant;Date;Moyen de paiement;Compte',
      ...range(rowCount).map((i) =>
        i % 2 ? `Dépense;Papier;25 000;${(i % 28) + 1}/01/2025;Espèces;Caisse` : `Recette;Subventions;1 500 000,50;2025-01-15;Virement;Banque`,
      ),
    ].join('\r\n'),
    saved: (core) => core.call('list_transactions', { schoolYear: '2025-2026' }),
  },
];

// The same add sent n times straight through the test transport (no wizard), and straight to
// the core (no page): what the save rate of the wizard compares with.
async function referenceRates(browser, server, n = 500) {
  const args = (i) => ({ schoolYear: '2025-2026', name: `Article ${i}`, unit: null, plannedConsumption: 1, availableQuantity: 2, observations: null });
  const app = await harness.openApp(browser, server);
  try {
    const transport = await app.page.evaluate(async ({ n, calls }) => {
      const started = performance.now();
      for (const call of calls.slice(0, n)) await window.__TIRAM_TRANSPORT__(call);
      return n / ((performance.now() - started) / 1000);
    }, { n, calls: Array.from({ length: n }, (_, i) => JSON.stringify({ cmd: 'add_stock_item', args: args(i) })) });
    const started = Date.now();
    for (let i = 0; i < n; i++) await app.core.call('add_stock_item', args(i));
    const direct = n / ((Date.now() - started) / 1000);
    console.log(`reference: add_stock_item ${Math.round(transport)}/s through the test transport, ${Math.round(direct)}/s straight to the core`);
  } finally {
    await app.close();
  }
}

// The resident memory of this program's descendants but the core (the browser's processes), in MB.
function browserMemory() {
  const children = new Map();
  const rss = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const name = stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'));
      const parent = Number(fields[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(entry));
      if (name !== 'tiram-cmd') rss.set(Number(entry), Number(fields[21]) * 4096);
    } catch {
      // ended meanwhile
    }
  }
  let total = 0;
  const walk = (pid) => (children.get(pid) ?? []).forEach((child) => { total += rss.get(child) ?? 0; walk(child); });
  walk(process.pid);
  return total / 1e6;
}

const hostileFiles = [
  ['zip bomb sheet (1.1 GB inflated)', 'bombe.xlsx'],
  ['1.1 GB in xl/media', 'image.xlsx'],
  ['1,048,576-row workbook', 'lignes.xlsx'],
  ['one million nested XML levels', 'imbrique.xlsx'],
  ['CSV of 50 MiB on one line', 'une-ligne.csv'],
  ['CSV of 49 MiB, one quoted cell', 'une-cellule.csv'],
  ['CSV of 476,625 ordinary lines', 'lignes.csv'],
];

async function hostileBench(browser, server) {
  const folder = path.join(harness.repoRoot, 'build/hostile-files');
  await mkdir(folder, { recursive: true });
  if (readdirSync(folder).length < hostileFiles.length) {
    execFileSync('/usr/bin/python3', [path.join(harness.repoRoot, 'ui/e2e/hostile_files.py'), folder], { stdio: 'inherit' });
  }
  for (const [name, file] of hostileFiles) {
    const app = await harness.openApp(browser, server);
    try {
      const { page } = app;
      await page.goto(`${server.url}?definition=equipment`);
      const pick = page.getByRole('button', { name: /Choisir un fichier à importer/ });
      await pick.waitFor();
      await new Promise((resolve) => setTimeout(resolve, 1000));
      const idle = browserMemory();
      let peak = idle;
      const sampler = setInterval(() => { peak = Math.max(peak, browserMemory()); }, 100);
      app.dialogAnswers.push(path.join(folder, file));
      await page.evaluate(() => {
        const watch = {
          frame: performance.now(), longestFrameGap: 0, tick: performance.now(), longestTimerGap: 0, longestAfterReply: 0,
        };
        window.__watch = watch;
        // The file's content reaches the page through the test transport, whose own cost (the
        // browser's protocol carrying tens of MB) is no part of the page's: noted apart.
        const transport = window.__TIRAM_TRANSPORT__;
        window.__TIRAM_TRANSPORT__ = async (text, options) => {
          const reply = await transport(text, options);
          if (text.includes('"read_')) watch.repliedAt = performance.now();
          return reply;
        };
        const afterReply = (now, gap) => {
          if (watch.repliedAt !== undefined && now - gap >= watch.repliedAt) watch.longestAfterReply = Math.max(watch.longestAfterReply, gap);
        };
        const onFrame = (now) => {
          watch.longestFrameGap = Math.max(watch.longestFrameGap, now - watch.frame);
          afterReply(now, now - watch.frame);
          watch.frame = now;
          const answer = document.querySelector('[role="status"], [role="alert"]')?.textContent
            ?? (document.querySelector('tbody tr') ? document.body.textContent.match(/\d+ prête\(s\) à importer/)?.[0] : undefined);
          if (answer) {
            watch.answer = answer;
            watch.answeredAt = performance.now();
          } else requestAnimationFrame(onFrame);
        };
        window.__watchTimer = setInterval(() => {
          const now = performance.now();
          watch.longestTimerGap = Math.max(watch.longestTimerGap, now - watch.tick);
          afterReply(now, now - watch.tick);
          watch.tick = now;
        }, 50);
        document.addEventListener('click', () => {
          watch.clickedAt = performance.now();
          watch.frame = watch.clickedAt;
          watch.tick = watch.clickedAt;
          requestAnimationFrame(onFrame);
        }, { once: true, capture: true });
      });
      await pick.click();
      await page.waitForFunction(() => window.__watch.answer !== undefined, null, { timeout: 600_000, polling: 500 });
      clearInterval(sampler);
      peak = Math.max(peak, browserMemory());
      const watch = await page.evaluate(() => {
        clearInterval(window.__watchTimer);
        const w = window.__watch;
        return {
          ms: w.answeredAt - w.clickedAt, replyMs: w.repliedAt - w.clickedAt, frame: w.longestFrameGap, timer: w.longestTimerGap,
          afterReply: w.longestAfterReply, answer: w.answer,
        };
      });
      console.log(
        `hostile: ${name}: answered in ${(watch.ms / 1000).toFixed(2)} s (the content reached the page after ` +
          `${(watch.replyMs / 1000).toFixed(2)} s); longest gap between frames ${Math.round(watch.frame)} ms, ` +
          `between timer runs ${Math.round(watch.timer)} ms, ${Math.round(watch.afterReply)} ms once the content arrived; ` +
          `browser memory ${Math.round(idle)} MB idle, peak +${Math.round(peak - idle)} MB; ` +
          `answer: ${watch.answer.slice(0, 160)}`,
      );
    } finally {
      await app.close();
    }
  }
}

const browser = await harness.launchBrowser();
const server = await harness.serveDist(outDir);
try {
  if (filter === '' || filter.includes('hostile')) await hostileBench(browser, server);
  if (filter !== 'hostile') await referenceRates(browser, server);
  for (const bench of cases) {
    if (filter === 'hostile') continue;
    if (filter && !bench.name.includes(filter)) continue;
    const app = await harness.openApp(browser, server);
    try {
      const { page } = app;
      await page.goto(`${server.url}?definition=${bench.definition}`);
      const file = path.join(app.dataHome, bench.file);
      await writeFile(file, typeof bench.content === 'function' ? await bench.content() : bench.content);
      const pick = page.getByRole('button', { name: /Choisir un fichier à importer/ });
      await pick.waitFor();
      if (bench === cases[0]) await harness.screenshot(page, 'import-bench-pick');

      // Timed in the page, from the click to the frame that shows the counts and the first rows.
      const review = async () => {
        app.dialogAnswers.push(file);
        await page.evaluate((rows) => {
          window.__reviewMs = undefined;
          document.addEventListener('click', () => {
            const started = performance.now();
            const look = () => {
              const drawn = document.querySelector('tbody tr') && document.body.textContent.includes(`${rows} prête(s) à importer`);
              if (drawn) window.__reviewMs = performance.now() - started;
              else requestAnimationFrame(look);
            };
            requestAnimationFrame(look);
          }, { once: true, capture: true });
        }, rowCount);
        await pick.click();
        await page.waitForFunction(() => window.__reviewMs !== undefined, null, { timeout: 120_000, polling: 250 });
        return page.evaluate(() => window.__reviewMs);
      };
      const reviewMs = await review();
      if (bench === cases[0]) await harness.screenshot(page, 'import-bench-review');

      // During the save: the longest time between two frames drawn, and between two runs of a
      // 50 ms timer. The button is clicked from the page in the step that starts the watch.
      const saveStart = Date.now();
      await page.evaluate((label) => {
        const watch = {
          frame: performance.now(), longestFrameGap: 0, longestSavingFrameGap: 0, tick: performance.now(),
          longestTimerGap: 0, progress: new Set(),
        };
        window.__watch = watch;
        // The first frames also take down the review table; "saving" gaps start after the first row.
        const onFrame = (now) => {
          const gap = now - watch.frame;
          watch.longestFrameGap = Math.max(watch.longestFrameGap, gap);
          if (watch.progress.size > 1) watch.longestSavingFrameGap = Math.max(watch.longestSavingFrameGap, gap);
          watch.frame = now;
          const shown = /Import en cours\.\.\. (\d+) \//.exec(document.body.textContent ?? '');
          if (shown) watch.progress.add(Number(shown[1]));
          if (!watch.stopped) requestAnimationFrame(onFrame);
        };
        requestAnimationFrame(onFrame);
        window.__watchTimer = setInterval(() => {
          const now = performance.now();
          watch.longestTimerGap = Math.max(watch.longestTimerGap, now - watch.tick);
          watch.tick = now;
        }, 50);
        [...document.querySelectorAll('button')].find((button) => button.textContent === label).click();
      }, `Importer ${rowCount} éléments`);
      await page.waitForFunction((text) => document.body.textContent.includes(text), `${rowCount} éléments importés`, {
        timeout: 600_000, polling: 500,
      });
      const saveMs = Date.now() - saveStart;
      const watch = await page.evaluate(() => {
        clearInterval(window.__watchTimer);
        const { longestFrameGap, longestSavingFrameGap, longestTimerGap, progress } = window.__watch;
        window.__watch.stopped = true;
        return {
          frame: Math.round(longestFrameGap), savingFrame: Math.round(longestSavingFrameGap),
          timer: Math.round(longestTimerGap), progressValues: progress.size,
        };
      });
      if (bench === cases[0]) await harness.screenshot(page, 'import-bench-done');
      const saved = (await bench.saved(app.core)).length;

      // Every row can be reached: after the save the wizard starts again on the same file and its
      // table is scrolled to the end until the file's last row is drawn.
      await page.evaluate(() => [...document.querySelectorAll('button')].find((b) => b.textContent === 'Fermer').click());
      await review();
      const scrollMs = await page.evaluate(async (rows) => {
        const started = performance.now();
        const scroller = document.querySelector('table').parentElement;
        const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
        while (document.querySelectorAll('tbody tr[class]').length < rows) {
          scroller.scrollTop = scroller.scrollHeight;
          await frame();
        }
        const last = [...document.querySelectorAll('tbody tr')].at(-1).firstElementChild.textContent;
        if (last !== String(rows + 1)) throw new Error(`last row drawn: line ${last}`);
        return performance.now() - started;
      }, rowCount);

      console.log(
        `${bench.name}: review of ${rowCount} rows ${(reviewMs / 1000).toFixed(2)} s (all rows scrolled through in ` +
          `${(scrollMs / 1000).toFixed(1)} s); save ${(saveMs / 1000).toFixed(1)} s, ` +
          `${Math.round(rowCount / (saveMs / 1000))} rows/s, ${saved} records in the core; ` +
          `${watch.progressValues} progress values drawn; longest gap between frames ${watch.frame} ms ` +
          `(${watch.savingFrame} ms once the saves run), between timer runs ${watch.timer} ms`,
      );
    } finally {
      await app.close();
    }
  }
} finally {
  await server.close();
  await browser.close();
}
