#include "platform/gtk_shell.hpp"

#include <unistd.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "lib/grants.hpp"
#include "lib/identity.hpp"
#include "lib/json_writer.hpp"
#include "lib/pages.hpp"
#include "platform/link_opener_script.hpp"
#include "platform/page_dialogs.hpp"
#include "platform/page_policy.hpp"
#include "platform/window_icon.hpp"

namespace tiram::platform {
namespace {

using nlohmann::json;

constexpr const char* kMessageHandler = "tiram";

// The page's process may end alone (out of memory on a small computer, a crash): the window
// then loads the page again and says so. Every change was committed by the core before its
// answer, so only the action under way is lost. A process ending again this soon after the
// last one is not reloaded: the page would end and reload without end.
constexpr gint64 kReloadGuardUs = 10 * G_USEC_PER_SEC;
constexpr const char* kPageReloadedText =
    "La page de TIRAM s'est arrêtée et a été rechargée : la dernière action a été interrompue, aucune donnée "
    "enregistrée n'a été perdue.";
constexpr const char* kPageStoppedText =
    "La page de TIRAM s'est de nouveau arrêtée juste après avoir été rechargée ; elle n'est plus rechargée "
    "d'elle-même. Aucune donnée enregistrée n'a été perdue. Rechargez la page, ou fermez TIRAM et rouvrez-le.";
enum NoticeResponse : gint { kReloadResponse = 1, kQuitResponse = 2 };

// The envelope in plain ASCII (see append_ascii_json), made in one buffer: an answer can be
// megabytes long, and the web view makes a string of ASCII with one byte a character, half
// the size of one with wider characters and much quicker to make, carry and read.
std::string envelope(const Answer& answer) {
  const std::string_view head = answer.ok ? "{\"ok\":" : "{\"err\":";
  std::string text;
  text.reserve(head.size() + answer.json.size() + answer.json.size() / 8 + 1);
  text.append(head);
  append_ascii_json(text, answer.json);
  text.push_back('}');
  return text;
}

// The text's bytes without a copy, freed with the last reference.
GBytes* owned_bytes(std::string text) {
  auto* owned = new std::string(std::move(text));
  return g_bytes_new_with_free_func(owned->data(), owned->size(),
                                    [](gpointer data) { delete static_cast<std::string*>(data); }, owned);
}

// The text as a script string of the context `js`; the bytes are the value's own until it
// has read them.
JSCValue* script_string(JSCContext* js, std::string text) {
  GBytes* bytes = owned_bytes(std::move(text));
  JSCValue* value = jsc_value_new_string_from_bytes(js, bytes);
  g_bytes_unref(bytes);
  return value;
}

// Replies to the page with the envelope text; the page resolves or rejects with it. The reply
// value is made in the script context WebKit read the message into: a value of a context of
// our own, while several messages were in flight, aborted the process on answers of a few
// hundred kilobytes ("Large heap did not find object"). The context is held with the reply
// only until the one answer is sent (a dialog answers long after its message).
Reply make_reply(WebKitScriptMessageReply* reply, JSCContext* js) {
  struct Pending {
    WebKitScriptMessageReply* reply;
    JSCContext* js;
    Pending(WebKitScriptMessageReply* r, JSCContext* c)
        : reply(webkit_script_message_reply_ref(r)), js(JSC_CONTEXT(g_object_ref(c))) {}
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;
    ~Pending() { release(); }
    void release() {
      if (reply != nullptr) webkit_script_message_reply_unref(reply);
      if (js != nullptr) g_object_unref(js);
      reply = nullptr;
      js = nullptr;
    }
  };
  auto pending = std::make_shared<Pending>(reply, js);
  return [pending](Answer answer) {
    if (pending->reply == nullptr) return;  // answered already
    JSCValue* value = script_string(pending->js, envelope(answer));
    webkit_script_message_reply_return_value(pending->reply, value);
    g_object_unref(value);
    pending->release();
  };
}

const json* member(const Payload& payload, const char* key) {
  if (payload.json == nullptr || !payload.json->is_object()) return nullptr;
  auto it = payload.json->find(key);
  return it == payload.json->end() ? nullptr : &*it;
}

std::string text_member(const json* object, const char* key) {
  if (object == nullptr || !object->is_object()) return {};
  auto it = object->find(key);
  return it != object->end() && it->is_string() ? it->get<std::string>() : std::string();
}

Answer ok_text(std::string_view text) { return Answer{true, json_quote(text)}; }
Answer ok_null() { return Answer{true, "null"}; }

// The page's theme, which it tells at start and at every change ("light" or "dark"). WebKitGTK
// draws a select's list and a date field's calendar as GTK widgets of this process, in the GTK
// theme whatever the page's color-scheme, so GTK's dark variant follows the page.
constexpr std::string_view kThemeChangedEvent = "theme-changed";

void follow_page_theme(const std::string& theme) {
  if (GtkSettings* settings = gtk_settings_get_default())
    g_object_set(settings, "gtk-application-prefer-dark-theme", theme == "dark" ? TRUE : FALSE, nullptr);
}

}  // namespace

GtkShell::GtkShell(const std::filesystem::path& data_dir, std::vector<std::string> argv)
    : argv_(std::move(argv)) {
  const std::string storage = (data_dir / "webview").string();
  const std::string cache = (data_dir / "webview-cache").string();
  WebKitWebsiteDataManager* data = webkit_website_data_manager_new("base-data-directory", storage.c_str(),
                                                                   "base-cache-directory", cache.c_str(), nullptr);
  WebKitWebContext* web_context = webkit_web_context_new_with_website_data_manager(data);
  g_object_unref(data);
  // The page is French whatever the system's languages (the date fields, their calendar).
  const gchar* const languages[] = {"fr-FR", "fr", nullptr};
  webkit_web_context_set_preferred_languages(web_context, languages);
  webkit_web_context_register_uri_scheme(web_context, kPageScheme, &GtkShell::on_page_request, this, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kPageScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kPageScheme);

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  webkit_user_content_manager_register_script_message_handler_with_reply(content, kMessageHandler, nullptr);
  g_signal_connect(content, "script-message-with-reply-received::tiram", G_CALLBACK(&GtkShell::on_script_message),
                   this);
  WebKitUserScript* opener = webkit_user_script_new(kLinkOpenerScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, opener);
  webkit_user_script_unref(opener);

  web_view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context,
                                           "user-content-manager", content, nullptr));
  g_object_unref(content);
  // The context is kept for the life of the process, with the web view.

  WebKitSettings* settings = webkit_web_view_get_settings(web_view_);
  webkit_settings_set_enable_javascript(settings, TRUE);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  g_signal_connect(web_view_, "decide-policy", G_CALLBACK(&GtkShell::on_decide_policy), this);
  show_page_dialogs_ourselves(web_view_);
  // Files dropped onto the window are not handled: the web view would navigate to them.
  gtk_drag_dest_unset(GTK_WIDGET(web_view_));

  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window_), std::string(kMainWindowTitle).c_str());
  gtk_window_set_default_size(GTK_WINDOW(window_), kRestoredWidth, kRestoredHeight);
  gtk_window_set_decorated(GTK_WINDOW(window_), FALSE);
  gtk_window_set_resizable(GTK_WINDOW(window_), TRUE);
  if (GdkPixbuf* icon = make_window_icon()) {
    gtk_window_set_icon(GTK_WINDOW(window_), icon);
    g_object_unref(icon);
  }
  g_signal_connect(web_view_, "web-process-terminated", G_CALLBACK(&GtkShell::on_web_process_terminated), this);

  notice_ = gtk_info_bar_new();
  gtk_info_bar_set_message_type(GTK_INFO_BAR(notice_), GTK_MESSAGE_WARNING);
  gtk_info_bar_set_show_close_button(GTK_INFO_BAR(notice_), TRUE);
  notice_text_ = gtk_label_new(nullptr);
  gtk_label_set_line_wrap(GTK_LABEL(notice_text_), TRUE);
  gtk_label_set_xalign(GTK_LABEL(notice_text_), 0);
  gtk_container_add(GTK_CONTAINER(gtk_info_bar_get_content_area(GTK_INFO_BAR(notice_))), notice_text_);
  reload_button_ = gtk_info_bar_add_button(GTK_INFO_BAR(notice_), "Recharger la page", kReloadResponse);
  quit_button_ = gtk_info_bar_add_button(GTK_INFO_BAR(notice_), "Fermer TIRAM", kQuitResponse);
  g_signal_connect(notice_, "response", G_CALLBACK(&GtkShell::on_notice_response), this);
  gtk_widget_show(notice_text_);

  GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_box_pack_start(GTK_BOX(column), notice_, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(column), GTK_WIDGET(web_view_), TRUE, TRUE, 0);
  gtk_container_add(GTK_CONTAINER(window_), column);
  gtk_widget_show(GTK_WIDGET(web_view_));
  gtk_widget_show(column);
  gtk_window_maximize(GTK_WINDOW(window_));
  g_signal_connect(window_, "window-state-event", G_CALLBACK(&GtkShell::on_window_state), this);
  g_signal_connect(window_, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
}

void GtkShell::load_page() {
  webkit_web_view_load_uri(web_view_, (std::string(kPageOrigin) + "/index.html").c_str());
}

void GtkShell::manage(std::unique_ptr<DbState> state) {
  state_ = std::move(state);
  context_.db = state_.get();
}

void GtkShell::listen(std::string_view event, std::function<void()> handler) {
  listeners_[std::string(event)].push_back(std::move(handler));
}

bool GtkShell::show_window(std::string_view label, bool focus) {
  if (label != kMainWindowLabel || window_ == nullptr) return false;
  struct Call {
    GtkShell* shell;
    bool focus;
  };
  // From another thread the call is forwarded to the event loop; on it, it acts at once.
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        auto* call = static_cast<Call*>(data);
        call->shell->show_on_loop(call->focus);
        return G_SOURCE_REMOVE;
      },
      new Call{this, focus}, [](gpointer data) { delete static_cast<Call*>(data); });
  return true;
}

void GtkShell::show_on_loop(bool focus) {
  if (window_ == nullptr) return;  // closed since the call was forwarded
  GtkWindow* window = GTK_WINDOW(window_);
  if (!gtk_widget_get_visible(window_)) {
    gtk_window_set_focus_on_map(window, focus ? TRUE : FALSE);
    gtk_widget_show(window_);
    gtk_window_set_focus_on_map(window, TRUE);
  }
  if (focus && !minimized_) gtk_window_present(window);
}

bool GtkShell::spawn_detached(std::function<void()> body) {
  try {
    std::thread(std::move(body)).detach();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

gboolean GtkShell::on_window_state(GtkWidget*, GdkEventWindowState* event, gpointer self) {
  static_cast<GtkShell*>(self)->minimized_ = (event->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0;
  return FALSE;
}

gboolean GtkShell::on_script_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                     gpointer self) {
  auto* shell = static_cast<GtkShell*>(self);
  Reply answer = make_reply(reply, jsc_value_get_context(value));
  if (!jsc_value_is_string(value)) {
    answer(error_answer("message invalide : texte JSON attendu"));
    return TRUE;
  }
  gchar* raw = jsc_value_to_string(value);
  const std::string text(raw);
  g_free(raw);
  route_call_text(shell->context_, *shell, kMainWindowLabel, text, "message invalide",
                  "message invalide : un objet {cmd, args} est attendu", answer);
  return TRUE;
}

void GtkShell::on_page_request(WebKitURISchemeRequest* request, gpointer) {
  auto page = serve_page(embedded_files(), webkit_uri_scheme_request_get_path(request));
  if (!page) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, page.error().c_str());
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  GBytes* bytes = owned_bytes(std::move(page->body));
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_content_type(response, page->mime_type.c_str());
  // The page reads and writes files through the core: no script but its own may ever run in
  // it. Sent with every file, so a worker script carries the policy too.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Security-Policy", kContentSecurityPolicy);
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

void GtkShell::on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer self) {
  auto* shell = static_cast<GtkShell*>(self);
  const gint64 now = g_get_monotonic_time();
  const bool again = shell->last_page_end_us_ != 0 && now - shell->last_page_end_us_ < kReloadGuardUs;
  shell->last_page_end_us_ = now;
  if (again) return shell->show_notice(kPageStoppedText, true);
  shell->show_notice(kPageReloadedText, false);
  shell->load_page();
}

// The bar says what happened; once the page has stopped for good it also offers to reload it
// or to close the window, whose own buttons are drawn by the page.
void GtkShell::show_notice(const char* text, bool stopped) {
  gtk_label_set_text(GTK_LABEL(notice_text_), text);
  gtk_widget_set_visible(reload_button_, stopped);
  gtk_widget_set_visible(quit_button_, stopped);
  gtk_widget_show(notice_);
}

void GtkShell::on_notice_response(GtkInfoBar*, gint response, gpointer self) {
  auto* shell = static_cast<GtkShell*>(self);
  gtk_widget_hide(shell->notice_);
  gtk_label_set_text(GTK_LABEL(shell->notice_text_), "");  // read by screen readers even hidden
  if (response == kReloadResponse) shell->load_page();
  if (response == kQuitResponse) {
    gtk_widget_destroy(shell->window_);
    shell->window_ = nullptr;
  }
}

// Only the page itself is shown in the web view: any other address, a dropped file or a
// link opening a new window is refused (links go to the opener instead).
gboolean GtkShell::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                    gpointer) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (uri == nullptr || std::string_view(uri).substr(0, std::string_view(kPageOrigin).size() + 1) !=
                              std::string(kPageOrigin) + "/") {
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
  }
  return FALSE;
}

void GtkShell::emit_event(const std::string& event) {
  auto it = listeners_.find(event);
  if (it == listeners_.end()) return;
  for (auto& handler : it->second) handler();
}

void GtkShell::call(std::string_view operation, const Payload& payload, Reply reply) {
  const std::string_view op = operation.substr(kHostOperationPrefix.size());
  if (op == "app|version") return reply(ok_text(kVersion));
  if (op == "app|name") return reply(ok_text(kProductName));
  if (op == "app|identifier") return reply(ok_text(kIdentifier));
  if (op == "event|emit" || op == "event|emit_to") {
    const std::string event = text_member(payload.json, "event");
    if (event == kThemeChangedEvent) follow_page_theme(text_member(payload.json, "payload"));
    reply(ok_null());
    emit_event(event);
    return;
  }
  if (op.substr(0, 7) == "window|") return run_window_operation(op.substr(7), reply);
  if (op == "dialog|open" || op == "dialog|save") return run_dialog(op, payload, std::move(reply));
  if (op == "opener|open_url") return open_url(payload, reply);
  if (op == "process|restart") return restart(reply);
  reply(error_answer("Opération non prise en charge : " + std::string(operation)));
}

void GtkShell::run_window_operation(std::string_view op, const Reply& reply) {
  GtkWindow* window = GTK_WINDOW(window_);
  if (op == "minimize") {
    gtk_window_iconify(window);
  } else if (op == "toggle_maximize" || op == "internal_toggle_maximize") {
    if (gtk_window_is_maximized(window)) gtk_window_unmaximize(window);
    else gtk_window_maximize(window);
  } else if (op == "close") {
    reply(ok_null());
    gtk_widget_destroy(window_);
    window_ = nullptr;
    return;
  } else if (op == "start_dragging") {
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    gint x = 0, y = 0;
    if (pointer) gdk_device_get_position(pointer, nullptr, &x, &y);
    gtk_window_begin_move_drag(window, 1, x, y, GDK_CURRENT_TIME);
  } else if (op == "is_maximized") {
    return reply(Answer{true, gtk_window_is_maximized(window) ? "true" : "false"});
  } else if (op == "is_minimized") {
    return reply(Answer{true, minimized_ ? "true" : "false"});
  } else if (op == "is_visible") {
    return reply(Answer{true, gtk_widget_get_visible(window_) ? "true" : "false"});
  } else if (op == "title") {
    return reply(ok_text(gtk_window_get_title(window)));
  } else {
    return reply(error_answer("Opération non prise en charge : plugin:window|" + std::string(op)));
  }
  reply(ok_null());
}

void GtkShell::run_dialog(std::string_view op, const Payload& payload, Reply reply) {
  const bool save = op == "dialog|save";
  const json* options = member(payload, "options");
  GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
      save ? "Enregistrer" : "Ouvrir", GTK_WINDOW(window_),
      save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN, save ? "_Enregistrer" : "_Ouvrir", "_Annuler");
  if (save) gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(chooser), TRUE);
  const std::string default_path = text_member(options, "defaultPath");
  if (save && !default_path.empty()) gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(chooser), default_path.c_str());
  if (options && options->is_object() && options->contains("filters") && (*options)["filters"].is_array()) {
    for (const auto& f : (*options)["filters"]) {
      GtkFileFilter* filter = gtk_file_filter_new();
      gtk_file_filter_set_name(filter, text_member(&f, "name").c_str());
      if (f.contains("extensions") && f["extensions"].is_array())
        for (const auto& ext : f["extensions"])
          if (ext.is_string()) gtk_file_filter_add_pattern(filter, ("*." + ext.get<std::string>()).c_str());
      gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(chooser), filter);
    }
  }
  // No nested main loop: the page's other calls go on while the dialog is open, and the
  // answer goes back when the user closes it.
  auto* pending = new Reply(std::move(reply));
  g_signal_connect(chooser, "response", G_CALLBACK(+[](GtkNativeDialog* dialog, gint response, gpointer data) {
                     auto* answer = static_cast<Reply*>(data);
                     if (response == GTK_RESPONSE_ACCEPT) {
                       gchar* path = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
                       (*answer)(path ? ok_text(path) : ok_null());
                       g_free(path);
                     } else {
                       (*answer)(ok_null());
                     }
                     delete answer;
                     g_object_unref(dialog);
                   }),
                   pending);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
}

void GtkShell::open_url(const Payload& payload, const Reply& reply) {
  const std::string url = text_member(payload.json, "url");
  if (auto allowed = check_open_url(url); !allowed) return reply(error_answer(allowed.error()));
  GError* error = nullptr;
  if (!g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error)) {
    const std::string text = error ? error->message : "ouverture impossible";
    g_clear_error(&error);
    return reply(error_answer(text));
  }
  reply(ok_null());
}

void GtkShell::restart(const Reply& reply) {
  std::vector<char*> args;
  args.push_back(const_cast<char*>("/proc/self/exe"));
  for (std::size_t i = 1; i < argv_.size(); ++i) args.push_back(argv_[i].data());
  args.push_back(nullptr);
  GError* error = nullptr;
  if (!g_spawn_async(nullptr, args.data(), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &error)) {
    const std::string text = error ? error->message : "redémarrage impossible";
    g_clear_error(&error);
    return reply(error_answer(text));
  }
  reply(ok_null());
  std::_Exit(0);
}

}  // namespace tiram::platform
