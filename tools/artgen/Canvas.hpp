// Tiny vector-ish painter for the art generator: shapes are signed distance
// fields (negative inside, in pixels), painted with analytic anti-aliasing
// onto a float RGBA canvas (premultiplied alpha). Everything is deterministic.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct Col {
    float r = 0, g = 0, b = 0, a = 1;
};

Col hex(uint32_t rgb, float a = 1.0f);
Col mix(Col a, Col b, float t);
Col lighten(Col c, float t); // towards white
Col darken(Col c, float t);  // towards black
Col withA(Col c, float a);

struct Box {
    float x0 = -1e9f, y0 = -1e9f, x1 = 1e9f, y1 = 1e9f;
    Box grow(float k) const { return {x0 - k, y0 - k, x1 + k, y1 + k}; }
};
Box unite(Box a, Box b);
Box intersect(Box a, Box b);

struct Shape {
    std::function<float(float, float)> d;
    Box box;
    float operator()(float x, float y) const { return d(x, y); }
};

// Primitives (pixel coordinates, y down).
Shape circle(float cx, float cy, float r);
Shape ellipse(float cx, float cy, float rx, float ry);
Shape rrect(float cx, float cy, float hw, float hh, float r);
Shape capsule(float ax, float ay, float bx, float by, float r);
Shape polygon(std::vector<std::pair<float, float>> pts);
Shape star(float cx, float cy, float R, float r, int n, float rot = 0);
Shape regular(float cx, float cy, float R, int n, float rot = 0);
Shape heart(float cx, float cy, float s);
Shape halfplane(float nx, float ny, float c);                        // inside where nx*x+ny*y < c
Shape arc(float cx, float cy, float r, float a0, float a1, float w); // angles in radians

// Combinators.
Shape operator|(const Shape& a, const Shape& b); // union
Shape operator&(const Shape& a, const Shape& b); // intersection
Shape operator-(const Shape& a, const Shape& b); // subtraction
Shape offset(const Shape& a, float k);           // grow (k>0) or shrink
Shape ringOf(const Shape& a, float w);           // outline band of width w around the edge
Shape move(const Shape& a, float dx, float dy);
Shape rotate(const Shape& a, float cx, float cy, float ang);
Shape scale(const Shape& a, float cx, float cy, float sx, float sy);
Shape wobble(const Shape& a, float amp, float freq, uint32_t seed);
Shape smoothUnion(const Shape& a, const Shape& b, float k);

using Paint = std::function<Col(float, float)>;
Paint solid(Col c);
Paint vgrad(float y0, Col c0, float y1, Col c1);
Paint hgrad(float x0, Col c0, float x1, Col c1);
Paint radial(float cx, float cy, float r, Col c0, Col c1);

// Deterministic hash noise in [0,1).
float hash01(int x, int y, uint32_t seed);
float valueNoise(float x, float y, uint32_t seed);

class Canvas {
public:
    Canvas() = default;
    Canvas(int w, int h);
    int w() const { return w_; }
    int h() const { return h_; }

    void fill(const Shape& s, const Paint& p, float soft = 1.0f, float alpha = 1.0f);
    void fill(const Shape& s, Col c, float soft = 1.0f) { fill(s, solid(c), soft); }
    // Paint only where the canvas already has alpha (keeps the silhouette).
    void fillAtop(const Shape& s, const Paint& p, float soft = 1.0f, float alpha = 1.0f);
    void clear(Col c);
    void blit(const Canvas& src, float dx, float dy, float sx = 1, float sy = 1, float alpha = 1.0f,
              bool flipX = false);
    void speckle(const Shape& area, Col c, float density, float size, uint32_t seed);
    Col at(int x, int y) const { return px_[size_t(y) * w_ + x]; }
    Canvas scaled(int nw, int nh) const; // box filter downscale
    bool savePng(const std::string& path) const;
    static Canvas loadPng(const std::string& path);
    void setPremul(int x, int y, Col c) { px_[size_t(y) * w_ + x] = c; }
    std::vector<uint8_t> rgba8() const; // straight alpha

private:
    int w_ = 0, h_ = 0;
    std::vector<Col> px_; // premultiplied
    void over(int x, int y, Col c, float cov);
};

// House style helpers: drop shadow, soft dark outline, gradient body and gloss.
struct Style {
    Col base;
    float outline = 3.0f;
    float shadow = 1.0f; // 0 = none
    float shadowDx = 0, shadowDy = 3.0f;
    float gloss = 0.35f;
    float shade = 0.25f;
    Col ink = hex(0x3b2a35);
    bool outlineTinted = true;
};
void blob(Canvas& c, const Shape& s, const Style& st);
void blob(Canvas& c, const Shape& s, Col base, float outline = 3.0f, float shadow = 1.0f);
Col inkFor(Col base);

} // namespace art
