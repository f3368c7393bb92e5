/*
 * Fills the database with generated school years through the core's commands only. fill_school
 * wraps each year in BEGIN IMMEDIATE … COMMIT on the core's connection. Its one Filler, drawing
 * from a fixed-seed generator, sets the current year, writes budget lines, adds equipment and its
 * operations, then stock items and movements, and last plain operations. Equipment ids and
 * quantities persist across years, so later years' movements can pick earlier items.
 */
#include "school_data.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <random>

#include "commands/dates.hpp"
#include "commands/schema.hpp"
#include "core_call.hpp"

namespace tiram::bench {
namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 4> kMethods = {"especes", "cheque", "virement", "mobile_money"};
constexpr std::array<std::string_view, 2> kAccounts = {"caisse", "banque"};
constexpr std::array<std::string_view, 4> kNotes = {
    "Achat de fournitures pour les classes de 3e — facture n° 1274",
    "Versement de l'APE, réunion du 12 du mois",
    "Règlement du prestataire après réception des travaux de la salle 4",
    "Frais de transport des élèves à la compétition régionale",
};
constexpr std::array<std::string_view, 5> kEquipmentCategories = {
    "Patrimoine (bâtiments, terrains)", "Équipements", "Mobilier", "Matériel informatique", "Matériel pédagogique"};
constexpr std::array<std::string_view, 8> kEquipmentNames = {
    "Ordinateur de bureau", "Vidéoprojecteur",    "Tables-bancs",         "Armoire métallique",
    "Photocopieur",         "Ventilateur plafonnier", "Matériel de laboratoire SVT", "Groupe électrogène"};
constexpr std::array<std::string_view, 6> kLocations = {"Salle informatique", "Bloc pédagogique B", "Administration",
                                                         "Laboratoire", "Bibliothèque", "Magasin"};
constexpr std::array<std::string_view, 8> kStockNames = {"Rame de papier A4", "Craie blanche (boîte)",
                                                         "Encre pour risographe", "Toner imprimante",
                                                         "Eau de javel (bidon)", "Savon liquide",
                                                         "Registre d'appel", "Stylos à bille (boîte)"};

class Filler {
 public:
  explicit Filler(CommandContext& context) : context_(context) {
    for (std::string_view label : OFFICIAL_INCOME_SOURCES) income_.emplace_back(label);
    for (const auto& rubrique : OFFICIAL_RUBRIQUES)
      for (std::string_view label : rubrique.labels) expenses_.emplace_back(label);
  }

  // Equipment and stock run first so that linked, the operations counted as recording an expense,
  // is known. Plain operations then make up the rest of operations_per_year, and none run once
  // linked reaches it.
  void year(const std::string& y, const SchoolSize& size, int equipment_to_add, int equipment_operations) {
    call_ok(context_, "set_current_school_year", Args().text("year", y).json());
    budget(y, size.budget_lines_per_year);
    for (int i = 0; i < equipment_to_add; ++i) add_equipment(y);
    int linked = 0;
    for (int i = 0; i < equipment_operations; ++i) linked += equipment_operation(y);
    stock(y, size, linked);
    for (int i = linked; i < size.operations_per_year; ++i) operation(y);
  }

 private:
  // below(n) draws uniformly from 0 to n - 1. between draws an integer from low to high inclusive
  // and returns it as a double, so between(1, 500) * 1000 gives whole thousands.
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  double between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  template <class List>
  std::string any(const List& list) { return std::string(list[static_cast<std::size_t>(below(static_cast<int>(list.size())))]); }
  // A day offset from 0 to 364 after the school year's first of August.
  std::string day_of(const std::string& y) { return date_in_year(y, below(365)); }

  // Income labels come first, then expense labels, stopping after lines entries; zero, negative or
  // too large a count writes every label. With 4 income labels, lines = 6 gives all 4 plus the
  // first 2 expense labels.
  void budget(const std::string& y, int lines) {
    const int all = static_cast<int>(income_.size() + expenses_.size());
    const int count = lines > 0 && lines < all ? lines : all;
    for (int i = 0; i < count; ++i) {
      const bool is_income = i < static_cast<int>(income_.size());
      const std::string& category = is_income ? income_[static_cast<std::size_t>(i)] : expenses_[static_cast<std::size_t>(i) - income_.size()];
      call_ok(context_, "set_budget_line",
              Args().text("schoolYear", y).text("kind", is_income ? "recette" : "depense").text("category", category)
                  .real("plannedAmount", between(50, 5000) * 1000).json());
    }
  }

  // Three draws in ten are income. A quarter of expenses carry a quantity and unit price whose
  // product replaces the random amount, for example 3 × 500 = 1500.
  void operation(const std::string& y) {
    const bool is_income = below(10) < 3;
    Args a;
    a.text("schoolYear", y).text("kind", is_income ? "recette" : "depense");
    a.text("category", is_income ? any(income_) : any(expenses_));
    std::optional<double> quantity, unit_price;
    double amount = between(1, 500) * 1000;
    if (!is_income && below(4) == 0) {
      quantity = between(1, 50);
      unit_price = between(1, 200) * 250;
      amount = *quantity * *unit_price;
    }
    a.real("amount", amount).text("transactionDate", day_of(y)).text("method", any(kMethods));
    // Columns are filled at random: the note half the time, a receipt number one time in three,
    // and a funding source for one expense in five.
    if (below(2) == 0) a.text("note", any(kNotes));
    if (below(3) == 0) a.text("receiptNumber", "REC-" + std::to_string(10000 + below(90000)));
    a.opt_real("quantity", quantity).opt_real("unitPrice", unit_price).text("account", any(kAccounts));
    if (!is_income && below(5) == 0) a.text("fundedByCategory", any(income_));
    call_ok(context_, "add_transaction", a.json());
  }

  // Numbered by how much equipment exists so far, so names stay distinct across years. The
  // returned id and the quantity are kept for later movements.
  void add_equipment(const std::string& y) {
    const std::int64_t quantity = below(30) + 1;
    const std::string json = call_ok(
        context_, "add_equipment",
        Args().text("category", any(kEquipmentCategories))
            .text("name", any(kEquipmentNames) + " n° " + std::to_string(equipment_.size() + 1))
            .integer("quantity", quantity).text("location", any(kLocations)).text("condition", "bon")
            .text("acquisitionDate", day_of(y)).text("acquisitionMode", below(2) ? "achat" : "dotation")
            .text("source", "Fournisseur agréé").text("notes", "Inventaire de la rentrée").json());
    equipment_.push_back({id_of(json), quantity});
  }

  // One movement or maintenance operation; 1 when it recorded an expense.
  int equipment_operation(const std::string& y) {
    if (equipment_.empty()) return 0;
    auto& item = equipment_[static_cast<std::size_t>(below(static_cast<int>(equipment_.size())))];
    // A roll of 0–2 is maintenance, costed seven times in ten; 3–6 a priced entry; 7 a one-unit
    // exit; 8–9, or 7 on an item with one unit left, a change of location.
    const int roll = below(10);
    if (roll < 3) {
      const bool costed = below(10) < 7;
      Args a;
      a.text("equipmentId", item.id).text("maintenanceDate", day_of(y)).text("description", "Révision et nettoyage");
      if (costed) a.real("cost", between(10, 300) * 1000);
      call_ok(context_, "add_equipment_maintenance", a.text("account", any(kAccounts)).json());
      return costed ? 1 : 0;
    }
    Args a;
    a.text("equipmentId", item.id);
    int expense = 0;
    if (roll < 7) {
      const std::int64_t quantity = below(10) + 1;
      a.text("movementType", "entree").integer("quantity", quantity).real("unitPrice", between(5, 500) * 1000);
      // The local quantity tracks entries and exits, so an exit never takes an item's last unit.
      item.quantity += quantity;
      expense = 1;
    } else if (roll < 8 && item.quantity > 1) {
      a.text("movementType", "sortie").integer("quantity", 1);
      item.quantity -= 1;
    } else {
      a.text("movementType", "affectation").text("location", any(kLocations));
    }
    a.text("movementDate", day_of(y)).text("details", "Bon de mouvement n° " + std::to_string(below(10000)));
    call_ok(context_, "add_equipment_movement", a.text("account", any(kAccounts)).json());
    return expense;
  }

  // Items are new each year, with a random starting quantity. Movements pick items at random and
  // keep available in step, so a consumption never exceeds what is left.
  void stock(const std::string& y, const SchoolSize& size, int& linked) {
    struct Item {
      std::string id;
      double available;
    };
    std::vector<Item> items;
    for (int i = 0; i < size.stock_items_per_year; ++i) {
      const double available = between(0, 200);
      const std::string json = call_ok(
          context_, "add_stock_item",
          Args().text("schoolYear", y).text("name", any(kStockNames) + " (" + std::to_string(i + 1) + ")")
              .text("unit", "unité").real("plannedConsumption", between(50, 500)).real("availableQuantity", available)
              .text("observations", "Magasin central").json());
      items.push_back({id_of(json), available});
    }
    for (int i = 0; i < size.stock_movements_per_year && !items.empty(); ++i) {
      auto& item = items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
      const int roll = below(10);
      Args a;
      a.text("stockItemId", item.id);
      // An item below one unit always gets a purchase, which keeps the consumption range at least
      // 1 to 1. Each purchase adds one to linked.
      if (roll < 4 || item.available < 1) {
        const double quantity = between(10, 200);
        a.text("movementType", "achat").real("quantity", quantity).real("unitPrice", between(100, 20000));
        item.available += quantity;
        ++linked;
      } else if (roll < 9) {
        // Consumes from 1 up to the smaller of the stock and 20, for example 1 to 7 when 7 are
        // available.
        const double quantity = between(1, static_cast<int>(std::min(item.available, 20.0)));
        a.text("movementType", "consommation").real("quantity", quantity);
        item.available -= quantity;
      } else {
        a.text("movementType", "ajustement").real("quantity", 1);
        item.available += 1;
      }
      a.text("movementDate", day_of(y)).text("note", "Bon de sortie du magasin").text("account", any(kAccounts));
      call_ok(context_, "add_stock_movement", a.json());
    }
  }

  struct Equipment {
    std::string id;
    std::int64_t quantity;
  };
  CommandContext& context_;
  std::mt19937_64 rng_{20260901};
  std::vector<std::string> income_, expenses_;
  std::vector<Equipment> equipment_;
};

void exec_or_die(CommandContext& context, std::string_view sql) {
  auto db = context.db->lock();
  if (auto done = db->exec(sql); !done) {
    std::cerr << "tiram-bench: " << sql << ": " << done.error() << "\n";
    std::exit(1);
  }
}

}  // namespace

std::vector<std::string> past_school_years(int count) {
  const year_month_day today = local_today();
  // School years start in August, so before August the current one began in the previous calendar
  // year.
  const int current_start = static_cast<int>(today.year()) - (today.month() < August ? 1 : 0);
  std::vector<std::string> years;
  // Oldest first, each written START-END, ending with the year that starts one year before
  // current_start.
  for (int start = current_start - count; start < current_start; ++start)
    years.push_back(std::to_string(start) + "-" + std::to_string(start + 1));
  return years;
}

std::string date_in_year(const std::string& school_year, int day) {
  const int start = std::stoi(school_year.substr(0, 4));
  // day counts from the first of August of the starting year: day 0 is that date and day 31 is the
  // first of September.
  const year_month_day date{sys_days(year{start} / August / 1) + days{day}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

void fill_school(CommandContext& context, const std::vector<std::string>& years, const SchoolSize& size) {
  Filler filler(context);
  const int count = static_cast<int>(years.size());
  for (int i = 0; i < count; ++i) {
    // Equipment and its operations spread evenly over the years.
    const int to_add = size.equipment * (i + 1) / count - size.equipment * i / count;
    // Cumulative shares, rounded down, keep the total exact: 10 items over 3 years give 3, 3 and
    // 4.
    const int operations = size.equipment_operations * (i + 1) / count - size.equipment_operations * i / count;
    std::cerr << "filling " << years[static_cast<std::size_t>(i)] << " ...\n";
    // The year's commands all run inside this transaction, so each year ends in a single COMMIT.
    exec_or_die(context, "BEGIN IMMEDIATE");
    filler.year(years[static_cast<std::size_t>(i)], size, to_add, operations);
    exec_or_die(context, "COMMIT");
  }
}

}  // namespace tiram::bench
