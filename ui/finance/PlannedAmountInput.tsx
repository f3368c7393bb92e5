// The planned-amount field of a budget row: a text field (amounts are read from text), committed
// each time it loses the focus. The page keeps its text.
export interface PlannedAmountInputProps {
  label: string;
  text: string;
  onChange: (text: string) => void;
  onCommit: () => void;
}

export function PlannedAmountInput({ label, text, onChange, onCommit }: PlannedAmountInputProps) {
  return (
    <input
      type="text"
      inputMode="decimal"
      aria-label={label}
      value={text}
      placeholder="0"
      onChange={(event) => onChange(event.target.value)}
      onBlur={onCommit}
      className="w-36 rounded-lg border border-[var(--border)] bg-[var(--surface-2)] px-2.5 py-1.5 text-right text-[0.875rem] text-[var(--text-primary)] tabular-nums outline-none focus:border-[var(--accent)] focus:ring-2 focus:ring-[var(--accent)]/20"
    />
  );
}
