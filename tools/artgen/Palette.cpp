/*
 * Holds the colour, name and mark of the coins, keys and signals, and turns a mark into a shape or
 * a word. A caller looks up an entry by number, then passes its mark to markShape for drawing or
 * to markName for text. The lookups clamp numbers outside their range and return references to
 * static tables, which stay valid until the program ends.
 */
#include "Palette.hpp"

namespace art {

// Sizes are fractions of r, so a mark keeps its proportions at any scale: r = 28 gives a dot of
// radius 11.8.
Shape markShape(Mark m, float cx, float cy, float r) {
    switch (m) {
    case Mark::Dot:
        return circle(cx, cy, r * 0.42f);
    case Mark::Heart:
        return heart(cx, cy + r * 0.08f, r * 0.55f);
    case Mark::Bolt:
        // A lightning bolt: the red coin's mark (a heart would read as a life).
        return offset(polygon({{cx + r * 0.18f, cy - r * 0.66f},
                               {cx - r * 0.40f, cy + r * 0.10f},
                               {cx - r * 0.02f, cy + r * 0.10f},
                               {cx - r * 0.18f, cy + r * 0.66f},
                               {cx + r * 0.40f, cy - r * 0.10f},
                               {cx + r * 0.02f, cy - r * 0.10f}}),
                      r * 0.05f);
    case Mark::Square:
        return rrect(cx, cy, r * 0.5f, r * 0.5f, r * 0.12f);
    case Mark::Leaf: {
        // Two circles shifted along one diagonal overlap in a lens along the other. The vein cut
        // from it starts near the lower left tip and stops short of the upper right one.
        Shape lens = circle(cx + r * 0.42f, cy + r * 0.42f, r * 0.95f) &
                     circle(cx - r * 0.42f, cy - r * 0.42f, r * 0.95f);
        return lens - capsule(cx - r * 0.5f, cy + r * 0.5f, cx + r * 0.3f, cy - r * 0.3f, r * 0.06f);
    }
    case Mark::Triangle:
        return offset(regular(cx, cy + r * 0.1f, r * 0.56f, 3), r * 0.1f);
    case Mark::Drop:
        return smoothUnion(
            circle(cx, cy + r * 0.2f, r * 0.44f),
            polygon(
                {{cx, cy - r * 0.72f}, {cx - r * 0.38f, cy + r * 0.05f}, {cx + r * 0.38f, cy + r * 0.05f}}),
            r * 0.08f);
    case Mark::Plus:
        return rrect(cx, cy, r * 0.6f, r * 0.2f, r * 0.08f) | rrect(cx, cy, r * 0.2f, r * 0.6f, r * 0.08f);
    case Mark::Moon:
        // The cutting circle sits up and to the right and reaches past the rim, leaving a crescent
        // rather than a hole.
        return circle(cx, cy, r * 0.6f) - circle(cx + r * 0.32f, cy - r * 0.22f, r * 0.48f);
    case Mark::Diamond:
        return scale(offset(regular(cx, cy, r * 0.62f, 4), r * 0.06f), cx, cy, 0.78f, 1.0f);
    case Mark::Star:
        return offset(star(cx, cy + r * 0.04f, r * 0.68f, r * 0.3f, 5), r * 0.04f);
    case Mark::Circle:
        return ringOf(circle(cx, cy, r * 0.42f), r * 0.22f);
    case Mark::None:
        break;
    }
    // A negative radius contains no point, so Mark::None yields an empty shape.
    return circle(cx, cy, -1);
}

std::string markName(Mark m) {
    switch (m) {
    case Mark::Dot:
        return "dot";
    case Mark::Heart:
        return "heart";
    case Mark::Bolt:
        return "bolt";
    case Mark::Square:
        return "square";
    case Mark::Leaf:
        return "leaf";
    case Mark::Triangle:
        return "triangle";
    case Mark::Drop:
        return "drop";
    case Mark::Plus:
        return "plus";
    case Mark::Moon:
        return "moon";
    case Mark::Diamond:
        return "diamond";
    case Mark::Star:
        return "star";
    case Mark::Circle:
        return "ring";
    case Mark::None:
        return "plain";
    }
    return "";
}

// Numbers start at 1: 0 gives GOLD and 12 gives SILVER. The order fixes which coin each numbered
// image shows, and the ten marks differ, so coins can be told apart without colour.
const CoinInfo& coinInfo(int c) {
    static const CoinInfo coins[10] = {
        {"GOLD", hex(0xf9c431), Mark::Dot},       {"RED", hex(0xe8483f), Mark::Bolt},
        {"BROWN", hex(0xa8683a), Mark::Square},   {"GRASS", hex(0x9ccc3a), Mark::Leaf},
        {"GREEN", hex(0x2fa85a), Mark::Triangle}, {"TURKOISE", hex(0x27c2b3), Mark::Drop},
        {"LIGHTBLUE", hex(0x72c8f6), Mark::Plus}, {"DARKBLUE", hex(0x3a5bd0), Mark::Moon},
        {"LILAC", hex(0xb07fe0), Mark::Diamond},  {"SILVER", hex(0xc9d2dc), Mark::Star},
    };
    return coins[std::clamp(c, 1, 10) - 1];
}

// Also counted from 1, but in another order than the coins: key 1 is SILVER, coin 1 GOLD. Colours
// and marks repeat those of the coins with the same names, so change both tables together.
const KeyInfo& keyInfo(int k) {
    static const KeyInfo keys[5] = {
        {"SILVER", hex(0xc9d2dc), Mark::Star},    {"LILAC", hex(0xb07fe0), Mark::Diamond},
        {"RED", hex(0xe8483f), Mark::Bolt},       {"GOLD", hex(0xf9c431), Mark::Dot},
        {"GREEN", hex(0x2fa85a), Mark::Triangle},
    };
    return keys[std::clamp(k, 1, 5) - 1];
}

// Counted from 0, unlike coins and keys.
const SignalInfo& signalInfo(int s) {
    static const SignalInfo sig[4] = {
        {"RED", hex(0xe54b43), Mark::Triangle},
        {"BLUE", hex(0x3f8fe8), Mark::Circle},
        {"GREEN", hex(0x3fae4a), Mark::Square},
        {"BROWN", hex(0xa8683a), Mark::None},
    };
    return sig[std::clamp(s, 0, 3)];
}

} // namespace art
