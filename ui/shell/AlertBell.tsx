import { Bell } from 'lucide-react';
import { useAlerts, type AlertsState } from './alerts/useAlerts';
import { alertsNavItem, type PageId } from './navigation';

// What the bell says. An empty list means "nothing to watch" only once a load has succeeded
// and the last one did not fail; before that the bell says it is still checking, or that it
// could not.
export function alertBellLook({ alerts, loading, error }: AlertsState): { title: string; badge: string | null } {
  const n = alerts.length;
  if (n > 0) return { title: `${n} point${n > 1 ? 's' : ''} à surveiller`, badge: n > 9 ? '9+' : String(n) };
  if (error !== null) return { title: `Alertes indisponibles : ${error}`, badge: '!' };
  if (loading) return { title: 'Chargement des alertes...', badge: null };
  return { title: 'Aucune alerte', badge: null };
}

export function AlertBell({ page, onNavigate }: { page: PageId; onNavigate: (page: PageId) => void }) {
  // Reloaded at every change of page, as well as on its own timer.
  const { title, badge } = alertBellLook(useAlerts(page));
  return (
    <button
      type="button"
      title={title}
      aria-label={title}
      onClick={() => onNavigate('alerts')}
      className="relative flex size-8 shrink-0 items-center justify-center rounded-[6px] text-[var(--text-muted)] transition-colors duration-150 ease-[cubic-bezier(0.4,0,0.2,1)] hover:bg-[var(--surface-2)] hover:text-[var(--text-primary)]"
    >
      <Bell size={16} />
      {badge !== null && (
        <span
          className="absolute -top-0.5 -right-0.5 flex h-4 min-w-4 items-center justify-center rounded-full px-1 text-[10px] leading-none font-bold text-white"
          style={{ background: alertsNavItem.color }}
        >
          {badge}
        </span>
      )}
    </button>
  );
}
