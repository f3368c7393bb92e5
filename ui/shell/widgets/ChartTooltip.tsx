import { useLayoutEffect, useRef, useState, type ReactNode } from 'react';

export interface ChartTooltipProps {
  // The anchor, in pixels within the chart's positioned (scrolling) box.
  x: number;
  y: number;
  // The drawing's width, which the box may scroll over.
  width?: number;
  children: ReactNode;
}

interface Place {
  left: number;
  top: number;
}

// Centred on x, its bottom 8 px above y. The chart's box scrolls sideways and so clips what
// leaves it: a tooltip that would cross a side is moved in, and one that would rise above the
// top stands 8 px below the anchor instead. The pointer passes through it.
export function ChartTooltip({ x, y, width = 0, children }: ChartTooltipProps) {
  const tip = useRef<HTMLDivElement>(null);
  const [place, setPlace] = useState<Place | null>(null);

  useLayoutEffect(() => {
    const node = tip.current;
    const box = node?.offsetParent;
    if (!node || !(box instanceof HTMLElement)) return;
    const w = node.offsetWidth;
    const h = node.offsetHeight;
    const right = Math.max(width, box.clientWidth);
    const left = Math.max(0, Math.min(x - w / 2, right - w));
    const top = y - 8 - h >= 0 ? y - 8 - h : y + 8;
    setPlace((was) => (was && was.left === left && was.top === top ? was : { left, top }));
  });

  return (
    <div
      ref={tip}
      className="pointer-events-none absolute z-10 rounded-[0.375rem] border border-[var(--border)] bg-[var(--surface-1)] px-2.5 py-1.5 text-[0.75rem] whitespace-nowrap shadow-lg"
      style={place ?? { left: x, top: y, transform: 'translate(-50%, calc(-100% - 8px))' }}
    >
      {children}
    </div>
  );
}
