// An input and its "Ajouter" button, inside the form's category and rubrique panels.
import { UiButton } from '../shell/widgets';

export interface InlineAddRowProps {
  label: string; // the input's accessible name; the placeholder shows on screen
  placeholder: string;
  value: string;
  onChange: (text: string) => void;
  onAdd: () => void;
}

export function InlineAddRow({ label, placeholder, value, onChange, onAdd }: InlineAddRowProps) {
  return (
    <div className="flex items-center gap-2">
      <input
        aria-label={label}
        value={value}
        placeholder={placeholder}
        onChange={(event) => onChange(event.target.value)}
        className="min-w-0 flex-1 rounded-lg border border-[var(--border)] bg-[var(--surface-2)] px-3 py-1.5 text-[0.875rem] text-[var(--text-primary)] outline-none focus:border-[var(--accent)] focus:ring-2 focus:ring-[var(--accent)]/20"
      />
      <UiButton size="sm" onClick={onAdd}>
        Ajouter
      </UiButton>
    </div>
  );
}
