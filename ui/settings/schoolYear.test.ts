import { afterEach, describe, expect, it, vi } from 'vitest';
import { defaultSchoolYear, nextSchoolYear } from './schoolYear';

describe('defaultSchoolYear', () => {
  afterEach(() => {
    vi.useRealTimers();
  });

  it.each([
    ['2025-10-15T09:00:00', '2025-2026'],
    ['2025-09-30T23:59:00', '2024-2025'],
    ['2025-10-01T00:00:00', '2025-2026'],
    ['2026-01-01T00:00:00', '2025-2026'],
    ['2025-12-31T23:59:00', '2025-2026'],
  ])('on %s (local time) is %s', (now, year) => {
    vi.useFakeTimers();
    vi.setSystemTime(new Date(now));
    expect(defaultSchoolYear()).toBe(year);
  });
});

describe('nextSchoolYear', () => {
  it.each([
    ['2024-2025', '2025-2026'],
    ['2024-2030', '2025-2026'],
    ['2024/2025', '2024/2025'],
    ['2024-2025 ', '2024-2025 '],
    ['', ''],
    ['٢٠٢٤-٢٠٢٥', '٢٠٢٤-٢٠٢٥'],
  ])('%j gives %j', (year, next) => {
    expect(nextSchoolYear(year)).toBe(next);
  });
});
