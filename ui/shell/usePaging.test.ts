import { act, renderHook } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { useFilteredPaging } from './usePaging';

const evenOnly = (rows: readonly number[], filters: { even: boolean }) => rows.filter((n) => !filters.even || n % 2 === 0);
const numbers = (count: number) => Array.from({ length: count }, (_, i) => i);

describe('useFilteredPaging', () => {
  it('goes back to the first page when a filter changes, keeps the page when the list is read again', () => {
    const { result, rerender } = renderHook(({ rows }) => useFilteredPaging(rows, { even: false }, evenOnly, 10), {
      initialProps: { rows: numbers(30) as number[] | null },
    });
    act(() => result.current.paging.setIndex(2));
    rerender({ rows: numbers(30) });
    expect(result.current.paging.rows[0]).toBe(20);

    act(() => result.current.changeFilters({ even: true }));
    expect([result.current.paging.index, result.current.shown.length, result.current.paging.rows[0]]).toEqual([0, 15, 0]);
  });
});
