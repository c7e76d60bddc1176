// "Bank/Bank", "Bank/BankDisplay" (ten slots in a row under the header) and "Bank/MovingCoin".
#include "bank/Bank.hpp"
#include "bank/BankDisplayComponent.hpp"
#include "bank/BankDisplayItemComponent.hpp"
#include "bank/MovingCoinComponent.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "framework/utilities/Tags.hpp"
#include "templates/maze/MazeTemplates.hpp"

#include <cstdio>

namespace maz::maze_templates {

namespace {
// The number is padded to two digits, so 3 gives "img_coin-bank03" and 10 gives "img_coin-bank10".
// snprintf never writes past the buffer.
std::string CoinPath(int c) {
    char path[64];
    std::snprintf(path, sizeof path, "MAZ/Images/UI/img_coin-bank%02d", c);
    return path;
}

GameObject* BuildBank(Scene& s, GameObject* parent) {
    GameObject* g = s.CreateObject("Bank", parent);
    g->SetTag(Tags::Bank);
    // The source is made first so that the Bank can be given its sound as soon as it is added.
    auto* sound = g->AddComponent<AudioSource>(AudioClip::Load("bank"));
    g->AddComponent<Bank>()->sound_1 = sound;
    return g;
}

GameObject* BuildDisplay(Scene& s, GameObject* parent) {
    GameObject* root = CreateUIObject(s, "BankDisplay", parent);
    root->SetTag(Tags::BankDisplay);
    const float slot = 100, gap = 4;
    // Ten slots of 100 and nine gaps of 4 make the row 1036 wide. It is pinned to the top centre
    // of its parent, 250 down.
    RectOf(*root).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {10 * slot + 9 * gap, slot}, {0, -250});
    auto* display = root->AddComponent<BankDisplayComponent>();
    for (int c = 1; c <= 10; ++c) {
        GameObject* item = CreateUIObject(s, "BankItemDisplay_" + std::to_string(c), root);
        // Slots are placed from the row's left edge: the centres are 50, 154 and so on up to 986,
        // so the last slot ends at 1036, exactly the row's width. Changing the count means
        // changing the width above too.
        RectOf(*item).Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {slot, slot},
                          {slot / 2 + static_cast<float>(c - 1) * (slot + gap), 0});
        auto* frame = item->AddComponent<Image>();
        frame->sprite = Resources::LoadSprite("MAZ/Images/UI/ui_coin-bg_normal");
        auto* slotComp = item->AddComponent<BankDisplayItemComponent>();
        // The loop number serves as both currency and picture number, so the enum's values must
        // follow the coin pictures from 1 to 10.
        slotComp->currencyType = static_cast<CurrencyType>(c);
        slotComp->background = frame;
        GameObject* coin = CreateUIObject(s, "Coin", item);
        RectOf(*coin).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {64, 64}, {0, 8});
        auto* coinImage = coin->AddComponent<Image>();
        coinImage->sprite = Resources::LoadSprite(CoinPath(c));
        // The coin and the amount ignore pointer hits, which leaves the slot's frame to receive
        // the tap for the button.
        coinImage->raycastTarget = false;
        slotComp->coinImage = coinImage;
        GameObject* amount = CreateUIObject(s, "Amount", item);
        // The anchors span the slot's full width, so a width of 0 here means "as wide as the
        // slot", with a height of 36.
        RectOf(*amount).Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 36}, {0, 4});
        auto* text = amount->AddComponent<Text>();
        text->fontSize = 34;
        text->bold = true;
        text->color = Color::Hex(0x3b2a35);
        text->raycastTarget = false;
        slotComp->amountText = text;
        auto* button = item->AddComponent<Button>();
        // The listener keeps a Ref and checks it on each press, so a press after the slot's
        // component is gone does nothing.
        Ref<BankDisplayItemComponent> ref(slotComp);
        button->onClick.AddListener([ref] {
            if (BankDisplayItemComponent* it = ref.Get()) it->ButtonPress();
        });
        display->bankItems.push_back(slotComp);
    }
    return root;
}

GameObject* BuildMovingCoin(Scene& s, GameObject* parent) {
    GameObject* g = CreateUIObject(s, "MovingCoin", parent);
    RectOf(*g).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {64, 64}, {0, 0});
    auto* img = g->AddComponent<Image>();
    img->raycastTarget = false;
    auto* coin = g->AddComponent<MovingCoinComponent>();
    coin->coinImage = img;
    // Sprites are stored from index 0, so coin c is at c - 1: coin 10 is at index 9. The image
    // itself has no sprite until one is picked from this list.
    for (int c = 1; c <= 10; ++c)
        coin->coinSpriteList.push_back(Resources::LoadSprite(CoinPath(c)));
    return g;
}
} // namespace

void RegisterBank() {
    Scene::RegisterTemplate("Bank/Bank", BuildBank);
    Scene::RegisterTemplate("Bank/BankDisplay", BuildDisplay);
    Scene::RegisterTemplate("Bank/MovingCoin", BuildMovingCoin);
}

} // namespace maz::maze_templates
