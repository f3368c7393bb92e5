// The alerts page: every point of vigilance as a card that opens the module concerned.
import type { ReactElement } from 'react';
import { Archive, Bell, ChevronRight, TrendingUp, Wallet, Wrench } from 'lucide-react';
import { LoadFailure } from '../LoadFailure';
import type { Navigate } from '../pageSwitch';
import { Card, EmptyState, FigureText, LoadingLine } from '../widgets';
import type { Alert, AlertKind } from './alertRules';
import { useAlerts } from './useAlerts';

const kindIcons: Record<AlertKind, ReactElement> = {
  equipment: <Wrench size={16} />,
  stock: <Archive size={16} />,
  budget: <TrendingUp size={16} />,
  caisse: <Wallet size={16} />,
  banque: <Wallet size={16} />,
};

export const shownNames = 12;

const pill = 'rounded-full bg-[var(--surface-2)] px-2 py-0.5 text-[0.75rem] leading-4';

function NamePills({ names }: { names: readonly string[] }) {
  return (
    <div className="mt-2 flex flex-wrap gap-1.5">
      {names.slice(0, shownNames).map((name, i) => (
        <span key={i} className={`${pill} text-[var(--text-secondary)]`}>
          {name}
        </span>
      ))}
      {names.length > shownNames && (
        <span className={`${pill} text-[var(--text-muted)]`}>+{names.length - shownNames} autres</span>
      )}
    </div>
  );
}

function AlertCard({ alert, onNavigate }: { alert: Alert; onNavigate: Navigate }) {
  return (
    <Card>
      <button
        type="button"
        onClick={() => onNavigate(alert.page)}
        className="flex w-full items-start gap-3 px-5 py-4 text-left transition-colors duration-150 ease-[cubic-bezier(0.4,0,0.2,1)] hover:bg-[var(--surface-2)]"
      >
        <span className="mt-0.5 flex size-9 shrink-0 items-center justify-center rounded-md bg-[var(--warning-bg)] text-[var(--warning)]">
          {kindIcons[alert.kind]}
        </span>
        <span className="block min-w-0 flex-1">
          <span className="block text-[0.875rem] leading-5 font-semibold text-[var(--text-primary)]">{alert.text}</span>
          <span className="mt-0.5 block text-[0.75rem] leading-4 text-[var(--text-muted)]">
            <FigureText text={alert.detail} />
          </span>
          {alert.names && alert.names.length > 0 && <NamePills names={alert.names} />}
        </span>
        <ChevronRight size={16} className="mt-1 shrink-0 text-[var(--text-muted)]" />
      </button>
    </Card>
  );
}

export function AlertsPage({ onNavigate }: { onNavigate: Navigate }) {
  const { alerts, loading, error, reload } = useAlerts();
  return (
    <div className="flex flex-col gap-4">
      <p className="text-[0.875rem] leading-5 text-[var(--text-muted)]">
        Tous les points de vigilance de l'établissement — cliquez un point pour ouvrir le module concerné.
      </p>
      {error !== null && <LoadFailure message={`Échec du chargement des alertes : ${error}`} onRetry={reload} />}
      {loading && error === null && <LoadingLine />}
      {!loading && error === null && alerts.length === 0 && (
        <Card>
          <EmptyState
            icon={<Bell size={32} />}
            title="Aucune alerte"
            description="Rien à signaler : matériel en bon état, stocks couverts, budget respecté, soldes positifs."
          />
        </Card>
      )}
      {alerts.length > 0 && (
        <div className="flex flex-col gap-3">
          {alerts.map((alert, i) => (
            <AlertCard key={i} alert={alert} onNavigate={onNavigate} />
          ))}
        </div>
      )}
    </div>
  );
}
