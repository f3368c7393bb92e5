import { useId, type ReactNode } from 'react';

// A value a form shows but does not edit, in the place and look of a field, named by its caption.
export function ReadOnlyField({ label, children }: { label: string; children: ReactNode }) {
  const caption = useId();
  return (
    <div className="flex flex-col gap-1 text-[0.875rem]">
      <span id={caption} className="font-medium text-[var(--text-secondary)]">
        {label}
      </span>
      <output
        aria-labelledby={caption}
        className="rounded-lg border border-[var(--border)] bg-[var(--surface-0)] px-3 py-2 text-[var(--text-secondary)]"
      >
        {children}
      </output>
    </div>
  );
}
