/*
 * Shows the fighters' values during a fight and passes the player's button presses on to the
 * FightManager. Init fills a fighter's panel once and remembers the character; the two update
 * methods then read that character's current values to move the attack and health bars. The hit
 * effect and the damage number are short-lived objects that animate themselves and destroy their
 * own object when the tween completes. Unset references are skipped throughout, so a panel may
 * leave out parts.
 */
#include "fight/FightDisplayComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "fight/FightManager.hpp"
#include "maze/character/Character.hpp"

#include <string>

namespace maz {

namespace {
void Write(const Ref<Text>& t, const std::string& s) {
    if (Text* text = t.Get()) text->SetText(s);
}
void Write(const Ref<Text>& t, int v) {
    Write(t, std::to_string(v));
}
void Icon(const Ref<Image>& image, const std::string& sprite) {
    // If the sprite does not load, the image keeps the one it had.
    if (Image* i = image.Get())
        if (SpritePtr s = Resources::LoadSprite(sprite)) i->sprite = s;
}
void Show(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.Get()) o->SetActive(on);
}
// A fraction for a bar; a zero maximum shows a full bar instead of NaN.
float Fraction(float value, float max) {
    if (max <= 0) return 1;
    return value / max;
}
} // namespace

void FighterScreenComponent::Init(const Character& c, const std::string& name) {
    // Only the address is kept, so later updates see the live values; the character must outlive
    // its use by this panel.
    _character = &c;
    // A character without a boss icon gets the common picture.
    Icon(charIcon,
         c.bossIcon.empty() ? std::string("MAZ/Sections/Fightsystem/Images/Enemies/char") : c.bossIcon);
    Icon(weaponIcon, c.Weapon.menuIcon);
    Icon(helmetIcon, c.HelmetArmor.menuIcon);
    Icon(chestIcon, c.ChestArmor.menuIcon);
    Icon(glovesIcon, c.GlovesArmor.menuIcon);
    Write(weaponText, c.Weapon.damage);
    Write(damageText, c.Weapon.damage);
    Write(chestText, c.ChestArmor.armor);
    Write(helmetText, c.HelmetArmor.armor);
    Write(glovesText, c.GlovesArmor.armor);
    Write(armorText, c.TotalArmor);
    Write(levelText, "Lv " + std::to_string(c.Level));
    Write(nameText, name);
    Write(currentHealthText, c.MaxHealth);
    Write(maxHealthText, "/ " + std::to_string(c.MaxHealth));
    if (Image* bar = healthBar.Get())
        bar->SetFillAmount(Fraction(static_cast<float>(c.CurrentHealth), static_cast<float>(c.MaxHealth)));
    Show(healthBarEnd, true);
    Show(attackTimerBarEnd, false);
    if (Text* t = attackTimerValueText.Get()) t->gameObject().SetActive(false);
}

void FighterScreenComponent::AttackTimerUpdate(float timeLeft) {
    if (!_character) return;
    const float speed = _character->AttackSpeed;
    // AttackSpeed is the length of one attack interval, in the same unit as timeLeft, so a larger
    // value means slower attacks. With 2 and 0.5 left the bar is at (2 - 0.5) / 2 = 0.75; a speed
    // of zero or less shows a full bar.
    const float f = speed > 0 ? (speed - timeLeft) / speed : 1;
    // The end cap and the value text appear slightly before 1, so they do not depend on the timer
    // landing exactly on zero.
    const bool full = f >= 0.99f;
    Show(attackTimerBarEnd, full);
    if (Text* t = attackTimerValueText.Get()) t->gameObject().SetActive(full);
    if (Image* bar = attackTimerBar.Get()) bar->SetFillAmount(f);
}

void FighterScreenComponent::AttackUpdate() {
    if (!_character) return;
    // The end cap belongs to a completely full bar and goes with the first lost health point.
    Show(healthBarEnd, _character->CurrentHealth == _character->MaxHealth);
    Write(currentHealthText, _character->CurrentHealth);
    if (Image* bar = healthBar.Get())
        bar->SetFillAmount(Fraction(static_cast<float>(_character->CurrentHealth),
                                    static_cast<float>(_character->MaxHealth)));
}

void FightDisplayComponent::Awake() {
    // The attack button starts hidden and appears only through a later ShowAttackButton(true).
    ShowAttackButton(false);
}

void FightDisplayComponent::Start() {
    Ref<FightDisplayComponent> self(this);
    if (Button* attack = gameObject().FindDotted<Button>("Panel.ButtonAttack"))
        attack->onClick.AddListener([self] {
            if (self) self->AttackEnemy();
        });
    if (Button* surrender = gameObject().FindDotted<Button>("Panel.ButtonSurrender"))
        surrender->onClick.AddListener([self] {
            if (self) self->OpenSurrenderPopUp();
        });
}

void FightDisplayComponent::AttackEnemy() {
    if (FightManager* m = _fightManager.Get()) m->AttackEnemy();
}

void FightDisplayComponent::OpenSurrenderPopUp() {
    if (FightManager* m = _fightManager.Get()) m->OpenSurrenderPopUp();
}

void FightDisplayComponent::ShowAttackButton(bool show) {
    if (GameObject* b = AttackButton.Get()) b->SetActive(show);
}

void FightHitEffectComponent::Start() {
    // The start scale is set before the tween is made, so the burst grows from 0.4 to 1.3.
    gameObject().transform().SetLocalScale({0.4f, 0.4f, 1});
    Ref<GameObject> self(&gameObject());
    Tween::Scale(&gameObject(), 1.3f, 0.35f).SetEase(Ease::OutQuad).OnComplete([self] {
        if (GameObject* g = self.Get()) g->scene().Destroy(g);
    });
    // The fade lasts as long as the growth, so the image reaches zero alpha as the object is
    // destroyed.
    if (Image* i = burst.Get()) Tween::Fade(i, 0.0f, 0.35f);
}

void FightDamageComponent::Init(int value) {
    if (Text* t = amount.Get()) t->SetText(std::to_string(value));
    auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    Ref<GameObject> self(&gameObject());
    // The target is relative to the starting place: a number at y 20 rises to 110 within one
    // second and is then destroyed.
    Tween::AnchorPosY(rect, rect->anchoredPosition().y + 90, 1.0f).OnComplete([self] {
        if (GameObject* g = self.Get()) g->scene().Destroy(g);
    });
}

} // namespace maz
