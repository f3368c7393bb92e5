import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { settingsStore } from '../settings/settingsStore';
import { applyTheme } from '../shell/theme';
import { emptySchoolReads, installFakeHost, type FakeHandler } from '../testing/fakeHost';
import { expectLoadFailure, pageTestFrame, setSchoolYear as setYear, settle, toastList as toasts } from '../testing/pageTest';
import { category, equipment, operation, partnership, settings } from '../testing/records';
import { ReportsPage } from './ReportsPage';

const host = (overrides: Record<string, FakeHandler> = {}) =>
  installFakeHost({ ...emptySchoolReads, list_rubriques: () => [], ...overrides });
const showTab = async (label: string) => {
  fireEvent.click(screen.getByRole('tab', { name: label }));
  await settle();
};
const pagerText = () => screen.getByRole('navigation', { name: 'Pagination' }).querySelector('span')?.textContent;

// n operations of one day, numbered so that their order shows.
const operations = (n: number) =>
  Array.from({ length: n }, (_, i) => operation({ kind: 'recette', category: `Source ${i + 1}`, amount: 100, transaction_date: '2024-11-10' }));

describe('reportsPage', () => {
  pageTestFrame();
  beforeEach(() => {
    act(() => settingsStore.setState({ settings: settings('2024-2025', 'Lycée de Test') }));
  });
  afterEach(() => applyTheme('light'));

  it('reads the seven lists of the year together, then shows the statement under its tabs', async () => {
    const calls = host({
      list_transactions: () => [
        operation({ kind: 'recette', category: 'Subventions', amount: 3000, account: 'banque' }),
        operation({ kind: 'depense', category: 'Papier', amount: 1200 }),
      ],
      list_finance_categories: () => [category('depense', 'Papier', 'R2')],
      list_rubriques: () => [{ code: 'R2', title: 'Fournitures' }],
    });
    render(<ReportsPage />);
    expect(screen.getByText('Chargement...')).toBeTruthy();
    await settle();
    expect(calls.map((c) => [c.cmd, c.args])).toEqual([
      ['list_transactions', { schoolYear: '2024-2025' }],
      ['list_equipment', {}],
      ['list_finance_categories', { kind: null }],
      ['list_rubriques', {}],
      ['list_budget_lines', { schoolYear: '2024-2025' }],
      ['list_stock_items', { schoolYear: '2024-2025' }],
      ['list_partnerships', { schoolYear: '2024-2025' }],
    ]);
    expect(screen.getByText(/^Rapports pour l'année 2024-2025\./)).toBeTruthy();
    expect(screen.getAllByRole('tab').map((t) => [t.textContent, t.getAttribute('aria-selected')])).toEqual([
      ['État financier', 'true'], ['Grand livre', 'false'], ["État d'inventaire", 'false'],
      ['Synthèse budgétaire', 'false'], ['État des stocks', 'false'], ['Partenariats', 'false'],
    ]);
    const income = screen.getByRole('region', { name: 'A. Recettes' });
    expect(within(income).getByRole('heading').textContent).toBe('A. Recettes (3 000 FCFA)');
    expect(within(income).getByRole('listitem').textContent).toBe('Subventions3 000 FCFA');
    const expenses = screen.getByRole('region', { name: 'B. Dépenses' });
    expect(within(expenses).getAllByRole('heading').map((h) => h.textContent)).toEqual([
      'B. Dépenses (1 200 FCFA)', 'R2 · Fournitures (1 200 FCFA)',
    ]);
    expect(screen.getByText(/^Solde caisse :/).textContent).toBe('Solde caisse : -1 200 FCFA');
    expect(screen.getByText(/^Solde banque :/).textContent).toBe('Solde banque : 3 000 FCFA');

    // The ledger view signs a depense with the minus sign, which only the screen uses.
    await showTab('Grand livre');
    expect(screen.getAllByRole('row').slice(1).map((r) => r.textContent)).toEqual([
      '2024-11-10BanqueSubventions+3 000 FCFA3 000 FCFA',
      '2024-11-10CaissePapier\u22121 200 FCFA1 800 FCFA',
    ]);
  });

  it('an empty year: each report says it has nothing', async () => {
    host();
    render(<ReportsPage />);
    await settle();
    expect(screen.getByText('Aucune recette')).toBeTruthy();
    expect(screen.getByText('Aucune dépense')).toBeTruthy();
    for (const [tab, note] of [
      ['Grand livre', 'Aucune opération.'], ["État d'inventaire", 'Aucun matériel enregistré.'],
      ['Synthèse budgétaire', 'Aucun budget défini pour cette année.'], ['État des stocks', 'Aucun article de stock enregistré.'],
      ['Partenariats', 'Aucun partenariat enregistré.'],
    ]) {
      await showTab(tab);
      expect(screen.getByText(note)).toBeTruthy();
    }
  });

  it('a failed list shows the error with "Réessayer", never an endless "Chargement..."', async () => {
    let fail = true;
    host({
      list_rubriques: () => {
        if (fail) throw 'no such table: rubriques';
        return [];
      },
    });
    render(<ReportsPage />);
    await settle();
    expectLoadFailure('Échec du chargement des rapports : no such table: rubriques');
    expect(screen.getByRole('alert').textContent).toBe('Échec du chargement des rapports : no such table: rubriquesRéessayer');
    expect(screen.queryByRole('tab')).toBeNull();
    fail = false;
    fireEvent.click(screen.getByText('Réessayer'));
    await settle();
    expect(screen.queryByRole('alert')).toBeNull();
    expect(screen.getByText('Aucune recette')).toBeTruthy();
  });

  it('text and CSV go through the save dialog and the core; a cancel does nothing, a refused write is said', async () => {
    const answers: (string | null)[] = ['/tmp/p.txt', '/tmp/p.csv', null, '/lecture-seule/p.csv'];
    const written: unknown[] = [];
    const calls = host({
      list_partnerships: () => [partnership('=Mairie', 'collectivite_locale')],
      'plugin:dialog|save': () => answers.shift() ?? null,
      export_text_file: (args) => {
        if (String(args.path).startsWith('/lecture-seule')) throw 'Permission denied (os error 13)';
        written.push(args);
      },
    });
    render(<ReportsPage />);
    await settle();
    await showTab('Partenariats');
    const exportAs = async (title: string) => {
      fireEvent.click(screen.getByTitle(title));
      await settle();
    };
    await exportAs('Exporter en texte');
    await exportAs('Exporter en CSV brut');
    await exportAs('Exporter en CSV brut');
    await exportAs('Exporter en CSV brut');

    expect(calls.filter((c) => c.cmd === 'plugin:dialog|save').map((c) => c.args)).toEqual([
      { options: { defaultPath: 'partenariats-2024-2025.txt', filters: [{ name: 'Texte', extensions: ['txt'] }] } },
      { options: { defaultPath: 'partenariats-2024-2025.csv', filters: [{ name: 'CSV', extensions: ['csv'] }] } },
      { options: { defaultPath: 'partenariats-2024-2025.csv', filters: [{ name: 'CSV', extensions: ['csv'] }] } },
      { options: { defaultPath: 'partenariats-2024-2025.csv', filters: [{ name: 'CSV', extensions: ['csv'] }] } },
    ]);
    expect(written).toEqual([
      {
        path: '/tmp/p.txt',
        content: 'PARTENARIATS — Lycée de Test — 2024-2025\n\n  =Mairie (collectivite_locale) — — — réalisé : —\n\n---\nTIRAM — Suite CARVENO\n',
      },
      {
        path: '/tmp/p.csv',
        content: "Partenaire,Type,Domaine d'intervention,Réalisation,Commentaire\n'=Mairie,collectivite_locale,,,",
      },
    ]);
    expect(toasts()).toEqual([
      ['success', 'Rapport exporté en texte.'],
      ['success', 'Rapport exporté en CSV.'],
      ['error', "Échec de l'export CSV : Permission denied (os error 13)"],
    ]);
  });

  it('offers each report under its own file name; the inventory and the stock carry no year', async () => {
    const calls = host();
    render(<ReportsPage />);
    await settle();
    for (const tab of ['État financier', 'Grand livre', "État d'inventaire", 'Synthèse budgétaire', 'État des stocks', 'Partenariats']) {
      await showTab(tab);
      fireEvent.click(screen.getByTitle('Exporter en PDF'));
      await settle();
    }
    expect(calls.filter((c) => c.cmd === 'plugin:dialog|save').map((c) => (c.args.options as { defaultPath: string }).defaultPath)).toEqual([
      'etat-financier-2024-2025.pdf', 'grand-livre-2024-2025.pdf', 'inventaire-materiel.pdf',
      'synthese-budgetaire-2024-2025.pdf', 'etat-stocks.pdf', 'partenariats-2024-2025.pdf',
    ]);
  });

  it('after a change of year the shown report stays, its page comes back within range and open groups stay open', async () => {
    const byYear: Record<string, number> = { '2024-2025': 40, '2025-2026': 20 };
    host({
      list_transactions: (args) => operations(byYear[String(args.schoolYear)]),
      list_equipment: () => Array.from({ length: 11 }, (_, i) => equipment(`Chaise ${i + 1}`)),
    });
    render(<ReportsPage />);
    await settle();
    await showTab("État d'inventaire");
    expect(within(screen.getByRole('region', { name: 'Mobilier' })).getAllByRole('listitem')).toHaveLength(8);
    fireEvent.click(screen.getByRole('button', { name: 'Afficher les 3 autres' }));
    expect(within(screen.getByRole('region', { name: 'Mobilier' })).getAllByRole('listitem')).toHaveLength(11);

    await showTab('Grand livre');
    expect(pagerText()).toBe('Page 1 / 3');
    fireEvent.click(screen.getByRole('button', { name: 'Suivant' }));
    fireEvent.click(screen.getByRole('button', { name: 'Suivant' }));
    expect(pagerText()).toBe('Page 3 / 3');
    expect(screen.getAllByRole('row')[1].textContent).toContain('Source 31');

    setYear('2025-2026');
    await settle();
    expect(screen.getByRole('tab', { name: 'Grand livre' }).getAttribute('aria-selected')).toBe('true');
    expect(pagerText()).toBe('Page 2 / 2');
    expect(screen.getAllByRole('row')[1].textContent).toContain('Source 16');
    // Back in the longer year, the page is the one the user was last shown.
    setYear('2024-2025');
    await settle();
    expect(pagerText()).toBe('Page 2 / 3');

    await showTab("État d'inventaire");
    expect(within(screen.getByRole('region', { name: 'Mobilier' })).getAllByRole('listitem')).toHaveLength(11);
    expect(screen.queryByRole('button', { name: /^Afficher les/ })).toBeNull();
  });

  it('colours the categories from the dark series in the dark theme', async () => {
    applyTheme('dark');
    host({ list_transactions: () => [operation({ kind: 'recette', category: 'Subventions', amount: 10 })] });
    render(<ReportsPage />);
    await settle();
    const dot = screen.getByRole('region', { name: 'A. Recettes' }).querySelector('li span[aria-hidden]') as HTMLElement;
    expect(dot.style.background).toBe('rgb(248, 113, 113)'); // #f87171
  });
});
