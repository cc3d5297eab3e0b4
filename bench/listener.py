"""A screen reader's share of the game's news, for bench/press_heard: every
event the game sends, its source asked for its name and its role, as a screen
reader asks before it decides what to say.

    PYTHON bench/listener.py READY-FILE

run by a Python that has Debian's pyatspi; READY-FILE is made once the
listener is registered.
"""

import sys

import pyatspi


def heard(event):
    try:
        _ = event.source.name
        _ = event.source.getRole()
    except Exception:  # pylint: disable=broad-except
        pass  # a source gone meanwhile says nothing


pyatspi.Registry.registerEventListener(heard, "object:", "focus:", "window:")
with open(sys.argv[1], "w", encoding="utf-8"):
    pass
pyatspi.Registry.start()
