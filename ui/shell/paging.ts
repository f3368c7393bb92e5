// Paging of a filtered list: fixed-size pages, the index always brought back within range
// (a reload or a deletion can shorten the list under the index the user was on).
export function pageCount(rowCount: number, pageSize: number): number {
  return Math.max(1, Math.ceil(rowCount / pageSize));
}

export function clampPageIndex(index: number, rowCount: number, pageSize: number): number {
  return Math.min(Math.max(0, index), pageCount(rowCount, pageSize) - 1);
}

export function pageRows<T>(rows: readonly T[], index: number, pageSize: number): T[] {
  const start = clampPageIndex(index, rows.length, pageSize) * pageSize;
  return rows.slice(start, start + pageSize);
}
