/*
 * Holds the fixed set of host operations that the main window's page may call, plus the opener's
 * address check. is_granted needs both the window label kMainWindowLabel and an exact,
 * case-sensitive match in that set. not_allowed_text gives the refusal text, and check_open_url
 * accepts an address by its prefix alone.
 */
#include "lib/grants.hpp"

#include <string>
#include <unordered_set>

#include "lib/identity.hpp"

namespace tiram {
namespace {

// The shell's default sets of the modules app, event, image, menu, path, resources, tray,
// webview and window; dialog's default set; opener's default set; process restart alone;
// and the window buttons. Nothing else.
const std::unordered_set<std::string_view>& granted() {
  // Built once, on the first call. The views point into string literals, which live for the whole
  // program, so the set never dangles.
  static const std::unordered_set<std::string_view> all = {
      "plugin:app|version", "plugin:app|name", "plugin:app|identifier", "plugin:app|bundle_type",
      "plugin:app|register_listener", "plugin:app|remove_listener", "plugin:app|supports_multiple_windows",
      "plugin:app|tauri_version",
      "plugin:event|listen", "plugin:event|unlisten", "plugin:event|emit", "plugin:event|emit_to",
      "plugin:window|close", "plugin:window|minimize", "plugin:window|toggle_maximize",
      "plugin:window|start_dragging", "plugin:window|internal_toggle_maximize",
      "plugin:window|activity_name", "plugin:window|available_monitors", "plugin:window|current_monitor",
      "plugin:window|cursor_position", "plugin:window|get_all_windows", "plugin:window|inner_position",
      "plugin:window|inner_size", "plugin:window|is_always_on_top", "plugin:window|is_closable",
      "plugin:window|is_decorated", "plugin:window|is_enabled", "plugin:window|is_focused",
      "plugin:window|is_fullscreen", "plugin:window|is_maximizable", "plugin:window|is_maximized",
      "plugin:window|is_minimizable", "plugin:window|is_minimized", "plugin:window|is_resizable",
      "plugin:window|is_visible", "plugin:window|monitor_from_point", "plugin:window|outer_position",
      "plugin:window|outer_size", "plugin:window|primary_monitor", "plugin:window|scale_factor",
      "plugin:window|scene_identifier", "plugin:window|theme", "plugin:window|title",
      "plugin:webview|get_all_webviews", "plugin:webview|webview_position", "plugin:webview|webview_size",
      "plugin:webview|internal_toggle_devtools",
      "plugin:dialog|open", "plugin:dialog|save", "plugin:dialog|message",
      "plugin:opener|open_url", "plugin:opener|reveal_item_in_dir",
      "plugin:process|restart",
      "plugin:path|basename", "plugin:path|dirname", "plugin:path|extname", "plugin:path|is_absolute",
      "plugin:path|join", "plugin:path|normalize", "plugin:path|resolve", "plugin:path|resolve_directory",
      "plugin:image|new", "plugin:image|from_bytes", "plugin:image|from_path", "plugin:image|rgba",
      "plugin:image|size",
      "plugin:resources|close",
      "plugin:menu|append", "plugin:menu|create_default", "plugin:menu|get", "plugin:menu|insert",
      "plugin:menu|is_checked", "plugin:menu|is_enabled", "plugin:menu|items", "plugin:menu|new",
      "plugin:menu|popup", "plugin:menu|prepend", "plugin:menu|remove", "plugin:menu|remove_at",
      "plugin:menu|set_accelerator", "plugin:menu|set_as_app_menu", "plugin:menu|set_as_help_menu_for_nsapp",
      "plugin:menu|set_as_window_menu", "plugin:menu|set_as_windows_menu_for_nsapp", "plugin:menu|set_checked",
      "plugin:menu|set_enabled", "plugin:menu|set_icon", "plugin:menu|set_text", "plugin:menu|text",
      "plugin:tray|get_by_id", "plugin:tray|new", "plugin:tray|remove_by_id", "plugin:tray|set_icon",
      "plugin:tray|set_icon_as_template", "plugin:tray|set_icon_with_as_template", "plugin:tray|set_menu",
      "plugin:tray|set_show_menu_on_left_click", "plugin:tray|set_temp_dir_path", "plugin:tray|set_title",
      "plugin:tray|set_tooltip", "plugin:tray|set_visible",
  };
  return all;
}

// substr clamps to the text's length, so a text shorter than the prefix compares unequal instead
// of failing.
bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

bool is_granted(std::string_view operation, std::string_view window_label) {
  // The label is checked first: any window other than the main one is refused every operation,
  // whatever the operation is.
  return window_label == kMainWindowLabel && granted().contains(operation);
}

std::string not_allowed_text(std::string_view operation) {
  return "Command " + std::string(operation) + " not allowed by ACL";
}

Result<Null> check_open_url(std::string_view url) {
  if (starts_with(url, "mailto:") || starts_with(url, "tel:") || starts_with(url, "http://") ||
      starts_with(url, "https://"))
    return Null{};
  // The refused address is quoted in the error text as it was received.
  return fail("Not allowed to open url " + std::string(url));
}

}  // namespace tiram
