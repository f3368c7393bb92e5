// The partnerships register: a plain store of what the page sends.
#include <string>
#include <vector>

#include "finance_support.hpp"

namespace tiram::test {
namespace {

// Partnership commands run through the finance fixture; add_partner sends the 2024-2025 year, a
// null realization, no comment key, and the given domain (null by default) and type.
class Partnerships : public FinanceFixture {
 protected:
  Json add_partner(const std::string& name, const Json& domain = nullptr, const std::string& type = "mecene") {
    return value("add_partnership", {{"schoolYear", "2024-2025"},
                                     {"name", name},
                                     {"partnerType", type},
                                     {"interventionDomain", domain},
                                     {"realization", nullptr}});
  }
  // Lists one school year only, 2024-2025 unless another is given.
  Json list(const std::string& year = "2024-2025") { return value("list_partnerships", {{"schoolYear", year}}); }
};

// Names come back in byte order, not by locale: "ONG" precedes "Zébu" because 'O' is below 'Z',
// and "Zébu" precedes "zèbre" because uppercase 'Z' (0x5A) is below 'z' (0x7A). The 2023-2024 row
// never appears in the 2024-2025 list.
TEST_F(Partnerships, ListsOneYearByNameInByteOrder) {
  EXPECT_EQ(list(), Json::array());
  for (const char* name : {"Zébu", "zèbre", "Amicale", "ONG"}) add_partner(name);
  value("add_partnership", {{"schoolYear", "2023-2024"}, {"name", "Mairie"}, {"partnerType", "collectivite_locale"}});
  std::vector<std::string> names;
  for (const auto& p : list()) names.push_back(p["name"].get<std::string>());
  EXPECT_EQ(names, (std::vector<std::string>{"Amicale", "ONG", "Zébu", "zèbre"}));
}

// The stored record answers with snake_case keys in a fixed order and a 36-character id. An
// unknown partner type is kept as sent, and the comment key, never sent, comes back null.
TEST_F(Partnerships, StoresTheValuesAsReceived) {
  const Json absent = add_partner("Commune", nullptr, "partenaire_inconnu");
  std::vector<std::string> keys;
  for (const auto& [key, _] : absent.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "school_year", "name", "partner_type", "intervention_domain",
                                            "realization", "comment"}));
  EXPECT_EQ(absent["id"].get<std::string>().size(), 36u);
  EXPECT_EQ(absent["school_year"], "2024-2025");
  EXPECT_EQ(absent["partner_type"], "partenaire_inconnu");
  for (const char* key : {"intervention_domain", "realization", "comment"}) EXPECT_TRUE(absent[key].is_null()) << key;
  // A blank name and an empty domain are stored untouched: no trimming, and "" is not turned into
  // null.
  const Json empty = add_partner(" ", "");
  EXPECT_EQ(empty["name"], " ");
  EXPECT_EQ(empty["intervention_domain"], "");
  EXPECT_EQ(list().size(), 2u);
}

// Update sends neither id nor year and keeps both, but it replaces every other field: the comment,
// not sent, becomes null rather than keeping "à relancer".
TEST_F(Partnerships, UpdateReplacesTheFieldsButKeepsIdAndYear) {
  const Json stored = value("add_partnership", {{"schoolYear", "2024-2025"},
                                                {"name", "Mairie"},
                                                {"partnerType", "collectivite_locale"},
                                                {"interventionDomain", "Infrastructures"},
                                                {"realization", "Clôture"},
                                                {"comment", "à relancer"}});
  const Json updated = value("update_partnership", {{"id", stored["id"]},
                                                    {"name", "Mairie de Thiès"},
                                                    {"partnerType", "autre"},
                                                    {"interventionDomain", nullptr},
                                                    {"realization", "Salle"}});
  const Json expected = {{"id", stored["id"]},      {"school_year", "2024-2025"},     {"name", "Mairie de Thiès"},
                         {"partner_type", "autre"}, {"intervention_domain", nullptr}, {"realization", "Salle"},
                         {"comment", nullptr}};
  EXPECT_EQ(updated, expected);
  EXPECT_EQ(list(), Json::array({expected}));
}

// Updating an unknown id fails with the store's no-row text, and a missing name fails before
// anything is stored.
TEST_F(Partnerships, UnknownIdsAndMissingArguments) {
  const Json stored = add_partner("ONG");
  EXPECT_EQ(refusal("update_partnership", {{"id", "no-such-id"}, {"name", "X"}, {"partnerType", "autre"}}),
            "Query returned no rows");
  EXPECT_EQ(refusal("add_partnership", {{"schoolYear", "2024-2025"}, {"partnerType", "autre"}}),
            "invalid args `name` for command `add_partnership`: command add_partnership missing required key name");
  // Deleting an unknown id succeeds with "null" and leaves the existing row in place.
  EXPECT_EQ(ok("delete_partnership", R"({"id":"no-such-id"})"), "null");
  EXPECT_EQ(list(), Json::array({stored}));
  EXPECT_EQ(ok("delete_partnership", Json{{"id", stored["id"]}}.dump()), "null");
  EXPECT_EQ(list(), Json::array());
}

}  // namespace
}  // namespace tiram::test
