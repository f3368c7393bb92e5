// The Matériel page's form drawer: a new item (one record per state typed) or a correction of
// one record, whose quantity and last maintenance date only the history changes.
import { useState } from 'react';
import { Boxes } from 'lucide-react';
import { api, type EquipmentFields } from '../shell/commands';
import { errorText } from '../shell/errorText';
import { localDateText } from '../shell/localDate';
import type { Equipment } from '../shell/records';
import { useSingleRun } from '../shell/reportedCall';
import { toastStore } from '../shell/toastStore';
import { FormDrawer, ReadOnlyField, SelectField, TextField } from '../shell/widgets';
import { acquisitionModes, equipmentCategories, equipmentStates } from './equipmentCategories';
import { equipmentColor, readStateQuantities } from './equipmentRows';

interface FormRecord {
  category: string;
  name: string;
  location: string;
  condition: string;
  acquisition_date: string;
  acquisition_mode: string;
  source: string;
  notes: string;
}

const newRecord: FormRecord = {
  category: equipmentCategories[0], name: '', location: '', condition: 'bon', acquisition_date: '',
  acquisition_mode: 'achat', source: '', notes: '',
};

const newQuantities: Record<string, string> = { bon: '1', a_reparer: '', hors_service: '' };

const formOf = (r: Equipment): FormRecord => ({
  category: r.category, name: r.name, location: r.location ?? '', condition: r.state,
  acquisition_date: r.acquisition_date ?? '', acquisition_mode: r.acquisition_mode, source: r.source ?? '',
  notes: r.notes ?? '',
});

// Empty texts are stored as null; the name goes as typed.
const fieldsOf = (form: FormRecord): EquipmentFields => ({
  category: form.category, name: form.name, location: form.location || null, condition: form.condition,
  acquisition_date: form.acquisition_date || null, acquisition_mode: form.acquisition_mode,
  source: form.source || null, notes: form.notes || null,
});

const options = (values: readonly string[]) => values.map((value) => ({ value, label: value }));

export interface EquipmentFormDrawerProps {
  editing: Equipment | null; // null: a new item
  onClose: () => void;
  onChanged: () => void; // the register changed: the page reloads it
}

// Mounted afresh at each opening, so every opening starts from the record or the defaults.
export function EquipmentFormDrawer({ editing, onClose, onChanged }: EquipmentFormDrawerProps) {
  const [form, setForm] = useState<FormRecord>(editing ? formOf(editing) : newRecord);
  const [quantities, setQuantities] = useState(newQuantities);
  const { running: saving, run } = useSingleRun();
  const set = (field: keyof FormRecord) => (value: string) => setForm((was) => ({ ...was, [field]: value }));
  const mode = acquisitionModes.find((m) => m.value === form.acquisition_mode) ?? acquisitionModes[0];
  const toasts = toastStore.getState();

  async function saveCorrection(record: Equipment) {
    await api.updateEquipment(record.id, {
      ...fieldsOf(form), quantity: record.quantity, last_maintenance_date: record.last_maintenance_date,
    });
    toasts.push('Matériel mis à jour.', 'success');
  }

  // One record per state, one call after the other. A state's quantity is emptied as soon as
  // its record exists, so that after a later failure a new try makes only the missing ones.
  async function saveNewItem(): Promise<boolean> {
    const reading = readStateQuantities(quantities);
    if (reading.kind === 'refused') {
      toasts.push(reading.message, 'error');
      return false;
    }
    let created = 0;
    try {
      for (const { state, quantity } of reading.quantities) {
        await api.addEquipment({ ...fieldsOf(form), quantity, condition: state });
        created += 1;
        setQuantities((was) => ({ ...was, [state]: '' }));
      }
    } finally {
      if (created > 0 && created < reading.quantities.length) onChanged();
    }
    toasts.push(
      created > 1
        ? `Matériel ajouté à l'inventaire (${created} fiches créées selon l'état).`
        : "Matériel ajouté à l'inventaire.",
      'success',
    );
    return true;
  }

  async function save() {
    if (form.name.trim() === '') {
      toasts.push('Choisissez ou saisissez une désignation.', 'error');
      return;
    }
    try {
      if (editing) await saveCorrection(editing);
      else if (!(await saveNewItem())) return;
      onClose();
      onChanged();
    } catch (error) {
      toasts.push(`Échec de l'enregistrement : ${errorText(error)}`, 'error');
    }
  }

  const lastMaintenance = editing?.last_maintenance_date || 'aucune';
  return (
    <FormDrawer
      title={editing ? 'Modifier le matériel' : 'Nouveau matériel'}
      icon={<Boxes size={16} />}
      accent={equipmentColor}
      saveLabel={editing ? 'Enregistrer' : 'Ajouter'}
      saving={saving}
      onClose={onClose}
      onSave={() => void run(save)}
    >
      <SelectField label="Catégorie" value={form.category} onChange={set('category')} options={options(equipmentCategories)} />
      <TextField label="Désignation" value={form.name} onChange={set('name')} />
      {editing ? (
        <>
          <ReadOnlyField label="Quantité">{editing.quantity} — via l'historique (Entrée/Sortie)</ReadOnlyField>
          <SelectField
            label="État"
            value={form.condition}
            onChange={set('condition')}
            options={equipmentStates}
          />
        </>
      ) : (
        <fieldset className="flex flex-col gap-2">
          <legend className="mb-1 text-[0.875rem] font-medium text-[var(--text-secondary)]">Quantités par état</legend>
          <div className="grid grid-cols-3 gap-3">
            {equipmentStates.map((s) => (
              <TextField
                key={s.value}
                label={s.label}
                value={quantities[s.value]}
                inputMode="numeric"
                onChange={(text) => setQuantities((was) => ({ ...was, [s.value]: text }))}
              />
            ))}
          </div>
          <p className="text-[0.75rem] text-[var(--text-muted)]">
            Une fiche est créée pour chaque état renseigné — au moins un des trois champs est requis.
          </p>
        </fieldset>
      )}
      <TextField label="Emplacement / affectation" value={form.location} onChange={set('location')} />
      <SelectField
        label="Mode d'acquisition"
        value={form.acquisition_mode}
        onChange={set('acquisition_mode')}
        options={acquisitionModes}
      />
      <TextField label={mode.sourceLabel} value={form.source} onChange={set('source')} placeholder={mode.sourcePlaceholder} />
      <TextField
        label="Date d'acquisition"
        type="date"
        value={form.acquisition_date}
        max={localDateText()}
        onChange={set('acquisition_date')}
      />
      {editing && (
        <p className="text-[0.75rem] text-[var(--text-muted)]">
          Dernière maintenance : {lastMaintenance} — ajoutez une intervention depuis l'historique pour la mettre à jour.
        </p>
      )}
      <TextField label="Notes" value={form.notes} onChange={set('notes')} />
    </FormDrawer>
  );
}
