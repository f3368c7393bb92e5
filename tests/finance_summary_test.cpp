// The yearly totals and the recomputed carry-over of earlier years.
#include <string>

#include "finance_support.hpp"

namespace tiram::test {
namespace {

// Category of the budget line that recompute_report_a_nouveau writes for the year. Tests also
// plant lines under this name by hand.
constexpr const char* kCarryOver = "Report de l'année précédente";
constexpr const char* kNoEarlierYear = "Aucune année scolaire antérieure : il n'y a pas de solde à reporter.";

class FinanceSummaryTest : public FinanceFixture {
 protected:
  Json summary(const std::string& year) { return value("get_finance_summary", {{"schoolYear", year}}); }
  Json recompute(const std::string& year) { return value("recompute_report_a_nouveau", {{"schoolYear", year}}); }
  Json lines(const std::string& year) { return value("list_budget_lines", {{"schoolYear", year}}); }
  // Every year is written by SQL with the same creation time, so only the year text tells the
  // years apart.
  void years(std::initializer_list<const char*> list) {
    for (const char* y : list)
      sql(std::string("INSERT INTO school_years (year, created_at) VALUES ('") + y + "', '2024-09-01 08:00:00')");
  }
};

// The expected get_finance_summary object, built from plain numbers.
Json figures(double recettes, double depenses, double solde, double caisse, double banque) {
  return Json{{"total_recettes", recettes},
              {"total_depenses", depenses},
              {"solde", solde},
              {"solde_caisse", caisse},
              {"solde_banque", banque}};
}

TEST_F(FinanceSummaryTest, TotalsOneYearOnBothAccounts) {
  EXPECT_EQ(summary("2024-2025"), figures(0, 0, 0, 0, 0));
  add(operation("2024-2025", "recette", "Subventions", 1000, "caisse"));
  add(operation("2024-2025", "recette", "Frais d'inscription (3 000 à 5 000 FCFA)", 250000, "banque"));
  add(operation("2024-2025", "depense", "Papier", 300, "banque"));
  add(operation("2024-2025", "depense", "Encre", 12500.5, "caisse"));
  add(operation("2024-2025", "recette", "Dons et legs", 50, "autre"));      // totals only
  add(operation("2023-2024", "recette", "Subventions", 999999, "caisse"));  // another year: never counted
  // Recettes: 1000 + 250000 + 50 = 251050. Dépenses: 300 + 12500.5 = 12800.5. Solde: 238249.5.
  // Caisse: 1000 − 12500.5 = −11500.5. Banque: 250000 − 300 = 249700. The 50 on "autre" reaches
  // neither account.
  EXPECT_EQ(summary("2024-2025"), figures(251050, 12800.5, 238249.5, -11500.5, 249700));
  // A year without operations gives all zeros rather than a refusal.
  EXPECT_EQ(summary("2025-2026"), figures(0, 0, 0, 0, 0));
}

TEST_F(FinanceSummaryTest, CarriesEveryOperationUpToThePreviousListedYear) {
  years({"2022-2023", "2023-2024", "2024-2025"});
  add(operation("2022-2023", "recette", "Subventions", 1000));
  add(operation("2022-2023", "depense", "Papier", 200, "banque"));
  add(operation("2023-2024", "recette", "Subventions", 500, "banque"));
  add(operation("2023-2024", "remboursement", "Divers", 50));     // any kind but "recette" is an expense
  add(operation("2021-2022", "recette", "Subventions", 7));       // unlisted, sorts before the previous year
  add(operation("2023-2024b", "recette", "Subventions", 10000));  // unlisted, sorts after it
  add(operation("2024-2025", "recette", "Subventions", 30000));   // the year itself
  value("set_budget_line", {{"schoolYear", "2023-2024"},
                            {"kind", "recette"},
                            {"category", kCarryOver},
                            {"plannedAmount", 123456}});  // earlier carry-over lines never count

  // Every year whose text sorts at or before 2023-2024 counts, listed or not and on any account:
  // 1000 − 200 + 500 − 50 + 7 = 1257. Left out are "2023-2024b" (it sorts after because of its
  // extra character), the year itself and the 123456 budget line.
  EXPECT_EQ(recompute("2024-2025"), 1257.0);
  const Json first = lines("2024-2025");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]["kind"], "recette");
  EXPECT_EQ(first[0]["category"], kCarryOver);
  EXPECT_EQ(first[0]["planned_amount"], 1257.0);

  // Recomputing overwrites a hand edit and keeps the line's id.
  value("set_budget_line",
        {{"schoolYear", "2024-2025"}, {"kind", "recette"}, {"category", kCarryOver}, {"plannedAmount", 5}});
  // One more expense in the previous year: 1257 − 2000 = −743.
  add(operation("2023-2024", "depense", "Encre", 2000));
  EXPECT_EQ(recompute("2024-2025"), -743.0);  // a negative carry-over is written as it is
  const Json second = lines("2024-2025");
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0]["id"], first[0]["id"]);
  EXPECT_EQ(second[0]["planned_amount"], -743.0);
  // The carry-over is a budget line, never an operation.
  EXPECT_EQ(summary("2024-2025")["total_recettes"], 30000.0);
}

TEST_F(FinanceSummaryTest, WithoutAnEarlierYearNothingIsWritten) {
  // With no school_years row at all, the command refuses before writing anything.
  EXPECT_EQ(refusal("recompute_report_a_nouveau", {{"schoolYear", "2024-2025"}}), kNoEarlierYear);
  years({"2024-2025", "2025-2026"});
  add(operation("2023-2024", "recette", "Subventions", 100));  // operations alone make no earlier year
  // 2024-2025 is the earliest listed year, so it has no previous year even though an operation
  // exists for 2023-2024.
  EXPECT_EQ(refusal("recompute_report_a_nouveau", {{"schoolYear", "2024-2025"}}), kNoEarlierYear);
  // Neither refusal left a budget line behind.
  EXPECT_EQ(lines("2024-2025"), Json::array());
}

TEST_F(FinanceSummaryTest, ASmallOrZeroBalanceIsStillWritten) {
  years({"2023-2024", "2024-2025", "2025-2026"});
  // 2023-2024 comes before it and has no operations, so the balance is 0 and the line is still
  // written.
  EXPECT_EQ(recompute("2024-2025"), 0.0);
  ASSERT_EQ(lines("2024-2025").size(), 1u);
  EXPECT_EQ(lines("2024-2025")[0]["planned_amount"], 0.0);

  add(operation("2024-2025", "recette", "Subventions", 0.005));
  // For 2025-2026 the years up to 2024-2025 count, here only the 0.005, written as it is.
  EXPECT_EQ(recompute("2025-2026"), 0.005);
  EXPECT_EQ(lines("2025-2026")[0]["planned_amount"], 0.005);
}

}  // namespace
}  // namespace tiram::test
