// Inside the expense form: a new custom rubrique (R10, R11, ...) made from its title.
import { api } from '../shell/commands';
import type { Rubrique } from '../shell/records';
import { toastStore } from '../shell/toastStore';
import { InlineAddRow } from './InlineAddRow';

export function RubriquePanel({ onAdded }: { onAdded: (rubrique: Rubrique) => void }) {
  const add = async (title: string) => {
    const rubrique = await api.addCustomRubrique(title);
    onAdded(rubrique);
    toastStore.getState().push(`Rubrique ${rubrique.code} créée.`, 'success');
  };

  return (
    <div className="rounded-lg border border-[var(--border)] bg-[var(--surface-2)] p-3">
      <InlineAddRow
        label="Nouvelle rubrique"
        placeholder="Intitulé de la nouvelle rubrique..."
        blankRefusal="Saisissez un intitulé."
        failure="Échec de la création"
        add={add}
      />
    </div>
  );
}
