// The installed version and the way to the maker's updates page.
import { Info, RefreshCw } from 'lucide-react';
import { openExternalUrl, readAppVersion } from '../shell/hostDialogs';
import { reportedCall } from '../shell/reportedCall';
import { usePageData } from '../shell/usePageData';
import { Card, UiButton } from '../shell/widgets';
import { CardNote } from './settingsWidgets';

// The updates page of the maker's site.
const updatesPageUrl = 'https://www.carveno.com/tiram/mises-a-jour';

export function AboutCard() {
  // Read once; a failed read leaves "…".
  const { data: version } = usePageData(readAppVersion, 'app-version');

  const checkUpdates = () => void reportedCall(() => openExternalUrl(updatesPageUrl), "Impossible d'ouvrir le site");

  return (
    <Card title="À propos" icon={<Info size={16} />} className="flex flex-col gap-3 p-5">
      <p className="text-[0.875rem] text-[var(--text-secondary)]">
        <span className="font-semibold text-[var(--text-primary)]">TIRAM</span> — registre du matériel, des stocks,
        des finances, du budget et des partenariats de l'établissement public.
      </p>
      <p className="text-[0.875rem] text-[var(--text-secondary)]">
        Version installée : <strong className="tabular-nums text-[var(--text-primary)]">{version || '…'}</strong>
      </p>
      <div>
        <UiButton variant="secondary" size="sm" onClick={checkUpdates}>
          <RefreshCw size={16} aria-hidden />
          Vérifier les mises à jour
        </UiButton>
      </div>
      <CardNote>
        Le bouton ouvre la page des mises à jour du site de CARVENO dans votre navigateur : comparez la dernière version
        proposée avec la version installée ci-dessus, puis installez la nouvelle version par-dessus l'ancienne — vos
        données sont conservées.
      </CardNote>
      <CardNote>Toutes les données sont stockées localement sur cet ordinateur.</CardNote>
    </Card>
  );
}
