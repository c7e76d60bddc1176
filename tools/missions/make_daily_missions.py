#!/usr/bin/env python3
"""Writes the daily missions, assets/MAZ/Data/daily_missions.json: one entry per day since the
first start (35 days), three missions a day (four on every seventh day), of the four kinds.

Goals grow slowly over the weeks; rewards climb the coin colours as the days go on (a day-one
reward is gold and red, a fifth-week reward reaches lilac and silver), so a mission always pays
in colours a little above what the player gathers in the maze at that point.

    python3 tools/missions/make_daily_missions.py
"""
import json
import os

COLOURS = ["GOLD", "RED", "BROWN", "GRASS", "GREEN", "TURKOISE", "LIGHTBLUE", "DARKBLUE", "LILAC", "SILVER"]
DAYS = 35


def text(kind, goal):
    if kind == "CollectCoins":
        return f"Collect {goal} coins in the maze"
    if kind == "MergeCoins":
        return f"Merge {goal} coins on the merge board" if goal > 1 else "Merge two coins on the board"
    if kind == "Skill":
        return f"Buy {goal} skill levels" if goal > 1 else "Buy a skill level"
    return f"Defeat {goal} enemies" if goal > 1 else "Defeat an enemy"


def mission(day, n, kind, goal, colour, amount):
    return {
        "ID": (day + 1) * 100 + n,
        "type": kind,
        "goal": goal,
        "rewardType": COLOURS[min(colour, 9)],
        "rewardAmount": amount,
        "description": text(kind, goal),
    }


def day_missions(d):
    week = d // 7
    base = min(d // 4, 7)  # the reward colour climbs every four days
    out = [mission(d, 1, "CollectCoins", 3 + 2 * d if d < 3 else 6 + 2 * d, base, 5 + d % 3)]
    # The second mission turns round merging, skills and fights.
    kinds = ["MergeCoins", "Skill", "KillEnemy"] if d >= 2 else ["Skill", "MergeCoins"]
    second = kinds[d % len(kinds)]
    goal = {"MergeCoins": 2 + d // 2, "Skill": 1 + d // 10, "KillEnemy": 1 + d // 6}[second]
    out.append(mission(d, 2, second, goal, base + 1, 3 + week))
    third = kinds[(d + 1) % len(kinds)]
    goal = {"MergeCoins": 3 + d // 2, "Skill": 1 + d // 8, "KillEnemy": 2 + d // 5}[third]
    out.append(mission(d, 3, third, goal, base + 2, 2 + week // 2))
    if d % 7 == 6:  # the end of a week: a bigger coin hunt
        out.append(mission(d, 4, "CollectCoins", 36 + 3 * d, base + 2, 4 + week))
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.normpath(os.path.join(here, "..", "..", "assets", "MAZ", "Data", "daily_missions.json"))
    days = [{"daySinceInstall": d, "missions": day_missions(d)} for d in range(DAYS)]
    with open(out, "w", newline="\n") as f:
        json.dump({"days": days}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
