// Small pieces the settings page's cards share.
import type { ReactNode } from 'react';
import { Save } from 'lucide-react';
import { UiButton } from '../shell/widgets';

export function CardNote({ children }: { children: ReactNode }) {
  return <p className="text-[0.875rem] text-[var(--text-muted)]">{children}</p>;
}

// A card's "Enregistrer", reading "Enregistré" for a moment after a successful save.
export function SaveButton({ saved, onClick }: { saved: boolean; onClick: () => void }) {
  return (
    <UiButton onClick={onClick}>
      <Save size={16} aria-hidden />
      {saved ? 'Enregistré' : 'Enregistrer'}
    </UiButton>
  );
}
