// The partners of each school year. A plain store: the page and the import check the contents.
#include "commands/finance.hpp"
#include "commands/ids.hpp"
#include "commands/rows.hpp"

namespace tiram {
namespace {

// This single-row read-back is shared by the add and the update, so both return the row exactly as
// it is stored.
constexpr std::string_view kById = "SELECT * FROM partnerships WHERE id = ?1";

}  // namespace

// Holds the lock for the whole query, and orders the year's partners by name.
Result<std::vector<Partnership>> list_partnerships(DbState& state, const std::string& school_year) {
  auto db = state.lock();
  return db::all_rows(db->query("SELECT * FROM partnerships WHERE school_year = ?1 ORDER BY name", school_year),
                      partnership_from);
}

Result<Partnership> add_partnership(DbState& state, const std::string& school_year, const std::string& name,
                                    const std::string& partner_type, const OptText& intervention_domain,
                                    const OptText& realization, const OptText& comment) {
  auto db = state.lock();
  // The insert and its read-back run inside the same db::transaction, so the read-back sees the
  // new row. A failure in either step is the lambda's return value.
  return db::transaction(*db, [&]() -> Result<Partnership> {
    // Every call makes a new random id, so adding the same name twice gives two separate rows.
    const std::string id = new_id();
    if (auto done =
            db->run("INSERT INTO partnerships (id, school_year, name, partner_type, intervention_domain, realization, "
                    "comment) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                    id, school_year, name, partner_type, intervention_domain, realization, comment);
        !done)
      return fail(done.error());
    return db::first_row(db->query(kById, id), partnership_from);
  });
}

// Only the five descriptive columns are set; the id, bound as ?1, chooses the row.
Result<Partnership> update_partnership(DbState& state, const std::string& id, const std::string& name,
                                       const std::string& partner_type, const OptText& intervention_domain,
                                       const OptText& realization, const OptText& comment) {
  auto db = state.lock();
  return db::transaction(*db, [&]() -> Result<Partnership> {
    // The school year never changes. An unknown id changes nothing and fails at the read-back.
    if (auto done =
            db->run("UPDATE partnerships SET name = ?2, partner_type = ?3, intervention_domain = ?4, realization = ?5, "
                    "comment = ?6 WHERE id = ?1",
                    id, name, partner_type, intervention_domain, realization, comment);
        !done)
      return fail(done.error());
    return db::first_row(db->query(kById, id), partnership_from);
  });
}

// There is no transaction and no read-back here. A DELETE that matches no row is not an SQL error,
// so an unknown id changes nothing.
Result<Null> delete_partnership(DbState& state, const std::string& id) {
  auto db = state.lock();
  if (auto done = db->run("DELETE FROM partnerships WHERE id = ?1", id); !done) return fail(done.error());
  return Null{};
}

}  // namespace tiram
