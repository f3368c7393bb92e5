// The headless driver: the application's set-up without the window, and a JSON-lines loop
// over the real dispatcher. One line in, {"cmd": name, "args": value}; one line out,
// {"ok": result} or {"err": text}, flushed at once. EOF ends it with status 0.
//   --auto-backup   also start the automatic-backup thread
//   --catalogue     print the command catalogue as JSON and exit
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "backup/auto_backup.hpp"
#include "commands/database.hpp"
#include "lib/allocator.hpp"
#include "lib/bridge.hpp"
#include "lib/data_folder_lock.hpp"
#include "lib/grants.hpp"
#include "lib/identity.hpp"
#include "lib/json_writer.hpp"

namespace {

using nlohmann::json;
using namespace tiram;

// Host operations without a window: the identity queries and the opener's scope answer;
// the rest has no window to act on.
class HeadlessHost : public HostOperations {
 public:
  void call(std::string_view operation, const Payload& payload, Reply reply) override {
    if (operation == "plugin:app|version") return reply(Answer{true, json_quote(kVersion)});
    if (operation == "plugin:app|name") return reply(Answer{true, json_quote(kProductName)});
    if (operation == "plugin:app|identifier") return reply(Answer{true, json_quote(kIdentifier)});
    if (operation == "plugin:event|emit") return reply(Answer{true, "null"});
    if (operation == "plugin:opener|open_url") {
      const json* args = payload.json;
      const std::string url = args && args->is_object() && args->contains("url") && (*args)["url"].is_string()
                                  ? (*args)["url"].get<std::string>()
                                  : std::string();
      if (auto allowed = check_open_url(url); !allowed) return reply(error_answer(allowed.error()));
    }
    reply(error_answer("Opération indisponible sans fenêtre : " + std::string(operation)));
  }
};

void print_catalogue() {
  json out = json::array();
  for (const auto& c : command_catalogue()) {
    json args = json::array();
    for (const auto& a : c.args)
      args.push_back({{"key", a.key},
                      {"type", a.type == ArgType::Text ? "text" : a.type == ArgType::Real ? "real" : "integer"},
                      {"optional", a.optional}});
    out.push_back({{"name", c.name}, {"needsApp", c.needs_app}, {"needsDb", c.needs_db}, {"args", args}});
  }
  std::cout << out.dump() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  keep_large_buffers_for_reuse();
  bool auto_backup = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--catalogue") {
      print_catalogue();
      return 0;
    }
    if (arg == "--auto-backup") auto_backup = true;
    else {
      std::cerr << "tiram-cmd: option inconnue " << arg << "\n";
      return 2;
    }
  }

  AppHandle app;
  auto data_dir = app.app_data_dir();
  if (!data_dir) {
    std::cerr << "tiram-cmd: dossier de données indisponible : " << data_dir.error() << "\n";
    return 101;
  }
  // The same guard as the window's: one program per data folder, never two writers.
  auto lock = lock_data_folder(*data_dir, std::chrono::milliseconds(0));
  if (!lock) {
    std::cerr << "tiram-cmd: dossier de données inutilisable : " << lock.error() << "\n";
    return 101;
  }
  if (!*lock) {
    std::cerr << "tiram-cmd: " << kAlreadyOpen << " (" << data_dir->string() << ")\n";
    return 101;
  }
  auto connection = open_database(app);
  if (!connection) {
    std::cerr << "tiram-cmd: ouverture de la base impossible : " << connection.error() << "\n";
    return 101;
  }
  auto state = std::make_unique<DbState>(std::move(*connection));
  if (auto_backup) std::thread([app, s = state.get()] { auto_backup_loop(app, *s); }).detach();

  CommandContext context{app, state.get()};
  HeadlessHost host;
  std::string line;
  while (std::getline(std::cin, line)) {
    Answer answer;
    route_call_text(context, host, kMainWindowLabel, line, "ligne invalide",
                    "ligne invalide : un objet {\"cmd\": ..., \"args\": ...} est attendu",
                    [&](Answer a) { answer = std::move(a); });
    // The envelope is written around the answer, which can be megabytes long, not copied with it.
    std::cout << (answer.ok ? "{\"ok\":" : "{\"err\":") << answer.json << "}\n" << std::flush;
  }
  std::_Exit(0);  // detached threads end with the process
}
