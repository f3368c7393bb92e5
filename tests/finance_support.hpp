#pragma once
// A core fixture for the finance commands: JSON results, plain SQL on the fixture's own
// connection, and a short way to record an operation.
#include <nlohmann/json.hpp>
#include <string>

#include "support.hpp"

namespace tiram::test {

using Json = nlohmann::ordered_json;

class FinanceFixture : public CoreFixture {
 protected:
  // The value of a successful call, parsed.
  Json value(const std::string& name, const Json& args = Json::object()) { return Json::parse(ok(name, args.dump())); }
  std::string refusal(const std::string& name, const Json& args) { return err(name, args.dump()); }

  // Statements the commands under test do not offer (school years, movement rows...).
  void sql(const std::string& script) {
    auto db = state_->lock();
    auto done = db->exec(script);
    ASSERT_TRUE(done.has_value()) << done.error();
  }

  // The arguments of an ordinary cash income; callers change what the case needs.
  static Json operation(const std::string& year, const std::string& kind, const std::string& category, double amount,
                        const std::string& account = "caisse", const std::string& date = "2024-10-01") {
    return Json{{"schoolYear", year},      {"kind", kind},        {"category", category}, {"amount", amount},
                {"transactionDate", date}, {"method", "especes"}, {"account", account}};
  }
  std::string add(const Json& args) { return value("add_transaction", args)["id"].get<std::string>(); }
};

}  // namespace tiram::test
