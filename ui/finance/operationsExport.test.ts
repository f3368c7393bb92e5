import { describe, expect, it } from 'vitest';
import { operation } from '../testing/records';
import { noFilters } from './operationFilters';
import { operationsExportSpec } from './operationsExport';

const summary = { total_recettes: 9, total_depenses: 9, solde: 0, solde_caisse: -35000, solde_banque: 1234567.5 };

describe('operationsExportSpec', () => {
  it('exports every filtered operation with plain signs, the period totals and the balances to date', () => {
    const operations = [
      operation({
        kind: 'depense', category: 'Papier', amount: 1234.5, transaction_date: '2025-03-01', method: 'cheque', account: 'banque',
        note: '', receipt_number: null, funded_by_category: 'Subventions',
      }),
      operation({ kind: 'recette', category: 'Subventions', amount: 500000, transaction_date: '2025-02-10', method: 'carte', receipt_number: 'R-12', note: 'Tranche 1' }),
    ];
    const spec = operationsExportSpec({
      operations, filters: { ...noFilters, search: ' pap ' }, summary, establishmentName: 'Lycée de Thiès', schoolYear: '2024-2025',
    });
    expect(spec).toEqual({
      title: 'Journal des opérations financières',
      establishmentName: 'Lycée de Thiès',
      schoolYear: '2024-2025',
      accentColor: '#2a78d6',
      filterNote: 'Filtré : recherche « pap »',
      tables: [{
        head: ['Date', 'Type', 'Catégorie', 'Financée par', 'Compte', 'Moyen', 'Pièce', 'Note', 'Montant'],
        body: [
          ['2025-03-01', 'Dépense', 'Papier', 'Subventions', 'banque', 'Chèque', '—', '', '-1 235 FCFA'],
          ['2025-02-10', 'Recette', 'Subventions', '—', 'caisse', 'carte', 'R-12', 'Tranche 1', '+500 000 FCFA'],
        ],
      }],
      summary: [
        { label: 'Recettes (période affichée)', value: '500 000 FCFA' },
        { label: 'Dépenses (période affichée)', value: '1 235 FCFA' },
        { label: 'Solde caisse (à ce jour)', value: '-35 000 FCFA' },
        { label: 'Solde banque (à ce jour)', value: '1 234 568 FCFA' },
        { label: 'Opérations exportées', value: '2' },
      ],
    });
    expect(JSON.stringify(spec)).not.toMatch(/[\u2212\u202f\u00a0]/);
  });

  it('has no filter note and an empty table when nothing is filtered in', () => {
    const spec = operationsExportSpec({ operations: [], filters: noFilters, summary, establishmentName: '', schoolYear: '2024-2025' });
    expect(spec.filterNote).toBeNull();
    expect(spec.tables[0].body).toEqual([]);
    expect(spec.summary?.map((s) => s.value)).toEqual(['0 FCFA', '0 FCFA', '-35 000 FCFA', '1 234 568 FCFA', '0']);
  });
});
