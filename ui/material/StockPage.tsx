// The Stocks page: the consumable items of the current school year, planned against available,
// with their shortages; items are added, corrected, removed and exported here, and each one's
// movements are kept in its history drawer.
import { useEffect, useMemo, useState } from 'react';
import { History, Pencil, Plus, Trash2 } from 'lucide-react';
import { ExportButtons } from '../reports/ExportButtons';
import { settingsStore } from '../settings/settingsStore';
import { api } from '../shell/commands';
import { errorText } from '../shell/errorText';
import { LoadFailure } from '../shell/LoadFailure';
import { navItemFor, pageColor } from '../shell/navigation';
import type { StockItem } from '../shell/records';
import { useTheme } from '../shell/theme';
import { toastStore } from '../shell/toastStore';
import { usePageData } from '../shell/usePageData';
import { usePaging } from '../shell/usePaging';
import { FilterChips, IconButton, Pager, SearchBox } from '../shell/widgets';
import { StockHistoryDrawer } from './StockHistoryDrawer';
import { StockItemDrawer } from './StockItemDrawer';
import { filterStockItems, stockCounts, stockExportSpec, type StockStatus } from './stockRows';
import { StockTable } from './StockTable';

const itemsPerPage = 10;

export function StockPage() {
  const schoolYear = settingsStore((state) => state.settings.current_school_year);
  const establishmentName = settingsStore((state) => state.settings.establishment_name);
  const { data: items, error, reload } = usePageData(() => api.listStockItems(schoolYear), schoolYear);
  const [status, setStatus] = useState<StockStatus>('all');
  const [search, setSearch] = useState('');
  const [form, setForm] = useState<{ item: StockItem | null } | null>(null);
  const [history, setHistory] = useState<StockItem | null>(null);
  const colour = pageColor(navItemFor('stock'), useTheme());

  const filters = useMemo(() => ({ status, search }), [status, search]);
  const shown = useMemo(() => filterStockItems(items ?? [], filters), [items, filters]);
  const counts = useMemo(() => stockCounts(items ?? []), [items]);
  const paging = usePaging(shown, itemsPerPage);

  // The drawer follows the freshly loaded copy of its item, so its available quantity follows
  // the movements; an item no longer listed stays as it was.
  useEffect(() => {
    if (items) setHistory((held) => held && (items.find((i) => i.id === held.id) ?? held));
  }, [items]);

  const chooseStatus = (value: string) => {
    setStatus(value as StockStatus);
    paging.setIndex(0);
  };
  const searchFor = (text: string) => {
    setSearch(text);
    paging.setIndex(0);
  };

  const remove = async (item: StockItem) => {
    if (!window.confirm(`Retirer "${item.name}" du suivi de stock ?`)) return;
    const toasts = toastStore.getState();
    try {
      await api.deleteStockItem(item.id);
    } catch (e) {
      toasts.push(`Échec de la suppression : ${errorText(e)}`, 'error');
      return;
    }
    toasts.push('Article retiré.', 'info');
    reload();
  };

  const exportSpec = () => stockExportSpec({ items: items ?? [], filters, establishmentName, schoolYear });

  return (
    <div className="flex flex-col gap-4">
      {error !== null ? (
        <LoadFailure message={`Échec du chargement des stocks : ${error}`} onRetry={reload} />
      ) : items === null ? (
        <div className="border border-[var(--border)] bg-[var(--surface-1)] px-4 py-16 text-center text-[0.875rem] text-[var(--text-muted)]">
          Chargement...
        </div>
      ) : (
        <>
          <FilterChips
            label="Statut"
            selected={status}
            onSelect={chooseStatus}
            chips={[
              { value: 'all', label: `Tous (${counts.all})` },
              { value: 'manquant', label: `Manquant (${counts.manquant})`, color: 'var(--warning)' },
              { value: 'couvert', label: `Couvert (${counts.couvert})` },
            ]}
          />
          <div className="flex flex-wrap items-center gap-3">
            <SearchBox value={search} onChange={searchFor} placeholder="Rechercher un article..." />
            <span className="text-[0.875rem] text-[var(--text-muted)]">{shown.length} article(s)</span>
            <div className="ml-auto flex items-center gap-2">
              <ExportButtons spec={exportSpec} fileBaseName={`etat-stocks-${schoolYear}`} />
              <IconButton
                icon={<Plus size={18} />}
                title="Ajouter un article"
                variant="solid"
                color={colour}
                onClick={() => setForm({ item: null })}
              />
            </div>
          </div>
          <div className="border border-[var(--border)] bg-[var(--surface-1)]">
            <StockTable
              rows={paging.rows}
              allItems={items}
              actions={(item) => (
                <>
                  <IconButton
                    icon={<History size={16} />}
                    title="Historique (achats, consommation, ajustements)"
                    color={colour}
                    size="sm"
                    onClick={() => setHistory(item)}
                  />
                  <IconButton icon={<Pencil size={16} />} title="Modifier" size="sm" onClick={() => setForm({ item })} />
                  <IconButton
                    icon={<Trash2 size={16} />}
                    title="Retirer"
                    variant="danger"
                    size="sm"
                    onClick={() => void remove(item)}
                  />
                </>
              )}
            />
            <Pager index={paging.index} pages={paging.pages} onChange={paging.setIndex} />
          </div>
        </>
      )}
      {form && (
        <StockItemDrawer
          item={form.item}
          schoolYear={schoolYear}
          accent={colour}
          onClose={() => setForm(null)}
          onSaved={() => {
            setForm(null);
            reload();
          }}
        />
      )}
      <StockHistoryDrawer item={history} accent={colour} onClose={() => setHistory(null)} onChanged={reload} />
    </div>
  );
}
