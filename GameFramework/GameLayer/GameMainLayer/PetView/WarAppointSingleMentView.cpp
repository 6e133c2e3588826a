/*
 * Shows the beast on one post and turns button presses into server requests. Each press records
 * two things: m_marker, the tag of the button or item kind, and m_pending, the action under way.
 * Requests do not touch the display; RefreshView later reads the pet manager again and redraws
 * from what it holds. initData must come before initView, because the post decides the texts, the
 * button tags and which beast is looked up.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarAppointSingleMentView.h"

#include "Engine/Log.h"
#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetBuildingParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetDetailsView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {
using main_view::localized;

constexpr const char* kClick = "Sound_Android/click.ogg";
constexpr float kWidth = 218;
constexpr int kBadlyWounded = 1002;
const engine::Color3B kCaption(204, 205, 153);
const engine::Color3B kRed(255, 0, 0);

// The anchor is the middle of the left edge, so x is where the text starts. A caption at x 8 with
// width 30 ends at 38, which is where its value label begins; in the right column 112 + 30 gives
// 142.
CCLabelTTFAutoResize* rowLabel(engine::Node* parent, const std::string& text, float x, float y, float width) {
    return AddPetLabel(parent, text, engine::Size(width, 12), engine::TextAlignment::Left, 9, engine::Point(0, 0.5f),
                       engine::Point(x, y), kCaption, 1);
}

// m_marker also holds the item tags 11 and 12, which fail this test, so they are never sent as a
// post.
bool isPost(int position) {
    return position == PetPosionType_War || position == PetPosionType_Guard;
}
} // namespace

WarAppointSingleMentView::~WarAppointSingleMentView() {
    // The pick list was given this slot as its delegate, and a confirm after the slot is gone
    // would otherwise call into a destroyed object.
    ForgetPetPickList(this);
}

bool WarAppointSingleMentView::init() {
    return engine::Layer::init();
}

// Clears the marker and the pending action too, so the slot starts with no action under way.
void WarAppointSingleMentView::initData(int position) {
    m_position = position;
    m_marker = 0;
    m_pending = None;
}

void WarAppointSingleMentView::initView() {
    const bool war = m_position == PetPosionType_War;
    setContentSize(engine::Size(kWidth, 200));
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("petShurukuang.png");
    frame->setAnchorPoint(engine::Point(0, 0));
    frame->setScaleX(1.21f);
    frame->setScaleY(0.96f);
    frame->setPosition(engine::Point(0, 20));
    addChild(frame, 0);
    m_title =
        AddPetLabel(this, localized(war ? "战争圣兽" : "守护圣兽"), engine::Size(80, 18), engine::TextAlignment::Center,
                    14, engine::Point(0.5f, 0.5f), engine::Point(kWidth / 2, 205), kCaption, 1);
    m_placeholder = engine::Sprite::createWithSpriteFrameName(war ? "warAppoint.png" : "warAppoint_def.png");
    m_placeholder->setPosition(engine::Point(kWidth / 2, 130));
    addChild(m_placeholder, 1);
    m_description = AddPetLabel(this, localized(war ? "对出征部队有属性加成" : "对驻守部队有属性加成"),
                                engine::Size(185, 22), engine::TextAlignment::Center, 12, engine::Point(0.5f, 0.5f),
                                engine::Point(kWidth / 2, 70), kCaption, 1);

    m_show = PetSingleShowView::createWithRect(engine::Rect(kWidth / 2, 145, 214, 95));
    m_show->setStyle(kShowStyle);
    m_show->setTalentRect(engine::Rect(kWidth - 20, 180, 20, 20));
    m_show->setDelegate(this);
    addChild(m_show, 1);
    CCLabelTTFAutoResize* expCaption = rowLabel(this, localized("经验:"), 8, 88, 30);
    m_exp = rowLabel(this, "", 38, 88, 70);
    CCLabelTTFAutoResize* bloodCaption = rowLabel(this, localized("血量:"), 112, 88, 30);
    m_blood = rowLabel(this, "", 142, 88, 60);
    CCLabelTTFAutoResize* stateCaption = rowLabel(this, localized("状态:"), 8, 72, 30);
    m_state = rowLabel(this, "", 38, 72, 70);
    CCLabelTTFAutoResize* soldiersCaption = rowLabel(this, localized("统兵:"), 112, 72, 30);
    m_soldiers = rowLabel(this, "", 142, 72, 60);
    CCLabelTTFAutoResize* talentsCaption = rowLabel(this, localized("天赋:"), 8, 56, 30);
    m_talents = rowLabel(this, "", 38, 56, 170);

    m_appoint = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("任命"), 12, this,
        engine::menuSelector(&WarAppointSingleMentView::pressBtnAppointMent), kCaption, CCMenuItemButton::kDefaultFont);
    // Both post buttons carry the post as their tag, and their handlers copy it into m_marker.
    m_appoint->setTag(m_position);
    m_dismiss = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("撤职"), 12, this,
        engine::menuSelector(&WarAppointSingleMentView::pressBtnCancelWar), kCaption, CCMenuItemButton::kDefaultFont);
    m_dismiss->setTag(m_position);
    m_dismiss->setPosition(engine::Point(kWidth * 3 / 4, 36));
    m_addExp = CCMenuItemButton::itemFromFrame("exp_p1.png", "exp_p2.png", nullptr, this,
                                               engine::menuSelector(&WarAppointSingleMentView::pressBtnAddEXP));
    m_addExp->setTag(kExpTag);
    m_addExp->setPosition(engine::Point(100, 88));
    m_addBlood = CCMenuItemButton::itemFromFrame("exp_p1.png", "exp_p2.png", nullptr, this,
                                                 engine::menuSelector(&WarAppointSingleMentView::pressBtnAddBlood));
    m_addBlood->setTag(kBloodTag);
    m_addBlood->setPosition(engine::Point(206, 88));
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_appoint, m_dismiss, m_addExp, m_addBlood, nullptr);
    // With the menu at the origin, the button positions above are in this layer's own coordinates.
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 2);

    // Parts shown only while a beast holds the post. The appoint button is left out because it
    // stays visible in both states, and the experience button because it also depends on the items
    // owned.
    m_filledParts = {m_show,          expCaption, m_exp,          bloodCaption, m_blood,   stateCaption, m_state,
                     soldiersCaption, m_soldiers, talentsCaption, m_talents,    m_dismiss, m_addBlood};

    CPetManager* manager = PetBuildingManager();
    // Without a manager the slot is drawn as empty.
    if (CPetData* pet = manager ? manager->GetPosPet(m_position) : nullptr) {
        m_key = pet->getPetID();
        m_show->setPetDate(pet);
        ShowOrHideView(true);
        initData(m_position);
        initSingleData(m_key);
    } else {
        ShowOrHideView(false);
    }
}

bool WarAppointSingleMentView::ownsExpGoods() const {
    const CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    return storage && storage->GetGoodCount(kExpGoods) > 0;
}

// Switches between the two layouts. Filled, the appoint button moves to 218 / 4 = 54.5 to make
// room for the dismiss button at 163.5; empty, it sits alone in the centre at 109. The experience
// button needs both a beast and at least one experience item in storage.
void WarAppointSingleMentView::ShowOrHideView(bool filled) {
    m_appoint->setPosition(engine::Point(filled ? kWidth / 4 : kWidth / 2, 36));
    m_appoint->setTitleString(localized(filled ? "更换" : "任命"));
    for (engine::Node* part : m_filledParts)
        part->setVisible(filled);
    const bool exp = filled && ownsExpGoods();
    m_addExp->setVisible(exp);
    m_addExp->setEnabled(exp);
    m_placeholder->setVisible(!filled);
    m_description->setVisible(!filled);
}

void WarAppointSingleMentView::initSingleData(ObjectID key) {
    CPetManager* manager = PetBuildingManager();
    const CPetData* pet = manager ? manager->GetPet(key) : nullptr;
    // For a beast no longer held, the labels keep their previous text.
    if (!pet) {
        engine::log("WarAppointSingleMentView: beast %d/%d is not held", key.GetOid(), key.GetPid());
        return;
    }
    const LocalPetDataManage* config = LocalDataManage::GetIntance()->GetLocalPetDataManage();
    const int level = pet->propertyOf(5501);
    // Progress against what the current level needs: 120 points where GetPetExp(level) returns 500
    // reads "120/500". Without the configuration the second number is 0.
    m_exp->setString(CheckedFormat("%d/%d", {pet->propertyOf(5502), config ? config->GetPetExp(level) : 0}));
    m_blood->setString(CheckedFormat("%d/%d", {pet->propertyOf(5506), pet->propertyOf(5507)}));
    m_soldiers->setString(CheckedFormat("%d", {pet->propertyOf(5512)}));
    const int state = pet->GetPetState();
    m_state->setString(pet->GetPetStateName(state));
    // The label is reused for every beast, so the normal colour has to be set again after a red
    // state.
    m_state->setColor(state == kBadlyWounded ? kRed : kCaption);
    std::string talents;
    for (int id : pet->GetTalnetPropertyList())
        talents += PetTalentPercentText(id, static_cast<double>(pet->GetTalnetPropertyValue(id)));
    m_talents->setString(talents);
    // Checked again here because the refresh after an item use skips ShowOrHideView; using up the
    // last experience item must still hide the button.
    const bool exp = ownsExpGoods();
    m_addExp->setVisible(exp);
    m_addExp->setEnabled(exp);
}

// The post the last appoint or dismiss button named. A refresh between the press and the confirmation clears the
// marker; the slot's own post then stands in for it, since a request for post 0 can only be refused.
int WarAppointSingleMentView::markedPosition() const {
    return isPost(m_marker) ? m_marker : m_position;
}

void WarAppointSingleMentView::pressBtnAppointMent(engine::Object* sender) {
    playWAV(kClick);
    m_pending = PickOpen;
    auto* button = dynamic_cast<engine::Node*>(sender);
    // A call without a sender falls back to the slot's own post.
    m_marker = button ? button->getTag() : m_position;
    std::vector<CPetData*> offered;
    if (CPetManager* manager = PetBuildingManager()) offered = manager->GetPetList(PetListType_NoPosition);
    CPetManager::SortPetList(offered, PetSortType_Desc);
    // A list that is already open is kept, and no second one is put over it. The marker and the
    // pending action are set by then, so the next refresh still updates that list.
    if (GeneralLayerManager::getInstance()->GetUILayerByTag(kTagPetSelectListView)) return;
    if (PetSelectListView* list = OpenPetPickList(this, this, false)) list->initDate(offered);
}

void WarAppointSingleMentView::selectPetDataDid(std::vector<ObjectID> keys) {
    // An empty pick sends nothing and leaves the key and the pending action as they were.
    if (keys.empty()) return;
    m_pending = AppointSent;
    // Only the first key is used, as a post holds one beast. m_key changes before the answer
    // arrives; a refresh that finds a beast on the post sets it to that beast's key.
    m_key = keys.front();
    PetNetModule::GetsharedInstance()->CTS_AppointPet(m_key, static_cast<PetPosionType>(markedPosition()));
}

void WarAppointSingleMentView::pressBtnCancelWar(engine::Object* sender) {
    playWAV(kClick);
    auto* button = dynamic_cast<engine::Node*>(sender);
    m_marker = button ? button->getTag() : m_position;
    // The question is about the beast on the post now; an answer may put another one there meanwhile.
    CPetManager* manager = PetBuildingManager();
    const CPetData* held = manager ? manager->GetPosPet(markedPosition()) : nullptr;
    // If nobody holds the post, the last known key is remembered instead, and the confirmation
    // then sends only if that beast is on the post by that time.
    m_asked = held ? held->getPetID() : m_key;
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    alert->MessageTitleType(localized("是否撤销该战兽?"), AlertTypeConfirmCancel);
    alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&WarAppointSingleMentView::pressOK), nullptr);
}

void WarAppointSingleMentView::pressOK(engine::Object*) {
    // Worked out again at the answer, since a refresh may have cleared the marker while the
    // question was open.
    const int position = markedPosition();
    const std::optional<ObjectID> asked = m_asked;
    m_asked.reset();
    CPetManager* manager = PetBuildingManager();
    const CPetData* held = manager ? manager->GetPosPet(position) : nullptr;
    // If the question was about beast A and a refresh has since put B on the post, confirming
    // would dismiss B, as the request names only the post. The mismatch is logged and nothing is
    // sent.
    if (asked && !(held && held->getPetID() == *asked)) {
        engine::log("WarAppointSingleMentView::pressOK: beast %d/%d no longer holds post %d, nothing sent",
                    asked->GetOid(), asked->GetPid(), position);
        return;
    }
    m_pending = DismissSent;
    PetNetModule::GetsharedInstance()->CTS_RemoveAppointPet(static_cast<PetPosionType>(position));
}

void WarAppointSingleMentView::pressBtnAddEXP(engine::Object*) {
    playWAV(kClick);
    // The nonzero marker is what lets the parent tab find this slot when the popup reports the
    // item used.
    m_marker = kExpTag;
    if (UseItemLayer* popup = UseItemLayer::offerItems(this, {kExpGoods}, true, -138)) popup->setIsHiddenBuy(true);
    m_pending = ItemOpen;
}

void WarAppointSingleMentView::pressBtnAddBlood(engine::Object*) {
    playWAV(kClick);
    m_marker = kBloodTag;
    // Unlike the experience button, this one is shown for a filled post whatever the stock, and
    // setIsHiddenBuy is not called on its popup.
    UseItemLayer::offerItems(this, {kBloodGoods}, true, -138);
    m_pending = ItemOpen;
}

// The item goes to the beast in m_key at the time of use; any other item id is ignored.
void WarAppointSingleMentView::UseGoodToPet(int goodsId, int count) {
    if (goodsId == kBloodGoods)
        PetNetModule::GetsharedInstance()->CTS_AddPetBlood(m_key, kBloodGoods, count);
    else if (goodsId == kExpGoods)
        PetNetModule::GetsharedInstance()->CTS_AddPetExp(m_key, kExpGoods, count);
}

// The details open for m_key; the key passed in is not used.
void WarAppointSingleMentView::selectedShowPetData(const ObjectID&) {
    m_pending = DetailsOpen;
    const ObjectID key = m_key;
    main_view::takeOrOpenScreen<PetDetailsView>(this, kTagPetDetailsView, 2,
                                                [&key](PetDetailsView* details) { details->initWithData(key); });
}

void WarAppointSingleMentView::RefreshView() {
    engine::log("刷新战兽列表========\n");
    CPetManager* manager = PetBuildingManager();
    // After an item action only the values are redrawn, provided the beast is still held; the
    // shown beast and the layout stay. If it is gone, the full refresh below runs.
    if (m_pending == ItemOpen && manager && manager->GetPet(m_key)) {
        initSingleData(m_key);
        return;
    }
    if (m_pending == PickOpen) {
        // The open list is refreshed first, and the slot itself is still read again below.
        if (PetSelectListView* list = ShownPetPickList()) list->RefreshPetList();
    } else if (m_pending == DismissSent) {
        ShowOrHideView(true);
    }
    // The manager's answer decides the layout whatever action was pending, so a refused request
    // leaves the slot showing the beast that really holds the post.
    CPetData* held = manager ? manager->GetPosPet(m_position) : nullptr;
    if (!held) {
        ShowOrHideView(false);
        return;
    }
    m_key = held->getPetID();
    m_show->setPetDate(held);
    initSingleData(m_key);
    ShowOrHideView(true);
}
