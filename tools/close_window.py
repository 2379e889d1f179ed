#!/usr/bin/python3
"""Asks an X window to close, as a window manager's close button does (WM_DELETE_WINDOW).

Usage: close_window.py TITLE. Exits 1 when no window has that title."""
import sys

from Xlib import X, display, protocol


def find(window, title):
    """The first window below `window` whose name is `title`, depth first."""
    if window.get_wm_name() == title:
        return window
    for child in window.query_tree().children:
        found = find(child, title)
        if found:
            return found
    return None


def close(title):
    screen = display.Display()
    window = find(screen.screen().root, title)
    if window is None:
        return False
    protocols = screen.intern_atom("WM_PROTOCOLS")
    delete = screen.intern_atom("WM_DELETE_WINDOW")
    message = protocol.event.ClientMessage(window=window, client_type=protocols,
                                           data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(message, event_mask=X.NoEventMask)
    screen.flush()
    return True


if __name__ == "__main__":
    sys.exit(0 if close(sys.argv[1]) else 1)
