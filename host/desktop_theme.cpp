/*
 * Works out whether the desktop wants a dark look and keeps the page's `quillbarnDesktopTheme` in
 * step with it. One heap-allocated state hangs on the view as object data, so it goes when the
 * view does. The first answer comes from GTK alone; a proxy for the settings portal is then made
 * asynchronously and read. Portal replies, portal signals and GTK notifications lead to the same
 * update step, which works the answer out again and touches the page when it has changed.
 */
#include "desktop_theme.h"

#include <gtk/gtk.h>

#include <string>

#include "theme_choice.h"

namespace quillbarn {

namespace {

constexpr char kPortalName[] = "org.freedesktop.portal.Desktop";
constexpr char kPortalPath[] = "/org/freedesktop/portal/desktop";
constexpr char kSettingsInterface[] = "org.freedesktop.portal.Settings";
constexpr char kAppearance[] = "org.freedesktop.appearance";
constexpr char kColourScheme[] = "color-scheme";

// `view` is borrowed, since this state hangs on it. The manager, script, portal and cancellable
// are references held here and given back in forget().
struct DesktopTheme {
  WebKitWebView* view = nullptr;
  WebKitUserContentManager* manager = nullptr;
  WebKitUserScript* script = nullptr;
  GDBusProxy* portal = nullptr;
  GCancellable* cancellable = g_cancellable_new();
  // Empty while the portal has given no usable answer.
  PortalColourScheme portalScheme;
  bool dark = false;
};

bool desktopSaysDark(const DesktopTheme& theme) {
  gboolean preferDark = FALSE;
  g_autofree char* themeName = nullptr;
  // g_object_get hands over a copy of the theme name, freed on return; it may be null, hence the
  // "" below.
  g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &preferDark,
               "gtk-theme-name", &themeName, nullptr);
  return desktopPrefersDark(theme.portalScheme, preferDark, themeName ? themeName : "");
}

const char* themeWord(bool dark) { return dark ? "dark" : "light"; }

// Documents loaded from now on start with the current answer.
void replaceStartScript(DesktopTheme& theme) {
  // The old script has to go first, or new documents would run both. The reference kept in
  // `theme.script` is what makes it possible to name that script here.
  if (theme.script) {
    webkit_user_content_manager_remove_script(theme.manager, theme.script);
    webkit_user_script_unref(theme.script);
  }
  const std::string source =
      std::string("globalThis.quillbarnDesktopTheme = '") + themeWord(theme.dark) + "';";
  theme.script =
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(theme.manager, theme.script);
}

void update(DesktopTheme& theme) {
  const bool dark = desktopSaysDark(theme);
  // When the portal merely confirms what GTK said, the page gets no event.
  if (dark == theme.dark) return;
  theme.dark = dark;
  replaceStartScript(theme);
  const std::string change = std::string("globalThis.quillbarnDesktopTheme = '") + themeWord(dark) +
                             "'; dispatchEvent(new Event('quillbarn-desktop-theme'));";
  // The global is set before the event fires, so a listener that reads it sees the new word.
  webkit_web_view_evaluate_javascript(theme.view, change.c_str(), -1, nullptr, nullptr, nullptr,
                                      nullptr, nullptr);
}

// The portal's value arrives wrapped in one variant (ReadOne, SettingChanged) or two (Read).
PortalColourScheme schemeOf(GVariant* value) {
  // The loop drops one reference per layer, so it starts with one of its own and leaves the
  // caller's alone. A Read reply holding uint32 1 inside two variants takes two rounds and gives
  // 1.
  g_autoptr(GVariant) inner = g_variant_ref(value);
  while (g_variant_is_of_type(inner, G_VARIANT_TYPE_VARIANT)) {
    GVariant* unwrapped = g_variant_get_variant(inner);
    g_variant_unref(inner);
    inner = unwrapped;
  }
  if (!g_variant_is_of_type(inner, G_VARIANT_TYPE_UINT32)) return std::nullopt;
  return g_variant_get_uint32(inner);
}

void onRead(GObject* proxy, GAsyncResult* result, gpointer data) {
  g_autoptr(GError) error = nullptr;
  g_autoptr(GVariant) reply = g_dbus_proxy_call_finish(G_DBUS_PROXY(proxy), result, &error);
  // This test must come before `data` is touched: forget() cancels the call and then deletes the
  // state, so on cancellation the pointer is dangling.
  if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;
  auto& theme = *static_cast<DesktopTheme*>(data);
  if (reply && g_variant_is_of_type(reply, G_VARIANT_TYPE("(v)"))) {
    g_autoptr(GVariant) value = g_variant_get_child_value(reply, 0);
    theme.portalScheme = schemeOf(value);
  } else {
    // An error or an unexpected reply drops the earlier portal answer too.
    theme.portalScheme.reset();
  }
  update(theme);
}

// Read, not ReadOne: every version of the portal has it.
void readPortal(DesktopTheme& theme) {
  g_dbus_proxy_call(theme.portal, "Read", g_variant_new("(ss)", kAppearance, kColourScheme),
                    G_DBUS_CALL_FLAGS_NONE, -1, theme.cancellable, onRead, &theme);
}

void onPortalSignal(GDBusProxy*, const char*, const char* signal, GVariant* parameters,
                    gpointer data) {
  if (g_strcmp0(signal, "SettingChanged") != 0 ||
      !g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ssv)"))) {
    return;
  }
  const char* nameSpace = nullptr;
  const char* key = nullptr;
  g_autoptr(GVariant) value = nullptr;
  // The strings are borrowed from `parameters`; `value` is a new reference. The "v" format already
  // takes off the signal's one variant, so schemeOf() may get the bare number.
  g_variant_get(parameters, "(&s&sv)", &nameSpace, &key, &value);
  // The signal reports changes of other settings as well.
  if (g_strcmp0(nameSpace, kAppearance) != 0 || g_strcmp0(key, kColourScheme) != 0) return;
  auto& theme = *static_cast<DesktopTheme*>(data);
  theme.portalScheme = schemeOf(value);
  update(theme);
}

// A portal that starts, restarts or goes away is asked again.
void onPortalOwner(GObject*, GParamSpec*, gpointer data) {
  auto& theme = *static_cast<DesktopTheme*>(data);
  g_autofree char* owner = g_dbus_proxy_get_name_owner(theme.portal);
  if (owner) {
    readPortal(theme);
    return;
  }
  theme.portalScheme.reset();
  update(theme);
}

void onPortalProxy(GObject*, GAsyncResult* result, gpointer data) {
  g_autoptr(GError) error = nullptr;
  GDBusProxy* portal = g_dbus_proxy_new_for_bus_finish(result, &error);
  if (!portal) return;  // no session bus, or cancelled: GTK's settings are all there is
  auto& theme = *static_cast<DesktopTheme*>(data);
  theme.portal = portal;
  g_signal_connect(portal, "g-signal", G_CALLBACK(onPortalSignal), &theme);
  g_signal_connect(portal, "notify::g-name-owner", G_CALLBACK(onPortalOwner), &theme);
  // The owner notification tells of later changes only, so the first read is started by hand.
  readPortal(theme);
}

void onGtkSetting(GtkSettings*, GParamSpec*, gpointer data) {
  update(*static_cast<DesktopTheme*>(data));
}

void forget(gpointer data) {
  auto* theme = static_cast<DesktopTheme*>(data);
  g_cancellable_cancel(theme->cancellable);
  // GTK's settings object outlives the view; a handler left on it would run with freed state.
  g_signal_handlers_disconnect_by_data(gtk_settings_get_default(), theme);
  if (theme->portal) {
    g_signal_handlers_disconnect_by_data(theme->portal, theme);
    g_object_unref(theme->portal);
  }
  if (theme->script) webkit_user_script_unref(theme->script);
  g_object_unref(theme->cancellable);
  g_object_unref(theme->manager);
  delete theme;
}

}  // namespace

void tellPageDesktopTheme(WebKitWebView* view, WebKitUserContentManager* manager) {
  auto* theme = new DesktopTheme;
  theme->view = view;
  // The manager is needed again at each change, so it is kept alive here.
  theme->manager = WEBKIT_USER_CONTENT_MANAGER(g_object_ref(manager));
  // GTK answers at once, so the first document already has a look; the portal may correct it.
  theme->dark = desktopSaysDark(*theme);
  // Called directly, because update() would do nothing on a light desktop: `dark` starts as false,
  // and no start script would be installed.
  replaceStartScript(*theme);
  g_object_set_data_full(G_OBJECT(view), "quillbarn-desktop-theme", theme, forget);
  GtkSettings* settings = gtk_settings_get_default();
  g_signal_connect(settings, "notify::gtk-application-prefer-dark-theme", G_CALLBACK(onGtkSetting),
                   theme);
  g_signal_connect(settings, "notify::gtk-theme-name", G_CALLBACK(onGtkSetting), theme);
  g_dbus_proxy_new_for_bus(G_BUS_TYPE_SESSION, G_DBUS_PROXY_FLAGS_DO_NOT_LOAD_PROPERTIES, nullptr,
                           kPortalName, kPortalPath, kSettingsInterface, theme->cancellable,
                           onPortalProxy, theme);
}

}  // namespace quillbarn
