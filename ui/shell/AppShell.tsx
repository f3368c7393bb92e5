// The frame every page is shown in: the header that is also the window's title bar, the tab
// bar, and the tinted main area with the page heading.
import { useState, type MouseEvent, type ReactNode } from 'react';
import { CircleQuestionMark } from 'lucide-react';
import { SchoolYearSelector } from '../settings/SchoolYearSelector';
import { AlertBell } from './AlertBell';
import { AppLogo } from './AppLogo';
import { GuideDialog } from './GuideDialog';
import { hostWindow } from './hostWindow';
import { navItemFor, pageColor, type PageId } from './navigation';
import type { Navigate } from './pageSwitch';
import { TabBar } from './TabBar';
import { ThemeToggle } from './ThemeToggle';
import { TitleBarButtons } from './TitleBarButtons';
import { useTheme } from './theme';

export interface AppShellProps {
  page: PageId;
  onNavigate: Navigate;
  institutionName: string;
  children: ReactNode;
}

// Only a left press on the marked surface itself (not on the logo, the name or a control)
// moves the window; the second press of a double click toggles maximized, later ones nothing.
function onDragSurfacePress(event: MouseEvent<HTMLElement>) {
  if (event.button !== 0 || !(event.target as HTMLElement).hasAttribute('data-drag-region')) return;
  if (event.detail === 1) void hostWindow.startDragging();
  else if (event.detail === 2) void hostWindow.internalToggleMaximize();
}

export function AppShell({ page, onNavigate, institutionName, children }: AppShellProps) {
  const [guideOpen, setGuideOpen] = useState(false);
  const theme = useTheme();
  const item = navItemFor(page);
  const colour = pageColor(item, theme);

  return (
    <div className="flex h-screen w-screen flex-col overflow-hidden bg-[var(--surface-0)] text-[var(--text-primary)]">
      <header
        data-drag-region=""
        onMouseDown={onDragSurfacePress}
        className="flex h-14 shrink-0 items-center gap-3 border-b border-[var(--border)] bg-[var(--surface-1)] px-6 select-none"
      >
        <span className="flex size-8 shrink-0 items-center justify-center rounded-[6px] bg-[var(--accent)] text-[var(--on-brand-fill)]">
          <AppLogo size={16} />
        </span>
        <div className="min-w-0">
          <div className="text-[14px] leading-[1.25] font-bold">TIRAM</div>
          <div className="truncate text-[11px] leading-[1.25] text-[var(--text-muted)]">
            {institutionName || 'Nouvel établissement'}
          </div>
        </div>
        <div data-drag-region="" className="h-full flex-1" />
        <AlertBell page={page} onNavigate={onNavigate} />
        <ThemeToggle />
        <SchoolYearSelector />
        <TitleBarButtons />
      </header>
      <TabBar page={page} onNavigate={onNavigate} theme={theme} />
      <main className="min-h-0 flex-1 overflow-y-auto" style={{ background: `color-mix(in srgb, ${colour} 6%, var(--surface-0))` }}>
        <div className="mx-auto w-full max-w-[1680px] px-6 py-7">
          <div className="mb-5 flex items-center gap-2">
            <h1 className="flex flex-1 items-center gap-2 text-[18px] leading-7 font-semibold text-[var(--text-primary)]">
              <span
                className="flex size-8 shrink-0 items-center justify-center rounded-[6px]"
                style={{ color: colour, background: `${colour}1a` }}
              >
                {item.icon}
              </span>
              {item.label}
            </h1>
            <button
              type="button"
              title={`Guide de la vue ${item.label}`}
              aria-label={`Guide de la vue ${item.label}`}
              onClick={() => setGuideOpen(true)}
              className="flex size-8 shrink-0 items-center justify-center rounded-full"
              style={{ color: colour, background: `${colour}1a` }}
            >
              <CircleQuestionMark size={16} />
            </button>
          </div>
          {children}
        </div>
      </main>
      {guideOpen && <GuideDialog page={page} color={colour} onClose={() => setGuideOpen(false)} />}
    </div>
  );
}
