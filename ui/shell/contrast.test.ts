import { describe, expect, it } from 'vitest';
import { contrastTextColor } from './contrast';

describe('contrastTextColor', () => {
  it.each([
    ['#d6336c', '#ffffff'], // luminance about 0.1775, just under the turning point
    ['#8b5cf6', '#14171f'], // about 0.1980, just over it
    ['#000000', '#ffffff'],
    ['#ffffff', '#14171f'],
    ['#495057', '#ffffff'],
    ['#fbbf24', '#14171f'],
  ])('%s takes %s', (background, text) => {
    expect(contrastTextColor(background)).toBe(text);
  });
});
