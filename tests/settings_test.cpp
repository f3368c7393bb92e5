// The settings record and its four setters, through the real dispatcher.
#include <string>
#include <vector>

#include "commands/settings.hpp"
#include "lib/json_writer.hpp"
#include "support.hpp"

namespace tiram::test {
namespace {

// Adds a raw-SQL helper to the shared fixture, used here to install a trigger.
class SettingsCommands : public CoreFixture {
 protected:
  void exec(const std::string& sql) {
    auto db = state_->lock();
    auto done = db->exec(sql);
    ASSERT_TRUE(done.has_value()) << done.error();
  }
};

// On a fresh database the two text settings read as "" and the three optional ones as null, both
// in the command's record and through the direct getters.
TEST_F(SettingsCommands, ANewDatabaseHasEmptyTextsAndNulls) {
  EXPECT_EQ(ok("get_settings"), R"({"establishment_name":"","current_school_year":"","ia_label":null,)"
                                R"("ief_label":null,"excel_password":null})");
  auto db = state_->lock();
  EXPECT_EQ(get_setting(*db, "establishment_name").value(), "");
  EXPECT_EQ(get_excel_password(*db).value(), std::nullopt);
}

// Each setter must answer with the full record, equal to a fresh get_settings. An empty value
// clears the three optional fields to null but is kept as "" for the establishment name, while
// spaces, quotes and SQL text are stored exactly.
TEST_F(SettingsCommands, EachSetterStoresItsTextExactlyAndReturnsTheWholeRecord) {
  struct Case {
    std::string command, key, value, field_json;
  };
  const std::vector<Case> cases = {
      {"set_establishment_name", "name", "Lycée de Kaffrine", R"("establishment_name":"Lycée de Kaffrine")"},
      {"set_establishment_name", "name", "", R"("establishment_name":"")"},
      {"set_establishment_name", "name", "L'école \"Pilote\"'); DROP TABLE settings; --",
       R"("establishment_name":"L'école \"Pilote\"'); DROP TABLE settings; --")"},
      {"set_ia_label", "name", "IA de Kaffrine", R"("ia_label":"IA de Kaffrine")"},
      {"set_ia_label", "name", "", R"("ia_label":null)"},
      {"set_ief_label", "name", "  IEF  ", R"("ief_label":"  IEF  ")"},
      {"set_ief_label", "name", "", R"("ief_label":null)"},
      {"set_excel_password", "password", " ", R"("excel_password":" ")"},
      {"set_excel_password", "password", "", R"("excel_password":null)"},
  };
  for (const auto& c : cases) {
    // json_quote keeps values holding quotes valid as JSON arguments.
    const std::string args = "{" + json_quote(c.key) + ":" + json_quote(c.value) + "}";
    const std::string returned = ok(c.command, args);
    EXPECT_NE(returned.find(c.field_json), std::string::npos) << c.command << " " << args << " -> " << returned;
    EXPECT_EQ(ok("get_settings"), returned) << c.command << " " << args;
  }
}

// Setting or clearing one key leaves the other record fields as they were. The
// rubriques_migration_v1 row, which the record does not show, still reads "done".
TEST_F(SettingsCommands, SettingOneKeyLeavesTheOthers) {
  ok("set_establishment_name", R"({"name":"Lycée"})");
  ok("set_ia_label", R"({"name":"IA"})");
  ok("set_excel_password", R"({"password":"secret"})");
  EXPECT_EQ(ok("set_ief_label", R"({"name":"IEF"})"),
            R"({"establishment_name":"Lycée","current_school_year":"","ia_label":"IA","ief_label":"IEF",)"
            R"("excel_password":"secret"})");
  EXPECT_EQ(ok("set_ia_label", R"({"name":""})"),
            R"({"establishment_name":"Lycée","current_school_year":"","ia_label":null,"ief_label":"IEF",)"
            R"("excel_password":"secret"})");
  auto db = state_->lock();
  EXPECT_EQ(db::query_one_text(*db, "SELECT value FROM settings WHERE key = 'rubriques_migration_v1'").value(),
            "done");
}

// The first set runs before the trigger exists. Afterwards every settings update aborts, so the
// command answers with the database's message and the earlier name stays.
TEST_F(SettingsCommands, AFailingWriteStoresNothingAndAnswersTheDatabaseText) {
  ok("set_establishment_name", R"({"name":"Avant"})");
  exec("CREATE TRIGGER refuse BEFORE UPDATE ON settings BEGIN SELECT RAISE(ABORT, 'écriture refusée'); END;");
  EXPECT_EQ(err("set_establishment_name", R"({"name":"Après"})"), "écriture refusée");
  EXPECT_NE(ok("get_settings").find(R"("establishment_name":"Avant")"), std::string::npos);
}

}  // namespace
}  // namespace tiram::test
