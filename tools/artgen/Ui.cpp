// Interface art at its use size on the 1080x1920 reference canvas: panels,
// buttons, checks, stars, icons, footer tabs, header bars, joystick, loading
// bar, tutorial bubble and circle, app icons.
#include "Ui.hpp"
#include "Draw.hpp"

namespace art {

namespace {
// Prefix of the registered interface sprites; the ending slash is needed because names are
// appended directly.
const std::string U = "MAZ/Images/UI/";
// Makes metadata that sets nothing but the 9-slice border, in the order left, bottom, right, top.
// Sprites that also need a pivot spell out the whole SpriteMeta instead.
SpriteMeta border(int l, int b, int r, int t) {
    return {std::nullopt, std::array<int, 4>{l, b, r, t}, std::nullopt};
}
} // namespace

// Builds a panel from one rounded shape by growing, shrinking and shifting it, so rim, inset and
// gloss keep matching corners at any size. Parts are painted from back to front: shadow, outline,
// rim, inner line, fill, gloss.
Canvas uiPanel(int w, int h, Col rim, Col fill, float r) {
    Canvas c(w, h);
    float cx = float(w) / 2, cy = float(h) / 2;
    // For 256 x 256 this spans x 8 to 248 and y 7 to 243. The centre sits 3 px high to leave room
    // for the shadow below. With radius 44 the left corners end at x 52, inside the 72 px border
    // that genUi gives the popups, so stretching does not deform them.
    Shape outer = rrect(cx, cy - 3, cx - 8, cy - 10, r);
    c.fill(move(outer, 0, 7), withA(pal::shadow, 0.3f), 6);
    c.fill(offset(outer, 3.5f), inkFor(rim));
    c.fill(outer, vgrad(0, lighten(rim, 0.2f), float(h), darken(rim, 0.12f)));
    Shape inner = offset(outer, -12);
    c.fill(offset(inner, 2), withA(darken(rim, 0.35f), 0.8f));
    c.fill(inner, vgrad(0, lighten(fill, 0.25f), float(h), fill));
    // The shape minus itself moved down 6 px leaves a crescent along the top edge. The same trick
    // with an upward shift marks the bottom edge elsewhere in this file.
    c.fill(outer - move(outer, 0, 6), withA(pal::white, 0.35f), 1.5f);
    return c;
}

// Draws a face on top of a darker lip. Pressing moves the face down over a lip that stays in
// place, so both states have the same outer size and can be swapped without the button jumping.
Canvas uiButton(int w, int h, Col base, bool pressed) {
    Canvas c(w, h);
    float cx = float(w) / 2;
    float lip = float(h) * 0.1f;
    // For a height of 130 the lip is 13 and the half height (130 - 13) / 2 - 6 = 52.5. The 6 px
    // margin holds the outline and the start of the shadow.
    float hh = (float(h) - lip) / 2 - 6;
    float r = hh * 0.8f;
    // At height 130 the face centre moves from 58.5 to 67.6, so 3.9 px of the 13 px lip stay
    // visible when pressed. Glyphs drawn on the button by the caller do not move by themselves.
    float top = 6 + hh + (pressed ? lip * 0.7f : 0);
    Shape lipS = rrect(cx, 6 + hh + lip, cx - 6, hh, r);
    Shape body = rrect(cx, top, cx - 6, hh, r);
    if (!pressed) c.fill(move(lipS, 0, 4), withA(pal::shadow, 0.3f), 5);
    // Both outlines come before both fills. The lip fill then hides the part of the face outline
    // that would otherwise draw a dark line between face and lip.
    c.fill(offset(lipS, 3), inkFor(base));
    c.fill(offset(body, 3), inkFor(base));
    c.fill(lipS, darken(base, 0.35f));
    c.fill(body, vgrad(top - hh, lighten(base, 0.22f), top + hh, darken(base, 0.06f)));
    // The gloss is placed from the centre of the face, so it sinks along with it, and it is
    // fainter when pressed.
    c.fill(rrect(cx, top - hh * 0.45f, cx - 20, hh * 0.32f, hh * 0.3f),
           withA(pal::white, pressed ? 0.2f : 0.35f));
    return c;
}

// The round counterpart of uiButton, with the same lip, the same 0.7 travel and no shadow when
// pressed.
Canvas uiRound(int n, Col base, bool pressed) {
    Canvas c(n, n);
    float h = float(n) / 2;
    float lip = float(n) * 0.06f;
    // For n = 120 the lip is 7.2 and the radius 60 - 6 - 3.6 = 50.4. The face centre is at y 56.4,
    // or 61.4 when pressed, which is where callers have to put their symbols.
    float r = h - 6 - lip / 2;
    float cy = h - lip / 2 + (pressed ? lip * 0.7f : 0);
    if (!pressed) c.fill(circle(h, h + lip / 2 + 4, r), withA(pal::shadow, 0.3f), 5);
    c.fill(circle(h, h + lip / 2, r + 3), inkFor(base));
    c.fill(circle(cy == h ? h : h, cy, r + 3), inkFor(base));
    c.fill(circle(h, h + lip / 2, r), darken(base, 0.35f));
    c.fill(circle(h, cy, r), vgrad(cy - r, lighten(base, 0.22f), cy + r, darken(base, 0.06f)));
    c.fill(ellipse(h, cy - r * 0.5f, r * 0.6f, r * 0.3f), withA(pal::white, 0.3f));
    return c;
}

// Two round-ended strokes share their lower point, so they meet without a gap. The size s is not
// the full width: with the stroke ends the mark is about 1.31 * s wide and 1.04 * s high, so s =
// 64 gives roughly 84 x 67 px.
void drawCheck(Canvas& c, float cx, float cy, float s, Col col) {
    Shape ck = capsule(cx - s * 0.5f, cy, cx - s * 0.12f, cy + s * 0.38f, s * 0.13f) |
               capsule(cx - s * 0.12f, cy + s * 0.38f, cx + s * 0.55f, cy - s * 0.4f, s * 0.13f);
    // A grown copy, slightly lowered, goes underneath and gives an ink edge that is thicker below,
    // in line with light from the top.
    c.fill(move(offset(ck, s * 0.06f), 0, s * 0.05f), withA(pal::ink, 0.9f));
    c.fill(ck, col);
}

// Drawn like the check, but symmetric: with the stroke ends it reaches 0.53 * s from the centre in
// each direction, so s = 46 covers about 49 px.
void drawCross(Canvas& c, float cx, float cy, float s, Col col) {
    Shape x = capsule(cx - s * 0.4f, cy - s * 0.4f, cx + s * 0.4f, cy + s * 0.4f, s * 0.13f) |
              capsule(cx - s * 0.4f, cy + s * 0.4f, cx + s * 0.4f, cy - s * 0.4f, s * 0.13f);
    c.fill(move(offset(x, s * 0.06f), 0, s * 0.05f), withA(pal::ink, 0.9f));
    c.fill(x, col);
}

// Kind 1 is a lemon and 2 an apple; any other value falls through to the orange. Sizes are
// fractions of r, which lets one routine serve the large and the small icons.
void drawFruit(Canvas& c, int kind, float cx, float cy, float r) {
    Style st;
    // The floor of 2 px keeps small icons readable. In the 64 px lemon icon r is about 24, so 8
    // percent would be 1.9 and is raised to 2; at 128 px it is about 3.9.
    st.outline = std::max(2.0f, r * 0.08f);
    Style leaf;
    leaf.base = hex(0x6cc644);
    leaf.outline = st.outline * 0.8f;
    // No shadow for the leaf, as it would fall on the fruit it is attached to.
    leaf.shadow = 0;
    if (kind == 1) { // lemon
        st.base = hex(0xffe04a);
        // The two small circles are the pointed ends. They are joined to the body before the tilt,
        // so the whole lemon turns about its centre as one outline.
        Shape s = ellipse(cx, cy, r * 0.95f, r * 0.72f) | circle(cx + r * 0.9f, cy, r * 0.16f) |
                  circle(cx - r * 0.9f, cy, r * 0.16f);
        blob(c, rotate(s, cx, cy, -0.35f), st);
        blob(c,
             rotate(ellipse(cx + r * 0.2f, cy - r * 0.75f, r * 0.35f, r * 0.16f), cx + r * 0.2f,
                    cy - r * 0.75f, -0.5f),
             leaf);
    } else if (kind == 2) { // apple
        st.base = hex(0xec4a4a);
        // Blending the two lobes rounds the crease between them, and the circle taken away
        // afterwards forms the dip for the stem.
        Shape s = smoothUnion(circle(cx - r * 0.38f, cy + r * 0.05f, r * 0.62f),
                              circle(cx + r * 0.38f, cy + r * 0.05f, r * 0.62f), r * 0.2f) -
                  circle(cx, cy - r * 0.72f, r * 0.16f);
        blob(c, s, st);
        c.fill(capsule(cx, cy - r * 0.45f, cx + r * 0.1f, cy - r * 0.85f, r * 0.07f), hex(0x6a4028));
        blob(c,
             rotate(ellipse(cx + r * 0.35f, cy - r * 0.75f, r * 0.3f, r * 0.14f), cx + r * 0.35f,
                    cy - r * 0.75f, -0.4f),
             leaf);
    } else { // orange
        st.base = hex(0xff9a2e);
        blob(c, circle(cx, cy + r * 0.05f, r * 0.85f), st);
        c.fill(circle(cx, cy - r * 0.72f, r * 0.1f), hex(0x6a8a28));
        // The speckles stay within 0.7 * r while the fruit reaches 0.85 * r, so they keep clear of
        // the outline.
        c.speckle(circle(cx, cy + r * 0.05f, r * 0.7f), withA(darken(st.base, 0.15f), 0.5f), r * 0.25f,
                  r * 0.04f, 17u);
        blob(c,
             rotate(ellipse(cx + r * 0.28f, cy - r * 0.85f, r * 0.32f, r * 0.14f), cx + r * 0.28f,
                    cy - r * 0.85f, -0.3f),
             leaf);
    }
}

// Starts from an eight-pointed star, cuts the tips off with a circle to get blunt teeth, then
// blends in a solid disc so that the gaps are not too deep. The hole is taken out last, since
// adding the disc after it would close it again.
void drawGear(Canvas& c, float cx, float cy, float r, Col col) {
    Shape g = offset(star(cx, cy, r, r * 0.78f, 8), r * 0.06f) & circle(cx, cy, r * 0.98f);
    g = smoothUnion(g, circle(cx, cy, r * 0.78f), r * 0.08f) - circle(cx, cy, r * 0.32f);
    Style st;
    st.base = col;
    st.outline = std::max(2.0f, r * 0.1f);
    st.shadow = 0.6f;
    blob(c, g, st);
}

// Blade, guard, grip and pommel are laid out upright and then turned by 45 degrees about the same
// point (cx, cy). A part turned about its own centre would come loose from the others. Tip and
// pommel both stay within r before outlines are added.
void drawSword(Canvas& c, float cx, float cy, float r, Col blade, Col hilt) {
    Shape b = rotate(polygon({{cx, cy - r},
                              {cx + r * 0.14f, cy - r * 0.78f},
                              {cx + r * 0.14f, cy + r * 0.35f},
                              {cx - r * 0.14f, cy + r * 0.35f},
                              {cx - r * 0.14f, cy - r * 0.78f}}),
                     cx, cy, 0.785f);
    Style st;
    st.base = blade;
    st.outline = std::max(2.0f, r * 0.07f);
    blob(c, b, st);
    Style h;
    h.base = hilt;
    h.outline = st.outline;
    h.shadow = 0;
    blob(c, rotate(rrect(cx, cy + r * 0.38f, r * 0.42f, r * 0.08f, r * 0.06f), cx, cy, 0.785f), h);
    blob(c, rotate(rrect(cx, cy + r * 0.62f, r * 0.08f, r * 0.22f, r * 0.06f), cx, cy, 0.785f), h);
    blob(c, rotate(circle(cx, cy + r * 0.88f, r * 0.1f), cx, cy, 0.785f), h);
}

// The face is one polygon shrunk by different amounts: a little for the body and 0.22 * r for the
// lighter field, so the field follows the edge evenly. The two bars are joined before filling,
// because translucent bars painted one by one would be darker where they cross.
void drawShield(Canvas& c, float cx, float cy, float r, Col col) {
    Shape s = polygon({{cx - r * 0.8f, cy - r * 0.75f},
                       {cx + r * 0.8f, cy - r * 0.75f},
                       {cx + r * 0.75f, cy + r * 0.1f},
                       {cx, cy + r * 0.95f},
                       {cx - r * 0.75f, cy + r * 0.1f}});
    Style st;
    st.base = col;
    st.outline = std::max(2.0f, r * 0.08f);
    blob(c, offset(s, -r * 0.04f), st);
    c.fill(offset(s, -r * 0.22f), withA(lighten(col, 0.35f), 0.5f));
    c.fill(rrect(cx, cy, r * 0.08f, r * 0.55f, 1) | rrect(cx, cy - r * 0.15f, r * 0.45f, r * 0.08f, 1),
           withA(darken(col, 0.4f), 0.8f));
}

// The flat coins are painted from the bottom up, so a higher one covers the back of the one below,
// and a front-facing coin goes over them last.
void drawCoinStack(Canvas& c, float cx, float cy, float r) {
    for (int i = 0; i < 3; ++i) {
        // The centres lie at +0.45, +0.17 and -0.11 of r from cy, a step of 0.28 * r, which is
        // more than the half height of 0.24 and so leaves a visible edge.
        float y = cy + r * 0.45f - float(i) * r * 0.28f;
        Style st;
        st.base = pal::gold;
        st.outline = std::max(2.0f, r * 0.07f);
        // The lowest coin alone gets a drop shadow; one from the upper coins would darken the
        // stack itself.
        st.shadow = i == 0 ? 1.0f : 0.0f;
        blob(c, ellipse(cx - r * 0.2f, y, r * 0.62f, r * 0.24f), st);
    }
    // Coin 1 is gold, matching the stack. The offset uses the size of the returned canvas, so the
    // coin is centred on its point whatever size that has.
    Canvas coin = drawCoin(int(r * 1.2f), 1);
    c.blit(coin, cx + r * 0.05f - float(coin.w()) / 2, cy - r * 0.35f - float(coin.h()) / 2);
}

// Picks a drawing by exact name and fits it around (cx, cy) within about r. An unknown name draws
// nothing and reports nothing, so a misspelt one gives an empty image. New icons need a branch
// here and an entry in the lists of genUi.
void drawIconGlyph(Canvas& c, const std::string& what, float cx, float cy, float r) {
    if (what == "coins")
        drawCoinStack(c, cx, cy, r);
    else if (what == "health")
        drawHeart(c, cx, cy - r * 0.05f, r * 0.78f);
    else if (what == "lemon")
        drawFruit(c, 1, cx, cy, r * 0.9f);
    else if (what == "apple")
        drawFruit(c, 2, cx, cy, r * 0.95f);
    else if (what == "orange")
        drawFruit(c, 3, cx, cy, r * 0.95f);
    else if (what == "xp") {
        Style st;
        st.base = hex(0x7a6ff0);
        st.outline = std::max(2.0f, r * 0.08f);
        // The hexagon is grown slightly after being built, which softens its corners; the text is
        // sized from r so it stays inside.
        blob(c, offset(regular(cx, cy, r * 0.8f, 6), r * 0.05f), st);
        drawLabel(c, "XP", cx, cy, int(r * 0.62f), pal::white, std::max(1.5f, r * 0.05f));
    } else if (what == "video") {
        Style st;
        st.base = hex(0x3fa9f5);
        st.outline = std::max(2.0f, r * 0.08f);
        blob(c, rrect(cx - r * 0.15f, cy, r * 0.6f, r * 0.45f, r * 0.15f), st);
        blob(c,
             polygon({{cx + r * 0.45f, cy}, {cx + r * 0.9f, cy - r * 0.4f}, {cx + r * 0.9f, cy + r * 0.4f}}),
             st);
        c.fill(
            polygon({{cx - r * 0.3f, cy - r * 0.22f}, {cx - r * 0.3f, cy + r * 0.22f}, {cx + r * 0.05f, cy}}),
            pal::white);
    } else if (what == "lock") {
        Style st;
        st.base = hex(0xf2b632);
        st.outline = std::max(2.0f, r * 0.08f);
        // The arc from pi to 2 pi is the upper half, because y grows downwards. Its ends at cy -
        // 0.15 * r lie below the top of the body at cy - 0.18 * r, so the body painted next hides
        // them.
        c.fill(offset(arc(cx, cy - r * 0.15f, r * 0.42f, 3.1416f, 6.2832f, r * 0.16f), st.outline),
               inkFor(pal::stone));
        c.fill(arc(cx, cy - r * 0.15f, r * 0.42f, 3.1416f, 6.2832f, r * 0.16f), hex(0xb9b3ad));
        blob(c, rrect(cx, cy + r * 0.3f, r * 0.62f, r * 0.48f, r * 0.14f), st);
        c.fill(circle(cx, cy + r * 0.22f, r * 0.12f) | rrect(cx, cy + r * 0.42f, r * 0.05f, r * 0.16f, 1),
               pal::ink);
    } else if (what == "check") {
        blob(c, circle(cx, cy, r * 0.85f), pal::green, std::max(2.0f, r * 0.08f));
        drawCheck(c, cx, cy + r * 0.02f, r * 0.95f, pal::white);
    } else if (what == "cross") {
        blob(c, circle(cx, cy, r * 0.85f), pal::red, std::max(2.0f, r * 0.08f));
        drawCross(c, cx, cy, r * 0.9f, pal::white);
    } else if (what == "attack")
        drawSword(c, cx, cy, r * 0.95f, hex(0xd8e2ec), hex(0xa0602f));
    else if (what == "armor")
        drawShield(c, cx, cy, r * 0.9f, hex(0x5aa0e8));
    else if (what == "turns") {
        Style st;
        st.base = hex(0xa0602f);
        st.outline = std::max(2.0f, r * 0.08f);
        // The points run round the hourglass in order, with a waist of 0.08 * r on either side;
        // swapping any two would make the outline cross itself.
        Shape glass = polygon({{cx - r * 0.5f, cy - r * 0.65f},
                               {cx + r * 0.5f, cy - r * 0.65f},
                               {cx + r * 0.08f, cy},
                               {cx + r * 0.5f, cy + r * 0.65f},
                               {cx - r * 0.5f, cy + r * 0.65f},
                               {cx - r * 0.08f, cy}});
        Style g;
        g.base = hex(0xdff4ff);
        g.outline = st.outline;
        blob(c, offset(glass, r * 0.05f), g);
        c.fill(
            polygon({{cx - r * 0.38f, cy + r * 0.6f}, {cx + r * 0.38f, cy + r * 0.6f}, {cx, cy + r * 0.2f}}),
            hex(0xf2c94a));
        c.fill(
            polygon(
                {{cx - r * 0.25f, cy - r * 0.35f}, {cx + r * 0.25f, cy - r * 0.35f}, {cx, cy - r * 0.05f}}),
            hex(0xf2c94a));
        // The end bars come after the glass and sand because they cover the cut edges of the
        // glass.
        blob(c, rrect(cx, cy - r * 0.75f, r * 0.65f, r * 0.1f, r * 0.06f), st);
        blob(c, rrect(cx, cy + r * 0.75f, r * 0.65f, r * 0.1f, r * 0.06f), st);
    } else if (what == "oxygen") {
        // Position and radius of the bubbles as fractions of r. The first reaches 0.25 + 0.5 =
        // 0.75 of r to the left, so the group stays within the icon.
        for (auto [x, y, rr] : {std::tuple{-0.25f, 0.2f, 0.5f}, std::tuple{0.42f, -0.3f, 0.32f},
                                std::tuple{0.45f, 0.45f, 0.22f}}) {
            Style st;
            st.base = hex(0x8fdcf8);
            st.outline = std::max(2.0f, r * 0.07f);
            st.shadow = 0.4f;
            blob(c, circle(cx + x * r, cy + y * r, rr * r), st);
        }
    } else if (what == "key") {
        // Reads a finished image from disk instead of drawing it. The key picture therefore has to
        // exist before an icon named key is made, and a change to it reaches this icon when the
        // icon is drawn again. Width and height are scaled separately to 2 * r.
        Canvas k = Canvas::loadPng(reg().root + "/assets/MAZ/Images/KeyRunes/img_key01_4.png");
        c.blit(k, cx - r, cy - r, 2 * r / float(k.w()), 2 * r / float(k.h()));
    } else if (what == "timer") {
        blob(c, circle(cx, cy + r * 0.05f, r * 0.8f), hex(0xfff4dc), std::max(2.0f, r * 0.09f));
        c.fill(rrect(cx, cy - r * 0.85f, r * 0.18f, r * 0.1f, 2), pal::ink);
        // Both hands start at the centre of the dial, which sits 0.05 * r below cy to leave room
        // for the button on top.
        c.fill(capsule(cx, cy + r * 0.05f, cx, cy - r * 0.5f, r * 0.07f) |
                   capsule(cx, cy + r * 0.05f, cx + r * 0.35f, cy + r * 0.2f, r * 0.07f),
               pal::ink);
    } else if (what == "settings")
        drawGear(c, cx, cy, r * 0.85f, hex(0xb9b3ad));
    else if (what == "map") {
        // The upper and lower edges zigzag between two heights, which reads as a folded sheet.
        Shape m = polygon({{cx - r * 0.85f, cy - r * 0.55f},
                           {cx - r * 0.3f, cy - r * 0.75f},
                           {cx + r * 0.3f, cy - r * 0.55f},
                           {cx + r * 0.85f, cy - r * 0.75f},
                           {cx + r * 0.85f, cy + r * 0.55f},
                           {cx + r * 0.3f, cy + r * 0.75f},
                           {cx - r * 0.3f, cy + r * 0.55f},
                           {cx - r * 0.85f, cy + r * 0.75f}});
        Style st;
        st.base = hex(0xf6e2b8);
        st.outline = std::max(2.0f, r * 0.08f);
        blob(c, m, st);
        // The coloured strips are plain upright boxes; intersecting them with the sheet makes
        // their ends follow the zigzag edge.
        c.fill(m & (rrect(cx - r * 0.3f, cy, r * 0.3f, r, 0)), withA(hex(0x9ccc3a), 0.5f));
        c.fill(m & (rrect(cx + r * 0.58f, cy, r * 0.28f, r, 0)), withA(hex(0x72c8f6), 0.5f));
        c.fill(capsule(cx - r * 0.6f, cy + r * 0.3f, cx - r * 0.1f, cy - r * 0.1f, r * 0.05f),
               withA(hex(0xe8544e), 0.8f));
        drawCross(c, cx + r * 0.15f, cy - r * 0.15f, r * 0.35f, hex(0xe8544e));
    } else if (what == "merge") {
        // Two different coins, red (2) and green (5), overlap by 0.3 * r: the first spans -0.95 to
        // 0.15 of r from cx, the second -0.15 to 0.95. The arrow below them points down at the
        // result.
        Canvas a = drawCoin(int(r * 1.1f), 2, false), b = drawCoin(int(r * 1.1f), 5, false);
        c.blit(a, cx - r * 0.95f, cy - r * 0.85f);
        c.blit(b, cx - r * 0.15f, cy - r * 0.85f + r * 0.1f);
        Style st;
        st.base = hex(0xffc83a);
        st.outline = std::max(2.0f, r * 0.07f);
        blob(c,
             polygon({{cx, cy + r * 0.95f},
                      {cx - r * 0.45f, cy + r * 0.45f},
                      {cx - r * 0.18f, cy + r * 0.45f},
                      {cx - r * 0.18f, cy + r * 0.2f},
                      {cx + r * 0.18f, cy + r * 0.2f},
                      {cx + r * 0.18f, cy + r * 0.45f},
                      {cx + r * 0.45f, cy + r * 0.45f}}),
             st);
    } else if (what == "skills") {
        Style st;
        st.base = hex(0xffc83a);
        st.outline = std::max(2.0f, r * 0.08f);
        blob(c,
             polygon({{cx + r * 0.2f, cy - r * 0.95f},
                      {cx - r * 0.55f, cy + r * 0.12f},
                      {cx - r * 0.02f, cy + r * 0.12f},
                      {cx - r * 0.2f, cy + r * 0.95f},
                      {cx + r * 0.55f, cy - r * 0.15f},
                      {cx + r * 0.04f, cy - r * 0.15f}}),
             st);
    } else if (what == "dungeon") {
        Style st;
        st.base = hex(0xa9a097);
        st.outline = std::max(2.0f, r * 0.08f);
        // The three battlements are joined to the tower before it is drawn, so a single outline
        // runs round the whole silhouette. The doorway and a half-size sword follow on top.
        Shape tower = rrect(cx, cy + r * 0.15f, r * 0.62f, r * 0.7f, r * 0.06f);
        for (int i = 0; i < 3; ++i)
            tower =
                tower | rrect(cx - r * 0.48f + float(i) * r * 0.48f, cy - r * 0.62f, r * 0.14f, r * 0.16f, 1);
        blob(c, tower, st);
        c.fill(circle(cx, cy + r * 0.25f, r * 0.25f) | rrect(cx, cy + r * 0.55f, r * 0.25f, r * 0.3f, 0),
               hex(0x3b2a35));
        drawSword(c, cx + r * 0.5f, cy + r * 0.35f, r * 0.5f, hex(0xd8e2ec), hex(0xa0602f));
    } else if (what == "star")
        drawStar(c, cx, cy, r * 0.9f, true, std::max(2.0f, r * 0.08f));
}

// The canvas starts transparent and is square. A radius of 0.42 * n leaves a margin for outlines
// and shadows: at 128 px the radius is 53.8 and the margin about 10 px on each side.
Canvas icon(int n, const std::string& what) {
    Canvas c(n, n);
    drawIconGlyph(c, what, float(n) / 2, float(n) / 2, float(n) * 0.42f);
    return c;
}

// Draws and registers the interface sprites group by group. The blocks keep their canvases local
// and share nothing but the registry, so their order matters little; what does matter is that the
// key image read by drawIconGlyph is already on disk. Names become file paths and are looked up by
// the game, so renaming one here needs the same change there.
void genUi() {
    Registry& R = reg();
    // Panels (9-sliced).
    R.add(U + "popup_bg", uiPanel(256, 256, pal::honey, pal::cream, 44),
          "popup background, cream with honey rim", border(72, 72, 72, 72));
    R.add(U + "popup_bg_blue", uiPanel(256, 256, hex(0x4a9fe0), hex(0xeaf6ff), 44),
          "popup background, blue (info, settings)", border(72, 72, 72, 72));
    R.add(U + "popup_bg_green", uiPanel(256, 256, hex(0x5cb84a), hex(0xf0fbe6), 44),
          "popup background, green (rewards)", border(72, 72, 72, 72));
    R.add(U + "popup_bg_red", uiPanel(256, 256, hex(0xd9534c), hex(0xfff0ec), 44),
          "popup background, red (lost, cancel)", border(72, 72, 72, 72));
    R.add(U + "popup_bg_purple", uiPanel(256, 256, hex(0x9a6fd8), hex(0xf6efff), 44),
          "popup background, purple (fight, dungeon)", border(72, 72, 72, 72));
    {
        Canvas in(128, 128);
        // One shape serves the inset, dark and white panels. It starts at 4 and has radius 24, so
        // the corners end at 28, within the 36 px border.
        Shape s = rrect(64, 64, 60, 60, 24);
        in.fill(offset(s, 2), withA(darken(pal::parchment, 0.3f), 0.9f));
        in.fill(s, vgrad(0, darken(pal::parchment, 0.06f), 128, pal::parchment));
        // The copy is moved up here, which leaves a 5 px band at the bottom instead of a gloss at
        // the top.
        in.fill(s - move(s, 0, -5), withA(darken(pal::parchment, 0.2f), 0.6f));
        R.add(U + "panel_inner", in, "inset panel inside popups (goals, rewards, texts)",
              border(36, 36, 36, 36));
        Canvas dk(128, 128);
        dk.fill(s, withA(hex(0x2a1a28), 0.55f));
        R.add(U + "panel_dark", dk, "translucent dark panel (labels over the game)", border(36, 36, 36, 36));
        Canvas wt(128, 128);
        wt.fill(move(s, 0, 3), withA(pal::shadow, 0.2f), 4);
        wt.fill(offset(s, 2.5f), inkFor(pal::cream));
        wt.fill(s, vgrad(0, hex(0xffffff), 128, hex(0xf3ead8)));
        R.add(U + "panel_white", wt, "white rounded panel (cards, list rows)", border(36, 36, 36, 36));
    }
    {
        Canvas rb(640, 150);
        // The band covers x 70 to 570 and is painted after the tails, which reach in to 120 and
        // 520. The 50 px of overlap hide their inner ends, and the 12 px drop makes them look
        // folded behind.
        Shape band = rrect(320, 68, 250, 50, 18);
        Shape tailL = polygon({{30, 40}, {120, 40}, {120, 110}, {30, 110}, {62, 75}});
        Shape tailR = polygon({{610, 40}, {520, 40}, {520, 110}, {610, 110}, {578, 75}});
        Style t;
        t.base = darken(hex(0xff8c3a), 0.2f);
        t.outline = 4;
        blob(rb, move(tailL, 0, 12), t);
        blob(rb, move(tailR, 0, 12), t);
        Style b;
        b.base = hex(0xff8c3a);
        b.outline = 4;
        blob(rb, band, b);
        // Registered without a border, unlike the panels, since stretching would pull the notched
        // tails out of shape.
        R.add(U + "title_ribbon", rb, "title ribbon on top of popups (put the title text on it)");
    }

    // Buttons.
    struct B {
        const char* name;
        Col col;
        const char* what;
    };
    // One entry gives two sprites, normal and pressed, so the pair cannot differ in size or
    // border. The text in the third field goes into the description, not the file name.
    for (B b : {B{"green", pal::green, "main action"}, B{"blue", pal::blue, "secondary action, video"},
                B{"orange", pal::orange, "buy, collect double"}, B{"red", pal::red, "cancel, quit"},
                B{"purple", hex(0x9a6fd8), "fight"}}) {
        // The corner radius is 42 and the face starts at x 6, so the rounded part ends at 48 and
        // fits the 56 px border. That leaves 300 - 112 = 188 columns and 18 rows to stretch.
        R.add(U + "btn_" + b.name, uiButton(300, 130, b.col, false),
              std::string("button ") + b.name + " (" + b.what + ")", border(56, 56, 56, 56));
        R.add(U + "btn_" + b.name + "_pressed", uiButton(300, 130, b.col, true),
              std::string("button ") + b.name + ", pressed", border(56, 56, 56, 56));
    }
    R.add(U + "btn_disabled", uiButton(300, 130, pal::grey, false), "button, disabled (grey)",
          border(56, 56, 56, 56));
    {
        Canvas cl = uiRound(120, pal::red, false);
        // The cross is at y 57 here and at 61 on the pressed version, following the face of
        // uiRound, which moves from 56.4 to 61.4. The gear below is shifted by 4 px for the same
        // reason.
        drawCross(cl, 60, 57, 46, pal::white);
        R.add(U + "btn_close", cl, "close button (round, X)");
        Canvas clp = uiRound(120, pal::red, true);
        drawCross(clp, 60, 61, 46, pal::white);
        R.add(U + "btn_close_pressed", clp, "close button, pressed");
        Canvas st = uiRound(120, hex(0x8a8f99), false);
        drawGear(st, 60, 56, 34, hex(0xf3ede4));
        R.add(U + "btn_settings", st, "settings button (footer)");
        Canvas stp = uiRound(120, hex(0x8a8f99), true);
        drawGear(stp, 60, 60, 34, hex(0xf3ede4));
        R.add(U + "btn_settings_pressed", stp, "settings button, pressed");
        Canvas pl = uiButton(300, 130, pal::green, false);
        // A grown ink copy first, then the white triangle, because fill draws no outline of its
        // own.
        pl.fill(offset(polygon({{128, 34}, {128, 90}, {178, 62}}), 4), pal::ink);
        pl.fill(polygon({{128, 34}, {128, 90}, {178, 62}}), pal::white);
        R.add(U + "btn_play", pl, "play button (green, play triangle)", border(56, 56, 56, 56));
        Canvas vd = uiButton(300, 130, pal::blue, false);
        drawIconGlyph(vd, "video", 150, 60, 40);
        R.add(U + "btn_video", vd, "watch-video button (blue, camera)", border(56, 56, 56, 56));
        for (int p = 0; p < 2; ++p) {
            Canvas dr = uiRound(180, hex(0xf29a2e), p == 1);
            // Crate and arrow hang on this one value, so they sink together by 6 px. The face of a
            // 180 px round button moves 0.7 * 10.8 = 7.6 px.
            float y = p ? 92.0f : 86.0f;
            drawCrate(dr, 90, y - 14, 26);
            dr.fill(offset(polygon({{90, y + 44}, {68, y + 20}, {112, y + 20}}), 3), pal::ink);
            dr.fill(polygon({{90, y + 44}, {68, y + 20}, {112, y + 20}}), pal::white);
            R.add(U + (p ? "btn_drop_pressed" : "btn_drop"), dr,
                  p ? "drop-block button, pressed" : "drop-block button (shown while carrying)");
        }
        Canvas pa(64, 80);
        // The tip is at (32, 76) near the bottom of the 80 px image. The pivot of (0.5, 0),
        // measured from the bottom-left, therefore lets the arrow be placed by the spot it points
        // at.
        Shape ar = polygon({{32, 76}, {6, 46}, {20, 46}, {20, 6}, {44, 6}, {44, 46}, {58, 46}});
        // Shrunk by 2 px so that the outline fits: the shaft and head come within 6 px of the
        // image edge.
        blob(pa, offset(ar, -2), hex(0xffc83a), 3, 1);
        R.add(U + "pointer_arrow", pa, "bobbing pointer arrow (points down; over the drop button)",
              {std::array<float, 2>{0.5f, 0.0f}, std::nullopt, std::nullopt});
    }

    // Check and submit.
    for (int on = 0; on < 2; ++on)
        for (int en = 0; en < 2; ++en) {
            // The two loops give four sprites: check_on, check_off and the same names with
            // _disabled. The box is identical in size and place in all of them, so changing state
            // moves nothing.
            Canvas c(120, 120);
            Col rim = en ? hex(0x5cb84a) : pal::grey;
            blob(c, rrect(60, 58, 48, 48, 16), en ? pal::cream : hex(0xe8e2da), 4, 1);
            c.fill(ringOf(rrect(60, 58, 40, 40, 12), 4), withA(rim, 0.8f));
            if (on) drawCheck(c, 61, 57, 52, en ? hex(0x4fb33a) : hex(0x9a948e));
            std::string nm = std::string("check_") + (on ? "on" : "off") + (en ? "" : "_disabled");
            R.add(U + nm, c,
                  std::string("check button, ") + (on ? "checked" : "unchecked") + (en ? "" : ", disabled"));
        }
    {
        Canvas on = uiButton(300, 130, pal::green, false);
        drawCheck(on, 150, 58, 64, pal::white);
        R.add(U + "submit_active", on, "submit button, can be pressed", border(56, 56, 56, 56));
        Canvas off = uiButton(300, 130, pal::grey, false);
        drawCheck(off, 150, 58, 64, hex(0xe8e2da));
        R.add(U + "submit_inactive", off, "submit button, disabled", border(56, 56, 56, 56));
    }

    // Stars and flare.
    {
        // Gold and grey stars use the same centre, radius and outline, so one can be swapped for
        // or faded into the other in place.
        Canvas g(128, 128), s(128, 128);
        drawStar(g, 64, 64, 56, true, 5);
        drawStar(s, 64, 64, 56, false, 5);
        R.add(U + "star_gold", g, "star, earned (reward, level stars)");
        R.add(U + "star_grey", s, "star, not earned");
        Canvas g2(64, 64), s2(64, 64);
        drawStar(g2, 32, 32, 28, true, 3);
        drawStar(s2, 32, 32, 28, false, 3);
        R.add(U + "star_small_gold", g2, "small star, earned (header, markers)");
        R.add(U + "star_small_grey", s2, "small star, not earned");
        Canvas fl(256, 256);
        // Twelve rays 30 degrees apart, as 0.5236 is pi / 6. Each is 0.24 rad or about 14 degrees
        // wide, which leaves gaps of about 16 degrees.
        for (int i = 0; i < 12; ++i) {
            float a = float(i) * 0.5236f;
            Shape ray = polygon({{128, 128},
                                 {128 + std::cos(a - 0.12f) * 128, 128 + std::sin(a - 0.12f) * 128},
                                 {128 + std::cos(a + 0.12f) * 128, 128 + std::sin(a + 0.12f) * 128}});
            // The outer edge of the triangle lies at 128 * cos(0.12) = 127 px, beyond the circle
            // of 126, so the cut turns a straight end into a round one. The colour fades to
            // nothing at 128, which hides the edge.
            fl.fill(ray & circle(128, 128, 126),
                    radial(128, 128, 128, withA(hex(0xfff3a0), 0.8f), withA(hex(0xffd23a), 0.0f)));
        }
        fl.fill(circle(128, 128, 60),
                radial(128, 128, 60, withA(pal::white, 0.9f), withA(hex(0xfff3a0), 0.0f)));
        R.add(U + "flare", fl, "flare behind stars and rewards (rotate it slowly)");
        for (int a = 0; a < 2; ++a) {
            Canvas v(96, 96);
            drawStar(v, 44, 46, 38, a == 1, 4);
            Style bs;
            bs.base = a ? pal::blue : pal::grey;
            bs.outline = 2.5f;
            // The badge goes over the lower right of the star, and its colour changes along with
            // the star so that the state shows in both.
            blob(v, circle(72, 72, 16), bs);
            v.fill(polygon({{67, 64}, {67, 80}, {80, 72}}), pal::white);
            R.add(U + (a ? "video_star_active" : "video_star_inactive"), v,
                  a ? "video star, earned (header)" : "video star, not earned (header)");
        }
    }

    // Icons.
    for (const char* ic :
         {"coins", "health", "lemon", "apple", "orange", "xp", "video", "lock", "check", "cross", "attack",
          "armor", "turns", "oxygen", "key", "timer", "settings", "map", "star"})
        R.add(U + "icon_" + ic, icon(128, ic), std::string("icon: ") + ic);
    // Drawn afresh at 64 px rather than scaled down from 128, so the minimum outline of 2 px still
    // applies and details stay crisp.
    for (const char* ic : {"coins", "health", "lemon", "apple", "orange", "xp"})
        R.add(U + "icon_" + ic + "_small", icon(64, ic), std::string("small icon (64): ") + ic);

    // Footer.
    {
        Canvas f(256, 220);
        // Wider than the image, from x -12 to 268, and down to y 240 of 220. The sides and the
        // bottom run off the canvas, so the bar sits flush with the screen edge and shows an
        // outline just at the top.
        Shape s = rrect(128, 130, 140, 110, 40);
        // Moved up instead of down, as the part of the screen the bar rises above lies over it.
        f.fill(move(s, 0, -4), withA(pal::shadow, 0.25f), 8);
        f.fill(offset(s, 3), inkFor(hex(0x7e4f2c)));
        f.fill(s, vgrad(20, hex(0xa36a3c), 220, hex(0x7e4f2c)));
        f.fill(s - move(s, 0, 8), withA(hex(0xe0a86a), 0.8f));
        // The top border of 80 is larger than the others to keep the rounded upper edge, its
        // outline and the light strip out of the stretched area.
        R.add(U + "footer_bg", f, "footer bar background (stretch across the screen)",
              border(60, 60, 60, 80));
        // The same wood hanging from the top of the screen: the world map's top bar.
        Canvas t(256, 220);
        // The footer shape placed the other way: y -20 to 200, so it runs off the top and leaves
        // 20 px below for outline and shadow. The larger border is at the bottom for this one.
        Shape ts = rrect(128, 90, 140, 110, 40);
        t.fill(move(ts, 0, 6), withA(pal::shadow, 0.25f), 8);
        t.fill(offset(ts, 3), inkFor(hex(0x7e4f2c)));
        t.fill(ts, vgrad(0, hex(0xa36a3c), 200, hex(0x7e4f2c)));
        t.fill(ts - move(ts, 0, -8), withA(hex(0x5e3a1f), 0.6f));
        R.add(U + "topbar_bg", t, "world map top bar background (stretch across the screen)",
              border(60, 80, 60, 60));
        // The first text becomes part of the sprite name, the second selects the drawing. They
        // differ for the world map, whose glyph is called map.
        for (auto [tab, glyph] : {std::pair{"worldmap", "map"}, std::pair{"merge", "merge"},
                                  std::pair{"skills", "skills"}, std::pair{"dungeon", "dungeon"}}) {
            Canvas n = icon(160, glyph);
            R.add(U + "tab_" + tab, n, std::string("footer tab ") + tab + ", normal");
            Canvas h(160, 160);
            // The glow fades out at its own radius, so no edge shows; the solid disc then covers
            // its middle.
            h.fill(circle(80, 80, 78),
                   radial(80, 80, 78, withA(hex(0xfff3a0), 0.95f), withA(hex(0xffd23a), 0.0f)));
            blob(h, circle(80, 82, 62), hex(0xffd86a), 3, 0.6f);
            Canvas g = icon(150, glyph);
            // The 150 px glyph is centred at (80, 75), 5 px higher and slightly smaller than in
            // the normal tab, so a selected tab seems to lift.
            h.blit(g, 5, 0);
            R.add(U + "tab_" + tab + "_hover", h, std::string("footer tab ") + tab + ", selected");
        }
    }

    // Header bars.
    {
        Canvas hb(256, 170);
        // Covers y -40 to 160 and runs off the top and both sides, so just the lower edge with its
        // corners is seen.
        Shape s = rrect(128, 60, 140, 100, 44);
        hb.fill(move(s, 0, 6), withA(pal::shadow, 0.3f), 8);
        hb.fill(offset(s, 3), inkFor(hex(0x4a9fe0)));
        hb.fill(s, vgrad(0, hex(0x6fc0f5), 160, hex(0x3f8fd8)));
        // Intersecting with the bar keeps this darker strip, y 140 to 160, inside the rounded
        // lower corners.
        hb.fill(s & rrect(128, 150, 140, 10, 0), withA(hex(0x2a6aa8), 0.5f));
        R.add(U + "header_bg", hb, "match header background (top of the screen)", border(60, 60, 60, 40));
        Canvas bb(200, 48);
        blob(bb, rrect(100, 23, 94, 17, 17), hex(0x4a3a44), 3, 0.6f);
        bb.fill(rrect(100, 24, 90, 13, 13), hex(0x2e2230));
        R.add(U + "bar_bg", bb, "progress bar trough", border(24, 20, 24, 20));
        for (auto [nm, col] : {std::pair{"green", hex(0x6cc644)}, std::pair{"gold", hex(0xf9c431)},
                               std::pair{"blue", hex(0x5ab0f5)}, std::pair{"red", hex(0xef4b5a)}}) {
            Canvas f(200, 36);
            // Starts at x 4 with radius 14, so the round end stops at 18, exactly the side border
            // given below. A narrower border would stretch the curve.
            Shape fs = rrect(100, 18, 96, 14, 14);
            f.fill(fs, vgrad(4, lighten(col, 0.25f), 32, darken(col, 0.1f)));
            f.fill(rrect(100, 12, 88, 4, 4), withA(pal::white, 0.45f));
            // The pivot at the left middle makes the bar grow to the right when its x scale
            // changes; with the default centre it would grow both ways.
            R.add(U + "bar_fill_" + nm, f,
                  std::string("progress bar fill, ") + nm + " (scale x from the left pivot, or 9-slice)",
                  {std::array<float, 2>{0.0f, 0.5f}, std::array<int, 4>{18, 14, 18, 14}, std::nullopt});
        }
        Canvas be(36, 36);
        // White fading to transparent white, so the glow does not turn grey towards its rim on a
        // dark trough.
        be.fill(circle(18, 18, 14), radial(18, 18, 14, withA(pal::white, 0.95f), withA(pal::white, 0.0f)));
        be.fill(circle(18, 18, 5), pal::white);
        R.add(U + "bar_end", be, "glowing cap at the end of a filling bar");
        Canvas gs(140, 140);
        blob(gs, circle(70, 68, 60), pal::cream, 4, 1);
        gs.fill(ringOf(circle(70, 68, 52), 4), withA(pal::honey, 0.7f));
        R.add(U + "goal_slot_bg", gs, "goal slot in the header (icon sits inside)");
        Canvas am(140, 60);
        blob(am, rrect(70, 28, 64, 22, 22), hex(0x4a3a44), 3, 0.5f);
        R.add(U + "amount_bg", am, "dark pill behind an amount text", border(28, 28, 28, 28));
        Canvas tm(240, 90);
        blob(tm, rrect(120, 43, 112, 36, 36), pal::cream, 4, 1);
        // The clock face reaches about x 70 plus its outline. The left border of 90 keeps it in
        // the unstretched part while the box widens for longer text.
        drawIconGlyph(tm, "timer", 48, 43, 28);
        R.add(U + "timer_bg", tm, "timer box (clock at the left, text at the right)", border(90, 40, 40, 40));
    }

    // Loading screen.
    {
        Canvas lb(600, 64);
        blob(lb, rrect(300, 30, 292, 24, 24), hex(0x4a3a44), 4, 0.8f);
        lb.fill(rrect(300, 31, 286, 18, 18), hex(0x2e2230));
        R.add(U + "loading_bar_bg", lb, "loading bar trough", border(32, 30, 32, 30));
        Canvas lf(580, 40);
        lf.fill(rrect(290, 20, 288, 18, 18), vgrad(2, hex(0xa6ec6a), 38, hex(0x4fb33a)));
        // Slanted stripes 20 px wide at a step of 44, shifted 30 px to the left over the height of
        // 40. The first and last run past the ends; intersecting with the bar trims them to its
        // round caps.
        for (int i = 0; i < 14; ++i)
            lf.fill(rrect(290, 20, 288, 18, 18) & polygon({{float(i) * 44, 0},
                                                           {float(i) * 44 + 20, 0},
                                                           {float(i) * 44 - 10, 40},
                                                           {float(i) * 44 - 30, 40}}),
                    withA(pal::white, 0.18f));
        lf.fill(rrect(290, 12, 276, 4, 4), withA(pal::white, 0.4f));
        // Same left pivot as the other bar fills. The side border of 22 covers the 2 px margin
        // plus the radius of 18.
        R.add(U + "loading_bar_fill", lf, "loading bar fill (ProgressBarSlider; fill amount or scale x)",
              {std::array<float, 2>{0.0f, 0.5f}, std::array<int, 4>{22, 18, 22, 18}, std::nullopt});
        Canvas logo(640, 300);
        // A fixed seed for the wobble keeps the leafy edge the same on each run. Shadow, outline
        // and fill below reuse this one shape, so the irregular edge matches in all three.
        Shape hedge = wobble(rrect(320, 170, 290, 100, 80), 5, 0.05f, 3u);
        logo.fill(move(hedge, 0, 10), withA(pal::shadow, 0.3f), 10);
        logo.fill(offset(hedge, 4), inkFor(pal::hedgeDark));
        logo.fill(hedge, vgrad(70, hex(0x6cc05a), 270, hex(0x3f9440)));
        logo.speckle(offset(hedge, -6), withA(hex(0x8ed366), 0.8f), 14, 4, 8u);
        drawLabel(logo, "MAZ", 320, 166, 150, hex(0xffd23a), 7);
        // Blitted at double size after the label, so the figure stands in front of the hedge and
        // the lettering.
        Canvas hero = drawHero(7);
        logo.blit(hero, 500, 10, 2.0f, 2.0f);
        R.add(U + "logo", logo, "game logo (loading screen, intro)");
    }

    // Tutorial.
    {
        Canvas b(240, 160);
        // The lower edge is at y 146 of 160, so the bottom corners end 14 + 36 = 50 px up, just
        // within the border of 50.
        Shape s = rrect(120, 78, 110, 68, 36);
        b.fill(move(s, 0, 5), withA(pal::shadow, 0.25f), 6);
        b.fill(offset(s, 3.5f), pal::ink);
        b.fill(s, vgrad(10, hex(0xffffff), 150, hex(0xf6efe2)));
        R.add(U + "tutorial_bubble", b, "tutorial speech bubble (9-slice; add tutorial_bubble_tail under it)",
              border(50, 50, 50, 50));
        Canvas t(60, 50);
        Shape tail = polygon({{8, 0}, {52, 0}, {20, 46}});
        // The outline is cut off above y 4, so no dark line crosses the place where the tail joins
        // the bubble.
        t.fill(offset(tail, 3.5f) & rrect(30, 27, 30, 23, 0), pal::ink);
        t.fill(tail, hex(0xf6efe2));
        // This strip at the top paints over the outline of the bubble when the tail overlaps it.
        // Its colour is the last one of the bubble's gradient; change both together, or the joint
        // becomes visible.
        t.fill(rrect(30, 0, 26, 2, 0), hex(0xf6efe2));
        R.add(U + "tutorial_bubble_tail", t, "tail of the tutorial bubble (pivot at its top)",
              {std::array<float, 2>{0.5f, 1.0f}, std::nullopt, std::nullopt});
        Canvas cc(256, 256);
        // Painted from wide to narrow: a soft glow, the yellow ring, then a white line in the
        // middle. The centre stays transparent so the piece being pointed out can be seen through
        // it.
        cc.fill(ringOf(circle(128, 128, 112), 26),
                radial(128, 128, 128, withA(hex(0xfff3a0), 0.0f), withA(hex(0xffd23a), 0.5f)), 4);
        cc.fill(ringOf(circle(128, 128, 110), 10), hex(0xffd23a));
        cc.fill(ringOf(circle(128, 128, 110), 4), pal::white);
        for (int i = 0; i < 16; ++i) {
            // Sixteen dots at steps of 22.5 degrees, as 0.3927 is pi / 8, placed on the same 110
            // px radius as the rings.
            float a = float(i) * 0.3927f;
            cc.fill(circle(128 + std::cos(a) * 110, 128 + std::sin(a) * 110, 4), hex(0xff8c3a));
        }
        R.add(U + "tutorial_circle", cc, "tutorial highlight circle around a piece");
        Canvas hand(128, 128);
        Shape palm = rrect(68, 86, 30, 30, 14);
        Shape finger = capsule(56, 68, 56, 18, 10);
        Shape fingers = capsule(70, 64, 70, 46, 9) | capsule(84, 66, 84, 50, 9) | capsule(96, 72, 96, 58, 8);
        Shape thumb = capsule(40, 86, 28, 70, 9);
        Style hs;
        hs.base = hex(0xffd9b8);
        hs.outline = 4;
        // The fingers are joined with a plain union, which keeps the notches between them, and the
        // thumb is blended in smoothly. Drawing them as one shape avoids outlines running across
        // the palm.
        blob(hand, smoothUnion(palm | finger | fingers, thumb, 6), hs);
        hand.fill(rrect(68, 114, 30, 8, 4), hex(0x3fa9f5));
        // The pivot is at the fingertip: 0.44 * 128 = 56 matches the x of the raised finger, and
        // 0.86 * 128 = 110 from the bottom is y 18, its upper end. Moving the finger means
        // updating these numbers.
        R.add(U + "pointer_hand", hand,
              "pointing hand for tutorials and the merge board (fingertip at the top)",
              {std::array<float, 2>{0.44f, 0.86f}, std::nullopt, std::nullopt});
    }

    // Joystick.
    {
        Canvas jb(256, 256);
        jb.fill(circle(128, 128, 120), withA(hex(0x2a1a28), 0.35f));
        jb.fill(ringOf(circle(128, 128, 116), 8), withA(pal::white, 0.7f));
        for (int i = 0; i < 4; ++i) {
            float a = float(i) * 1.5708f;
            float x = 128 + std::cos(a) * 92, y = 128 + std::sin(a) * 92;
            // The arrowhead is built pointing right and turned about its own centre by the angle
            // at which it sits, so the four arrows point outwards.
            jb.fill(rotate(polygon({{x + 12, y}, {x - 8, y - 14}, {x - 8, y + 14}}), x, y, a),
                    withA(pal::white, 0.8f));
        }
        R.add(U + "joystick_base", jb, "joystick base (semi-transparent)");
        Canvas jh(128, 128);
        Style hs;
        hs.base = hex(0xfff4dc);
        hs.outline = 4;
        // The handle has its own canvas so it can move freely over the base; a radius of 52
        // against 120 leaves room for travel.
        blob(jh, circle(64, 62, 52), hs);
        jh.fill(circle(64, 62, 30), withA(pal::honey, 0.5f));
        R.add(U + "joystick_handle", jh, "joystick handle");
    }

    // App and notification icons.
    {
        R.folderNotes["MAZ/Images/App/"] = "application icons (not loaded by the game itself)";
        Canvas ai(512, 512);
        Shape s = rrect(256, 256, 240, 240, 96);
        ai.fill(s, vgrad(0, hex(0x9fe07a), 512, hex(0x4fa447)));
        for (int i = 0; i < 4; ++i) {
            // Gives rings of 200, 152, 104 and 56 from the middle, with corners that shrink in
            // proportion. The box taken away at the top of each opens a gap 60 px wide, which
            // makes the rings read as a maze.
            float r = 200 - float(i) * 48;
            ai.fill(ringOf(rrect(256, 256, r, r, r * 0.35f), 20) - rrect(256, 256 - r, 30, 30, 0),
                    withA(hex(0x2f7236), 0.5f));
        }
        Canvas hero = drawHeroPortrait(300);
        // Half of 300 added to 106 is 256, so a portrait of that width is centred across the icon.
        // It covers the inner rings.
        ai.blit(hero, 106, 120);
        R.add("MAZ/Images/App/app_icon", ai, "application icon (512)");
        Canvas ni(192, 192);
        ni.fill(circle(96, 96, 92), vgrad(0, hex(0xffd86a), 192, hex(0xf29a2e)));
        Canvas gift = drawHeroPortrait(150);
        // Centred across in the same way: 21 + 75 = 96. The star is added last so that it stays in
        // front.
        ni.blit(gift, 21, 30);
        drawStar(ni, 150, 42, 30, true, 4);
        R.add("MAZ/Images/App/icon_login_reminder", ni,
              "large icon of the daily login reminder notification (app resource \"icon_login_reminder\")");
    }
}

} // namespace art
