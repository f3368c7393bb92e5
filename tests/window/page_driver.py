#!/usr/bin/python3
# Drives the page of the running application through the accessibility tree (AT-SPI), finding
# controls by their role and name as a user reads them:
#   page_driver.py click "push button" "Paramètres"   waits for the control, then presses it
#   page_driver.py wait "push button" "Créer une sauvegarde"
# Exits 1 with a message when the control does not appear within 30 seconds.
import sys
import time

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, GLib  # noqa: E402


def find(node, role, name, depth=0):
    if node is None or depth > 60:
        return None
    try:
        if node.get_role_name() == role and node.get_name() == name:
            return node
        count = node.get_child_count()
    except GLib.Error:
        return None
    for i in range(count):
        try:
            found = find(node.get_child_at_index(i), role, name, depth + 1)
        except GLib.Error:
            continue
        if found is not None:
            return found
    return None


def wait_for(role, name, timeout=30.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == 'tiram':
                found = find(app, role, name)
                if found is not None:
                    return found
        time.sleep(0.25)
    sys.exit(f'page_driver: no {role} "{name}" within {timeout:.0f} s')


def press(node):
    if Atspi.Action.get_n_actions(node) == 0:
        sys.exit(f'page_driver: "{node.get_name()}" cannot be pressed')
    Atspi.Action.do_action(node, 0)


if __name__ == '__main__':
    if len(sys.argv) != 4 or sys.argv[1] not in ('click', 'wait'):
        sys.exit('usage: page_driver.py click|wait ROLE NAME')
    control = wait_for(sys.argv[2], sys.argv[3])
    if sys.argv[1] == 'click':
        press(control)
