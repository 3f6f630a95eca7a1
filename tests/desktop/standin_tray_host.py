#!/usr/bin/env python3
"""A stand-in notification area for tests, on the session bus whose address is the first
argument: the status-icon watcher (org.kde.StatusNotifierWatcher, with a host registered) that
programs register their tray icons with, and a host that reads and drives the icon registered
last. Prints "ready" once it owns its name. Each line on standard input is a command, answered
with one line of JSON:
  items            the icons registered: ["service/path", ...]
  icon             the icon's properties: Id, Title, Status, IconName, the sizes of IconPixmap,
                   ToolTip (its title and text) and Menu
  activate         calls the icon's Activate (a left click): {"ok": true} or {"error": ...}
  menu             the entries of the icon's menu (com.canonical.dbusmenu GetLayout): each
                   with id, label (without mnemonic marks), type, enabled and visible
  click LABEL      sends "clicked" to the menu entry with that label
Errors are answered as {"error": "..."}. The watcher ends with its input."""

import json
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from standin_support import serve

WATCHER = "org.kde.StatusNotifierWatcher"
WATCHER_PATH = "/StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
PROPERTIES = "org.freedesktop.DBus.Properties"

# Clients build their proxies from the introspection data, so it names the properties too.
INTROSPECTION = """<!DOCTYPE node PUBLIC "-//freedesktop//DTD D-BUS Object Introspection 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd">
<node>
 <interface name="org.kde.StatusNotifierWatcher">
  <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
  <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
  <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
  <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
  <property name="ProtocolVersion" type="i" access="read"/>
  <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
  <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
  <signal name="StatusNotifierHostRegistered"/>
  <signal name="StatusNotifierHostUnregistered"/>
 </interface>
 <interface name="org.freedesktop.DBus.Properties">
  <method name="Get"><arg type="s" direction="in"/><arg type="s" direction="in"/>
   <arg type="v" direction="out"/></method>
  <method name="GetAll"><arg type="s" direction="in"/><arg type="a{sv}" direction="out"/></method>
 </interface>
 <interface name="org.freedesktop.DBus.Introspectable">
  <method name="Introspect"><arg type="s" direction="out"/></method>
 </interface>
</node>
"""


class Watcher(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, WATCHER_PATH)
        self.bus = bus
        self.items = []  # (service, path)
        bus.add_signal_receiver(self.owner_changed, "NameOwnerChanged",
                                "org.freedesktop.DBus", "org.freedesktop.DBus",
                                "/org/freedesktop/DBus")

    def props(self):
        return {
            "RegisteredStatusNotifierItems": dbus.Array(
                [s + p for s, p in self.items], signature="s"),
            "IsStatusNotifierHostRegistered": dbus.Boolean(True),
            "ProtocolVersion": dbus.Int32(0),
        }

    @dbus.service.method("org.freedesktop.DBus.Introspectable", out_signature="s")
    def Introspect(self):
        return INTROSPECTION

    @dbus.service.method(WATCHER, in_signature="s", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        # either a bus name (the object at /StatusNotifierItem) or an object path of the caller
        if service.startswith("/"):
            item = (sender, service)
        else:
            item = (service, "/StatusNotifierItem")
        if item not in self.items:
            self.items.append(item)
        self.StatusNotifierItemRegistered(item[0] + item[1])

    @dbus.service.method(WATCHER, in_signature="s")
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        props = self.props()
        if interface != WATCHER or name not in props:
            raise dbus.exceptions.DBusException(
                "org.freedesktop.DBus.Error.UnknownProperty", "no such property")
        return props[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return dbus.Dictionary(self.props() if interface == WATCHER else {}, signature="sv")

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemRegistered(self, item):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemUnregistered(self, item):
        pass

    def owner_changed(self, name, old, new):
        if new:
            return
        for item in [i for i in self.items if i[0] == name]:
            self.items.remove(item)
            self.StatusNotifierItemUnregistered(item[0] + item[1])


def plain(value):
    """A D-Bus value as plain JSON-able Python."""
    if isinstance(value, (dbus.Array, list)):
        return [plain(v) for v in value]
    if isinstance(value, (dbus.Struct, tuple)):
        return [plain(v) for v in value]
    if isinstance(value, dbus.Dictionary):
        return {str(k): plain(v) for k, v in value.items()}
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, (dbus.Byte, dbus.Int16, dbus.Int32, dbus.Int64, dbus.UInt16,
                          dbus.UInt32, dbus.UInt64)):
        return int(value)
    if isinstance(value, (dbus.String, dbus.ObjectPath, str)):
        return str(value)
    return value


def without_mnemonics(label):
    return label.replace("__", "\0").replace("_", "").replace("\0", "_")


class Host:
    def __init__(self, bus, watcher):
        self.bus = bus
        self.watcher = watcher

    def item(self):
        if not self.watcher.items:
            raise RuntimeError("no icon is registered")
        service, path = self.watcher.items[-1]
        return self.bus.get_object(service, path, introspect=False), service

    def icon(self):
        item, _ = self.item()
        props = item.GetAll(ITEM, dbus_interface=PROPERTIES, timeout=10)
        tip = props.get("ToolTip", ("", [], "", ""))
        return {
            "Id": str(props.get("Id", "")),
            "Title": str(props.get("Title", "")),
            "Status": str(props.get("Status", "")),
            "IconName": str(props.get("IconName", "")),
            "IconPixmapSizes": [[int(p[0]), int(p[1]), len(p[2])]
                                for p in props.get("IconPixmap", [])],
            "ToolTip": {"title": str(tip[2]), "text": str(tip[3])},
            "Menu": str(props.get("Menu", "")),
        }

    def menu_object(self):
        item, service = self.item()
        path = item.Get(ITEM, "Menu", dbus_interface=PROPERTIES, timeout=10)
        return self.bus.get_object(service, path, introspect=False)

    def menu(self):
        menu = self.menu_object()
        _, layout = menu.GetLayout(0, -1, dbus.Array([], signature="s"), dbus_interface=MENU,
                                   timeout=10)
        entries = []
        for child in layout[2]:  # the menu's own entries; a submenu's entries stay inside it
            node_id, props, _ = child
            entries.append({
                "id": int(node_id),
                "label": without_mnemonics(str(props.get("label", ""))),
                "type": str(props.get("type", "standard")),
                "enabled": bool(props.get("enabled", True)),
                "visible": bool(props.get("visible", True)),
            })
        return entries

    def click(self, label):
        for entry in self.menu():
            if entry["label"] == label:
                self.menu_object().Event(dbus.Int32(entry["id"]), "clicked",
                                         dbus.Int32(0, variant_level=1), dbus.UInt32(0),
                                         dbus_interface=MENU, timeout=10)
                return {"ok": True}
        raise RuntimeError(f"no menu entry labelled {label!r}")

    def activate(self):
        item, _ = self.item()
        item.Activate(dbus.Int32(0), dbus.Int32(0), dbus_interface=ITEM, timeout=10)
        return {"ok": True}

    def answer(self, line):
        word, _, argument = line.strip().partition(" ")
        if word == "items":
            return [s + p for s, p in self.watcher.items]
        if word == "icon":
            return self.icon()
        if word == "activate":
            return self.activate()
        if word == "menu":
            return self.menu()
        if word == "click":
            return self.click(argument)
        raise RuntimeError(f"unknown command {word!r}")


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(sys.argv[1])
    watcher = Watcher(bus)
    name = dbus.service.BusName(WATCHER, bus)  # kept for the life of the process
    host = Host(bus, watcher)

    def answer(line):
        try:
            reply = host.answer(line)
        except (dbus.exceptions.DBusException, RuntimeError) as error:
            reply = {"error": str(error)}
        return json.dumps(plain(reply))

    serve(answer)
    del name


if __name__ == "__main__":
    main()
