/*
 * Holds the hand-written opening of the art document as one literal and returns it as a string,
 * with nothing computed or read from disk. The palette, sizes and names in it are therefore plain
 * prose with no link to the drawing code: hedgeTile in Tiles.cpp has its own copy of the hedge
 * colours #3f9440 and #62b552, and genUi in Ui.cpp its own button size of 300x130. A change on one
 * side has to be made by hand on the other, or the guide and the images drift apart.
 */
#include "Style.hpp"

namespace art {

// Each call builds a new std::string that the caller owns, so there is no shared state and no
// order of calls to keep. The text ends with a line break after its last sentence, so whatever is
// appended begins on its own line; a table added after it still needs a blank line first in
// Markdown.
std::string styleText() {
    // A raw literal, so quotes, backslashes and line breaks are taken as written and the Markdown
    // needs no escaping. It ends at the first closing bracket directly followed by a double quote,
    // so that pair must not occur in the text. The heading follows the opening bracket at once,
    // because a line break there would become an empty first line. The scales can be checked by
    // hand: 64 / 3.2 = 20 units for a tile, 1080 / 54 = 20 and 540 / 27 = 20 for backgrounds, 128
    // / 8 = 16 for weapon icons.
    return R"(# MAZ art

Every image and sound of the game is drawn by `tools/artgen` and committed, so a fresh checkout plays
without running it. An artist can replace any file in place (same name, same size or the same
pixels-per-unit); the generator is only needed to redraw.

```
cmake -S . -B build/art -G Ninja -DCMAKE_BUILD_TYPE=Release -DMAZ_TESTS=OFF
cmake --build build/art --target artgen
build/art/tools/artgen/artgen                 # writes assets/MAZ/**, assets/audio/*, docs/art.md, docs/art-sheet.png
build/art/tools/artgen/artgen --review /tmp/r # also writes larger per-folder sheets and a sample maze for review
```

Same program, same pixels: no clock, no random seeds; all variation comes from fixed hashes.
Images under `assets/MAZ/` that the generator no longer draws are removed when it runs.
`docs/art-sheet.png` is the contact sheet of every image with its name and size.

## Style

Casual and warm: round friendly shapes, soft dark outlines (a dark plum mixed into a darker tone of
the fill, never pure black), a soft drop shadow below every raised thing, a vertical gradient
(lighter on top), a white gloss crescent at the top and a darker band at the bottom. Light comes
from the top. The maze is seen from above with a little depth: hedges show a darker front face.

### Palette

| Use | Hex |
|---|---|
| outline ink | `#3b2a35` |
| shadow (with alpha 0.25-0.3) | `#2a1620` |
| panel cream | `#fff4dc` |
| parchment (inset panels) | `#f6e2b8` |
| honey (panel rims) | `#f2a93b` |
| orange (buy, arrows) | `#ff8c3a` |
| green (main buttons) | `#6cc644` |
| blue (secondary buttons, water UI) | `#3fa9f5` |
| red (close, cancel) | `#e8544e` |
| grey (disabled) | `#b9b0a8` |
| wood / dark wood | `#b97a45` / `#7e4f2c` |
| stone / dark stone | `#a9a097` / `#746b66` |
| floor sand / dark sand | `#f0d9a4` / `#d9b97a` |
| hedge top / front | `#3f9440`-`#62b552` / `#2e6e33` |
| water | `#3a9ad8`-`#52b6ea`, highlights `#9fe0f7` |
| hero body | `#ffb547` (belly `#ffe3a8`, backpack `#3f8fe8`) |

### Colour-blind marks

Colour is never the only cue. Every colour family carries a shape:

| Coin (CurrencyType) | Hex | Mark |
|---|---|---|
| 1 GOLD | `#f9c431` | dot |
| 2 RED | `#e8483f` | bolt |
| 3 BROWN | `#a8683a` | square |
| 4 GRASS | `#9ccc3a` | leaf |
| 5 GREEN | `#2fa85a` | triangle |
| 6 TURKOISE | `#27c2b3` | drop |
| 7 LIGHTBLUE | `#72c8f6` | plus |
| 8 DARKBLUE | `#3a5bd0` | moon |
| 9 LILAC | `#b07fe0` | diamond |
| 10 SILVER | `#c9d2dc` | star |

Keys use the same colour-to-shape rule; the bow of the key is the shape itself, and the rune shows it
glowing: 1 SILVER star, 2 LILAC diamond, 3 RED bolt, 4 GOLD round (dot), 5 GREEN triangle.

Signals (gates, levers, plates, portals): RED triangle, BLUE ring, GREEN square, BROWN plain wood
(no mark). Gates also show the mark on both post caps, so an open gate still tells its colour.

## Sizes and scales

- Maze art: 3.2 pixels per world unit. A tile is 64x64 px = 20 units. The hero and the pieces that
  fill a tile (gates, levers, plates, portals, water, block, slider, reset) are 64x64; coins 36 px,
  keys 44 px, runes 40 px, packs 44-60 px, portal glow 96 px.
- World map, home and legal backgrounds: 1080 px wide = 20 units (ppu 54); a sector is 1080x1920.
- Fight and dungeon backgrounds: 540x960 at ppu 27 (also 20 units wide).
- Weapon and armour icons: 128 px at ppu 8 (16 units, a little under a tile, when lying in the maze).
- UI art is drawn at its use size on the 1080x1920 reference canvas: buttons 300x130, round buttons
  120, icons 128 (small ones 64), footer tabs 160, popup backgrounds 256 (9-sliced), stars 128 / 64.

## Pivots and 9-slices

`assets/MAZ/sprites.json` holds pixels per unit, pivot and 9-slice borders:
`{"defaults":{"ppu":100,"pivot":[0.5,0.5]}, "folders":{...}, "sprites":{...}}`. Lookup: the exact
sprite entry, else the longest matching folder prefix, else defaults; each field falls back on its
own. Pivot is (x, y) in 0..1 from the bottom-left; border is (left, bottom, right, top) in pixels.
Everything is centred unless listed: props and buildings stand on their foot, arrows hang from
their tip, filling bars grow from their left edge.

## Naming

`assets/MAZ/<resource path>.png`, loaded without the extension, e.g.
`MAZ/Images/Doors/img_gate-close_01`. Names the game fixes keep their exact spelling; our own names
are lower case with underscores: `<thing>_<variant>` (`btn_green_pressed`, `coin_05`,
`portal_base_red`), frames numbered from 1 (`hero_walk_1`..`hero_walk_4`, `poof_1`..`poof_5`), colour
numbers with two digits where the game uses them (`coin_01`..`coin_10` in CurrencyType order).
Characters face right; mirror them for the left (ready-made `hero_*_left_*` frames exist too).

## Sounds (assets/audio/)

22050 Hz, mono, 16-bit WAV, synthesized: `key`, `door`, `lever`, `plate`, `portal`, `coin`, `water`,
`item`, `button`, `bank`, `merge`, `stone`, `cell_unlock`, `skill_upgrade`, `click`, `locked` (each under a
second) and `music_loop` (24 s, 80 bpm, C - Am - F - G twice; it loops without a seam).
)";
}

} // namespace art
