#pragma once
// A short sequence of pages: each of the three buttons goes to the next page; past the last page
// the intro destroys its own object.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <vector>

namespace maz {

class Button;
class GameObject;

class IntroManager : public Component {
    MAZ_COMPONENT(IntroManager, Component)
public:
    std::vector<Ref<GameObject>> pages; // designer data, in order
    Ref<maz::Button> Button, Button1, Button2;

    void Awake() override;
    void Init() { ShowNextPage(); }
    void ShowNextPage();
    void HideAll();
    int currentPage() const { return _currentPage; }

private:
    int _currentPage = -1;
};

} // namespace maz
