#!/usr/bin/env python3
"""Turns a quick ASCII sketch of a maze into a Tiled map (.tmj) that the game and the Tiled editor read.

    python3 tools/levelgen/levelgen.py tools/levels/level_01.txt assets/MAZ/Levels/level_01.tmj

A sketch file:

    title: First steps
    grid:
    #########
    #P..c..E#
    #########
    legend:
    c = Coin currencyType=GOLD
    E = Exit

'#' is hedge, '.' floor, ' ' nothing. Any other character is floor with the piece its legend line names
(class, then field=value properties, and name=... for the object's name, e.g. name=Doors/TriggerDoor_1
that puts the piece in a group the tutorials find it by, and dx=/dy= to shift it by tiles (dy up); values true/false are bools, numbers with a '.' floats, whole numbers
ints, anything else text; use quotes for text with spaces). Pieces are numbered in reading order; a
legend line with last=true is numbered after all the others, as a piece added to the map later is
(an enemy put into a finished level keeps its number when the level is made again from its sketch):

    e = Enemy enemyId=1 radius=12.0 last=true

The maps it writes are ordinary Tiled maps: open them in Tiled to polish them by hand.
"""
import json
import shlex
import sys

TILE = 64
TILESET = "tiles.tsj"
FLOOR_TILES = [0, 0, 0, 1, 0, 2, 0, 5]  # mostly plain sand, some variation
HEDGE_BY_MASK = {m: 8 + m for m in range(16)}


def value_of(text):
    if text in ("true", "false"):
        return "bool", text == "true"
    try:
        if "." in text:
            return "float", float(text)
        return "int", int(text)
    except ValueError:
        return "string", text


def whole(v):
    """A number as Tiled writes it: a whole one without a decimal point."""
    return int(v) if float(v).is_integer() else v


def parse(path):
    title, grid, legend, mode = "", [], {}, None
    props = {}
    for raw in open(path, encoding="utf-8"):
        line = raw.rstrip("\n")
        if mode != "grid" and line.strip().startswith("#!"):
            continue
        if line.startswith("title:"):
            title = line.split(":", 1)[1].strip()
            continue
        if line.startswith("property:"):
            k, v = line.split(":", 1)[1].strip().split("=", 1)
            props[k.strip()] = v.strip()
            continue
        if line.strip() == "grid:":
            mode = "grid"
            continue
        if line.strip() == "legend:":
            mode = "legend"
            continue
        if mode == "grid":
            grid.append(line)
        elif mode == "legend" and line.strip():
            ch, rest = line.split("=", 1)
            ch = ch.strip()
            parts = shlex.split(rest.strip())
            cls, fields = parts[0], {}
            for p in parts[1:]:
                k, v = p.split("=", 1)
                fields[k] = v
            legend.setdefault(ch, []).append((cls, fields))
    while grid and not grid[-1].strip():
        grid.pop()
    return title, grid, legend, props


def build(path):
    title, grid, legend, mprops = parse(path)
    h = len(grid)
    w = max(len(r) for r in grid)
    grid = [r.ljust(w) for r in grid]

    def is_hedge(x, y):
        return 0 <= x < w and 0 <= y < h and grid[y][x] == "#"

    floor, hedges, objects, later = [], [], [], []
    for y in range(h):
        for x in range(w):
            ch = grid[y][x]
            floor.append(0 if ch == " " else 1 + FLOOR_TILES[(x * 7 + y * 13) % len(FLOOR_TILES)])
            if ch == "#":
                mask = (1 if is_hedge(x, y - 1) else 0) | (2 if is_hedge(x + 1, y) else 0) | \
                       (4 if is_hedge(x, y + 1) else 0) | (8 if is_hedge(x - 1, y) else 0)
                hedges.append(1 + HEDGE_BY_MASK[mask])
            else:
                hedges.append(0)
            if ch not in "#. ":
                if ch not in legend:
                    sys.exit(f"{path}: character '{ch}' at column {x + 1}, row {y + 1} has no legend line")
                for cls, fields in legend[ch]:
                    (later if fields.get("last") == "true" else objects).append((x, y, cls, fields))
    pieces = []
    for x, y, cls, fields in objects + later:
        piece_id = len(pieces) + 1
        props = []
        # dx, dy: shift the object by tiles (dy up), e.g. a bubble marker above its zone
        shift_x = float(fields.get("dx", 0)) * TILE
        shift_y = -float(fields.get("dy", 0)) * TILE
        for k, v in fields.items():
            if k in ("name", "dx", "dy", "last"):
                continue
            t, val = value_of(v)
            props.append({"name": k, "type": t, "value": whole(val) if t == "float" else val})
        obj = {"id": piece_id, "name": fields.get("name") or f"{cls}_{piece_id}", "type": cls,
               "x": whole(x * TILE + shift_x), "y": whole(y * TILE + shift_y),
               "width": TILE, "height": TILE, "rotation": 0, "visible": True}
        if props:
            obj["properties"] = props
        pieces.append(obj)
    next_id = len(pieces) + 1
    properties = [{"name": "title", "type": "string", "value": title}]
    for k, v in mprops.items():
        t, val = value_of(v)
        properties.append({"name": k, "type": t, "value": val})
    return {
        "type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
        "renderorder": "right-down", "infinite": False, "width": w, "height": h,
        "tilewidth": TILE, "tileheight": TILE, "nextlayerid": 4, "nextobjectid": next_id,
        "properties": properties,
        "tilesets": [{"firstgid": 1, "source": TILESET}],
        "layers": [
            {"id": 1, "name": "Floor", "type": "tilelayer", "width": w, "height": h, "x": 0, "y": 0,
             "opacity": 1, "visible": True, "data": floor},
            {"id": 2, "name": "Hedges", "type": "tilelayer", "width": w, "height": h, "x": 0, "y": 0,
             "opacity": 1, "visible": True, "data": hedges},
            {"id": 3, "name": "Pieces", "type": "objectgroup", "draworder": "topdown", "x": 0, "y": 0,
             "opacity": 1, "visible": True, "objects": pieces},
        ],
    }


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        json.dump(build(sys.argv[1]), f, indent=1)
        f.write("\n")
