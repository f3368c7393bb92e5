// Finance categories and rubriques through the real dispatcher.
#include <algorithm>
#include <string>
#include <vector>

#include "commands/schema.hpp"
#include "finance_support.hpp"

namespace tiram::test {
namespace {

class FinanceCategories : public FinanceFixture {
 protected:
  // Gathers the code of each rubrique in the order list_rubriques returns them, so a test can
  // check the whole listing order in one assertion.
  std::vector<std::string> codes() {
    std::vector<std::string> out;
    for (const auto& r : value("list_rubriques")) out.push_back(r["code"].get<std::string>());
    return out;
  }
};

// A fresh database lists exactly the nine entries of OFFICIAL_RUBRIQUES, in that array's order and
// with the same code and title. Custom rubriques then take codes from R10 upward.
TEST_F(FinanceCategories, BuiltInRubriquesComeFirstThenCustomCodesInTextOrder) {
  const Json fresh = value("list_rubriques");
  ASSERT_EQ(fresh.size(), 9u);
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(fresh[i]["code"], std::string(OFFICIAL_RUBRIQUES[i].code));
    EXPECT_EQ(fresh[i]["title"], std::string(OFFICIAL_RUBRIQUES[i].title));
  }
  // Titles are stored as received: duplicates and empty texts included.
  EXPECT_EQ(value("add_custom_rubrique", {{"title", "Cantine"}}).dump(), R"({"code":"R10","title":"Cantine"})");
  // A second rubrique with the same title is accepted and takes the next code, so titles are not a
  // key.
  EXPECT_EQ(value("add_custom_rubrique", {{"title", "Cantine"}}).dump(), R"({"code":"R11","title":"Cantine"})");
  EXPECT_EQ(value("add_custom_rubrique", {{"title", ""}}).dump(), R"({"code":"R12","title":""})");
  // Numbering follows the highest number, compared as a number: after R99 comes R100.
  sql("INSERT INTO custom_rubriques (code, title) VALUES ('R99', 'Quatre-vingt-dix-neuf')");
  // The highest stored number, 99, plus one gives R100.
  EXPECT_EQ(value("add_custom_rubrique", {{"title", "Cent"}})["code"], "R100");
  // The built-ins stay first, in official order, even though "R10" < "R2" as text. The custom
  // codes after them are sorted as text: "R10" < "R100" (a prefix sorts first) < "R11" < "R12" <
  // "R99", by the first character that differs.
  EXPECT_EQ(codes(), (std::vector<std::string>{"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10", "R100",
                                               "R11", "R12", "R99"}));
}

// The next code comes from the rows that remain: once the table is emptied, R10 is handed out
// again although it was used before.
TEST_F(FinanceCategories, NumberingStartsAgainAtTenOnceTheCustomRubriquesAreGone) {
  value("add_custom_rubrique", {{"title", "A"}});
  sql("DELETE FROM custom_rubriques");
  EXPECT_EQ(value("add_custom_rubrique", {{"title", "B"}})["code"], "R10");
}

// Income categories come first, sorted by label. Expense categories follow, grouped by rubrique
// code compared as text, so the custom rubrique R10 slots between R1 and R2.
TEST_F(FinanceCategories, ListsIncomeFirstThenExpensesByRubriqueCodeAsText) {
  value("add_custom_rubrique", {{"title", "Cantine"}});
  value("add_finance_category", {{"kind", "depense"}, {"label", "Repas"}, {"rubrique", "R10"}});
  // A null kind lists both kinds, the same as leaving kind out.
  const Json all = value("list_finance_categories", {{"kind", nullptr}});
  // 55 built-in categories (7 income and 48 expense, as the counts in the other tests show) plus
  // the Repas just added.
  ASSERT_EQ(all.size(), 56u);
  std::vector<std::string> income;
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(all[i]["kind"], "recette");
    EXPECT_TRUE(all[i]["rubrique"].is_null());
    income.push_back(all[i]["label"].get<std::string>());
  }
  EXPECT_TRUE(std::is_sorted(income.begin(), income.end()));  // byte order
  // R1's posts, then R10's, then R2's.
  std::vector<std::string> order;
  // Collapses each run of equal codes into one entry, which gives the order of the groups. A
  // rubrique whose posts were split apart would appear twice and fail the comparison.
  for (std::size_t i = 7; i < all.size(); ++i) {
    const std::string code = all[i]["rubrique"].get<std::string>();
    if (order.empty() || order.back() != code) order.push_back(code);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"R1", "R10", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9"}));
  // R1 has four posts, at indices 7 to 10, so Repas, the only post of R10, sits at 11.
  EXPECT_EQ(all[7 + 4]["label"], "Repas");
  // Within R2, labels in byte order: upper case before lower case.
  EXPECT_EQ(all[12]["label"], "Blouses/uniformes");

  EXPECT_EQ(value("list_finance_categories", {{"kind", "recette"}}).size(), 7u);
  EXPECT_EQ(value("list_finance_categories").size(), 56u);  // absent kind: both kinds
  // An unknown kind is not refused: it matches nothing and gives an empty list.
  EXPECT_EQ(value("list_finance_categories", {{"kind", "autre"}}).size(), 0u);
}

TEST_F(FinanceCategories, LabelsAreUniquePerKindIgnoringAsciiCaseOnly) {
  struct Case {
    std::string kind, label;
    Json rubrique;
    std::string refusal;  // empty: accepted
  };
  // Cases run in order and every accepted label stays, so later cases see earlier ones. "ÉCOLE"
  // folds only its ASCII letters and becomes "École", accepted just before; "éCOLE" becomes
  // "école". Uniqueness ignores the rubrique, so "papier" under R5 clashes with "Papier" under R2.
  const std::vector<Case> cases = {
      {"depense", "papier", "R5", "Une catégorie « papier » existe déjà."},  // "Papier" is a post of R2
      {"depense", "PAPIER", nullptr, "Une catégorie « PAPIER » existe déjà."},
      {"recette", "subventions", nullptr, "Une catégorie « subventions » existe déjà."},
      {"recette", "Papier", nullptr, ""},  // the same label in the other kind
      {"depense", " Papier", "R2", ""},    // blanks count
      {"depense", "école", "R6", ""},
      {"depense", "École", "R6", ""},                                      // É and é are not folded
      {"depense", "ÉCOLE", "R6", "Une catégorie « ÉCOLE » existe déjà."},  // folds to École
      {"depense", "éCOLE", "R6", "Une catégorie « éCOLE » existe déjà."},
  };
  for (const auto& c : cases) {
    Json args{{"kind", c.kind}, {"label", c.label}, {"rubrique", c.rubrique}};
    if (c.refusal.empty()) {
      const Json made = value("add_finance_category", args);
      // Only the id's length, 36 characters, is checked, since its value differs on each call.
      EXPECT_EQ(made["id"].get<std::string>().size(), 36u);
      EXPECT_EQ(made["kind"], c.kind);
      EXPECT_EQ(made["label"], c.label);
      // The rubrique comes back as sent, null included.
      EXPECT_EQ(made["rubrique"], c.rubrique);
    } else {
      EXPECT_EQ(refusal("add_finance_category", args), c.refusal) << c.label;
    }
  }
  // Four of the nine cases were accepted: "Papier" as income, " Papier", "école" and "École".
  EXPECT_EQ(value("list_finance_categories").size(), 55u + 4u);
}

// Json is ordered_json, which keeps keys in the order of the parsed text, so this checks the order
// in which the command writes the fields.
TEST_F(FinanceCategories, AFreshCategoryHasItsFieldsInOrder) {
  const Json made = value("add_finance_category", {{"kind", "depense"}, {"label", "Gaz"}});
  std::vector<std::string> keys;
  for (const auto& [key, _] : made.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "kind", "label", "rubrique"}));
  // With no rubrique argument the field is still present, as null.
  EXPECT_TRUE(made["rubrique"].is_null());
}

TEST_F(FinanceCategories, DeletingKeepsTheOperationsFiledUnderTheLabel) {
  std::string papier;
  for (const auto& c : value("list_finance_categories", {{"kind", "depense"}}))
    if (c["label"] == "Papier") papier = c["id"].get<std::string>();
  ASSERT_FALSE(papier.empty());
  add(operation("2024-2025", "depense", "Papier", 2500));
  // Deleting is idempotent: deleting the same id again and deleting an unknown id both succeed
  // with null.
  EXPECT_EQ(ok("delete_finance_category", Json{{"id", papier}}.dump()), "null");
  EXPECT_EQ(ok("delete_finance_category", Json{{"id", papier}}.dump()), "null");
  EXPECT_EQ(ok("delete_finance_category", R"({"id":"no-such-id"})"), "null");
  // The 48 expense categories, less Papier.
  EXPECT_EQ(value("list_finance_categories", {{"kind", "depense"}}).size(), 47u);
  // The operation still holds the text "Papier" as its category, so removing the category leaves
  // it unchanged.
  EXPECT_EQ(value("list_transactions", {{"schoolYear", "2024-2025"}})[0]["category"], "Papier");
}

}  // namespace
}  // namespace tiram::test
