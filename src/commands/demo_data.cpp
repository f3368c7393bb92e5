// Loading the demonstration data into one school year. It adds records and fills what is
// empty; it never overwrites a value the establishment entered itself.
#include <charconv>
#include <map>
#include <optional>

#include "commands/demo_tables.hpp"
#include "commands/ids.hpp"
#include "commands/material.hpp"
#include "commands/store.hpp"

namespace tiram {
namespace {

// Used when the school-year text does not start with a readable year.
constexpr std::int32_t kDefaultStartYear = 2025;

// The start year of "2024-2025": the text before the first "-" as a 32-bit number, or 2025.
std::int64_t start_year(std::string_view school_year) {
  // Without a '-', find returns npos and the whole text is read; "2024-2025" gives "2024".
  std::string_view part = school_year.substr(0, school_year.find('-'));
  // from_chars accepts no '+'. A leading '-' makes the part empty, which falls back to 2025.
  if (part.starts_with('+')) part.remove_prefix(1);
  std::int32_t year = 0;
  const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), year);
  // "2024a-2025" stops before the end and a year beyond 32 bits is out of range; both give 2025.
  if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return kDefaultStartYear;
  return year;
}

// August to December fall in the first calendar year of the school year, January to July
// (or an unreadable month) in the second.
std::string demo_date(std::int64_t start, std::string_view month_day) {
  // With start 2024, "02-10" reads month 2 and gives "2025-02-10", while "09-05" gives
  // "2024-09-05".
  const std::string_view digits = month_day.substr(0, 2);
  int month = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), month);
  const bool readable = ec == std::errc() && end == digits.data() + digits.size();
  return std::to_string(readable && month >= 8 ? start : start + 1) + "-" + std::string(month_day);
}

// An empty field of the demonstration tables is stored as NULL rather than as an empty text.
std::optional<std::string_view> optional_text(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return text;
}

// Drops the count of changed rows, so every seeding step returns Result<Null>.
template <class... P>
Result<Null> run(db::Connection& c, std::string_view sql, const P&... params) {
  if (auto done = c.run(sql, params...); !done) return fail(done.error());
  return Null{};
}

Result<Null> seed_settings(db::Connection& c, const std::string& school_year) {
  // Only where nothing is set: a name of the establishment's own, a pupil count it entered.
  if (auto done = run(c,
                      "INSERT INTO settings (key, value) VALUES ('establishment_name', ?1) "
                      "ON CONFLICT(key) DO UPDATE SET value = excluded.value WHERE settings.value = ''",
                      demo::kEstablishmentName);
      !done)
    return done;
  // A stored count of 0 is taken as never entered and replaced; any other count stays.
  return run(c,
             "INSERT INTO year_parameters (school_year, enrolled_students_count) VALUES (?1, ?2) "
             "ON CONFLICT(school_year) DO UPDATE SET enrolled_students_count = excluded.enrolled_students_count "
             "WHERE year_parameters.enrolled_students_count = 0",
             school_year, demo::kPupils);
}

Result<Null> seed_equipment(db::Connection& c, std::int64_t start) {
  // Maps each equipment name to the id just inserted, so the history rows below can point at
  // specific items. A repeated name keeps the last id.
  std::map<std::string_view, std::string> ids;
  for (const auto& e : demo::kEquipment) {
    std::string id = new_id();
    // No conflict clause: loading the data twice adds a second set of equipment.
    if (auto done = run(c,
                        "INSERT INTO equipment (id, category, name, quantity, location, state, acquisition_date, "
                        "acquisition_mode, source, notes) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
                        id, e.category, e.name, e.quantity, optional_text(e.location), e.state,
                        optional_text(e.acquired), e.mode, optional_text(e.source), optional_text(e.notes));
        !done)
      return done;
    ids[e.name] = std::move(id);
  }
  // at() throws std::out_of_range if the equipment table lacks one of these three names. The
  // references stay valid because map nodes never move.
  const std::string& copier = ids.at("Photocopieur multifonction");
  const std::string& generator = ids.at("Groupe électrogène 15 KVA");
  const std::string& computers = ids.at("Ordinateurs salle informatique");
  // History rows are written as they are: no quantity, location or expense follows from them.
  if (auto done = run(c,
                      "INSERT INTO equipment_movements (id, equipment_id, movement_type, movement_date, location, "
                      "details) VALUES (?1, ?2, 'sortie', ?3, 'Atelier réparation', 'Envoyé en réparation externe')",
                      new_id(), copier, demo_date(start, "02-10"));
      !done)
    return done;
  if (auto done = run(c,
                      "INSERT INTO equipment_maintenance (id, equipment_id, maintenance_date, description, cost) "
                      "VALUES (?1, ?2, ?3, 'Diagnostic panne moteur', 25000)",
                      new_id(), copier, demo_date(start, "02-12"));
      !done)
    return done;
  // Each maintenance insert is followed by refresh_last_maintenance_date for the same equipment,
  // before the next one.
  if (auto done = refresh_last_maintenance_date(c, copier); !done) return done;
  if (auto done = run(c,
                      "INSERT INTO equipment_maintenance (id, equipment_id, maintenance_date, description, cost) "
                      "VALUES (?1, ?2, ?3, 'Entretien annuel et vidange', 45000)",
                      new_id(), generator, demo_date(start, "01-15"));
      !done)
    return done;
  if (auto done = refresh_last_maintenance_date(c, generator); !done) return done;
  return run(c,
             "INSERT INTO equipment_movements (id, equipment_id, movement_type, movement_date, location, details) "
             "VALUES (?1, ?2, 'affectation', ?3, 'Salle informatique', 'Installation initiale après don')",
             new_id(), computers, demo_date(start, "09-05"));
}

Result<Null> seed_operations(db::Connection& c, const std::string& school_year, std::int64_t start) {
  for (const auto& r : demo::kIncome) {
    // Income rows carry a receipt number but no quantity or unit price.
    if (auto done = run(c,
                        "INSERT INTO transactions (id, school_year, kind, category, amount, transaction_date, method, "
                        "note, receipt_number, quantity, unit_price, account) "
                        "VALUES (?1, ?2, 'recette', ?3, ?4, ?5, ?6, ?7, ?8, NULL, NULL, ?9)",
                        new_id(), school_year, r.category, r.amount, demo_date(start, r.date), r.method,
                        optional_text(r.note), optional_text(r.receipt), r.account);
        !done)
      return done;
  }
  for (const auto& r : demo::kExpenses) {
    // Expense rows carry a quantity and unit price but no receipt number.
    if (auto done = run(c,
                        "INSERT INTO transactions (id, school_year, kind, category, amount, transaction_date, method, "
                        "note, receipt_number, quantity, unit_price, account) "
                        "VALUES (?1, ?2, 'depense', ?3, ?4, ?5, ?6, ?7, NULL, ?8, ?9, ?10)",
                        new_id(), school_year, r.category, r.amount, demo_date(start, r.date), r.method,
                        optional_text(r.note), r.quantity, r.unit_price, r.account);
        !done)
      return done;
  }
  return Null{};
}

Result<Null> seed_budget(db::Connection& c, const std::string& school_year) {
  // A line the year already has for that kind and category is the establishment's own.
  constexpr std::string_view kLine =
      "INSERT INTO budget_lines (id, school_year, kind, category, planned_amount) VALUES (?1, ?2, ?3, ?4, ?5) "
      "ON CONFLICT(school_year, kind, category) DO NOTHING";
  for (const auto& line : demo::kIncomeBudget)
    if (auto done = run(c, kLine, new_id(), school_year, "recette", line.category, line.planned); !done) return done;
  // Expense budget lines come from the expense rows themselves. Two rows with one category give a
  // single line with the first row's planned amount, since later inserts hit DO NOTHING.
  for (const auto& line : demo::kExpenses)
    if (auto done = run(c, kLine, new_id(), school_year, "depense", line.category, line.planned); !done) return done;
  return Null{};
}

Result<Null> seed_stock_and_partners(db::Connection& c, const std::string& school_year) {
  // Stock items and partnerships are plain inserts, added again on every load.
  for (const auto& s : demo::kStockItems) {
    if (auto done = run(c,
                        "INSERT INTO stock_items (id, school_year, name, unit, planned_consumption, "
                        "available_quantity, observations) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                        new_id(), school_year, s.name, s.unit, s.planned, s.available,
                        optional_text(s.observations));
        !done)
      return done;
  }
  for (const auto& p : demo::kPartnerships) {
    if (auto done = run(c,
                        "INSERT INTO partnerships (id, school_year, name, partner_type, intervention_domain, "
                        "realization, comment) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                        new_id(), school_year, p.name, p.type, optional_text(p.domain), optional_text(p.realization),
                        optional_text(p.comment));
        !done)
      return done;
  }
  return Null{};
}

}  // namespace

Result<Null> seed_demo_data(DbState& state, const std::string& school_year) {
  // One hold of the lock and one transaction: the automatic copy never sees half a set, and a
  // failure leaves none of it.
  auto db = state.lock();
  // "2024-2025" gives 2024 for every demo_date below.
  const std::int64_t start = start_year(school_year);
  // If a transaction is already open, db::transaction uses a savepoint instead. Any step's error
  // stops the sequence and rolls back all the steps before it.
  return db::transaction(*db, [&]() -> Result<Null> {
    if (auto done = seed_settings(*db, school_year); !done) return done;
    if (auto done = seed_equipment(*db, start); !done) return done;
    if (auto done = seed_operations(*db, school_year, start); !done) return done;
    if (auto done = seed_budget(*db, school_year); !done) return done;
    return seed_stock_and_partners(*db, school_year);
  });
}

}  // namespace tiram
