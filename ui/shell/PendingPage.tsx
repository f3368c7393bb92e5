// What a page not built yet shows inside the shell: its title stands in the heading above,
// and this says plainly that nothing works here yet.
import { Construction } from 'lucide-react';
import { EmptyState } from './widgets';

export function PendingPage() {
  return (
    <div className="border border-[var(--border)] bg-[var(--surface-1)]">
      <EmptyState
        icon={<Construction size={32} />}
        title="Cette vue n'est pas encore disponible."
        description="Elle sera ajoutée dans une prochaine version de l'application."
      />
    </div>
  );
}
