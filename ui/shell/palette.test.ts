import { describe, expect, it } from 'vitest';
import { paletteColor, seriesColor } from './palette';

const values = Array.from({ length: 17 }, (_, i) => `v${i}`);

describe('paletteColor', () => {
  it('takes the light palette by first occurrence, repeating from the seventeenth value', () => {
    expect(paletteColor('v1', values)).toBe('#1baf7a');
    expect(paletteColor('v8', values)).toBe('#184f95');
    expect(paletteColor('v15', values)).toBe('#a14a1c');
    expect(paletteColor('v16', values)).toBe('#2a78d6');
    expect(paletteColor('x', ['a', 'x', 'x'])).toBe('#1baf7a');
  });

  it('gives an absent value the first colour', () => {
    expect(paletteColor('missing', values)).toBe('#2a78d6');
    expect(paletteColor(undefined, values)).toBe('#2a78d6');
  });
});

describe('seriesColor', () => {
  it('takes the darker light shades, or the dark palette, repeating every eight values', () => {
    expect(seriesColor('v0', values)).toBe('#184f95');
    expect(seriesColor('v7', values)).toBe('#a14a1c');
    expect(seriesColor('v8', values)).toBe('#184f95');
    expect(seriesColor('v2', values, true)).toBe('#fbbf24');
    expect(seriesColor('v9', values, true)).toBe('#2dd4bf');
  });

  it('gives an absent value the first colour of its theme', () => {
    expect(seriesColor('missing', values)).toBe('#184f95');
    expect(seriesColor('missing', values, true)).toBe('#60a5fa');
  });
});
