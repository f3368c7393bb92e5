// Inside the expense form: a new custom rubrique (R10, R11, ...) made from its title.
import { useState } from 'react';
import { api } from '../shell/commands';
import { errorText } from '../shell/errorText';
import type { Rubrique } from '../shell/records';
import { toastStore } from '../shell/toastStore';
import { InlineAddRow } from './InlineAddRow';

export function RubriquePanel({ onAdded }: { onAdded: (rubrique: Rubrique) => void }) {
  const [title, setTitle] = useState('');
  const toasts = toastStore.getState();

  const add = async () => {
    const trimmed = title.trim();
    if (!trimmed) {
      toasts.push('Saisissez un intitulé.', 'error');
      return;
    }
    try {
      const rubrique = await api.addCustomRubrique(trimmed);
      setTitle('');
      onAdded(rubrique);
      toasts.push(`Rubrique ${rubrique.code} créée.`, 'success');
    } catch (error) {
      toasts.push(`Échec de la création : ${errorText(error)}`, 'error');
    }
  };

  return (
    <div className="rounded-lg border border-[var(--border)] bg-[var(--surface-2)] p-3">
      <InlineAddRow
        label="Nouvelle rubrique"
        placeholder="Intitulé de la nouvelle rubrique..."
        value={title}
        onChange={setTitle}
        onAdd={() => void add()}
      />
    </div>
  );
}
