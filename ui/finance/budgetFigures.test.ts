import { describe, expect, it } from 'vitest';
import type { BudgetSummaryRow, Rubrique } from '../shell/records';
import { budgetLine, category, operation } from '../testing/records';
import { budgetExportSpec } from './budgetExport';
import {
  budgetFigures, budgetFilterNote, carryOverCategory, executionRate, expenseGroups, hasEarlierYear, percentText,
  rubriqueCounts, shownDepenseRows, shownRecetteRows, type BudgetFilter,
} from './budgetFigures';

const rubriques: Rubrique[] = [
  { code: 'R1', title: 'Activités pédagogiques et éducatives' },
  { code: 'R2', title: 'Matériels et fournitures de bureau' },
  { code: 'R3', title: 'Entretien et réparations' },
  { code: 'R10', title: 'Cantine scolaire' },
];

// As the core lists them: income categories first, then expense posts by rubrique code as text.
const categories = [
  category('recette', 'Subventions'),
  category('recette', 'Dons et legs'),
  category('depense', 'Formation des délégués élèves', 'R1'),
  category('depense', 'Repas', 'R10'),
  category('depense', 'Papier', 'R2'),
  category('depense', 'Maintenance/entretien', 'R3'),
  category('depense', 'Réparations fenêtres', 'R3'),
];

const operations = [
  operation({ kind: 'recette', category: 'Subventions', amount: 45 }),
  operation({ kind: 'depense', category: 'Papier', amount: 135 }),
  operation({ kind: 'depense', category: 'Papier', amount: 30, funded_by_category: 'Subventions' }),
  operation({ kind: 'depense', category: 'Repas', amount: 50, funded_by_category: 'Subventions' }),
  operation({ kind: 'depense', category: 'Maintenance/entretien', amount: 20, funded_by_category: '' }),
  // Filed under an equipment name: no category, no rubrique.
  operation({ kind: 'depense', category: 'Ordinateur portable', amount: 120 }),
];

const lines = [
  budgetLine('depense', 'Papier', 100),
  budgetLine('recette', carryOverCategory, 250),
  budgetLine('recette', 'Subventions', 60),
];

const figures = budgetFigures(categories, operations, lines);
const filter = (rubrique: string, search: string): BudgetFilter => ({ rubrique, search });
const labels = (rows: readonly BudgetSummaryRow[]) => rows.map((row) => row.category);

describe('budgetFigures', () => {
  it('puts the carry-over line after the income categories, with its planned amount and nothing actual', () => {
    expect(figures.recetteRows).toEqual([
      { kind: 'recette', category: 'Subventions', planned_amount: 60, actual_amount: 45 },
      { kind: 'recette', category: 'Dons et legs', planned_amount: 0, actual_amount: 0 },
      { kind: 'recette', category: carryOverCategory, planned_amount: 250, actual_amount: 0 },
    ]);
    expect(figures.carryOver).toBe(250);
    expect(budgetFigures(categories, [], []).carryOver).toBe(0);
  });

  it('keeps the post without category among the expense rows, after the categories', () => {
    expect(labels(figures.depenseRows)).toEqual([
      'Formation des délégués élèves', 'Repas', 'Papier', 'Maintenance/entretien', 'Réparations fenêtres', 'Ordinateur portable',
    ]);
  });

  it('totals every row of each kind; the carry-over enters the planned income', () => {
    expect(figures.totals).toEqual({ plannedRecettes: 310, actualRecettes: 45, plannedDepenses: 100, actualDepenses: 355 });
  });

  it('adds up the expenses funded by each income, leaving out those without a funding label', () => {
    expect([...figures.committed]).toEqual([['Subventions', 80]]);
  });

  it('leaves rows of another kind out', () => {
    const odd = budgetFigures([], [operation({ kind: 'virement', category: 'Caisse', amount: 5 })], []);
    expect([odd.recetteRows, odd.depenseRows]).toEqual([[], []]);
  });
});

describe('rates', () => {
  it.each([
    [135, 100, '135%'],
    [45, 60, '75%'],
    [1, 3, '33%'],
    [1, 200, '1%'], // 0.5 rounds up
    [120, 0, '0%'], // nothing planned
    [0, -20, '0%'], // a negative carry-over plans nothing
  ])('%d over %d reads %s', (actual, planned, text) => {
    expect(percentText(executionRate(actual, planned))).toBe(text);
  });
});

describe('hasEarlierYear', () => {
  it('compares years as text', () => {
    expect(hasEarlierYear(['2024-2025'], '2024-2025')).toBe(false);
    expect(hasEarlierYear(['2023-2024', '2024-2025'], '2024-2025')).toBe(true);
    expect(hasEarlierYear(['2025-2026'], '2024-2025')).toBe(false);
  });
});

describe('rubrique chips and filters', () => {
  const shown = (f: BudgetFilter) => labels(shownDepenseRows(figures.depenseRows, figures.rubriqueOf, rubriques, f));

  it('counts the expense rows per rubrique; a post without one has no chip', () => {
    expect([...rubriqueCounts(figures.depenseRows, figures.rubriqueOf)]).toEqual([['R1', 1], ['R10', 1], ['R2', 1], ['R3', 2]]);
  });

  it.each([
    [filter('', ''), ['Formation des délégués élèves', 'Repas', 'Papier', 'Maintenance/entretien', 'Réparations fenêtres', 'Ordinateur portable']],
    [filter('R3', ''), ['Maintenance/entretien', 'Réparations fenêtres']],
    // Every R3 row: its rubrique title holds the term.
    [filter('R3', ' entretien '), ['Maintenance/entretien', 'Réparations fenêtres']],
    [filter('', 'ENTRETIEN'), ['Maintenance/entretien', 'Réparations fenêtres']],
    // Accents count: the title "Entretien et réparations" does not hold "reparations".
    [filter('', 'reparations'), []],
    // The code itself is not searched.
    [filter('', 'r10'), []],
    [filter('', 'cantine'), ['Repas']],
    [filter('', 'portable'), ['Ordinateur portable']],
    [filter('R2', 'repas'), []],
  ])('%j shows %j', (f, expected) => {
    expect(shown(f)).toEqual(expected);
  });

  it('searches the income rows by their label only', () => {
    expect(labels(shownRecetteRows(figures.recetteRows, ' DONS '))).toEqual(['Dons et legs']);
    expect(labels(shownRecetteRows(figures.recetteRows, ''))).toHaveLength(3);
  });

  it.each([
    [filter('', ' '), null],
    [filter('R3', ' entretien '), 'Filtré : Rubrique = R3 · recherche « entretien »'],
    [filter('R10', ''), 'Filtré : Rubrique = R10'],
  ])('the note of %j is %j', (f, note) => {
    expect(budgetFilterNote(f)).toBe(note);
  });
});

describe('expenseGroups', () => {
  it('orders the groups Autre, R1, R10, R2 and sums each over its rows', () => {
    const groups = expenseGroups(figures.depenseRows, figures.rubriqueOf, rubriques);
    expect(groups.map((g) => [g.code, g.title, labels(g.rows), g.planned, g.actual])).toEqual([
      ['Autre', 'Autre dépense', ['Ordinateur portable'], 0, 120],
      ['R1', 'Activités pédagogiques et éducatives', ['Formation des délégués élèves'], 0, 0],
      ['R10', 'Cantine scolaire', ['Repas'], 0, 50],
      ['R2', 'Matériels et fournitures de bureau', ['Papier'], 100, 165],
      ['R3', 'Entretien et réparations', ['Maintenance/entretien', 'Réparations fenêtres'], 0, 20],
    ]);
  });

  it('titles a code missing from the rubrique list "Autre dépense"', () => {
    const groups = expenseGroups(figures.depenseRows, figures.rubriqueOf, []);
    expect(groups.map((g) => g.title)).toEqual(Array(5).fill('Autre dépense'));
  });
});

describe('budgetExportSpec', () => {
  it('lists the shown rows with rates and the summary over every row, whatever the filters', () => {
    const f = filter('R2', 'papier');
    const spec = budgetExportSpec({
      shownRecettes: shownRecetteRows(figures.recetteRows, f.search),
      shownDepenses: shownDepenseRows(figures.depenseRows, figures.rubriqueOf, rubriques, f),
      rubriqueOf: figures.rubriqueOf,
      totals: figures.totals,
      filter: f,
      establishmentName: 'Lycée de Thiès',
      schoolYear: '2024-2025',
      accentColor: '#eb6834',
    });
    expect(spec).toMatchObject({
      title: 'Budget prévisionnel', establishmentName: 'Lycée de Thiès', schoolYear: '2024-2025', accentColor: '#eb6834',
      filterNote: 'Filtré : Rubrique = R2 · recherche « papier »',
      signatures: ["Le Chef d'établissement", "L'Intendant / Économe", 'Le Président du Conseil de gestion'],
    });
    expect(spec.tables).toEqual([
      { heading: 'Recettes', head: ['Source', 'Prévu', 'Réalisé', 'Exécution'], body: [] },
      {
        heading: 'Dépenses',
        head: ['Rubrique', 'Poste', 'Prévu', 'Réalisé', 'Exécution'],
        body: [['R2', 'Papier', '100 FCFA', '165 FCFA', '165%']],
      },
    ]);
    expect(spec.summary).toEqual([
      { label: 'Total prévu recettes', value: '310 FCFA' },
      { label: 'Total prévu dépenses', value: '100 FCFA' },
      { label: 'Solde prévisionnel', value: '210 FCFA' },
      { label: "Taux d'exécution recettes", value: '15%' },
      { label: "Taux d'exécution dépenses", value: '355%' },
    ]);
  });

  it('writes "—" for a row with nothing planned and "Autre" for a post without rubrique', () => {
    const spec = budgetExportSpec({
      shownRecettes: figures.recetteRows,
      shownDepenses: figures.depenseRows,
      rubriqueOf: figures.rubriqueOf,
      totals: figures.totals,
      filter: filter('', ''),
      establishmentName: '',
      schoolYear: '2024-2025',
      accentColor: '#eb6834',
    });
    expect(spec.filterNote).toBeNull();
    expect(spec.tables[0].body).toEqual([
      ['Subventions', '60 FCFA', '45 FCFA', '75%'],
      ['Dons et legs', '0 FCFA', '0 FCFA', '—'],
      [carryOverCategory, '250 FCFA', '0 FCFA', '0%'],
    ]);
    expect(spec.tables[1].body.at(-1)).toEqual(['Autre', 'Ordinateur portable', '0 FCFA', '120 FCFA', '—']);
  });
});
