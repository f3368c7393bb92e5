// Budget lines: the upsert by (year, kind, category) and the planned-against-actual rows.
#include <string>
#include <vector>

#include "finance_support.hpp"

namespace tiram::test {
namespace {

class BudgetLines : public FinanceFixture {
 protected:
  // Returns the line as stored, the same record the command answers with.
  Json set(const std::string& year, const std::string& kind, const std::string& category, double planned) {
    return value("set_budget_line",
                 {{"schoolYear", year}, {"kind", kind}, {"category", category}, {"plannedAmount", planned}});
  }
  Json lines(const std::string& year) { return value("list_budget_lines", {{"schoolYear", year}}); }
};

// The key order is id, school_year, kind, category, planned_amount. Setting the same year, kind
// and category again returns the same record, a zero amount keeps the id, and the year still lists
// one line.
TEST_F(BudgetLines, SettingAgainKeepsTheLineAndItsId) {
  const Json first = set("2024-2025", "recette", "Subventions", 150000);
  std::vector<std::string> keys;
  for (const auto& [key, _] : first.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "school_year", "kind", "category", "planned_amount"}));
  EXPECT_EQ(set("2024-2025", "recette", "Subventions", 150000), first);
  const Json zero = set("2024-2025", "recette", "Subventions", 0);
  EXPECT_EQ(zero["id"], first["id"]);
  EXPECT_EQ(zero["planned_amount"], 0.0);
  EXPECT_EQ(lines("2024-2025"), Json::array({zero}));
}

// Even -0.001 is refused, and the stored line keeps its 300.
TEST_F(BudgetLines, ANegativePlannedAmountIsRefusedAndChangesNothing) {
  const Json line = set("2024-2025", "depense", "Papier", 300);
  for (double planned : {-1.0, -0.001})
    EXPECT_EQ(
        refusal("set_budget_line",
                {{"schoolYear", "2024-2025"}, {"kind", "depense"}, {"category", "Papier"}, {"plannedAmount", planned}}),
        "Le montant prévisionnel ne peut pas être négatif.");
  EXPECT_EQ(lines("2024-2025"), Json::array({line}));
}

// The list is sorted by kind, then by category in byte order: "Encre" < "Papier" < "encre" <
// "Écran". Uppercase ASCII comes before lowercase, and É's UTF-8 lead byte 0xC3 comes after all
// ASCII. Categories differing only in case are separate lines, and a year with no lines gives an
// empty array.
TEST_F(BudgetLines, LinesAreDistinctPerYearAndKindAndListInTextOrder) {
  set("2024-2025", "recette", "Papier", 1);
  set("2024-2025", "depense", "Papier", 2);
  set("2024-2025", "depense", "encre", 3);
  set("2024-2025", "depense", "Écran", 4);
  set("2024-2025", "depense", "Encre", 5);
  set("2023-2024", "depense", "Papier", 6);
  std::vector<std::string> order;
  for (const auto& l : lines("2024-2025"))
    order.push_back(l["kind"].get<std::string>() + " " + l["category"].get<std::string>());
  EXPECT_EQ(order, (std::vector<std::string>{"depense Encre", "depense Papier", "depense encre", "depense Écran",
                                             "recette Papier"}));
  EXPECT_EQ(lines("2025-2026"), Json::array());
}

// Deleting an id that is already gone still answers null.
TEST_F(BudgetLines, DeletingByIdTwiceSucceeds) {
  const std::string id = set("2024-2025", "depense", "Papier", 2)["id"].get<std::string>();
  EXPECT_EQ(ok("delete_budget_line", Json{{"id", id}}.dump()), "null");
  EXPECT_EQ(ok("delete_budget_line", Json{{"id", id}}.dump()), "null");
  EXPECT_EQ(lines("2024-2025"), Json::array());
}

// actual_amount sums the year's operations of the same kind and exactly the same category,
// whatever the account. Papier is 3000 + 1500 = 4500 and Subventions is 100000 + 25000 = 125000.
// "fournitures" does not match "Fournitures", so that line's actual is 0. Encre has no line and
// gets no row, and Toners is listed with 0 planned.
TEST_F(BudgetLines, SummaryComparesEachLineWithTheYearsOperations) {
  add(operation("2024-2025", "recette", "Subventions", 100000, "banque"));
  add(operation("2024-2025", "recette", "Subventions", 25000, "caisse"));
  add(operation("2024-2025", "depense", "Papier", 3000, "caisse"));
  add(operation("2024-2025", "depense", "Papier", 1500, "banque"));
  add(operation("2024-2025", "depense", "fournitures", 800));  // the line is "Fournitures": no match
  add(operation("2024-2025", "depense", "Encre", 700));        // no line: no row
  add(operation("2023-2024", "depense", "Papier", 99999));     // another year
  add(operation("2024-2025", "recette", "Papier", 42));        // another kind
  set("2024-2025", "recette", "Subventions", 150000);
  set("2024-2025", "depense", "Papier", 5000);
  set("2024-2025", "depense", "Fournitures", 1000);
  set("2024-2025", "depense", "Toners", 0);
  const Json rows = value("get_budget_summary", {{"schoolYear", "2024-2025"}});
  const Json expected = Json::array({
      {{"kind", "depense"}, {"category", "Fournitures"}, {"planned_amount", 1000.0}, {"actual_amount", 0.0}},
      {{"kind", "depense"}, {"category", "Papier"}, {"planned_amount", 5000.0}, {"actual_amount", 4500.0}},
      {{"kind", "depense"}, {"category", "Toners"}, {"planned_amount", 0.0}, {"actual_amount", 0.0}},
      {{"kind", "recette"}, {"category", "Subventions"}, {"planned_amount", 150000.0}, {"actual_amount", 125000.0}},
  });
  EXPECT_EQ(rows, expected);
  // A year without budget lines gives an empty array even though operations exist in other years.
  EXPECT_EQ(value("get_budget_summary", {{"schoolYear", "2025-2026"}}), Json::array());
}

}  // namespace
}  // namespace tiram::test
