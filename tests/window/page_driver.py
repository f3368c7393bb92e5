#!/usr/bin/python3
# Drives the page of the running application through the accessibility tree (AT-SPI), finding
# controls by their role and name as a user reads them:
#   page_driver.py click "push button" "Paramètres"   waits for the control, then presses it
#   page_driver.py wait "push button" "Créer une sauvegarde"
#   page_driver.py gone "push button" "Recommencer" dialog   waits until it is no longer shown
#   page_driver.py where "list item" "Mobilier"   prints the middle of the control on the screen
#                  ("X Y"), for a click of the pointer (xdotool), once the control stands still
#                  inside its window: a drawer sliding in or a list being placed is waited out
#   page_driver.py shows "status bar" "Création du fichier PDF en cours…"   waits for a control of
#                  that role whose text is this one (a status line has no name of its own)
#   page_driver.py pressed "toggle button" "Recettes (500)"   waits until the control is pressed
# A last argument names the role to look inside: "dialog" is the page's open drawer (the
# window's own buttons, such as "Fermer", stay out of reach), "alert" a GTK message dialog,
# "file chooser" GTK's file dialog. Exits 1 with a message when the control does not appear
# (or, for gone, does not go) within 30 seconds.
import sys
import time

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, GLib  # noqa: E402


def text_of(node):
    return Atspi.Text.get_text(node, 0, -1) if 'Text' in node.get_interfaces() else None


def find(node, role, name, depth=0, by_text=False):
    if node is None or depth > 60:
        return None
    try:
        if node.get_role_name() == role and (name is None or (text_of(node) if by_text else node.get_name()) == name):
            return node
        count = node.get_child_count()
    except GLib.Error:
        return None
    for i in range(count):
        try:
            found = find(node.get_child_at_index(i), role, name, depth + 1, by_text)
        except GLib.Error:
            continue
        if found is not None:
            return found
    return None


# A window of the given role (a GTK dialog), found without walking into the page: while the
# page waits on a confirmation, every question to the web view waits out a timeout.
def top_level(app, role):
    for i in range(app.get_child_count()):
        try:
            window = app.get_child_at_index(i)
            if window is not None and window.get_role_name() == role:
                return window
        except GLib.Error:
            continue
    return None


def look_up(role, name, scope, by_text=False):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == 'tiram':
            root = (top_level(app, scope) or find(app, scope, None)) if scope else app
            found = find(root, role, name, 0, by_text) if root is not None else None
            if found is not None:
                return found
    return None


def wait_for(role, name, scope=None, timeout=30.0, by_text=False):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = look_up(role, name, scope, by_text)
        if found is not None:
            return found
        time.sleep(0.25)
    sys.exit(f'page_driver: no {role} "{name}" within {timeout:.0f} s')


def wait_pressed(role, name, scope=None, timeout=30.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = look_up(role, name, scope)
        if found is not None and found.get_state_set().contains(Atspi.StateType.PRESSED):
            return
        time.sleep(0.25)
    sys.exit(f'page_driver: {role} "{name}" not pressed within {timeout:.0f} s')


def wait_gone(role, name, scope=None, timeout=30.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if look_up(role, name, scope) is None:
            return
        time.sleep(0.25)
    sys.exit(f'page_driver: {role} "{name}" still shown after {timeout:.0f} s')


# The top-level window that holds the control (the page's frame, or a GTK dialog of its own),
# and the page's dialog between them if there is one (a drawer).
def holders_of(node):
    dialog = None
    while True:
        parent = node.get_parent()
        if parent is None or parent.get_role_name() == 'application':
            return node, dialog or node
        if dialog is None and node.get_role_name() == 'dialog':
            dialog = node
        node = parent


def extents(node):
    box = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
    return box.x, box.y, box.width, box.height


# Whether a box lies wholly inside a frame, up to `give` pixels beyond its edges.
def within(box, frame, give=0):
    x, y, width, height = box
    fx, fy, fwidth, fheight = frame
    return fx - give <= x and x + width <= fx + fwidth + give and fy - give <= y and y + height <= fy + fheight + give


# The tree gives a control's place at once, even while its drawer still slides in (slowly on a
# machine whose GPU shader cache is empty): the place counts only once two readings 100 ms
# apart agree, its middle lies inside the window and its drawer wholly inside (a pixel given
# for rounding). While the page waits on a frame, as when a shader is compiled, the readings
# stand still for half a second midway; only a drawer that no longer sticks out of the window
# has arrived. A control drawn anew meanwhile (its node gone) is looked up again.
def standing_middle(role, name, scope, timeout=30.0):
    node = wait_for(role, name, scope, timeout)
    Atspi.Component.scroll_to(node, Atspi.ScrollType.ANYWHERE)
    end = time.monotonic() + timeout
    previous = None
    while time.monotonic() < end:
        try:
            window, drawer = holders_of(node)
            reading = x, y, width, height = extents(node)
            window_box, drawer_box = extents(window), extents(drawer)
        except GLib.Error:
            node, previous = wait_for(role, name, scope, max(0.0, end - time.monotonic())), None
            continue
        middle = (x + width // 2, y + height // 2)
        inside = width > 0 and height > 0 and within((*middle, 1, 1), window_box) and within(drawer_box, window_box, 1)
        if inside and (reading, drawer_box) == previous:
            return middle
        previous = (reading, drawer_box) if inside else None
        time.sleep(0.1)
    sys.exit(f'page_driver: {role} "{name}" did not stand still inside its window within {timeout:.0f} s')


def press(node):
    if Atspi.Action.get_n_actions(node) == 0:
        sys.exit(f'page_driver: "{node.get_name()}" cannot be pressed')
    Atspi.Action.do_action(node, 0)


if __name__ == '__main__':
    actions = ('click', 'wait', 'gone', 'where', 'shows', 'pressed')
    if len(sys.argv) not in (4, 5) or sys.argv[1] not in actions:
        sys.exit('usage: page_driver.py click|wait|gone|where|shows|pressed ROLE NAME [ROLE INSIDE]')
    action, role, name = sys.argv[1:4]
    scope = sys.argv[4] if len(sys.argv) == 5 else None
    if action == 'gone':
        wait_gone(role, name, scope)
    elif action == 'shows':
        wait_for(role, name, scope, by_text=True)
    elif action == 'pressed':
        wait_pressed(role, name, scope)
    elif action == 'where':
        print(*standing_middle(role, name, scope))
    else:
        control = wait_for(role, name, scope)
        if action == 'click':
            press(control)
