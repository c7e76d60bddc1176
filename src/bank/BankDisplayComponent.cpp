/*
 * Shows the bank's counts in a set of slots, passes the player's choice of colour to the merge
 * manager and flies coins between slots and points in the world. Bank::Init links the two sides;
 * from then on the bank calls UpdateDisplay when a count changes, and the display reads the number
 * back from the bank. The flying coins are only a picture: launching or landing one changes no
 * count, so the caller has to book the amount separately.
 */
#include "bank/BankDisplayComponent.hpp"

#include "bank/Bank.hpp"
#include "bank/BankDisplayItemComponent.hpp"
#include "bank/MovingCoinComponent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "framework/utilities/Tags.hpp"

namespace maz {

void BankDisplayComponent::Start() {
    _MAZCanvas = scene().FindWithTag(Tags::MAZCanvas);
}

BankDisplayItemComponent* BankDisplayComponent::Item(CurrencyType type) const {
    // Colour values start at 1, so bankItems must follow the enum's order. A value of 0 becomes
    // -1, wraps to a huge size_t and fails the range test like any value that is too large.
    size_t i = static_cast<size_t>(static_cast<int>(type) - 1);
    return i < bankItems.size() ? bankItems[i].Get() : nullptr;
}

void BankDisplayComponent::Init(Bank* bank) {
    _bank = bank;
    UpdateDisplays();
    for (auto& item : bankItems)
        if (BankDisplayItemComponent* it = item.Get()) it->_bankDisplayComponent = this;
    if (BankDisplayItemComponent* first = Item(CurrencyType::GOLD)) first->SelectItem();
}

void BankDisplayComponent::UpdateDisplays() {
    Bank* bank = _bank.Get();
    if (!bank) return;
    for (auto& [type, n] : bank->balance()) {
        BankDisplayItemComponent* it = Item(type);
        if (!it) continue;
        if (n <= 0) {
            it->SetEmpty();
            continue;
        }
        // A selected slot keeps its state here; only the others are set back to normal.
        if (!it->isSelected) it->SetNormal();
        it->SetAmount(n);
    }
}

void BankDisplayComponent::UpdateDisplay(CurrencyType type) {
    Bank* bank = _bank.Get();
    BankDisplayItemComponent* it = Item(type);
    if (!bank || !it) return;
    int n = bank->Get(type);
    if (n <= 0) {
        it->SetEmpty();
        return;
    }
    it->SetAmount(n);
    // The last call on this slot may have been SetEmpty, so a count going from 0 to 1 has to pass
    // through SelectItem or SetNormal again.
    if (it->isSelected)
        it->SelectItem();
    else
        it->SetNormal();
}

void BankDisplayComponent::ButtonPress(CurrencyType type) {
    GameObject* mm = scene().FindWithTag(Tags::MergeManager);
    Bank* bank = _bank.Get();
    // Leaving before the deselect loop means that pressing an empty colour keeps the previous
    // choice.
    if (!mm || !bank || bank->Get(type) <= 0) return;
    for (auto& item : bankItems)
        if (BankDisplayItemComponent* it = item.Get()) it->DeselectItem();
    // Searches by interface, so the display needs no knowledge of the manager's class; every
    // component there that implements it is told.
    for (size_t i = 0; i < mm->componentCount(); ++i)
        if (auto* picker = dynamic_cast<IMergeColourPicker*>(mm->componentAt(i)))
            picker->SetTargetCurrency(type);
    if (BankDisplayItemComponent* it = Item(type)) it->SelectItem();
    UpdateDisplay(type);
}

// Switches the children and not its own object, so hiding the slots does not deactivate the object
// this component sits on.
void BankDisplayComponent::Hide() {
    for (GameObject* c : gameObject().children())
        c->SetActive(false);
}

void BankDisplayComponent::Show() {
    for (GameObject* c : gameObject().children())
        c->SetActive(true);
}

// Falls back from the coin image to the slot and then to the display itself, so a flight has an
// end point even when a slot is not set up.
Vec3 BankDisplayComponent::SlotPosition(CurrencyType type) const {
    BankDisplayItemComponent* it = Item(type);
    if (!it) return transform().position();
    if (Image* img = it->coinImage.Get()) return img->transform().position();
    return it->transform().position();
}

// Both tweens last 0.5 s, and the end of the move destroys the coin, so the returned pointer is
// good only for that long. Null comes back when no coin could be made. Without a startScale the
// coin keeps its template's scale.
GameObject* BankDisplayComponent::Fly(Vec3 from, Vec3 to, const Vec3* startScale, Vec3 scaleTo,
                                      CurrencyType type) {
    GameObject* coin = scene().Instantiate(movingCoinTemplate, &gameObject());
    if (!coin) return nullptr;
    if (auto* mc = coin->GetComponent<MovingCoinComponent>()) mc->Init(type);
    coin->transform().SetPosition({from.x, from.y, 0});
    if (startScale) coin->transform().SetLocalScale(*startScale);
    Tween::Scale(coin, scaleTo, 0.5f);
    // The coin may be destroyed before its tween ends; the Ref lets the callback notice that
    // instead of using a dead pointer.
    Ref<GameObject> ref(coin);
    Tween::Move(coin, {to.x, to.y, 0}, 0.5f).OnComplete([ref] {
        if (GameObject* g = ref.Get()) g->scene().Destroy(g);
    });
    return coin;
}

namespace {
// Without a camera the point is taken to be in screen space already and passes through unchanged.
Vec3 ToScreen(Vec3 world, const Camera* camera) {
    return camera ? camera->WorldToScreenPoint(world) : world;
}
} // namespace

// Only the source goes through the camera; slot positions are used directly as screen points. The
// coin grows from 1 to 1.3 on its way.
GameObject* BankDisplayComponent::CreateMovingCoinToBank_InGame(Vec3 sourceWorld, CurrencyType type,
                                                                const Camera* camera) {
    Vec3 one{1, 1, 1};
    return Fly(ToScreen(sourceWorld, camera), SlotPosition(type), &one, {1.3f, 1.3f, 1.3f}, type);
}

GameObject* BankDisplayComponent::CreateMovingCoinToBank_MergeGame(Vec3 sourceWorld, CurrencyType type,
                                                                   const Camera* camera) {
    // Starts larger than the in-game coin and shrinks from 2.2 to the same final 1.3.
    Vec3 start{2.2f, 2.2f, 1};
    return Fly(ToScreen(sourceWorld, camera), SlotPosition(type), &start, {1.3f, 1.3f, 1.3f}, type);
}

// The reverse flight: here the target goes through the camera, and the coin grows or shrinks from
// its template's scale to 2.
GameObject* BankDisplayComponent::CreateMovingCoinFromBank(Vec3 targetWorld, CurrencyType type,
                                                           const Camera* camera) {
    return Fly(SlotPosition(type), ToScreen(targetWorld, camera), nullptr, {2, 2, 1}, type);
}

} // namespace maz
