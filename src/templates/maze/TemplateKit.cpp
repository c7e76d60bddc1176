/*
 * Creates child objects and attaches components for the maze templates. Child is the base step;
 * SpriteChild adds a renderer and a scale to it, and the key lock and the label backing are put
 * together from these. AddKeyLock and AddReceivers work from comma-separated map text, which Split
 * cuts up before each entry is parsed; entries that do not parse are dropped silently. The helpers
 * keep no state between calls.
 */
#include "templates/maze/TemplateKit.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "maze/MazeDepth.hpp"
#include "maze/decor/TextBackingComponent.hpp"
#include "maze/level/LevelMap.hpp"
#include "maze/pieces/ElementKeyComponent.hpp"
#include "maze/pieces/ElementKeyManagerComponent.hpp"
#include "maze/pieces/TriggerReceiveComponent.hpp"

#include <sstream>

namespace maz::kit {

GameObject* Child(Scene& s, GameObject* parent, const std::string& name, Vec3 local) {
    GameObject* g = s.CreateObject(name, parent);
    g->transform().SetLocalPosition(local);
    return g;
}

// An empty path gives a renderer without a picture, for pieces whose component holds the sprites.
SpriteRenderer* AddSprite(GameObject* g, const std::string& path, int sortingLayer) {
    auto* sr = g->AddComponent<SpriteRenderer>();
    if (!path.empty()) sr->sprite = Resources::LoadSprite(path);
    sr->sortingLayer = sortingLayer;
    return sr;
}

GameObject* SpriteChild(Scene& s, GameObject* parent, const std::string& name, const std::string& path,
                        Vec3 local, int sortingLayer, float scale) {
    GameObject* g = Child(s, parent, name, local);
    AddSprite(g, path, sortingLayer);
    g->transform().SetLocalScale({scale, scale, 1});
    return g;
}

AudioSource* AddSound(GameObject* g, const std::string& clip) {
    return g->AddComponent<AudioSource>(AudioClip::Load(clip));
}

namespace {
// Cuts at commas, trims spaces and tabs and drops blank entries: " RED, ,GOLD" gives "RED" and
// "GOLD", and an empty text gives an empty list.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream ss(text);
    std::string item;
    while (std::getline(ss, item, ',')) {
        size_t a = item.find_first_not_of(" \t"), b = item.find_last_not_of(" \t");
        if (a != std::string::npos) out.push_back(item.substr(a, b - a + 1));
    }
    return out;
}
} // namespace

void AddKeyLock(Scene& s, GameObject& piece, const std::string& needs, float above) {
    std::vector<KeyType> needed;
    for (auto& n : Split(needs))
        if (auto k = ParseEnum<KeyType>(n)) needed.push_back(*k);
    // Returns before anything is added, so a piece without needed keys carries neither lock nor
    // sockets.
    if (needed.empty()) return;
    auto* lock = piece.AddComponent<ElementKeyManagerComponent>();
    for (KeyType k : needed)
        lock->SetNeeded(k, true);
    // Needed sockets in a row above the piece; the others exist but stay hidden.
    const float step = 5.5f;
    int shown = 0;
    const int count = static_cast<int>(needed.size());
    // This list sets the order from left to right, not the order in the map: "GOLD,RED" puts RED
    // at -2.75 and GOLD at 2.75. Three different keys stand at -5.5, 0 and 5.5. A key that is not
    // needed gets its socket at x 0 and takes no place in the row.
    for (KeyType k : {KeyType::SILVER, KeyType::LILAC, KeyType::RED, KeyType::GOLD, KeyType::GREEN}) {
        bool need = lock->Needed(k);
        float x = need ? (static_cast<float>(shown) - (count - 1) * 0.5f) * step : 0;
        if (need) ++shown;
        GameObject* socket = SpriteChild(s, &piece, "KeySocket_" + std::string(EnumName(k)), "",
                                         {x, above, -0.02f}, kStandingSortingLayer, 0.4f);
        auto* ek = socket->AddComponent<ElementKeyComponent>();
        ek->_keyType = k;
        // The lock gets a socket object for all five key types, needed or not.
        lock->SocketObject(k) = socket;
    }
}

// Call this after the label's layer and order are set, because both are copied here once. A label
// without a TextMesh is left unchanged.
void AddTextBacking(Scene& s, GameObject& label) {
    auto* text = label.GetComponent<TextMesh>();
    if (!text) return;
    GameObject* pill = Child(s, &label, "Backing", {0, 0, 0.01f});
    SpriteRenderer* sr = AddSprite(pill, "MAZ/Images/UI/amount_bg", text->sortingLayer);
    // One order below the text on the same layer, so the pill is drawn behind the letters.
    sr->orderInLayer = text->orderInLayer - 1;
    sr->color = {1, 1, 1, 0.85f};
    auto* backing = label.AddComponent<TextBackingComponent>();
    backing->text = text;
    backing->backing = sr;
}

// Adds one receiver per readable pair, so a piece can answer the same signal in several ways:
// "BLUE:OPEN_DOOR,BLUE:CLOSE_DOOR" adds two.
void AddReceivers(GameObject& piece, const std::string& list) {
    for (auto& item : Split(list))
        if (auto pair = ParseSignalPair(item)) {
            auto* r = piece.AddComponent<TriggerReceiveComponent>();
            r->signalType = static_cast<SignalType>(pair->signal);
            r->triggerType = static_cast<TriggerType>(pair->trigger);
        }
}

} // namespace maz::kit
