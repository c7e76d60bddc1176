// Reading a rectangle of the drawn frame at once gives what reading it pixel by pixel gives, rows
// from the bottom, with transparent pixels where the rectangle leaves the screen.
#include "RenderTestSupport.hpp"

namespace maz::test {
namespace {

TEST(ReadPixels, ARectangleReadsAsItsPixelsOneByOne) {
    auto g = Graphics::CreateOffscreen(20, 12);
    ASSERT_TRUE(g);
    g->BeginFrame(kGrey);
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vec2 red[4] = {{0, 0}, {6, 0}, {6, 4}, {0, 4}};        // bottom-left corner
    const Vec2 blue[4] = {{15, 8}, {20, 8}, {20, 12}, {15, 12}}; // top-right corner
    g->DrawQuad(nullptr, red, uvs, kRed);
    g->DrawQuad(nullptr, blue, uvs, kBlue);
    g->EndFrame();
    struct Box {
        int x, y, w, h;
    };
    for (Box b :
         {Box{0, 0, 20, 12}, Box{4, 2, 5, 3}, Box{-3, -2, 8, 6}, Box{17, 10, 6, 5}, Box{30, 30, 2, 2}}) {
        SCOPED_TRACE(std::to_string(b.x) + "," + std::to_string(b.y) + " " + std::to_string(b.w) + "x" +
                     std::to_string(b.h));
        const std::vector<Color> px = g->ReadPixels(b.x, b.y, b.w, b.h);
        ASSERT_EQ(px.size(), static_cast<size_t>(b.w * b.h));
        for (int row = 0; row < b.h; ++row)
            for (int col = 0; col < b.w; ++col) {
                const Color want = g->ReadPixel(b.x + col, b.y + row);
                const Color got = px[static_cast<size_t>(row * b.w + col)];
                EXPECT_TRUE(Near(got, want) && std::abs(got.a - want.a) < 0.02f)
                    << "at " << col << "," << row << " got " << got.r << " " << got.g << " " << got.b << " "
                    << got.a << " want " << want.r << " " << want.g << " " << want.b << " " << want.a;
            }
    }
    EXPECT_TRUE(Near(g->ReadPixels(0, 0, 1, 1)[0], kRed));
    EXPECT_TRUE(Near(g->ReadPixels(19, 11, 1, 1)[0], kBlue));
}

} // namespace
} // namespace maz::test
