import { useState } from 'react';
import { clampPageIndex, pageCount, pageRows } from './paging';

export interface Paging<T> {
  index: number; // always within range for the rows given
  pages: number;
  rows: T[]; // the rows of the current page
  setIndex: (index: number) => void;
}

// The page index of a list, read back within range at every render: after a reload or a
// deletion that shortens the list, the user lands on the last page that exists.
export function usePaging<T>(rows: readonly T[], pageSize: number): Paging<T> {
  const [wanted, setIndex] = useState(0);
  const index = clampPageIndex(wanted, rows.length, pageSize);
  return { index, pages: pageCount(rows.length, pageSize), rows: pageRows(rows, index, pageSize), setIndex };
}
