import { fireEvent, render, screen, within } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { emptySchoolReads, installFakeHost, type FakeHandler } from '../../testing/fakeHost';
import { expectOnOneLine, pageTestFrame, setSchoolYear as setYear, settle, toastList } from '../../testing/pageTest';
import { budgetLine, category, equipment, operation, partnership, stockItem } from '../../testing/records';
import type { FinanceSummary } from '../records';
import { DashboardPage } from './DashboardPage';

const summary = (total_recettes: number, total_depenses: number, solde_caisse: number, solde_banque: number): FinanceSummary => ({
  total_recettes, total_depenses, solde: total_recettes - total_depenses, solde_caisse, solde_banque,
});

const host = (overrides: Record<string, FakeHandler> = {}) => installFakeHost({ ...emptySchoolReads, ...overrides });

// A stat card's value, found by its label.
const stat = (label: string) => screen.getByText(label, { selector: 'div' }).previousElementSibling?.textContent;
const cardBody = (title: string) => screen.getByRole('heading', { name: title }).closest('section')!.lastElementChild as HTMLElement;

describe('dashboardPage', () => {
  pageTestFrame();

  it('reads the seven lists of the year at once and shows its figures', async () => {
    const calls = host({
      get_finance_summary: () => summary(1234567.49, 65000, -15000, 250000),
      list_equipment: () => [equipment('Split', 'hors_service', 'Équipements'), equipment('Chaises', 'bon', 'Mobilier', 30)],
      list_finance_categories: () => [category('depense', 'Fournitures', 'R2')],
      list_transactions: () => [operation({ kind: 'depense', category: 'Fournitures', amount: 65000 })],
      list_budget_lines: () => [budgetLine('depense', 'Fournitures', 50000)],
      list_stock_items: () => [stockItem('Craie', 10, 2)],
      list_partnerships: () => [partnership('Mairie', 'collectivite_locale')],
    });
    render(<DashboardPage onNavigate={() => {}} />);
    expect(calls.map((c) => [c.cmd, c.args])).toEqual([
      ['get_finance_summary', { schoolYear: '2024-2025' }],
      ['list_equipment', {}],
      ['list_finance_categories', { kind: null }],
      ['list_transactions', { schoolYear: '2024-2025' }],
      ['list_budget_lines', { schoolYear: '2024-2025' }],
      ['list_stock_items', { schoolYear: '2024-2025' }],
      ['list_partnerships', { schoolYear: '2024-2025' }],
    ]);
    await settle();
    expect(['Matériel enregistré', 'Recettes', 'Dépenses', 'Solde caisse', 'Solde banque'].map(stat)).toEqual([
      '2', '1 234 567 FCFA', '65 000 FCFA', '-15 000 FCFA', '250 000 FCFA',
    ]);
    expect(cardBody('Dépenses par catégorie').textContent).toBe('Fournitures65 000 FCFA');
    // An amount never breaks before its currency, in a card or beside a bar.
    expectOnOneLine('1 234 567 FCFA');
    expectOnOneLine('65 000 FCFA', cardBody('Dépenses par catégorie'));
    expect(within(cardBody('Budget — prévu vs réalisé par rubrique')).getByText('R2', { selector: 'text' })).toBeTruthy();
    expect(cardBody('État du matériel').textContent).toContain('Hors service1 (50%)');
    expect(cardBody('État des stocks').textContent).toContain('Manquants1 (100%)');
    expect(cardBody('Partenariats par type').textContent).toBe('Collectivité locale1');
  });

  it('with nothing recorded shows zeros and each card\'s empty text', async () => {
    host();
    render(<DashboardPage onNavigate={() => {}} />);
    await settle();
    expect(stat('Matériel enregistré')).toBe('0');
    expect(stat('Solde caisse')).toBe('0 FCFA');
    expect(cardBody('Dépenses par catégorie').textContent).toBe('Aucune dépense enregistrée.');
    expect(cardBody('Budget — prévu vs réalisé par rubrique').textContent).toBe('Aucun budget prévisionnel renseigné.');
    expect(cardBody('Matériel par catégorie').textContent).toBe('Aucun matériel enregistré.');
    expect(cardBody('État du matériel').textContent).toBe('Aucune donnée.');
    expect(cardBody('État des stocks').textContent).toBe('Aucune donnée.');
    expect(cardBody('Partenariats par type').textContent).toBe('Aucun partenariat enregistré.');
    expect(cardBody('Trésorerie cumulée').querySelector('svg')).not.toBeNull();
  });

  it('before the first answer only the money cards wait; a failed load then shows "…", "Données indisponibles." and one error notification', async () => {
    host({ list_stock_items: () => { throw 'database is locked'; } });
    render(<DashboardPage onNavigate={() => {}} />);
    expect(['Matériel enregistré', 'Recettes', 'Solde banque'].map(stat)).toEqual(['0', '…', '…']);
    expect(cardBody('Trésorerie cumulée').querySelector('svg')).not.toBeNull();
    expect(cardBody('Dépenses par catégorie').textContent).toBe('Aucune dépense enregistrée.');
    expect(screen.queryByText('Chargement...')).toBeNull();
    await settle();
    expect(['Matériel enregistré', 'Recettes', 'Solde banque'].map(stat)).toEqual(['…', '…', '…']);
    for (const title of ['Recettes et dépenses cumulées', 'Trésorerie cumulée', 'Dépenses par catégorie', 'État du matériel', 'Partenariats par type'])
      expect(cardBody(title).textContent).toBe('Données indisponibles.');
    expect(document.querySelector('svg.block')).toBeNull();
    expect(toastList()).toEqual([
      ['error', 'Échec du chargement du tableau de bord : database is locked'],
    ]);
    expect(screen.getByRole('alert').textContent).toContain('Échec du chargement du tableau de bord : database is locked');
  });

  it('a late answer for a former school year never replaces the current year\'s figures', async () => {
    const answers: Record<string, (value: FinanceSummary) => void> = {};
    host({
      get_finance_summary: ({ schoolYear }) => new Promise<FinanceSummary>((resolve) => (answers[schoolYear as string] = resolve)),
    });
    render(<DashboardPage onNavigate={() => {}} />);
    setYear('2025-2026');
    answers['2025-2026'](summary(700, 0, 700, 0));
    await settle();
    expect(stat('Recettes')).toBe('700 FCFA');
    answers['2024-2025'](summary(99, 0, 99, 0));
    await settle();
    expect(stat('Recettes')).toBe('700 FCFA');
  });

  it('keeps the former year\'s figures while the new year loads; a failure for the new year drops them', async () => {
    let fail = false;
    host({
      get_finance_summary: ({ schoolYear }) => {
        if (fail) throw 'disk I/O error';
        return summary(schoolYear === '2024-2025' ? 100 : 200, 0, 0, 0);
      },
    });
    render(<DashboardPage onNavigate={() => {}} />);
    await settle();
    expect(stat('Recettes')).toBe('100 FCFA');
    fail = true;
    setYear('2025-2026');
    expect(stat('Recettes')).toBe('100 FCFA');
    await settle();
    expect(stat('Recettes')).toBe('…');
    fail = false;
    fireEvent.click(screen.getByText('Réessayer'));
    await settle();
    expect(stat('Recettes')).toBe('200 FCFA');
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('quick actions only open their page', async () => {
    const calls = host();
    const onNavigate = vi.fn();
    render(<DashboardPage onNavigate={onNavigate} />);
    await settle();
    const before = calls.length;
    for (const label of ['Nouvelle recette', 'Nouvelle dépense', 'Nouveau matériel', 'Mouvement de stock', 'Nouveau partenariat'])
      fireEvent.click(screen.getByText(label));
    expect(onNavigate.mock.calls.flat()).toEqual(['finances', 'finances', 'equipment', 'stock', 'partnerships']);
    expect(calls.length).toBe(before);
  });
});
