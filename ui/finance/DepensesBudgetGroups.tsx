// The expense posts of the Budget page, grouped by rubrique: each group with its code badge,
// title, sums and execution bar, then one line per post with its editable planned amount.
import type { ReactNode } from 'react';
import { TrendingDown } from 'lucide-react';
import { formatAmount } from '../shell/amounts';
import { contrastTextColor } from '../shell/contrast';
import { seriesColor } from '../shell/palette';
import type { BudgetSummaryRow, Rubrique } from '../shell/records';
import { useTheme } from '../shell/theme';
import { useGrowingSlice } from '../shell/useGrowingSlice';
import { Card } from '../shell/widgets';
import { expenseGroups, type ExpenseGroup } from './budgetFigures';
import { amountCell, bodyCell, muted } from './budgetTableStyles';
import { Execution } from './ExecutionBar';
import { officialRubriqueCodes } from './financeConstants';
import { PlannedActual } from './PlannedActual';

export const expenseColor = '#e0433d';

export interface DepensesBudgetGroupsProps {
  rows: readonly BudgetSummaryRow[]; // the shown expense rows
  hasRows: boolean; // some expense row exists, shown or not
  rubriqueOf: ReadonlyMap<string, string>;
  rubriques: readonly Rubrique[];
  plannedField: (row: BudgetSummaryRow) => ReactNode;
  accent: string;
}

// The posts are drawn a slice at a time: a school whose operations name hundreds of posts (an
// expense filed under each equipment name) spent half a second laying out their rows, with
// their fields, before the page showed. A group's sums always cover all its posts.
const rowSlice = 150;

interface GroupCardProps {
  group: ExpenseGroup;
  rows: readonly BudgetSummaryRow[]; // the group's posts drawn so far
  plannedField: DepensesBudgetGroupsProps['plannedField'];
  accent: string;
}

function GroupCard({ group, rows, plannedField, accent }: GroupCardProps) {
  const dark = useTheme() === 'dark';
  const color = seriesColor<string>(group.code, officialRubriqueCodes, dark);
  return (
    <section aria-label={`${group.code} — ${group.title}`} className="overflow-hidden border border-[var(--border)] bg-[var(--surface-1)] shadow-sm">
      <header
        className="flex flex-wrap items-center gap-3 border-b border-[var(--border)] px-5 py-3"
        style={{ background: `color-mix(in srgb, ${color} 7%, transparent)` }}
      >
        <span className="rounded-md px-2 py-0.5 text-[0.75rem] font-bold" style={{ background: color, color: contrastTextColor(color) }}>
          {group.code}
        </span>
        <h3 className="min-w-0 flex-1 font-semibold text-[var(--text-primary)]">{group.title}</h3>
        <PlannedActual planned={group.planned} actual={group.actual} />
        {group.planned > 0 && <Execution planned={group.planned} actual={group.actual} accent={accent} />}
      </header>
      {/* Positioned, so that WebKitGTK keeps the hidden head inside rather than widening the page. */}
      <div className="relative overflow-x-auto">
        <table className="w-full min-w-[40rem] table-fixed">
          <colgroup>
            <col className="w-1/3" />
            <col className="w-[11rem]" />
            <col className="w-[11rem]" />
            <col />
          </colgroup>
          <thead className="sr-only">
            <tr>
              <th>Poste</th>
              <th>Prévu (FCFA)</th>
              <th>Réalisé</th>
              <th>Exécution</th>
            </tr>
          </thead>
          <tbody>
            {rows.map((row) => (
              <tr key={row.category} className="border-b border-[var(--border)] last:border-b-0">
                <td className={bodyCell}>{row.category}</td>
                <td className={bodyCell}>{plannedField(row)}</td>
                <td className={amountCell}>{formatAmount(row.actual_amount)}</td>
                <td className={bodyCell}>
                  <Execution planned={row.planned_amount} actual={row.actual_amount} accent={accent} />
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </section>
  );
}

// The groups in order with the posts of the first `count`; a group not reached is left out.
function drawnGroups(groups: readonly ExpenseGroup[], count: number): [ExpenseGroup, BudgetSummaryRow[]][] {
  const drawn: [ExpenseGroup, BudgetSummaryRow[]][] = [];
  let left = count;
  for (const group of groups) {
    if (left <= 0) break;
    const rows = group.rows.slice(0, left);
    left -= rows.length;
    drawn.push([group, rows]);
  }
  return drawn;
}

export function DepensesBudgetGroups({ rows, hasRows, rubriqueOf, rubriques, plannedField, accent }: DepensesBudgetGroupsProps) {
  const { shown, end, more } = useGrowingSlice<HTMLDivElement>(rows.length, rowSlice);
  if (rows.length === 0)
    return (
      <Card title="Dépenses" icon={<TrendingDown size={16} />} accent={expenseColor} className="p-5">
        <p className={`text-[0.875rem] ${muted}`}>
          {hasRows ? 'Aucun poste ne correspond à ces filtres.' : 'Aucune catégorie — ajoutez-en depuis le module Finances.'}
        </p>
      </Card>
    );
  return (
    <div className="flex flex-col gap-3">
      <h2 className="flex items-center gap-2 font-semibold text-[var(--text-primary)]">
        <TrendingDown size={16} className="text-[var(--critical)]" />
        Dépenses par rubrique
      </h2>
      {drawnGroups(expenseGroups(rows, rubriqueOf, rubriques), shown).map(([group, drawn]) => (
        <GroupCard key={group.code} group={group} rows={drawn} plannedField={plannedField} accent={accent} />
      ))}
      {more && <div ref={end} aria-hidden="true" className="h-8" />}
    </div>
  );
}
