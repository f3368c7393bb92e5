// The Stocks page: the consumable items of the current school year, planned against available,
// with their shortages; items are added, corrected, removed and exported here, and each one's
// movements are kept in its history drawer; items also come in from a file through the import.
import { useMemo, useState } from 'react';
import { Archive, History, Pencil, Plus, Trash2, Upload } from 'lucide-react';
import { ExportButtons } from '../reports/ExportButtons';
import { ImportWizard } from '../reports/imports/ImportWizard';
import { stockImport } from '../reports/imports/stockImport';
import { settingsStore } from '../settings/settingsStore';
import { api } from '../shell/commands';
import { ListPanel } from '../shell/ListPanel';
import { navItemFor, pageColor } from '../shell/navigation';
import type { StockItem } from '../shell/records';
import { confirmedCall } from '../shell/reportedCall';
import { sharedReads } from '../shell/sharedReads';
import { useTheme } from '../shell/theme';
import { toastStore } from '../shell/toastStore';
import { usePageData } from '../shell/usePageData';
import { useFilteredPaging } from '../shell/usePaging';
import { FilterChips, IconButton, SearchBox } from '../shell/widgets';
import { useHistoryRecord } from './HistoryDrawer';
import { StockHistoryDrawer } from './StockHistoryDrawer';
import { StockItemDrawer } from './StockItemDrawer';
import { filterStockItems, stockCounts, stockExportSpec, type StockFilters, type StockStatus } from './stockRows';
import { StockTable } from './StockTable';

const itemsPerPage = 10;
const noFilters: StockFilters = { status: 'all', search: '' };

export function StockPage() {
  const schoolYear = settingsStore((state) => state.settings.current_school_year);
  const establishmentName = settingsStore((state) => state.settings.establishment_name);
  const { data: items, error, reload } = usePageData(() => sharedReads.listStockItems(schoolYear), schoolYear);
  const [form, setForm] = useState<{ item: StockItem | null } | null>(null);
  const [importing, setImporting] = useState(false);
  const colour = pageColor(navItemFor('stock'), useTheme());

  const { filters, changeFilters, shown, paging } = useFilteredPaging(items, noFilters, filterStockItems, itemsPerPage);
  const counts = useMemo(() => stockCounts(items ?? []), [items]);

  const [historyItem, setHistory] = useHistoryRecord(items);

  const remove = async (item: StockItem) => {
    if (!(await confirmedCall(`Retirer "${item.name}" du suivi de stock ?`, () => api.deleteStockItem(item.id)))) return;
    toastStore.getState().push('Article retiré.', 'info');
    reload();
  };

  const exportSpec = () => stockExportSpec({ items: items ?? [], filters, establishmentName, schoolYear });

  return (
    <div className="flex flex-col gap-4">
      {items !== null && (
        <>
          <FilterChips
            label="Statut"
            selected={filters.status}
            onSelect={(status) => changeFilters({ status: status as StockStatus })}
            chips={[
              { value: 'all', label: `Tous (${counts.all})` },
              { value: 'manquant', label: `Manquant (${counts.manquant})`, color: 'var(--warning)' },
              { value: 'couvert', label: `Couvert (${counts.couvert})` },
            ]}
          />
          <div className="flex flex-wrap items-center gap-3">
            <SearchBox value={filters.search} onChange={(search) => changeFilters({ search })} placeholder="Rechercher un article..." />
            <span className="text-[0.875rem] text-[var(--text-muted)]">{shown.length} article(s)</span>
            <div className="ml-auto flex items-center gap-2">
              <ExportButtons spec={exportSpec} fileBaseName={`etat-stocks-${schoolYear}`} />
              <IconButton
                icon={<Upload size={16} />}
                title="Importer depuis Excel/CSV"
                color={colour}
                onClick={() => setImporting(true)}
              />
              <IconButton
                icon={<Plus size={18} />}
                title="Ajouter un article"
                variant="solid"
                color={colour}
                onClick={() => setForm({ item: null })}
              />
            </div>
          </div>
        </>
      )}
      <ListPanel
        all={items}
        error={error}
        failure="Échec du chargement des stocks"
        onRetry={reload}
        paging={paging}
        icon={<Archive size={32} />}
        empty={{
          title: 'Aucun article de stock',
          description: 'Suivez la nomenclature des matières consommables : prévision de consommation face au disponible.',
        }}
        noMatch="Essayez un autre mot-clé ou changez de filtre de statut."
      >
        <StockTable
          rows={paging.rows}
          allItems={items ?? []}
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
              <IconButton icon={<Trash2 size={16} />} title="Retirer" variant="danger" size="sm" onClick={() => void remove(item)} />
            </>
          )}
        />
      </ListPanel>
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
      <StockHistoryDrawer item={historyItem} accent={colour} onClose={() => setHistory(null)} onChanged={reload} />
      <ImportWizard
        open={importing}
        onClose={() => setImporting(false)}
        {...stockImport(schoolYear)}
        onImported={reload}
      />
    </div>
  );
}
