// The drawer of one record's history. Its body is keyed by the record's id: another record
// starts afresh (its own lists, forms, filters and expense post, never the former record's, even
// while its own lists load or after they fail to, whose buttons would act on that record), while
// a reloaded copy of the same record keeps them.
import { Fragment, useState, type ReactNode } from 'react';
import { ArrowLeftRight } from 'lucide-react';
import { Drawer, type DrawerProps } from '../shell/widgets';

// The record whose history is open (null: none), as the page last read it: its quantity follows
// the movements through the page's reloads, and it keeps its last copy while the list cannot be
// read or no longer holds it.
export function useHistoryRecord<T extends { id: string }>(list: readonly T[] | null): [T | null, (record: T | null) => void] {
  const [held, setHeld] = useState<T | null>(null);
  const latest = held && list?.find((r) => r.id === held.id);
  if (latest && latest !== held) setHeld(latest);
  return [latest ?? held, setHeld];
}

export interface HistoryDrawerProps<T extends { id: string; name: string }> {
  item: T | null; // null: closed
  accent: string;
  size?: DrawerProps['size'];
  onClose: () => void;
  body: (item: T) => ReactNode;
}

export function HistoryDrawer<T extends { id: string; name: string }>({ item, accent, size, onClose, body }: HistoryDrawerProps<T>) {
  return (
    <Drawer
      open={item !== null}
      onClose={onClose}
      title={item ? `Historique — ${item.name}` : 'Historique'}
      icon={<ArrowLeftRight size={16} />}
      accent={accent}
      size={size}
    >
      {item && <Fragment key={item.id}>{body(item)}</Fragment>}
    </Drawer>
  );
}
