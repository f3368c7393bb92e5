import { describe, expect, it } from 'vitest';
import { category, operation, reportInput } from '../testing/records';
import { aggregateByCategory, financialCsv, financialSpec, financialText } from './financialStatement';

const fees = "Frais d'inscription (3 000 à 5 000 FCFA)";
const longSource = 'Contribution des collectivités locales et des partenaires au développement';

// Two income sources with and without quantities, a label longer than the column, posts of a
// built-in, a custom and an unknown rubrique, a post without rubrique, an account of neither kind.
const year = reportInput({
  categories: [
    category('recette', 'Subventions'), category('recette', fees), category('depense', 'Papier', 'R2'),
    category('depense', 'Assurance', 'R1'), category('depense', 'Excursion', 'R10'), category('depense', 'Gardiennage', 'R12'),
  ],
  rubriques: [{ code: 'R1', title: 'Fonctionnement' }, { code: 'R2', title: 'Fournitures' }, { code: 'R10', title: 'Sorties' }],
  operations: [
    operation({ kind: 'recette', category: 'Subventions', amount: 1500, account: 'banque' }),
    operation({ kind: 'depense', category: 'Papier', amount: 50, quantity: 0.1, unit_price: 500 }),
    operation({ kind: 'recette', category: fees, amount: 5000, quantity: 2, unit_price: 2500 }),
    operation({ kind: 'depense', category: 'Assurance', amount: 1000, quantity: 1, unit_price: 1000, account: 'banque' }),
    operation({ kind: 'recette', category: 'Subventions', amount: 1500, account: 'banque' }),
    operation({ kind: 'depense', category: 'Papier', amount: 100, quantity: 0.2, unit_price: 500 }),
    operation({ kind: 'depense', category: 'Assurance', amount: 3000, quantity: 2, unit_price: 1500, account: 'banque' }),
    operation({ kind: 'depense', category: 'Excursion', amount: 600, quantity: 1, unit_price: 600 }),
    operation({ kind: 'depense', category: 'Excursion', amount: 400 }),
    operation({ kind: 'depense', category: 'Divers', amount: 200 }),
    operation({ kind: 'depense', category: 'Gardiennage', amount: 250, account: 'autre' }),
    operation({ kind: 'recette', category: longSource, amount: 100 }),
  ],
});

describe('financial statement', () => {
  it('text: official layout, groups in text order ("Autre", R1, R10, R12, R2), summed decimals without noise', () => {
    expect(financialText(year)).toBe([
      'ÉTAT FINANCIER — Lycée de Test — 2024-2025',
      '',
      'A. RECETTES                                          Quantité   Mont. U        Total',
      "  Frais d'inscription (3 000 à 5 000 FCFA)..........        2 2 500 FCFA     5 000 FCFA",
      '  Subventions.......................................        —          —     3 000 FCFA',
      `  ${longSource}        —          —       100 FCFA`,
      '  TOTAL RECETTES                                     8 100 FCFA',
      '',
      'B. DÉPENSES',
      '  Autre : Autre',
      '    Divers..........................................        —          —       200 FCFA',
      '    Sous-total Autre                                     200 FCFA',
      '  R1 : Fonctionnement',
      '    Assurance.......................................        3 1 333 FCFA     4 000 FCFA',
      '    Sous-total R1                                     4 000 FCFA',
      '  R10 : Sorties',
      '    Excursion.......................................        —          —     1 000 FCFA',
      '    Sous-total R10                                     1 000 FCFA',
      '  R12 : Autre',
      '    Gardiennage.....................................        —          —       250 FCFA',
      '    Sous-total R12                                     250 FCFA',
      '  R2 : Fournitures',
      '    Papier..........................................      0.3   500 FCFA       150 FCFA',
      '    Sous-total R2                                     150 FCFA',
      '  TOTAL DÉPENSES                                     5 600 FCFA',
      '',
      'SOLDE CAISSE : 3 750 FCFA',
      'SOLDE BANQUE : -1 000 FCFA',
      'SOLDE GLOBAL : 2 500 FCFA',
    ].join('\n'));
  });

  it('CSV: raw numbers, subtotals per rubrique, no global balance line', () => {
    expect(financialCsv(year)).toBe([
      'Type,Rubrique,Catégorie,Quantité,Montant unitaire,Total',
      "Recette,,Frais d'inscription (3 000 à 5 000 FCFA),2,2500,5000",
      'Recette,,Subventions,,,3000',
      `Recette,,${longSource},,,100`,
      'Dépense,Autre,Divers,,,200',
      'Dépense,Autre,Sous-total Autre,,,200',
      'Dépense,R1,Assurance,3,1333,4000',
      'Dépense,R1,Sous-total R1,,,4000',
      'Dépense,R10,Excursion,,,1000',
      'Dépense,R10,Sous-total R10,,,1000',
      'Dépense,R12,Gardiennage,,,250',
      'Dépense,R12,Sous-total R12,,,250',
      'Dépense,R2,Papier,0.3,500,150',
      'Dépense,R2,Sous-total R2,,,150',
      ',,Total recettes,,,8100',
      ',,Total dépenses,,,5600',
      ',,Solde caisse,,,3750',
      ',,Solde banque,,,-1000',
    ].join('\n'));
  });

  it('export description: income table, one table per group (the first marked B.), summary and signatures', () => {
    const spec = financialSpec(year);
    expect(spec).toMatchObject({
      title: 'Bilan de la gestion financière', establishmentName: 'Lycée de Test', schoolYear: '2024-2025', accentColor: '#e34948',
      signatures: ["Le Chef d'établissement", "L'Intendant / Économe", 'Le Président du Conseil de gestion'],
      summary: [
        { label: 'Total recettes', value: '8 100 FCFA' }, { label: 'Total dépenses', value: '5 600 FCFA' },
        { label: 'Solde caisse', value: '3 750 FCFA' }, { label: 'Solde banque', value: '-1 000 FCFA' },
        { label: 'Solde global', value: '2 500 FCFA' },
      ],
    });
    expect(spec.filterNote).toBeUndefined();
    expect(spec.tables.map((t) => t.heading)).toEqual([
      'A. Recettes', 'B. Dépenses — Autre : Autre', 'R1 : Fonctionnement', 'R10 : Sorties', 'R12 : Autre', 'R2 : Fournitures',
    ]);
    expect(spec.tables[0]).toEqual({
      heading: 'A. Recettes',
      head: ['Source de financement', 'Quantité', 'Mont. U', 'Total'],
      body: [[fees, '2', '2 500 FCFA', '5 000 FCFA'], ['Subventions', '—', '—', '3 000 FCFA'], [longSource, '—', '—', '100 FCFA']],
      foot: ['Total recettes', '', '', '8 100 FCFA'],
    });
    expect(spec.tables[5]).toEqual({
      heading: 'R2 : Fournitures',
      head: ['Poste', 'Quantité', 'Mont. U', 'Total'],
      body: [['Papier', '0.3', '500 FCFA', '150 FCFA']],
      foot: ['Sous-total R2', '', '', '150 FCFA'],
    });
  });

  it('a year without expenses has the income table only; a year without operations an empty one', () => {
    const incomeOnly = financialSpec(reportInput({ operations: [operation({ kind: 'recette', category: 'Dons', amount: 10 })] }));
    expect(incomeOnly.tables.map((t) => t.heading)).toEqual(['A. Recettes']);
    const empty = reportInput({}, '');
    expect(financialSpec(empty).tables).toEqual([
      { heading: 'A. Recettes', head: ['Source de financement', 'Quantité', 'Mont. U', 'Total'], body: [], foot: ['Total recettes', '', '', '0 FCFA'] },
    ]);
    expect(financialText(empty)).toBe([
      'ÉTAT FINANCIER — Établissement — 2024-2025',
      '',
      'A. RECETTES                                          Quantité   Mont. U        Total',
      '  TOTAL RECETTES                                     0 FCFA',
      '',
      'B. DÉPENSES',
      '  TOTAL DÉPENSES                                     0 FCFA',
      '',
      'SOLDE CAISSE : 0 FCFA',
      'SOLDE BANQUE : 0 FCFA',
      'SOLDE GLOBAL : 0 FCFA',
    ].join('\n'));
    expect(financialCsv(empty)).toBe([
      'Type,Rubrique,Catégorie,Quantité,Montant unitaire,Total',
      ',,Total recettes,,,0', ',,Total dépenses,,,0', ',,Solde caisse,,,0', ',,Solde banque,,,0',
    ].join('\n'));
  });
});

describe('aggregateByCategory', () => {
  const op = (category: string, amount: number, quantity: number | null, unit_price: number | null) =>
    operation({ kind: 'depense', category, amount, quantity, unit_price });

  it.each([
    ['one unit price for all: the summed quantity and that price', [op('A', 1500, 3, 500), op('A', 1000, 2, 500)], { quantity: 5, unitPrice: 500, total: 2500 }],
    ['different unit prices: the total over the quantity, rounded', [op('A', 1000, 3, 500), op('A', 1000, 3, 1000 / 3)], { quantity: 6, unitPrice: 333, total: 2000 }],
    ['a unit price missing: the total over the quantity', [op('A', 500, 1, 500), op('A', 700, 1, null)], { quantity: 2, unitPrice: 600, total: 1200 }],
    ['one operation without quantity: neither', [op('A', 500, 1, 500), op('A', 700, null, null)], { quantity: null, unitPrice: null, total: 1200 }],
    ['a zero quantity: neither', [op('A', 500, 0, 500)], { quantity: null, unitPrice: null, total: 500 }],
  ])('%s', (_case, operations, line) => {
    expect(aggregateByCategory(operations, 'depense')).toEqual([{ label: 'A', ...line }]);
  });

  it('largest total first, equal totals in the order of first appearance, the other kind left out', () => {
    const lines = aggregateByCategory([
      op('B', 100, null, null), op('C', 300, null, null), op('A', 100, null, null),
      operation({ kind: 'recette', category: 'R', amount: 1000 }),
    ], 'depense');
    expect(lines.map((l) => l.label)).toEqual(['C', 'B', 'A']);
  });
});
