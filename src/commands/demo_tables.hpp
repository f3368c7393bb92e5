#pragma once
// The demonstration data set: an establishment of 850 pupils. Dates other than acquisition
// dates are month and day ("MM-DD"), placed in the school year being filled. An empty text
// in an optional column is stored as NULL.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tiram::demo {

inline constexpr std::string_view kEstablishmentName = "CEM Bassoral de Pikine";
inline constexpr std::int64_t kPupils = 850;

struct Equipment {
  std::string_view category, name, location, state, acquired, mode, source;
  std::int64_t quantity;
  std::string_view notes;
};

struct Income {
  std::string_view category, date, account, method, note;
  double amount;
  std::string_view receipt;
};

// Each expense heading also has its planned amount in the year's budget.
struct Expense {
  std::optional<double> quantity, unit_price;
  std::string_view category, date, account, method;
  double amount;
  std::string_view note;
  double planned;
};

struct IncomeBudget {
  std::string_view category;
  double planned;
};

struct StockItem {
  std::string_view name, unit;
  double planned, available;
  std::string_view observations;
};

struct Partnership {
  std::string_view name, type, domain, realization, comment;
};

extern const std::array<Equipment, 26> kEquipment;
extern const std::array<Income, 10> kIncome;
extern const std::array<Expense, 39> kExpenses;
extern const std::array<IncomeBudget, 5> kIncomeBudget;
extern const std::array<StockItem, 10> kStockItems;
extern const std::array<Partnership, 6> kPartnerships;

}  // namespace tiram::demo
