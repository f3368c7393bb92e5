export interface FilterChip {
  value: string;
  label: string;
  color?: string; // border and text when selected; the theme accent when absent
  title?: string;
}

export interface FilterChipsProps {
  label: string; // the group's accessible name
  chips: readonly FilterChip[];
  selected: string;
  onSelect: (value: string) => void;
}

// A wrapping row of toggle chips of which one is selected: the selected chip takes its colour
// as border and text over the same colour at 10 %, the others the plain border.
export function FilterChips({ label, chips, selected, onSelect }: FilterChipsProps) {
  return (
    <div role="group" aria-label={label} className="flex flex-wrap items-center gap-2">
      {chips.map((chip) => {
        const active = chip.value === selected;
        const color = chip.color ?? 'var(--accent)';
        return (
          <button
            key={chip.value}
            type="button"
            aria-pressed={active}
            title={chip.title}
            onClick={() => onSelect(chip.value)}
            className="rounded-full border px-3 py-1 text-[0.8125rem] font-medium transition-colors duration-150"
            style={
              active
                ? { borderColor: color, color, background: `color-mix(in srgb, ${color} 10%, transparent)` }
                : { borderColor: 'var(--border)', color: 'var(--text-secondary)' }
            }
          >
            {chip.label}
          </button>
        );
      })}
    </div>
  );
}
