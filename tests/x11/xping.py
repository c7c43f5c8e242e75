"""The window manager's ping (_NET_WM_PING), sent from outside.

A window that takes part in the ping answers it by sending the message back
to the root window; a window whose program has stopped handling its events
does not answer, and a window manager then calls it "not responding". Each
ping opens its own connection to the X server (python3-xlib), listens on the
root window for the answer and closes again. It does not act on the program.
"""

import itertools
import select
import time

from Xlib import X, display
from Xlib.error import XError
from Xlib.protocol import event

_stamps = itertools.count(1)


def ping(display_name, wid, timeout):
    """Pings window wid; returns the seconds the answer took, or None when
    none came within timeout (or the window is gone)."""
    d = display.Display(display_name)
    try:
        root = d.screen().root
        # The answer goes to the root window's structure listeners (Qt's) or
        # its substructure listeners (what the specification asks for).
        root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
        protocols = d.intern_atom("WM_PROTOCOLS")
        net_wm_ping = d.intern_atom("_NET_WM_PING")
        window = d.create_resource_object("window", wid)
        stamp = next(_stamps)
        message = event.ClientMessage(window=window, client_type=protocols,
                                      data=(32, [net_wm_ping, stamp, wid, 0, 0]))
        sent = time.monotonic()
        try:
            window.send_event(message, event_mask=X.NoEventMask)
            d.sync()
        except XError:
            return None
        while True:
            while d.pending_events():
                got = d.next_event()
                if (got.type == X.ClientMessage and got.client_type == protocols
                        and got.window.id == root.id and got.data[1][0] == net_wm_ping
                        and got.data[1][1] == stamp):
                    return time.monotonic() - sent
            left = sent + timeout - time.monotonic()
            if left <= 0:
                return None
            select.select([d.fileno()], [], [], left)
    finally:
        d.close()
