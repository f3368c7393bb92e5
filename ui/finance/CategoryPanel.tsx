// Inside the operation form: the categories the category select offers, each removable, and a
// new one added under the form's kind (and, for an expense, its rubrique).
import { useState } from 'react';
import { X } from 'lucide-react';
import { api } from '../shell/commands';
import { errorText } from '../shell/errorText';
import type { FinanceCategory } from '../shell/records';
import { toastStore } from '../shell/toastStore';
import { IconButton } from '../shell/widgets';
import { InlineAddRow } from './InlineAddRow';

export interface CategoryPanelProps {
  kind: string;
  rubrique: string; // the expense's chosen rubrique code
  categories: readonly FinanceCategory[]; // those the select offers
  onAdded: (category: FinanceCategory) => void;
  onDeleted: (category: FinanceCategory) => void;
}

export function CategoryPanel({ kind, rubrique, categories, onAdded, onDeleted }: CategoryPanelProps) {
  const [label, setLabel] = useState('');
  const income = kind === 'recette';
  const toasts = toastStore.getState();

  const add = async () => {
    const trimmed = label.trim();
    if (!trimmed) {
      toasts.push('Saisissez un libellé.', 'error');
      return;
    }
    try {
      onAdded(await api.addFinanceCategory(kind, trimmed, income ? null : rubrique));
      setLabel('');
    } catch (error) {
      toasts.push(`Échec de l'ajout : ${errorText(error)}`, 'error');
    }
  };

  const remove = async (category: FinanceCategory) => {
    const question = `Supprimer la catégorie "${category.label}" ? (les opérations déjà saisies avec ce libellé restent inchangées)`;
    if (!window.confirm(question)) return;
    try {
      await api.deleteFinanceCategory(category.id);
      onDeleted(category);
    } catch (error) {
      toasts.push(`Échec de la suppression : ${errorText(error)}`, 'error');
    }
  };

  return (
    <div className="flex flex-col gap-2 rounded-lg border border-[var(--border)] bg-[var(--surface-2)] p-3">
      <ul className="flex max-h-48 flex-col overflow-y-auto">
        {categories.map((category) => (
          <li key={category.id} className="flex items-center justify-between gap-2 text-[0.875rem] text-[var(--text-primary)]">
            <span className="min-w-0 truncate">{category.label}</span>
            <IconButton
              icon={<X size={14} />}
              title="Supprimer cette catégorie"
              variant="danger"
              size="sm"
              onClick={() => void remove(category)}
            />
          </li>
        ))}
      </ul>
      <InlineAddRow
        label={income ? 'Nouvelle source' : 'Nouveau poste'}
        placeholder={income ? 'Nouvelle source...' : `Nouveau poste pour ${rubrique}...`}
        value={label}
        onChange={setLabel}
        onAdd={() => void add()}
      />
    </div>
  );
}
