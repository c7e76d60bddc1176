/*
 * Builds a scene per test fixture and turns callbacks into strings that a test can compare in
 * order. Fixtures inherit PhysicsScene, place colliders with Box and Circle, attach Body or Record
 * where needed, then call Step. The recorders append to one shared log, so a single list shows the
 * order of events across objects. Lines logged while a test sets up stay there until it clears
 * them.
 */
#pragma once
// Small scene helpers for the physics tests: colliders on named objects and a component that logs
// every physics and pointer callback as "self:Kind(other)".
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <functional>
#include <string>
#include <vector>

namespace maz::test {

// A static local of an inline function is one object for the whole program, so entries outlive the
// scene that wrote them.
inline std::vector<std::string>& PhysicsLog() {
    static std::vector<std::string> log;
    return log;
}

class ContactRecorder : public Component {
    MAZ_COMPONENT(ContactRecorder, Component)
public:
    int inside = 0; // a trigger counter, as the game keeps them
    // Runs last in both enter callbacks, once the entry is logged; skipped while empty.
    std::function<void(GameObject& other)> onEnter;
    void Log(const std::string& kind, const GameObject* other = nullptr) {
        // Stone hitting Wall gives "Stone:Hit(Wall)"; the pointer callbacks pass no other object
        // and give just "Stone:Down".
        PhysicsLog().push_back(gameObject().name() + ":" + kind + (other ? "(" + other->name() + ")" : ""));
    }
    void OnTriggerEnter(GameObject& other) override {
        ++inside;
        Log("Enter", &other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(GameObject& other) override {
        --inside;
        Log("Exit", &other);
    }
    void OnCollisionEnter(GameObject& other) override {
        Log("Hit", &other);
        if (onEnter) onEnter(other);
    }
    void OnPointerDown() override { Log("Down"); }
    void OnPointerDrag() override { Log("Drag"); }
    void OnPointerUp() override { Log("Up"); }
    void OnPointerUpAsButton() override { Log("UpAsButton"); }
};

struct PhysicsScene {
    Scene scene;
    static constexpr float kStep = 1.0f / 50; // one fixed step per Tick

    PhysicsScene() {
        scene.MakeCurrent();
        // Lines from an earlier test in the same process would otherwise break exact comparisons.
        PhysicsLog().clear();
    }
    PhysicsWorld& world() { return scene.System<PhysicsWorld>(); }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i)
            scene.Tick(kStep);
    }

    GameObject* Box(const std::string& name, Vec2 at, Vec2 size, bool trigger = false,
                    GameObject* parent = nullptr) {
        GameObject* g = scene.CreateObject(name, Vec3{at.x, at.y, 0}, parent);
        auto* c = g->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        c->SetTrigger(trigger);
        return g;
    }
    GameObject* Circle(const std::string& name, Vec2 at, float radius, bool trigger = false,
                       GameObject* parent = nullptr) {
        GameObject* g = scene.CreateObject(name, Vec3{at.x, at.y, 0}, parent);
        auto* c = g->AddComponent<CircleCollider2D>();
        c->SetRadius(radius);
        c->SetTrigger(trigger);
        return g;
    }
    // Box and Circle add no Rigidbody2D, so a test that wants a moving object passes their result
    // here.
    static Rigidbody2D* Body(GameObject* g, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        auto* rb = g->AddComponent<Rigidbody2D>();
        rb->SetBodyType(type);
        return rb;
    }
    static ContactRecorder* Record(GameObject* g) { return g->AddComponent<ContactRecorder>(); }
};

} // namespace maz::test
