// jsdom has no IntersectionObserver: this one stands in for it while `run` goes on and tells,
// on demand, that the end of the last list watched came into view.
import { act } from '@testing-library/react';

export async function withListEnds(run: (scrollToEnd: () => void) => Promise<void>) {
  const observed: { callback: IntersectionObserverCallback; target?: Element }[] = [];
  window.IntersectionObserver = class {
    constructor(callback: IntersectionObserverCallback) {
      observed.push({ callback });
    }
    observe(target: Element) {
      observed[observed.length - 1].target = target;
    }
    disconnect() {}
  } as unknown as typeof IntersectionObserver;
  const scrollToEnd = () =>
    act(() => {
      const { callback, target } = observed[observed.length - 1];
      callback([{ isIntersecting: true, target } as IntersectionObserverEntry], {} as IntersectionObserver);
    });
  try {
    await run(scrollToEnd);
  } finally {
    delete (window as { IntersectionObserver?: unknown }).IntersectionObserver;
  }
}
