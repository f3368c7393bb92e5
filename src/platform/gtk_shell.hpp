#pragma once
// Our window shell on Linux: one GTK window holding one WebKitGTK web view. It serves the
// embedded pages under tiram://localhost/, carries page calls to the bridge and answers them,
// keeps the shared state and runs the page's events and the host operations.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commands/db.hpp"
#include "lib/bridge.hpp"
#include "lib/setup.hpp"

namespace tiram::platform {

inline constexpr const char* kPageScheme = "tiram";
inline constexpr const char* kPageOrigin = "tiram://localhost";

class GtkShell final : public WindowShell, public HostOperations {
 public:
  // Creates the window "main" hidden and maximized, with its web view loading the page.
  // `data_dir` holds the web view's own storage (the theme survives a restart).
  GtkShell(const std::filesystem::path& data_dir, std::vector<std::string> argv);

  // WindowShell
  void manage(std::unique_ptr<DbState> state) override;
  void listen(std::string_view event, std::function<void()> handler) override;
  bool show_window(std::string_view label, bool focus) override;
  bool spawn_detached(std::function<void()> body) override;

  // HostOperations
  void call(std::string_view operation, const Payload& payload, Reply reply) override;

  // Starts loading the page; page messages are handled from the next loop iteration on.
  void load_page();
  CommandContext& context() { return context_; }

 private:
  static gboolean on_script_message(WebKitUserContentManager*, JSCValue*, WebKitScriptMessageReply*, gpointer);
  static void on_page_request(WebKitURISchemeRequest* request, gpointer self);
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision*, WebKitPolicyDecisionType, gpointer);
  static gboolean on_window_state(GtkWidget*, GdkEventWindowState*, gpointer);
  static void on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer);
  static void on_notice_response(GtkInfoBar*, gint, gpointer);

  void show_on_loop(bool focus);
  void show_notice(const char* text, bool stopped);
  void emit_event(const std::string& event);
  void run_window_operation(std::string_view op, const Reply& reply);
  void run_dialog(std::string_view op, const Payload& payload, Reply reply);
  void open_url(const Payload& payload, const Reply& reply);
  void restart(const Reply& reply);

  GtkWidget* window_ = nullptr;
  WebKitWebView* web_view_ = nullptr;
  // The bar above the page telling that its process ended; hidden otherwise.
  GtkWidget* notice_ = nullptr;
  GtkWidget* notice_text_ = nullptr;
  GtkWidget* reload_button_ = nullptr;
  GtkWidget* quit_button_ = nullptr;
  gint64 last_page_end_us_ = 0;  // monotonic time the page's process last ended, 0 never
  bool minimized_ = false;
  std::unique_ptr<DbState> state_;
  CommandContext context_;
  std::map<std::string, std::vector<std::function<void()>>, std::less<>> listeners_;
  std::vector<std::string> argv_;
};

}  // namespace tiram::platform
