#pragma once
// The light-beam kit, visual only: an emitter makes a beam that runs along its local up, bounces
// off mirrors (at most anz_maxBeam times) and lights the receivers it reaches. Nothing reads a
// receiver: the kit changes no rule of the maze.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "maze/MazeLayers.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace maz {

class GameObject;
class LineRenderer;
class SpriteRenderer;

class BeamScript : public Component {
    MAZ_COMPONENT(BeamScript, Component)
public:
    int anz_maxBeam = 8;
    uint32_t layerMask = 0;
    int mirrorLayer = kMirrorLayer;
    int receiverLayer = kReceiverLayer;
    Ref<LineRenderer> _lr;
    int beamCounter = 0;
    Vec2 reflection;
    bool isActive = false;

    static constexpr float kMissLength = 5; // a beam that hits nothing is drawn this long

    void Awake() override;
    void Update() override;
    // Traces the beam now (Update does it every frame).
    void Trace();

private:
    void TraceFrom(Vec2 from, Vec2 direction, std::vector<Vec3>& points);
};

class EmitterScript : public Component {
    MAZ_COMPONENT(EmitterScript, Component)
public:
    std::string beamTemplate = "Maze/Beam";
    int maxReflections = 8; // handed to the beam as its anz_maxBeam
    Ref<BeamScript> beam;

    void Start() override;
};

class ReceiverScript : public Component {
    MAZ_COMPONENT(ReceiverScript, Component)
public:
    bool signalReceived = false; // a beam hit it since its last frame
    bool isActive = false;       // lit
    // The pictures of the two states (optional).
    Ref<GameObject> litPicture;

    void Update() override;
};

} // namespace maz
