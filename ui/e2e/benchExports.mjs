// Benchmark of the export builders in the built page, in headless Chromium: a PDF report and a
// protected workbook of a 2,000-row table, and a workbook of many protected sheets (the longest
// stretch the page's thread stays busy shows how responsive the page remains). It loads the
// builders' own chunks from build/ui-dist as the export buttons do, and lists the chunks fetched
// on first use with their sizes. It prints figures and asserts nothing.
// Usage: node ui/e2e/benchExports.mjs [runs]   (after scripts/build.sh)
import { readdir, stat } from 'node:fs/promises';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { readFileSync } from 'node:fs';
import { distDir, launchBrowser, openApp, serveDist } from './harness.mjs';

const runs = Number(process.argv[2] ?? 5);
const assetsDir = path.join(distDir, 'assets');
const assets = await readdir(assetsDir);
const chunkOf = (stem) => assets.find((name) => name.startsWith(`${stem}-`) && name.endsWith('.js'));
const pdfChunk = chunkOf('pdfReport');
const workbookChunk = chunkOf('workbookReport');
if (!pdfChunk || !workbookChunk) {
  console.error('build/ui-dist has no builder chunks: no page of this build places the export buttons yet.');
  process.exit(1);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(0)} ms`;

async function sizeLine(name) {
  const file = path.join(assetsDir, name);
  const bytes = (await stat(file)).size;
  const gzipped = gzipSync(readFileSync(file)).length;
  return `${name}: ${(bytes / 1024).toFixed(1)} kB (gzip ${(gzipped / 1024).toFixed(1)} kB)`;
}

// Built inside the page: the description a register page of 2,000 operations would hand over.
function specScript() {
  window.__benchSpec = (rows, tables) => ({
    title: 'Journal des opérations financières',
    establishmentName: 'Lycée de Thiès',
    schoolYear: '2025-2026',
    accentColor: '#2a78d6',
    filterNote: 'Filtré : Recettes · Caisse',
    iaLabel: 'IA de Thiès',
    iefLabel: 'IEF de Thiès Ville',
    tables: Array.from({ length: tables }, (_, t) => ({
      heading: tables > 1 ? `Rubrique ${t + 1}` : null,
      head: ['Date', 'Catégorie', 'Libellé', 'Mode', 'Compte', 'Montant'],
      body: Array.from({ length: rows }, (_, i) => [
        `2025-${String(10 + (i % 3)).padStart(2, '0')}-${String(1 + (i % 28)).padStart(2, '0')}`,
        i % 2 ? 'Subventions' : 'Fournitures de bureau',
        `Opération n° ${i + 1} — reçu ${1000 + i}`,
        i % 3 ? 'Espèces' : 'Chèque',
        i % 2 ? 'Caisse' : 'Banque',
        i % 5 ? `${(i * 1250).toLocaleString('en-US').replace(/,/g, ' ')} FCFA` : i * 1250,
      ]),
      foot: ['Total', '', '', '', '', '123 456 789 FCFA'],
    })),
    summary: [
      { label: 'Total recettes', value: '12 500 000 FCFA' },
      { label: 'Total dépenses', value: '9 750 000 FCFA' },
      { label: 'Solde', value: '2 750 000 FCFA' },
    ],
    signatures: ["Le Chef d'établissement", "L'Intendant / Économe", 'Le Président du Conseil de gestion'],
  });
}

// One build in the page: its time, the Base64 length, and the longest task that held the thread.
async function timeBuild(page, chunk, exportName, rows, tables) {
  return page.evaluate(
    async ({ chunk, exportName, rows, tables }) => {
      const build = (await import(`/assets/${chunk}`))[exportName];
      const spec = window.__benchSpec(rows, tables);
      let longest = 0;
      const observer = new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) longest = Math.max(longest, entry.duration);
      });
      observer.observe({ type: 'longtask' });
      const started = performance.now();
      const base64 = await build(spec);
      const elapsed = performance.now() - started;
      await new Promise((resolve) => setTimeout(resolve, 50));
      observer.disconnect();
      return { elapsed, longest, length: base64.length };
    },
    { chunk, exportName, rows, tables },
  );
}

const browser = await launchBrowser();
const server = await serveDist();
try {
  const app = await openApp(browser, server);
  const { page } = app;
  const fetched = [];
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.pathname.startsWith('/assets/') && url.pathname.endsWith('.js')) fetched.push(path.basename(url.pathname));
  });
  await page.evaluate(specScript);
  await page.getByText('Tableau de bord').first().waitFor();

  console.log('Chunks of the first use:');
  const before = fetched.length;
  await page.evaluate((chunk) => import(`/assets/${chunk}`), pdfChunk);
  console.log(`  first PDF export: ${fetched.slice(before).join(', ')}`);
  const afterPdf = fetched.length;
  await page.evaluate((chunk) => import(`/assets/${chunk}`), workbookChunk);
  console.log(`  first workbook export after it: ${fetched.slice(afterPdf).join(', ') || 'nothing new'}`);
  for (const name of [...new Set(fetched)]) console.log(`  ${await sizeLine(name)}`);
  const entry = assets.find((name) => name.startsWith('index-') && name.endsWith('.js'));
  if (entry) console.log(`  (main page: ${await sizeLine(entry)})`);

  const cases = [
    ['PDF, 2,000 rows', pdfChunk, 'buildPdfBase64', 2000, 1],
    ['workbook, 2,000 rows (2 protected sheets)', workbookChunk, 'buildXlsxBase64', 2000, 1],
    ['workbook, 20 tables of 100 rows (21 protected sheets)', workbookChunk, 'buildXlsxBase64', 100, 20],
  ];
  console.log(`Builds in the page (median of ${runs}; longest task = longest stretch the page could not answer):`);
  for (const [label, chunk, exportName, rows, tables] of cases) {
    const results = [];
    for (let i = 0; i < runs; i += 1) results.push(await timeBuild(page, chunk, exportName, rows, tables));
    const kB = (median(results.map((r) => r.length)) * 0.75) / 1024;
    console.log(
      `  ${label}: ${ms(median(results.map((r) => r.elapsed)))}, longest task ${ms(median(results.map((r) => r.longest)))}, file ${kB.toFixed(0)} kB`,
    );
  }
  await app.close();
} finally {
  await server.close();
  await browser.close();
}
