#include "opener.h"

#include <deque>
#include <memory>
#include <string>

#include "core/command.h"
#include "external_url.h"
#include "painting.h"

namespace quillbarn {

namespace {

struct LaunchReply {
  WebKitScriptMessageReply* reply;
  JSCContext* jsContext;
  std::string failureMessage;
};

void replyWhenLaunched(GObject*, GAsyncResult* result, gpointer data) {
  std::unique_ptr<LaunchReply> launch(static_cast<LaunchReply*>(data));
  g_autoptr(GError) error = nullptr;
  if (g_app_info_launch_default_for_uri_finish(result, &error)) {
    g_autoptr(JSCValue) nothing = jsc_value_new_string(launch->jsContext, "null");
    webkit_script_message_reply_return_value(launch->reply, nothing);
  } else {
    webkit_script_message_reply_return_error_message(launch->reply, launch->failureMessage.c_str());
  }
  webkit_script_message_reply_unref(launch->reply);
  g_object_unref(launch->jsContext);
}

// At most this many URLs a second reach the system's handler, whatever the page does.
constexpr std::size_t kMaxOpensPerSecond = 3;

// Whether another URL may go to the system's handler now; if so, counts it.
bool takeOpening() {
  static std::deque<gint64> recentOpens;  // monotonic microseconds; main thread only
  const gint64 now = g_get_monotonic_time();
  while (!recentOpens.empty() && now - recentOpens.front() >= G_USEC_PER_SEC) {
    recentOpens.pop_front();
  }
  if (recentOpens.size() >= kMaxOpensPerSecond) return false;
  recentOpens.push_back(now);
  return true;
}

void openWithSystemHandler(const char* url) {
  if (!takeOpening()) return;
  g_autoptr(GAppLaunchContext) others = newLaunchContextForOthers();
  g_app_info_launch_default_for_uri_async(url, others, nullptr, nullptr, nullptr);
}

// Frames may hold documents of their own; about:blank is left out because a frame keeps its
// initial blank document anyway, while the top level must never be replaced by one.
bool isFrameDocument(std::string_view url) {
  return url == "about:srcdoc" || url.starts_with("blob:") || url.starts_with("data:");
}

// A link the user followed (or a navigation a click handler started) may go to the system's
// handler; form submissions, reloads, unprompted script navigations and links a script clicked
// are only cancelled.
bool userAskedFor(WebKitNavigationAction* action) {
  switch (webkit_navigation_action_get_navigation_type(action)) {
    case WEBKIT_NAVIGATION_TYPE_LINK_CLICKED:
    case WEBKIT_NAVIGATION_TYPE_OTHER:
      return webkit_navigation_action_is_user_gesture(action);
    default:
      return false;
  }
}

gboolean decideNavigation(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          const AppContext& context) {
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string_view url = uri ? uri : "";
  const bool staysHere = isOnOrigin(url, context.origin) || isFrameDocument(url);
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && staysHere) {
    webkit_policy_decision_use(decision);
    return TRUE;
  }
  webkit_policy_decision_ignore(decision);
  if (isOpenableExternalUrl(url) && userAskedFor(action)) openWithSystemHandler(uri);
  return TRUE;
}

// blob: and data: documents may fill frames, but never replace the workbench: the top level
// saves them as a download instead.
gboolean decideResponse(WebKitPolicyDecision* decision, const AppContext& context) {
  auto* responseDecision = WEBKIT_RESPONSE_POLICY_DECISION(decision);
  if (!webkit_response_policy_decision_is_main_frame_main_resource(responseDecision)) return FALSE;
  const char* uri =
      webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(responseDecision));
  const std::string_view url = uri ? uri : "";
  if (isOnOrigin(url, context.origin)) return FALSE;
  webkit_policy_decision_download(decision);
  return TRUE;
}

gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                        WebKitPolicyDecisionType type, gpointer data) {
  const auto& context = *static_cast<const AppContext*>(data);
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return decideResponse(decision, context);
  return decideNavigation(decision, type, context);
}

// window.open never makes a second window; what the user asked for goes to the system instead.
GtkWidget* onCreateWindow(WebKitWebView*, WebKitNavigationAction* action, gpointer) {
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (uri && isOpenableExternalUrl(uri) && userAskedFor(action)) openWithSystemHandler(uri);
  return nullptr;
}

}  // namespace

void openUrlFromArgs(JSCContext* jsContext, std::string_view argsJson,
                     WebKitScriptMessageReply* reply) {
  std::string url;
  const CommandReply checked =
      runCommand(openUrlCommand, argsJson, [&url](const CommandArgs& args) -> CommandResult {
        url = args.string("url");
        if (!isOpenableExternalUrl(url)) {
          return failure("命令 open_url 只能打开 http、https、mailto 和 tel 链接");
        }
        return "null";
      });
  if (!checked.ok) {
    webkit_script_message_reply_return_error_message(reply, checked.text.c_str());
    return;
  }
  if (!takeOpening()) {
    webkit_script_message_reply_return_error_message(reply, "打开链接过于频繁，请稍后再试");
    return;
  }
  launchReplying(url.c_str(), jsContext, reply, "系统中没有能打开此链接的应用程序");
}

void launchReplying(const char* uri, JSCContext* jsContext, WebKitScriptMessageReply* reply,
                    std::string_view failureMessage) {
  auto* launch = new LaunchReply{webkit_script_message_reply_ref(reply),
                                 JSC_CONTEXT(g_object_ref(jsContext)), std::string(failureMessage)};
  g_autoptr(GAppLaunchContext) others = newLaunchContextForOthers();
  g_app_info_launch_default_for_uri_async(uri, others, nullptr, replyWhenLaunched, launch);
}

void installNavigationPolicy(WebKitWebView* view, const AppContext& context) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(onDecidePolicy),
                   const_cast<AppContext*>(&context));
  g_signal_connect(view, "create", G_CALLBACK(onCreateWindow), nullptr);
}

}  // namespace quillbarn
