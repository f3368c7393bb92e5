// A long list drawn a slice at a time: the first rows at once, the next slice each time the
// list's end comes near the screen (600 px ahead). Where nothing can watch the end (no
// IntersectionObserver), everything is drawn.
import { useEffect, useRef, useState, type RefObject } from 'react';

// `root`: the scrolling box the list is in, when it is not the window.
export function useGrowingSlice<E extends Element>(total: number, slice: number, root?: RefObject<Element | null>) {
  const [shown, setShown] = useState(() => (typeof IntersectionObserver === 'undefined' ? Infinity : slice));
  const end = useRef<E>(null);
  const more = shown < total;
  useEffect(() => {
    if (!more || !end.current) return;
    const observer = new IntersectionObserver(
      (entries) => {
        if (entries.some((entry) => entry.isIntersecting)) setShown((count) => count + slice);
      },
      { root: root?.current ?? null, rootMargin: '0px 0px 600px 0px' },
    );
    observer.observe(end.current);
    return () => observer.disconnect();
  }, [shown, more, slice, root]);
  return { shown: Math.min(shown, total), end, more };
}
