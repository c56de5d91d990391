#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays one level of the real game under Xvfb as a player would, reading the board from
screenshots and answering with xdotool: with the keyboard only (--keys), or with the mouse and
the wheel (--wheel). Used by planned.sh, which starts Xvfb and the game.

    planner.py --keys|--wheel WINDOW SHOT_DIR

With TESSARIN_E2E_SCALE (1.4, say) it plays the window at that zoom, which the game has been
given through its settings.
"""

import math
import os
import subprocess
import sys
import time

BLUE = (0, 174, 239)
HELD = (255, 190, 40)
SELECTED = (255, 224, 150)
COLUMNS, ROWS = 16, 18

mode, wid, shots = sys.argv[1], sys.argv[2], sys.argv[3]
SCALE = float(os.environ.get("TESSARIN_E2E_SCALE", "1"))


def scaled(v):
    """Designed pixels at the zoom, rounded as the game rounds them."""
    return int(math.floor(v * SCALE + 0.5))


CELL = scaled(25)
WIDTH, HEIGHT = COLUMNS * CELL, ROWS * CELL
LINE = max(1, scaled(2))


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


# Exit code for a deal this simple planner finds no way through: no fault of the game's.
NO_PLAN = 3


def run(*args, check=True):
    return subprocess.run(args, check=check, capture_output=True, text=True).stdout


geometry = dict(line.split("=") for line in run("xdotool", "getwindowgeometry", "--shell", wid).split())
wx, wy, height = int(geometry["X"]), int(geometry["Y"]), int(geometry["HEIGHT"])
menu = height - scaled(456)
bx, by = wx + scaled(3) + LINE, wy + menu + LINE


def xdo(*args):
    run("xdotool", *[str(a) for a in args])


def focus(window):
    run("xdotool", "windowfocus", "--sync", window, check=False)
    time.sleep(0.15)


def shot(name):
    run("import", "-window", "root", f"{shots}/{name}.png")


def board(name=None, settle=0.15):
    """The board's pixels as RGB bytes, WIDTH x HEIGHT; saved as a screenshot too when named."""
    time.sleep(settle)
    name = name or "last"
    shot(name)
    return subprocess.run(["/usr/bin/convert", f"{shots}/{name}.png", "-crop",
                           f"{WIDTH}x{HEIGHT}+{bx}+{by}", "+repage", "rgb:-"],
                          check=True, capture_output=True).stdout


def pixel(raw, x, y):
    i = (y * WIDTH + x) * 3
    return tuple(raw[i:i + 3])


def cells(raw, colour):
    return frozenset((x, y) for y in range(ROWS) for x in range(COLUMNS)
                     if pixel(raw, x * CELL + CELL // 2, y * CELL + CELL // 2) == colour)


def seen(colour, wanted=bool, tries=30):
    """The cells of the colour once the board shows what is wanted of them: on a busy machine
    the game may not have drawn the last input yet. What it shows last, when it never does."""
    for _ in range(tries):
        lit = cells(board(), colour)
        if wanted(lit):
            break
    return lit


answered = set()


def dialog():
    """The message box on screen now; one already answered may still be on its way out."""
    for _ in range(300):
        out = [w for w in run("xdotool", "search", "--onlyvisible", "--name", "^Vurivovevo$",
                              check=False).split() if w not in answered]
        if out:
            time.sleep(0.25)
            return out[0]
        time.sleep(0.1)
    fail("no message box appeared")


def answer(box):
    focus(box)
    xdo("key", "Return")
    for _ in range(100):
        if box not in run("xdotool", "search", "--onlyvisible", "--name", "^Vurivovevo$",
                          check=False).split():
            break
        time.sleep(0.05)
    else:
        fail("the message box did not close on Enter")
    answered.add(box)
    time.sleep(0.2)
    focus(wid)


def photo(name):
    return subprocess.run(["/usr/bin/convert", f"{shots}/{name}.png", "-crop",
                           f"{scaled(301)}x{scaled(450)}+{wx + scaled(411) + LINE}+{wy + menu + LINE}", "+repage", "rgb:-"],
                          check=True, capture_output=True).stdout


# Geometry of figures, as the game turns them: a quarter turn clockwise on the screen.
def turn(figure, pivot, times=1):
    px, py = pivot
    for _ in range(times % 4):
        figure = frozenset((px - (y - py), py + (x - px)) for x, y in figure)
    return figure


def first(figure):
    return min(figure, key=lambda c: (c[1], c[0]))


def moved(figure, d):
    return frozenset((x + d[0], y + d[1]) for x, y in figure)


def on_board(figure):
    return all(0 <= x < COLUMNS and 0 <= y < ROWS for x, y in figure)


def cover(pattern, shapes):
    """Each figure's quarter turns and cells so that together they cover the pattern."""
    solution = {}

    def search(left):
        if not left:
            return True
        target = first(left)
        # Cells already tried here, by a figure of the same shape or the same figure turned
        # to the same look: trying them again only repeats a search that failed (a deal of
        # many one-cell figures would otherwise take minutes).
        tried = set()
        for i, shape in enumerate(shapes):
            if i in solution:
                continue
            for r in range(4):
                turned = turn(shape, first(shape), r)
                a = first(turned)
                placed = moved(turned, (target[0] - a[0], target[1] - a[1]))
                if placed <= left and placed not in tried:
                    tried.add(placed)
                    solution[i] = (r, placed)
                    if search(left - placed):
                        return True
                    del solution[i]
        return False

    if not search(frozenset(pattern)):
        fail("the figures do not cover the pattern")
    return solution


# Choosing the set and starting the level.
focus(wid)
if mode == "--keys":
    xdo("key", "Down")
    board("catalogue-frame")
    xdo("key", "Return")
else:
    xdo("mousemove", "--sync", wx + scaled(411) + 2 + scaled(75), wy + menu + 2 + scaled(75), "click", 1)
box = dialog()
pattern = cells(board("question", 0), BLUE)
if not pattern:
    fail("the question shows no pattern")
answer(box)
time.sleep(0.3)

# The figures: with the keyboard, Tab selects them one after another in list order; with the
# mouse, a press on a figure lights it up whole.
figures = []
selected = -1
if mode == "--keys":
    while True:
        xdo("key", "Tab")
        lit = seen(SELECTED, lambda lit: lit and (not figures or lit != figures[-1]))
        if not lit:
            fail("Tab selected no figure")
        if figures and lit == figures[0]:
            break
        figures.append(lit)
        if len(figures) > 40:
            fail("the selection never came round")
    selected = 0
    board("selected")
else:
    # Dealt: the figures lie scattered, no longer as the question's pattern.
    left = set(seen(BLUE, lambda lit: lit and lit != pattern))
    while left:
        c = first(left)
        xdo("mousemove", "--sync", bx + c[0] * CELL + CELL // 2, by + c[1] * CELL + CELL // 2, "mousedown", 1)
        lit = seen(HELD, lambda lit: c in lit)
        xdo("mouseup", 1)
        if c not in lit:
            fail(f"the figure at {c} did not light up when picked")
        figures.append(lit)
        left -= lit
    board("released")
n = len(figures)
print(f"{n} figures, pattern of {len(pattern)} cells")
plan = cover(pattern, figures)
where = list(figures)
placed = set()
all_targets = frozenset().union(*(t for _, t in plan.values()))
shots_taken = set()


def others(i):
    return frozenset().union(*(where[j] for j in range(n) if j != i))


def pivot_candidates(figure):
    xs = [x for x, _ in figure]
    ys = [y for _, y in figure]
    cx, cy = min(xs) + max(xs), min(ys) + max(ys)
    dist = {c: (2 * c[0] - cx) ** 2 + (2 * c[1] - cy) ** 2 for c in figure}
    best = min(dist.values())
    return [c for c in figure if dist[c] == best]


def move(i, turns, target):
    """Brings figure i, turned `turns` quarter turns clockwise, onto the target cells."""
    global selected
    now = where[i]
    if mode == "--keys":
        steps = (i - selected) % n
        if steps:
            xdo("key", *(["Tab"] * steps))
        selected = i
        xdo("key", "Return")
        # Shift+R for three turns: the other way round, once.
        if turns == 3:
            xdo("key", "shift+r")
        elif turns:
            xdo("key", *(["r"] * turns))
        candidates = {turn(now, p, turns) for p in pivot_candidates(now)}
        if len(candidates) > 1:  # equally near cells: the screen tells which one turned
            lit = seen(HELD)
            candidates = {max(candidates, key=lambda c: len(c & lit))}
        turned = candidates.pop()
        a, b = first(turned), first(target)
        dx, dy = b[0] - a[0], b[1] - a[1]
        keys = ["Right" if dx > 0 else "Left"] * abs(dx) + ["Down" if dy > 0 else "Up"] * abs(dy)
        if keys:
            xdo("key", "--delay", 15, *keys)
        if "held" not in shots_taken:
            board("held-keys")
            shots_taken.add("held")
        xdo("key", "Return")
    else:
        c = first(now)
        xdo("mousemove", "--sync", bx + c[0] * CELL + CELL // 2, by + c[1] * CELL + CELL // 2, "mousedown", 1)
        # The wheel towards the player turns clockwise, away counter-clockwise.
        if turns == 3:
            xdo("click", 4)
        elif turns:
            xdo("click", "--repeat", turns, "--delay", 40, 5)
        turned = turn(now, c, turns)
        a, b = first(turned), first(target)
        to = (c[0] + b[0] - a[0], c[1] + b[1] - a[1])
        xdo("mousemove", "--sync", bx + to[0] * CELL + CELL // 2, by + to[1] * CELL + CELL // 2)
        if "held" not in shots_taken:
            board("held-wheel")
            shots_taken.add("held")
        xdo("mouseup", 1)
    where[i] = target


def park(j):
    """Moves figure j out of the way: off every target if there is room, else off the others'."""
    for avoid in (all_targets, all_targets - (plan[j][1] if j in plan else frozenset())):
        for d in sorted(((x, y) for x in range(-15, 16) for y in range(-17, 18)),
                        key=lambda d: abs(d[0]) + abs(d[1])):
            spot = moved(where[j], d)
            if d != (0, 0) and on_board(spot) and not spot & others(j) and not spot & avoid:
                move(j, 0, spot)
                return True
    return False


won = False
for step in range(6 * n + 6):
    ready = [i for i in range(n) if i not in placed and not plan[i][1] & others(i)]
    if ready:
        i = ready[0]
        last = len(placed) == n - 1
        move(i, plan[i][0], plan[i][1])
        placed.add(i)
        if last:
            won = True
            break
        # The figure now lies on its target cells.
        colour = SELECTED if mode == "--keys" else BLUE
        if not plan[i][1] <= seen(colour, lambda lit: plan[i][1] <= lit):
            fail(f"figure {i} did not stand at its target")
        continue
    blockers = [j for j in range(n) if j not in placed
                and any(where[j] & plan[i][1] for i in range(n) if i not in placed and i != j)]
    if not blockers or not park(blockers[0]):
        print("no room to clear the way in this deal")
        sys.exit(NO_PLAN)
if not won:
    fail("the level was not finished")

# The last drop wins: "Ты победил!", then the next photo and the next level's question.
box = dialog()
board("won", 0)
answer(box)
box = dialog()
board("next-question", 0)
if photo("question") == photo("next-question"):
    fail("the photo did not change after the win")
answer(box)
time.sleep(0.3)
if mode == "--keys":
    xdo("key", "h")
    board("hint", 0.2)
    xdo("key", "Tab", "Return", "Right")
    board("keyboard-held")
    xdo("key", "Escape")
else:
    # A refused drop, caught in its moment if the screenshot is quick enough.
    raw = board()
    blue = cells(raw, BLUE)
    c = first(blue)
    xdo("mousemove", "--sync", bx + c[0] * CELL + CELL // 2, by + c[1] * CELL + CELL // 2, "mousedown", 1)
    lit = seen(HELD, lambda lit: c in lit)
    other = first(blue - lit)
    xdo("mousemove", "--sync", bx + other[0] * CELL + CELL // 2, by + other[1] * CELL + CELL // 2, "mouseup", 1)
    shot("refused")
print("won the level")
