// "Prévu … · Réalisé …", the sums beside a budget card's or group's title.
import { formatAmount } from '../shell/amounts';

export function PlannedActual({ planned, actual }: { planned: number; actual: number }) {
  return (
    <span className="text-[0.8125rem] text-[var(--text-secondary)]">
      Prévu <strong className="text-[var(--text-primary)]">{formatAmount(planned)}</strong>
      {' · '}Réalisé <strong className="text-[var(--text-primary)]">{formatAmount(actual)}</strong>
    </span>
  );
}
