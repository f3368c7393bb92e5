// The end-to-end harness: the production page, built into build/ui-dist, in headless Chromium,
// talking through window.__TIRAM_TRANSPORT__ to the real headless core (build/tiram-cmd) on a
// fresh temporary data folder. Host operations ("plugin:...") that need a window are answered
// here (window buttons as no-ops, dialogs with the path the test chose); the others go to the
// core, which applies the same grants as the application.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createReadStream } from 'node:fs';
import { copyFile, mkdir, mkdtemp, readFile, rm, stat } from 'node:fs/promises';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const distDir = path.join(repoRoot, 'build/ui-dist');
export const coreBinary = path.join(repoRoot, 'build/tiram-cmd');
export const screenshotDir = path.join(repoRoot, 'build/screenshots/e2e');
export const dataFolderName = 'com.carveno.tiram.public';

const chromiumFlags = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run',
];

// Debian's Chromium; a browser is never downloaded.
export function launchBrowser() {
  return chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args: chromiumFlags });
}

const contentTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.json': 'application/json', '.woff2': 'font/woff2',
};

// The window's Content-Security-Policy, from the file its build reads (one directive a line).
export const contentSecurityPolicy = (
  await readFile(path.join(repoRoot, 'src/platform/content_security_policy.txt'), 'utf8')
)
  .split('\n')
  .filter((line) => line.trim() !== '')
  .join('; ');

// Serves the built page on a loopback port, under the window's policy; unknown paths fall
// back to index.html, as the window shell's page scheme does.
export async function serveDist(dir = distDir) {
  const server = http.createServer(async (request, response) => {
    const wanted = decodeURIComponent(new URL(request.url ?? '/', 'http://localhost').pathname);
    let file = path.join(dir, path.normalize(wanted).replace(/^(\.\.[/\\])+/, ''));
    if (!file.startsWith(dir) || !(await stat(file).then((s) => s.isFile(), () => false))) {
      file = path.join(dir, 'index.html');
    }
    response.writeHead(200, {
      'content-type': contentTypes[path.extname(file)] ?? 'application/octet-stream',
      'content-security-policy': contentSecurityPolicy,
    });
    createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return { url: `http://127.0.0.1:${port}/`, close: () => new Promise((resolve) => server.close(resolve)) };
}

// The real core over its JSON-lines protocol. Answers come back in the order of the calls.
export class Core {
  static async start(dataHome) {
    const core = new Core(dataHome);
    await core.call('plugin:app|version'); // proves the core is up (or reports why not)
    return core;
  }

  constructor(dataHome) {
    this.dataHome = dataHome;
    this.pending = [];
    this.stderr = '';
    this.process = spawn(coreBinary, [], {
      env: { ...process.env, XDG_DATA_HOME: dataHome },
      stdio: ['pipe', 'pipe', 'pipe'],
    });
    this.process.stderr.on('data', (chunk) => (this.stderr += chunk));
    readline.createInterface({ input: this.process.stdout }).on('line', (line) => this.pending.shift()?.resolve(line));
    this.exited = new Promise((resolve) => this.process.on('exit', resolve)).then((code) => {
      for (const waiting of this.pending.splice(0)) waiting.reject(new Error(`tiram-cmd ended (${code}): ${this.stderr}`));
      return code;
    });
  }

  get databasePath() {
    return path.join(this.dataHome, dataFolderName, 'tiram.sqlite3');
  }

  // One call as the page writes it ({"cmd", "args"} JSON text); resolves with the envelope text.
  send(callText) {
    return new Promise((resolve, reject) => {
      if (this.process.exitCode !== null) return reject(new Error(`tiram-cmd has ended: ${this.stderr}`));
      this.pending.push({ resolve, reject });
      this.process.stdin.write(`${callText.replace(/\n/g, ' ')}\n`);
    });
  }

  // A direct call from a test; resolves with the result or rejects with the error text.
  async call(cmd, args = {}) {
    const envelope = JSON.parse(await this.send(JSON.stringify({ cmd, args })));
    if ('err' in envelope) throw new Error(envelope.err);
    return envelope.ok;
  }

  async stop() {
    this.process.stdin.end();
    await this.exited;
  }
}

// Window operations answered by the harness: the headless core has no window to act on.
const windowOperations = new Set([
  'plugin:window|minimize', 'plugin:window|toggle_maximize', 'plugin:window|internal_toggle_maximize',
  'plugin:window|close', 'plugin:window|start_dragging',
]);

// A browser context (its own local storage) with a fresh core on a fresh data folder.
// Options: colorScheme ("light" | "dark"), now (a date text: the page's clock stands still
// there, timers still run), viewport, timezoneId (the page's time zone; the machine's by default),
// school (a database file whose copy the core opens, such as the benchmark's large school).
export async function openApp(
  browser, server, { colorScheme = 'light', now, viewport = { width: 1280, height: 800 }, timezoneId, school } = {},
) {
  const dataHome = await mkdtemp(path.join(os.tmpdir(), 'tiram-e2e-'));
  if (school) {
    await mkdir(path.join(dataHome, 'com.carveno.tiram.public'));
    await copyFile(school, path.join(dataHome, 'com.carveno.tiram.public', 'tiram.sqlite3'));
  }
  const core = await Core.start(dataHome);
  const context = await browser.newContext({ colorScheme, viewport, locale: 'fr-FR', timezoneId });
  if (now) await context.clock.setFixedTime(new Date(now));

  const app = {
    core,
    context,
    dataHome,
    hostCalls: [], // every "plugin:..." call the page made, in order: {cmd, args}
    dialogAnswers: [], // paths the next open/save dialogs answer with (null: cancelled)
    maximized: false,
    errors: [], // uncaught page errors and what the page's policy refused
    page: null,
    async close() {
      await context.close();
      await core.stop();
      await rm(dataHome, { recursive: true, force: true });
    },
  };

  const hostAnswer = (call) => {
    if (windowOperations.has(call.cmd)) {
      if (call.cmd.endsWith('toggle_maximize')) app.maximized = !app.maximized;
      return { ok: null };
    }
    if (call.cmd === 'plugin:window|is_maximized') return { ok: app.maximized };
    if (call.cmd === 'plugin:event|emit') return { ok: null };
    if (call.cmd === 'plugin:dialog|open' || call.cmd === 'plugin:dialog|save') return { ok: app.dialogAnswers.shift() ?? null };
    if (call.cmd === 'plugin:process|restart') return { ok: null };
    return undefined;
  };

  await context.exposeBinding('__tiramHost', async (_source, callText) => {
    const call = JSON.parse(callText);
    if (call.cmd.startsWith('plugin:')) {
      app.hostCalls.push(call);
      const answer = hostAnswer(call);
      if (answer) return JSON.stringify(answer);
    }
    return core.send(callText);
  });
  await context.addInitScript(() => {
    window.__TIRAM_TRANSPORT__ = (callText) => window.__tiramHost(callText);
  });

  app.page = await context.newPage();
  app.page.on('pageerror', (error) => app.errors.push(error.message));
  // Whatever the policy refuses is a fault of the page (or an injection), never to be ignored.
  app.page.on('console', (message) => {
    if (message.type() === 'error' && message.text().includes('Content Security Policy')) app.errors.push(message.text());
  });
  await app.page.goto(server.url);
  return app;
}

export async function screenshot(page, name) {
  await mkdir(screenshotDir, { recursive: true });
  const file = path.join(screenshotDir, `${name}.png`);
  await page.screenshot({ path: file, animations: 'disabled' });
  return file;
}

// Assertion helpers.

export async function waitForText(page, text, timeout = 10_000) {
  await page.getByText(text, { exact: true }).first().waitFor({ state: 'visible', timeout });
}

// Polls a condition (sync or async) until it holds or the time runs out.
export async function waitUntil(what, condition, timeout = 10_000) {
  const end = Date.now() + timeout;
  for (;;) {
    if (await condition()) return;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

export async function headingText(page) {
  return (await page.locator('main h1').first().textContent())?.trim();
}

export async function selectedYear(page) {
  const select = page.getByLabel('Année scolaire', { exact: true });
  return {
    value: await select.inputValue(),
    options: await select.locator('option').allTextContents(),
  };
}

export async function toastMessages(page) {
  return page.locator('[data-variant]').evaluateAll((nodes) =>
    nodes.map((node) => ({ variant: node.getAttribute('data-variant'), message: node.textContent?.trim() })),
  );
}

export { assert };

// Closes every notification shown, so that the next one awaited is a new one.
export async function closeToasts(page) {
  while ((await page.locator('[data-variant]').count()) > 0) {
    await page.locator('[data-variant]').first().getByRole('button', { name: 'Fermer' }).click();
  }
}

// Clicks `button` (a locator) with the file dialog answering `file`, and waits for the
// notification that follows (earlier ones are closed first); resolves with it, {variant, message}.
export async function clickAnsweringDialog(app, button, file, timeout = 30_000) {
  const { page } = app;
  await closeToasts(page);
  app.dialogAnswers.push(file);
  await button.click();
  await page.locator('[data-variant]').first().waitFor({ timeout });
  const [outcome] = await toastMessages(page);
  return outcome;
}

// Clicks one of the shown page's export buttons ("Exporter en PDF", "Exporter en Excel
// (verrouillé)") through clickAnsweringDialog. Read the file back with readBack.mjs.
export function exportThroughButton(app, buttonTitle, file, timeout) {
  return clickAnsweringDialog(app, app.page.getByRole('button', { name: buttonTitle, exact: true }).first(), file, timeout);
}
