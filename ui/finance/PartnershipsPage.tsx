// The Partenariats page: the current school year's partners, filtered by type and by text, ten
// to a page, added and corrected in a side drawer, deleted after a confirmation, exported.
import { useState } from 'react';
import { Handshake, Plus } from 'lucide-react';
import { ExportButtons } from '../reports/ExportButtons';
import { settingsStore } from '../settings/settingsStore';
import { api } from '../shell/commands';
import { errorText } from '../shell/errorText';
import { LoadFailure } from '../shell/LoadFailure';
import { navItemFor } from '../shell/navigation';
import type { Partnership } from '../shell/records';
import { useTheme } from '../shell/theme';
import { toastStore } from '../shell/toastStore';
import { usePageData } from '../shell/usePageData';
import { usePaging } from '../shell/usePaging';
import { EmptyState, FilterChips, IconButton, Pager, SearchBox } from '../shell/widgets';
import { newPartnershipForm, PartnershipDrawer, partnershipForm, type PartnershipForm } from './PartnershipDrawer';
import { filterPartnerships, partnershipsExportSpec, partnerTypeCounts } from './partnershipRows';
import { PartnershipTable } from './PartnershipTable';
import { partnerTypes } from './partnerTypes';

// The page's colour in the light theme, its accent in both themes.
export const partnershipsColor = navItemFor('partnerships').color;

const rowsPerPage = 10;

export function PartnershipsPage() {
  const schoolYear = settingsStore((state) => state.settings.current_school_year);
  const establishmentName = settingsStore((state) => state.settings.establishment_name);
  const { data, error, reload } = usePageData(() => api.listPartnerships(schoolYear), schoolYear);
  const [search, setSearch] = useState('');
  const [type, setType] = useState('');
  const [drawerOpen, setDrawerOpen] = useState(false);
  const [editing, setEditing] = useState<Partnership | null>(null);
  const [form, setForm] = useState<PartnershipForm>(newPartnershipForm);
  const [saving, setSaving] = useState(false);
  const dark = useTheme() === 'dark';

  const loaded = data ?? [];
  const filter = { type, search };
  const filtered = filterPartnerships(loaded, filter);
  const paging = usePaging(filtered, rowsPerPage);
  const counts = partnerTypeCounts(loaded);
  const toasts = toastStore.getState();

  // A new filter starts from the first page.
  const changeSearch = (text: string) => {
    setSearch(text);
    paging.setIndex(0);
  };
  const changeType = (value: string) => {
    setType(value);
    paging.setIndex(0);
  };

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
    setSaving(true);
    try {
      if (editing) await api.updatePartnership(editing.id, form);
      else await api.addPartnership(schoolYear, form);
    } catch (failure) {
      toasts.push(`Échec de l'enregistrement : ${errorText(failure)}`, 'error');
      return;
    } finally {
      setSaving(false);
    }
    toasts.push(editing ? 'Partenariat mis à jour.' : 'Partenariat ajouté.', 'success');
    setDrawerOpen(false);
    reload();
  };

  const remove = async (p: Partnership) => {
    if (!window.confirm(`Supprimer le partenariat "${p.name}" ?`)) return;
    try {
      await api.deletePartnership(p.id);
    } catch (failure) {
      toasts.push(`Échec de la suppression : ${errorText(failure)}`, 'error');
      return;
    }
    toasts.push('Partenariat supprimé.', 'info');
    reload();
  };

  const exportSpec = () =>
    partnershipsExportSpec({ rows: filtered, filter, establishmentName, schoolYear, accentColor: partnershipsColor });

  if (error !== null) return <LoadFailure message={`Échec du chargement des partenariats : ${error}`} onRetry={reload} />;
  if (data === null) return <p className="p-8 text-center text-[0.875rem] text-[var(--text-muted)]">Chargement...</p>;

  return (
    <div className="flex flex-col gap-4">
      <FilterChips
        label="Types de partenaires"
        selected={type}
        onSelect={changeType}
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
        <SearchBox value={search} onChange={changeSearch} placeholder="Rechercher un partenaire, un domaine..." />
        <span className="text-[0.875rem] text-[var(--text-muted)]">{filtered.length} partenariat(s)</span>
        <div className="ml-auto flex items-center gap-1">
          <ExportButtons spec={exportSpec} fileBaseName={`partenariats-${schoolYear}`} />
          <IconButton
            icon={<Plus size={18} />}
            title="Ajouter un partenariat"
            variant="solid"
            color={partnershipsColor}
            onClick={openNew}
          />
        </div>
      </div>
      <div className="overflow-x-auto border border-[var(--border)] bg-[var(--surface-1)]">
        {paging.rows.length > 0 ? (
          <PartnershipTable rows={paging.rows} onEdit={openEdit} onDelete={(p) => void remove(p)} />
        ) : data.length === 0 ? (
          <EmptyState
            icon={<Handshake size={32} />}
            title="Aucun partenariat"
            description="Suivez vos partenaires, leur domaine d'intervention et ce qu'ils ont réalisé."
          />
        ) : (
          <EmptyState
            icon={<Handshake size={32} />}
            title="Aucun résultat pour ces filtres"
            description="Essayez un autre mot-clé ou changez de filtre de type."
          />
        )}
      </div>
      <Pager index={paging.index} pages={paging.pages} onChange={paging.setIndex} />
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
    </div>
  );
}
