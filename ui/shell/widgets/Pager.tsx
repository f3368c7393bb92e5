import { UiButton } from './UiButton';

export interface PagerProps {
  index: number; // 0-based
  pages: number;
  onChange: (index: number) => void;
}

// "Précédent · Page n / N · Suivant" under a list; nothing when everything fits on one page.
export function Pager({ index, pages, onChange }: PagerProps) {
  if (pages <= 1) return null;
  return (
    <nav aria-label="Pagination" className="flex items-center justify-center gap-3 py-3">
      <UiButton variant="secondary" size="sm" disabled={index <= 0} onClick={() => onChange(index - 1)}>
        Précédent
      </UiButton>
      <span className="text-[0.875rem] text-[var(--text-muted)]">
        Page {index + 1} / {pages}
      </span>
      <UiButton variant="secondary" size="sm" disabled={index >= pages - 1} onClick={() => onChange(index + 1)}>
        Suivant
      </UiButton>
    </nav>
  );
}
