import type { ReactNode } from 'react';
import { Drawer } from './Drawer';
import { UiButton } from './UiButton';

export interface FormDrawerProps {
  open?: boolean; // a form mounted afresh at each opening is simply open
  title: string;
  icon?: ReactNode;
  accent?: string;
  saveLabel: string; // "Ajouter" for a new record, "Enregistrer" for a correction
  saving?: boolean; // a save is running: its button waits for it
  onClose: () => void;
  onSave: () => void;
  children: ReactNode; // the fields, top to bottom
}

// A record's form in the side drawer: its fields in one column, then "Annuler", which closes it,
// and the save button.
export function FormDrawer({
  open = true, title, icon, accent, saveLabel, saving = false, onClose, onSave, children,
}: FormDrawerProps) {
  return (
    <Drawer open={open} onClose={onClose} title={title} icon={icon} accent={accent}>
      <div className="flex flex-col gap-4">
        {children}
        <div className="flex justify-end gap-2 pt-2">
          <UiButton variant="secondary" onClick={onClose}>
            Annuler
          </UiButton>
          <UiButton onClick={onSave} disabled={saving}>
            {saveLabel}
          </UiButton>
        </div>
      </div>
    </Drawer>
  );
}
