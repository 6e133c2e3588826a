/*
 * Shows one beast, held as m_key, in a window with a property tab and a war soul tab, and finds
 * its neighbours in the player's sorted list. After init, initWithData stores the key and opens
 * the first tab; tab presses take the same path through switchToTabByIndex, which hides the open
 * view and shows the other. Notifications lead to refreshViewWithOutData, which reloads the open
 * tab with the stored key. The paging functions work on whichever details window the layer manager
 * holds under its tag, and s_petIndex remembers a list place for when the beast is gone.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetDetailsView.h"

#include <algorithm>

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/NotificationCenter.h"
#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetEquipView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetPropertyView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {
constexpr const char* kFont = "Times New Roman";
const engine::Color3B kTextColour(204, 205, 153);
const engine::Color3B kTabColour(122, 94, 48);
const engine::Color3B kTabChosenColour(197, 197, 146);

// The pet protocol's notifications on which the open tab is refreshed.
constexpr const char* kRefreshNotifications[] = {
    "ADD_PET_EXP_BACK",       "ADD_PET_BLOOD_BACK",         "PET_ASSGIN_PROPERTY_BACK", "PET_Equip_List_Back",
    "PET_Equip_PutOn_Back",   "PETEQUIP_POS_GOLD_OPEN_BACK", "PET_RESET_INITIAL_BACK",  "PET_RESET_ASSIGN_PROPERTY_BACK",
    "TRAIN_PET_BACK",         "REMOVE_PET_BACK",            "APPOINT_PET_BACK",         "REMOVE_APPOINT_PET_BACK",
};

// The Chinese text doubles as the lookup key, so changing a literal changes the entry that is
// looked up.
const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// Null when no details window is open, so callers must test it. It asks the layer manager and does
// not consult s_instance.
PetDetailsView* openDetails() {
    return dynamic_cast<PetDetailsView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagPetDetailsView));
}
} // namespace

// The place where FindPetListPost last found a beast. Being static, it outlives the window and can
// be out of range once the list has shrunk, hence the clamp where it is read.
int PetDetailsView::s_petIndex = 0;
PetDetailsView* PetDetailsView::s_instance = nullptr;

// Observing starts with construction, before the window has a key or a tab; refreshViewWithData
// copes with that by testing for an open view.
PetDetailsView::PetDetailsView() {
    for (const char* name : kRefreshNotifications)
        engine::NotificationCenter::shared()->addObserver(
            this, engine::callfuncOSelector(&PetDetailsView::refreshViewWithOutData), name, nullptr);
}

PetDetailsView::~PetDetailsView() {
    // The centre must not be left with a pointer to a destroyed window, so this takes back all the
    // names registered in the constructor.
    engine::NotificationCenter::shared()->removeAllObservers(this);
}

bool PetDetailsView::init() {
    if (!CCPRTLayer::init()) return false;
    initView();
    return true;
}

void PetDetailsView::initView() {
    SetUpPetWindow(this);

    addChild(CBackImageLayer::create(), 0);
    m_title = CCLabelTTFAutoResize::create(localized("战兽信息"), engine::Size(74, 20), engine::TextAlignment::Center,
                                           kFont, 14);
    m_title->setColor(kTextColour);
    m_title->setPosition(engine::Point(235, 266));
    addChild(m_title, 1);

    m_close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                              engine::menuSelector(&PetDetailsView::removeView));
    m_close->setPosition(engine::Point(466, 259));

    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("shop_inside.png");
    frame->setAnchorPoint(engine::Point(0.5f, 0));
    frame->setPosition(engine::Point(240, 5));
    frame->setScaleY(0.92f);
    addChild(frame, 1);

    const char* jumpTitles[] = {"强化", "分解"};
    for (int i = 0; i < 2; ++i) {
        m_jumps[i] = CCMenuItemButton::itemFromFrameAndTitle(
            "chat_button.png", "chat_button2.png", "chat_button2.png", localized(jumpTitles[i]), 10, this,
            engine::menuSelector(&PetDetailsView::PressBtnJump), kTextColour, kFont);
        m_jumps[i]->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // The two buttons stand at 348 and 420; their tags 0 and 1 are what PressBtnJump goes by.
        m_jumps[i]->setPosition(engine::Point(348.0f + 72.0f * i, 233));
        m_jumps[i]->setTag(i);
    }
    // They belong to the war soul tab only, and the window starts on the properties.
    setJumpButtons(false);

    const char* tabTitles[] = {"战兽属性", "战魂"};
    for (int i = 0; i < 2; ++i) {
        m_tabs[i] = CCMenuItemButton::itemFromFrameAndTitle(
            "shop_inside_2.png", "shop_inside_1.png", "shop_inside_1.png", localized(tabTitles[i]), 12, this,
            engine::menuSelector(&PetDetailsView::tabButtonCallBack), kTabColour, kFont);
        m_tabs[i]->setLabelColor(kTabColour, kTabChosenColour);
        m_tabs[i]->setPosition(engine::Point(71.0f + 80.0f * i, 230));
        m_tabs[i]->setTag(i);
        m_tabs[i]->unselected();
    }
    // Only marks the first tab. Its view is not made until initWithData, since it needs the
    // beast's key.
    m_chosenTab = m_tabs[0];
    m_chosenTab->selected();

    // All five buttons share one menu at the origin, so their positions are window coordinates;
    // the jump buttons stay in it while hidden.
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_close, m_tabs[0], m_tabs[1], m_jumps[0], m_jumps[1], nullptr);
    menu->setMenuTouchPri(kMenuPriority, true);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 1);
}

void PetDetailsView::onEnter() {
    CCPRTLayer::onEnter();
    LayerEnterAnimation(this);
}

// Visibility and enabling change together, so a hidden jump button cannot be pressed.
void PetDetailsView::setJumpButtons(bool on) {
    m_jumpOn = on;
    for (CCMenuItemButton* jump : m_jumps) {
        jump->setVisible(on);
        jump->setEnabled(on);
    }
}

// Needs init to have run, because it uses the tab buttons. It calls the silent variant of the tab
// handler, so opening the window makes no click.
void PetDetailsView::initWithData(ObjectID key) {
    m_key = key;
    setJumpButtons(false);
    engine::log("oid=%d,pid=%d", key.GetOid(), key.GetPid());
    tabButtonCallBackFirstTime(m_tabs[0]);
}

// Stores the key and reloads only the tab in front. Before a tab has been opened it does no more
// than store the key.
void PetDetailsView::refreshViewWithData(ObjectID key) {
    m_key = key;
    if (m_openTab == 1 && m_propertyView)
        m_propertyView->updateWithData(key);
    else if (m_openTab == 2 && m_equipView)
        m_equipView->updateWithData(key);
}

// The answer to every observed notification: the same key again, so that the open view rereads its
// beast. The notification's object is ignored.
void PetDetailsView::refreshViewWithOutData(engine::Object*) {
    refreshViewWithData(m_key);
}

// Each use is recorded whichever tab is open, but passed on only while the property tab is in
// front.
void PetDetailsView::UseGoodToPet(int goodsId, int count) {
    m_goodsUsed.emplace_back(goodsId, count);
    if (m_openTab == 1 && m_propertyView) m_propertyView->UseGoodToPet(goodsId, count);
}

// The index must be 0 or 1, as the open view is hidden before the index is looked at. m_openTab
// counts from 1, so index 0 becomes 1 and index 1 becomes 2.
void PetDetailsView::switchToTabByIndex(int index) {
    // Has to happen first, because the show functions overwrite m_openView. Touches go off as
    // well, so the hidden view does not react beneath the new one.
    if (m_openView) {
        m_openView->setVisible(false);
        m_openView->setTouchEnabled(false);
    }
    if (index == 0)
        showPetProperty();
    else if (index == 1)
        showWarSoul();
}

void PetDetailsView::showPetProperty() {
    m_openTab = 1;
    setJumpButtons(false);
    engine::log("显示战兽属性==========\n");
    // Built on first opening and then kept. The key goes in before the view is added to the
    // window.
    if (!m_propertyView) {
        m_propertyView = PetPropertyView::create();
        m_propertyView->updateWithData(m_key);
        addChild(m_propertyView, 2);
    }
    m_openView = m_propertyView;
    m_openView->setVisible(true);
    m_openView->setTouchEnabled(true);
}

void PetDetailsView::showWarSoul() {
    m_openTab = 2;
    // The one place that turns the jump buttons on; showPetProperty turns them off again.
    setJumpButtons(true);
    engine::log("显示战兽装备==========\n");
    if (!m_equipView) {
        m_equipView = PetEquipView::create();
        m_equipView->updateWithData(m_key);
        addChild(m_equipView, 2);
    }
    m_openView = m_equipView;
    m_openView->setVisible(true);
    m_openView->setTouchEnabled(true);
}

void PetDetailsView::tabButtonCallBack(engine::Object* item) {
    playWAV("Sound_Android/click.ogg");
    tabButtonCallBackFirstTime(item);
}

// Resets both tabs, then selects and disables the chosen one, so the open tab cannot be pressed
// again. An item that is not a tab button leaves both enabled and the view unchanged.
void PetDetailsView::tabButtonCallBackFirstTime(engine::Object* item) {
    for (CCMenuItemButton* tab : m_tabs) {
        tab->unselected();
        tab->setEnabled(true);
    }
    auto* chosen = dynamic_cast<CCMenuItemButton*>(item);
    if (!chosen) return;
    chosen->selected();
    chosen->setEnabled(false);
    switchToTabByIndex(chosen->getTag());
}

// Leaves this window for the war soul hall. If a hall is already open it stays as it is and no
// second one is made; this window closes in either case.
void PetDetailsView::PressBtnJump(engine::Object* item) {
    if (m_equipView) m_equipView->setViewStateWithJumpView();
    auto* button = dynamic_cast<engine::Node*>(item);
    const int tag = button ? button->getTag() : -1;
    if ((tag == 0 || tag == 1) && !GeneralLayerManager::getInstance()->GetUILayerByTag(kTagWarSouleView)) {
        WarSouleView* hall = WarSouleView::create();
        // The numbering is crossed: jump button 0 opens the hall's tab 1, and jump button 1 its
        // tab 0.
        hall->switchToTabByIndex(tag == 0 ? 1 : 0);
        // Added while this window is still open, since the hall is placed relative to it; the
        // close must come afterwards.
        GeneralLayerManager::getInstance()->AddLayerAbove(this, hall, 2, kTagWarSouleView);
    }
    PressBtnClose();
}

// The close button's handler, which only starts the exit animation; the actual closing is
// PressBtnClose, given as the callback. PressBtnJump calls that directly and so skips both sound
// and animation.
void PetDetailsView::removeView(engine::Object*) {
    playWAV("Sound_Android/click.ogg");
    LayerExitAnimation(this, engine::callfuncSelector(&PetDetailsView::PressBtnClose));
}

void PetDetailsView::PressBtnClose() {
    // Comes off the dispatcher before the manager closes the layer, which may destroy it.
    engine::Director::shared()->getTouchDispatcher()->removeDelegate(this);
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

void PetDetailsView::registerWithTouchDispatcher() {
    // Together with ccTouchBegan claiming every touch, swallowing keeps touches from handlers of
    // lower precedence.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool PetDetailsView::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

// Both arguments go in and out. The mode comes in as Locate, Previous or Next and goes out as the
// place of the resulting beast: Only, First, Middle or Last. The key goes out as that beast's. On
// false both are unusable for paging: the list is empty, the beast is gone during a step, or the
// mode is none of the three.
bool PetDetailsView::FindPetListPost(ObjectID& key, int& mode) {
    CPetManager* manager = GeneralDataManage::GetIntance()->GetPetManage();
    std::vector<CPetData*> pets = manager ? manager->GetPetList(PetListType_All) : std::vector<CPetData*>();
    CPetManager::SortPetList(pets, PetSortType_Desc);
    pets.erase(std::remove(pets.begin(), pets.end(), nullptr), pets.end());
    if (pets.empty()) return false;
    const int last = static_cast<int>(pets.size()) - 1;
    auto found = std::find_if(pets.begin(), pets.end(), [&](const CPetData* pet) { return pet->getPetID() == key; });
    // The beast is no longer in the list. Only Locate recovers, by taking the beast now at the
    // remembered place: with place 4 remembered and three beasts left, the clamp gives 2, the last
    // one. The second call then finds that key and works out its mode.
    if (found == pets.end()) {
        if (mode != PetPage_Locate) return false;
        const int place = std::clamp(s_petIndex, 0, last);
        key = pets[place]->getPetID();
        upDataPetData(key);
        return FindPetListPost(key, mode);
    }
    const int i = static_cast<int>(found - pets.begin());
    s_petIndex = i;
    // A step past either end (the list changed under a button shown before) stays on the beast.
    if ((mode == PetPage_Previous && i == 0) || (mode == PetPage_Next && i == last)) mode = PetPage_Locate;
    switch (mode) {
    case PetPage_Locate:
        // Only is tested first, since a single beast is both first and last.
        mode = last == 0 ? PetPage_Only : i == 0 ? PetPage_First : i == last ? PetPage_Last : PetPage_Middle;
        return true;
    case PetPage_Previous:
        key = pets[i - 1]->getPetID();
        upDataPetData(key);
        // Last cannot come up here, because i - 1 is always below the last index. From place 1 the
        // step ends at 0, which is First.
        mode = i - 1 == 0 ? PetPage_First : PetPage_Middle;
        return true;
    case PetPage_Next:
        key = pets[i + 1]->getPetID();
        upDataPetData(key);
        // With three beasts, a step from place 1 reaches 2, which equals last, so the mode becomes
        // Last; from place 0 it becomes Middle.
        mode = i + 1 == last ? PetPage_Last : PetPage_Middle;
        return true;
    default:
        return false;
    }
}

// On true the key and mode are ready to show. On false there is nothing to show, so an open
// details window is closed as if by its button, with sound and animation.
bool PetDetailsView::PageOrClose(ObjectID& key, int& mode) {
    if (FindPetListPost(key, mode)) return true;
    if (PetDetailsView* details = openDetails()) details->removeView();
    return false;
}

// Changes the open window's key but redraws nothing; later refreshes then use the new beast.
// Without an open window it does nothing.
void PetDetailsView::upDataPetData(ObjectID& key) {
    if (PetDetailsView* details = openDetails()) details->m_key = key;
}

// Created on first use and kept until DestroyInstance; it is separate from the window that
// openDetails finds by its tag.
PetDetailsView* PetDetailsView::GetShareInstance() {
    if (!s_instance) s_instance = new PetDetailsView();
    return s_instance;
}

void PetDetailsView::DestroyInstance() {
    delete s_instance;
    // Cleared so that the next GetShareInstance makes a new one; calling this without an instance
    // does nothing.
    s_instance = nullptr;
}
