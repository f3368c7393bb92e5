// @vitest-environment node
// The PDF reports, read back by poppler (text, word boxes, rendered pixels) and zbar (QR codes).
import { afterAll, describe, expect, it } from 'vitest';
import { pdfPageTexts, pdfPixels, pdfQrTexts, pdfWords, type PdfWord } from '../e2e/readBack.mjs';
import { fileFolder, operationsTable, reportSpec, today } from './exportFixtures';
import type { ExportSpec } from './exportSpec';
import { buildPdfBase64 } from './pdfReport';

const W = 595.28;
const H = 841.89;
const accent = [42, 120, 214]; // #2a78d6
const folder = fileFolder();
afterAll(() => folder.remove());

const buildPdf = async (spec: ExportSpec) => folder.write(await buildPdfBase64(spec), 'pdf');
const flat = (text: string) => text.replace(/\s+/g, ' ');
// Times words are 0.9 em high in poppler's boxes; the baseline is 0.217 em above their bottom.
const fontSize = (word: PdfWord) => (word.yMax - word.yMin) / 0.9;
const baseline = (word: PdfWord) => word.yMax - 0.217 * fontSize(word);
const find = (words: PdfWord[], text: string, page?: number) =>
  words.filter((w) => w.text === text && (page === undefined || w.page === page));

// jsPDF writes colour components with two decimals: a rendered pixel may be 1 off.
function expectColour(actual: number[], expected: number[]) {
  actual.forEach((c, i) => expect(Math.abs(c - expected[i])).toBeLessThanOrEqual(1));
}

describe('PDF report', { timeout: 60_000 }, () => {
  it('prints a long table over several pages, each with the band, the QR code, the head row and its footer', async () => {
    const file = await buildPdf(reportSpec({ tables: [operationsTable(80)] }));
    const pages = pdfPageTexts(file);
    const words = pdfWords(file);
    expect(pages.length).toBeGreaterThanOrEqual(3);

    const qr = ['Lycée de Thiès', 'Journal des opérations financières', 'Année scolaire 2025-2026', `Édité le ${today}`];
    expect(pdfQrTexts(file)).toEqual(pages.map(() => qr.join('\n')));
    pages.forEach((text, i) => {
      const page = flat(text);
      expect(page).toContain('Lycée de Thiès');
      expect(page).toContain('TIRAM — Suite CARVENO — Année scolaire 2025-2026');
      expect(page).toContain('IA de Thiès · IEF de Thiès Ville');
      expect(page).toMatch(/JOURNAL DES OPÉRATIONS\s.*FINANCIÈRES|JOURNAL DES OPÉRATIONS FINANCIÈRES/);
      expect(page).toContain(`TIRAM — Suite CARVENO Édité le ${today} — Page ${i + 1} / ${pages.length}`);
    });
    expect(flat(pages[0])).toContain('Filtré : Recettes · Caisse Recettes Date Catégorie Montant');
    expect(pages.slice(1).some((text) => text.includes('Filtré'))).toBe(false);

    // Every row once and in order; each page of the table starts with the head row.
    const rowWords = words.filter((w) => w.text === 'Ligne');
    expect(rowWords).toHaveLength(80);
    const rowPages = [...new Set(rowWords.map((w) => w.page))];
    expect(rowPages.length).toBeGreaterThanOrEqual(3);
    for (const page of rowPages) {
      const [head] = find(words, 'Catégorie', page);
      expect(head.yMin).toBeLessThan(Math.min(...rowWords.filter((w) => w.page === page).map((w) => w.yMin)));
      if (page > 1) expect(head.yMin).toBeGreaterThan(108);
      if (page > 1) expect(head.yMin).toBeLessThan(108 + 12);
    }
    expect(flat(pages.join(' '))).toMatch(/Ligne 80 1234.5 Total 9 999 FCFA/);
    expect(find(words, 'Total')).toHaveLength(1 + 1); // the foot row and "Total recettes"

    const all = flat(pages.join(' '));
    expect(all).toMatch(/Total recettes 1 235 FCFA Solde -250 FCFA/);
    expect(all).toContain(`Fait à Lycée de Thiès, le ${today}`);
    expect(all).toContain("Le Chef d'établissement L'Intendant / Économe Le Président du Conseil de gestion");
    expect(all.match(/Nom et signature/g)).toHaveLength(3);
  });

  it.each([
    [null, null, null, 72],
    ['IA de Thiès', '', 'IA de Thiès', 86],
    ['', 'IEF de Mbour', 'IEF de Mbour', 86],
    ['IA de Thiès', 'IEF de Mbour', 'IA de Thiès · IEF de Mbour', 86],
  ])('with the labels %j and %j prints the third line %j in a band %i high, on continuation pages too', async (ia, ief, line, band) => {
    const file = await buildPdf(reportSpec({ iaLabel: ia, iefLabel: ief, filterNote: null, tables: [operationsTable(60, null)] }));
    const words = pdfWords(file);
    for (const page of [1, 2]) {
      expectColour(pdfPixels(file, page, [[300, band - 1.5]])[0], accent);
      expect(pdfPixels(file, page, [[300, band + 1.5]])[0]).toEqual([255, 255, 255]);
      const third = words.filter((w) => w.page === page && Math.abs(baseline(w) - 64) < 0.5).map((w) => w.text);
      expect(third.length ? third.join(' ') : null).toBe(line);
    }
    // Content starts 22 below the band: the table on page 1, its repeated head on page 2 (the
    // head's words sit 5 of padding and their ascent lower).
    const [onFirst, onSecond] = [1, 2].map((page) => find(words, 'Catégorie', page)[0].yMin - (band + 22));
    expect(onFirst).toBeCloseTo(onSecond, 1);
    expect(onFirst).toBeGreaterThan(5);
    expect(onFirst).toBeLessThan(8);
  });

  it('prints the title at 13 points when it fits, and shrinks then wraps a long one, ending 14 pt before the QR code', async () => {
    const right = W - 100;
    const short = pdfWords(await buildPdf(reportSpec({ title: 'Budget', iaLabel: null, iefLabel: null })));
    const [word] = find(short, 'BUDGET', 1);
    expect(fontSize(word)).toBeCloseTo(13, 1);
    expect(word.xMax).toBeCloseTo(right, 0);
    expect(baseline(word)).toBeCloseTo(72 / 2 + 5, 0);

    const title = 'Synthèse budgétaire détaillée des recettes et des dépenses par rubrique officielle';
    const long = pdfWords(await buildPdf(reportSpec({ title })));
    const lineEnd = (text: string, line: number) => find(long, text, 1).find((w) => Math.abs(baseline(w) - line) < 0.5)!.xMax;
    const leftTexts = Math.max(lineEnd('Thiès', 30), lineEnd('2025-2026', 49), lineEnd('Ville', 64));
    const titleWords = long.filter((w) => w.page === 1 && w.yMax < 86 && w.xMin > leftTexts);
    expect(titleWords.map((w) => w.text).join(' ')).toBe(title.toUpperCase());
    titleWords.forEach((w) => expect(fontSize(w)).toBeCloseTo(9, 1));
    const lines = [...new Set(titleWords.map((w) => baseline(w).toFixed(1)))].map(Number);
    expect(lines.length).toBeGreaterThan(1);
    for (const y of lines) {
      // poppler's widths of accented capitals differ from jsPDF's by up to a point
      const end = Math.max(...titleWords.filter((w) => baseline(w).toFixed(1) === y.toFixed(1)).map((w) => w.xMax));
      expect(Math.abs(end - right)).toBeLessThan(1.5);
    }
    expect((lines[0] + lines.at(-1)!) / 2).toBeCloseTo(86 / 2 + 5, 0);
    const available = Math.max(80, right - (leftTexts + 18));
    expect(Math.min(...titleWords.map((w) => w.xMin))).toBeGreaterThanOrEqual(right - available - 0.5);
  });

  it('fills the first body row pale and the second white, the head with the accent and the foot with the light accent', async () => {
    const file = await buildPdf(reportSpec({ tables: [operationsTable(3)] }));
    const words = pdfWords(file);
    const middle = (text: string) => {
      const [w] = find(words, text, 1);
      return [550, (w.yMin + w.yMax) / 2] as [number, number];
    };
    const [head, first, second, third, foot] = pdfPixels(file, 1, [
      middle('Catégorie'), middle('1'), middle('2'), middle('3'), middle('Total'),
    ]);
    expectColour(head, accent);
    expectColour(first, [244, 248, 246]); // not the table library's own grey (245, 245, 245)
    expect(second).toEqual([255, 255, 255]);
    expectColour(third, [244, 248, 246]);
    expectColour(foot, [223, 235, 249]);
  });

  it('keeps the summary box and the signatures whole above the footer, on a new page with its band when needed', async () => {
    const summary = ['Un', 'Deux', 'Trois', 'Quatre', 'Cinq'].map((label) => ({ label: `Indicateur ${label}`, value: '10 FCFA' }));
    const outcomes = new Set<string>();
    for (let rows = 20; rows <= 32; rows += 1) {
      const spec = reportSpec({ filterNote: null, iaLabel: null, iefLabel: null, tables: [operationsTable(rows, null)], summary });
      const words = pdfWords(await buildPdf(spec));
      const labels = find(words, 'Indicateur');
      const places = [...find(words, 'Fait'), ...find(words, 'signature')];
      for (const word of [...labels, ...places]) expect(word.yMax).toBeLessThan(H - 46);
      expect(new Set(labels.map((w) => w.page)).size).toBe(1);
      expect(new Set(places.map((w) => w.page)).size).toBe(1);
      const tablePage = Math.max(...find(words, 'Ligne').map((w) => w.page));
      const summaryPage = labels[0].page;
      if (summaryPage > tablePage) expect(baseline(labels[0])).toBeCloseTo(94 + 25, 0);
      outcomes.add(`${summaryPage - tablePage}${places[0].page - summaryPage}`);
    }
    // The range covers a box that stays, a box that moves, and signatures that move on their own.
    expect([...outcomes].sort()).toEqual(expect.arrayContaining(['00', '01', '10']));
  });

  it('keeps dates, amounts and short words whole in a wide journal; a 60-letter word wraps in its own column', async () => {
    const longWord = `Référence${'x'.repeat(51)}`;
    const rows = 30;
    const journal = {
      head: ['Date', 'Type', 'Catégorie', 'Financée par', 'Compte', 'Moyen', 'Pièce', 'Note', 'Montant'],
      body: Array.from({ length: rows }, (_, i) => [
        `2026-03-${String(1 + i).padStart(2, '0')}`, i % 2 ? 'Dépense' : 'Recette', 'Maintenance/entretien', '—', 'caisse',
        'Espèces', `R-${1000 + i}`, i === 3 ? longWord : 'Achat de fournitures pour le bureau du censeur',
        `-1 259 368 ${String(100 + i)} FCFA`,
      ]),
      foot: ['Total', '', '', '', '', '', '', '', '-37 781 045 435 FCFA'],
    };
    const words = pdfWords(await buildPdf(reportSpec({ tables: [journal], summary: null, signatures: null })));
    const lines = new Map<string, string[]>();
    for (const w of words) {
      const key = `${w.page}:${w.yMin.toFixed(0)}`;
      lines.set(key, [...(lines.get(key) ?? []), w.text]);
    }
    const lineTexts = [...lines.values()].map((line) => line.join(' '));
    expect(words.filter((w) => /^2026-03-\d\d$/.test(w.text))).toHaveLength(rows);
    for (const [text, count] of [['Dépense', 15], ['Recette', 15], ['Espèces', rows], ['Maintenance/entretien', rows], ['caisse', rows]] as const) {
      expect([text, find(words, text).length]).toEqual([text, count]);
    }
    expect(lineTexts.filter((line) => /-1 259 368 1\d\d FCFA/.test(line))).toHaveLength(rows);
    expect(lineTexts.some((line) => line.includes('-37 781 045 435 FCFA'))).toBe(true);
    // The long word is broken within its column, and the table stays a few pages long (columns
    // squeezed to a letter each by the long word would make dozens).
    expect(words.filter((w) => w.text.startsWith('Référence'))).toHaveLength(1);
    expect(Math.max(...words.map((w) => w.page))).toBeLessThanOrEqual(4);
  });

  it('breaks the default category texts only at spaces, then after a slash or hyphen, in a journal as crowded as a year', async () => {
    const fees = "Frais d'inscription (3 000 à 5 000 FCFA)";
    const categories = [
      'Maintenance/entretien', 'Réparation tables-bancs', 'Blouses/uniformes', fees,
      'Activités socio-éducatives du GS et des clubs de disciplines', "Location d'infrastructures et d'équipements",
    ];
    const funders = [fees, 'Produits des manifestations socioculturelles', 'Contribution des collectivités locales'];
    const notes = [
      'Règlement du prestataire après réception des travaux de la salle 4',
      'Achat de fournitures pour les classes de 3e — facture n° 1274',
      'Frais de transport des élèves à la compétition régionale',
      "Versement de l'APE, réunion du 12 du mois",
    ];
    const rows = 40;
    const journal = {
      head: ['Date', 'Type', 'Catégorie', 'Financée par', 'Compte', 'Moyen', 'Pièce', 'Note', 'Montant'],
      body: Array.from({ length: rows }, (_, i) => [
        `2026-03-${String(1 + (i % 28)).padStart(2, '0')}`, 'Dépense', categories[i % categories.length], funders[i % funders.length], 'Banque',
        'Mobile money', `REC-${10000 + i * 2113}`, notes[i % notes.length], `-1 259 368 ${String(100 + i)} FCFA`,
      ]),
    };
    const words = pdfWords(await buildPdf(reportSpec({ tables: [journal], summary: null, signatures: null })));
    const body = words.filter((w) => w.yMin > 130 && w.yMax < H - 46 && !/^Page|Édité/.test(w.text));
    // Every word printed is a word of the table, or its part before or after a slash or hyphen.
    const allowed = new Set(
      [...journal.head, ...journal.body.flat()].flatMap((text) => text.split(' ')).flatMap((word) => [word, ...word.split(/(?<=[/-])/)]),
    );
    expect(body.filter((w) => !allowed.has(w.text)).map((w) => w.text)).toEqual([]);
    // The pieces of a broken word stand one below the other in its column (a row may go on over
    // the page's end).
    const below = (n: PdfWord, w: PdfWord) => n.page > w.page || (n.page === w.page && n.yMin > w.yMin);
    for (const [first, second] of [['Maintenance/', 'entretien'], ['Blouses/', 'uniformes'], ['tables-', 'bancs']]) {
      for (const w of find(body, first)) {
        expect(body.some((n) => n.text === second && Math.abs(n.xMin - w.xMin) < 0.5 && below(n, w))).toBe(true);
      }
    }
    // "3 000" and "5 000" never end a line: each "000" follows its figure on the same line.
    const feeCells = journal.body.flat().filter((text) => text === fees).length;
    for (const figure of ['(3', '5']) {
      const figures = find(body, figure);
      expect(figures).toHaveLength(feeCells);
      for (const w of figures) expect(body.some((n) => n.text === '000' && Math.abs(n.yMin - w.yMin) < 0.5 && n.xMin > w.xMax)).toBe(true);
    }
    const lines = new Map<string, PdfWord[]>();
    for (const w of body) {
      const key = `${w.page}:${w.yMin.toFixed(0)}`;
      lines.set(key, [...(lines.get(key) ?? []), w]);
    }
    const lineTexts = [...lines.values()].map((line) => line.map((w) => w.text).join(' '));
    expect(lineTexts.filter((line) => /-1 259 368 1\d\d FCFA/.test(line))).toHaveLength(rows);
    expect(body.filter((w) => /^2026-03-\d\d$/.test(w.text))).toHaveLength(rows);
  });

  it.each([
    ["Lycée d'enseignement général et technique de Thiès-Nord", 1],
    ["Lycée d'enseignement général et technique Amadou Mahtar Mbow de Thiès-Nord", 2],
  ])('draws the long establishment name %j smaller, on %i line(s), clear of the title', async (establishmentName, lineCount) => {
    const words = pdfWords(await buildPdf(reportSpec({ establishmentName, title: 'Journal des opérations financières' })));
    const band = words.filter((w) => w.page === 1 && w.yMax < 86);
    const nameWords = band.filter((w) => baseline(w) < 32 && !/^[A-ZÉÈ]+$/.test(w.text));
    expect(nameWords.map((w) => w.text).join(' ')).toBe(establishmentName);
    const titleWords = band.filter((w) => /^[A-ZÉÈ]{2,}$/.test(w.text) && w.xMin > 200);
    expect(titleWords.map((w) => w.text).join(' ')).toBe('JOURNAL DES OPÉRATIONS FINANCIÈRES');
    expect(Math.max(...nameWords.map((w) => w.xMax)) + 18).toBeLessThanOrEqual(Math.min(...titleWords.map((w) => w.xMin)) + 0.5);
    for (const w of nameWords) {
      expect(w.yMin).toBeGreaterThan(0);
      expect(fontSize(w)).toBeLessThan(16);
    }
    expect(new Set(nameWords.map((w) => baseline(w).toFixed(0))).size).toBe(lineCount);
  });

  it('writes "Établissement" in the band and the QR code and "l\'établissement" in the place line when the name is empty', async () => {
    const file = await buildPdf(reportSpec({ establishmentName: '' }));
    const text = flat(pdfPageTexts(file).join(' '));
    expect(text).toMatch(/^ ?Établissement /);
    expect(text).toContain(`Fait à l'établissement, le ${today}`);
    expect(pdfQrTexts(file)[0]?.split('\n')[0]).toBe('Établissement');
  });

  it('prints only the band, the tables and the footers without filter note, summary and signatures', async () => {
    const file = await buildPdf(reportSpec({ filterNote: null, summary: null, signatures: [] }));
    const text = flat(pdfPageTexts(file).join(' '));
    expect(text).toContain('Date Catégorie Montant');
    for (const absent of ['Filtré', 'Total recettes', 'Fait à', 'Nom et signature']) expect(text).not.toContain(absent);
  });

  it('makes one page with the band and the footer of a description without tables or summary', async () => {
    const file = await buildPdf(reportSpec({ tables: [], summary: null, signatures: null }));
    const pages = pdfPageTexts(file);
    expect(pages).toHaveLength(1);
    expect(flat(pages[0])).toContain(`Édité le ${today} — Page 1 / 1`);
    expect(flat(pages[0])).toContain('Filtré : Recettes · Caisse');
  });
});
