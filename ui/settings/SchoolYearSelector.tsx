// The header's school-year choice: the select of known years and the button that creates
// the next one.
import { CalendarRange, Plus } from 'lucide-react';
import { reportedCall, useSingleRun } from '../shell/reportedCall';
import { nextSchoolYear } from './schoolYear';
import { settingsStore } from './settingsStore';

export function SchoolYearSelector() {
  const current = settingsStore((state) => state.settings.current_school_year);
  const years = settingsStore((state) => state.schoolYears);
  const choose = settingsStore((state) => state.setCurrentSchoolYear);
  // A second click while the first runs would create two years.
  const creation = useSingleRun();

  // The select is controlled by the store, so a failed change shows the store's year again.
  const onSelect = (year: string) => void reportedCall(() => choose(year), "Échec du changement d'année scolaire");

  const onAddNext = () =>
    void creation.run(() => reportedCall(() => choose(nextSchoolYear(current)), "Échec de la création de l'année scolaire"));

  return (
    <div className="flex shrink-0 items-center gap-1.5">
      <CalendarRange size={16} className="text-[var(--text-muted)]" aria-hidden="true" />
      <select
        aria-label="Année scolaire"
        value={current}
        onChange={(event) => onSelect(event.target.value)}
        className="rounded-lg border border-[var(--border)] bg-[var(--surface-2)] px-2 py-1 text-[0.875rem] text-[var(--text-primary)] outline-none focus:border-[var(--accent)]"
      >
        {years.map((year) => (
          <option key={year} value={year}>
            {year}
          </option>
        ))}
      </select>
      <button
        type="button"
        title="Ajouter l'année scolaire suivante"
        aria-label="Ajouter l'année scolaire suivante"
        onClick={onAddNext}
        disabled={creation.running}
        className="flex size-8 shrink-0 items-center justify-center rounded-lg text-[var(--text-muted)] enabled:hover:bg-[var(--surface-2)] enabled:hover:text-[var(--text-primary)] disabled:opacity-50"
      >
        <Plus size={15} />
      </button>
    </div>
  );
}
