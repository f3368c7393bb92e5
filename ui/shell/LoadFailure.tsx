// A page's statement that its data could not be read: the error text and a way to try again,
// in place of figures or lists that would otherwise read as the school's own.
import { TriangleAlert } from 'lucide-react';
import { UiButton } from './widgets';

export function LoadFailure({ message, onRetry }: { message: string; onRetry: () => void }) {
  return (
    <div
      role="alert"
      className="flex items-center gap-3 border border-[var(--critical)] bg-[color-mix(in_oklab,var(--critical)_10%,transparent)] px-4 py-3 text-[0.875rem] text-[var(--critical)]"
    >
      <TriangleAlert size={16} className="shrink-0" />
      <span className="min-w-0 flex-1">{message}</span>
      <UiButton variant="secondary" size="sm" onClick={onRetry}>
        Réessayer
      </UiButton>
    </div>
  );
}
