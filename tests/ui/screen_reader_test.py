# What a screen reader gets over AT-SPI from the real game: the dealt table's cards reach the
# bus by name, the card that Best Move selects is announced as the focus, and each new banner
# shows as a notification, the event a screen reader speaks unasked. The game is driven by the
# actions a screen reader offers, not by keys, so that no window manager or keyboard focus is
# needed. Run by with_accessibility_bus.sh; exit status 77 (skipped) without python3-gi and
# gir1.2-atspi-2.0.
import os
import re
import subprocess
import sys
import tempfile
import time

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
except (ImportError, ValueError) as missing:
    print(f"skipped: {missing} (python3-gi, gir1.2-atspi-2.0)", file=sys.stderr)
    sys.exit(77)

# Generous: a loaded CI machine may take long to start the game and the bus.
TIMEOUT = 40.0

heard = []  # (kind, role, name) in the order the events came


def on_event(event):
    try:
        heard.append((event.type, event.source.get_role_name(), event.source.get_name()))
    except GLib.Error:
        pass  # the object is already gone


def pump(seconds=0.05):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, found):
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        result = found()
        if result is not None:  # an object is no less found for having no children
            return result
        pump(0.1)
    sys.exit(f"FAIL: {what} did not come within {TIMEOUT:.0f} s")


def nodes(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from nodes(child)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def game_application(process):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(i)
        if application is not None and application.get_process_id() == process.pid:
            return application
    return None


def press(node):
    try:
        names = [node.get_action_name(i) for i in range(node.get_n_actions())]
        node.do_action(names.index("Press") if "Press" in names else 0)
    except GLib.Error:
        pass  # closed meanwhile, as a message box that was answered already
    pump(0.3)


def heard_since(start, kind, role, pattern):
    for event_kind, event_role, name in heard[start:]:
        if event_kind.startswith(kind) and event_role == role and re.fullmatch(pattern, name):
            return name
    return None


def find(application, role, pattern):
    return next((n for n in nodes(application) if n.get_role_name() == role
                 and re.fullmatch(pattern, n.get_name()) and showing(n)), None)


def message_ok(application):
    """The OK of a message box that is open, if one is."""
    for window in (application.get_child_at_index(i) for i in range(application.get_child_count())):
        if window is not None and window.get_role_name() == "alert":
            return find(window, "push button", "OK")
    return None


def play_to_your_turn(application, start=0):
    """Answers the deal's message, and those of any pass, until the banner says "Your Turn"."""
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        ok = message_ok(application)
        if ok is not None:
            press(ok)
        if heard_since(start, "object:state-changed:showing", "notification",
                       r"(The computer (laid \d and \d|passed)\. )?Your Turn"):
            return
        if heard_since(start, "object:state-changed:showing", "notification", r"You Pass!"):
            start = len(heard)  # the tips window's OK gives the turn to the computer
            press(wait_for("the tips window", lambda: find(application, "push button", "OK")))
        pump(0.1)
    sys.exit(f"FAIL: no 'Your Turn' notification within {TIMEOUT:.0f} s: {heard}")


def main():
    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:state-changed:focused", "object:state-changed:showing"):
        listener.register(kind)

    home = tempfile.TemporaryDirectory(prefix="tilvora-screen-reader-")
    run(listener, home.name)
    home.cleanup()


def run(listener, home):
    environment = dict(os.environ, HOME=home, LANGUAGE="en", LC_ALL="C.UTF-8",
                       XDG_CONFIG_HOME=os.path.join(home, ".config"),
                       XDG_DATA_HOME=os.path.join(home, ".local/share"))
    game = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        application = wait_for("the game on the bus", lambda: game_application(game))
        play_to_your_turn(application)
        cards = [n.get_name() for n in nodes(application)
                 if n.get_role_name() == "push button" and n.get_name().startswith("Your card")]
        others = [n.get_name() for n in nodes(application) if n.get_role_name() == "image"
                  and re.match(r"(Computer's card|Card on the table) ", n.get_name())]
        if len(cards) + len(others) != 28:
            sys.exit(f"FAIL: not 28 cards on the bus: {cards} and {others}")
        for name in cards:
            if not re.fullmatch(r"Your card [0-6] and [0-6]", name):
                sys.exit(f"FAIL: a card of the hand is named {name!r}")
        if len(set(cards + others)) != 28:
            sys.exit(f"FAIL: two cards share a name: {cards} and {others}")
        print(f"{len(cards)} cards of the hand and {len(others)} others reach the bus by name")

        # Best Move selects a card: the screen reader hears it as the new focus. A best card
        # that makes both ends alike opens the Gaple choice instead: answered, and on.
        best = next(n for n in nodes(application)
                    if n.get_role_name() == "menu item" and n.get_name() == "Best Move")
        def selection_or_choice():
            return heard_since(start, "object:state-changed:focused", "push button",
                               r"Your card \d and \d, selected") or find(
                application, "push button", r"Gaple +\d")

        for _ in range(3):
            start = len(heard)
            press(best)
            selected = wait_for("the selected card's focus or the Gaple choice",
                                selection_or_choice)
            if isinstance(selected, str):
                break
            press(selected)
            play_to_your_turn(application, start)
        else:
            sys.exit("FAIL: Best Move opened the Gaple choice three times running")
        print(f"focus: {selected}")

        # Laid: the banner hands the turn over, and the computer's reply is told with it.
        start = len(heard)
        card = next(n for n in nodes(application)
                    if n.get_role_name() == "push button" and n.get_name() == selected)
        press(card)

        def reply():
            choice = find(application, "push button", r"Gaple +\d")
            if choice is not None:  # the card makes both ends alike: either number will do
                press(choice)
            return heard_since(start, "object:state-changed:showing", "notification",
                               r"The computer (laid \d and \d|passed)\. .+")

        reply = wait_for("the computer's reply as a notification", reply)
        print(f"notification: {reply}")
        if any(kind.endswith("showing") and role == "notification" and not name
               for kind, role, name in heard):
            sys.exit(f"FAIL: a notification without words: {heard}")
    finally:
        game.kill()
        game.wait()


if __name__ == "__main__":
    main()
