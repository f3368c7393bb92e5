// The stock statement on screen: 12 items per page, available against planned.
import { isShortOfStock, quantityText } from '../material/stockQuantities';
import type { ReportLists } from './reportInput';
import { reportPaging } from './reportPaging';
import type { ReportView } from './reportView';
import { MutedNote, PagedList } from './reportViewParts';

export function StockReportView({ lists, view }: { lists: ReportLists; view: ReportView }) {
  const items = lists.stockItems;
  if (items.length === 0) return <MutedNote>Aucun article de stock enregistré.</MutedNote>;
  return (
    <PagedList label="Articles de stock" paging={reportPaging(view, 'stock', items)}>
      {(item) => (
        <li key={item.id} className="flex items-baseline justify-between gap-4 border-b border-[var(--border)] px-5 py-2">
          <span className="text-[var(--text-primary)]">{item.name}</span>
          <span
            className="text-right whitespace-nowrap tabular-nums"
            style={{ color: isShortOfStock(item) ? 'var(--warning)' : 'var(--good)' }}
          >
            {quantityText(item.available_quantity)} / {quantityText(item.planned_consumption)}
            {item.unit ? ` ${item.unit}` : ''}
          </span>
        </li>
      )}
    </PagedList>
  );
}
