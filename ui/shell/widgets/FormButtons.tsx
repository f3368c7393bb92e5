import { UiButton } from './UiButton';

export interface FormButtonsProps {
  saveLabel: string; // "Ajouter" for a new record, "Enregistrer" for a correction
  saving?: boolean; // a save is running: the button waits for it
  onCancel: () => void;
  onSave: () => void;
}

// The foot of a drawer's form: "Annuler" closes it, the main button saves.
export function FormButtons({ saveLabel, saving = false, onCancel, onSave }: FormButtonsProps) {
  return (
    <div className="flex justify-end gap-2 pt-2">
      <UiButton variant="secondary" onClick={onCancel}>
        Annuler
      </UiButton>
      <UiButton onClick={onSave} disabled={saving}>
        {saveLabel}
      </UiButton>
    </div>
  );
}
