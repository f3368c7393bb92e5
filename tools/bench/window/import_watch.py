#!/usr/bin/python3
# Watches the running application while its import wizard reads a file: presses Enter in the
# open dialog (the path already typed), then, every 50 ms, asks the page for the place of its
# "Choisir un fichier à importer" button, one call the web process answers on the page's
# thread (a slow answer is a page that does not answer), and looks every second through the
# accessibility tree for the page's answer (a notification, or the review's "Recommencer"),
# while sampling the resident memory of the application's processes (the program and its
# WebKit processes, summed from /proc).
#   import_watch.py PID   prints: seconds to the answer, the slowest call in ms, peak MB above
#                         the memory just before Enter, that memory, and the answer
import os
import subprocess
import sys
import threading
import time

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, GLib  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../../tests/window'))
from page_driver import find  # noqa: E402


def memory(root):
    children, rss = {}, {}
    for entry in os.listdir('/proc'):
        if not entry.isdigit():
            continue
        try:
            with open(f'/proc/{entry}/stat') as f:
                stat = f.read()
        except OSError:
            continue
        fields = stat[stat.rindex(')') + 2:].split()
        children.setdefault(int(fields[1]), []).append(int(entry))
        rss[int(entry)] = int(fields[21]) * 4096
    total, stack = rss.get(root, 0), [root]
    while stack:
        for child in children.get(stack.pop(), []):
            total += rss.get(child, 0)
            stack.append(child)
    return total / 1e6


def answer(node, depth=0):
    if node is None or depth > 60:
        return None
    try:
        role, name = node.get_role_name(), node.get_name()
        if role == 'push button' and name == 'Recommencer':
            return 'review'
        if role in ('alert', 'notification'):
            return 'notification'
        count = node.get_child_count()
    except GLib.Error:
        return None
    for i in range(count):
        try:
            found = answer(node.get_child_at_index(i), depth + 1)
        except GLib.Error:
            continue
        if found:
            return found
    return None


def tiram():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == 'tiram':
            return app
    return None


pid = int(sys.argv[1])
button = find(tiram(), 'push button', 'Choisir un fichier à importer .xlsx, .csv ou .txt')
idle = memory(pid)
peak = idle
done = False


def sample():
    global peak
    while not done:
        peak = max(peak, memory(pid))
        time.sleep(0.1)


threading.Thread(target=sample, daemon=True).start()
subprocess.run(['xdotool', 'key', 'Return'], check=True)
start = time.monotonic()
slowest, found, last_look = 0.0, None, start
while found is None and time.monotonic() - start < 600:
    before = time.monotonic()
    try:
        Atspi.Component.get_extents(button, Atspi.CoordType.SCREEN)
    except GLib.Error:
        pass  # the button went with the first step: the review shows
    slowest = max(slowest, time.monotonic() - before)
    if time.monotonic() - last_look > 1:
        found = answer(tiram())
        last_look = time.monotonic()
    time.sleep(0.05)
elapsed = time.monotonic() - start
done = True
peak = max(peak, memory(pid))
print(f'{elapsed:.2f} {slowest * 1000:.0f} {peak - idle:.0f} {idle:.0f} {found}')
