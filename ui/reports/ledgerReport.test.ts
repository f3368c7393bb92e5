import { describe, expect, it } from 'vitest';
import { operation, reportInput } from '../testing/records';
import { ledgerCsv, ledgerRows, ledgerSpec, ledgerText } from './ledgerReport';

// Listed newest first, as the core lists them; two share a date and keep their order.
const year = reportInput({
  operations: [
    operation({ kind: 'recette', category: 'Subventions', amount: 1000, transaction_date: '2025-01-10', account: 'banque' }),
    operation({ kind: 'depense', category: 'Papier', amount: 300, transaction_date: '2024-11-05' }),
    operation({ kind: 'depense', category: 'Patrimoine (bâtiments, terrains)', amount: 1500.5, transaction_date: '2024-10-01' }),
    operation({ kind: 'recette', category: 'Frais', amount: 500, transaction_date: '2024-10-01' }),
  ],
});

describe('general ledger', () => {
  it('orders by date, keeps the list order within a date, and runs the balance', () => {
    expect(ledgerRows(year.lists.operations).map((r) => [r.operation.category, r.balance])).toEqual([
      ['Patrimoine (bâtiments, terrains)', -1500.5], ['Frais', -1000.5], ['Papier', -1300.5], ['Subventions', -300.5],
    ]);
  });

  it('text: the account padded so that every sign stands in column 21', () => {
    const text = ledgerText(year);
    expect(text).toBe([
      'GRAND LIVRE — Lycée de Test — 2024-2025',
      '',
      '2024-10-01  caisse  -      1 501 FCFA  Patrimoine (bâtiments, terrains)........ solde: -1 500 FCFA',
      '2024-10-01  caisse  +        500 FCFA  Frais................................... solde: -1 000 FCFA',
      '2024-11-05  caisse  -        300 FCFA  Papier.................................. solde: -1 300 FCFA',
      '2025-01-10  banque  +      1 000 FCFA  Subventions............................. solde: -300 FCFA',
    ].join('\n'));
    for (const line of text.split('\n').slice(2)) expect(line[20]).toMatch(/[+-]/);
  });

  it('CSV: codes and raw numbers; the comma quoted', () => {
    expect(ledgerCsv(year)).toBe([
      'Date,Compte,Type,Catégorie,Montant,Solde',
      '2024-10-01,caisse,depense,"Patrimoine (bâtiments, terrains)",1500.5,-1500.5',
      '2024-10-01,caisse,recette,Frais,500,-1000.5',
      '2024-11-05,caisse,depense,Papier,300,-1300.5',
      '2025-01-10,banque,recette,Subventions,1000,-300.5',
    ].join('\n'));
  });

  it('the three operations of the guide: balances 500, 200 and 1 200', () => {
    const input = reportInput({
      operations: [
        operation({ kind: 'recette', category: 'A', amount: 1000, transaction_date: '2025-01-10' }),
        operation({ kind: 'depense', category: 'B', amount: 300, transaction_date: '2024-11-05' }),
        operation({ kind: 'recette', category: 'C', amount: 500, transaction_date: '2024-10-01' }),
      ],
    });
    expect(ledgerSpec(input)).toEqual({
      title: 'Grand livre', establishmentName: 'Lycée de Test', schoolYear: '2024-2025', accentColor: '#e34948',
      tables: [{
        head: ['Date', 'Compte', 'Type', 'Catégorie', 'Montant', 'Solde'],
        body: [
          ['2024-10-01', 'caisse', 'Recette', 'C', '500 FCFA', '500 FCFA'],
          ['2024-11-05', 'caisse', 'Dépense', 'B', '300 FCFA', '200 FCFA'],
          ['2025-01-10', 'caisse', 'Recette', 'A', '1 000 FCFA', '1 200 FCFA'],
        ],
      }],
    });
    expect(ledgerCsv(input).split('\n').map((line) => line.split(',').at(-1))).toEqual(['Solde', '500', '200', '1200']);
  });

  it('an empty year: the title alone and the CSV head', () => {
    expect(ledgerText(reportInput({}, ''))).toBe('GRAND LIVRE — Établissement — 2024-2025\n');
    expect(ledgerCsv(reportInput({}))).toBe('Date,Compte,Type,Catégorie,Montant,Solde');
  });
});
