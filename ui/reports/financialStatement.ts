// The financial statement ("Bilan de la gestion financière") in the board's official layout:
// A. income by source, B. expenses rubrique by rubrique with quantity, unit amount, total and
// a subtotal per rubrique; its figures, text, CSV and export description.
import { rubriqueByLabel } from '../finance/financeConstants';
import { roundQuantity, quantityText } from '../material/stockQuantities';
import { formatAmount } from '../shell/amounts';
import type { Transaction } from '../shell/records';
import { csvLines, type CsvCell } from './csvRow';
import { signatureTitles, type ExportSpec, type ExportTable } from './exportSpec';
import { reportExportSpec, titleLine, type ReportInput, type ReportLists } from './reportInput';

export interface CategoryTotal {
  label: string;
  total: number;
}

export interface AggregateLine extends CategoryTotal {
  quantity: number | null; // both null unless every operation of the category has a quantity
  unitPrice: number | null;
}

export interface RubriqueGroup {
  code: string; // "Autre" for the posts that have no rubrique
  title: string;
  total: number;
  lines: AggregateLine[];
}

export interface FinancialStatement {
  incomeLines: AggregateLine[];
  groups: RubriqueGroup[];
  totalIncome: number;
  totalExpenses: number;
  cashBalance: number;
  bankBalance: number;
  globalBalance: number;
}

const sum = (values: readonly number[]) => values.reduce((a, b) => a + b, 0);

// Largest first; equal totals keep their order (the sort is stable).
const byTotal = <T extends CategoryTotal>(rows: T[]) => rows.sort((a, b) => b.total - a.total);

// The operations of one kind by category, in the order each category first appears.
function byCategory(operations: readonly Transaction[], kind: string): Map<string, Transaction[]> {
  const groups = new Map<string, Transaction[]>();
  for (const op of operations) {
    if (op.kind !== kind) continue;
    const list = groups.get(op.category);
    if (list) list.push(op);
    else groups.set(op.category, [op]);
  }
  return groups;
}

// Quantity and unit amount appear only when every operation of the category carries a quantity.
export function aggregateByCategory(operations: readonly Transaction[], kind: string): AggregateLine[] {
  return byTotal([...byCategory(operations, kind)].map(([label, ops]) => {
    const total = sum(ops.map((op) => op.amount));
    if (!ops.every((op) => op.quantity !== null && op.quantity > 0)) return { label, total, quantity: null, unitPrice: null };
    const quantity = roundQuantity(sum(ops.map((op) => op.quantity ?? 0)));
    const price = ops[0].unit_price;
    const common = price !== null && ops.every((op) => op.unit_price === price);
    return { label, total, quantity, unitPrice: common ? price : Math.round(total / quantity) };
  }));
}

// An account other than these two counts in the totals only.
function accountBalance(operations: readonly Transaction[], account: string): number {
  let balance = 0;
  for (const op of operations) {
    if (op.account !== account) continue;
    if (op.kind === 'recette') balance += op.amount;
    else if (op.kind === 'depense') balance -= op.amount;
  }
  return balance;
}

export function financialStatement(lists: ReportLists): FinancialStatement {
  const { operations } = lists;
  const incomeLines = aggregateByCategory(operations, 'recette');
  const expenseLines = aggregateByCategory(operations, 'depense');
  const rubriqueOf = rubriqueByLabel(lists.categories);
  const titles = new Map(lists.rubriques.map((r) => [r.code, r.title]));

  const groups = new Map<string, RubriqueGroup>();
  for (const line of expenseLines) {
    const code = rubriqueOf.get(line.label) ?? 'Autre';
    let group = groups.get(code);
    if (!group) {
      group = { code, title: titles.get(code) ?? 'Autre', total: 0, lines: [] };
      groups.set(code, group);
    }
    group.total += line.total;
    group.lines.push(line);
  }

  const totalIncome = sum(incomeLines.map((c) => c.total));
  const totalExpenses = sum(expenseLines.map((c) => c.total));
  return {
    incomeLines,
    // As text, without the numeric option: "Autre", R1, R10, R11, R2, ..., R9.
    groups: [...groups.values()].sort((a, b) => a.code.localeCompare(b.code, 'fr')),
    totalIncome,
    totalExpenses,
    cashBalance: accountBalance(operations, 'caisse'),
    bankBalance: accountBalance(operations, 'banque'),
    globalBalance: totalIncome - totalExpenses,
  };
}

const quantityOrDash = (line: AggregateLine) => (line.quantity === null ? '—' : quantityText(line.quantity));
const unitOrDash = (line: AggregateLine) => (line.unitPrice === null ? '—' : formatAmount(line.unitPrice));
const totalGap = ' '.repeat(37);

// Income lines and expense lines share their columns: the expense label is indented two more.
function textLine(indent: string, labelWidth: number, line: AggregateLine): string {
  return `${indent}${line.label.padEnd(labelWidth, '.')} ${quantityOrDash(line).padStart(8)} ${unitOrDash(line).padStart(10)} ${formatAmount(line.total).padStart(14)}`;
}

export function financialText(input: ReportInput): string {
  const s = financialStatement(input.lists);
  const lines = [
    titleLine('ÉTAT FINANCIER', input),
    '',
    `${'A. RECETTES'.padEnd(53)}Quantité   Mont. U        Total`,
    ...s.incomeLines.map((line) => textLine('  ', 50, line)),
    `  TOTAL RECETTES${totalGap}${formatAmount(s.totalIncome)}`,
    '',
    'B. DÉPENSES',
  ];
  for (const group of s.groups) {
    lines.push(`  ${group.code} : ${group.title}`);
    for (const line of group.lines) lines.push(textLine('    ', 48, line));
    lines.push(`    Sous-total ${group.code}${totalGap}${formatAmount(group.total)}`);
  }
  lines.push(
    `  TOTAL DÉPENSES${totalGap}${formatAmount(s.totalExpenses)}`,
    '',
    `SOLDE CAISSE : ${formatAmount(s.cashBalance)}`,
    `SOLDE BANQUE : ${formatAmount(s.bankBalance)}`,
    `SOLDE GLOBAL : ${formatAmount(s.globalBalance)}`,
  );
  return lines.join('\n');
}

const csvFigures = (line: AggregateLine): CsvCell[] => [line.quantity ?? '', line.unitPrice ?? '', line.total];

export function financialCsv(input: ReportInput): string {
  const s = financialStatement(input.lists);
  const rows: CsvCell[][] = [['Type', 'Rubrique', 'Catégorie', 'Quantité', 'Montant unitaire', 'Total']];
  for (const line of s.incomeLines) rows.push(['Recette', '', line.label, ...csvFigures(line)]);
  for (const group of s.groups) {
    for (const line of group.lines) rows.push(['Dépense', group.code, line.label, ...csvFigures(line)]);
    rows.push(['Dépense', group.code, `Sous-total ${group.code}`, '', '', group.total]);
  }
  rows.push(
    ['', '', 'Total recettes', '', '', s.totalIncome],
    ['', '', 'Total dépenses', '', '', s.totalExpenses],
    ['', '', 'Solde caisse', '', '', s.cashBalance],
    ['', '', 'Solde banque', '', '', s.bankBalance],
  );
  return csvLines(rows);
}

const specRow = (line: AggregateLine) => [line.label, quantityOrDash(line), unitOrDash(line), formatAmount(line.total)];

export function financialSpec(input: ReportInput): ExportSpec {
  const s = financialStatement(input.lists);
  const tables: ExportTable[] = [
    {
      heading: 'A. Recettes',
      head: ['Source de financement', 'Quantité', 'Mont. U', 'Total'],
      body: s.incomeLines.map(specRow),
      foot: ['Total recettes', '', '', formatAmount(s.totalIncome)],
    },
    ...s.groups.map((group, i) => ({
      heading: `${i === 0 ? 'B. Dépenses — ' : ''}${group.code} : ${group.title}`,
      head: ['Poste', 'Quantité', 'Mont. U', 'Total'],
      body: group.lines.map(specRow),
      foot: [`Sous-total ${group.code}`, '', '', formatAmount(group.total)],
    })),
  ];
  return reportExportSpec(input, 'Bilan de la gestion financière', tables, {
    signatures: signatureTitles,
    summary: [
      { label: 'Total recettes', value: formatAmount(s.totalIncome) },
      { label: 'Total dépenses', value: formatAmount(s.totalExpenses) },
      { label: 'Solde caisse', value: formatAmount(s.cashBalance) },
      { label: 'Solde banque', value: formatAmount(s.bankBalance) },
      { label: 'Solde global', value: formatAmount(s.globalBalance) },
    ],
  });
}
