#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds the running game over AT-SPI as a screen reader does: prints the window's accessible
tree, starts a game through the accessible actions of its buttons and finds the user's thirteen
cards by their names. Exits 0 when they are all there, 1 otherwise (with what was seen)."""

import re
import sys
import time

import pyatspi
from gi.repository import GLib

APP = "Trickmere"
CARD = re.compile(
    r"^(Ace|King|Queen|Jack|Ten|Nine|Eight|Seven|Six|Five|Four|Three|Two) of "
    r"(Spades|Hearts|Diamonds|Clubs)(, .*)?$")


def wait_for(what, seconds=20.0):
    """The first true value what() gives within seconds, else None."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = what()
        except Exception:  # the tree changes under us while the window is built
            found = None
        if found:
            return found
        time.sleep(0.2)
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == APP:
            return app
    return None


def walk(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def listing(root):
    return "\n".join("%s%s \"%s\"" % ("  " * depth, node.getRoleName(), node.name)
                     for node, depth in walk(root))


def find(root, role, name):
    for node, _ in walk(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return
    action.doAction(0)


def user_cards(app):
    cards = [node for node, _ in walk(app)
             if node.getRoleName() == "push button" and CARD.match(node.name)
             and node.getState().contains(pyatspi.STATE_SHOWING)]
    return cards if len(cards) == 13 else None


def main():
    app = wait_for(application)
    if app is None:
        print("no application named %s on the accessibility bus" % APP)
        return 1
    board = wait_for(lambda: find(app, "push button", "Start Game"))
    # The window's status label, which reads out the news; found once, then only read.
    news = wait_for(lambda: find(app, "label", "Game news"))
    if board is None:
        print("no Start Game button\n" + listing(app))
        return 1
    print("--- the table as it opens ---")
    print(listing(app))
    press(board)
    # The options box: its own Start Game button starts the game.
    options = wait_for(lambda: [node for node, _ in walk(app)
                                if node.getRoleName() == "push button" and node.name == "Start Game"
                                and node is not board and node.getState().contains(pyatspi.STATE_SHOWING)
                                and node.parent is not None and node.parent.getRoleName() == "dialog"])
    if not options:
        print("the options box did not open\n" + listing(app))
        return 1
    press(options[0])
    cards = wait_for(lambda: user_cards(app))
    print("--- the table in the game ---")
    print(listing(app))
    if not cards:
        print("the user's thirteen cards were not found by name")
        return 1
    print("--- the user's cards ---")
    for card in cards:
        print(card.name)
    # Played by its accessible action (press raises it, press again plays it), the card is news.
    playable = wait_for(lambda: [c for c in user_cards(app) or [] if c.name.endswith(", can be played")], 60)
    if not playable:
        print("no card of the user's came to be playable")
        return 1
    name = playable[0].name.split(",")[0]
    press(playable[0])
    raised = wait_for(lambda: find(app, "push button", name + ", raised, can be played"))
    if raised is None:
        print("pressing %s did not raise it\n%s" % (name, listing(app)))
        return 1
    if news is None:
        print("no status label for the news\n" + listing(app))
        return 1
    # The news as a screen reader hears it: the status label's name changing, one event a
    # piece of news, however fast they follow each other.
    expected = "Player One plays the %s." % name
    heard = []

    def listener(event):
        if event.source is not None and event.source.getRoleName() == "label":
            heard.append(event.source.name)
            if any(expected in said for said in heard):
                pyatspi.Registry.stop()

    def stop():
        pyatspi.Registry.stop()
        return False

    def play():
        press(raised)
        return False

    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
    GLib.timeout_add(200, play)
    GLib.timeout_add_seconds(20, stop)
    pyatspi.Registry.start()
    print("--- announced ---")
    print("\n".join(heard))
    if not any(expected in said for said in heard):
        print("the card played was not announced")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
