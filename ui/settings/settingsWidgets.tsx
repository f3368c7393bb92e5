// Small pieces the settings page's cards share.
import type { ReactNode } from 'react';
import { Save } from 'lucide-react';
import { useReportedSave } from '../shell/reportedCall';
import { UiButton } from '../shell/widgets';
import { useSavedFlag } from './useSavedFlag';

export function CardNote({ children }: { children: ReactNode }) {
  return <p className="text-[0.875rem] text-[var(--text-muted)]">{children}</p>;
}

// A card's "Enregistrer": runs the card's save, disabled while it runs, reads "Enregistré" for a
// moment after a success and says a failure in a notification.
export function SaveButton({ save }: { save: () => Promise<unknown> }) {
  const [saved, showSaved] = useSavedFlag();
  const { saving, save: send } = useReportedSave();
  const onClick = async () => {
    if (await send(save)) showSaved();
  };
  return (
    <UiButton onClick={() => void onClick()} disabled={saving}>
      <Save size={16} aria-hidden />
      {saved ? 'Enregistré' : 'Enregistrer'}
    </UiButton>
  );
}
