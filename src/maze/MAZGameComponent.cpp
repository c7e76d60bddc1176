/*
 * Builds the long-lived helpers in Awake, then switches between the menu views and starts matches
 * on request. _menuStatus is the shared state: each view method refreshes or hides the header,
 * closes the other views through CloseViews, and returns early if its own view is already open;
 * otherwise it sets the new status and opens the view. LateUpdate derives the visibility of the
 * bank row and the mission button from that status, so the view methods don't touch either. Nearly
 * every helper is optional, and steps that need an absent one are skipped.
 */
#include "maze/MAZGameComponent.hpp"

#include "bank/Bank.hpp"
#include "bank/BankDisplayComponent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "framework/utilities/Tags.hpp"
#include "game/GameManager.hpp"
#include "game/IUIManager.hpp"
#include "game/PanelId.hpp"
#include "game/services/MatchService.hpp"
#include "maze/EventListener.hpp"
#include "maze/HubTargets.hpp"
#include "maze/MAZManager.hpp"

namespace maz {

namespace {
// An empty or unknown template name gives nullptr instead of an instantiation, which lets callers
// treat the feature as absent.
GameObject* InstantiateIf(Scene& s, const std::string& name, GameObject* parent) {
    return !name.empty() && Scene::HasTemplate(name) ? s.Instantiate(name, parent) : nullptr;
}
} // namespace

MAZGameComponent* MAZGameComponent::Find(const Scene& scene) {
    GameObject* g = scene.FindWithTag(Tags::MAZGameManager);
    return g ? g->GetComponent<MAZGameComponent>() : nullptr;
}

// The order matters: the hub comes first because the managers below register with it, and the bank
// precedes the skill manager, whose Init takes it.
void MAZGameComponent::Awake() {
    Scene& s = scene();
    if (GameObject* hub = InstantiateIf(s, eventListenerTemplate, &gameObject()))
        _eventListener = hub->GetComponent<EventListener>();
    if (GameObject* bank = InstantiateIf(s, bankTemplate, &gameObject())) _bank = bank->GetComponent<Bank>();
    if (GameObject* display = InstantiateIf(s, bankDisplayTemplate, MAZCanvas.Get()))
        _bankDisplay = display->GetComponent<BankDisplayComponent>();
    // The display may be null here, when its template is missing; the bank is still initialised.
    if (Bank* bank = _bank.Get()) bank->Init(_bankDisplay.Get());
    if (GameObject* sm = InstantiateIf(s, skillManagerTemplate, &gameObject())) {
        _skillManager = sm->GetComponentWithInterface<IMazeSkillManager>();
        // Init needs a bank, but registration with the hub below does not depend on it.
        if (auto* skills = InterfaceOf<IMazeSkillManager>(_skillManager))
            if (Bank* bank = _bank.Get()) skills->Init(*bank);
        if (EventListener* hub = _eventListener.Get())
            if (Component* c = _skillManager.Get()) hub->RegisterSkillManager(c);
    }
    if (GameObject* gm = s.FindWithTag(Tags::GameManager)) _gameManager = gm;
    _menuStatus = MenuStatus::WORLDMAP;
    ShowBackground(false);
    EventListener* hub = _eventListener.Get();
    // These three managers are looked up by object name, not instantiated, and this class does so
    // only here. One that is not in the scene at this moment stays unset and unregistered.
    if (GameObject* fm = s.Find("FightManager")) {
        _fightManager = fm->GetComponentWithInterface<IMazeFightManager>();
        if (hub && _fightManager) hub->RegisterFightManager(_fightManager.Get());
    }
    if (GameObject* dm = s.Find("DungeonManager")) {
        _dungeonManager = dm->GetComponentWithInterface<IMazeDungeonManager>();
        if (hub && _dungeonManager) hub->RegisterDungeonManager(_dungeonManager.Get());
    }
    if (GameObject* dmm = s.Find("DailyMissionManager")) {
        _dailyMissionManager = dmm->GetComponentWithInterface<IMazeDailyMissions>();
        if (hub && _dailyMissionManager) hub->RegisterDailyMissionManager(_dailyMissionManager.Get());
    }
}

// LoadLevel leaves _menuStatus alone, so a match started from the world map still reads WORLDMAP;
// the maze manager reference is what makes the row wanted then.
bool MAZGameComponent::BankRowWanted() const {
    return _MAZManager.Get() != nullptr || _menuStatus != MenuStatus::WORLDMAP;
}

void MAZGameComponent::LateUpdate() {
    // The daily missions' button belongs to the world map, on its top bar: anywhere else on the
    // screen it would lie over the map's levels, the merge board or the skill and dungeon windows.
    if (!_missionButton) _missionButton = scene().FindWithTag(Tags::DailyMissionButton);
    if (GameObject* button = _missionButton.Get()) {
        const bool shown = _menuStatus == MenuStatus::WORLDMAP && scene().FindWithTag(Tags::WorldMapTopBar);
        // SetActive is called only when the state differs, so the check can run each frame.
        if (button->activeSelf() != shown) button->SetActive(shown);
    }
    BankDisplayComponent* display = _bankDisplay.Get();
    if (!display) return;
    const bool wanted = BankRowWanted();
    if (display->gameObject().activeSelf() != wanted) display->gameObject().SetActive(wanted);
}

// Returns nullptr if the template or its MAZManager component is missing. The row switched on
// below is then hidden again by the next LateUpdate, if the world map is the current view.
MAZManager* MAZGameComponent::LoadLevel(int level) {
    // The maze manager finds the row by its tag as it starts: it must be there.
    if (BankDisplayComponent* display = _bankDisplay.Get()) display->gameObject().SetActive(true);
    // A finished or cancelled match tears its maze down (the match service calls this back).
    if (GameManager* gm = GameManager::Find(); gm && gm->HasServices()) {
        // The callback can outlive this host, so it captures a handle and checks it instead of
        // holding a raw pointer. It also looks the maze manager up when called, which means no
        // particular match's manager is captured.
        Ref<MAZGameComponent> self(this);
        gm->matchService().SetMatchTeardown([self] {
            if (MAZGameComponent* host = self.Get())
                if (MAZManager* m = MAZManager::Find(host->scene())) m->DestroyGame();
        });
    }
    GameObject* g = InstantiateIf(scene(), MAZManagerTemplate, &gameObject());
    MAZManager* m = g ? g->GetComponent<MAZManager>() : nullptr;
    _MAZManager = m;
    if (!m) return nullptr;
    // Init hands over the hub, bank, skill manager and canvas before the level is loaded; any of
    // them may be null.
    m->Init(_eventListener.Get(), _bank.Get(), _skillManager.Get(), MAZCanvas.Get());
    m->LoadLevel(level);
    HeaderPanel(); // seen while the match shows it
    return m;
}

void MAZGameComponent::ShowHeaderPanel(bool show) {
    // Through the UI manager when there is one; otherwise the header object itself.
    GameManager* gm = GameManager::Find();
    if (IUIManager* ui = gm ? gm->uiManager() : nullptr) {
        if (show)
            ui->ShowPanel(PanelId::MatchHeader);
        else
            ui->HidePanel(PanelId::MatchHeader);
        return;
    }
    // Hiding works on a visible header; showing a hidden one relies on HeaderPanel() having
    // remembered it earlier.
    if (GameObject* header = HeaderPanel()) header->SetActive(show);
}

void MAZGameComponent::EndMatch() {
    // Shown and refreshed like a view switch does: with the level gone its coin bar and cancel
    // button go too.
    HeaderFirst(true);
}

// Must have succeeded before ShowWorldMapCamera can act, since that does nothing while the
// reference is empty. Each view method therefore calls it first.
void MAZGameComponent::FindWorldMapCamera() {
    if (!_worldMapCamera) _worldMapCamera = scene().Find("WorldMapCamera");
}

void MAZGameComponent::ShowBackground(bool on) {
    if (SpriteRenderer* bg = background.Get()) bg->gameObject().SetActive(on);
}

void MAZGameComponent::ShowWorldMapCamera(bool on) {
    if (GameObject* cam = _worldMapCamera.Get()) cam->SetActive(on);
}

GameObject* MAZGameComponent::HeaderPanel() {
    // Found while shown; remembered so a hidden header can be shown again.
    if (GameObject* h = scene().FindWithTag(Tags::MatchHeaderPanel)) _headerPanel = h;
    return _headerPanel.Get();
}

// The panel is shown before it is looked up, so the tag search can find a header that was hidden
// until now. Hiding stops there: the coin counter and the panel are reset only on show.
void MAZGameComponent::HeaderFirst(bool show) {
    ShowHeaderPanel(show);
    GameObject* header = HeaderPanel();
    if (!header || !show) return;
    if (auto* panel = header->GetInterface<IMazeHeaderPanel>()) {
        panel->ResetCoinCounter();
        panel->UpdatePanel(false);
    }
}

// A flag only permits closing; the view must also be the current one, so at most one branch runs.
// Callers pass false for the view they are about to open, which keeps it intact when it is open
// already. _menuStatus is left for the caller to change: going from SKILL to merge, the skill
// branch runs here and StartMerge then sets MERGE.
void MAZGameComponent::CloseViews(bool merge, bool skill, bool dungeon) {
    EventListener* hub = _eventListener.Get();
    if (merge && _menuStatus == MenuStatus::MERGE) {
        // The board is told to destroy itself while the reference is still held; only then do the
        // host and the hub let go of it.
        if (auto* mm = InterfaceOf<IMazeMergeManager>(_mergeManager)) mm->Destroy();
        _mergeManager.Reset();
        if (hub) hub->ResetMergeManager();
    }
    if (skill && _menuStatus == MenuStatus::SKILL) {
        // The skill manager is closed but kept and stays registered, unlike the display, which is
        // made anew for each opening.
        if (auto* sm = InterfaceOf<IMazeSkillManager>(_skillManager)) sm->Close();
        // The hub drops the display before its object is destroyed.
        if (hub) hub->RemoveSkillDisplay();
        if (Component* d = _skillDisplay.Get()) scene().Destroy(&d->gameObject());
        _skillDisplay.Reset();
    }
    if (dungeon && _menuStatus == MenuStatus::DUNGEON)
        if (auto* dm = InterfaceOf<IMazeDungeonManager>(_dungeonManager)) dm->CloseDungeon();
}

void MAZGameComponent::StartMerge() {
    FindWorldMapCamera();
    HeaderFirst(true);
    CloseViews(false, true, true);
    // Stops a second merge manager from being instantiated when the board is already open; the
    // header has been refreshed by then all the same.
    if (_menuStatus == MenuStatus::MERGE) return;
    ShowBackground(true);
    _menuStatus = MenuStatus::MERGE;
    ShowWorldMapCamera(false);
    if (GameObject* g = InstantiateIf(scene(), mergeManagerTemplate, &gameObject())) {
        _mergeManager = g->GetComponentWithInterface<IMazeMergeManager>();
        if (EventListener* hub = _eventListener.Get())
            if (Component* c = _mergeManager.Get()) hub->RegisterMergeManager(c);
        // The bank is required for Init, while the skill manager is optional and passed as nullptr
        // if there is none.
        if (auto* mm = InterfaceOf<IMazeMergeManager>(_mergeManager))
            if (Bank* bank = _bank.Get()) mm->Init(*bank, InterfaceOf<IMazeSkillManager>(_skillManager));
    }
}

void MAZGameComponent::OpenWorldMap() {
    FindWorldMapCamera();
    HeaderFirst(true);
    CloseViews(true, true, true);
    if (_menuStatus == MenuStatus::WORLDMAP) return;
    ShowBackground(false);
    _menuStatus = MenuStatus::WORLDMAP;
    // Runs whichever view was left, not only after the merge board.
    if (EventListener* hub = _eventListener.Get()) hub->ResetMergeManager();
    ShowWorldMapCamera(true);
}

void MAZGameComponent::OpenDungeon() {
    FindWorldMapCamera();
    HeaderFirst(true);
    CloseViews(true, true, false);
    if (_menuStatus == MenuStatus::DUNGEON) return;
    ShowBackground(true);
    _menuStatus = MenuStatus::DUNGEON;
    ShowWorldMapCamera(false);
    // The dungeon manager is not created here, only asked to open. Without one, the status,
    // background and camera have still switched.
    if (auto* dm = InterfaceOf<IMazeDungeonManager>(_dungeonManager)) dm->OpenDungeon();
}

void MAZGameComponent::OpenSkillMenu() {
    FindWorldMapCamera();
    // The skill menu is the one view that hides the header instead of showing and refreshing it.
    HeaderFirst(false);
    CloseViews(true, false, true);
    if (_menuStatus == MenuStatus::SKILL) return;
    // The manager is opened before the display exists, so the display is initialised from an
    // already opened manager.
    if (auto* sm = InterfaceOf<IMazeSkillManager>(_skillManager)) sm->Open();
    ShowBackground(true);
    _menuStatus = MenuStatus::SKILL;
    ShowWorldMapCamera(false);
    if (GameObject* g = InstantiateIf(scene(), skillDisplayTemplate, MAZCanvas.Get())) {
        _skillDisplay = g->GetComponentWithInterface<IMazeSkillDisplay>();
        if (auto* d = InterfaceOf<IMazeSkillDisplay>(_skillDisplay)) {
            if (auto* sm = InterfaceOf<IMazeSkillManager>(_skillManager)) d->Init(*sm);
            if (EventListener* hub = _eventListener.Get()) hub->RegisterSkillDisplay(_skillDisplay.Get());
            // The first refresh comes last, after Init and registration with the hub; later ones
            // can arrive through the hub.
            d->UpdateDisplay();
        }
    }
}

} // namespace maz
