// "Poste de dépense": files the expense of a priced entry or purchase under an official post
// instead of the item's name, with a post proposed from that name.
import { useEffect, useRef, useState } from 'react';
import { api } from '../shell/commands';
import type { FinanceCategory } from '../shell/records';
import { SelectField } from '../shell/widgets';
import { sortExpensePosts, suggestExpensePost } from './expensePost';

export interface ExpensePostPickerProps {
  itemName: string;
  value: string; // the chosen post's label, or empty for none
  onChange: (label: string) => void;
}

export function ExpensePostPicker({ itemName, value, onChange }: ExpensePostPickerProps) {
  const [posts, setPosts] = useState<FinanceCategory[]>([]);
  const onChangeRef = useRef(onChange);
  onChangeRef.current = onChange;

  useEffect(() => {
    // The former item's post never stands for this one while the posts load, or if they
    // cannot be read: the choice is emptied first, then the proposal replaces it.
    let current = true;
    onChangeRef.current('');
    api.listFinanceCategories('depense').then(
      (categories) => {
        if (!current) return;
        setPosts(sortExpensePosts(categories));
        onChangeRef.current(suggestExpensePost(itemName, categories));
      },
      () => undefined,
    );
    return () => {
      current = false;
    };
  }, [itemName]);

  const options = [
    { value: '', label: `« ${itemName} » (hors canevas)` },
    ...posts.map((c) => ({ value: c.label, label: c.rubrique ? `${c.rubrique} — ${c.label}` : c.label })),
  ];
  return <SelectField label="Poste de dépense" value={value} onChange={onChange} options={options} />;
}
