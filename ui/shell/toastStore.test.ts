import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { toastStore } from './toastStore';

const messages = () => toastStore.getState().toasts.map((t) => t.message);

describe('toastStore', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    toastStore.setState({ toasts: [] });
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it('keeps push order and removes each toast 5,000 ms after its own push', () => {
    const { push } = toastStore.getState();
    push('un', 'success');
    vi.advanceTimersByTime(1000);
    push('deux', 'error');
    vi.advanceTimersByTime(1000);
    push('trois');
    expect(messages()).toEqual(['un', 'deux', 'trois']);
    vi.advanceTimersByTime(2999);
    expect(messages()).toEqual(['un', 'deux', 'trois']);
    vi.advanceTimersByTime(1);
    expect(messages()).toEqual(['deux', 'trois']);
    vi.advanceTimersByTime(1000);
    expect(messages()).toEqual(['trois']);
    vi.advanceTimersByTime(1000);
    expect(messages()).toEqual([]);
  });

  it('closes a toast at once; its timer later changes nothing and the others keep theirs', () => {
    const { push, dismiss } = toastStore.getState();
    push('premier', 'info');
    vi.advanceTimersByTime(500);
    push('second', 'info');
    dismiss(toastStore.getState().toasts[0].id);
    expect(messages()).toEqual(['second']);
    dismiss('no-such-id');
    expect(messages()).toEqual(['second']);
    vi.advanceTimersByTime(4500);
    expect(messages()).toEqual(['second']);
    vi.advanceTimersByTime(500);
    expect(messages()).toEqual([]);
  });

  it('gives two pushes of the same millisecond different ids, and "info" by default', () => {
    vi.setSystemTime(new Date('2025-10-15T10:00:00Z'));
    const { push } = toastStore.getState();
    push('a');
    push('b');
    const [a, b] = toastStore.getState().toasts;
    expect(a.id).not.toBe(b.id);
    expect(a.id).toMatch(/^\d+-[0-9a-z]+$/);
    expect(a.variant).toBe('info');
  });
});
