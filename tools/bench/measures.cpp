/*
 * Each measure does one piece of the page's work twice: once as a command through the dispatcher,
 * and once as hand-written statements on a separate bare connection to the same file. time_pair
 * alternates the two sides. The measures cover listings, a single insert, a multi-statement
 * transaction, a backup against VACUUM INTO, and opening the core's connection against a bare
 * open. Bare statements are prepared before timing, and each run binds fresh values.
 */
#include "measures.hpp"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <vector>

#include "bare_sqlite.hpp"
#include "commands/database.hpp"
#include "commands/finance.hpp"
#include "commands/ids.hpp"
#include "core_call.hpp"
#include "paired_timing.hpp"

namespace tiram::bench {
namespace {

// Ratios of core time to bare time above which print_line flags a measure: 1.5 for reads, 1.3 for
// recording and 1.1 for backup.
constexpr double kReadTarget = 1.5;
constexpr double kRecordTarget = 1.3;
constexpr double kBackupTarget = 1.1;

// Keeps what was read alive, so the compiler drops none of the reading.
volatile std::size_t g_sink = 0;

// Ends the program on a failed answer; otherwise it adds the answer's length to g_sink, so the
// command's result counts as used.
void expect_ok(const Answer& answer, std::string_view name) {
  if (!answer.ok) {
    std::cerr << "tiram-bench: " << name << " -> " << answer.json << "\n";
    std::exit(1);
  }
  g_sink = g_sink + answer.json.size();
}

// One of the page's reads: a command with its arguments, and the query the same answer comes
// from, whose ?1 is bound to the school year, to null, or to nothing.
enum class Bind { nothing, year, null };
// bind says what read_pair gives ?1 before each run: the Bench year, SQL null, or nothing for a
// query without a parameter.
struct Read {
  std::string_view command;
  std::string args;
  std::string_view sql;
  Bind bind;
};

// Reads made one after the other through the dispatcher against their queries, every row read
// column by column.
void read_pair(Bench& bench, BareDb& bare, const std::vector<Read>& reads, int rounds, std::string_view label) {
  // Prepared once, before timing, so the bare runs measure only binding, stepping and reading.
  std::vector<std::unique_ptr<BareStatement>> statements;
  for (const auto& read : reads) statements.push_back(std::make_unique<BareStatement>(bare, read.sql));
  // The core side calls every read in order and checks each answer. The bare side steps each
  // statement to its end, reads every column of each row, and adds the read_row figures to g_sink.
  const auto timing = time_pair(
      rounds,
      [&] {
        for (const auto& read : reads) expect_ok(call(bench.context, read.command, read.args), read.command);
      },
      [&] {
        std::size_t figure = 0;
        for (std::size_t i = 0; i < reads.size(); ++i) {
          BareStatement& stmt = *statements[i];
          if (reads[i].bind == Bind::year) stmt.text(1, bench.year);
          if (reads[i].bind == Bind::null) stmt.null(1);
          while (stmt.step()) figure += stmt.read_row();
          // Reset after the last row so that the same statement can be bound and stepped again in
          // the next run.
          stmt.reset();
        }
        g_sink = g_sink + figure;
      });
  print_line(label, timing, kReadTarget);
}

// A count; ?1, when the query has it, is the school year.
std::int64_t count_rows(BareDb& bare, const std::string& sql, const std::string& year) {
  // Prepared per call, outside any timing; ?1 is bound only when the query has one, so the
  // equipment count leaves the year unused.
  BareStatement stmt(bare, sql);
  if (sqlite3_bind_parameter_count(stmt.get()) > 0) stmt.text(1, year);
  stmt.step();
  return sqlite3_column_int64(stmt.get(), 0);
}

}  // namespace

// Each listing is timed alone with its own round count, from 21 for the year's transactions up to
// 101 for its budget lines. The seven dashboard reads are then timed together.
void measure_reading(Bench& bench) {
  BareDb bare(bench.database.string());
  const auto operations = count_rows(bare, "SELECT COUNT(*) FROM transactions WHERE school_year = ?1", bench.year);
  const auto lines = count_rows(bare, "SELECT COUNT(*) FROM budget_lines WHERE school_year = ?1", bench.year);
  const std::string year = Args().text("schoolYear", bench.year).json();
  const Read transactions{"list_transactions", year,
                          "SELECT * FROM transactions WHERE school_year = ?1 ORDER BY transaction_date DESC", Bind::year};
  const Read summary{"get_finance_summary", year, kFinanceSummaryQuery, Bind::year};
  const Read budget_lines{"list_budget_lines", year,
                          "SELECT * FROM budget_lines WHERE school_year = ?1 ORDER BY kind, category", Bind::year};
  const Read equipment{"list_equipment", "{}", "SELECT * FROM equipment ORDER BY category, name", Bind::nothing};
  const Read stock_items{"list_stock_items", year, "SELECT * FROM stock_items WHERE school_year = ?1 ORDER BY name",
                         Bind::year};
  // kind goes to the core as JSON null and the bare query binds ?1 to null, so (?1 IS NULL OR kind
  // = ?1) keeps every kind on both sides.
  const Read categories{"list_finance_categories", "{\"kind\":null}",
                        "SELECT * FROM finance_categories WHERE (?1 IS NULL OR kind = ?1) ORDER BY rubrique, label",
                        Bind::null};
  const Read partnerships{"list_partnerships", year, "SELECT * FROM partnerships WHERE school_year = ?1 ORDER BY name",
                          Bind::year};
  read_pair(bench, bare, {transactions}, 21,
            "list_transactions (" + std::to_string(operations) + " operations of " + bench.year + ")");
  read_pair(bench, bare, {summary}, 31, "get_finance_summary (the year's totals)");
  read_pair(bench, bare, {budget_lines}, 101, "list_budget_lines (" + std::to_string(lines) + " lines)");
  // Its bare query sums each line's matching transactions in a correlated subquery; COALESCE gives
  // 0 for a line that has none.
  read_pair(bench, bare,
            {{"get_budget_summary", year,
              "SELECT b.kind as kind, b.category as category, b.planned_amount as planned_amount, "
              "COALESCE((SELECT SUM(t.amount) FROM transactions t WHERE t.school_year = b.school_year "
              "AND t.kind = b.kind AND t.category = b.category), 0) as actual_amount "
              "FROM budget_lines b WHERE b.school_year = ?1 ORDER BY b.kind, b.category",
              Bind::year}},
            31, "get_budget_summary (planned against actual, per line)");
  read_pair(bench, bare, {equipment}, 31,
            "list_equipment (" + std::to_string(count_rows(bare, "SELECT COUNT(*) FROM equipment", bench.year)) +
                " records)");
  read_pair(bench, bare, {stock_items}, 31,
            "list_stock_items (" +
                std::to_string(count_rows(bare, "SELECT COUNT(*) FROM stock_items WHERE school_year = ?1", bench.year)) +
                " items)");
  read_pair(bench, bare, {summary, equipment, categories, transactions, budget_lines, stock_items, partnerships}, 15,
            "the dashboard's seven reads together");
}

// Two writes, each with its own commit. The second is a priced equipment entry whose bare side
// reads the item's name, inserts the movement and its expense, and raises the item's quantity, all
// in one BEGIN IMMEDIATE … COMMIT.
void measure_recording(Bench& bench) {
  BareDb bare(bench.database.string());
  // Takes the four characters after the separator of the school year, so a year written START-END
  // gives END-03-14, a day inside that school year.
  const std::string date = bench.year.substr(5, 4) + "-03-14";
  const std::string note = "Achat de craies et d'éponges pour le bâtiment B";

  const std::string args = Args().text("schoolYear", bench.year).text("kind", "depense")
                               .text("category", "Papier").real("amount", 125000).text("transactionDate", date)
                               .text("method", "especes").text("note", note).text("receiptNumber", "REC-20417")
                               .text("account", "caisse").json();
  // Same thirteen columns as the command's arguments; quantity, unit price and funded-by are bound
  // to null because those arguments are absent.
  BareStatement insert(bare,
                       "INSERT INTO transactions (id, school_year, kind, category, amount, transaction_date, method, "
                       "note, receipt_number, quantity, unit_price, account, funded_by_category) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)");
  const auto operation = time_pair(
      61, [&] { expect_ok(call(bench.context, "add_transaction", args), "add_transaction"); },
      [&] {
        const std::string id = new_id();
        insert.text(1, id).text(2, bench.year).text(3, "depense").text(4, "Papier").real(5, 125000).text(6, date)
            .text(7, "especes").text(8, note).text(9, "REC-20417").null(10).null(11).text(12, "caisse").null(13);
        insert.step();
        insert.reset();
      });
  print_line("add_transaction (one operation, its own commit)", operation, kRecordTarget);

  // The equipment row with the lowest rowid is the item that both sides add stock to.
  BareStatement first(bare, "SELECT id FROM equipment ORDER BY rowid LIMIT 1");
  first.step();
  const std::string equipment_id = reinterpret_cast<const char*>(sqlite3_column_text(first.get(), 0));
  first.reset();
  const std::string details = "Livraison du fournisseur, bon n° 5531";
  const std::string entry_args = Args().text("equipmentId", equipment_id).text("movementType", "entree")
                                     .integer("quantity", 4).real("unitPrice", 85000).text("movementDate", date)
                                     .text("details", details).text("account", "banque").json();
  BareStatement begin(bare, "BEGIN IMMEDIATE"), commit(bare, "COMMIT");
  BareStatement name(bare, "SELECT name FROM equipment WHERE id = ?1");
  BareStatement movement(bare,
                         "INSERT INTO equipment_movements (id, equipment_id, movement_type, quantity, unit_price, "
                         "movement_date, location, details, transaction_id) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
  BareStatement expense(bare,
                        "INSERT INTO transactions (id, school_year, kind, category, amount, transaction_date, method, "
                        "note, receipt_number, quantity, unit_price, account, funded_by_category) "
                        "VALUES (?1, ?2, 'depense', ?3, ?4, ?5, 'especes', ?6, NULL, ?7, ?8, ?9, NULL)");
  BareStatement raise(bare, "UPDATE equipment SET quantity = quantity + ?2 WHERE id = ?1");
  const auto entry = time_pair(
      61, [&] { expect_ok(call(bench.context, "add_equipment_movement", entry_args), "add_equipment_movement"); },
      [&] {
        begin.step();
        begin.reset();
        name.text(1, equipment_id);
        name.step();
        // Copied before reset, because the column text stays valid only until the statement moves
        // on.
        const std::string item(reinterpret_cast<const char*>(sqlite3_column_text(name.get(), 0)));
        name.reset();
        // The movement's transaction_id is the expense's new id, bound before that row exists;
        // both rows are written in the same transaction.
        const std::string id = new_id(), expense_id = new_id();
        movement.text(1, id).text(2, equipment_id).text(3, "entree").integer(4, 4).real(5, 85000).text(6, date)
            .null(7).text(8, details).text(9, expense_id);
        movement.step();
        movement.reset();
        // The expense takes the item's name as its category, and 4 × 85000 = 340000 as its amount,
        // matching the quantity and unit price sent to the core.
        expense.text(1, expense_id).text(2, bench.year).text(3, item).real(4, 4 * 85000.0).text(5, date)
            .text(6, details).real(7, 4).real(8, 85000).text(9, "banque");
        expense.step();
        expense.reset();
        raise.text(1, equipment_id).integer(2, 4);
        raise.step();
        raise.reset();
        commit.step();
        commit.reset();
      });
  print_line("add_equipment_movement (priced entry and its expense)", entry, kRecordTarget);
}

// The two sides write to different files in bench.folder, so neither run finds the other's copy.
void measure_backup(Bench& bench) {
  BareDb bare(bench.database.string());
  const auto core_copy = bench.folder / "copie-core.sqlite3";
  const auto bare_copy = bench.folder / "copie-bare.sqlite3";
  const std::string args = Args().text("path", core_copy.string()).json();
  const std::string bare_target = bare_copy.string();
  BareStatement vacuum(bare, "VACUUM INTO ?1");
  // Runs untimed before every run and once after the timing, so each run writes to a path with no
  // file there and no copy is left behind.
  const auto clear = [&] {
    std::filesystem::remove(core_copy);
    std::filesystem::remove(bare_copy);
  };
  const auto timing = time_pair(
      7, [&] { expect_ok(call(bench.context, "backup_database", args), "backup_database"); },
      [&] {
        vacuum.text(1, bare_target);
        vacuum.step();
        vacuum.reset();
      },
      clear);
  clear();
  // The label shows the database size in whole MiB, truncated: a file of 1.8 MiB prints as 1.
  const auto megabytes = static_cast<double>(std::filesystem::file_size(bench.database)) / (1024 * 1024);
  print_line("backup_database (" + std::to_string(static_cast<int>(megabytes)) + " MiB) vs VACUUM INTO", timing,
             kBackupTarget);
}

// Each core run opens a full connection through open_database and drops it when the lambda ends.
// The bare run opens with BareDb's settings and runs one schema query, so the file is actually
// read.
void measure_start(Bench& bench) {
  const AppHandle app;
  const auto timing = time_pair(
      21,
      [&] {
        auto connection = open_database(app);
        if (!connection) {
          std::cerr << "tiram-bench: open_database: " << connection.error() << "\n";
          std::exit(1);
        }
      },
      [&] {
        BareDb bare(bench.database.string());
        bare.exec("SELECT COUNT(*) FROM sqlite_schema");
      });
  // A target of 0 prints "-" and no verdict: this line is only for reading.
  print_line("start of tiram-cmd: open and bring up to date vs bare open", timing, 0);
}

}  // namespace tiram::bench
