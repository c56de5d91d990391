#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game and the workshop as a screen reader finds them, through AT-SPI alone: every named
control of their windows in each shipped language, none interactive left unnamed; then level 0
of the smallest shipped set won with key events only, the board read from its accessible
children and news (no screenshot, no pixel, no internal state), the news heard as the change
events a screen reader gets. Run by atspi.sh inside a D-Bus
session with Xvfb and the accessibility bus up.

    atspi.py RUN_DIR LANGUAGE...
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

run_dir, languages = sys.argv[1], sys.argv[2:]
INTERACTIVE = {"push button", "menu item", "check menu item", "radio menu item", "toggle button",
               "check box", "radio button", "combo box", "text", "entry", "spin button", "slider",
               "page tab", "list item", "tree item", "table cell", "link", "menu"}
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
           TESSARIN_NO_SAVE="1")


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def xdo(*args):
    subprocess.run(["xdotool", *[str(a) for a in args]], check=False, capture_output=True)


def start(program, *args):
    process = subprocess.Popen([os.path.join(run_dir, program), *args], cwd=run_dir,
                               env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(150):
        time.sleep(0.1)
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == process.pid and app.childCount:
                    return process, app
            except Exception:
                pass
    process.kill()
    fail(f"{program} {' '.join(args)} did not show on the accessibility bus")


def stop(process):
    process.kill()
    process.wait()


def walk(node, depth=0, limit=2500):
    """Every object below node, depth first, with its depth."""
    stack = [(node, 0)]
    seen = 0
    while stack and seen < limit:
        item, d = stack.pop()
        seen += 1
        yield item, d
        try:
            children = [item.getChildAtIndex(i) for i in range(item.childCount)]
        except Exception:
            children = []
        for child in reversed(children):
            if child is not None:
                stack.append((child, d + 1))


def role(node):
    try:
        return node.getRoleName()
    except Exception:
        return ""


def listing(program, language):
    process, app = start(program, "--language", language)
    time.sleep(0.3)
    named, unnamed = 0, []
    for node, _ in walk(app):
        r = role(node)
        if node.name:
            named += 1
        elif r in INTERACTIVE:
            unnamed.append(f"{r} under {node.parent.name if node.parent else '?'!r}")
    stop(process)
    if unnamed:
        fail(f"{program} in {language}: unnamed {', '.join(unnamed[:10])}")
    print(f"{program} {language}: {named} named controls")


def find(app, wanted_role, pattern=None):
    for node, _ in walk(app):
        if role(node) == wanted_role and (pattern is None or re.search(pattern, node.name or "")):
            return node
    return None


def window_id(name):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(name)}$"],
                         capture_output=True, text=True).stdout.split()
    return out[-1] if out else None


def answer_dialog(app, main):
    """The message box on screen: Enter takes its one button."""
    for _ in range(100):
        box = find(app, "dialog")
        if box is not None and box.name:
            wid = window_id(box.name)
            said = (box.name, [n.name for n, _ in walk(box) if role(n) == "push button"])
            if wid:
                xdo("windowfocus", "--sync", wid)
                time.sleep(0.2)
                xdo("key", "Return")
                time.sleep(0.4)
                xdo("windowfocus", "--sync", main)
                time.sleep(0.2)
                return said
        time.sleep(0.1)
    fail("no message box came")


TURNS = {"not turned": 0, "turned once": 1, "turned twice": 2, "turned three times": 3}
PLACE = re.compile(r"column (-?\d+), row (-?\d+), (not turned|turned once|turned twice|turned three times)")


def facts(name):
    m = PLACE.search(name)
    if not m:
        fail(f"no place in {name!r}")
    return int(m.group(1)), int(m.group(2)), TURNS[m.group(3)]


def fresh(node):
    """The object as the game has it now, not as the bus last cached it."""
    node.clear_cache()
    return node


def figure(board, i):
    return fresh(fresh(board).getChildAtIndex(i))


# The news as a screen reader hears it: the board's description-change events.
heard = []


def hear(event):
    if event.source is not None and role(event.source) == "list":
        heard.append(event.source.description or "")


def pump(seconds):
    """Lets the bus deliver its events for a while."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def key(name, times=1):
    for _ in range(times):
        xdo("key", name)
        time.sleep(0.05)
    pump(0.15)


def rows_of(board, i):
    return figure(board, i).description.split("\n")


def corner_of(board, i):
    x, y, _ = facts(figure(board, i).name)
    return x - 1, y - 1


def cells_at(rows, corner):
    return {(corner[0] + x, corner[1] + y) for y, row in enumerate(rows)
            for x, c in enumerate(row) if c == "#"}


def cells_of(board, i):
    return cells_at(rows_of(board, i), corner_of(board, i))


def turned(rows, times):
    """The rows a quarter turn clockwise, as the game turns: the left column becomes the top row."""
    for _ in range(times):
        rows = ["".join(row[x] for row in reversed(rows)) for x in range(len(rows[0]))]
    return rows


def free_spot(board, i, place):
    """Where figure i, as it lies, takes no cell of another figure nor of the place: as far from
    the place as the board allows."""
    taken = set(place)
    for other in range(fresh(board).childCount):
        if other != i:
            taken |= cells_of(board, other)
    rows = rows_of(board, i)
    height, width = len(rows), len(rows[0])
    cx = sum(x for x, _ in place) / len(place)
    cy = sum(y for _, y in place) / len(place)
    best = None
    for y in range(18 - height + 1):
        for x in range(16 - width + 1):
            if cells_at(rows, (x, y)) & taken:
                continue
            d = (x + width / 2 - cx) ** 2 + (y + height / 2 - cy) ** 2
            if best is None or d > best[0]:
                best = (d, (x, y))
    return best[1] if best else None


def move_figure(board, i, corner, turn):
    """Selects figure i with Tab, picks it up with Enter, turns it with R to the turn, moves it
    with the arrows so its corner lies at the cell, drops it with Enter: the news of the drop."""
    for _ in range(fresh(board).childCount + 1):
        if figure(board, i).name.endswith("selected"):
            break
        key("Tab")
    else:
        fail(f"Tab never selected figure {i + 1}")
    key("Return")
    if not figure(board, i).name.endswith("held"):
        fail(f"figure {i + 1} was not picked up: {figure(board, i).name!r}")
    _, _, now = facts(figure(board, i).name)
    key("r", (turn - now) % 4)
    x, y = corner_of(board, i)
    _, _, now = facts(figure(board, i).name)
    if now != turn:
        fail(f"figure {i + 1} turned to {now}, not {turn}")
    key("Right" if corner[0] > x else "Left", abs(corner[0] - x))
    key("Down" if corner[1] > y else "Up", abs(corner[1] - y))
    key("Return")
    news = fresh(board).description
    print(f"  {news}")
    if news.startswith("Does not fit"):
        fail(f"figure {i + 1} was refused at column {corner[0] + 1}, row {corner[1] + 1}")
    return news


def play():
    pyatspi.Registry.registerEventListener(hear, "object:property-change:accessible-description")
    process, app = start("tessarin", "--language", "en")
    main = window_id("TESSARIN")
    if not main:
        fail("no window titled TESSARIN")
    xdo("windowfocus", "--sync", main)
    time.sleep(0.3)
    # The smallest set: its button names the cells of its pattern.
    sets = [n for n, _ in walk(app) if role(n) == "push button" and n.name.startswith("Set ")]
    if not sets:
        fail("no set thumbnails are named")
    sizes = [int(re.search(r"(\d+) cells? in the pattern", n.name).group(1)) for n in sets]
    k = sizes.index(min(sizes))
    print(f"choosing {sets[k].name!r}")
    key("Down")  # the frame shows at the first thumbnail
    key("Right", k // 3)
    key("Down", k % 3)
    key("Return")
    answer_dialog(app, main)
    board = find(app, "list", r"^Board$")
    if board is None:
        fail("no list named Board")
    photo = find(app, "image", r"photo 1 of")
    if photo is None:
        fail("the photo is not named")
    print(f"photo: {photo.name!r}")
    for move in range(60):
        count = fresh(board).childCount
        names = [figure(board, i).name for i in range(count)]
        if not names:
            fail("the board has no figures")
        if all("not in its place" not in n for n in names):
            break
        key("h")
        news = fresh(board).description
        m = re.match(r"Hint: piece (\d+) . (.*)$", news or "")
        if not m:
            fail(f"the hint was not told: {news!r}")
        piece = int(m.group(1)) - 1
        column, row, turn = facts(m.group(2))
        print(f"move {move}: {news}")
        _, _, now = facts(names[piece])
        place = cells_at(turned(rows_of(board, piece), (turn - now) % 4), (column - 1, row - 1))
        # Figures lying on the place go elsewhere first, as a player would clear it.
        for other in range(count):
            if other != piece and cells_of(board, other) & place:
                spot = free_spot(board, other, place)
                if spot is None:
                    fail(f"no room to put figure {other + 1} aside")
                print(f"  figure {other + 1} aside to column {spot[0] + 1}, row {spot[1] + 1}")
                move_figure(board, other, spot, facts(figure(board, other).name)[2])
        news = move_figure(board, piece, (column - 1, row - 1), turn)
        if not (news.startswith("In its place") or news.startswith("Level won")):
            fail(f"the drop was told as {news!r}")
        if news.startswith("Level won"):
            break
    else:
        fail("the level was not won in 60 moves")
    pump(0.5)
    if not any(h.startswith("Hint: piece") for h in heard) or "Level won" not in heard:
        fail(f"the news was not heard as events: {heard[-5:]}")
    print(f"heard {len(heard)} news events, the last {heard[-1]!r}")
    title, said = answer_dialog(app, main)
    if not title or not said or not all(said):
        fail(f"the message box is not named: {title!r}, {said}")
    print(f"won: {title!r} said {said}")
    stop(process)


subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
time.sleep(1)
play()
for language in languages:
    listing("tessarin", language)
    listing("tessarin-editor", language)
print("PASS")
