// What a page not built yet shows inside the shell: its title stands in the heading above,
// and this says plainly that nothing works here yet.
import { Construction } from 'lucide-react';
import { EmptyState, Panel } from './widgets';

export function PendingPage() {
  return (
    <Panel>
      <EmptyState
        icon={<Construction size={32} />}
        title="Cette vue n'est pas encore disponible."
        description="Elle sera ajoutée dans une prochaine version de l'application."
      />
    </Panel>
  );
}
