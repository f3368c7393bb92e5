// The form of one partnership in the side drawer: a new one, or the correction of one listed.
import { Handshake } from 'lucide-react';
import type { Partnership } from '../shell/records';
import { Drawer, SelectField, TextField, UiButton } from '../shell/widgets';
import { partnerTypes } from './partnerTypes';

export interface PartnershipForm {
  name: string;
  partner_type: string;
  intervention_domain: string | null;
  realization: string | null;
  comment: string | null;
}

export const newPartnershipForm = (): PartnershipForm => ({
  name: '', partner_type: 'collectivite_locale', intervention_domain: null, realization: null, comment: null,
});

export const partnershipForm = (p: Partnership): PartnershipForm => ({
  name: p.name, partner_type: p.partner_type, intervention_domain: p.intervention_domain, realization: p.realization, comment: p.comment,
});

// An emptied field stores nothing.
const orNull = (text: string) => (text === '' ? null : text);

const typeOptions = partnerTypes.map(({ value, label }) => ({ value, label }));

export interface PartnershipDrawerProps {
  open: boolean;
  editing: boolean;
  form: PartnershipForm;
  saving: boolean;
  accent: string;
  onChange: (form: PartnershipForm) => void;
  onSave: () => void;
  onClose: () => void;
}

export function PartnershipDrawer({ open, editing, form, saving, accent, onChange, onSave, onClose }: PartnershipDrawerProps) {
  const set = (fields: Partial<PartnershipForm>) => onChange({ ...form, ...fields });
  return (
    <Drawer
      open={open}
      onClose={onClose}
      title={editing ? 'Modifier le partenariat' : 'Nouveau partenariat'}
      icon={<Handshake size={16} />}
      accent={accent}
    >
      <div className="flex flex-col gap-4">
        <TextField label="Nom du partenaire" value={form.name} onChange={(name) => set({ name })} />
        <SelectField label="Type" value={form.partner_type} onChange={(partner_type) => set({ partner_type })} options={typeOptions} />
        <TextField
          label="Domaine d'intervention"
          value={form.intervention_domain ?? ''}
          onChange={(text) => set({ intervention_domain: orNull(text) })}
        />
        <TextField label="Réalisation" value={form.realization ?? ''} onChange={(text) => set({ realization: orNull(text) })} />
        <TextField label="Commentaire" value={form.comment ?? ''} onChange={(text) => set({ comment: orNull(text) })} />
        <div className="flex justify-end gap-2 pt-2">
          <UiButton variant="secondary" onClick={onClose}>
            Annuler
          </UiButton>
          <UiButton onClick={onSave} disabled={saving}>
            {editing ? 'Enregistrer' : 'Ajouter'}
          </UiButton>
        </div>
      </div>
    </Drawer>
  );
}
