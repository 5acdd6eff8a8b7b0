/*
 * Keeps the user's answer about notifications in a small text file and makes WebKit follow it.
 * Three signal handlers share one NotificationPermission: one feeds a stored answer to the web
 * context, one answers state queries, and one settles permission requests, showing a dialog only
 * when the file holds no recognised answer. The file is read afresh each time, so an answer given
 * in the dialog counts from the next read on, with no cached copy to keep in step.
 */
#include "notifications.h"

namespace quillbarn {

namespace {

constexpr const char* grantedAnswer = "granted";
constexpr const char* deniedAnswer = "denied";

// Lives as long as the process, like the window it belongs to.
struct NotificationPermission {
  std::string answerFile;
  std::string originUri;
  GtkWindow* window;
};

// Returns an empty string when the file can't be read. Callers compare the whole text with the two
// known words, so a missing file, a trailing newline or other content all count as not answered
// yet.
std::string storedAnswer(const NotificationPermission& permission) {
  g_autofree char* contents = nullptr;
  if (!g_file_get_contents(permission.answerFile.c_str(), &contents, nullptr, nullptr)) return {};
  return contents;
}

void storeAnswer(const NotificationPermission& permission, bool granted) {
  g_autofree char* folder = g_path_get_dirname(permission.answerFile.c_str());
  // g_file_set_contents does not create folders, so this comes first. Failures of either call are
  // ignored: the current request still gets its answer, but the question will come up again.
  g_mkdir_with_parents(folder, 0700);
  g_file_set_contents(permission.answerFile.c_str(), granted ? grantedAnswer : deniedAnswer, -1,
                      nullptr);
}

void feedStoredAnswer(WebKitWebContext* webContext, gpointer data) {
  const auto& permission = *static_cast<NotificationPermission*>(data);
  const std::string answer = storedAnswer(permission);
  if (answer != grantedAnswer && answer != deniedAnswer) return;
  WebKitSecurityOrigin* origin = webkit_security_origin_new_for_uri(permission.originUri.c_str());
  GList* origins = g_list_append(nullptr, origin);
  const bool granted = answer == grantedAnswer;
  // The one origin goes into either the allowed or the disallowed list; a null GList is simply an
  // empty list.
  webkit_web_context_initialize_notification_permissions(webContext, granted ? origins : nullptr,
                                                         granted ? nullptr : origins);
  // Frees only the list cells, which is why the origin needs its own unref afterwards.
  g_list_free(origins);
  webkit_security_origin_unref(origin);
}

// Carries one request from askUser to onAnswer, which drops the reference and deletes this.
struct PendingQuestion {
  const NotificationPermission* permission;
  WebKitPermissionRequest* request;
};

// Closing the dialog without choosing denies this time and asks again next time.
void onAnswer(GtkDialog* dialog, int response, gpointer data) {
  auto* question = static_cast<PendingQuestion*>(data);
  // Closing the window sends GTK_RESPONSE_DELETE_EVENT, which matches neither button: answered and
  // granted are both false, so the request is denied and nothing is written.
  const bool answered = response == GTK_RESPONSE_ACCEPT || response == GTK_RESPONSE_REJECT;
  const bool granted = response == GTK_RESPONSE_ACCEPT;
  if (answered) storeAnswer(*question->permission, granted);
  granted ? webkit_permission_request_allow(question->request)
          : webkit_permission_request_deny(question->request);
  g_object_unref(question->request);
  delete question;
  gtk_widget_destroy(GTK_WIDGET(dialog));
}

void askUser(const NotificationPermission& permission, WebKitPermissionRequest* request) {
  GtkWidget* dialog =
      gtk_message_dialog_new(permission.window, GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION,
                             GTK_BUTTONS_NONE, "允许“匠匣”显示桌面通知吗？");
  gtk_window_set_title(GTK_WINDOW(dialog), "桌面通知");
  gtk_dialog_add_buttons(GTK_DIALOG(dialog), "不允许", GTK_RESPONSE_REJECT, "允许",
                         GTK_RESPONSE_ACCEPT, nullptr);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
  gtk_widget_grab_focus(
      gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT));
  // gtk_widget_show returns at once, so the request must outlive the signal handler that received
  // it; the reference taken here is released in onAnswer.
  auto* question =
      new PendingQuestion{&permission, WEBKIT_PERMISSION_REQUEST(g_object_ref(request))};
  g_signal_connect(dialog, "response", G_CALLBACK(onAnswer), question);
  gtk_widget_show(dialog);
}

// navigator.permissions and the page's requests must agree with what was remembered.
gboolean onPermissionQuery(WebKitWebView*, WebKitPermissionStateQuery* query, gpointer data) {
  // FALSE leaves queries about other permissions to WebKit's own handling.
  if (g_strcmp0(webkit_permission_state_query_get_name(query), "notifications") != 0) return FALSE;
  const std::string answer = storedAnswer(*static_cast<NotificationPermission*>(data));
  webkit_permission_state_query_finish(query,
                                       answer == grantedAnswer  ? WEBKIT_PERMISSION_STATE_GRANTED
                                       : answer == deniedAnswer ? WEBKIT_PERMISSION_STATE_DENIED
                                                                : WEBKIT_PERMISSION_STATE_PROMPT);
  return TRUE;
}

gboolean onPermissionRequest(WebKitWebView*, WebKitPermissionRequest* request, gpointer data) {
  if (!WEBKIT_IS_NOTIFICATION_PERMISSION_REQUEST(request)) return FALSE;
  const auto& permission = *static_cast<NotificationPermission*>(data);
  const std::string answer = storedAnswer(permission);
  if (answer == grantedAnswer) {
    webkit_permission_request_allow(request);
  } else if (answer == deniedAnswer) {
    webkit_permission_request_deny(request);
  } else {
    askUser(permission, request);
  }
  return TRUE;
}

}  // namespace

void installNotificationPermission(WebKitWebContext* webContext, WebKitWebView* view,
                                   GtkWindow* window, const AppContext& context,
                                   const std::string& dataDirectory) {
  g_autofree char* answerFile =
      g_build_filename(dataDirectory.c_str(), "notification-permission", nullptr);
  auto* permission =
      new NotificationPermission{answerFile, std::string(context.origin) + "/", window};
  // Connect before a web process starts, since WebKit emits this signal to get the initial
  // permissions for one.
  g_signal_connect(webContext, "initialize-notification-permissions", G_CALLBACK(feedStoredAnswer),
                   permission);
  g_signal_connect(view, "permission-request", G_CALLBACK(onPermissionRequest), permission);
  g_signal_connect(view, "query-permission-state", G_CALLBACK(onPermissionQuery), permission);
}

}  // namespace quillbarn
