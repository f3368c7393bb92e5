import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { TabBar } from './TabBar';

afterEach(cleanup);

// The bar's size as a narrow window would lay it out (jsdom lays nothing out).
function barOf(scrollWidth: number, clientWidth: number) {
  render(<TabBar page="budget" onNavigate={() => {}} theme="light" />);
  const bar = screen.getByRole('navigation');
  Object.defineProperties(bar, { scrollWidth: { value: scrollWidth }, clientWidth: { value: clientWidth } });
  return bar;
}

const wheel = (bar: HTMLElement, deltaX: number, deltaY: number, deltaMode = 0) => {
  const event = new WheelEvent('wheel', { deltaX, deltaY, deltaMode, bubbles: true, cancelable: true });
  bar.dispatchEvent(event);
  return event.defaultPrevented;
};

describe('tabBar', () => {
  it('turns a vertical wheel into a sideways scroll when the tabs do not fit, lines counted as 16 px', () => {
    const bar = barOf(1100, 800);
    expect(wheel(bar, 0, 120)).toBe(true);
    expect(bar.scrollLeft).toBe(120);
    expect(wheel(bar, 0, -3, WheelEvent.DOM_DELTA_LINE)).toBe(true);
    expect(bar.scrollLeft).toBe(72);
  });

  it('leaves a sideways wheel, and any wheel over tabs that fit, to the web view', () => {
    expect(wheel(barOf(1100, 800), 120, 10)).toBe(false);
    cleanup();
    const fits = barOf(900, 900);
    expect(wheel(fits, 0, 120)).toBe(false);
    expect(fits.scrollLeft).toBe(0);
  });
});
