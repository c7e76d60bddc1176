#!/usr/bin/env python3
"""Writes the hero's designer data under assets/MAZ/Sections/Fightsystem/: weapons and armour,
player levels, maze enemies and dungeon bosses. Run it to rebalance; the JSON files are what the
game reads (and what a designer may edit by hand afterwards).

    python3 tools/herodata/make_hero_data.py [--table]

The progression, in short:
- Player level p (1..60): health 100 + 15 (p - 1); attack every 2.0 s at level 1 down to 1.0 s at
  level 60; XP to leave a level 8 at level 1, then 10 + 5 (p - 1) + (p - 1)^2 / 2.
- Ten item tiers (wood ... ruby). A weapon's damage always beats the total armour of a set of the
  same tier, so an evenly equipped hero always hurts an evenly equipped enemy.
- Fifty dungeon bosses, ten per dungeon level, for player levels 1 to 60 (the minimum hero level
  of dungeon levels 1-5 is 1, 10, 22, 36, 50). Each boss's health is chosen so that a hero of its
  level, with the gear expected at that level, wins in a fraction of the time the boss needs:
  about half at the first boss of a ladder, nine tenths at the tenth.
- Six maze enemies (slime ... spiky) for player levels 1 to 22, easier than bosses.
"""
import json
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "MAZ", "Sections", "Fightsystem")

TIERS = ["Wooden", "Stone", "Copper", "Bronze", "Iron", "Steel", "Golden", "Emerald", "Sapphire", "Ruby"]
SHAPES = ["Sword", "Axe", "Hammer", "Spear", "Staff"]
ATTACKS = {"Sword": "Fight/Attack/Slash", "Axe": "Fight/Attack/Slash", "Hammer": "Fight/Attack/Smash",
           "Spear": "Fight/Attack/Pierce", "Staff": "Fight/Attack/Magic"}
DAMAGE = [10, 16, 24, 34, 46, 60, 76, 94, 114, 136]
CHEST = [1, 2, 4, 6, 8, 11, 14, 18, 22, 27]
HELMET = [1, 2, 3, 4, 6, 8, 10, 13, 16, 19]
GLOVES = [1, 1, 2, 3, 4, 6, 8, 10, 12, 15]
ARMOR_SET = [c + h + g for c, h, g in zip(CHEST, HELMET, GLOVES)]
ARMOR_NAMES = {"Chest": "Vest", "Helmet": "Helmet", "Gloves": "Gloves"}
ARMOR_KINDS = [("Chest", 100, CHEST), ("Helmet", 200, HELMET), ("Gloves", 300, GLOVES)]

MAX_LEVEL = 60
DUNGEON_MIN = [1, 10, 22, 36, 50]
COLOURS = ["GOLD", "RED", "BROWN", "GRASS", "GREEN", "TURKOISE", "LIGHTBLUE", "DARKBLUE", "LILAC", "SILVER"]

PORTRAITS = ["Slimey", "Cap the mushroom", "Night bat", "Hedge ghost", "Rocky", "Shell beetle",
             "Thorn ball", "One-eye", "Pond king", "Little dragon"]
RANKS = ["", "King ", "Elder ", "Ancient ", "Shadow "]
DESCRIPTIONS = [
    "Wobbles in the dark corners of the dungeon and swallows lost coins.",
    "Grew in a damp cellar and never forgave anyone for it.",
    "Hangs from the ceiling and screeches at torchlight.",
    "Used to haunt the hedges; the dungeon is quieter and suits it better.",
    "Sat still for a hundred years and grew a temper.",
    "Its shell has stopped many swords. Hit it where it shines.",
    "Rolls at you, bounces off the walls and rolls again.",
    "Sees everything and blinks at nothing.",
    "Rules a puddle and wants your coins for a bigger one.",
    "Small, proud and hot-headed. Mind the sparks.",
]

ENEMIES = [  # name, maze sprite, portrait, player level, coin colour
    ("Slime", "enemy_01", "boss_01", 1, "GOLD"),
    ("Mushroom", "enemy_02", "boss_02", 3, "RED"),
    ("Bat", "enemy_03", "boss_03", 6, "BROWN"),
    ("Ghost", "enemy_04", "boss_04", 10, "GRASS"),
    ("Beetle", "enemy_05", "boss_06", 15, "GREEN"),
    ("Spiky", "enemy_06", "boss_07", 22, "TURKOISE"),
]
ENEMY_TEXT = [
    "A wobbly blob that guards the path.",
    "Stands in the way and will not move.",
    "Flutters into anyone who walks by.",
    "Drifts through hedges and gives you a fright.",
    "A hard shell and a harder head.",
    "All spikes, no manners.",
]


def hero_health(p):
    return 100 + 15 * (p - 1)


def hero_attack_speed(p):
    return round(2.0 - (p - 1) / (MAX_LEVEL - 1), 3)


def next_level_xp(p):
    return 8 if p == 1 else round(10 + 5 * (p - 1) + (p - 1) ** 2 / 2)


def hero_tier(p):
    # What the world map has handed out by then: one tier every three levels, up to steel.
    return min(5, (p + 1) // 3)


def write(folder, name, data):
    os.makedirs(os.path.join(ROOT, folder), exist_ok=True)
    with open(os.path.join(ROOT, folder, name + ".json"), "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def items():
    for t in range(10):
        shape = SHAPES[t % 5]
        write("Items", "Weapon_%03d" % t, {
            "ID": t, "itemName": "%s %s" % (TIERS[t], shape), "weaponType": "Weapon", "level": t + 1,
            "damage": DAMAGE[t], "menuIcon": "MAZ/Images/Items/weapon_%02d" % t,
            "collectImage": "MAZ/Images/Items/Pickup/weapon_%02d" % t, "attackAnimation": ATTACKS[shape]})
        for kind, base, table in ARMOR_KINDS:
            write("Items", "%s_%03d" % (kind, base + t), {
                "ID": base + t, "itemName": "%s %s" % (TIERS[t], ARMOR_NAMES[kind]), "armorType": kind,
                "level": t + 1, "armor": table[t], "menuIcon": "MAZ/Images/Items/%s_%02d" % (kind.lower(), t),
                "collectImage": "MAZ/Images/Items/Pickup/%s_%02d" % (kind.lower(), t)})


def player_levels():
    for p in range(1, MAX_LEVEL + 1):
        write("PlayerLevels", "PlayerLevel_%d" % p, {
            "level": p, "health": hero_health(p), "attackSpeed": hero_attack_speed(p),
            "nextLevelXP": next_level_xp(p)})


def balance(p, weapon, armor, seconds, ratio):
    """Attack speed and health of an enemy that needs about `seconds` to beat a hero of level p
    wearing the gear expected at that level (its timer runs at double speed), and that this hero
    beats in `ratio` of that time. Returns (attack speed, health, hero hit, enemy hit, enemy time)."""
    e = hero_tier(p)
    hero_hit = max(1, DAMAGE[e] - ARMOR_SET[armor])
    enemy_hit = max(1, DAMAGE[weapon] - ARMOR_SET[e])
    strikes = math.ceil(hero_health(p) / enemy_hit)
    speed = min(6.0, max(1.2, round(2 * seconds / strikes, 2)))
    enemy_time = strikes * speed / 2
    hero_strikes = max(2, math.floor(ratio * enemy_time / hero_attack_speed(p)))
    return speed, hero_strikes * hero_hit, hero_hit, enemy_hit, enemy_time


def boss_entry(ident, name, text, icon, p, weapon, armor, seconds, ratio, colour, coins, xp, sprite=""):
    speed, health, hh, eh, et = balance(p, weapon, armor, seconds, ratio)
    d = {"ID": ident, "bossName": name, "description": text, "icon": icon,
         "Weapon": weapon, "ChestArmor": 100 + armor, "GlovesArmor": 300 + armor, "HelmetArmor": 200 + armor,
         "Health": health, "Level": p, "AttackSpeed": speed,
         "coinRewardType": colour, "coinRewardAmount": coins, "XPRewardAmount": xp}
    if sprite:
        d["mazeSprite"] = sprite
    return d, (hh, eh, et)


def bosses(table):
    for s in range(50):
        d, k = divmod(s, 10)
        lo = DUNGEON_MIN[d]
        hi = DUNGEON_MIN[d + 1] - 1 if d + 1 < len(DUNGEON_MIN) else MAX_LEVEL
        p = lo + round(k * (hi - lo) / 9)
        e = hero_tier(p)
        weapon = min(9, max(e, 2 * d + k // 5))
        armor = min(e, d + (1 if k >= 6 else 0))
        ratio = 0.5 + 0.4 * k / 9
        portrait = k + 1 + (10 if d % 2 else 0)
        name = RANKS[d] + PORTRAITS[k] if d else PORTRAITS[k]
        entry, info = boss_entry(s + 1, name, DESCRIPTIONS[k],
                                 "MAZ/Sections/Fightsystem/Images/Bosses/boss_%02d" % portrait, p, weapon, armor,
                                 30 + k, ratio, COLOURS[s // 5], 5 + 2 * (s % 5),
                                 max(3, round(0.4 * next_level_xp(p))))
        write("Bosses", "Boss_%d" % (s + 1), entry)
        table.append(("Boss_%d" % (s + 1), name, p, entry, info))


def enemies(table):
    for i, (name, sprite, portrait, p, colour) in enumerate(ENEMIES):
        weapon = hero_tier(p)
        armor = max(0, hero_tier(p) - 1)
        entry, info = boss_entry(i + 1, name, ENEMY_TEXT[i],
                                 "MAZ/Sections/Fightsystem/Images/Bosses/" + portrait, p, weapon, armor, 20,
                                 0.4, colour, 2 + i, max(2, round(0.25 * next_level_xp(p))),
                                 "MAZ/Images/Enemies/" + sprite)
        write("Enemies", "Enemy_%d" % (i + 1), entry)
        table.append(("Enemy_%d" % (i + 1), name, p, entry, info))


def main():
    items()
    player_levels()
    table = []
    enemies(table)
    bosses(table)
    if "--table" in sys.argv:
        print("%-9s %-22s lvl  hp  wpn arm spd | hero hit, enemy hit, enemy needs s" % ("file", "name"))
        for f, n, p, e, (hh, eh, et) in table:
            print("%-9s %-22s %3d %4d %3d %3d %4.2f | %4d %4d %6.1f" % (
                f, n, p, e["Health"], e["Weapon"], e["ChestArmor"] - 100, e["AttackSpeed"], hh, eh, et))


if __name__ == "__main__":
    main()
