#!/usr/bin/env python3
"""Writes the skill table, assets/MAZ/Sections/Merge/Data/MAZ_skills.csv.

Row k (k = 0..99, after the header) is skill level k+1 of 100: every skill's value at that level
and the price paid to reach it. The game charges the price of row (bar point + 1), so only rows
1-10 are ever charged and the ten bar points cost, in order, one coin colour each from GOLD (1) up
to SILVER (10); rows 11-99 repeat that cycle so each row reads as "what reaching it cost".

Prices: a coin of colour c is worth 2^(c-1) GOLD coins (two equal stones merge one colour up), so
the amounts fall as the colour rises while the worth of each step still grows, gently at first
(the starting purse of 25 GOLD, 30 RED, 30 BROWN, 20 GRASS pays for the first three or four points
of a skill) and steeply for the last points, which need merged coins.

Values grow fastest at the first levels and flatten towards level 100 (value = top * (k/99)^p), so
every purchase is felt early and the top stays within what the maze plays well with.

    python3 tools/skilltable/make_skill_table.py
"""
import os

# Amount per bar point (colour = point number, GOLD .. SILVER).
PRICES = {
    "MERGELUCK":       [12, 9, 7, 5, 4, 3, 2, 2, 1, 1],
    "COLLECTRADIUS":   [10, 7, 6, 4, 3, 3, 2, 1, 1, 1],
    "SPEED":           [8, 6, 5, 4, 3, 2, 2, 1, 1, 1],
    "DROP_MULTIPLIER": [6, 5, 4, 3, 3, 2, 2, 1, 1, 1],
}
# (value at level 1, value at level 100, curve exponent, decimals)
VALUES = {
    "MERGELUCK":       (0.0, 8.0, 0.8, 2),  # the merge rule's luck: jump chance L/10/(a-t)
    "COLLECTRADIUS":   (0.0, 5.0, 0.7, 2),  # added to the collect radius 2.5 (ring 2.8)
    "SPEED":           (0.0, 1.0, 0.6, 3),  # the hero walks at base speed x (1 + value)
    "DROP_MULTIPLIER": (1.0, 3.0, 0.8, 2),  # shown in the skill menu
}
ORDER = ["MERGELUCK", "COLLECTRADIUS", "SPEED", "DROP_MULTIPLIER"]
ROWS = 100


def value(skill, k):
    lo, hi, p, d = VALUES[skill]
    return round(lo + (hi - lo) * (k / (ROWS - 1)) ** p, d)


def price(skill, k):
    if k == 0:
        return 1, 0  # the starting level is never bought
    point = (k - 1) % 10
    return point + 1, PRICES[skill][point]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "..", "assets", "MAZ", "Sections", "Merge", "Data", "MAZ_skills.csv")
    header = ["Level"]
    for s in ORDER:
        header += [s + "_PriceColour", s + "_PriceAmount", s + "_Value"]
    lines = [",".join(header)]
    for k in range(ROWS):
        cells = [str(k + 1)]
        for s in ORDER:
            colour, amount = price(s, k)
            d = VALUES[s][3]
            cells += [str(colour), str(amount), f"{value(s, k):.{d}f}"]
        lines.append(",".join(cells))
    with open(os.path.normpath(out), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
