import { useEffect, useState } from 'react';
import { api, emitEvent } from './commands';

// The first frame of the page: it tells the host it is ready and reads the settings.
export function AppRoot() {
  const [state, setState] = useState<{ loading: boolean; error: string | null }>({ loading: true, error: null });
  useEffect(() => {
    emitEvent('frontend-ready').catch(() => {});
    api.getSettings().then(
      () => setState({ loading: false, error: null }),
      (error: unknown) => setState({ loading: false, error: String(error) }),
    );
  }, []);
  if (state.loading) return <div className="p-8">Chargement...</div>;
  if (state.error) return <div className="p-8">Erreur : {state.error}</div>;
  return <div className="p-8">TIRAM</div>;
}
