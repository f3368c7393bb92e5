// Benchmark of the exports through a real page, in headless Chromium against the real core: the
// Finances journal of 2,000 operations exported by its buttons as a PDF report and as a protected
// workbook (time from the click to the notification, which holds building the description, the
// builder, the Base64 and the write through the core; the longest stretch the page could not
// answer; the file's size), the chunks fetched at the first export of each kind with their sizes,
// and a workbook of 21 protected sheets built by the export worker for the page (how long it takes
// to protect many sheets, and that the page's thread stays free meanwhile). It prints figures and asserts nothing.
// Given a school's database (the benchmark's large school), it exports instead that school's
// Finances journal and Rapports ledger of the current year, each as a PDF and as a workbook, with
// the page's script heap before the click, at its peak (sampled every 100 ms) and after the
// export (after a collection); files are built in a worker, whose own heap goes with it.
// Usage: node ui/e2e/benchExports.mjs [runs] [--school DATABASE]   (after scripts/build.sh)
import { mkdtemp, rm, stat } from 'node:fs/promises';
import { readFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { closeToasts, distDir, exportThroughButton, launchBrowser, openApp, selectedYear, serveDist, waitForText, waitUntil } from './harness.mjs';

const schoolAt = process.argv.indexOf('--school');
const school = schoolAt > 0 ? process.argv[schoolAt + 1] : null;
const runs = Number(process.argv[2]?.startsWith('--') ? 5 : (process.argv[2] ?? 5));
const operations = 2000;
const now = '2026-06-15T10:00:00';
const year = '2025-2026';
const buttons = { pdf: 'Exporter en PDF', workbook: 'Exporter en Excel (verrouillé)' };

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(0)} ms`;
const kB = (bytes) => `${(bytes / 1024).toFixed(1)} kB`;

function sizeLine(name) {
  const bytes = readFileSync(path.join(distDir, 'assets', name));
  return `${name}: ${kB(bytes.length)} (gzip ${kB(gzipSync(bytes).length)})`;
}

// A year of a large establishment's journal, through the real commands.
async function fillJournal(core) {
  const posts = ['Papier', 'Encre', 'Maintenance/entretien', 'Assurance des élèves', 'Frais de banque'];
  for (let i = 0; i < operations; i += 1) {
    const income = i % 4 === 0;
    await core.call('add_transaction', {
      schoolYear: year,
      kind: income ? 'recette' : 'depense',
      category: income ? 'Subventions' : posts[i % posts.length],
      amount: 1250 * (1 + (i % 977)),
      transactionDate: `2025-${String(10 + (i % 3)).padStart(2, '0')}-${String(1 + (i % 28)).padStart(2, '0')}`,
      method: i % 3 ? 'especes' : 'cheque',
      note: i % 2 ? `Opération n° ${i + 1} — pièce jointe au registre` : null,
      receiptNumber: `R-${1000 + i}`,
      quantity: null,
      unitPrice: null,
      account: i % 2 ? 'caisse' : 'banque',
      fundedByCategory: null,
    });
  }
}

// Keeps the longest task the page ran since the last reading.
function watchLongTasks() {
  window.__longestTask = 0;
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) window.__longestTask = Math.max(window.__longestTask, entry.duration);
  }).observe({ type: 'longtask' });
}

// The CPU time the page's main thread has used so far, in ms: unlike the elapsed time, it does
// not grow when other programs keep the machine's cores busy.
async function threadTime(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return metrics.find((metric) => metric.name === 'ThreadTime').value * 1000;
}

// One export through the page's button: click to notification, the main thread's CPU time in
// that span, the longest task, the file's size.
async function timeExport(app, cdp, button, file, timeout) {
  const { page } = app;
  await closeToasts(page);
  await page.evaluate(() => (window.__longestTask = 0));
  const cpuBefore = await threadTime(cdp);
  const started = performance.now();
  const outcome = await exportThroughButton(app, button, file, timeout);
  const elapsed = performance.now() - started;
  const cpu = (await threadTime(cdp)) - cpuBefore;
  if (outcome.variant !== 'success') throw new Error(`${button}: ${outcome.message}`);
  await new Promise((resolve) => setTimeout(resolve, 50)); // lets the observer report the last task
  const longest = await page.evaluate(() => window.__longestTask);
  return { elapsed, cpu, longest, bytes: (await stat(file)).size };
}

// The export worker alone, started by the page, on 20 tables of 100 rows: 21 protected sheets.
async function timeManySheets(page, cdp, chunk) {
  const cpuBefore = await threadTime(cdp);
  const result = await page.evaluate(async (chunk) => {
    const table = (t) => ({
      heading: `Rubrique ${t + 1}`,
      head: ['Date', 'Catégorie', 'Montant'],
      body: Array.from({ length: 100 }, (_, i) => [`2025-10-${String(1 + (i % 28)).padStart(2, '0')}`, `Poste ${i + 1}`, i * 1250]),
    });
    window.__longestTask = 0;
    const started = performance.now();
    const worker = new Worker(`/assets/${chunk}`, { type: 'module' });
    const answer = await new Promise((resolve) => {
      worker.onmessage = ({ data }) => resolve(data);
      worker.postMessage({
        kind: 'xlsx',
        now: new Date(),
        spec: {
          title: 'Bilan par rubrique', establishmentName: 'Lycée de Thiès', schoolYear: '2025-2026',
          tables: Array.from({ length: 20 }, (_, t) => table(t)), summary: [{ label: 'Rubriques', value: '20' }],
        },
      });
    });
    worker.terminate();
    if (!answer.base64) throw new Error(JSON.stringify(answer));
    const elapsed = performance.now() - started;
    await new Promise((resolve) => setTimeout(resolve, 50));
    return { elapsed, longest: window.__longestTask };
  }, chunk);
  return { ...result, cpu: (await threadTime(cdp)) - cpuBefore };
}

const mib = (bytes) => `${(bytes / 1024 / 1024).toFixed(0)}`;

// The page's script heap (main thread) in bytes, after a collection when asked.
async function heapUsed(cdp, collect = false) {
  if (collect) await cdp.send('HeapProfiler.collectGarbage');
  return (await cdp.send('Runtime.getHeapUsage')).usedSize;
}

// One export of the shown page with its heap before, at peak and after.
async function timeLargeExport(app, cdp, button, file) {
  const before = await heapUsed(cdp, true);
  let peak = before;
  let sampling = true;
  const sampler = (async () => {
    while (sampling) {
      peak = Math.max(peak, await heapUsed(cdp));
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  })();
  const timed = await timeExport(app, cdp, button, file, 600_000).finally(() => (sampling = false));
  await sampler;
  await new Promise((resolve) => setTimeout(resolve, 2000));
  return { ...timed, before, peak, after: await heapUsed(cdp, true) };
}

async function benchLargeSchool(browser, server, folder) {
  const app = await openApp(browser, server, { now, school });
  const { page } = app;
  page.on('crash', () => console.log('  the page crashed'));
  page.on('console', (message) => message.type() === 'error' && console.log(`  page error: ${message.text()}`));
  await waitForText(page, 'Tableau de bord', 60_000);
  await page.evaluate(watchLongTasks);
  const cdp = await app.context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const views = [
    ['journal (Finances)', async () => {
      await page.locator('nav button', { hasText: 'Finances' }).click();
      await page.getByText(/^\d+ opération\(s\)$/).first().waitFor({ timeout: 120_000 });
    }],
    ['ledger (Rapports)', async () => {
      await page.locator('nav button', { hasText: 'Rapports' }).click();
      await page.getByRole('tab', { name: 'Grand livre' }).click();
      await page.getByRole('tabpanel', { name: 'Grand livre' }).getByText('Solde').first().waitFor({ timeout: 120_000 });
    }],
  ];
  console.log(`Exports of the large school (median of ${runs}; load average ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores;`);
  console.log('click to notification, longest task, the page\'s script heap before / peak / after in MiB, file):');
  for (const [label, show] of views) {
    await show();
    for (const kind of ['pdf', 'workbook']) {
      const list = [];
      for (let i = 0; i < runs; i += 1) {
        list.push(await timeLargeExport(app, cdp, buttons[kind], path.join(folder, `large-${i}.${kind === 'pdf' ? 'pdf' : 'xlsx'}`)));
      }
      const mid = (key) => median(list.map((r) => r[key]));
      console.log(
        `  ${label}, ${kind === 'pdf' ? 'PDF' : 'workbook'}: ${ms(mid('elapsed'))}, longest task ${ms(mid('longest'))}, ` +
          `heap ${mib(mid('before'))} / ${mib(mid('peak'))} / ${mib(mid('after'))}, file ${kB(mid('bytes'))}`,
      );
    }
  }
  await app.close();
}

const browser = await launchBrowser();
const server = await serveDist();
const folder = await mkdtemp(path.join(os.tmpdir(), 'tiram-bench-exports-'));
if (school) {
  try {
    await benchLargeSchool(browser, server, folder);
  } finally {
    await rm(folder, { recursive: true, force: true });
    await server.close();
    await browser.close();
  }
  process.exit(0);
}
try {
  const app = await openApp(browser, server, { now });
  const { page, core } = app;
  await waitForText(page, 'Tableau de bord');
  await waitUntil('the school year', async () => (await selectedYear(page)).value === year);
  console.log(`Filling ${operations} operations through the core...`);
  await fillJournal(core);
  await page.evaluate(watchLongTasks);
  const cdp = await app.context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const fetched = [];
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.pathname.startsWith('/assets/') && url.pathname.endsWith('.js')) fetched.push(path.basename(url.pathname));
  });
  await page.locator('nav button', { hasText: 'Finances' }).click();
  await waitForText(page, `${operations} opération(s)`, 30_000);

  const results = { pdf: [], workbook: [] };
  const firstUse = {};
  for (const kind of ['pdf', 'workbook']) {
    const before = fetched.length;
    for (let i = 0; i < runs; i += 1) {
      results[kind].push(await timeExport(app, cdp, buttons[kind], path.join(folder, `journal-${i}.${kind === 'pdf' ? 'pdf' : 'xlsx'}`)));
      if (i === 0) firstUse[kind] = fetched.slice(before);
    }
  }

  console.log('Chunks fetched on first use:');
  console.log(`  first PDF export: ${firstUse.pdf.join(', ') || 'nothing'}`);
  console.log(`  first workbook export after it: ${firstUse.workbook.join(', ') || 'nothing'}`);
  for (const name of [...new Set([...firstUse.pdf, ...firstUse.workbook])]) console.log(`  ${sizeLine(name)}`);
  const entry = new URL(await page.evaluate(() => document.querySelector('script[type="module"]')?.src ?? '')).pathname;
  console.log(`  (main page: ${sizeLine(path.basename(entry))})`);

  console.log(`Exports of the Finances journal of ${operations} operations (median of ${runs}; click to notification,`);
  console.log("then the page's main-thread CPU time in that span; longest task = longest stretch the page could not");
  console.log(`answer; the first run includes fetching the chunks; load average ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores):`);
  for (const kind of ['pdf', 'workbook']) {
    const list = results[kind];
    const label = kind === 'pdf' ? 'PDF' : 'workbook (2 protected sheets)';
    console.log(
      `  ${label}: ${ms(median(list.map((r) => r.elapsed)))} (first ${ms(list[0].elapsed)}), CPU ` +
        `${ms(median(list.map((r) => r.cpu)))}, longest task ` +
        `${ms(median(list.map((r) => r.longest)))}, file ${kB(median(list.map((r) => r.bytes)))}`,
    );
  }

  const workerChunk = firstUse.workbook.find((name) => name.startsWith('exportBuild.worker-'));
  const many = [];
  for (let i = 0; i < runs; i += 1) many.push(await timeManySheets(page, cdp, workerChunk));
  console.log(
    `  workbook of 20 tables of 100 rows (21 protected sheets), export worker alone: ${ms(median(many.map((r) => r.elapsed)))}, ` +
      `CPU ${ms(median(many.map((r) => r.cpu)))}, longest task ${ms(median(many.map((r) => r.longest)))}`,
  );
  await app.close();
} finally {
  await rm(folder, { recursive: true, force: true });
  await server.close();
  await browser.close();
}
