// The Stocks page's table of one page of items, or the empty state that stands for it.
import type { ReactNode } from 'react';
import { Archive } from 'lucide-react';
import type { StockItem } from '../shell/records';
import { paletteColor } from '../shell/palette';
import { Badge, EmptyState } from '../shell/widgets';
import { isShortOfStock, quantityWithUnit, stockShortage } from './stockQuantities';

export interface StockTableProps {
  rows: readonly StockItem[]; // the current page
  allItems: readonly StockItem[]; // the year's list: colours by name, and which empty state
  actions: (item: StockItem) => ReactNode;
}

const headers = ['Nomenclature', 'Prévision consommation', 'Disponible', 'Manquant', 'Observations'];

export function StockTable({ rows, allItems, actions }: StockTableProps) {
  if (rows.length === 0) {
    return allItems.length === 0 ? (
      <EmptyState
        icon={<Archive size={32} />}
        title="Aucun article de stock"
        description="Suivez la nomenclature des matières consommables : prévision de consommation face au disponible."
      />
    ) : (
      <EmptyState
        icon={<Archive size={32} />}
        title="Aucun résultat pour ces filtres"
        description="Essayez un autre mot-clé ou changez de filtre de statut."
      />
    );
  }
  // Items of the same name share a colour.
  const names = allItems.map((item) => item.name);
  return (
    <div className="overflow-x-auto">
      <table className="w-full text-left text-[0.875rem]">
        <thead className="bg-[var(--surface-2)] text-[0.75rem] tracking-[0.025em] text-[var(--text-muted)] uppercase">
          <tr>
            {headers.map((header) => (
              <th key={header} scope="col" className="px-4 py-3 font-medium">
                {header}
              </th>
            ))}
            <th scope="col" className="px-4 py-3 text-right font-medium">
              Actions
            </th>
          </tr>
        </thead>
        <tbody>
          {rows.map((item) => (
            <tr key={item.id} className="border-t border-[var(--border)] text-[var(--text-primary)]">
              <td className="px-4 py-3">
                <span className="flex items-center gap-2 font-medium">
                  <span
                    aria-hidden
                    className="size-2.5 shrink-0 rounded-full"
                    style={{ background: paletteColor(item.name, names) }}
                  />
                  {item.name}
                </span>
              </td>
              <td className="px-4 py-3">{quantityWithUnit(item.planned_consumption, item.unit)}</td>
              <td className="px-4 py-3">{quantityWithUnit(item.available_quantity, item.unit)}</td>
              <td className="px-4 py-3">
                {isShortOfStock(item) ? (
                  <Badge variant="warning">{quantityWithUnit(stockShortage(item), item.unit)}</Badge>
                ) : (
                  <Badge variant="good">Couvert</Badge>
                )}
              </td>
              <td className="px-4 py-3 text-[var(--text-secondary)]">{item.observations || '—'}</td>
              <td className="px-4 py-3">
                <div className="flex items-center justify-end gap-1">{actions(item)}</div>
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
