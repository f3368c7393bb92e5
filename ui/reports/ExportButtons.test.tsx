import { fireEvent, render, screen } from '@testing-library/react';
import { afterAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { pdfPageTexts, readWorkbook } from '../e2e/readBack.mjs';
import { settingsStore } from '../settings/settingsStore';
import { installFakeHost, type SentCall } from '../testing/fakeHost';
import { InlineExportWorker } from '../testing/inlineExportWorker';
import { pageTestFrame, toastList as toasts } from '../testing/pageTest';
import { settings } from '../testing/records';
import { completeSpec, ExportButtons } from './ExportButtons';
import { fileFolder, reportSpec } from './exportFixtures';
import type { ExportSpec } from './exportSpec';

vi.stubGlobal('Worker', InlineExportWorker);
const folder = fileFolder();
afterAll(() => folder.remove());

const written = (calls: SentCall[]) => calls.filter((c) => c.cmd === 'export_binary_file');

function renderButtons(spec: () => ExportSpec) {
  render(<ExportButtons spec={spec} fileBaseName="partenariats-2024-2025" />);
}

describe('export buttons', { timeout: 60_000 }, () => {
  pageTestFrame();
  beforeEach(() => {
    settingsStore.setState({
      settings: {
        establishment_name: 'Lycée de Thiès', current_school_year: '2024-2025',
        ia_label: 'IA Réglages', ief_label: 'IEF Réglages', excel_password: 'réglage-1',
      },
    });
  });

  it.each([
    ['Exporter en PDF', 'partenariats-2024-2025.pdf', 'PDF', 'pdf'],
    ['Exporter en Excel (verrouillé)', 'partenariats-2024-2025.xlsx', 'Excel', 'xlsx'],
  ])('%s: a cancelled save dialog builds nothing, writes nothing and shows nothing', async (title, defaultPath, name, extension) => {
    const calls = installFakeHost({ 'plugin:dialog|save': () => null });
    const spec = vi.fn(() => reportSpec());
    renderButtons(spec);
    fireEvent.click(screen.getByRole('button', { name: title }));
    await vi.waitFor(() => expect(calls).toHaveLength(1));
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(calls).toEqual([{ cmd: 'plugin:dialog|save', args: { options: { defaultPath, filters: [{ name, extensions: [extension] }] } } }]);
    expect(spec).not.toHaveBeenCalled();
    expect(toasts()).toEqual([]);
  });

  it('writes the PDF at the chosen path, with the settings filling only what the page left absent', async () => {
    const calls = installFakeHost({ 'plugin:dialog|save': () => '/rapports/partenariats.pdf', export_binary_file: () => null });
    renderButtons(() => reportSpec({ iaLabel: '', iefLabel: undefined }));
    fireEvent.click(screen.getByRole('button', { name: 'Exporter en PDF' }));
    await vi.waitFor(() => expect(toasts()).toEqual([['success', 'Export PDF terminé.']]), { timeout: 30_000 });
    const [write] = written(calls);
    expect(write.args.path).toBe('/rapports/partenariats.pdf');
    const band = pdfPageTexts(folder.write(write.args.contentBase64 as string, 'pdf'))[0];
    expect(band).toContain('IEF Réglages');
    expect(band).not.toContain('IA Réglages');
  });

  it('protects the workbook with the settings password when the page gives none', async () => {
    const calls = installFakeHost({ 'plugin:dialog|save': () => '/rapports/partenariats.xlsx', export_binary_file: () => null });
    renderButtons(() => reportSpec({ excelPassword: undefined }));
    fireEvent.click(screen.getByRole('button', { name: 'Exporter en Excel (verrouillé)' }));
    await vi.waitFor(() => expect(toasts()).toEqual([['success', 'Export Excel terminé.']]), { timeout: 30_000 });
    const book = readWorkbook(folder.write(written(calls)[0].args.contentBase64 as string, 'xlsx'), ['réglage-1']);
    for (const sheet of book.sheets) expect(sheet.protection.passwords).toEqual(['réglage-1']);
  });

  it("shows the core's text after the prefix when the write is refused", async () => {
    installFakeHost({
      'plugin:dialog|save': () => '/rapports/ouvert.xlsx',
      export_binary_file: () => {
        throw 'Permission denied (os error 13)';
      },
    });
    renderButtons(() => reportSpec({ tables: [], summary: null }));
    fireEvent.click(screen.getByRole('button', { name: 'Exporter en Excel (verrouillé)' }));
    await vi.waitFor(() => expect(toasts()).toEqual([['error', "Échec de l'export Excel : Permission denied (os error 13)"]]), {
      timeout: 30_000,
    });
  });

  it("shows a script error's kind and message and writes nothing when the description fails", async () => {
    const calls = installFakeHost({ 'plugin:dialog|save': () => '/rapports/x.pdf', export_binary_file: () => null });
    renderButtons(() => {
      throw new TypeError('rows is undefined');
    });
    fireEvent.click(screen.getByRole('button', { name: 'Exporter en PDF' }));
    await vi.waitFor(() => expect(toasts()).toEqual([['error', "Échec de l'export PDF : TypeError: rows is undefined"]]), {
      timeout: 30_000,
    });
    expect(written(calls)).toEqual([]);
  });

  it("reports a builder's own error from the worker with its kind and message, and writes nothing", async () => {
    const calls = installFakeHost({ 'plugin:dialog|save': () => '/rapports/x.pdf', export_binary_file: () => null });
    renderButtons(() => reportSpec({ summary: [{ label: 'Total', value: 5 as unknown as string }] }));
    fireEvent.click(screen.getByRole('button', { name: 'Exporter en PDF' }));
    await vi.waitFor(
      () => expect(toasts()).toEqual([['error', 'Échec de l\'export PDF : Error: Type of text must be string or Array. "5" is not recognized.']]),
      { timeout: 30_000 },
    );
    expect(written(calls)).toEqual([]);
  });

  it('shows the button busy and says that the file is being made until the write has ended', async () => {
    let finishWrite = () => {};
    const calls = installFakeHost({
      'plugin:dialog|save': () => '/rapports/x.xlsx',
      export_binary_file: () => new Promise<null>((resolve) => (finishWrite = () => resolve(null))),
    });
    renderButtons(() => reportSpec({ tables: [], summary: null }));
    const button = screen.getByRole('button', { name: 'Exporter en Excel (verrouillé)' });
    fireEvent.click(button);
    await vi.waitFor(() => expect(screen.getByRole('status').textContent).toBe('Création du fichier Excel en cours…'));
    expect(button.getAttribute('aria-busy')).toBe('true');
    expect(button).toHaveProperty('disabled', true);
    await vi.waitFor(() => expect(written(calls)).toHaveLength(1), { timeout: 30_000 });
    finishWrite();
    await vi.waitFor(() => expect(toasts()).toEqual([['success', 'Export Excel terminé.']]));
    expect(screen.getByRole('status').textContent).toBe('');
    expect(button.getAttribute('aria-busy')).toBeNull();
  });
});

describe('completing the description', () => {
  it.each([
    [undefined, 'Réglage'],
    [null, 'Réglage'],
    ['', ''],
    ['Page', 'Page'],
  ])('takes the page value %j as %j in the three fields', (pageValue, expected) => {
    settingsStore.setState({
      settings: { establishment_name: '', current_school_year: '2024-2025', ia_label: 'Réglage', ief_label: 'Réglage', excel_password: 'Réglage' },
    });
    const completed = completeSpec(reportSpec({ iaLabel: pageValue, iefLabel: pageValue, excelPassword: pageValue }));
    expect([completed.iaLabel, completed.iefLabel, completed.excelPassword]).toEqual([expected, expected, expected]);
    expect(completed.title).toBe(reportSpec().title);
  });

  it('leaves the fields absent when the settings hold none', () => {
    settingsStore.setState({ settings: settings() });
    const completed = completeSpec(reportSpec({ iaLabel: undefined, iefLabel: null, excelPassword: undefined }));
    expect([completed.iaLabel, completed.iefLabel, completed.excelPassword]).toEqual([null, null, null]);
  });
});
