/*
 * Gathers the graphics of a scene's canvases into sorted batches and draws them through Graphics.
 * CollectBatches finds the root canvases of one render mode, Collect walks each tree and splits
 * off nested canvases that sort on their own, and a final sort fixes the order. Screen canvases
 * are laid out, collected, prefetched and drawn without a camera. World canvases take the same
 * path once per camera, reduced to those that camera sees. The event system hit-tests the same
 * batches, so a change of order here also changes which element receives a click.
 */
#include "engine/ui/CanvasRenderer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>

namespace maz {

namespace {

bool Visible(const GameObject& g) {
    return g.activeInHierarchy() && !g.IsPendingDestroy();
}

// Sibling indices from the top of the scene: hierarchy order of two objects.
std::vector<int> HierarchyPath(const GameObject& g) {
    std::vector<int> path;
    for (const GameObject* p = &g; p; p = p->parent())
        path.push_back(p->siblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// Takes the batch as an index, because push_back on out may move the batches and leave a reference
// dangling.
void Collect(GameObject& g, size_t batch, std::vector<CanvasBatch>& out) {
    if (!Visible(g)) return;
    // The root is left out of this branch, since CollectBatches has already checked it and opened
    // its batch.
    if (Canvas* c = g.GetComponent<Canvas>(); c && !c->isRootCanvas()) {
        // A disabled nested canvas hides its whole subtree, even where the graphics below are
        // enabled.
        if (!c->enabled()) return;
        if (c->overrideSorting) {
            out.push_back({c, c->sortingOrder, {}});
            // Changes the local copy only, so the siblings that follow this object still go to the
            // caller's batch. With a root in batch 0 and a popup in batch 1, an element after the
            // popup goes back to batch 0.
            batch = out.size() - 1;
        }
    }
    for (size_t i = 0; i < g.componentCount(); ++i) {
        Component* comp = g.componentAt(i);
        if (!comp->Type_()->IsA(Graphic::StaticType()) || !comp->isActiveAndEnabled()) continue;
        out[batch].graphics.push_back(static_cast<Graphic*>(comp));
    }
    for (size_t i = 0; i < g.childCount(); ++i)
        Collect(*g.child(i), batch, out);
}

std::vector<CanvasBatch> CollectBatches(Scene& scene, CanvasRenderMode mode) {
    std::vector<std::pair<std::vector<int>, Canvas*>> roots;
    for (Component* comp : scene.AllComponentsOfType(Canvas::StaticType())) {
        auto* c = static_cast<Canvas*>(comp);
        if (!c->isActiveAndEnabled() || c->gameObject().IsPendingDestroy() || !c->isRootCanvas()) continue;
        if (c->renderMode != mode) continue;
        roots.emplace_back(HierarchyPath(c->gameObject()), c);
    }
    // Paths compare element by element, so {0, 2} comes before {1}, and a parent's path before the
    // longer ones that begin with it.
    std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CanvasBatch> out;
    for (auto& [path, c] : roots) {
        out.push_back({c, c->sortingOrder, {}});
        Collect(c->gameObject(), out.size() - 1, out);
    }
    // Nested batches are sorted together with the roots, so a popup can rise above a later root.
    // Stability keeps hierarchy order among equals: orders 0, 5, 0 become first 0, last 0, 5.
    std::stable_sort(out.begin(), out.end(), [](const CanvasBatch& a, const CanvasBatch& b) {
        return a.sortingOrder < b.sortingOrder;
    });
    return out;
}

void InstallMeasurer(Graphics& graphics) {
    // The measurer holds graphics by reference, so graphics must outlive its use. Each draw
    // function installs it before anything else, so text measured later in the pass uses the
    // current one.
    Text::SetMeasurer([&graphics](std::string_view text, float px, bool bold) {
        return graphics.MeasureText(text, px, bold, 0);
    });
}

// Before the batches are drawn: their new art decodes on the workers together.
void PrefetchBatches(const std::vector<CanvasBatch>& batches) {
    for (const CanvasBatch& b : batches)
        for (Graphic* g : b.graphics)
            g->PrefetchArt();
}

void DrawBatch(const CanvasBatch& b, Graphics& graphics, const Camera* camera) {
    for (Graphic* g : b.graphics)
        g->Draw(UiDrawContext::For(graphics, g->rectTransform(), camera));
}

bool Sees(const Camera& camera, Canvas& canvas) {
    Canvas* root = canvas.rootCanvas();
    // A camera named on the root decides alone and the layer mask is not consulted. Otherwise the
    // root's layer counts, not that of a nested canvas.
    if (Camera* fixed = root->worldCamera.Get()) return fixed == &camera;
    return (camera.cullingMask & (1u << (root->gameObject().layer() & 31))) != 0;
}

} // namespace

std::vector<CanvasBatch> CollectScreenBatches(Scene& scene) {
    return CollectBatches(scene, CanvasRenderMode::ScreenSpace);
}

std::vector<CanvasBatch> CollectWorldBatches(Scene& scene) {
    return CollectBatches(scene, CanvasRenderMode::WorldSpace);
}

void DrawScreenCanvases(Scene& scene, Graphics& graphics) {
    InstallMeasurer(graphics);
    // Layout has to come before collecting and drawing, or a resized screen or changed tree would
    // be drawn with old rects.
    scene.System<EventSystem>().LayoutCanvases();
    const std::vector<CanvasBatch> batches = CollectScreenBatches(scene);
    PrefetchBatches(batches);
    for (const CanvasBatch& b : batches)
        DrawBatch(b, graphics, nullptr);
}

void DrawWorldCanvases(Scene& scene, Graphics& graphics, const Camera& camera) {
    InstallMeasurer(graphics);
    std::vector<CanvasBatch> batches = CollectWorldBatches(scene);
    // Filtered before the prefetch, so this camera doesn't request art for canvases it won't draw.
    std::erase_if(batches, [&](const CanvasBatch& b) { return !Sees(camera, *b.canvas); });
    PrefetchBatches(batches);
    for (const CanvasBatch& b : batches)
        DrawBatch(b, graphics, &camera);
}

void DrawCanvases(Scene& scene, Graphics& graphics) {
    std::vector<Camera*> cameras;
    for (Component* comp : scene.AllComponentsOfType(Camera::StaticType())) {
        auto* cam = static_cast<Camera*>(comp);
        if (cam->isActiveAndEnabled() && !cam->gameObject().IsPendingDestroy()) cameras.push_back(cam);
    }
    // Lowest depth first, so cameras of higher depth paint over the others; equal depths keep the
    // order they were found in.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (Camera* cam : cameras)
        DrawWorldCanvases(scene, graphics, *cam);
    DrawScreenCanvases(scene, graphics);
}

} // namespace maz
