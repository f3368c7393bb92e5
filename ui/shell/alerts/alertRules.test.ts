import { describe, expect, it } from 'vitest';
import { budgetLine, category, equipment, operation, stockItem } from '../../testing/records';
import { alertBellLook } from '../AlertBell';
import { alertsOf, type Alert, type AlertSnapshot } from './alertRules';

const snapshot = (parts: Partial<AlertSnapshot>): AlertSnapshot => ({
  equipment: [], stockItems: [], categories: [], transactions: [], budgetLines: [], ...parts,
});
const texts = (alerts: Alert[]) => alerts.map((a) => [a.kind, a.text, a.detail]);

describe('alert rules', () => {
  it.each([
    ['one record to repair, whatever its quantity', [equipment('Chaises', 'a_reparer', 'Mobilier', 30)], '1 matériel à surveiller', ['Chaises']],
    ['two records, plural', [equipment('Ordinateur', 'a_reparer'), equipment('Bon', 'bon'), equipment('Split', 'hors_service')], '2 matériels à surveiller', ['Ordinateur', 'Split']],
  ])('equipment to watch: %s', (_, list, text, names) => {
    expect(alertsOf(snapshot({ equipment: list }))).toEqual([
      { kind: 'equipment', text, detail: 'à réparer ou hors service', names, page: 'equipment' },
    ]);
  });

  it('raises nothing for good equipment or a state outside the two watched ones', () => {
    expect(alertsOf(snapshot({ equipment: [equipment('A', 'bon'), equipment('B', 'A_reparer'), equipment('C', 'perdu')] }))).toEqual([]);
  });

  it.each([
    [[stockItem('Craie', 10, 2)], '1 article de stock manquant', ['Craie']],
    [[stockItem('Craie', 10, 2), stockItem('Encre', 5, 5), stockItem('Papier', 3, 2.5), stockItem('Toner', 1, 0)], '3 articles de stock manquants', ['Craie', 'Papier', 'Toner']],
  ])('missing stock %#: %s', (items, text, names) => {
    expect(alertsOf(snapshot({ stockItems: items }))).toEqual([
      { kind: 'stock', text, detail: 'Consommation prévue supérieure au disponible', names, page: 'stock' },
    ]);
  });

  it('an item whose planned consumption equals what is available is covered, noise of sums included', () => {
    // 0.7 + 0.1 + 0.2 is 0.9999999999999999: a planned 1 is still covered.
    expect(alertsOf(snapshot({ stockItems: [stockItem('Craie', 4, 4), stockItem('Encre', 1, 0.7 + 0.1 + 0.2)] }))).toEqual([]);
  });

  it.each([
    ['an overrun', 50000, [20000, 45000], 'dépassement de 15 000 FCFA — prévu 50 000 FCFA, réalisé 65 000 FCFA'],
    ['an overrun below half a franc', 100, [100.4], 'dépassement de 0 FCFA — prévu 100 FCFA, réalisé 100 FCFA'],
    ['actual equal to planned', 50000, [50000], null],
    ['no positive plan, however much spent', 0, [90000], null],
  ])('budget: %s', (_, planned, amounts, detail) => {
    const alerts = alertsOf(snapshot({
      categories: [category('depense', 'Fournitures', 'R2')],
      budgetLines: [budgetLine('depense', 'Fournitures', planned)],
      transactions: amounts.map((amount) => operation({ kind: 'depense', category: 'Fournitures', amount })),
    }));
    expect(alerts.filter((a) => a.kind === 'budget')).toEqual(
      detail === null ? [] : [{ kind: 'budget', text: 'Fournitures', detail, page: 'budget' }],
    );
  });

  it('an income row above its plan never alerts; a budget line of a deleted category still does', () => {
    const alerts = alertsOf(snapshot({
      categories: [category('recette', 'Subventions')],
      budgetLines: [budgetLine('recette', 'Subventions', 1000), budgetLine('depense', 'Ancien poste', 50000)],
      transactions: [
        operation({ kind: 'recette', category: 'Subventions', amount: 9000 }),
        operation({ kind: 'depense', category: 'Ancien poste', amount: 20000, account: 'banque' }),
        operation({ kind: 'depense', category: 'Ancien poste', amount: 45000, account: 'banque' }),
        operation({ kind: 'recette', category: 'Subventions', amount: 70000, account: 'banque' }),
      ],
    }));
    expect(texts(alerts.filter((a) => a.kind === 'budget'))).toEqual([['budget', 'Ancien poste', 'dépassement de 15 000 FCFA — prévu 50 000 FCFA, réalisé 65 000 FCFA']]);
  });

  it.each([
    ['cash below zero', [['recette', 10000, 'caisse'], ['depense', 25000, 'caisse']], [['caisse', 'Solde de caisse négatif', '-15 000 FCFA']]],
    ['a balance of exactly 0', [['recette', 5000, 'caisse'], ['depense', 5000, 'caisse']], []],
    ['a balance of -0.3 still alerts, shown unsigned', [['depense', 0.3, 'caisse']], [['caisse', 'Solde de caisse négatif', '0 FCFA']]],
    ['bank below zero; other kinds take away too', [['recette', 100, 'banque'], ['ajustement', 150, 'banque']], [['banque', 'Solde bancaire négatif', '-50 FCFA']]],
    ['another account counts in neither', [['depense', 700, 'mobile'], ['depense', 1, 'Caisse']], []],
  ])('balances: %s', (_, ops, expected) => {
    const transactions = ops.map(([kind, amount, account]) =>
      operation({ kind: kind as string, category: 'X', amount: amount as number, account: account as string }),
    );
    expect(texts(alertsOf(snapshot({ transactions })))).toEqual(expected);
  });

  it('lists equipment, stock, each overrun in row order, cash, then bank', () => {
    const alerts = alertsOf(snapshot({
      equipment: [equipment('Split', 'hors_service')],
      stockItems: [stockItem('Craie', 2, 1)],
      categories: [category('depense', 'Entretien', 'R3'), category('depense', 'Fournitures', 'R2')],
      budgetLines: [budgetLine('depense', 'Fournitures', 10), budgetLine('depense', 'Entretien', 10)],
      transactions: [
        operation({ kind: 'depense', category: 'Fournitures', amount: 20 }),
        operation({ kind: 'depense', category: 'Entretien', amount: 30, account: 'banque' }),
      ],
    }));
    expect(alerts.map((a) => [a.kind, a.text, a.page])).toEqual([
      ['equipment', '1 matériel à surveiller', 'equipment'],
      ['stock', '1 article de stock manquant', 'stock'],
      ['budget', 'Entretien', 'budget'],
      ['budget', 'Fournitures', 'budget'],
      ['caisse', 'Solde de caisse négatif', 'finances'],
      ['banque', 'Solde bancaire négatif', 'finances'],
    ]);
  });
});

describe('the bell', () => {
  const alerts = (n: number) => Array.from({ length: n }, (): Alert => ({ kind: 'budget', text: 'X', detail: 'y', page: 'budget' }));
  it.each([
    [0, { title: 'Aucune alerte', badge: null }],
    [1, { title: '1 point à surveiller', badge: '1' }],
    [2, { title: '2 points à surveiller', badge: '2' }],
    [9, { title: '9 points à surveiller', badge: '9' }],
    [10, { title: '10 points à surveiller', badge: '9+' }],
  ])('with %i alerts after a load', (n, look) => {
    expect(alertBellLook({ alerts: alerts(n), loading: false, error: null })).toEqual(look);
  });

  it('never says "Aucune alerte" before a first load or after a failed one', () => {
    expect(alertBellLook({ alerts: [], loading: true, error: null })).toEqual({ title: 'Chargement des alertes...', badge: null });
    expect(alertBellLook({ alerts: [], loading: true, error: 'disk I/O error' })).toEqual({
      title: 'Alertes indisponibles : disk I/O error', badge: '!',
    });
    expect(alertBellLook({ alerts: [], loading: false, error: 'disk I/O error' }).title).toBe('Alertes indisponibles : disk I/O error');
    // With alerts still known from an earlier load, the bell keeps counting them.
    expect(alertBellLook({ alerts: alerts(3), loading: false, error: 'disk I/O error' })).toEqual({
      title: '3 points à surveiller', badge: '3',
    });
  });
});
