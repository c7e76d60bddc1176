#pragma once
// The world map's camera: keeps the map's width on screen, follows vertical drags (one pixel moves
// the target 0.1 units, opposite to the finger) and eases toward the target, never showing space
// below the first sector or above the last. It opens with the next level to play in the middle of
// the screen (at the bottom of the map when nothing is played yet). While `inputBlocked` says so
// (a popup is open) the map does not follow the finger.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

#include <functional>
#include <vector>

namespace maz {

class Camera;
class WorldMapSceneComponent;
class WorldMapLevelCollection;
struct WorldMapDefinition;

class WorldMapCameraComponent : public Component {
    MAZ_COMPONENT(WorldMapCameraComponent, Component)
public:
    static constexpr float DragUnitsPerPixel = 0.1f;

    Ref<WorldMapSceneComponent> worldMapSceneComponent; // set by the screen
    std::function<bool()> inputBlocked;                 // set by the screen; empty: never
    // Screen pixels the interface covers across the top (the top bar); empty: none. The view may
    // rise that far past the map's top edge, so its last levels come out from under the bar.
    std::function<float()> coveredAtTop;
    bool dragging = false;
    Vec3 dragStart, dragMove, dragDelta, dragStartPosition, dragTargetPosition;
    Vec3 sceneMin, sceneMax, screenWorldMin, screenWorldMax;

    float sceneWidth() const { return sceneMax.x - sceneMin.x; }
    Vec3 screenWorldSize() const { return screenWorldMax - screenWorldMin; }

    void Fit(); // what Start does: the screen calls it before the camera's first draw
    // Where the view rests when it opens with a level at `levelY` next to play: the level in the
    // middle of the screen as far as the map (and the room under the top bar) allows.
    float OpeningY(float levelY) const;
    void Start() override;
    // The sectors (indices) the map's first frame shows on the current screen, placed as the
    // camera will place its view: known before the map is built, so their art can decode ahead.
    static std::vector<int> FirstViewSectors(const WorldMapDefinition& map,
                                             const WorldMapLevelCollection& played);
    void Update() override;

private:
    void FitAndMeasure();
    void Drag();
    void MoveTowardTarget();
    // Puts the next level to play in view once the markers are there; true when done.
    bool FocusNextLevel();
    float TopCoverUnits() const;
    float ClampedY(float y) const;

    Ref<Camera> _camera;
    bool _focused = false;
    bool _dragIgnored = false; // the press came while input was blocked
};

} // namespace maz
