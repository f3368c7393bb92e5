// The list under a history's filters: the current page of rows in bordered boxes, each with its
// delete button, or a word saying why there is none, then the pages.
import type { ReactNode } from 'react';
import { Trash2 } from 'lucide-react';
import type { Paging } from '../shell/usePaging';
import { IconButton, LoadingLine, OneLine, Pager } from '../shell/widgets';

export interface HistoryListProps<T extends { id: string }> {
  label: string; // the list's accessible name
  all: readonly T[] | null; // every row of the record, before the filters; null: not read
  loading: boolean; // nothing read yet; after a failed read the drawer says so
  paging: Paging<T>; // the filtered rows, paged
  noneAtAll: string;
  noneFiltered: string;
  row: (row: T) => ReactNode;
  deleteTitle?: string;
  onDelete: (row: T) => void;
}

export function HistoryList<T extends { id: string }>({
  label, all, loading, paging, noneAtAll, noneFiltered, row, deleteTitle = 'Supprimer', onDelete,
}: HistoryListProps<T>) {
  if (loading) return <LoadingLine />;
  if (all === null) return null;
  if (paging.rows.length === 0) {
    return <p className="py-6 text-center text-[0.875rem] text-[var(--text-muted)]">{all.length > 0 ? noneFiltered : noneAtAll}</p>;
  }
  return (
    <div>
      <ul aria-label={label} className="flex flex-col gap-2">
        {paging.rows.map((r) => (
          <li key={r.id} className="flex items-start gap-3 rounded-lg border border-[var(--border)] px-3 py-2.5 text-[0.875rem]">
            <div className="min-w-0 flex-1">{row(r)}</div>
            <IconButton icon={<Trash2 size={16} />} title={deleteTitle} variant="danger" size="sm" onClick={() => onDelete(r)} />
          </li>
        ))}
      </ul>
      <Pager index={paging.index} pages={paging.pages} onChange={paging.setIndex} />
    </div>
  );
}

// A row's first line: what happened, then its date.
export function HistoryRowHead({ title, date }: { title: string; date: string }) {
  return (
    <div>
      <span className="font-medium text-[var(--text-primary)]">{title}</span>{' '}
      <OneLine className="text-[var(--text-muted)]">{date}</OneLine>
    </div>
  );
}
