import { Bell } from 'lucide-react';
import { alertsNavItem, type PageId } from './navigation';
import { useAlertCount } from './alertCount';

export function alertBellTitle(count: number): string {
  if (count === 0) return 'Aucune alerte';
  return `${count} point${count > 1 ? 's' : ''} à surveiller`;
}

export function AlertBell({ page, onNavigate }: { page: PageId; onNavigate: (page: PageId) => void }) {
  const count = useAlertCount(page);
  const title = alertBellTitle(count);
  return (
    <button
      type="button"
      title={title}
      aria-label={title}
      onClick={() => onNavigate('alerts')}
      className="relative flex size-8 shrink-0 items-center justify-center rounded-[6px] text-[var(--text-muted)] transition-colors duration-150 ease-[cubic-bezier(0.4,0,0.2,1)] hover:bg-[var(--surface-2)] hover:text-[var(--text-primary)]"
    >
      <Bell size={16} />
      {count > 0 && (
        <span
          className="absolute -top-0.5 -right-0.5 flex h-4 min-w-4 items-center justify-center rounded-full px-1 text-[10px] leading-none font-bold text-white"
          style={{ background: alertsNavItem.color }}
        >
          {count > 9 ? '9+' : count}
        </span>
      )}
    </button>
  );
}
