#!/usr/bin/env python3
"""A stand-in NetworkManager for tests, on the bus whose address is the first argument: the
manager object with its State and Connectivity (and the other properties clients read at
start), PropertiesChanged and StateChanged. The second argument is the first state, "online" or
"offline"; each line on standard input ("online", "offline") changes it. Prints "ready" once it
owns its name, and "state <word>" after each change."""

import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from standin_support import serve

NM = "org.freedesktop.NetworkManager"
PATH = "/org/freedesktop/NetworkManager"
PROPERTIES = "org.freedesktop.DBus.Properties"
# NM_STATE_CONNECTED_GLOBAL with NM_CONNECTIVITY_FULL; NM_STATE_DISCONNECTED with
# NM_CONNECTIVITY_NONE.
STATES = {"online": (70, 4), "offline": (20, 1)}


class Manager(dbus.service.Object):
    def __init__(self, bus, word):
        super().__init__(bus, PATH)
        state, connectivity = STATES[word]
        self.props = {
            "State": dbus.UInt32(state),
            "Connectivity": dbus.UInt32(connectivity),
            "NetworkingEnabled": dbus.Boolean(True),
            "WirelessEnabled": dbus.Boolean(False),
            "PrimaryConnection": dbus.ObjectPath("/"),
            "PrimaryConnectionType": dbus.String(""),
            "ActiveConnections": dbus.Array([], signature="o"),
            "Devices": dbus.Array([], signature="o"),
            "Metered": dbus.UInt32(0),
            "Version": dbus.String("1.42.0"),
            "ConnectivityCheckAvailable": dbus.Boolean(True),
            "ConnectivityCheckEnabled": dbus.Boolean(True),
        }

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface != NM or name not in self.props:
            raise dbus.exceptions.DBusException(
                "org.freedesktop.DBus.Error.UnknownProperty", "no such property")
        return self.props[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return dbus.Dictionary(self.props if interface == NM else {}, signature="sv")

    @dbus.service.signal(PROPERTIES, signature="sa{sv}as")
    def PropertiesChanged(self, interface, changed, invalidated):
        pass

    @dbus.service.signal(NM, signature="u")
    def StateChanged(self, state):
        pass

    @dbus.service.method(NM, out_signature="u")
    def state(self):
        return self.props["State"]

    @dbus.service.method(NM, out_signature="u")
    def CheckConnectivity(self):
        return self.props["Connectivity"]

    def change(self, word):
        state, connectivity = STATES[word]
        self.props["State"] = dbus.UInt32(state)
        self.props["Connectivity"] = dbus.UInt32(connectivity)
        changed = dbus.Dictionary({"State": self.props["State"],
                                   "Connectivity": self.props["Connectivity"]}, signature="sv")
        self.PropertiesChanged(NM, changed, dbus.Array([], signature="s"))
        self.StateChanged(self.props["State"])


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(sys.argv[1])
    manager = Manager(bus, sys.argv[2])
    name = dbus.service.BusName(NM, bus)  # kept for the life of the process

    def answer(word):
        if word not in STATES:
            return None
        manager.change(word)
        return "state " + word

    serve(answer)
    del name


if __name__ == "__main__":
    main()
