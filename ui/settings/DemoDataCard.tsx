// The demonstration data of the current school year, and the erase-all that clears every year
// before the real entries begin. Both ask first; the erase-all also wants its word typed.
import { Eraser, Sparkles } from 'lucide-react';
import { api } from '../shell/commands';
import { reportedCall, useSingleRun } from '../shell/reportedCall';
import { toastStore } from '../shell/toastStore';
import { Card, UiButton } from '../shell/widgets';
import { settingsStore } from './settingsStore';
import { CardNote } from './settingsWidgets';

const eraseQuestion =
  'Cette action supprime toutes les données de TIRAM : matériel, opérations financières, budget, stocks et ' +
  'partenariats — sur TOUTES les années scolaires.\n\n' +
  "Le nom de l'établissement et la liste des années scolaires sont conservés. Une copie de sécurité est faite " +
  'automatiquement juste avant (Paramètres → Sauvegardes automatiques). Continuer ?';
const eraseWord = 'EFFACER';

const demoQuestion = (schoolYear: string) =>
  'Charger un jeu de données de démonstration riche et diversifié (matériel, finances, budget, stocks, ' +
  `partenariats) pour l'année ${schoolYear} ?\n\nCette opération n'efface rien : elle s'ajoute aux données déjà présentes.`;

export interface DemoDataCardProps {
  schoolYear: string;
  onDataChanged: () => void; // the page reads again what these change (the pupil count)
  onDemoLoaded: (establishmentName: string) => void;
}

export function DemoDataCard({ schoolYear, onDataChanged, onDemoLoaded }: DemoDataCardProps) {
  // Each button's run covers its questions too, so a second click never asks them again.
  const demo = useSingleRun();
  const erase = useSingleRun();

  const loadDemo = async () => {
    if (!window.confirm(demoQuestion(schoolYear))) return;
    const seed = async () => {
      await api.seedDemoData(schoolYear);
      await settingsStore.getState().refresh();
    };
    if (await reportedCall(seed, 'Échec du chargement')) {
      onDemoLoaded(settingsStore.getState().settings.establishment_name);
      toastStore.getState().push('Données de démonstration chargées.', 'success');
    }
    onDataChanged();
  };

  const eraseAll = async () => {
    if (!window.confirm(eraseQuestion)) return;
    const answer = window.prompt('Pour confirmer, tapez EFFACER en majuscules :');
    if (answer !== eraseWord) {
      // Exactly the word: no trimming, no case folding. A cancelled prompt says nothing.
      if (answer !== null) toastStore.getState().push('Réinitialisation annulée : texte de confirmation incorrect.', 'info');
      return;
    }
    const reset = async () => {
      await api.resetAllData();
      await settingsStore.getState().refresh();
    };
    if (await reportedCall(reset, 'Échec de la réinitialisation'))
      toastStore.getState().push('Toutes les données ont été effacées.', 'success');
    onDataChanged();
  };

  return (
    <Card title="Données de démonstration" icon={<Sparkles size={16} />} className="flex flex-col gap-4 p-5">
      <CardNote>
        Charge un jeu de données riche et diversifié (matériel de toutes catégories, recettes et dépenses sur toutes les
        rubriques officielles, budget, stocks, partenariats) pour l'année {schoolYear} — utile pour explorer ou
        démontrer l'application. N'efface rien de ce qui existe déjà.
      </CardNote>
      <div>
        <UiButton onClick={() => void demo.run(loadDemo)} disabled={demo.running}>
          <Sparkles size={16} aria-hidden />
          {demo.running ? 'Chargement...' : 'Charger des données de démonstration'}
        </UiButton>
      </div>
      <hr className="border-[var(--border)]" />
      <h3 className="font-semibold text-[var(--text-primary)]">Avant de commencer la saisie réelle</h3>
      <CardNote>
        Effacez les données de démonstration (ou tout essai de saisie) pour repartir sur une base vide, sur toutes les
        années scolaires.
      </CardNote>
      <div>
        <UiButton variant="danger" onClick={() => void erase.run(eraseAll)} disabled={erase.running}>
          <Eraser size={16} aria-hidden />
          {erase.running ? 'Effacement en cours...' : 'Effacer toutes les données'}
        </UiButton>
      </div>
    </Card>
  );
}
