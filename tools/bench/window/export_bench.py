#!/usr/bin/python3
# One export through the running window's page, timed from outside (see export_bench.sh):
#   export_bench.py PAGE [TAB] BUTTON FILE
# opens the page (and the Rapports tab), clicks the export button, answers GTK's save dialog with
# FILE, then questions the page through the accessibility tree every 20 ms until its status line
# no longer says that the file is being made. Each question is answered by the web process's main
# thread, so the longest wait for an answer is the longest stretch the page could not answer.
# Prints one line: seconds from the dialog's Enter to the status line cleared, the longest wait
# (s), the WebKit web process's resident size before, at peak and 5 s after (MiB); each wait over
# 0.1 s is told on stderr with its moment, to show which part of the export held the page.
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '../../../tests/window'))
from page_driver import Atspi, press, text_of, wait_for  # noqa: E402


def web_process_rss(app_pid):
    """The resident size (MiB) of the web processes the application started."""
    total = 0
    for entry in os.listdir('/proc'):
        if not entry.isdigit():
            continue
        try:
            with open(f'/proc/{entry}/status') as status:
                fields = dict(line.split(':', 1) for line in status if ':' in line)
        except OSError:
            continue
        if fields.get('Name', '').strip().startswith('WebKitWebProces') and int(fields['PPid']) == app_pid:
            total += int(fields['VmRSS'].split()[0])
    return total / 1024


def answer_save_dialog(path):
    for _ in range(120):
        found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^Enregistrer$'], capture_output=True, text=True)
        if found.stdout.strip():
            dialog = found.stdout.split()[0]
            break
        time.sleep(0.25)
    else:
        sys.exit('export_bench: no save dialog')
    subprocess.run(['xdotool', 'windowfocus', '--sync', dialog], check=True)
    time.sleep(0.5)
    subprocess.run(['xdotool', 'key', '--clearmodifiers', 'ctrl+a'], check=True)
    subprocess.run(['xdotool', 'type', '--delay', '5', path], check=True)
    subprocess.run(['xdotool', 'key', 'Return'], check=True)


def main():
    Atspi.set_timeout(120_000, 120_000)  # a page that does not answer for long is measured, not given up on
    app_pid = int(os.environ['TIRAM_PID'])
    page, tab, button, path = (sys.argv[1:5] if len(sys.argv) == 5 else [sys.argv[1], None, *sys.argv[2:4]])
    press(wait_for('push button', page))
    if tab:
        press(wait_for('page tab', tab))
    export = wait_for('push button', button, timeout=120)
    status = wait_for('status bar', '', by_text=True, timeout=120)
    time.sleep(3)
    before = web_process_rss(app_pid)
    press(export)
    answer_save_dialog(path)
    started = time.monotonic()
    peak, longest, made = before, 0.0, False
    while True:
        asked = time.monotonic()
        text = text_of(status)
        if time.monotonic() - asked > 0.1:
            print(f'stall {time.monotonic() - asked:.3f} s at {asked - started:.2f} s', file=sys.stderr)
        longest = max(longest, time.monotonic() - asked)
        peak = max(peak, web_process_rss(app_pid))
        if text:
            made = True
        elif made or time.monotonic() - started > 120:  # the status line shows once the build is asked for
            break
        time.sleep(0.02)
    elapsed = time.monotonic() - started
    time.sleep(5)
    after = web_process_rss(app_pid)
    print(f'{elapsed:.2f} {longest:.3f} {before:.0f} {peak:.0f} {after:.0f}')


main()
