#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Menus, then the keyboard, in one run of the real game (--game) or of the workshop's trial
(--trial) under Xvfb, read from screenshots and driven with xdotool. Every menu is opened by
the mouse and closed by Esc, Alt is pressed alone, the menus are walked with Right, a menu is
opened over the sample and the About box is shown and closed; after each, the keyboard must
still play: Tab selects a piece, Enter picks it up, an arrow moves it, R turns it, Esc puts it
back where it was picked up, and a second pick is moved and dropped. Used by menus.sh.

    menus.py --game|--trial WINDOW SHOT_DIR
"""

import subprocess
import sys
import time

BLUE = (0, 174, 239)
HELD = (255, 190, 40)
SELECTED = (255, 224, 150)
FACE = (212, 208, 200)
COLUMNS, ROWS = 16, 18

mode, wid, shots = sys.argv[1], sys.argv[2], sys.argv[3]
step = 0


def fail(message):
    print(f"FAIL: {message} (screenshots in {shots})")
    sys.exit(1)


def run(*args, check=True):
    return subprocess.run(args, check=check, capture_output=True, text=True).stdout


def xdo(*args):
    # The server and the game keep the order of events: what follows polls for their effect.
    run("xdotool", *[str(a) for a in args])


def until(holds, seconds=20):
    """Whether holds() comes true within the time a busy machine may take to show it."""
    end = time.monotonic() + seconds
    while True:
        if holds():
            return True
        if time.monotonic() > end:
            return False
        time.sleep(0.05)


def focus(window):
    # Without a window manager nothing activates a window by itself.
    run("xdotool", "windowfocus", "--sync", window, check=False)


def shot(name):
    global step
    step += 1
    path = f"{shots}/{step:02d}-{name}.png"
    run("import", "-window", "root", path)
    return path


def crop(path, geometry):
    return subprocess.run(["/usr/bin/convert", path, "-crop", geometry, "+repage", "rgb:-"],
                          check=True, capture_output=True).stdout


geometry = dict(line.split("=") for line in run("xdotool", "getwindowgeometry", "--shell", wid).split())
wx, wy, width, height = (int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

if mode == "--game":
    menu_height = height - 456
    bx, by = wx + 5, wy + menu_height + 2
else:
    # The trial's board: a 400 x 450 field of the button face right of the pattern board.
    menu_height = 0
    screen = [int(v) for v in run("xdotool", "getdisplaygeometry").split()]

    def trial_board():
        raw = crop(shot("trial-found"), f"{screen[0]}x{screen[1]}+0+0")

        def at(x, y):
            i = (y * screen[0] + x) * 3
            return tuple(raw[i:i + 3])

        for y in range(max(wy, 1), min(wy + height, screen[1]) - 450):
            for x in range(max(wx + 470, 1), min(wx + width, screen[0]) - 400):
                if at(x, y) == FACE and at(x + 399, y) == FACE and at(x, y + 449) == FACE \
                        and at(x - 1, y) != FACE and at(x, y - 1) != FACE \
                        and at(x + 400, y) != FACE and at(x, y + 450) != FACE:
                    return x, y
        return None

    # The trial's tab shows once F5 has been taken.
    found = []
    if not until(lambda: found.append(trial_board()) or found[-1]):
        fail(f"no trial board found in the window {width} x {height} at {wx}, {wy}")
    bx, by = found[-1]
    # The menu bar lies above the tabs, at the window's top.
    menu_height = 20


def board(name):
    return crop(shot(name), f"400x450+{bx}+{by}")


def cells(raw, colour):
    def pixel(x, y):
        i = (y * 400 + x) * 3
        return tuple(raw[i:i + 3])
    return frozenset((x, y) for y in range(ROWS) for x in range(COLUMNS)
                     if pixel(x * 25 + 12, y * 25 + 12) == colour)


def moved(figure, d):
    return frozenset((x + d[0], y + d[1]) for x, y in figure)


def free_step(figure, others):
    for d, key in (((1, 0), "Right"), ((-1, 0), "Left"), ((0, 1), "Down"), ((0, -1), "Up")):
        to = moved(figure, d)
        if all(0 <= x < COLUMNS and 0 <= y < ROWS for x, y in to) and not (to & others):
            return d, key
    return None, None


def expect(name, holds, message):
    """The board once it shows what holds() asks for: a busy server may show it late."""
    seen = []
    if not until(lambda: holds(seen.append(board(name)) or seen[-1])):
        fail(message)
    return seen[-1]


def play(after):
    """The keyboard plays after `after`: select, pick, move, turn, put back, pick and drop."""
    # Tab on until the selection shows a piece with a free cell beside it: a dealt piece may
    # lie boxed in by others and the edge. Each Tab is seen to move the selection first.
    before = cells(board(f"{after}-before"), SELECTED)
    for tab in range(40):
        xdo("key", "Tab")
        raw = expect(f"{after}-tab", lambda raw: cells(raw, SELECTED) not in (frozenset(), before),
                     f"after {after}, Tab selects no piece" if tab == 0
                     else f"after {after}, Tab does not select the next piece")
        selected = cells(raw, SELECTED)
        others = cells(raw, BLUE)
        d, key = free_step(selected, others)
        if d is not None:
            break
        before = selected
    else:
        fail(f"after {after}, no piece has anywhere to go")
    xdo("key", "Return")
    expect(f"{after}-picked", lambda raw: cells(raw, HELD) == selected,
           f"after {after}, Enter does not pick the selected piece up")
    xdo("key", key)
    expect(f"{after}-moved", lambda raw: cells(raw, HELD) == moved(selected, d),
           f"after {after}, {key} does not move the held piece")
    xdo("key", "r")
    xdo("key", "Escape")
    expect(f"{after}-put-back",
           lambda raw: not cells(raw, HELD) and cells(raw, SELECTED) == selected
           and cells(raw, BLUE) == others,
           f"after {after}, Esc does not put the piece back where it was picked up")
    # Picked again, moved and dropped: it lies at its new place.
    xdo("key", "Return")
    xdo("key", key)
    xdo("key", "Return")
    expect(f"{after}-dropped",
           lambda raw: not cells(raw, HELD) and cells(raw, SELECTED) == moved(selected, d),
           f"after {after}, the piece is not dropped where it was moved")


def screen_changed(a, b, geometry):
    return crop(a, geometry) != crop(b, geometry)


def open_menu(x, name):
    """Opens the menu whose title lies x pixels from the window's left, by the mouse."""
    below = f"300x200+{wx}+{wy + menu_height + 2}"
    closed = shot(f"{name}-closed")
    xdo("mousemove", "--sync", wx + x, wy + menu_height // 2)
    xdo("click", "1")
    if not until(lambda: screen_changed(closed, shot(f"{name}-open"), below)):
        fail(f"the menu {name} did not open")
    return closed, below


def close_by_escape(closed, below, name):
    # The pointer goes away from the menu bar, so that only the keyboard closes it.
    xdo("mousemove", "--sync", bx + 390, by + 440)
    xdo("key", "Escape")
    if not until(lambda: not screen_changed(closed, shot(f"{name}-after-esc"), below)):
        fail(f"Esc did not close the menu {name}")


def window_named(title):
    return run("xdotool", "search", "--onlyvisible", "--name", title, check=False).split()


def close_dialog(title, key):
    """Focuses the dialog, closes it by the key and gives the main window the keyboard back."""
    dialogs = []
    if not until(lambda: dialogs.extend(window_named(title)) or dialogs):
        return False
    focus(dialogs[0])
    xdo("key", key)
    if not until(lambda: not window_named(title)):
        fail(f"{key} did not close the window {title}")
    focus(wid)
    return True


if mode == "--game":
    menus = [(22, "game"), (63, "view"), (112, "help")]
else:
    menus = [(26, "file"), (80, "edit"), (133, "pattern"), (200, "photos"), (273, "trial")]

if mode == "--game":
    # The catalogue answers the keyboard after a menu: an arrow frames a thumbnail, Enter opens it.
    closed, below = open_menu(*menus[0])
    close_by_escape(closed, below, "catalogue-menu")
    catalogue = f"301x450+{wx + 413}+{wy + menu_height + 2}"
    before = shot("catalogue")
    xdo("key", "Right")
    if not until(lambda: screen_changed(before, shot("catalogue-framed"), catalogue)):
        fail("after a menu, an arrow frames no thumbnail in the catalogue")
    xdo("key", "Return")
    if not close_dialog("^Vurivovevo$", "Return"):
        fail("after a menu, Enter does not open the framed set")

for x, name in menus:
    closed, below = open_menu(x, name)
    close_by_escape(closed, below, name)
    play(f"menu-{name}")

# Alt alone lends the menu bar the keyboard until Esc.
xdo("key", "alt")
xdo("key", "Escape")
play("alt")

# From menu to menu with Right, then Esc.
closed, below = open_menu(*menus[0])
xdo("key", "Right")
xdo("key", "Right")
close_by_escape(closed, below, "walked")
play("menus-walked")

if mode == "--game":
    # A menu over the sample: F2 shows it, the menu opens and closes, F2 hides the sample.
    playing = board("before-sample")
    xdo("key", "F2")
    sample = expect("sample", lambda raw: raw != playing, "F2 does not show the sample")
    closed, below = open_menu(63, "over-sample")
    close_by_escape(closed, below, "over-sample")
    xdo("key", "F2")
    expect("sample-hidden", lambda raw: raw != sample, "F2 does not hide the sample")
    play("sample-menu")
    # The About box, from its menu, closed by Esc.
    open_menu(112, "about")
    xdo("key", "Down")
    xdo("key", "Down")
    xdo("key", "Return")
    if not close_dialog("^О программе$", "Escape"):
        fail("the About box did not open")
    play("about")

print("the keyboard plays after every menu")
