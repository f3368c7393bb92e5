/*
 * Holds the fixed data a new database is built from: the schema script that creates the thirteen
 * tables and their indexes when absent, and the default finance categories, seven income sources
 * and forty-eight expense labels grouped under nine rubriques. seed_default_categories turns those
 * lists into finance_categories rows: income rows get the kind 'recette' and no rubrique, and
 * expense rows get 'depense' and their rubrique's code. Other commands rely on constraints
 * declared here. The primary keys of settings and year_parameters, and the UNIQUE triple of
 * budget_lines, are the conflict targets of their upserts, and the ON DELETE CASCADE clauses
 * remove movements with their item.
 */
#include "commands/schema.hpp"

#include "commands/ids.hpp"

namespace tiram {

// Seeded in array order as 'recette' categories with no rubrique; the labels are written verbatim,
// and editing them here changes only what later seeds write, not rows already stored.
const std::array<std::string_view, 7> OFFICIAL_INCOME_SOURCES = {
    "Frais d'inscription (3 000 à 5 000 FCFA)",
    "Contribution des partenaires",
    "Contribution des collectivités locales",
    "Produits des manifestations socioculturelles",
    "Location d'infrastructures et d'équipements",
    "Subventions",
    "Dons et legs",
};

// Nine rubriques, each with its default expense labels in seed order: 4, 5, 7, 4, 13, 6, 2, 5 and
// 2, forty-eight in all, which with the seven income sources make the 55 rows seeded. Seeding
// writes only the code and the labels; the title is not stored in finance_categories.
const std::array<OfficialRubrique, 9> OFFICIAL_RUBRIQUES = {{
    {"R1", "Activités pédagogiques et éducatives",
     {"Formation des professeurs aux innovations pédagogiques",
      "Activités socio-éducatives du GS et des clubs de disciplines", "Formation des délégués élèves",
      "Activités de l'Association Sportive"}},
    {"R2", "Matériels et fournitures de bureau", {"Imprimés", "Papier", "Encre", "Toners", "Blouses/uniformes"}},
    {"R3", "Entretien et réparations",
     {"Produits d'entretien", "Installations techniques de l'électricité", "Réparation tables-bancs",
      "Réparations fenêtres", "Réfection tableaux", "Maintenance/entretien", "Opérations de reboisement"}},
    {"R4", "Charges de personnel non-fonctionnaire",
     {"Prise en charge gardien", "Prise en charge veilleur de nuit", "Prise en charge femmes de ménage",
      "Prise en charge encadreur en informatique"}},
    {"R5", "Autres charges générales de fonctionnement",
     {"Assurance des élèves", "Affiliation sport scolaire", "AS élèves inscrits", "CAOSP", "IME santé des élèves",
      "Formation membres Conseil de gestion", "Réunions Conseil de gestion", "Frais de banque",
      "Frais contrat de maintenance", "Suivi dossiers BAC/BFEM", "Distribution de prix aux élèves", "Jumelage",
      "Soutien aux activités de l'APE"}},
    {"R6", "Équipement en mobilier",
     {"Tables-bancs", "Chaises", "Mobilier de rangement", "Bureau", "Ventilateurs/plafonniers", "Split"}},
    {"R7", "Matériel de reprographie", {"Risographe", "Photocopieur"}},
    {"R8", "Matériel à haute valeur ajoutée (informatique, audiovisuel)",
     {"Vidéoprojecteur", "Ordinateur + imprimante", "Consommables informatiques", "Appareil photo numérique",
      "Téléviseur"}},
    {"R9", "Soutien aux élèves nécessiteux",
     {"Appui à la cantine", "Prise en charge de la vulnérabilité à la déperdition scolaire"}},
}};

const std::string_view kSchemaScript = R"SQL(
PRAGMA foreign_keys = ON;

CREATE TABLE IF NOT EXISTS settings (
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS school_years (
  year TEXT PRIMARY KEY,
  created_at TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS year_parameters (
  school_year TEXT PRIMARY KEY,
  enrolled_students_count INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS equipment (
  id TEXT PRIMARY KEY,
  category TEXT NOT NULL,
  name TEXT NOT NULL,
  quantity INTEGER NOT NULL DEFAULT 1,
  location TEXT,
  state TEXT NOT NULL DEFAULT 'bon',
  acquisition_date TEXT,
  last_maintenance_date TEXT,
  notes TEXT,
  acquisition_mode TEXT NOT NULL DEFAULT 'achat',
  source TEXT
);
CREATE INDEX IF NOT EXISTS idx_equipment_category ON equipment(category);

CREATE TABLE IF NOT EXISTS equipment_movements (
  id TEXT PRIMARY KEY,
  equipment_id TEXT NOT NULL REFERENCES equipment(id) ON DELETE CASCADE,
  movement_type TEXT NOT NULL,
  quantity INTEGER,
  unit_price REAL,
  movement_date TEXT NOT NULL,
  location TEXT,
  details TEXT,
  transaction_id TEXT
);
CREATE INDEX IF NOT EXISTS idx_equipment_movements_equipment ON equipment_movements(equipment_id);

CREATE TABLE IF NOT EXISTS equipment_maintenance (
  id TEXT PRIMARY KEY,
  equipment_id TEXT NOT NULL REFERENCES equipment(id) ON DELETE CASCADE,
  maintenance_date TEXT NOT NULL,
  description TEXT NOT NULL,
  cost REAL,
  transaction_id TEXT
);
CREATE INDEX IF NOT EXISTS idx_equipment_maintenance_equipment ON equipment_maintenance(equipment_id);

CREATE TABLE IF NOT EXISTS stock_items (
  id TEXT PRIMARY KEY,
  school_year TEXT NOT NULL,
  name TEXT NOT NULL,
  unit TEXT,
  planned_consumption REAL NOT NULL DEFAULT 0,
  available_quantity REAL NOT NULL DEFAULT 0,
  observations TEXT
);
CREATE INDEX IF NOT EXISTS idx_stock_items_year ON stock_items(school_year);

CREATE TABLE IF NOT EXISTS stock_movements (
  id TEXT PRIMARY KEY,
  stock_item_id TEXT NOT NULL REFERENCES stock_items(id) ON DELETE CASCADE,
  movement_type TEXT NOT NULL,
  quantity REAL NOT NULL,
  unit_price REAL,
  movement_date TEXT NOT NULL,
  note TEXT,
  transaction_id TEXT
);
CREATE INDEX IF NOT EXISTS idx_stock_movements_item ON stock_movements(stock_item_id);

CREATE TABLE IF NOT EXISTS partnerships (
  id TEXT PRIMARY KEY,
  school_year TEXT NOT NULL,
  name TEXT NOT NULL,
  partner_type TEXT NOT NULL,
  intervention_domain TEXT,
  realization TEXT,
  comment TEXT
);
CREATE INDEX IF NOT EXISTS idx_partnerships_year ON partnerships(school_year);

CREATE TABLE IF NOT EXISTS finance_categories (
  id TEXT PRIMARY KEY,
  kind TEXT NOT NULL,
  label TEXT NOT NULL,
  rubrique TEXT
);

CREATE TABLE IF NOT EXISTS transactions (
  id TEXT PRIMARY KEY,
  school_year TEXT NOT NULL,
  kind TEXT NOT NULL,
  category TEXT NOT NULL,
  amount REAL NOT NULL,
  transaction_date TEXT NOT NULL,
  method TEXT NOT NULL,
  note TEXT,
  receipt_number TEXT,
  quantity REAL,
  unit_price REAL,
  account TEXT NOT NULL DEFAULT 'caisse',
  funded_by_category TEXT
);
CREATE INDEX IF NOT EXISTS idx_transactions_year ON transactions(school_year);
-- The operations of one category of one year: the budget summary's sum per line, and the
-- refile of an old category label at every open, no longer read every operation. Equal keys
-- keep the file's order, so the sums add their amounts in the same order as without it.
CREATE INDEX IF NOT EXISTS idx_transactions_kind_category_year ON transactions(kind, category, school_year);

CREATE TABLE IF NOT EXISTS budget_lines (
  id TEXT PRIMARY KEY,
  school_year TEXT NOT NULL,
  kind TEXT NOT NULL,
  category TEXT NOT NULL,
  planned_amount REAL NOT NULL,
  UNIQUE(school_year, kind, category)
);
CREATE INDEX IF NOT EXISTS idx_budget_lines_year ON budget_lines(school_year);

CREATE TABLE IF NOT EXISTS custom_rubriques (
  code TEXT PRIMARY KEY,
  title TEXT NOT NULL
);
)SQL";

// Inserts one row per label with a fresh id from new_id, income first, then each rubrique's labels
// in order. It opens no transaction of its own: rows written before a failing insert stay unless
// the caller wraps the call in one. finance_categories has no unique constraint on label, so a
// second call adds a second full set.
Result<Null> seed_default_categories(db::Connection& connection) {
  for (std::string_view label : OFFICIAL_INCOME_SOURCES) {
    auto done = connection.run(
        "INSERT INTO finance_categories (id, kind, label, rubrique) VALUES (?1, 'recette', ?2, NULL)", new_id(),
        label);
    if (!done) return fail(done.error());
  }
  for (const auto& rubrique : OFFICIAL_RUBRIQUES) {
    for (std::string_view label : rubrique.labels) {
      auto done = connection.run(
          "INSERT INTO finance_categories (id, kind, label, rubrique) VALUES (?1, 'depense', ?2, ?3)", new_id(),
          label, rubrique.code);
      if (!done) return fail(done.error());
    }
  }
  return Null{};
}

}  // namespace tiram
