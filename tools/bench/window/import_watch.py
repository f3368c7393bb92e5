#!/usr/bin/python3
# Watches the running application after a file was chosen in its import wizard: polls the
# accessibility tree until the page answers (a notification, or the review's "Recommencer"),
# timing each look-up (the web process answers them on the page's thread, so a long look-up is
# a page that does not answer), and samples the resident memory of the application's processes
# (the program and its WebKit processes, summed from /proc). The answer is "review" or
# "notification"; the bench takes a screenshot of it.
#   import_watch.py PID IDLE_MB   prints: seconds to the answer, longest look-up in ms, peak MB
#   import_watch.py PID           prints the processes' memory now, in MB
import os
import sys
import threading
import time

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, GLib  # noqa: E402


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


def look():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == 'tiram':
            return answer(app)
    return None


pid = int(sys.argv[1])
if len(sys.argv) == 2:
    print(round(memory(pid)))
    sys.exit(0)
idle = float(sys.argv[2])
peak = memory(pid)
done = False


def sample():
    global peak
    while not done:
        peak = max(peak, memory(pid))
        time.sleep(0.1)


threading.Thread(target=sample, daemon=True).start()
start = time.monotonic()
longest, found = 0.0, None
while found is None and time.monotonic() - start < 600:
    before = time.monotonic()
    found = look()
    longest = max(longest, time.monotonic() - before)
    time.sleep(0.1)
elapsed = time.monotonic() - start
done = True
peak = max(peak, memory(pid))
print(f'{elapsed:.2f} {longest * 1000:.0f} {peak - idle:.0f} {found}')
