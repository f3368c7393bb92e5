export interface TextFieldProps {
  label?: string;
  value: string;
  onChange: (text: string) => void;
  placeholder?: string;
  type?: 'text' | 'date';
  max?: string;
  disabled?: boolean;
  // Amounts and quantities are text fields read by the page (see numberText.ts).
  inputMode?: 'decimal' | 'numeric';
}

// The look of every typed field (text, date, password).
export const fieldInputClass =
  'rounded-lg border border-[var(--border)] bg-[var(--surface-2)] px-3 py-2 text-[var(--text-primary)] outline-none focus:border-[var(--accent)] focus:ring-2 focus:ring-[var(--accent)]/20 disabled:opacity-50';

// The page owns the text and converts numbers and dates itself. An empty date field is marked, so
// that the stylesheet shows it empty rather than with the browser's stand-in date.
export function TextField({ label, value, onChange, placeholder, type = 'text', max, disabled, inputMode }: TextFieldProps) {
  return (
    <label className="flex flex-col gap-1 text-[0.875rem]">
      {label && <span className="font-medium text-[var(--text-secondary)]">{label}</span>}
      <input
        type={type}
        value={value}
        onChange={(event) => onChange(event.target.value)}
        placeholder={placeholder}
        max={max}
        disabled={disabled}
        inputMode={inputMode}
        data-empty={type === 'date' && value === '' ? '' : undefined}
        className={fieldInputClass}
      />
    </label>
  );
}
