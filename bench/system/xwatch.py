"""Watches a display for top-level windows being mapped and for their captions, through Xlib
(ctypes), so that the time a window appears is taken when the X server reports it rather than
by polling."""

import ctypes
import select
import time

MAP_NOTIFY = 19
PROPERTY_NOTIFY = 28
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
PROPERTY_CHANGE_MASK = 1 << 22


class XWatcher:
    def __init__(self, display):
        self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                      ctypes.POINTER(ctypes.c_char_p)]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.dpy = self.x.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError(f"cannot open display {display}")
        root = self.x.XDefaultRootWindow(self.dpy)
        self.x.XSelectInput(self.dpy, root, SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XFlush(self.dpy)
        self.fd = self.x.XConnectionNumber(self.dpy)
        self.event = ctypes.create_string_buffer(192)

    def close(self):
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x.XCloseDisplay(self.dpy)

    def name(self, window):
        value = ctypes.c_char_p()
        if not self.x.XFetchName(self.dpy, window, ctypes.byref(value)) or not value.value:
            return ""
        text = value.value.decode("utf-8", "replace")
        return text

    def drain(self):
        while self.x.XPending(self.dpy):
            self.x.XNextEvent(self.dpy, self.event)

    def _events(self, timeout):
        """(time, type, window, override_redirect) of each event until `timeout` passes."""
        deadline = time.monotonic() + timeout
        while True:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, self.event)
                now = time.monotonic()
                raw = self.event.raw
                kind = int.from_bytes(raw[0:4], "little")
                window = int.from_bytes(raw[40:48], "little") if kind == MAP_NOTIFY else \
                    int.from_bytes(raw[32:40], "little")
                override = int.from_bytes(raw[48:52], "little") if kind == MAP_NOTIFY else 0
                yield now, kind, window, override
            left = deadline - time.monotonic()
            if left <= 0:
                return
            select.select([self.fd], [], [], left)

    def wait_mapped(self, accept, timeout):
        """Waits for a top-level window (not a menu or tooltip) whose caption `accept` takes;
        returns (time, window) or (None, None)."""
        for now, kind, window, override in self._events(timeout):
            if kind == MAP_NOTIFY and not override and accept(self.name(window)):
                return now, window
        return None, None

    def wait_caption(self, window, accept, timeout):
        """Waits until the window's caption is taken by `accept`; returns the time or None."""
        self.x.XSelectInput(self.dpy, window, PROPERTY_CHANGE_MASK)
        self.x.XFlush(self.dpy)
        if accept(self.name(window)):
            return time.monotonic()
        for now, kind, event_window, _ in self._events(timeout):
            if kind == PROPERTY_NOTIFY and event_window == window and accept(self.name(window)):
                return now
        return None
