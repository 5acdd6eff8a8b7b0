#!/usr/bin/python3
"""A settings portal for end-to-end tests, on the session bus that DBUS_SESSION_BUS_ADDRESS names.

It answers org.freedesktop.portal.Settings Read and ReadOne for org.freedesktop.appearance
color-scheme with the value given as the first argument. Each line read from stdin is a new value:
it is set and announced with SettingChanged. Prints "ready" once it owns the portal's name.
"""
import sys

from gi.repository import Gio, GLib

NAME = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
INTERFACE = "org.freedesktop.portal.Settings"
NODE = Gio.DBusNodeInfo.new_for_xml(f"""
<node><interface name="{INTERFACE}">
  <method name="Read"><arg type="s" direction="in"/><arg type="s" direction="in"/>
    <arg type="v" direction="out"/></method>
  <method name="ReadOne"><arg type="s" direction="in"/><arg type="s" direction="in"/>
    <arg type="v" direction="out"/></method>
  <signal name="SettingChanged"><arg type="s"/><arg type="s"/><arg type="v"/></signal>
</interface></node>""")

scheme = int(sys.argv[1])


def on_call(connection, sender, path, interface, method, parameters, invocation):
    namespace, key = parameters.unpack()
    if (namespace, key) != ("org.freedesktop.appearance", "color-scheme"):
        invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound", "no such setting")
        return
    value = GLib.Variant("u", scheme)
    # Read wraps the value in one more variant than ReadOne.
    reply = GLib.Variant("v", value) if method == "Read" else value
    invocation.return_value(GLib.Variant("(v)", (reply,)))


def on_line(channel, condition, connection):
    global scheme
    line = channel.readline()
    if not line:
        loop.quit()
        return False
    scheme = int(line)
    connection.emit_signal(None, PATH, INTERFACE, "SettingChanged",
                           GLib.Variant("(ssv)", ("org.freedesktop.appearance", "color-scheme",
                                                  GLib.Variant("u", scheme))))
    connection.flush_sync(None)
    print("changed", flush=True)
    return True


def on_name(connection, name):
    GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.PRIORITY_DEFAULT,
                      GLib.IO_IN | GLib.IO_HUP, on_line, connection)
    print("ready", flush=True)


connection = Gio.bus_get_sync(Gio.BusType.SESSION, None)
connection.register_object(PATH, NODE.interfaces[0], on_call, None, None)
Gio.bus_own_name_on_connection(connection, NAME, Gio.BusNameOwnerFlags.NONE, on_name, None)
loop = GLib.MainLoop()
loop.run()
