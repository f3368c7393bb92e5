import { useEffect, useRef } from 'react';
import { navItems, pageColor, type PageId } from './navigation';
import type { Navigate } from './pageSwitch';
import type { Theme } from './theme';

// A vertical turn of the wheel over the bar scrolls it sideways (a wheel has no other way to
// reach the last tabs); a sideways one, or a bar that fits, is left to the web view.
function sidewaysScroll(bar: HTMLElement, event: WheelEvent): boolean {
  if (Math.abs(event.deltaY) <= Math.abs(event.deltaX) || bar.scrollWidth <= bar.clientWidth) return false;
  const lines = event.deltaMode === WheelEvent.DOM_DELTA_LINE ? 16 : event.deltaMode === WheelEvent.DOM_DELTA_PAGE ? bar.clientWidth : 1;
  bar.scrollLeft += event.deltaY * lines;
  return true;
}

// The eight tabs. Each takes its own page colour; the idle ones are tinted lighter and
// brighten under the pointer, the active one is underlined. When the window is narrower than
// the tabs the bar scrolls sideways without a scrollbar of its own (in a 44 px bar it would
// cover the tabs and their underline); the wheel, the keyboard's focus and the choice of a page
// bring the other tabs into view. Below 1152 px the tabs draw closer, so all eight fit at 1024.
export function TabBar({ page, onNavigate, theme }: { page: PageId; onNavigate: Navigate; theme: Theme }) {
  const bar = useRef<HTMLElement>(null);
  const active = useRef<HTMLButtonElement>(null);

  // A native listener: React's wheel listeners are passive and cannot keep the page still.
  useEffect(() => {
    const node = bar.current;
    if (!node) return;
    const onWheel = (event: WheelEvent) => {
      if (sidewaysScroll(node, event)) event.preventDefault();
    };
    node.addEventListener('wheel', onWheel, { passive: false });
    return () => node.removeEventListener('wheel', onWheel);
  }, []);

  useEffect(() => {
    active.current?.scrollIntoView?.({ block: 'nearest', inline: 'nearest' });
  }, [page]);

  return (
    <nav
      ref={bar}
      className="flex h-11 shrink-0 items-center gap-1 overflow-x-auto overflow-y-hidden border-b border-[var(--border)] bg-[var(--surface-1)] px-6 [scrollbar-width:none] max-[1151px]:gap-0.5 max-[1151px]:px-4 [&::-webkit-scrollbar]:hidden"
    >
      {navItems.map((item) => {
        const colour = pageColor(item, theme);
        const isActive = item.id === page;
        return (
          <button
            key={item.id}
            ref={isActive ? active : undefined}
            type="button"
            aria-current={isActive ? 'page' : undefined}
            onClick={() => onNavigate(item.id)}
            style={{
              ['--tab' as string]: colour,
              color: isActive ? colour : `color-mix(in srgb, ${colour} 60%, var(--text-secondary))`,
              background: isActive ? `color-mix(in srgb, ${colour} 14%, transparent)` : undefined,
            }}
            className="relative flex shrink-0 items-center gap-2 rounded-[6px] px-3 py-2 text-[14px] leading-5 font-semibold whitespace-nowrap transition-colors duration-150 ease-[cubic-bezier(0.4,0,0.2,1)] bg-[color-mix(in_srgb,var(--tab)_6%,transparent)] hover:bg-[color-mix(in_srgb,var(--tab)_11%,transparent)] max-[1151px]:gap-1.5 max-[1151px]:px-2"
          >
            {item.icon}
            {item.label}
            {isActive && <span className="absolute right-2 -bottom-px left-2 h-0.5 rounded-full" style={{ background: colour }} />}
          </button>
        );
      })}
    </nav>
  );
}
