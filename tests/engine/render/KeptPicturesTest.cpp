// Pictures the offscreen backend keeps between frames: what a caller bakes, and the tiles it scales
// once and copies afterwards.
#include "RenderTestSupport.hpp"

namespace maz::test {
namespace {

constexpr int kW = 40, kH = 30;

std::unique_ptr<Graphics> Target() {
    auto g = Graphics::CreateOffscreen(kW, kH);
    EXPECT_TRUE(g);
    return g;
}

void Quad(Graphics& g, const Sprite* s, Rect r, Color c) {
    const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    g.DrawQuad(s, corners, uvs, c);
}

// A kept picture holds what was drawn into it in its own pixels (origin bottom-left), comes back
// 1:1 where it is put, shows what is under its see-through part, and leaves the screen as it was:
// a quad drawn after baking lands where it would have without the bake.
TEST(KeptPictures, HoldWhatWasDrawnAndLeaveTheScreenAlone) {
    auto g = Target();
    const Graphics::CacheKey key{Graphics::NewCacheOwner(), 7};
    g->BeginFrame(kGrey);
    ASSERT_TRUE(g->BeginCached(key, 10, 6));
    EXPECT_EQ(g->Width(), 10);             // draws use the picture's pixels
    Quad(*g, nullptr, {0, 0, 5, 6}, kRed); // left half red, right half left clear
    g->EndCached();
    EXPECT_EQ(g->Width(), kW);
    EXPECT_TRUE(g->HasCached(key, 10, 6));
    EXPECT_FALSE(g->HasCached(key, 10, 7));
    Quad(*g, nullptr, {30, 20, 4, 4}, kBlue);
    ASSERT_TRUE(g->DrawCached(key, 12, 3));
    g->EndFrame();
    EXPECT_TRUE(Near(g->ReadPixel(12, 3), kRed));
    EXPECT_TRUE(Near(g->ReadPixel(16, 8), kRed));
    EXPECT_TRUE(Near(g->ReadPixel(17, 3), kGrey)); // the clear half
    EXPECT_TRUE(Near(g->ReadPixel(11, 3), kGrey));
    EXPECT_TRUE(Near(g->ReadPixel(12, 9), kGrey));
    EXPECT_TRUE(Near(g->ReadPixel(31, 21), kBlue));
    EXPECT_TRUE(Near(g->ReadPixel(29, 21), kGrey));

    // A picture half off screen is cut, not moved.
    g->BeginFrame(kGrey);
    ASSERT_TRUE(g->DrawCached(key, -3, kH - 2));
    g->EndFrame();
    EXPECT_TRUE(Near(g->ReadPixel(0, kH - 1), kRed));
    EXPECT_TRUE(Near(g->ReadPixel(2, kH - 1), kGrey));
}

// Pictures not drawn for a while go, and forgetting an owner drops its pictures only.
TEST(KeptPictures, GoWhenUnusedOrForgotten) {
    auto g = Target();
    const uint64_t a = Graphics::NewCacheOwner(), b = Graphics::NewCacheOwner();
    g->BeginFrame(kGrey);
    for (uint64_t owner : {a, b})
        for (uint32_t part : {0u, 1u}) {
            ASSERT_TRUE(g->BeginCached({owner, part}, 4, 4));
            g->EndCached();
        }
    g->EndFrame();
    EXPECT_EQ(g->CachedCount(), 4);
    EXPECT_EQ(g->CachedBytes(), 4u * 4 * 4 * 4);
    g->ForgetCached(a);
    EXPECT_FALSE(g->HasCached({a, 0}, 4, 4));
    EXPECT_TRUE(g->HasCached({b, 0}, 4, 4));
    for (int frame = 0; frame < Graphics::kCachedFrames + 1; ++frame) {
        g->BeginFrame(kGrey);
        g->DrawCached({b, 1}, 0, 0); // in use
        g->EndFrame();
    }
    EXPECT_FALSE(g->HasCached({b, 0}, 4, 4));
    EXPECT_TRUE(g->HasCached({b, 1}, 4, 4));
    EXPECT_EQ(g->CachedCount(), 1);
}

// Tiles of a sheet come out texel for texel however they are drawn: scaled, mirrored, tinted,
// half off screen, over what is under their see-through texels; the first frame (copied directly),
// the second (its picture is made) and the third (the picture is copied).
TEST(KeptPictures, TilesLookTheSameEveryFrame) {
    ScratchAssets assets;
    // A 4x2 sheet of 2x2 tiles; tile 0 has a red, a green, a blue and a half-clear white texel.
    const uint8_t R[4] = {255, 0, 0, 255}, G[4] = {0, 255, 0, 255}, B[4] = {0, 0, 255, 255},
                  W[4] = {255, 255, 255, 128};
    std::vector<uint8_t> px(4 * 2 * 4, 0);
    auto put = [&](int x, int y, const uint8_t* c) { std::copy(c, c + 4, px.begin() + (y * 4 + x) * 4); };
    put(0, 0, R), put(1, 0, G), put(0, 1, B), put(1, 1, W); // rows from the top
    put(2, 0, G), put(3, 0, G), put(2, 1, G), put(3, 1, G);
    SpritePtr sheet = Resources::CreateSprite("sheet", 4, 2, px.data());
    const Rect tile0{0, 0, 0.5f, 1};
    const Color halfWhiteOverGrey{0.75f, 0.75f, 0.75f, 1};

    struct Case {
        const char* name;
        Rect pixels;
        Color tint;
        // expected colours at the tile's top-left, top-right, bottom-left and bottom-right quarter
        Color tl, tr, bl, br;
    } cases[] = {
        {"scaled", {4, 4, 10, 10}, Color::White(), kRed, kGreen, kBlue, halfWhiteOverGrey},
        {"odd size", {5, 3, 7, 9}, Color::White(), kRed, kGreen, kBlue, halfWhiteOverGrey},
        {"mirrored", {14, 4, -10, 10}, Color::White(), kGreen, kRed, halfWhiteOverGrey, kBlue},
        {"upside down", {4, 14, 10, -10}, Color::White(), kBlue, halfWhiteOverGrey, kRed, kGreen},
        {"tinted",
         {4, 4, 10, 10},
         Color{1, 0, 1, 1},
         kRed,
         Color::Black(),
         kBlue,
         Color{0.75f, 0.25f, 0.75f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = Target();
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(frame);
            g->BeginFrame(kGrey);
            g->DrawTile(sheet.get(), c.pixels, tile0, c.tint);
            g->EndFrame();
            const float x0 = std::min(c.pixels.x, c.pixels.x + c.pixels.w),
                        y0 = std::min(c.pixels.y, c.pixels.y + c.pixels.h);
            const float w = std::fabs(c.pixels.w), h = std::fabs(c.pixels.h);
            auto at = [&](float fx, float fy) {
                return g->ReadPixel(static_cast<int>(x0 + fx * w), static_cast<int>(y0 + fy * h));
            };
            EXPECT_TRUE(Near(at(0.1f, 0.9f), c.tl));
            EXPECT_TRUE(Near(at(0.9f, 0.9f), c.tr));
            EXPECT_TRUE(Near(at(0.1f, 0.1f), c.bl));
            EXPECT_TRUE(Near(at(0.9f, 0.1f), c.br));
            EXPECT_TRUE(Near(g->ReadPixel(static_cast<int>(x0) - 1, static_cast<int>(y0)), kGrey));
            EXPECT_TRUE(Near(g->ReadPixel(static_cast<int>(x0 + w), static_cast<int>(y0)), kGrey));
        }
    }

    // Half off the left edge: the texels that show stay where they were, not squeezed into the rest.
    auto g = Target();
    for (int frame = 0; frame < 3; ++frame) {
        g->BeginFrame(kGrey);
        g->DrawTile(sheet.get(), {-3, 4, 10, 10}, tile0, Color::White());
        g->EndFrame();
        SCOPED_TRACE(frame);
        EXPECT_TRUE(Near(g->ReadPixel(1, 12), kRed)); // columns -3..1 show the first texel
        EXPECT_TRUE(Near(g->ReadPixel(2, 12), kGreen));
        EXPECT_TRUE(Near(g->ReadPixel(6, 5), halfWhiteOverGrey));
        EXPECT_TRUE(Near(g->ReadPixel(7, 5), kGrey));
    }
}

// A sprite scaled through its picture (its opaque middle copied, its edge blended) gives the
// pixels the direct scaled copy of the first frame gave: plain, mirrored, tinted, see-through.
TEST(KeptPictures, ScaledSpritesLookTheSameThroughTheirPictures) {
    ScratchAssets assets;
    // 8x8: a red middle, a half-clear blue ring, a clear corner.
    std::vector<uint8_t> px(8 * 8 * 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            uint8_t* p = &px[static_cast<size_t>(y * 8 + x) * 4];
            const bool middle = x >= 2 && x < 6 && y >= 2 && y < 6;
            p[0] = middle ? 255 : 0;
            p[2] = middle ? 0 : 255;
            p[3] = middle ? 255 : (x == 0 && y == 0 ? 0 : 128);
        }
    SpritePtr sprite = Resources::CreateSprite("ringed", 8, 8, px.data());
    struct Case {
        const char* name;
        Vec2 corners[4];
        Color tint;
    } cases[] = {
        {"scaled", {{4, 3}, {28, 3}, {28, 27}, {4, 27}}, Color::White()},
        {"mirrored, odd size", {{29, 2}, {6, 2}, {6, 21}, {29, 21}}, Color::White()},
        {"tinted and half see-through",
         {{4.4f, 3.6f}, {31.4f, 3.6f}, {31.4f, 24.6f}, {4.4f, 24.6f}},
         Color{1, 0.6f, 0.3f, 0.5f}},
    };
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = Target();
        std::vector<Color> first;
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(frame);
            g->BeginFrame(kGrey);
            g->DrawQuad(sprite.get(), c.corners, uvs, c.tint);
            g->EndFrame();
            int differ = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const Color now = g->ReadPixel(x, y);
                    if (frame == 0)
                        first.push_back(now);
                    else if (!Near(now, first[static_cast<size_t>(y * kW + x)], 2.5f / 255))
                        ++differ;
                }
            EXPECT_EQ(differ, 0);
        }
        EXPECT_GT(std::count_if(first.begin(), first.end(), [](Color p) { return !Near(p, kGrey); }), 300);
    }
}

} // namespace
} // namespace maz::test
