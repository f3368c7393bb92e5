import { afterEach, describe, expect, it, vi } from 'vitest';
import { isFutureDate, parseImportDate } from './importDates';

describe('parseImportDate', () => {
  it.each([
    ['2025-2-1', '2025-02-01'],
    ['2025-10-01', '2025-10-01'],
    ['1/2/25', '2025-02-01'],
    ['01-02-70', '1970-02-01'],
    ['1/2/69', '2069-02-01'],
    ['29/02/2024', '2024-02-29'],
    ['01/10-2025', '2025-10-01'],
    [' 15/09/2025 ', '2025-09-15'],
  ])('reads %j as %s', (text, date) => {
    expect(parseImportDate(text)).toBe(date);
  });

  it.each(['', '29/02/2025', '31/04/2025', '2025-13-01', '0099-01-01', '1 octobre 2025', '01.10.2025', '2025-10-01 10:00', '45931', '2025/10/01'])(
    'refuses %j',
    (text) => {
      expect(parseImportDate(text)).toBeNull();
    },
  );
});

describe('isFutureDate', () => {
  const timeZone = process.env.TZ;
  afterEach(() => {
    vi.useRealTimers();
    process.env.TZ = timeZone;
  });

  it('judges against the local day, as the core does', () => {
    // 20:00 UTC on 1 October is already 2 October on the Line Islands (UTC+14).
    process.env.TZ = 'Pacific/Kiritimati';
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2025-10-01T20:00:00Z'));
    expect(isFutureDate('2025-10-02')).toBe(false);
    expect(isFutureDate('2025-10-03')).toBe(true);
  });
});
