/*
 * Holds the demonstration data set as fixed compile-time tables: the equipment register, income
 * entries, expenses with their planned amounts, the income budget, stock items and partnerships.
 * Each table is a const std::array, and its length must equal the one in the header's extern
 * declaration or the two declarations conflict. Rows are aggregates of string_views over string
 * literals, integers, doubles and optional doubles, so all their text has static storage. Repeated
 * labels are named once in the unnamed namespace and shared between rows. In every expense row
 * that gives both a quantity and a unit price, the amount equals their product, for example 850 ×
 * 200 = 170 000 for pupil insurance.
 */
#include "commands/demo_tables.hpp"

namespace tiram::demo {

namespace {
// Category shared by the five property rows of kEquipment; the unnamed namespace keeps this label
// and the ones below local to this file.
constexpr std::string_view kPatrimoine = "Patrimoine (bâtiments, terrains)";
// Category of the four machine and appliance rows.
constexpr std::string_view kEquipements = "Équipements";
// Category of the five furniture rows.
constexpr std::string_view kMobilier = "Mobilier";
// Category of the five computer-hardware rows.
constexpr std::string_view kInformatique = "Matériel informatique";
// Category of the five teaching-resource rows; together with the other categories this accounts
// for all 26 equipment rows.
constexpr std::string_view kPedagogie = "Ressources pédagogiques";
// Catch-all category used by the last two equipment rows.
constexpr std::string_view kAutre = "Autre";
// Source of the six state-provided equipment rows, each acquired by "dotation".
constexpr std::string_view kEtat = "État du Sénégal";
// Source of the two textbook rows.
constexpr std::string_view kMinistere = "Ministère de l'Éducation nationale";
// Used both as the category of three income rows and as the first heading of kIncomeBudget, so
// both tables spell the heading identically.
constexpr std::string_view kRegistration = "Frais d'inscription (3 000 à 5 000 FCFA)";
// Empty optional placed in both the quantity and unit_price columns of expense rows that record
// only a total amount.
constexpr std::optional<double> kNone;
}  // namespace

// Fields follow Equipment: category, name, location, state, acquisition date, mode, source,
// quantity and notes. The states used are "bon", "a_reparer" and "hors_service", and the modes are
// "dotation", "achat" and "don". Unlike the dates in the other tables, acquisition dates here are
// full year-month-day texts. One row covers a kind of item at one condition, so 220 tables-bancs
// and a single building are each one row, distinguished only by quantity.
const std::array<Equipment, 26> kEquipment = {{
    {kPatrimoine, "Bâtiment administratif", "Cour principale", "bon", "2018-09-01", "dotation", kEtat, 1, ""},
    {kPatrimoine, "Bloc pédagogique A (6 salles)", "Aile Nord", "bon", "2012-09-01", "dotation", kEtat, 1, ""},
    {kPatrimoine, "Bloc pédagogique B (4 salles)", "Aile Sud", "a_reparer", "2015-09-01", "dotation",
     "Collectivité locale de Pikine", 1, "Toiture endommagée, réfection prévue"},
    {kPatrimoine, "Clôture de l'établissement", "Périmètre", "bon", "2019-06-15", "dotation", "Mairie de Pikine", 1,
     "Réfection partielle financée par la Mairie"},
    {kPatrimoine, "Terrain de sport", "Cour arrière", "a_reparer", "2012-09-01", "dotation", kEtat, 1,
     "Revêtement à reprendre"},
    {kEquipements, "Groupe électrogène 15 KVA", "Local technique", "bon", "2023-03-10", "achat",
     "Sénélec Distribution", 1, ""},
    {kEquipements, "Réfrigérateurs cantine", "Cantine", "bon", "2022-01-20", "don", "ONG Plan International", 2, ""},
    {kEquipements, "Système de sonorisation", "Salle polyvalente", "bon", "2021-11-05", "achat", "Sono Plus Dakar", 1,
     ""},
    {kEquipements, "Extincteurs (lot)", "Tous les bâtiments", "bon", "2024-02-01", "achat",
     "Sécurité Incendie Sénégal", 8, "Recharge annuelle à prévoir"},
    {kMobilier, "Tables-bancs", "Toutes les salles", "bon", "2020-10-01", "dotation", kEtat, 220, ""},
    {kMobilier, "Tables-bancs (complément)", "Salles de 6ème", "a_reparer", "2023-10-05", "achat",
     "Menuiserie Sarvel & Frères", 40, ""},
    {kMobilier, "Chaises bureau enseignants", "Salle des professeurs", "bon", "2021-09-15", "achat",
     "Menuiserie Sarvel & Frères", 30, ""},
    {kMobilier, "Armoires de rangement", "Secrétariat", "bon", "2019-03-12", "dotation",
     "Collectivité locale de Pikine", 6, ""},
    {kMobilier, "Bureaux professeurs", "Salles de classe", "bon", "2020-10-01", "dotation", kEtat, 10, ""},
    {kInformatique, "Ordinateurs salle informatique", "Salle informatique", "bon", "2023-09-01", "don",
     "Ambassade du Japon", 12, "Programme Kusanone"},
    {kInformatique, "Imprimantes laser", "Secrétariat", "bon", "2022-11-10", "achat", "Bureautique Sénégal", 3, ""},
    {kInformatique, "Vidéoprojecteurs", "Salle polyvalente", "bon", "2023-01-18", "achat", "Bureautique Sénégal", 2,
     ""},
    {kInformatique, "Photocopieur multifonction", "Secrétariat", "hors_service", "2018-05-12", "achat",
     "Bureautique Sénégal", 1, "En panne, devis de réparation en attente"},
    {kInformatique, "Routeurs / Box Wifi", "Bâtiment administratif", "bon", "2024-01-08", "achat", "Orange Sénégal", 2,
     ""},
    {kPedagogie, "Manuels scolaires Mathématiques", "Bibliothèque", "bon", "2022-10-03", "dotation", kMinistere, 300,
     ""},
    {kPedagogie, "Manuels scolaires Sciences physiques", "Bibliothèque", "bon", "2022-10-03", "dotation", kMinistere,
     250, ""},
    {kPedagogie, "Dictionnaires", "Bibliothèque", "bon", "2021-12-10", "don", "Association des Parents d'Élèves", 40,
     ""},
    {kPedagogie, "Cartes géographiques et murales", "Salles d'histoire-géographie", "bon", "2020-02-14", "achat",
     "Librairie Clairafrique", 15, ""},
    {kPedagogie, "Matériel de laboratoire SVT", "Laboratoire", "a_reparer", "2017-09-20", "dotation", kEtat, 1,
     "Microscopes à réviser"},
    {kAutre, "Kits de premiers secours", "Infirmerie", "bon", "2024-09-10", "don", "Croix-Rouge sénégalaise", 5, ""},
    {kAutre, "Matériel de nettoyage", "Magasin", "bon", "2024-10-02", "achat", "Quincaillerie Thiaroye", 1,
     "Balais, seaux et serpillières"},
}};

// Fields follow Income: category, MM-DD date, account, method, note, amount and receipt. Every
// "caisse" row carries a receipt number, and every "banque" row leaves the receipt empty. The
// three registration rows add up to 2 550 000 + 450 000 + 800 000 = 3 800 000, against 4 500 000
// planned in kIncomeBudget. The cultural-event and rental headings appear here but have no planned
// line there.
const std::array<Income, 10> kIncome = {{
    {kRegistration, "10-03", "caisse", "especes", "Inscriptions 6e-5e, 1ère vague", 2550000, "REC-0001"},
    {kRegistration, "11-15", "caisse", "especes", "Inscriptions retardataires", 450000, "REC-0024"},
    {kRegistration, "01-20", "caisse", "especes", "Régularisations 2e trimestre", 800000, "REC-0032"},
    {"Contribution des partenaires", "11-20", "banque", "virement", "Appui ONG Plan International", 1500000, ""},
    {"Contribution des collectivités locales", "12-05", "banque", "virement", "Subvention Mairie de Pikine", 1000000,
     ""},
    {"Produits des manifestations socioculturelles", "03-15", "caisse", "especes", "Journée culturelle et sportive",
     350000, "REC-0045"},
    {"Location d'infrastructures et d'équipements", "02-22", "caisse", "mobile_money",
     "Location salle pour examen blanc", 150000, "REC-0041"},
    {"Location d'infrastructures et d'équipements", "04-18", "caisse", "especes",
     "Location terrain pour tournoi inter-écoles", 100000, "REC-0050"},
    {"Subventions", "10-25", "banque", "virement", "Subvention annuelle de fonctionnement", 3000000, ""},
    {"Dons et legs", "12-18", "banque", "cheque", "Don Association des Parents d'Élèves", 500000, ""},
}};

// The five per-pupil headings count the 850 pupils.
const std::array<Expense, 39> kExpenses = {{
    {15, 30000, "Formation des professeurs aux innovations pédagogiques", "11-08", "banque", "virement", 450000, "",
     500000},
    {kNone, kNone, "Activités socio-éducatives du GS et des clubs de disciplines", "12-12", "caisse", "especes", 250000,
     "Clubs scientifique et environnement", 300000},
    {40, 2500, "Formation des délégués élèves", "10-28", "caisse", "especes", 100000, "Séminaire des délégués",
     100000},
    {kNone, kNone, "Activités de l'Association Sportive", "01-25", "caisse", "especes", 200000,
     "Tournoi inter-classes", 250000},
    {60, 3500, "Papier", "10-08", "caisse", "especes", 210000, "Ramettes A4", 250000},
    {10, 12000, "Encre", "10-15", "caisse", "especes", 120000, "", 150000},
    {4, 45000, "Toners", "11-05", "banque", "cheque", 180000, "Toners des imprimantes laser", 200000},
    {kNone, kNone, "Imprimés", "10-20", "caisse", "especes", 150000, "Bulletins et registres", 150000},
    {300, 2000, "Blouses/uniformes", "09-25", "banque", "virement", 600000, "Élèves nécessiteux", 600000},
    {kNone, kNone, "Produits d'entretien", "10-10", "caisse", "especes", 90000, "", 100000},
    {kNone, kNone, "Installations techniques de l'électricité", "11-22", "caisse", "especes", 275000,
     "Tableau électrique du bloc A", 300000},
    {40, 7500, "Réparation tables-bancs", "12-03", "caisse", "especes", 300000, "", 300000},
    {kNone, kNone, "Réparations fenêtres", "01-10", "caisse", "especes", 180000, "", 200000},
    {6, 25000, "Réfection tableaux", "02-05", "caisse", "especes", 150000, "", 150000},
    {kNone, kNone, "Maintenance/entretien", "04-10", "caisse", "especes", 300000, "", 350000},
    {kNone, kNone, "Opérations de reboisement", "08-20", "caisse", "especes", 85000, "Plantation d'arbres dans la cour",
     100000},
    {10, 60000, "Prise en charge gardien", "06-30", "caisse", "especes", 600000, "Dix mois", 600000},
    {10, 50000, "Prise en charge veilleur de nuit", "06-30", "caisse", "especes", 500000, "Dix mois", 500000},
    {10, 45000, "Prise en charge femmes de ménage", "06-30", "caisse", "especes", 450000, "Dix mois", 450000},
    {9, 50000, "Prise en charge encadreur en informatique", "06-30", "banque", "virement", 450000, "Neuf mois",
     450000},
    {850, 200, "Assurance des élèves", "10-05", "banque", "virement", 170000, "", 175000},
    {850, 100, "Affiliation sport scolaire", "11-12", "banque", "virement", 85000, "", 85000},
    {850, 100, "AS élèves inscrits", "11-12", "caisse", "especes", 85000, "", 85000},
    {850, 50, "CAOSP", "12-10", "caisse", "especes", 42500, "", 42500},
    {850, 150, "IME santé des élèves", "11-30", "caisse", "especes", 127500, "", 127500},
    {kNone, kNone, "Frais de banque", "06-30", "banque", "virement", 36000, "Agios et tenue de compte", 40000},
    {kNone, kNone, "Frais contrat de maintenance", "01-15", "banque", "virement", 120000, "Contrat informatique annuel",
     120000},
    {kNone, kNone, "Suivi dossiers BAC/BFEM", "03-10", "caisse", "especes", 75000, "", 100000},
    {kNone, kNone, "Distribution de prix aux élèves", "07-05", "caisse", "especes", 500000, "Cérémonie de fin d'année",
     500000},
    {kNone, kNone, "Jumelage", "04-25", "caisse", "mobile_money", 100000, "Échange avec un collège de Thiès", 100000},
    {kNone, kNone, "Soutien aux activités de l'APE", "02-15", "caisse", "especes", 50000, "", 50000},
    {kNone, kNone, "Réunions Conseil de gestion", "11-26", "caisse", "especes", 40000, "Session budgétaire", 50000},
    {30, 25000, "Tables-bancs", "09-15", "banque", "cheque", 750000, "", 700000},
    {20, 12500, "Chaises", "09-18", "banque", "cheque", 250000, "", 250000},
    {kNone, kNone, "Photocopieur", "02-14", "banque", "cheque", 450000, "Réparation majeure", 500000},
    {kNone, kNone, "Consommables informatiques", "01-28", "caisse", "especes", 95000, "", 100000},
    {1, 350000, "Vidéoprojecteur", "03-05", "banque", "cheque", 350000, "", 350000},
    {kNone, kNone, "Appui à la cantine", "01-08", "banque", "virement", 600000, "Denrées du premier semestre", 600000},
    {25, 10000, "Prise en charge de la vulnérabilité à la déperdition scolaire", "12-15", "caisse", "especes", 250000,
     "Fournitures pour élèves en difficulté", 250000},
}};

// Planned income per heading, 10 500 000 in all. Expense plans are kept elsewhere: each Expense
// row carries its own planned amount. For example, the 30 tables-bancs at 25 000 show 750 000 paid
// against 700 000 planned.
const std::array<IncomeBudget, 5> kIncomeBudget = {{
    {kRegistration, 4500000},
    {"Contribution des partenaires", 1500000},
    {"Contribution des collectivités locales", 1000000},
    {"Subventions", 3000000},
    {"Dons et legs", 500000},
}};

// Fields follow StockItem: name, unit, planned and available. Available may be below, equal to or
// above planned: paper has 35 of 100 ramettes, registers 30 of 30, and chalk 60 boxes against 50
// planned.
const std::array<StockItem, 10> kStockItems = {{
    {"Papier A4", "ramette", 100, 35, "Réapprovisionnement urgent avant les compositions"},
    {"Encre imprimante", "cartouche", 20, 8, ""},
    {"Toners", "cartouche", 8, 3, "Pour les imprimantes laser"},
    {"Craies", "boîte", 50, 60, ""},
    {"Produits d'entretien", "litre", 120, 45, ""},
    {"Cahiers de brouillon", "paquet", 40, 22, ""},
    {"Marqueurs tableau blanc", "boîte", 15, 12, ""},
    {"Gants et masques (infirmerie)", "boîte", 10, 4, "Réserve de l'infirmerie"},
    {"Registres et cahiers d'appel", "unité", 30, 30, ""},
    {"Ampoules et fournitures électriques", "unité", 25, 5, "Prévoir commande avant la rentrée"},
}};

// Fields follow Partnership: name, type, domain, realization and comment. The types used are
// "collectivite_locale", "mecene" and "autre", and the last row leaves its realization empty. The
// amounts quoted in realizations repeat those of kIncome only as text, so editing one table leaves
// the other unchanged.
const std::array<Partnership, 6> kPartnerships = {{
    {"Mairie de Pikine", "collectivite_locale", "Appui infrastructurel et subvention annuelle",
     "Réfection partielle de la clôture et subvention de 1 000 000 FCFA", "Partenaire historique depuis 2015"},
    {"ONG Plan International", "mecene", "Appui aux élèves vulnérables",
     "Subvention de 1 500 000 FCFA et réfrigérateurs pour la cantine", ""},
    {"Ambassade du Japon", "mecene", "Équipement informatique", "Don de 12 ordinateurs pour la salle informatique",
     "Programme Kusanone"},
    {"Association des Parents d'Élèves (APE)", "autre", "Soutien à la vie scolaire",
     "Don de 500 000 FCFA et de dictionnaires", "Assemblée générale en novembre"},
    {"Croix-Rouge sénégalaise", "autre", "Santé et secourisme", "Kits de premiers secours et formation des élèves", ""},
    {"Association des Anciens Élèves", "autre", "Parrainage et orientation", "",
     "Partenariat en cours de formalisation"},
}};

}  // namespace tiram::demo
