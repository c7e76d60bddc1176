/*
 * Steps through the pages by index, starting from -1 with all pages hidden, so the first
 * ShowNextPage call shows page 0.
 */
#include "ui/IntroManager.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"

namespace maz {

void IntroManager::Awake() {
    _currentPage = -1;
    HideAll();
    Ref<IntroManager> self(this);
    // The type is written maz::Button because the member named Button hides it inside the class.
    for (const Ref<maz::Button>& b : {Button, Button1, Button2})
        if (b)
            b->onClick.AddListener([self] {
                if (self) self->ShowNextPage();
            });
}

void IntroManager::HideAll() {
    for (const Ref<GameObject>& page : pages)
        if (page) page->SetActive(false);
}

void IntroManager::ShowNextPage() {
    _currentPage += 1;
    if (_currentPage >= static_cast<int>(pages.size())) {
        // With three pages the fourth call ends here, before the index could run past the list.
        scene().Destroy(&gameObject());
        return;
    }
    HideAll();
    if (GameObject* page = pages[static_cast<size_t>(_currentPage)].Get()) page->SetActive(true);
}

} // namespace maz
