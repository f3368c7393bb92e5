// The execution of a budget figure: "—" when nothing is planned, else a small progress bar
// filled up to 100 %, critical when over budget (where that is flagged), followed by the rounded
// percentage (which may pass 100).
import { executionRate, percentText } from './budgetFigures';
import { muted } from './budgetTableStyles';

function ExecutionBar({ rate, over, accent }: { rate: number; over: boolean; accent: string }) {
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

export interface ExecutionProps {
  planned: number;
  actual: number;
  accent: string;
  flagOver?: boolean; // an expense above its plan is over budget; an income above it is not
}

export function Execution({ planned, actual, accent, flagOver = true }: ExecutionProps) {
  if (planned <= 0) return <span className={muted}>—</span>;
  const rate = executionRate(actual, planned);
  return <ExecutionBar rate={rate} over={flagOver && rate > 1} accent={accent} />;
}
