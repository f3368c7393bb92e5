// An input and its "Ajouter" button, inside the form's category and rubrique panels. The text is
// sent trimmed; a blank one is refused before any call; the field empties once the addition is
// stored, and keeps its text when the core refuses it. "Ajouter" waits while the call runs.
import { useState } from 'react';
import { useReportedSave } from '../shell/reportedCall';
import { toastStore } from '../shell/toastStore';
import { UiButton } from '../shell/widgets';

export interface InlineAddRowProps {
  label: string; // the input's accessible name; the placeholder shows on screen
  placeholder: string;
  blankRefusal: string;
  failure: string; // before the core's text when the addition fails
  add: (text: string) => Promise<void>; // the call, and what follows its success
}

export function InlineAddRow({ label, placeholder, blankRefusal, failure, add }: InlineAddRowProps) {
  const [text, setText] = useState('');
  const { saving, save } = useReportedSave();

  const submit = async () => {
    const trimmed = text.trim();
    if (!trimmed) {
      toastStore.getState().push(blankRefusal, 'error');
      return;
    }
    if (await save(() => add(trimmed), failure)) setText('');
  };

  return (
    <div className="flex items-center gap-2">
      <input
        aria-label={label}
        value={text}
        placeholder={placeholder}
        onChange={(event) => setText(event.target.value)}
        className="min-w-0 flex-1 rounded-lg border border-[var(--border)] bg-[var(--surface-2)] px-3 py-1.5 text-[0.875rem] text-[var(--text-primary)] outline-none focus:border-[var(--accent)] focus:ring-2 focus:ring-[var(--accent)]/20"
      />
      <UiButton size="sm" onClick={() => void submit()} disabled={saving}>
        Ajouter
      </UiButton>
    </div>
  );
}
