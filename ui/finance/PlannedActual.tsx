// "Prévu … · Réalisé …", the sums beside a budget card's or group's title.
import { Amount } from '../shell/widgets';

export function PlannedActual({ planned, actual }: { planned: number; actual: number }) {
  return (
    <span className="text-[0.8125rem] text-[var(--text-secondary)]">
      Prévu <Amount value={planned} className="font-bold text-[var(--text-primary)]" />
      {' · '}Réalisé <Amount value={actual} className="font-bold text-[var(--text-primary)]" />
    </span>
  );
}
