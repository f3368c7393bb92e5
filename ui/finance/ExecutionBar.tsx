// The small progress bar of an execution rate: filled up to 100 %, critical when over budget,
// followed by the rounded percentage (which may pass 100).
import { percentText } from './budgetFigures';

export function ExecutionBar({ rate, over, accent }: { rate: number; over: boolean; accent: string }) {
  return (
    <span className="inline-flex items-center gap-2">
      <span className="h-2 w-24 shrink-0 overflow-hidden rounded-full bg-[var(--surface-2)]" aria-hidden>
        <span
          className="block h-full rounded-full"
          style={{ width: `${Math.min(100, rate * 100)}%`, background: over ? 'var(--critical)' : accent }}
        />
      </span>
      <span className={`text-[0.75rem] tabular-nums ${over ? 'text-[var(--critical)]' : 'text-[var(--text-secondary)]'}`}>
        {percentText(rate)}
      </span>
    </span>
  );
}
