import { describe, expect, it } from 'vitest';
import { budgetLine, category, operation, reportInput } from '../testing/records';
import { budgetCsv, budgetSpec, budgetText } from './budgetReport';

// A category without a budget line, a line without a category, an operation of neither.
const input = reportInput({
  categories: [category('recette', 'Subventions'), category('depense', 'Papier', 'R2')],
  budgetLines: [budgetLine('recette', 'Subventions', 500000), budgetLine('depense', 'Ancien poste', 2500.5)],
  operations: [
    operation({ kind: 'recette', category: 'Subventions', amount: 300000 }),
    operation({ kind: 'depense', category: 'Papier', amount: 45000 }),
    operation({ kind: 'depense', category: '+Divers', amount: 1200 }),
  ],
});

describe('budget summary', () => {
  it('text: every row, planned 0 where no line is set', () => {
    expect(budgetText(input)).toBe([
      'SYNTHÈSE BUDGÉTAIRE — Lycée de Test — 2024-2025',
      '',
      'Recette — Subventions............................. prévu 500 000 FCFA / réalisé 300 000 FCFA',
      'Dépense — Papier.................................. prévu 0 FCFA / réalisé 45 000 FCFA',
      'Dépense — Ancien poste............................ prévu 2 501 FCFA / réalisé 0 FCFA',
      'Dépense — +Divers................................. prévu 0 FCFA / réalisé 1 200 FCFA',
    ].join('\n'));
  });

  it('CSV: kind codes and raw amounts', () => {
    expect(budgetCsv(input)).toBe([
      'Type,Catégorie,Prévu,Réalisé',
      'recette,Subventions,500000,300000',
      'depense,Papier,0,45000',
      'depense,Ancien poste,2500.5,0',
      "depense,'+Divers,0,1200",
    ].join('\n'));
  });

  it('export description: labels and formatted amounts, with the signatures', () => {
    expect(budgetSpec(input)).toEqual({
      title: 'Synthèse budgétaire', establishmentName: 'Lycée de Test', schoolYear: '2024-2025', accentColor: '#e34948',
      signatures: ["Le Chef d'établissement", "L'Intendant / Économe", 'Le Président du Conseil de gestion'],
      tables: [{
        head: ['Type', 'Catégorie', 'Prévu', 'Réalisé'],
        body: [
          ['Recette', 'Subventions', '500 000 FCFA', '300 000 FCFA'],
          ['Dépense', 'Papier', '0 FCFA', '45 000 FCFA'],
          ['Dépense', 'Ancien poste', '2 501 FCFA', '0 FCFA'],
          ['Dépense', '+Divers', '0 FCFA', '1 200 FCFA'],
        ],
      }],
    });
  });
});
