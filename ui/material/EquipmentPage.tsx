// The Matériel page: the equipment register of the establishment (it belongs to no school
// year), filtered, grouped by item, ten rows a page, with its form and history drawers.
import { useMemo, useState } from 'react';
import { Boxes, Plus } from 'lucide-react';
import { ExportButtons } from '../reports/ExportButtons';
import { settingsStore } from '../settings/settingsStore';
import { api } from '../shell/commands';
import { errorText } from '../shell/errorText';
import { LoadFailure } from '../shell/LoadFailure';
import { seriesColor } from '../shell/palette';
import type { Equipment } from '../shell/records';
import { useTheme } from '../shell/theme';
import { toastStore } from '../shell/toastStore';
import { usePageData } from '../shell/usePageData';
import { usePaging } from '../shell/usePaging';
import { EmptyState, FilterChips, IconButton, Pager, SearchBox, TextField } from '../shell/widgets';
import { equipmentCategories } from './equipmentCategories';
import { EquipmentFormDrawer } from './EquipmentFormDrawer';
import { EquipmentHistoryDrawer } from './EquipmentHistoryDrawer';
import {
  equipmentColor, equipmentExportSpec, equipmentPageSize, filterEquipment, noEquipmentFilters, sortEquipment,
  type EquipmentFilters,
} from './equipmentRows';
import { EquipmentTable } from './EquipmentTable';

const fileBaseName = 'inventaire-materiel';

// The form drawer: closed, a new item, or the correction of one record.
type FormState = { open: false } | { open: true; editing: Equipment | null };

export function EquipmentPage() {
  const { data: records, error, reload } = usePageData(api.listEquipment, 'equipment');
  const [filters, setFilters] = useState<EquipmentFilters>(noEquipmentFilters);
  const [form, setForm] = useState<FormState>({ open: false });
  const [historyOf, setHistoryOf] = useState<Equipment | null>(null);
  const dark = useTheme() === 'dark';

  const rows = useMemo(() => sortEquipment(filterEquipment(records ?? [], filters)), [records, filters]);
  const paging = usePaging(rows, equipmentPageSize);
  const setFilter = (field: keyof EquipmentFilters) => (value: string) => {
    setFilters((was) => ({ ...was, [field]: value }));
    paging.setIndex(0);
  };
  // The history follows the record as reloaded, so that its quantity stays current; a record
  // no longer listed keeps its last copy.
  const historyItem = historyOf ? (records?.find((r) => r.id === historyOf.id) ?? historyOf) : null;
  const categoryColor = (category: string) => seriesColor<string>(category, equipmentCategories, dark);

  const chips = records && [
    { value: '', label: `Tous (${records.length})` },
    ...equipmentCategories.map((category) => ({
      value: category,
      label: `${category} (${records.filter((r) => r.category === category).length})`,
      color: categoryColor(category),
    })),
  ];

  const exportSpec = () => {
    const { establishment_name, current_school_year } = settingsStore.getState().settings;
    return equipmentExportSpec(rows, filters, establishment_name, current_school_year);
  };

  async function remove(record: Equipment) {
    if (!window.confirm(`Retirer "${record.name}" de l'inventaire ?`)) return;
    try {
      await api.deleteEquipment(record.id);
    } catch (failure) {
      toastStore.getState().push(`Échec de la suppression : ${errorText(failure)}`, 'error');
      return;
    }
    toastStore.getState().push("Matériel retiré de l'inventaire.", 'info');
    reload();
  }

  return (
    <div className="flex flex-col gap-4">
      {chips && <FilterChips label="Catégories" chips={chips} selected={filters.category} onSelect={setFilter('category')} />}
      <div className="flex flex-wrap items-end gap-3">
        <SearchBox
          value={filters.search}
          onChange={setFilter('search')}
          placeholder="Rechercher un matériel, un emplacement, une source..."
        />
        <TextField label="Acquis à partir du" type="date" value={filters.from} onChange={setFilter('from')} />
        <TextField label="Acquis jusqu'au" type="date" value={filters.to} onChange={setFilter('to')} />
        {/* Counts and exports only of a list actually read: never an empty one standing for it. */}
        {records !== null && <span className="pb-2 text-[0.875rem] text-[var(--text-muted)]">{rows.length} élément(s)</span>}
        <div className="ml-auto flex items-center gap-1 pb-0.5">
          {records !== null && <ExportButtons spec={exportSpec} fileBaseName={fileBaseName} />}
          <IconButton
            icon={<Plus size={18} />}
            title="Ajouter un matériel"
            variant="solid"
            color={equipmentColor}
            onClick={() => setForm({ open: true, editing: null })}
          />
        </div>
      </div>

      {error !== null && <LoadFailure message={`Échec du chargement du matériel : ${error}`} onRetry={reload} />}
      {error === null && (
        <div className="border border-[var(--border)] bg-[var(--surface-1)] shadow-sm">
          {records === null ? (
            <p className="p-8 text-center text-[0.875rem] text-[var(--text-muted)]">Chargement...</p>
          ) : paging.rows.length === 0 ? (
            <EmptyState
              icon={<Boxes size={32} />}
              title="Aucun matériel enregistré"
              description="Ajoutez le patrimoine, les équipements, le mobilier ou les ressources pédagogiques de l'établissement."
            />
          ) : (
            <EquipmentTable
              rows={paging.rows}
              categoryColor={categoryColor}
              onHistory={setHistoryOf}
              onEdit={(record) => setForm({ open: true, editing: record })}
              onDelete={(record) => void remove(record)}
            />
          )}
        </div>
      )}
      {error === null && records !== null && <Pager index={paging.index} pages={paging.pages} onChange={paging.setIndex} />}

      {form.open && (
        <EquipmentFormDrawer editing={form.editing} onClose={() => setForm({ open: false })} onChanged={reload} />
      )}
      <EquipmentHistoryDrawer item={historyItem} onClose={() => setHistoryOf(null)} onChanged={reload} />
    </div>
  );
}
