// The Partenariats page: the current school year's partners, filtered by type and by text, ten
// to a page, added and corrected in a side drawer, deleted after a confirmation, exported, and
// brought in from a file through the import.
import { useState } from 'react';
import { Handshake, Plus, Upload } from 'lucide-react';
import { ExportButtons } from '../reports/ExportButtons';
import { ImportWizard } from '../reports/imports/ImportWizard';
import { partnershipImport } from '../reports/imports/partnershipImport';
import { settingsStore } from '../settings/settingsStore';
import { api } from '../shell/commands';
import { ListPanel } from '../shell/ListPanel';
import { navItemFor } from '../shell/navigation';
import type { Partnership } from '../shell/records';
import { confirmedCall, useReportedSave } from '../shell/reportedCall';
import { useTheme } from '../shell/theme';
import { toastStore } from '../shell/toastStore';
import { usePageData } from '../shell/usePageData';
import { useFilteredPaging } from '../shell/usePaging';
import { FilterChips, IconButton, SearchBox } from '../shell/widgets';
import { newPartnershipForm, PartnershipDrawer, partnershipForm, type PartnershipForm } from './PartnershipDrawer';
import { filterPartnerships, partnershipsExportSpec, partnerTypeCounts, type PartnershipFilter } from './partnershipRows';
import { PartnershipTable } from './PartnershipTable';
import { partnerTypes } from './partnerTypes';

// The page's colour in the light theme, its accent in both themes.
const partnershipsColor = navItemFor('partnerships').color;

const rowsPerPage = 10;
const noFilter: PartnershipFilter = { type: '', search: '' };

export function PartnershipsPage() {
  const schoolYear = settingsStore((state) => state.settings.current_school_year);
  const establishmentName = settingsStore((state) => state.settings.establishment_name);
  const { data, error, reload } = usePageData(() => api.listPartnerships(schoolYear), schoolYear);
  const [drawerOpen, setDrawerOpen] = useState(false);
  const [editing, setEditing] = useState<Partnership | null>(null);
  const [form, setForm] = useState<PartnershipForm>(newPartnershipForm);
  const [importing, setImporting] = useState(false);
  const { saving, save: send } = useReportedSave();
  const dark = useTheme() === 'dark';

  const { filters, changeFilters, shown: filtered, paging } = useFilteredPaging(data, noFilter, filterPartnerships, rowsPerPage);
  const counts = partnerTypeCounts(data ?? []);
  const toasts = toastStore.getState();

  const openNew = () => {
    setEditing(null);
    setForm(newPartnershipForm());
    setDrawerOpen(true);
  };
  const openEdit = (p: Partnership) => {
    setEditing(p);
    setForm(partnershipForm(p));
    setDrawerOpen(true);
  };

  // Once the change is stored, the list is read again through the page's load: a failure of
  // that read is a failed load, never a failed save (saving again would make a duplicate).
  const save = async () => {
    if (form.name.trim() === '') {
      toasts.push('Saisissez le nom du partenaire.', 'error');
      return;
    }
    const call = () => (editing ? api.updatePartnership(editing.id, form) : api.addPartnership(schoolYear, form));
    if (!(await send(call))) return;
    toasts.push(editing ? 'Partenariat mis à jour.' : 'Partenariat ajouté.', 'success');
    setDrawerOpen(false);
    reload();
  };

  const remove = async (p: Partnership) => {
    if (!(await confirmedCall(`Supprimer le partenariat "${p.name}" ?`, () => api.deletePartnership(p.id)))) return;
    toasts.push('Partenariat supprimé.', 'info');
    reload();
  };

  const exportSpec = () =>
    partnershipsExportSpec({ rows: filtered, filter: filters, establishmentName, schoolYear, accentColor: partnershipsColor });

  return (
    <div className="flex flex-col gap-4">
      {data !== null && (
        <>
          <FilterChips
            label="Types de partenaires"
            selected={filters.type}
            onSelect={(type) => changeFilters({ type })}
            chips={[
              { value: '', label: `Tous (${counts.all})` },
              ...partnerTypes.map((t) => ({
                value: t.value,
                label: `${t.label} (${counts.byType.get(t.value) ?? 0})`,
                color: dark ? t.darkColor : t.color,
              })),
            ]}
          />
          <div className="flex flex-wrap items-center gap-3">
            <SearchBox
              value={filters.search}
              onChange={(search) => changeFilters({ search })}
              placeholder="Rechercher un partenaire, un domaine..."
            />
            <span className="text-[0.875rem] text-[var(--text-muted)]">{filtered.length} partenariat(s)</span>
            <div className="ml-auto flex items-center gap-1">
              <ExportButtons spec={exportSpec} fileBaseName={`partenariats-${schoolYear}`} />
              <IconButton
                icon={<Upload size={16} />}
                title="Importer depuis Excel/CSV"
                color={partnershipsColor}
                onClick={() => setImporting(true)}
              />
              <IconButton
                icon={<Plus size={18} />}
                title="Ajouter un partenariat"
                variant="solid"
                color={partnershipsColor}
                onClick={openNew}
              />
            </div>
          </div>
        </>
      )}
      <ListPanel
        all={data}
        error={error}
        failure="Échec du chargement des partenariats"
        onRetry={reload}
        paging={paging}
        icon={<Handshake size={32} />}
        empty={{
          title: 'Aucun partenariat',
          description: "Suivez vos partenaires, leur domaine d'intervention et ce qu'ils ont réalisé.",
        }}
        noMatch="Essayez un autre mot-clé ou changez de filtre de type."
      >
        <PartnershipTable rows={paging.rows} onEdit={openEdit} onDelete={(p) => void remove(p)} />
      </ListPanel>
      <PartnershipDrawer
        open={drawerOpen}
        editing={editing !== null}
        form={form}
        saving={saving}
        accent={partnershipsColor}
        onChange={setForm}
        onSave={() => void save()}
        onClose={() => setDrawerOpen(false)}
      />
      <ImportWizard
        open={importing}
        onClose={() => setImporting(false)}
        {...partnershipImport(schoolYear)}
        onImported={reload}
      />
    </div>
  );
}
