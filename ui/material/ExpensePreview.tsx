// The line announcing the expense that saving the form will write, under the post it will be
// filed in. The amount comes from the same reading of the form as the save.
import { formatAmount } from '../shell/amounts';

export interface ExpensePreviewProps {
  amount: number;
  post: string;
  rubrique?: string; // named when the post is fixed
}

export function ExpensePreview({ amount, post, rubrique }: ExpensePreviewProps) {
  return (
    <p className="text-[0.8125rem] text-[var(--text-secondary)]">
      Dépense qui sera créée : <strong className="text-[var(--text-primary)]">{formatAmount(amount)}</strong> (poste « {post} »
      {rubrique && `, rubrique ${rubrique}`})
    </p>
  );
}
