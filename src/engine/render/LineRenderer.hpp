#pragma once
// A polyline of constant width (world units). Points are in world space, or in the object's local
// space when useWorldSpace is false (rings that move with their piece). Joints are mitred, so a
// ring of segments+1 points whose last point repeats the first closes without a notch.
#include "engine/render/Renderer.hpp"

#include <vector>

namespace maz {

class LineRenderer : public Renderer {
    MAZ_COMPONENT(LineRenderer, Renderer)
public:
    bool useWorldSpace = true;
    bool loop = false; // joins the last point back to the first
    float width = 0.1f;
    Color color = Color::White();

    int positionCount() const { return static_cast<int>(_points.size()); }
    void SetPositionCount(int count); // new points repeat the last one (or the origin)
    void SetPosition(int index, Vec3 point);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> points) { _points = std::move(points); }
    const std::vector<Vec3>& positions() const { return _points; }

    // The points in world space.
    std::vector<Vec3> WorldPoints() const;
    maz::Bounds Bounds() const override;
    void Draw(const RenderView& view) override;

private:
    std::vector<Vec3> _points;
};

} // namespace maz
