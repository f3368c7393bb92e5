import { describe, expect, it } from 'vitest';
import { stockCoverage } from '../../material/stockQuantities';
import { budgetLine, category, equipment, operation, partnership, stockItem } from '../../testing/records';
import {
  equipmentByCategory, equipmentStates, expenseBars, monthlyMoney, partnershipTypes, rubriqueRows,
} from './dashboardFigures';
import { monthKeyInSchoolYear, schoolYearMonths } from './schoolYearMonths';

const months = schoolYearMonths('2024-2025');

describe('months of the school year', () => {
  it('runs from October of the first year to September of the second', () => {
    expect(months.map((m) => m.key)).toEqual([
      '2024-10', '2024-11', '2024-12', '2025-01', '2025-02', '2025-03', '2025-04', '2025-05', '2025-06', '2025-07', '2025-08', '2025-09',
    ]);
    expect(months.map((m) => m.label)).toEqual(['Oct', 'Nov', 'Déc', 'Jan', 'Fév', 'Mar', 'Avr', 'Mai', 'Juin', 'Juil', 'Août', 'Sep']);
  });

  it.each([['Année test'], ['0-1'], ['']])('a year text %j without a leading number starts this calendar year', (text) => {
    const keys = schoolYearMonths(text, new Date(2031, 4, 2)).map((m) => m.key);
    expect([keys[0], keys[11]]).toEqual(['2031-10', '2032-09']);
  });

  it.each([
    ['2024-08-31', '2024-10'],
    ['2024-09-30', '2024-10'],
    ['', '2024-10'],
    ['2024-12-01', '2024-12'],
    ['2025-09-30', '2025-09'],
    ['2025-10-01', '2025-09'],
    ['2026-03-15', '2025-09'],
  ])('an operation dated %j counts in %s', (date, key) => expect(monthKeyInSchoolYear(date, months)).toBe(key));
});

describe('money by month', () => {
  it('sums income and expense per month and runs the three cumulative lines from zero', () => {
    const money = monthlyMoney(
      [
        operation({ kind: 'recette', category: 'Subventions', amount: 1000, transaction_date: '2024-09-20' }),
        operation({ kind: 'depense', category: 'Fournitures', amount: 300, transaction_date: '2024-10-02' }),
        operation({ kind: 'depense', category: 'Fournitures', amount: 900, transaction_date: '2025-01-10' }),
        operation({ kind: 'ajustement', category: 'X', amount: 5000, transaction_date: '2025-01-10' }),
        operation({ kind: 'recette', category: 'Dons et legs', amount: 50, transaction_date: '2025-12-01' }),
      ],
      months,
    );
    expect(money.income).toEqual([1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50]);
    expect(money.expense).toEqual([300, 0, 0, 900, 0, 0, 0, 0, 0, 0, 0, 0]);
    expect(money.cumulativeIncome).toEqual([1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1050]);
    expect(money.cumulativeExpense.at(-1)).toBe(1200);
    expect(money.cumulativeBalance).toEqual([700, 700, 700, -200, -200, -200, -200, -200, -200, -200, -200, -150]);
  });
});

describe('expense bars', () => {
  const spent = (sums: [string, number][]) =>
    sums.map(([label, amount]) => operation({ kind: 'depense', category: label, amount }));

  it('keeps the seven largest and adds the rest as "Autres"', () => {
    const bars = expenseBars(spent([9, 8, 7, 6, 5, 4, 3, 2, 1].map((n): [string, number] => [`C${n}`, n])));
    expect(bars.map((b) => [b.label, b.value])).toEqual([
      ['C9', 9], ['C8', 8], ['C7', 7], ['C6', 6], ['C5', 5], ['C4', 4], ['C3', 3], ['Autres', 3],
    ]);
  });

  it('has no "Autres" with seven categories or fewer; equal sums keep their first order; income is left out', () => {
    const bars = expenseBars([
      ...spent([['Entretien', 10], ['Fournitures', 40], ['Imprimés', 40], ['Entretien', 30]]),
      operation({ kind: 'recette', category: 'Subventions', amount: 999 }),
    ]);
    expect(bars).toEqual([
      { label: 'Entretien', value: 40 }, { label: 'Fournitures', value: 40 }, { label: 'Imprimés', value: 40 },
    ]);
  });
});

describe('rubrique rows', () => {
  it('adds planned and actual per built-in rubrique, R1 to R9, leaving out custom rubriques and posts without one', () => {
    const rows = rubriqueRows(
      [
        category('recette', 'Subventions'),
        category('depense', 'Entretien', 'R3'),
        category('depense', 'Fournitures', 'R2'),
        category('depense', 'Imprimés', 'R2'),
        category('depense', 'Jumelage', 'R10'),
        category('depense', 'Sans rubrique'),
      ],
      [
        operation({ kind: 'depense', category: 'Fournitures', amount: 700 }),
        operation({ kind: 'depense', category: 'Imprimés', amount: 100 }),
        operation({ kind: 'depense', category: 'Entretien', amount: 250 }),
        operation({ kind: 'depense', category: 'Jumelage', amount: 5000 }),
        operation({ kind: 'depense', category: 'Sans rubrique', amount: 5000 }),
        operation({ kind: 'recette', category: 'Subventions', amount: 8000 }),
      ],
      [budgetLine('depense', 'Fournitures', 500), budgetLine('depense', 'Jumelage', 100), budgetLine('recette', 'Subventions', 9000)],
    );
    expect(rows).toEqual([
      { code: 'R2', planned: 500, actual: 800 },
      { code: 'R3', planned: 0, actual: 250 },
    ]);
  });

  it('is empty with only income budget lines', () => {
    expect(rubriqueRows([category('recette', 'Subventions')], [], [budgetLine('recette', 'Subventions', 100)])).toEqual([]);
  });
});

describe('register, stock and partnership counts', () => {
  it('counts equipment records (not quantities) by category in register order and by state', () => {
    const list = [
      equipment('Ordinateur', 'bon', 'Matériel informatique', 25),
      equipment('Chaise', 'a_reparer', 'Mobilier', 40),
      equipment('Table', 'hors_service', 'Mobilier'),
      equipment('Tracteur', 'perdu', 'Véhicules'),
    ];
    expect(equipmentByCategory(list)).toEqual([
      { label: 'Mobilier', value: 2 },
      { label: 'Matériel informatique', value: 1 },
    ]);
    expect(equipmentStates(list)).toEqual({ bon: 1, a_reparer: 1, hors_service: 1 });
  });

  it('counts an item whose planned consumption equals its stock as covered, noise of sums included', () => {
    const items = [stockItem('Craie', 4, 4), stockItem('Encre', 5, 1), stockItem('Papier', 0, 3), stockItem('Javel', 1, 0.7 + 0.1 + 0.2)];
    expect(stockCoverage(items)).toEqual({ couvert: 3, manquant: 1 });
  });

  it('labels partner types, keeps an unknown one as stored, and sorts by count then first occurrence', () => {
    expect(
      partnershipTypes([
        partnership('ADEPE', 'autre'),
        partnership('Mairie', 'collectivite_locale'),
        partnership('ONG Lumière', 'ong'),
        partnership('Orange', 'mecene'),
        partnership('Région', 'collectivite_locale'),
        partnership('Sonatel', 'mecene'),
        partnership('Truc', 'constructor'),
      ]),
    ).toEqual([
      { label: 'Collectivité locale', value: 2 },
      { label: 'Mécène', value: 2 },
      { label: 'Autre', value: 1 },
      { label: 'ong', value: 1 },
      { label: 'constructor', value: 1 },
    ]);
  });
});
