// The "Guide de la vue" of every page: an introduction and a few titled sections, the same for
// every establishment and year. Headings are unique within a guide (the dialog keys by them).
import type { PageId } from './navigation';

export interface GuideSection {
  heading: string;
  body: string;
}

export interface PageGuide {
  intro: string;
  sections: readonly GuideSection[];
}

export const pageGuides: Readonly<Record<PageId, PageGuide>> = {
  dashboard: {
    intro:
      "Vue d'ensemble de l'établissement pour l'année scolaire en cours : alertes, chiffres clés, graphiques d'activité et accès rapide à chaque module.",
    sections: [
      {
        heading: 'Alertes',
        body:
          'La cloche de notification, en haut de l\'écran, signale le matériel à surveiller, les articles de stock manquants, les lignes budgétaires dépassées et un solde de caisse ou de banque négatif — cliquez dessus pour voir le détail.',
      },
      {
        heading: 'Chiffres clés et graphiques',
        body:
          "Matériel total, recettes et dépenses de l'année, soldes caisse/banque, courbes de trésorerie, répartition des dépenses, budget prévu vs réalisé, matériel par catégorie et état, stocks et partenariats.",
      },
      {
        heading: 'Actions rapides',
        body: 'Chaque bouton ouvre directement le module correspondant pour la saisie (Finances, Matériel, Stocks, Partenariats).',
      },
    ],
  },
  alerts: {
    intro: "Tous les points de vigilance de l'établissement, réunis au même endroit.",
    sections: [
      { heading: 'Matériel à surveiller', body: 'Matériel marqué « à réparer » ou « hors service ».' },
      { heading: 'Stock manquant', body: 'Article dont la consommation prévue dépasse la quantité disponible.' },
      { heading: 'Dépassement budgétaire', body: 'Catégorie dont le réalisé dépasse le montant prévisionnel renseigné dans Budget.' },
      { heading: 'Soldes négatifs', body: 'Solde de caisse ou de compte bancaire passé sous zéro.' },
    ],
  },
  equipment: {
    intro:
      "Inventaire du matériel durable de l'établissement : mobilier, informatique, pédagogique, sportif, sécurité, etc.",
    sections: [
      {
        heading: 'Différence avec Stocks',
        body:
          'Ce module concerne les biens durables (tables-bancs, ordinateurs, armoires...), à ne pas confondre avec le module Stocks qui suit les produits consommables (craies, papier, encre...).',
      },
      {
        heading: "Mode d'acquisition",
        body:
          "Chaque article précise comment il est entré dans le patrimoine : achat, don, dotation (État/collectivité) ou prêt — avec sa source d'origine.",
      },
      {
        heading: 'Historique',
        body:
          "Le bouton Historique d'une fiche liste ses mouvements (entrée, sortie, affectation à une salle) et ses opérations de maintenance.",
      },
      {
        heading: 'Dépenses créées automatiquement',
        body:
          'Une entrée avec un prix unitaire crée la dépense correspondante, rangée dans le « Poste de dépense » choisi (proposé d\'après le nom du matériel, ex. Tables-bancs en R6). Une maintenance avec un coût crée une dépense au poste « Maintenance/entretien » de la rubrique R3. Ainsi, elles apparaissent dans la bonne rubrique du bilan officiel.',
      },
    ],
  },
  finances: {
    intro: 'Enregistrement de toutes les opérations de caisse et de banque : recettes encaissées et dépenses effectuées.',
    sections: [
      {
        heading: 'Recettes',
        body:
          "Les 7 sources officielles : frais d'inscription/scolarité, subvention de l'État, contribution des parents (APE), dons et legs, produits d'activités (cantine, kermesse...), location de locaux, autres recettes.",
      },
      {
        heading: 'Dépenses par rubrique',
        body:
          'Les dépenses sont classées dans 9 rubriques officielles (R1 à R9 : fonctionnement pédagogique, entretien, fournitures, assurances/affiliations élèves, etc.), chacune avec ses postes détaillés. Vous pouvez ajouter vos propres rubriques si besoin.',
      },
      {
        heading: 'Quantité × Prix unitaire',
        body:
          "Le montant peut être calculé automatiquement à partir d'une quantité et d'un prix unitaire — utile pour les postes par élève (assurance, affiliation sportive...).",
      },
      {
        heading: 'Caisse / Banque',
        body:
          "Chaque opération est rattachée à la caisse ou au compte bancaire de l'établissement, pour suivre les deux soldes séparément.",
      },
      {
        heading: 'Corriger une opération',
        body:
          "Le crayon, au bout de chaque ligne, rouvre l'opération pour la corriger (date, catégorie, montant, caisse/banque, note) sans avoir à la supprimer puis la ressaisir. Une dépense créée automatiquement par un achat de stock ou une maintenance garde son montant : il se corrige depuis le module d'origine.",
      },
      {
        heading: 'Financée par (recette)',
        body:
          "Pour une dépense, vous pouvez indiquer QUELLE recette la finance (ex : une réparation financée par les « Frais d'inscription »). Le montant vient alors en déduction du budget prévu pour cette recette précise, dans la vue Budget — un affichage « Prévu · Engagé · Disponible » vous montre en direct ce qu'il vous reste. Laissez « Non affectée » si la dépense est simplement couverte par la trésorerie générale, sans lien avec une recette en particulier.",
      },
    ],
  },
  budget: {
    intro:
      'Comparaison entre le budget prévisionnel (ce qui est planifié) et le réalisé (ce qui a été effectivement encaissé ou dépensé).',
    sections: [
      {
        heading: 'Saisie du prévisionnel',
        body: "Cliquez sur le montant « Prévu » d'une catégorie pour le modifier ; il sert de référence pour tout le Conseil de gestion.",
      },
      {
        heading: 'Recettes : Engagé et Disponible',
        body:
          'Quand une dépense est rattachée à une recette précise (module Finances), son montant apparaît dans la colonne « Engagé » de cette recette, et « Disponible » = Prévu − Engagé. C\'est ce qui répond à « combien puis-je encore dépenser sur cette recette » — indépendamment du montant réellement déjà encaissé (« Réalisé »).',
      },
      {
        heading: 'Regroupement par rubrique',
        body:
          'Les dépenses sont regroupées par rubrique officielle (R1..R9) avec un sous-total et un taux d\'exécution par rubrique, en plus du détail par poste.',
      },
      {
        heading: "Taux d'exécution",
        body:
          'La barre de progression indique la part déjà réalisée par rapport au prévu ; elle passe au rouge en cas de dépassement.',
      },
      {
        heading: "Report de l'année précédente",
        body:
          "À l'ouverture d'une nouvelle année, le solde réel des années passées est reporté comme recette prévue. Si des opérations de l'année passée sont saisies ou corrigées ensuite, le bouton « Recalculer le report » met ce montant à jour.",
      },
    ],
  },
  stock: {
    intro:
      "Suivi des produits consommables de l'établissement — tout ce qui se consomme et se renouvelle en cours d'année (fournitures de bureau, produits d'entretien, consommables pédagogiques...), à distinguer du matériel durable suivi dans le module Matériel.",
    sections: [
      {
        heading: 'Nomenclature courante',
        body:
          'Une liste de produits consommables déjà utilisés par la plupart des établissements est proposée à la saisie, pour éviter de ressaisir des noms génériques à chaque fois.',
      },
      {
        heading: 'Prévision vs disponible',
        body:
          "Chaque article indique la quantité prévue pour l'année et la quantité réellement disponible ; l'écart signale un manque à approvisionner.",
      },
      {
        heading: 'Achat et poste de dépense',
        body:
          "Un achat (Historique de l'article) augmente le stock et crée la dépense, rangée dans le « Poste de dépense » choisi — proposé d'après le nom de l'article (Papier, Encre, Toners, Produits d'entretien…). Sans poste, la dépense garde le nom de l'article et apparaît hors canevas dans le bilan officiel.",
      },
    ],
  },
  partnerships: {
    intro:
      "Recensement des partenaires de l'établissement (collectivités locales, mécènes, ONG, associations...) et de leurs contributions.",
    sections: [
      {
        heading: 'Types de partenaires',
        body:
          'Collectivité locale (mairie, conseil départemental), mécène/entreprise, ou autre (ONG, association de parents, ancien élève...).',
      },
      {
        heading: 'Suivi des réalisations',
        body:
          "Chaque partenariat précise le domaine d'intervention (infrastructures, cantine, bourses...) et ce qui a été effectivement réalisé.",
      },
    ],
  },
  reports: {
    intro:
      'Six rapports prêts à consulter et à exporter : état financier, grand livre, inventaire, synthèse budgétaire, état des stocks et partenariats.',
    sections: [
      {
        heading: 'Choisir un rapport',
        body: "Cliquez sur un onglet pour l'afficher ; un seul rapport est visible à la fois pour éviter un défilement trop long.",
      },
      {
        heading: 'Exports',
        body:
          'Chaque rapport peut être exporté en texte, en CSV (pour Excel) ou en PDF professionnel prêt à imprimer ou transmettre au Conseil de gestion.',
      },
      {
        heading: 'Bilan de la gestion financière',
        body:
          "L'état financier reprend la présentation du canevas officiel remis au Conseil de gestion : A. Recettes, puis B. Dépenses rubrique par rubrique (R1 à R9), avec Quantité, Montant unitaire, Total et un sous-total par rubrique. Pour que les colonnes Quantité et Montant unitaire soient remplies, saisissez vos opérations avec « Quantité × Prix unitaire ».",
      },
    ],
  },
  settings: {
    intro:
      "Paramètres généraux de l'établissement : identité, effectif d'élèves, sauvegarde des données et données de démonstration.",
    sections: [
      {
        heading: 'Effectif inscrit',
        body:
          'Sert de base au calcul automatique des postes de dépense proratisés par élève (assurance, affiliation sportive, CAOSP, IME santé...).',
      },
      {
        heading: 'Sauvegarde & restauration',
        body:
          "Toutes les données sont stockées uniquement sur cet ordinateur. Créez régulièrement une sauvegarde (fichier .sqlite3) sur une clé USB ou un disque externe. Restaurer une sauvegarde remplace les données actuelles et redémarre l'application — les données actuelles sont d'abord copiées dans une sauvegarde de sécurité.",
      },
      {
        heading: 'Sauvegardes automatiques',
        body:
          'TIRAM fait seul une sauvegarde chaque jour (conservée 30 jours), ainsi qu\'une copie de sécurité avant chaque restauration ou effacement. Le bouton « Revenir à cette date » permet de retrouver vos données telles qu\'elles étaient ce jour-là.',
      },
      {
        heading: 'Mises à jour',
        body:
          "La carte « À propos » indique la version installée. Le bouton « Vérifier les mises à jour » ouvre la page web des mises à jour ; la nouvelle version s'installe par-dessus l'ancienne, sans perte de données.",
      },
      {
        heading: 'Données de démonstration',
        body:
          'Charge un jeu de données réaliste et varié pour explorer l\'application sans saisir manuellement — à utiliser uniquement sur un établissement de test.',
      },
      {
        heading: 'Effacer toutes les données',
        body:
          "Supprime définitivement matériel, opérations, budget, stocks et partenariats sur toutes les années — pour repartir à zéro avant la saisie réelle. Le nom de l'établissement et les années scolaires sont conservés. Une confirmation par saisie de texte est demandée avant l'effacement.",
      },
    ],
  },
};
