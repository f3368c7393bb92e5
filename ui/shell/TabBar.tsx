import { navItems, pageColor, type PageId } from './navigation';
import type { Navigate } from './pageSwitch';
import type { Theme } from './theme';

// The eight tabs. Each takes its own page colour; the idle ones are tinted lighter and
// brighten under the pointer, the active one is underlined.
export function TabBar({ page, onNavigate, theme }: { page: PageId; onNavigate: Navigate; theme: Theme }) {
  return (
    <nav className="flex h-11 shrink-0 items-center gap-1 overflow-x-auto border-b border-[var(--border)] bg-[var(--surface-1)] px-6">
      {navItems.map((item) => {
        const colour = pageColor(item, theme);
        const active = item.id === page;
        return (
          <button
            key={item.id}
            type="button"
            aria-current={active ? 'page' : undefined}
            onClick={() => onNavigate(item.id)}
            style={{
              ['--tab' as string]: colour,
              color: active ? colour : `color-mix(in srgb, ${colour} 60%, var(--text-secondary))`,
              background: active ? `color-mix(in srgb, ${colour} 14%, transparent)` : undefined,
            }}
            className="relative flex shrink-0 items-center gap-2 rounded-[6px] px-3 py-2 text-[14px] leading-5 font-semibold whitespace-nowrap transition-colors duration-150 ease-[cubic-bezier(0.4,0,0.2,1)] bg-[color-mix(in_srgb,var(--tab)_6%,transparent)] hover:bg-[color-mix(in_srgb,var(--tab)_11%,transparent)]"
          >
            {item.icon}
            {item.label}
            {active && <span className="absolute right-2 -bottom-px left-2 h-0.5 rounded-full" style={{ background: colour }} />}
          </button>
        );
      })}
    </nav>
  );
}
