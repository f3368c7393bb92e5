// The drawer of one record's history. Its body is keyed by the record's id: another record
// starts afresh (its own lists, forms, filters and expense post, never the former record's, even
// while its own lists load or after they fail to, whose buttons would act on that record), while
// a reloaded copy of the same record keeps them.
import { Fragment, type ReactNode } from 'react';
import { ArrowLeftRight } from 'lucide-react';
import { Drawer, type DrawerProps } from '../shell/widgets';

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
