import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { invokeCommand } from '../../shell/commands';
import { toastStore } from '../../shell/toastStore';
import { installFakeHost, type FakeHandler } from '../../testing/fakeHost';
import { withListEnds } from '../../testing/listEnd';
import { expectOnOneLine, settle, toastList } from '../../testing/pageTest';
import { ImportWizard } from './ImportWizard';
import type { ImportDefinition } from './importTypes';

function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((r) => (resolve = r));
  return { promise, resolve };
}

// A definition whose second column says what becomes of the row: "Erreur", "Corrigée" or nothing.
const definition: ImportDefinition<string> = {
  title: 'Importer des essais',
  accent: '#20a39e',
  templateFileBaseName: 'modele-essais',
  columns: [
    { header: 'Nom', description: 'Nom de la ligne', required: true },
    { header: 'Sorte', description: 'Ce qui arrive à la ligne', required: false, choices: ['Corrigée', 'Erreur'] },
  ],
  headerHint: (cells) => cells.includes('nom'),
  parseRows: (table) =>
    table.rows.map((row) => ({
      line: row.line,
      label: row.cells[0] ?? '',
      detail: row.cells[2] ?? '',
      value: row.cells[0] ?? '',
      errors: row.cells[1] === 'Erreur' ? ['Nom refusé', 'autre raison'] : [],
      warnings: row.cells[1] === 'Corrigée' ? ['Corrigée automatiquement'] : [],
    })),
  importOne: async (name) => {
    await invokeCommand('save_row', { name });
  },
  buildTemplate: async () => 'UEsDBA==',
};

const files: Record<string, string> = {
  '/tmp/essai.csv': 'Nom;Sorte;Détail\nChaises;;Salle 1\nTables;Corrigée\n;Erreur\nRefusée\n',
  '/tmp/erreurs.csv': 'Nom;Sorte\nA;Erreur\nB;Erreur\n',
  '/tmp/vide.csv': '# rien\n\n',
  '/tmp/refusee.csv': 'Nom\nRefusée\n',
  '/tmp/seule.csv': 'Nom\nSeule\n',
  '/tmp/montants.csv': 'Nom;Sorte;Détail\nFournitures;;Dépense · Fournitures de bureau · 5 000 FCFA · 2025-03-12\n',
  '/tmp/longue.csv': ['Nom', ...Array.from({ length: 450 }, (_, i) => `Article ${i + 1}`)].join('\n'),
};

function host(overrides: Record<string, FakeHandler> = {}) {
  return installFakeHost({
    'plugin:dialog|open': () => '/tmp/essai.csv',
    'plugin:dialog|save': () => '/tmp/modele-essais.xlsx',
    read_text_file: ({ path }) => files[path as string],
    export_binary_file: () => null,
    save_row: ({ name }) => {
      if (name === 'Refusée') throw 'Refusée par le cœur';
    },
    ...overrides,
  });
}

const onClose = vi.fn();
const onImported = vi.fn();
const wizard = (open = true) => (
  <ImportWizard open={open} onClose={onClose} {...definition} onImported={onImported} />
);
const button = (name: string | RegExp) => screen.getByRole('button', { name });
const bodyRows = () =>
  within(screen.getByRole('table')).getAllByRole('row').slice(1).map((row) => row.textContent);

async function review(path = '/tmp/essai.csv') {
  host({ 'plugin:dialog|open': () => path });
  render(wizard());
  fireEvent.click(button(/Choisir un fichier à importer/));
  await settle();
}

describe('importWizard', () => {
  beforeEach(() => {
    toastStore.setState({ toasts: [] });
    onClose.mockReset();
    onImported.mockReset();
  });
  afterEach(() => {
    cleanup();
    delete window.__TIRAM_TRANSPORT__;
  });

  it('first offers the template, the file and the help on every column', () => {
    host();
    render(wizard());
    const dialog = screen.getByRole('dialog');
    expect(within(dialog).getByRole('heading', { name: 'Importer des essais' })).toBeTruthy();
    expect(dialog.textContent).toContain("l'import est tolérant sur l'ordre des colonnes");
    expect(button(/Télécharger le modèle Excel/).textContent).toBe('Télécharger le modèle ExcelFichier .xlsx professionnel, prêt à remplir');
    expect(button(/Choisir un fichier à importer/).textContent).toBe('Choisir un fichier à importer.xlsx, .csv ou .txt');
    const help = screen.getByRole('heading', { name: 'Aide sur les colonnes' }).parentElement!;
    expect(within(help).getAllByRole('listitem').map((item) => item.textContent)).toEqual([
      'NomobligatoireNom de la ligne',
      'SorteCe qui arrive à la ligne — Valeurs : Corrigée, Erreur',
    ]);
  });

  it('reviews every row with its status, and counts the ready, corrected and ignored ones', async () => {
    const calls = host();
    render(wizard());
    fireEvent.click(button(/Choisir un fichier à importer/));
    await settle();
    expect(calls.map((c) => [c.cmd, c.args])).toEqual([
      ['plugin:dialog|open', { options: { multiple: false, filters: [{ name: 'Fichier à importer', extensions: ['xlsx', 'csv', 'txt'] }] } }],
      ['read_text_file', { path: '/tmp/essai.csv' }],
    ]);
    expect(screen.getByText('3 prête(s) à importer')).toBeTruthy();
    expect(screen.getByText('1 avec correction automatique')).toBeTruthy();
    expect(screen.getByText('1 ignorée(s) (erreur)')).toBeTruthy();
    expect(within(screen.getByRole('table')).getAllByRole('columnheader').map((h) => h.textContent)).toEqual(['Ligne', 'Élément', 'Statut']);
    expect(bodyRows()).toEqual([
      '2ChaisesSalle 1OK',
      '3TablesCorrigée automatiquement',
      '4—Nom refusé ; autre raison',
      '5RefuséeOK',
    ]);
    expect(button('Importer 3 éléments').hasAttribute('disabled')).toBe(false);
    fireEvent.click(button('Recommencer'));
    expect(button(/Choisir un fichier à importer/)).toBeTruthy();
  });

  it('keeps the amounts and dates of the review on one line, the words around them free to wrap', async () => {
    host({ 'plugin:dialog|open': () => '/tmp/montants.csv' });
    render(wizard());
    fireEvent.click(button(/Choisir un fichier à importer/));
    await settle();
    const table = screen.getByRole('table');
    expectOnOneLine('5 000 FCFA', table);
    expectOnOneLine('2025-03-12', table);
    expect(within(table).getByText(/Fournitures de bureau/).textContent).toBe('Dépense · Fournitures de bureau · 5 000 FCFA · 2025-03-12');
  });

  it('saves the ready rows in order with the progress shown, cannot be closed meanwhile, then reports and reloads', async () => {
    const held = deferred<null>();
    const calls = host({
      save_row: async ({ name }) => {
        if (name === 'Chaises') await held.promise;
        if (name === 'Refusée') throw 'Refusée par le cœur';
        return null;
      },
    });
    render(wizard());
    fireEvent.click(button(/Choisir un fichier à importer/));
    await settle();
    fireEvent.click(button('Importer 3 éléments'));
    await settle();
    expect(screen.getByText('Import en cours... 0 / 3')).toBeTruthy();
    expect(screen.getByRole('progressbar').getAttribute('aria-valuenow')).toBe('0');
    expect(screen.queryByRole('button', { name: 'Fermer' })).toBeNull();
    fireEvent.click(screen.getByRole('dialog').parentElement!);
    expect(onClose).not.toHaveBeenCalled();
    expect(onImported).not.toHaveBeenCalled();

    held.resolve(null);
    await settle();
    expect(calls.filter((c) => c.cmd === 'save_row').map((c) => c.args.name)).toEqual(['Chaises', 'Tables', 'Refusée']);
    expect(screen.getByText('2 éléments importés')).toBeTruthy();
    expect(screen.getByText("1 échec(s) pendant l'enregistrement")).toBeTruthy();
    expect(screen.getByText('Ligne 5 : Refusée par le cœur')).toBeTruthy();
    expect(onImported).toHaveBeenCalledTimes(1);

    fireEvent.click(screen.getAllByRole('button', { name: 'Fermer' }).at(-1)!);
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['/tmp/refusee.csv', '0 élément importé', 1],
    ['/tmp/seule.csv', '1 élément importé', 0],
  ])('saving %j reads %j', async (file, line, failures) => {
    await review(file);
    fireEvent.click(button('Importer 1 élément'));
    await settle();
    expect(screen.getByText(line)).toBeTruthy();
    expect(screen.queryAllByText(/^Ligne 2 : /).length).toBe(failures);
    expect(onImported).toHaveBeenCalledTimes(1);
  });

  it('draws a long review a slice at a time as its end scrolls into view', async () => {
    await withListEnds(async (scrollToEnd) => {
      await review('/tmp/longue.csv');
      expect(screen.getByText('450 prête(s) à importer')).toBeTruthy();
      expect(bodyRows().length).toBe(200);
      scrollToEnd();
      expect(bodyRows().length).toBe(400);
      scrollToEnd();
      expect(bodyRows().length).toBe(450);
      expect(bodyRows().at(-1)).toBe('451Article 450OK');
    });
  });

  it('cannot import a file whose every row has an error', async () => {
    await review('/tmp/erreurs.csv');
    expect(screen.getByText('0 prête(s) à importer')).toBeTruthy();
    expect(screen.queryByText(/avec correction automatique/)).toBeNull();
    expect(button('Importer 0 élément').hasAttribute('disabled')).toBe(true);
  });

  it('stays on its first step for a file without rows, a failed read or a cancelled dialog', async () => {
    await review('/tmp/vide.csv');
    expect(toastList()).toEqual([['error', 'Aucune ligne de données reconnue dans ce fichier.']]);
    cleanup();

    toastStore.setState({ toasts: [] });
    host({ read_text_file: () => { throw 'Le fichier est utilisé par un autre programme.'; } });
    render(wizard());
    fireEvent.click(button(/Choisir un fichier à importer/));
    await settle();
    expect(toastList()).toEqual([
      ['error', "Échec de la lecture du fichier : « essai.csv » n'a pas pu être lu (Le fichier est utilisé par un autre programme)."],
    ]);
    expect(button(/Choisir un fichier à importer/).hasAttribute('disabled')).toBe(false);
    cleanup();

    toastStore.setState({ toasts: [] });
    const calls = host({ 'plugin:dialog|open': () => null });
    render(wizard());
    fireEvent.click(button(/Choisir un fichier à importer/));
    await settle();
    expect(toastList()).toEqual([]);
    expect(calls.map((c) => c.cmd)).toEqual(['plugin:dialog|open']);
    expect(button(/Choisir un fichier à importer/)).toBeTruthy();
  });

  it('keeps both buttons disabled while a file is read, and drops a read that ends after the panel closed', async () => {
    const reading = deferred<string>();
    host({ read_text_file: () => reading.promise });
    const { rerender } = render(wizard());
    fireEvent.click(button(/Choisir un fichier à importer/));
    await settle();
    expect(button(/Télécharger le modèle Excel/).hasAttribute('disabled')).toBe(true);
    expect(button(/Choisir un fichier à importer/).hasAttribute('disabled')).toBe(true);

    fireEvent.click(button('Fermer'));
    expect(onClose).toHaveBeenCalledTimes(1);
    rerender(wizard(false));
    reading.resolve(files['/tmp/essai.csv']);
    await settle();
    rerender(wizard(true));
    expect(button(/Choisir un fichier à importer/).hasAttribute('disabled')).toBe(false);
    expect(screen.queryByRole('table')).toBeNull();
  });

  it('starts afresh after a close', async () => {
    await review();
    fireEvent.click(button('Fermer'));
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(screen.getByRole('button', { name: /Choisir un fichier à importer/ })).toBeTruthy();
  });

  it('writes the template where the user chooses, and says so', async () => {
    const calls = host();
    render(wizard());
    fireEvent.click(button(/Télécharger le modèle Excel/));
    await settle();
    expect(calls.map((c) => [c.cmd, c.args])).toEqual([
      ['plugin:dialog|save', { options: { defaultPath: 'modele-essais.xlsx', filters: [{ name: 'Excel', extensions: ['xlsx'] }] } }],
      ['export_binary_file', { path: '/tmp/modele-essais.xlsx', contentBase64: 'UEsDBA==' }],
    ]);
    expect(toastList()).toEqual([['success', 'Modèle téléchargé.']]);
  });

  it('says nothing when the save dialog is cancelled, and names a failed write', async () => {
    const cancelled = host({ 'plugin:dialog|save': () => null });
    render(wizard());
    fireEvent.click(button(/Télécharger le modèle Excel/));
    await settle();
    expect(cancelled.map((c) => c.cmd)).toEqual(['plugin:dialog|save']);
    expect(toastList()).toEqual([]);

    host({ export_binary_file: () => { throw 'Permission denied (os error 13)'; } });
    fireEvent.click(button(/Télécharger le modèle Excel/));
    await settle();
    expect(toastList()).toEqual([['error', 'Échec de la génération du modèle : Permission denied (os error 13)']]);
  });
});
