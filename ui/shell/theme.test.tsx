import { act, render } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeSystemTheme } from '../testing/fakeHost';

// A fresh theme module, as at a page start, on a system with the given preference.
async function startPage(stored: string | null, systemDark: boolean) {
  vi.resetModules();
  window.localStorage.clear();
  if (stored !== null) window.localStorage.setItem('tiram-theme', stored);
  document.documentElement.removeAttribute('data-theme');
  fakeSystemTheme(systemDark);
  return import('./theme');
}

describe('the theme chosen at start', () => {
  it.each([
    [null, false, 'light'],
    [null, true, 'dark'],
    ['light', true, 'light'],
    ['dark', false, 'dark'],
    ['Dark', false, 'light'],
    ['system', true, 'dark'],
    ['', true, 'dark'],
  ])('stored %j on a system preferring dark=%s gives %s', async (stored, systemDark, expected) => {
    const theme = await startPage(stored, systemDark);
    expect(theme.readStoredTheme()).toBe(expected);
    expect(theme.currentTheme()).toBe(expected);
  });

  it('is stored at start, so a later change of the system preference no longer matters', async () => {
    const theme = await startPage(null, true);
    theme.applyTheme(theme.readStoredTheme());
    expect(window.localStorage.getItem('tiram-theme')).toBe('dark');
    fakeSystemTheme(false);
    expect(theme.readStoredTheme()).toBe('dark');
  });
});

describe('applyTheme and useTheme', () => {
  beforeEach(() => {
    vi.resetModules();
  });

  it('sets the attribute, stores the theme and re-renders every user, twice back to the start', async () => {
    const theme = await startPage('light', false);
    const renders: string[] = [];
    function Probe({ name }: { name: string }) {
      const current = theme.useTheme();
      renders.push(`${name}:${current}`);
      return <span>{current}</span>;
    }
    const view = render(
      <>
        <Probe name="a" />
        <Probe name="b" />
      </>,
    );
    act(() => theme.applyTheme('dark'));
    expect(document.documentElement.getAttribute('data-theme')).toBe('dark');
    expect(window.localStorage.getItem('tiram-theme')).toBe('dark');
    expect(view.container.textContent).toBe('darkdark');
    act(() => theme.applyTheme('light'));
    expect(document.documentElement.getAttribute('data-theme')).toBe('light');
    expect(view.container.textContent).toBe('lightlight');

    // Applying the theme already shown notifies but re-renders nobody.
    const before = renders.length;
    act(() => theme.applyTheme('light'));
    expect(renders.length).toBe(before);
    view.unmount();
  });
});
