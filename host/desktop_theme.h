#pragma once

#include <webkit2/webkit2.h>

namespace quillbarn {

// Tells the page whether the desktop asks for a dark look, and tells it again whenever that
// changes: every document of the view starts with `quillbarnDesktopTheme` set to "dark" or
// "light", and a change sets it anew and fires the window event `quillbarn-desktop-theme`. The
// answer comes from the settings portal (org.freedesktop.appearance color-scheme), else from
// GTK's settings. Lasts as long as the view.
void tellPageDesktopTheme(WebKitWebView* view, WebKitUserContentManager* manager);

}  // namespace quillbarn
