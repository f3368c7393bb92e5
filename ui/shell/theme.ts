// The page's theme: one page-wide value, stored under "tiram-theme" and mirrored on the
// root element's data-theme attribute, which switches the colour tokens of the stylesheet.
import { useSyncExternalStore } from 'react';
import { emitEvent } from './commands';

export type Theme = 'light' | 'dark';

const storageKey = 'tiram-theme';
const subscribers = new Set<() => void>();

// The stored theme when it is exactly "light" or "dark", else the system's preference.
export function readStoredTheme(): Theme {
  const stored = window.localStorage.getItem(storageKey);
  if (stored === 'light' || stored === 'dark') return stored;
  return window.matchMedia('(prefers-color-scheme: dark)').matches ? 'dark' : 'light';
}

let current: Theme = readStoredTheme();

export function currentTheme(): Theme {
  return current;
}

export function applyTheme(theme: Theme): void {
  document.documentElement.setAttribute('data-theme', theme);
  window.localStorage.setItem(storageKey, theme);
  current = theme;
  for (const notify of [...subscribers]) notify();
  // The window draws the native pop-ups (a select's list, a date's calendar) in its own theme:
  // it follows the page's. A refusal changes nothing on the page.
  emitEvent('theme-changed', theme).catch(() => {});
}

function subscribe(notify: () => void): () => void {
  subscribers.add(notify);
  return () => subscribers.delete(notify);
}

export function useTheme(): Theme {
  return useSyncExternalStore(subscribe, currentTheme);
}
