import { describe, expect, it } from 'vitest';
import { pupilCountRefusal, readPupilCount, wholePupilCountRefusal } from './pupilCount';

describe('readPupilCount', () => {
  it.each([
    ['0', 0],
    ['850', 850],
    ['1 200', 1200],
    [' 42 ', 42],
    ['+7', 7],
    ['-0', 0],
    ['12,0', 12],
  ])('reads %j as %d', (text, count) => {
    expect(readPupilCount(text)).toEqual({ ok: true, count });
  });

  it.each([
    ['', pupilCountRefusal],
    ['   ', pupilCountRefusal],
    ['-3', pupilCountRefusal],
    ['abc', pupilCountRefusal],
    // Leading digits are not a count: nothing is cut down to what the user did not type.
    ['12 élèves', pupilCountRefusal],
    ['1e3', pupilCountRefusal],
    ['3.7', wholePupilCountRefusal],
    ['3,5', wholePupilCountRefusal],
    ['99999999999999999999', wholePupilCountRefusal],
  ])('refuses %j', (text, message) => {
    expect(readPupilCount(text)).toEqual({ ok: false, message });
  });
});
