// The filters of a history list, under the line that closes the form above them: the type chips
// when the list has types, then the dates "Du" and "Au". The caller goes back to the first page
// on every change.
import { FilterChips, TextField, type FilterChipsProps } from '../shell/widgets';
import type { DateRange } from './historyRows';

export interface HistoryFiltersProps {
  types?: FilterChipsProps;
  range: DateRange;
  onRange: (range: DateRange) => void;
}

export function HistoryFilters({ types, range, onRange }: HistoryFiltersProps) {
  return (
    <div className="flex flex-col gap-3 border-t border-[var(--border)] pt-4">
      {types && <FilterChips {...types} />}
      <div className="grid grid-cols-2 gap-3">
        <TextField label="Du" type="date" value={range.from} onChange={(from) => onRange({ from, to: range.to })} />
        <TextField label="Au" type="date" value={range.to} onChange={(to) => onRange({ from: range.from, to })} />
      </div>
    </div>
  );
}
