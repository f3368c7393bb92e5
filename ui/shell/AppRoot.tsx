// The page's root: it starts the settings load, tells the host the page is up, and shows the
// loading screen, the error screen, or the shell with the current page and the notifications.
import { Fragment, useEffect, useState } from 'react';
import { X } from 'lucide-react';
import { settingsStore } from '../settings/settingsStore';
import { AppShell } from './AppShell';
import { emitEvent } from './commands';
import { hostWindow } from './hostWindow';
import type { PageId } from './navigation';
import { pageElement } from './pageSwitch';
import { ToastViewport } from './ToastViewport';

const fullScreen = 'flex h-screen w-screen items-center justify-center bg-[var(--surface-0)] p-8 text-center';

export function AppRoot() {
  const [currentPage, setCurrentPage] = useState<PageId>('dashboard');
  const settings = settingsStore((state) => state.settings);
  const loading = settingsStore((state) => state.loading);
  const error = settingsStore((state) => state.error);
  const refresh = settingsStore((state) => state.refresh);

  // Neither waits: the settings reads go first, "frontend-ready" right after, so the host
  // shows the window while the page may still be loading.
  useEffect(() => {
    void refresh();
  }, [refresh]);
  useEffect(() => {
    emitEvent('frontend-ready').catch(() => {});
  }, []);

  if (loading) return <div className={`${fullScreen} text-[var(--text-secondary)]`}>Chargement...</div>;
  if (error !== null) return <ErrorScreen text={error} />;
  return (
    <>
      <AppShell page={currentPage} onNavigate={setCurrentPage} institutionName={settings.establishment_name}>
        {/* A new key per page: the page left is unmounted with its state, the one entered loads afresh. */}
        <Fragment key={currentPage}>{pageElement(currentPage, setCurrentPage)}</Fragment>
      </AppShell>
      <ToastViewport />
    </>
  );
}

// The window has no system title bar, so this screen keeps a way to close it; it offers no
// retry, since nothing here can mend the cause.
function ErrorScreen({ text }: { text: string }) {
  return (
    <div className={`${fullScreen} relative text-[var(--critical)]`}>
      <button
        type="button"
        title="Fermer"
        aria-label="Fermer"
        onClick={hostWindow.close}
        className="absolute top-3 right-3 flex size-8 items-center justify-center rounded-lg text-[var(--text-muted)] hover:bg-[var(--critical)] hover:text-[var(--on-brand-fill)]"
      >
        <X size={15} />
      </button>
      <span className="whitespace-pre-wrap">Erreur : {text}</span>
    </div>
  );
}
