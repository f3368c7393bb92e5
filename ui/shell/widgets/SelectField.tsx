import { useEffect, useId, useRef, useState } from 'react';
import { Check, ChevronDown } from 'lucide-react';
import { useListKeptInside } from './keepListInside';

export interface SelectOption {
  value: string;
  label: string;
}

export interface SelectFieldProps {
  label?: string;
  value: string;
  onChange: (value: string) => void;
  options: readonly SelectOption[];
  placeholder?: string;
}

const transition = 'transition-colors duration-150 ease-[cubic-bezier(0.4,0,0.2,1)]';

// A drop-down drawn by the page itself (the web view's native list does not follow the theme).
// The caption is a label of the trigger alone: WebKitGTK passes a click on anything inside a
// label on to its control, so an option drawn inside it would open the list again at once.
export function SelectField({ label, value, onChange, options, placeholder }: SelectFieldProps) {
  const [open, setOpen] = useState(false);
  const box = useRef<HTMLDivElement>(null);
  const list = useRef<HTMLDivElement>(null);
  useListKeptInside(list, open);
  const triggerId = useId();

  // The outside-press and Escape listeners exist only while the list is open.
  useEffect(() => {
    if (!open) return;
    const onPress = (event: MouseEvent) => {
      if (!box.current?.contains(event.target as Node)) setOpen(false);
    };
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') setOpen(false);
    };
    document.addEventListener('mousedown', onPress);
    document.addEventListener('keydown', onKey);
    return () => {
      document.removeEventListener('mousedown', onPress);
      document.removeEventListener('keydown', onKey);
    };
  }, [open]);

  const selected = options.find((option) => option.value === value);
  return (
    <div className="flex flex-col gap-1 text-[0.875rem]">
      {label && (
        <label htmlFor={triggerId} className="font-medium text-[var(--text-secondary)]">
          {label}
        </label>
      )}
      <div ref={box} className="relative">
        <button
          id={triggerId}
          type="button"
          aria-haspopup="listbox"
          aria-expanded={open}
          onClick={() => setOpen((was) => !was)}
          className={`flex w-full items-center justify-between gap-2 rounded-lg border bg-[var(--surface-2)] px-3 py-2 text-left text-[var(--text-primary)] outline-none ${transition} ${
            open ? 'border-[var(--accent)] ring-2 ring-[var(--accent)]/20' : 'border-[var(--border)]'
          }`}
        >
          <span className={`min-w-0 truncate ${selected ? '' : 'text-[var(--text-muted)]'}`}>
            {selected ? selected.label : (placeholder ?? 'Sélectionner...')}
          </span>
          <ChevronDown
            size={16}
            className={`shrink-0 text-[var(--text-muted)] transition-transform duration-150 ease-[cubic-bezier(0.4,0,0.2,1)] ${open ? 'rotate-180' : ''}`}
          />
        </button>
        {open && (
          <div
            ref={list}
            role="listbox"
            aria-label={label}
            className="absolute top-full left-0 z-50 mt-1 max-h-64 w-max min-w-full overflow-y-auto rounded border border-[var(--border)] bg-[var(--surface-1)] py-1 shadow-lg"
          >
            {options.map((option) => {
              const chosen = option.value === value;
              return (
                <button
                  key={option.value}
                  type="button"
                  role="option"
                  aria-selected={chosen}
                  onClick={() => {
                    onChange(option.value);
                    setOpen(false);
                  }}
                  className={`flex w-full items-center justify-between gap-2 px-3 py-2 text-left text-[0.875rem] ${transition} ${
                    chosen
                      ? 'bg-[var(--accent)]/10 font-semibold text-[var(--accent)]'
                      : 'text-[var(--text-primary)] hover:bg-[var(--surface-2)]'
                  }`}
                >
                  <span className="min-w-0 break-words">{option.label}</span>
                  {chosen && <Check size={14} className="shrink-0" />}
                </button>
              );
            })}
          </div>
        )}
      </div>
    </div>
  );
}
