import { describe, expect, it } from 'vitest';
import type { StockItem } from '../shell/records';
import { reportInput, stockItem } from '../testing/records';
import { stockCsv, stockSpec, stockText } from './stockReport';

const item = (name: string, planned: number, available: number, unit: string | null = null, observations: string | null = null): StockItem =>
  ({ ...stockItem(name, planned, available), unit, observations });

// Short, covered, and decimals summed by movements (0.7 + 0.1 + 0.2 where 1 is planned).
const input = reportInput({
  stockItems: [
    item('Craie blanche', 50, 20, 'boîte', 'Réserve, bureau'),
    item('Colle', 10, 15),
    item('Encre', 1.3, 0.7 + 0.1 + 0.2, 'cartouche'),
  ],
});

describe('stock statement', () => {
  it('text: figures with their unit, the shortfall only when above 0, no binary noise', () => {
    expect(stockText(input)).toBe([
      'ÉTAT DES STOCKS — Lycée de Test — 2024-2025',
      '',
      '  Craie blanche...................... prévu 50 boîte — disponible 20 boîte — MANQUANT 30',
      '  Colle.............................. prévu 10 — disponible 15',
      '  Encre.............................. prévu 1.3 cartouche — disponible 1 cartouche — MANQUANT 0.3',
    ].join('\n'));
  });

  it('CSV: the shortfall or 0, empty cells for no unit or observations', () => {
    expect(stockCsv(input)).toBe([
      'Nomenclature,Unité,Prévision consommation,Disponible,Manquant,Observations',
      'Craie blanche,boîte,50,20,30,"Réserve, bureau"',
      'Colle,,10,15,0,',
      'Encre,cartouche,1.3,1,0.3,',
    ].join('\n'));
  });

  it('export description: numbers, "—" for no unit, no signatures', () => {
    expect(stockSpec(input)).toEqual({
      title: 'État des stocks', establishmentName: 'Lycée de Test', schoolYear: '2024-2025', accentColor: '#e34948',
      tables: [{
        head: ['Nomenclature', 'Unité', 'Prévu', 'Disponible', 'Manquant'],
        body: [['Craie blanche', 'boîte', 50, 20, 30], ['Colle', '—', 10, 15, 0], ['Encre', 'cartouche', 1.3, 1, 0.3]],
      }],
    });
  });
});
