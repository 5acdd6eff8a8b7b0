// The floor the start-up benchmark compares quillbarn with: a bare GTK 3 window with a WebKitGTK
// web view showing a nearly blank page, started the same way (through WebDriver, --automation).
// Built twice: with BARE_PAGE_CHINESE the page shows one line of Chinese in the workbench's own
// face, so the cost of loading a CJK font falls on both sides of the comparison.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstring>

namespace {

#ifdef BARE_PAGE_CHINESE
constexpr const char* blankPage =
    "<!doctype html><html lang=zh-CN><meta charset=utf-8><title>blank</title>"
    "<body style=\"font-family: 'Noto Sans CJK SC', "
    "sans-serif\">路漫漫其修远兮，吾将上下而求索</body>";
#else
// One character, so that the engine reports a first contentful paint.
constexpr const char* blankPage = "<!doctype html><title>blank</title><body>.</body>";
#endif

WebKitWebView* answerAutomation(WebKitAutomationSession*, gpointer view) {
  return WEBKIT_WEB_VIEW(view);
}

void onAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session, gpointer view) {
  g_signal_connect(session, "create-web-view", G_CALLBACK(answerAutomation), view);
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  const bool automation = argc > 1 && std::strcmp(argv[1], "--automation") == 0;
  WebKitWebContext* context = webkit_web_context_get_default();
  auto* view = WEBKIT_WEB_VIEW(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "is-controlled-by-automation", automation, nullptr));
  if (automation) {
    webkit_web_context_set_automation_allowed(context, TRUE);
    g_signal_connect(context, "automation-started", G_CALLBACK(onAutomationStarted), view);
  }
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1200, 800);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  g_signal_connect_swapped(view, "close", G_CALLBACK(gtk_widget_destroy), window);
  webkit_web_view_load_html(view, blankPage, "about:blank");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
