import { describe, expect, it } from 'vitest';
import { clampPageIndex, pageCount, pageRows } from './paging';

describe('paging', () => {
  it('counts at least one page', () => {
    expect([pageCount(0, 10), pageCount(10, 10), pageCount(11, 10)]).toEqual([1, 1, 2]);
  });

  it('brings an index past the end back to the last page that exists', () => {
    expect(clampPageIndex(2, 21, 10)).toBe(2);
    expect(clampPageIndex(2, 20, 10)).toBe(1);
    expect(clampPageIndex(5, 0, 10)).toBe(0);
    expect(clampPageIndex(-1, 30, 10)).toBe(0);
  });

  it('slices the page that the clamped index points at', () => {
    const rows = Array.from({ length: 11 }, (_, i) => i);
    expect(pageRows(rows, 1, 10)).toEqual([10]);
    expect(pageRows(rows, 7, 10)).toEqual([10]);
  });
});
