#pragma once
// The page's alert, confirm and prompt dialogs, shown by the window itself.
#include <webkit2/webkit2.h>

namespace tiram::platform {

// From now on the page's dialogs are GTK dialogs titled with the program's name (the web
// view's own would be titled with the page's address), with French buttons, answered without
// a nested main loop.
void show_page_dialogs_ourselves(WebKitWebView* web_view);

}  // namespace tiram::platform
