import { useId } from 'react';
import { Search } from 'lucide-react';

export interface SearchBoxProps {
  value: string;
  onChange: (text: string) => void;
  placeholder: string; // on screen; readers are told "Rechercher"
}

// The search input of a tool bar: a magnifier inside the field, the label kept for readers.
export function SearchBox({ value, onChange, placeholder }: SearchBoxProps) {
  const id = useId();
  return (
    <div className="relative min-w-[14rem] flex-1">
      <label htmlFor={id} className="sr-only">
        Rechercher
      </label>
      <Search
        size={16}
        aria-hidden
        className="pointer-events-none absolute top-1/2 left-3 -translate-y-1/2 text-[var(--text-muted)]"
      />
      <input
        id={id}
        type="search"
        value={value}
        onChange={(event) => onChange(event.target.value)}
        placeholder={placeholder}
        className="w-full rounded-lg border border-[var(--border)] bg-[var(--surface-2)] py-2 pr-3 pl-9 text-[0.875rem] text-[var(--text-primary)] outline-none focus:border-[var(--accent)] focus:ring-2 focus:ring-[var(--accent)]/20"
      />
    </div>
  );
}
