// The house palette and the colour-blind marks shared by every drawing module.
#pragma once

#include "Canvas.hpp"

#include <string>

namespace art {

namespace pal {
inline const Col ink = hex(0x3b2a35);       // outlines
inline const Col shadow = hex(0x2a1620);    // drop shadows (used with alpha)
inline const Col cream = hex(0xfff4dc);     // panels
inline const Col parchment = hex(0xf6e2b8); // inner panels
inline const Col honey = hex(0xf2a93b);     // panel rims, highlights
inline const Col orange = hex(0xff8c3a);
inline const Col green = hex(0x6cc644);
inline const Col greenDark = hex(0x3f8f2c);
inline const Col blue = hex(0x3fa9f5);
inline const Col red = hex(0xe8544e);
inline const Col grey = hex(0xb9b0a8);
inline const Col wood = hex(0xb97a45);
inline const Col woodDark = hex(0x7e4f2c);
inline const Col stone = hex(0xa9a097);
inline const Col stoneDark = hex(0x746b66);
inline const Col sand = hex(0xf0d9a4);
inline const Col sandDark = hex(0xd9b97a);
inline const Col hedge = hex(0x4fa447);
inline const Col hedgeDark = hex(0x2f7236);
inline const Col hedgeLight = hex(0x8fd066);
inline const Col water = hex(0x3fa6e0);
inline const Col waterLight = hex(0x9fe0f7);
inline const Col skin = hex(0xffc77a); // hero body
inline const Col white = hex(0xffffff);
inline const Col gold = hex(0xf9c431);
} // namespace pal

// Symbols that tell colours apart without hue.
enum class Mark { Dot, Heart, Bolt, Square, Leaf, Triangle, Drop, Plus, Moon, Diamond, Star, Circle, None };

Shape markShape(Mark m, float cx, float cy, float r);
std::string markName(Mark m);

struct CoinInfo {
    const char* name;
    Col col;
    Mark mark;
};
// Index 0..9 = CurrencyType 1..10.
const CoinInfo& coinInfo(int currency1to10);

struct KeyInfo {
    const char* name;
    Col col;
    Mark mark;
};
// Index 1..5: SILVER, LILAC, RED, GOLD, GREEN.
const KeyInfo& keyInfo(int key1to5);

struct SignalInfo {
    const char* name;
    Col col;
    Mark mark;
};
// SignalType order: RED 0, BLUE 1, GREEN 2, BROWN 3.
const SignalInfo& signalInfo(int signal0to3);

} // namespace art
