/*
 * Routes WebKit's "script-dialog" signal to a GTK message dialog built here instead of the web
 * view's own. on_script_dialog builds the dialog, adding a text entry for prompts, takes a
 * reference on the request and packs it with the entry into a heap PendingDialog. It returns at
 * once, and that PendingDialog is the only state shared with on_response. When the user answers,
 * on_response writes the answer into the request, closes it, drops the reference, frees the
 * PendingDialog and destroys the widget.
 */
#include "platform/page_dialogs.hpp"

#include <string>

#include "lib/identity.hpp"

namespace tiram::platform {
namespace {

// One open dialog: the page waits for its answer until the user closes it.
struct PendingDialog {
  // Held with the one extra reference taken in on_script_dialog, which on_response gives back.
  WebKitScriptDialog* request;
  GtkEntry* entry;  // the prompt's text, or null
};

void on_response(GtkDialog* dialog, gint response, gpointer data) {
  auto* pending = static_cast<PendingDialog*>(data);
  // Any other response, such as closing the window with its title-bar button, counts as a refusal.
  const bool accepted = response == GTK_RESPONSE_OK;
  switch (webkit_script_dialog_get_dialog_type(pending->request)) {
    case WEBKIT_SCRIPT_DIALOG_CONFIRM:
    case WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM:
      webkit_script_dialog_confirm_set_confirmed(pending->request, accepted);
      break;
    case WEBKIT_SCRIPT_DIALOG_PROMPT:
      // Left unset, the page's prompt answers null: cancelled.
      if (accepted) webkit_script_dialog_prompt_set_text(pending->request, gtk_entry_get_text(pending->entry));
      break;
    case WEBKIT_SCRIPT_DIALOG_ALERT:
      break;
  }
  // Closing the request is what lets the page's script go on. The unref balances the earlier ref,
  // and pending is deleted only after its last use.
  webkit_script_dialog_close(pending->request);
  webkit_script_dialog_unref(pending->request);
  delete pending;
  gtk_widget_destroy(GTK_WIDGET(dialog));
}

// Returning TRUE tells WebKit the dialog is handled here, so it shows none of its own.
gboolean on_script_dialog(WebKitWebView* web_view, WebKitScriptDialog* request, gpointer) {
  const WebKitScriptDialogType type = webkit_script_dialog_get_dialog_type(request);
  GtkWidget* parent = gtk_widget_get_toplevel(GTK_WIDGET(web_view));
  // When the web view is not inside a window, the dialog gets no parent. The "%s" format keeps any
  // % in the page's message from being read as a format directive.
  GtkWidget* dialog = gtk_message_dialog_new(
      GTK_IS_WINDOW(parent) ? GTK_WINDOW(parent) : nullptr,
      static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
      type == WEBKIT_SCRIPT_DIALOG_ALERT ? GTK_MESSAGE_INFO : GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE, "%s",
      webkit_script_dialog_get_message(request));
  gtk_window_set_title(GTK_WINDOW(dialog), std::string(kProductName).c_str());
  // Alerts get only OK. Confirm, before-unload and prompt dialogs also get Annuler.
  if (type != WEBKIT_SCRIPT_DIALOG_ALERT) gtk_dialog_add_button(GTK_DIALOG(dialog), "_Annuler", GTK_RESPONSE_CANCEL);
  gtk_dialog_add_button(GTK_DIALOG(dialog), "_OK", GTK_RESPONSE_OK);
  // Together with set_activates_default on the prompt's entry, pressing Enter in the entry answers
  // OK.
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);

  GtkEntry* entry = nullptr;
  if (type == WEBKIT_SCRIPT_DIALOG_PROMPT) {
    entry = GTK_ENTRY(gtk_entry_new());
    gtk_entry_set_text(entry, webkit_script_dialog_prompt_get_default_text(request));
    gtk_entry_set_activates_default(entry, TRUE);
    GtkWidget* area = gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(dialog));
    gtk_container_add(GTK_CONTAINER(area), GTK_WIDGET(entry));
    gtk_widget_show(GTK_WIDGET(entry));
  }

  // Answered from the "response" signal, never from a nested loop of gtk_dialog_run: the
  // window's other work (the page's pending calls) goes on meanwhile.
  auto* pending = new PendingDialog{webkit_script_dialog_ref(request), entry};
  // Each dialog gets its own PendingDialog, so every response finds its own request.
  g_signal_connect(dialog, "response", G_CALLBACK(&on_response), pending);
  gtk_window_present(GTK_WINDOW(dialog));
  if (entry != nullptr) gtk_widget_grab_focus(GTK_WIDGET(entry));
  return TRUE;
}

}  // namespace

void show_page_dialogs_ourselves(WebKitWebView* web_view) {
  g_signal_connect(web_view, "script-dialog", G_CALLBACK(&on_script_dialog), nullptr);
}

}  // namespace tiram::platform
