// The Matériel page: the equipment register of the establishment (it belongs to no school
// year), filtered, grouped by item, ten rows a page, with its form, history and import drawers.
import { useState } from 'react';
import { Boxes, Plus, Upload } from 'lucide-react';
import { ExportButtons } from '../reports/ExportButtons';
import { equipmentImport } from '../reports/imports/equipmentImport';
import { ImportWizard } from '../reports/imports/ImportWizard';
import { settingsStore } from '../settings/settingsStore';
import { api } from '../shell/commands';
import { ListPanel } from '../shell/ListPanel';
import { seriesColor } from '../shell/palette';
import type { Equipment } from '../shell/records';
import { confirmedCall } from '../shell/reportedCall';
import { sharedReads } from '../shell/sharedReads';
import { useTheme } from '../shell/theme';
import { toastStore } from '../shell/toastStore';
import { usePageData } from '../shell/usePageData';
import { useFilteredPaging } from '../shell/usePaging';
import { FilterChips, IconButton, SearchBox, TextField } from '../shell/widgets';
import { equipmentCategories } from './equipmentCategories';
import { EquipmentFormDrawer } from './EquipmentFormDrawer';
import { EquipmentHistoryDrawer } from './EquipmentHistoryDrawer';
import {
  equipmentColor, equipmentExportSpec, equipmentPageSize, filterEquipment, noEquipmentFilters, sortEquipment,
  type EquipmentFilters,
} from './equipmentRows';
import { EquipmentTable } from './EquipmentTable';
import { useHistoryRecord } from './HistoryDrawer';

const fileBaseName = 'inventaire-materiel';

// The register as listed: filtered, then grouped by item.
const sortedEquipment = (records: readonly Equipment[], filters: EquipmentFilters) =>
  sortEquipment(filterEquipment(records, filters));

// The form drawer: closed, a new item, or the correction of one record.
type FormState = { open: false } | { open: true; editing: Equipment | null };

export function EquipmentPage() {
  const { data: records, error, reload } = usePageData(sharedReads.listEquipment, 'equipment');
  const [form, setForm] = useState<FormState>({ open: false });
  const [importing, setImporting] = useState(false);
  const dark = useTheme() === 'dark';

  const { filters, changeFilters, shown: rows, paging } = useFilteredPaging(
    records, noEquipmentFilters, sortedEquipment, equipmentPageSize,
  );
  const setFilter = (field: keyof EquipmentFilters) => (value: string) => changeFilters({ [field]: value });
  const [historyItem, setHistoryOf] = useHistoryRecord(records);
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
    if (!(await confirmedCall(`Retirer "${record.name}" de l'inventaire ?`, () => api.deleteEquipment(record.id)))) return;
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
            icon={<Upload size={16} />}
            title="Importer depuis Excel/CSV"
            color={equipmentColor}
            onClick={() => setImporting(true)}
          />
          <IconButton
            icon={<Plus size={18} />}
            title="Ajouter un matériel"
            variant="solid"
            color={equipmentColor}
            onClick={() => setForm({ open: true, editing: null })}
          />
        </div>
      </div>

      <ListPanel
        all={records}
        error={error}
        failure="Échec du chargement du matériel"
        onRetry={reload}
        paging={paging}
        icon={<Boxes size={32} />}
        empty={{
          title: 'Aucun matériel enregistré',
          description: "Ajoutez le patrimoine, les équipements, le mobilier ou les ressources pédagogiques de l'établissement.",
        }}
      >
        <EquipmentTable
          rows={paging.rows}
          categoryColor={categoryColor}
          onHistory={setHistoryOf}
          onEdit={(record) => setForm({ open: true, editing: record })}
          onDelete={(record) => void remove(record)}
        />
      </ListPanel>

      {form.open && (
        <EquipmentFormDrawer editing={form.editing} onClose={() => setForm({ open: false })} onChanged={reload} />
      )}
      <EquipmentHistoryDrawer item={historyItem} onClose={() => setHistoryOf(null)} onChanged={reload} />
      <ImportWizard
        open={importing}
        onClose={() => setImporting(false)}
        {...equipmentImport()}
        onImported={reload}
      />
    </div>
  );
}
