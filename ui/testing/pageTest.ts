// What every page's unit test shares: the frame each test runs in, the wait for the page's
// answers, and the notifications it raised.
import { act, cleanup, screen } from '@testing-library/react';
import { afterEach, beforeEach, expect, vi } from 'vitest';
import { settingsStore } from '../settings/settingsStore';
import { toastStore } from '../shell/toastStore';
import { oneLine } from '../shell/widgets';
import { settings } from './records';

// Lets the fake host's pending answers arrive and the page render them.
export const settle = () => act(async () => {});

// The notifications shown, oldest first, as [variant, message].
export const toastList = () => toastStore.getState().toasts.map((t) => [t.variant, t.message]);

export function setSchoolYear(year: string) {
  act(() => settingsStore.setState({ settings: settings(year) }));
}

// Each test of the block starts on the school year given with no notification, and ends with
// its page unmounted, its spies restored and no fake host left behind.
export function pageTestFrame(schoolYear = '2024-2025') {
  beforeEach(() => {
    setSchoolYear(schoolYear);
    toastStore.setState({ toasts: [] });
  });
  afterEach(() => {
    cleanup();
    vi.restoreAllMocks();
    delete window.__TIRAM_TRANSPORT__;
  });
}

// The page says its read failed (the alert, with "Réessayer"), and shows neither
// "Chargement..." nor the words that would pass the failure off as an empty list.
export function expectLoadFailure(text: string, ...notShown: string[]) {
  expect(screen.getByRole('alert').textContent).toContain(text);
  for (const words of ['Chargement...', ...notShown]) expect(screen.queryByText(words)).toBeNull();
}

// An answer the test gives, or refuses, when it chooses.
export function later<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((ok, fail) => ((resolve = ok), (reject = fail)));
  return { promise, resolve, reject };
}

// The text lies whole inside an element that never breaks across lines (jsdom lays nothing
// out, so the element's own class is what can be seen).
export function expectOnOneLine(text: string, scope: ParentNode = document.body) {
  const unbroken = [...scope.querySelectorAll(`.${oneLine}`)].map((element) => element.textContent ?? '');
  expect(unbroken.some((content) => content.includes(text)), `"${text}" among ${JSON.stringify(unbroken)}`).toBe(true);
}
