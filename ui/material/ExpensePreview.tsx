// The line announcing the expense that saving the form will write, under the post it will be
// filed in. The amount comes from the same reading of the form as the save.
import { Amount } from '../shell/widgets';

export interface ExpensePreviewProps {
  amount: number;
  post: string;
  rubrique?: string; // named when the post is fixed
}

export function ExpensePreview({ amount, post, rubrique }: ExpensePreviewProps) {
  return (
    <p className="text-[0.8125rem] text-[var(--text-secondary)]">
      Dépense qui sera créée : <Amount value={amount} className="font-bold text-[var(--text-primary)]" /> (poste « {post} »
      {rubrique && `, rubrique ${rubrique}`})
    </p>
  );
}
