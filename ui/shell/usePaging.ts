import { useMemo, useState } from 'react';
import { clampPageIndex, pageCount, pageRows } from './paging';

export interface Paging<T> {
  index: number; // always within range for the rows given
  pages: number;
  rows: T[]; // the rows of the current page
  setIndex: (index: number) => void;
}

// The page of the rows at the wanted index, brought back within range.
export function pagingOf<T>(
  rows: readonly T[], wanted: number, pageSize: number, setIndex: (index: number) => void,
): Paging<T> {
  const index = clampPageIndex(wanted, rows.length, pageSize);
  return { index, pages: pageCount(rows.length, pageSize), rows: pageRows(rows, index, pageSize), setIndex };
}

// The page index of a list, read back within range at every render: after a reload or a
// deletion that shortens the list, the user lands on the last page that exists.
export function usePaging<T>(rows: readonly T[], pageSize: number): Paging<T> {
  const [wanted, setIndex] = useState(0);
  return pagingOf(rows, wanted, pageSize, setIndex);
}

export interface FilteredPaging<T, F> {
  filters: F;
  changeFilters: (change: Partial<F>) => void; // and back to the first page
  shown: T[]; // every row the filters keep
  paging: Paging<T>;
}

// A list's filters and its pages together: any change of a filter goes back to the first page.
// `filter` is a module-level function, so that the rows kept are worked out again only when the
// list or the filters change. A list not read yet (null) keeps nothing.
export function useFilteredPaging<T, F extends object>(
  rows: readonly T[] | null, initial: F, filter: (rows: readonly T[], filters: F) => T[], pageSize: number,
): FilteredPaging<T, F> {
  const [filters, setFilters] = useState(initial);
  const shown = useMemo(() => filter(rows ?? [], filters), [rows, filters, filter]);
  const paging = usePaging(shown, pageSize);
  const changeFilters = (change: Partial<F>) => {
    setFilters((was) => ({ ...was, ...change }));
    paging.setIndex(0);
  };
  return { filters, changeFilters, shown, paging };
}
