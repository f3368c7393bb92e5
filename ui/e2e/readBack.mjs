// Reads exported files back with tools that are not ours: poppler for the PDF's text and page
// images, zbar for the QR codes on them, openpyxl (ui/e2e/read_workbook.py) for workbooks.
// Used by the builders' unit tests and by the journeys that export through a page.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const run = (program, args) => execFileSync(program, args, { maxBuffer: 256 * 1024 * 1024 });

// The text of each page, in reading order with the layout kept.
export function pdfPageTexts(file) {
  const pages = run('pdftotext', ['-layout', '-enc', 'UTF-8', file, '-']).toString('utf8').split('\f');
  return pages.slice(0, -1); // pdftotext ends the last page with a form feed too
}

// Every word with its page (from 1) and box in points, top-left origin, as pdftotext places it.
export function pdfWords(file) {
  const html = run('pdftotext', ['-bbox', '-enc', 'UTF-8', file, '-']).toString('utf8');
  const words = [];
  html.split('<page ').slice(1).forEach((pageHtml, index) => {
    const pattern = /<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g;
    for (const [, xMin, yMin, xMax, yMax, text] of pageHtml.matchAll(pattern)) {
      words.push({ page: index + 1, text: unescapeHtml(text), xMin: +xMin, yMin: +yMin, xMax: +xMax, yMax: +yMax });
    }
  });
  return words;
}

const unescapeHtml = (text) =>
  text.replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&#39;/g, "'").replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&amp;/g, '&');

// The colours [r, g, b] of points [x, y] (in points) of one page, rendered at 72 dpi.
export function pdfPixels(file, page, points) {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'tiram-px-'));
  try {
    const image = path.join(folder, 'page');
    run('pdftoppm', ['-r', '72', '-f', String(page), '-l', String(page), '-singlefile', '-png', file, image]);
    const format = points
      .map(([x, y]) => ['r', 'g', 'b'].map((c) => `%[fx:round(255*p{${Math.round(x)},${Math.round(y)}}.${c})]`).join(','))
      .join(' ');
    const answer = run('convert', [`${image}.png`, '-format', format, 'info:']).toString('utf8').trim();
    return answer.split(' ').map((rgb) => rgb.split(',').map(Number));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The QR text found on each page (null where none), rendered at 200 dpi. zbar guesses the text
// encoding and gets UTF-8 accents wrong: it hands over the raw bytes, read here as UTF-8.
export function pdfQrTexts(file) {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'tiram-qr-'));
  try {
    run('pdftoppm', ['-r', '200', '-png', file, path.join(folder, 'page')]);
    return readdirSync(folder).sort().map((name) => pngQrText(path.join(folder, name)));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

function pngQrText(file) {
  let bytes;
  try {
    bytes = execFileSync('zbarimg', ['--nodbus', '-q', '--raw', '-Sbinary', '--oneshot', file], { stdio: ['ignore', 'pipe', 'ignore'] });
  } catch {
    return null; // zbarimg exits 4 when it finds no code
  }
  return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
}

// The workbook as openpyxl reads it; `passwords` are checked against each sheet's hash.
export function readWorkbook(file, passwords = []) {
  return JSON.parse(run('/usr/bin/python3', [path.join(here, 'read_workbook.py'), file, ...passwords]).toString('utf8'));
}
