// Small pieces the report views share: the colour dot, a category in its colour, the muted note of an empty report, the
// table frame with its header row, and a paged list.
import type { ReactNode } from 'react';
import { categoryColor } from '../finance/financeConstants';
import type { Paging } from '../shell/usePaging';
import { oneLine, Pager } from '../shell/widgets';

export function Dot({ color }: { color: string }) {
  return <span aria-hidden className="size-2.5 shrink-0 rounded-full" style={{ background: color }} />;
}

interface CategoryLabelProps {
  kind: string;
  label: string;
  rubriques: ReadonlyMap<string, string>;
  dark: boolean;
}

export function CategoryLabel({ kind, label, rubriques, dark }: CategoryLabelProps) {
  const colour = categoryColor(kind, label, rubriques, dark);
  return (
    <span className="flex items-center gap-2">
      <Dot color={colour} />
      <span style={{ color: colour }}>{label}</span>
    </span>
  );
}

export function MutedNote({ children }: { children: ReactNode }) {
  return <p className="px-5 py-8 text-center text-[0.875rem] text-[var(--text-muted)]">{children}</p>;
}

export interface ReportColumn {
  label: string;
  right?: boolean; // amounts
}

export function ReportTable({ columns, children }: { columns: readonly ReportColumn[]; children: ReactNode }) {
  return (
    <table className="w-full text-left text-[0.875rem]">
      <thead className="sticky top-0 bg-[var(--surface-2)] text-[0.75rem] tracking-[0.025em] text-[var(--text-muted)] uppercase">
        <tr>
          {columns.map((column) => (
            <th key={column.label} scope="col" className={`px-4 py-2.5 font-medium ${column.right ? 'text-right' : ''}`}>
              {column.label}
            </th>
          ))}
        </tr>
      </thead>
      <tbody>{children}</tbody>
    </table>
  );
}

export const rowClass = 'border-t border-[var(--border)] text-[var(--text-primary)]';
export const cellClass = 'px-4 py-2';
export const amountCellClass = `px-4 py-2 text-right ${oneLine} tabular-nums`;

// A list of one page of items, each drawn as its <li>, then the pages.
export function PagedList<T>({ label, paging, children }: { label: string; paging: Paging<T>; children: (item: T) => ReactNode }) {
  return (
    <>
      <ul aria-label={label} className="flex flex-col text-[0.875rem]">
        {paging.rows.map(children)}
      </ul>
      <Pager index={paging.index} pages={paging.pages} onChange={paging.setIndex} />
    </>
  );
}
