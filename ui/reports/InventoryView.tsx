// The inventory on screen: one block per category, its first 8 items until the user asks for
// the rest of that group.
import { useMemo } from 'react';
import { equipmentCategories } from '../material/equipmentCategories';
import { seriesColor } from '../shell/palette';
import { inventoryGroups, inventoryHeading, inventoryPreviewSize } from './inventoryReport';
import type { ReportLists } from './reportInput';
import type { ReportView } from './reportView';
import { Dot, MutedNote } from './reportViewParts';

export function InventoryView({ lists, view }: { lists: ReportLists; view: ReportView }) {
  const groups = useMemo(() => inventoryGroups(lists.equipment), [lists.equipment]);
  if (groups.length === 0) return <MutedNote>Aucun matériel enregistré.</MutedNote>;
  return (
    <div className="flex flex-col gap-5 px-5 py-4">
      {groups.map((group) => {
        const colour = seriesColor<string>(group.category, equipmentCategories, view.dark);
        const shown = view.expanded.has(group.category) ? group.items : group.items.slice(0, inventoryPreviewSize);
        const hidden = group.items.length - shown.length;
        return (
          <section key={group.category} aria-label={group.category}>
            <h3 className="mb-2 flex items-center gap-2 text-[0.875rem] font-semibold" style={{ color: colour }}>
              <Dot color={colour} />
              {inventoryHeading(group)}
            </h3>
            <ul className="flex flex-col text-[0.875rem]">
              {shown.map((item) => (
                <li key={item.id} className="flex items-baseline justify-between gap-4 border-t border-[var(--border)] py-1.5 pl-4.5">
                  <span className="text-[var(--text-primary)]">
                    {item.name} <span className="text-[var(--text-muted)]">× {item.quantity}</span>
                  </span>
                  <span className="text-right text-[var(--text-muted)]">
                    {item.acquisition_mode}
                    {item.source ? ` · ${item.source}` : ''}
                  </span>
                </li>
              ))}
            </ul>
            {hidden > 0 && (
              <button
                type="button"
                className="mt-1 ml-4.5 text-[0.8125rem] font-medium text-[var(--accent)] underline-offset-2 hover:underline"
                onClick={() => view.expand(group.category)}
              >
                Afficher les {hidden} autres
              </button>
            )}
          </section>
        );
      })}
    </div>
  );
}
