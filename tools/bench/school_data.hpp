#pragma once
// Fills a database the way years of use would: every record goes in through the core's own
// commands, the page's arguments and all.
#include <string>
#include <vector>

#include "commands/db.hpp"
#include "lib/dispatcher.hpp"

namespace tiram::bench {

// What ten years of a large establishment hold.
struct SchoolSize {
  int years = 10;
  int operations_per_year = 20000;       // every operation of the year, linked expenses included
  int budget_lines_per_year = 0;         // 0: one line per default category
  int stock_items_per_year = 500;
  int stock_movements_per_year = 5000;
  int equipment = 2000;                  // the register, added over the years
  int equipment_operations = 10000;      // movements and maintenance operations, over the years
};

// The last `count` school years whose days are all past, oldest first ("2016-2017", ...).
std::vector<std::string> past_school_years(int count);

// Fills the years in order. Each year's commands are grouped under one outer transaction
// (each command's own transaction then runs as a savepoint) so that filling does not wait
// on a disk sync per command; the commands themselves run unchanged.
void fill_school(CommandContext& context, const std::vector<std::string>& years, const SchoolSize& size);

// A date of the school year, "%Y-%m-%d", `day` days after its 1 August (0 to 364).
std::string date_in_year(const std::string& school_year, int day);

}  // namespace tiram::bench
