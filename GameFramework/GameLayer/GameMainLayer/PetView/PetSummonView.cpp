/*
 * Shows the summon levels side by side, each with its egg, the beast colours it can give and its
 * price, above a line with the beast slots and the progress to the guaranteed beast. A press
 * checks slots first, then money, and either sends the request or opens a dialog. The answer comes
 * as a notification: SummonSuc keeps the new beast's key and starts the animation player, and
 * PetAnimationOver then opens the beast popup. Prices are worked out once in initView, while
 * updateData reads the counts again. m_recruitType carries the chosen level through all these
 * steps.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetSummonView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Log.h"
#include "Engine/NotificationCenter.h"
#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetBuildingParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetSummonSingleShow.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {
using main_view::localized;

constexpr const char* kClick = "Sound_Android/click.ogg";
// The last of the levels counted from 0. Its cost and currency come from their own configuration
// call, and the guarantee is read for this level.
constexpr int kSeniorType = 2;
constexpr float kPanelStep = 143;
const engine::Color3B kTextColour(204, 205, 153);
const engine::Color3B kOrange(255, 127, 0);
const engine::Color3B kWhite(255, 255, 255);
const char* const kTitles[] = {"低 级 召 唤", "中 级 召 唤", "高 级 召 唤"};
const char* const kLevelEggs[] = {"petGreenEgg.png", "petBlueEgg.png", "petOrgeEgg.png"};

// Levels 0, 1 and 2 give 97, 240 and 383, so the middle panel sits at the centre of the 480 wide
// tab.
float panelX(int type) {
    return 97 + kPanelStep * static_cast<float>(type);
}

// The egg of a beast colour (6 green, 7 blue, 8 purple, 9 orange); null for another code.
const char* colourEgg(int colour) {
    switch (colour) {
    case 6: return "petGreenEgg.png";
    case 7: return "petBlueEgg.png";
    case 8: return "petPurpleEgg.png";
    case 9: return "petOrgeEgg.png";
    default: return nullptr;
    }
}

const LocalPetDataManage* petConfig() {
    return LocalDataManage::GetIntance()->GetLocalPetDataManage();
}

CPetManager* pets() {
    return GeneralDataManage::GetIntance()->GetPetManage();
}

engine::Sprite* sprite(engine::Node* parent, const char* frame, const engine::Point& anchor, const engine::Point& at,
                       int z = 1) {
    engine::Sprite* made = engine::Sprite::createWithSpriteFrameName(frame);
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    parent->addChild(made, z);
    return made;
}

PetSummonSingleShow* openShow() {
    return dynamic_cast<PetSummonSingleShow*>(
        GeneralLayerManager::getInstance()->GetUILayerByTag(kTagPetSummonSingleShow));
}

// Null when nothing carries the tag, but also when the layer under it is of another type;
// SummonSuc has to tell these two cases apart.
PetAnimationShowView* openPlayer() {
    return dynamic_cast<PetAnimationShowView*>(
        GeneralLayerManager::getInstance()->GetUILayerByTag(kTagPetAnimationShowView));
}
} // namespace

// RECRUIT_PET_BACK brings the new beast as its object. The other two notices just mean that the
// counts may have changed, so both lead to updateData.
PetSummonView::PetSummonView() {
    engine::NotificationCenter* centre = engine::NotificationCenter::shared();
    centre->addObserver(this, engine::callfuncOSelector(&PetSummonView::SummonSuc), "RECRUIT_PET_BACK", nullptr);
    centre->addObserver(this, engine::callfuncOSelector(&PetSummonView::updateData), "REQUEST_PETDATA_BACK", nullptr);
    centre->addObserver(this, engine::callfuncOSelector(&PetSummonView::updateData), "EXTEND_PET_NUM_BACK", nullptr);
}

PetSummonView::~PetSummonView() {
    // Pairs with the constructor: without it the centre would go on calling a deleted tab.
    engine::NotificationCenter::shared()->removeAllObservers(this);
    // The animation player and the beast show outlive the tab in the scene; neither may call back into it.
    if (PetAnimationShowView* player = openPlayer(); player && player->getDelegate() == this)
        player->setDelegate(nullptr);
    // The comparison leaves the link alone when the popup already belongs to another summon view.
    if (PetSummonSingleShow* show = openShow(); show && show->getSummonView() == this) show->setSummonView(nullptr);
}

bool PetSummonView::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

// The discount is a factor, not a reduction: 1 keeps the cost, and 200 at 0.5 gives 100. The
// product is formed in double, which holds each int exactly, where a float would lose digits of
// large costs.
int PetSummonView::DiscountedPrice(int cost, float discount) {
    return WholeNumberIn<int>(static_cast<double>(cost) * static_cast<double>(discount));
}

// Gives the width in points, not a scale. A missing guarantee, a count of 0 or a bar without room
// gives 0, which also keeps the division below from meeting a zero.
float PetSummonView::GuaranteeFillWidth(int count, int guarantee, float innerWidth) {
    if (guarantee <= 0 || count <= 0 || !(innerWidth > 0)) return 0;
    // 3 summons of 10 on an inner width of 100 give 30. A count beyond the guarantee is capped at
    // the full width, so the fill cannot run out of the bar.
    const double share = std::min(1.0, static_cast<double>(count) / static_cast<double>(guarantee));
    return static_cast<float>(share * static_cast<double>(innerWidth));
}

// Places for the first panel; buildPanel adds 143 for each further level, so two eggs of level 2
// stand at 372 and 395. Any count other than 1 to 3 gives an empty list.
std::vector<float> PetSummonView::ColourEggOffsets(std::size_t colours) {
    switch (colours) {
    case 1: return {98};
    case 2: return {86, 109};
    case 3: return {80, 98, 115};
    default: return {};
    }
}

// A level without a stored price counts as free, and getCurrency likewise falls back to silver.
int PetSummonView::getPrice(int type) const {
    auto found = m_prices.find(type);
    return found == m_prices.end() ? 0 : found->second;
}

int PetSummonView::getCurrency(int type) const {
    auto found = m_currencies.find(type);
    return found == m_currencies.end() ? kSilver : found->second;
}

const std::vector<engine::Sprite*>& PetSummonView::getColourEggs(int type) const {
    // Static, so that the reference returned for a level out of range stays valid after the call.
    static const std::vector<engine::Sprite*> none;
    return type >= 0 && type < kLevels ? m_colourEggs[static_cast<std::size_t>(type)] : none;
}

void PetSummonView::initView() {
    SetUpPetDetailsTab(this);
    const int lordLevel = PetLordLevel();
    const LocalPetDataManage* config = petConfig();
    const CPetManager* manager = pets();
    // Read once here: neither updateData nor a press works the prices out again, so the price
    // shown is also the one checked.
    const float discount = manager ? manager->GetRecruitDisCount() : 1.0f;
    for (int type = 0; type < kLevels; ++type) {
        int currency = kSilver;
        int cost = 0;
        // The senior level's call also writes the currency. The other levels cost by lord level
        // and keep silver.
        if (config) cost = type == kSeniorType ? config->GetRecruitCostCount(type, currency)
                                               : config->GetPetRecruitCost(lordLevel, type);
        // Price and currency must be stored before buildPanel, which reads them back for the coin
        // icon and the price label.
        m_prices[type] = DiscountedPrice(cost, discount);
        m_currencies[type] = currency;
        buildPanel(type);
    }

    m_capacity = PetBuildingLabel(this, "", engine::Size(60, 16), 11, engine::TextAlignment::Left,
                                  engine::Point(0, 0), engine::Point(20, 14), kTextColour);
    m_addSlots = CCMenuItemButton::itemFromFrame("exp_p1.png", "exp_p2.png", nullptr, this,
                                                 engine::menuSelector(&PetSummonView::pressBtnAddLimit));
    m_addSlots->setScale(0.7f);
    m_addSlots->setAnchorPoint(engine::Point(0.5f, 0));
    m_addSlots->setPosition(engine::Point(90, 9));
    // Hidden until updateData knows the capacity and can tell whether more slots can be bought.
    m_addSlots->setVisible(false);
    m_guaranteeText = PetBuildingLabel(this, "", engine::Size(120, 16), 11, engine::TextAlignment::Right,
                                       engine::Point(1, 0), engine::Point(222, 14), kTextColour);
    m_orangeText = PetBuildingLabel(this, localized("橙色战兽."), engine::Size(135, 16), 11,
                                    engine::TextAlignment::Left, engine::Point(0, 0), engine::Point(225, 14), kOrange);
    m_bar = sprite(this, "b_progressHD.png", engine::Point(0, 0), engine::Point(365, 14));
    m_bar->setScale(0.8f);
    // Fill and label are children of the bar, so its scale of 0.8 applies to them and their places
    // are in the bar's own points.
    m_fill = sprite(m_bar, "dwe_idle.png", engine::Point(0, 0), engine::Point(2, 3));
    m_fill->setScaleY(0.55f);
    const engine::Size bar = m_bar->getContentSize();
    // The minimum of 1 keeps the label's box from having no width when the bar's frame has none.
    m_barLabel = PetBuildingLabel(m_bar, "", engine::Size(std::max(bar.width, 1.0f), 14), 11,
                                  engine::TextAlignment::Center, engine::Point(0.5f, 0.5f),
                                  engine::Point(bar.width / 2, bar.height / 2), kWhite);

    // The null ends the list, so a button that was null would cut off those after it; the panels
    // have to be built first.
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_buttons[0], m_buttons[1], m_buttons[2], m_addSlots, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 2);

    // With the beasts not loaded yet, the counts stay blank until REQUEST_PETDATA_BACK runs
    // updateData.
    if (manager && manager->IsLoaded())
        updateData();
    else
        PetNetModule::GetsharedInstance()->CTS_RequestPetData();
}

void PetSummonView::buildPanel(int type) {
    const std::size_t i = static_cast<std::size_t>(type);
    const float x = panelX(type);
    const float shift = kPanelStep * static_cast<float>(type);
    if (DecoratedBox* frame = DecoratedBox::newDecoratedBoxWithFile("border.png", 130, 175)) {
        frame->setPosition(engine::Point(x, 122));
        addChild(frame, 0);
    }
    engine::Sprite* titleBack = sprite(this, "Pet_title.png", engine::Point(0.5f, 1), engine::Point(x, 209));
    const engine::Size back = titleBack->getContentSize();
    m_titles[i] = PetBuildingLabel(titleBack, localized(kTitles[i]), engine::Size(90, 20), 12,
                                   engine::TextAlignment::Center, engine::Point(0.5f, 0.5f),
                                   engine::Point(back.width / 2, back.height / 2), kTextColour);
    m_eggs[i] = sprite(this, kLevelEggs[i], engine::Point(0.5f, 1), engine::Point(x, 189));
    m_eggs[i]->setScale(1.4f);

    engine::Sprite* row = sprite(this, "petTypeBG.png", engine::Point(0.5f, 0), engine::Point(97.5f + shift, 81));
    row->setScale(1.1f);
    std::vector<int> colours;
    if (const LocalPetDataManage* config = petConfig()) config->GetRecruitPetColor(type, colours);
    // Unknown colours go before the eggs are counted, so that the rest are spaced for their real
    // number: 6, 7 and an unknown code leave two eggs, at 86 and 109.
    colours.erase(std::remove_if(colours.begin(), colours.end(), [](int c) { return !colourEgg(c); }),
                  colours.end());
    // ColourEggOffsets has no places for more than three, and the loop below would then read past
    // the end of an empty list.
    if (colours.size() > 3) colours.resize(3);
    const std::vector<float> offsets = ColourEggOffsets(colours.size());
    for (std::size_t k = 0; k < colours.size(); ++k)
        m_colourEggs[i].push_back(
            sprite(this, colourEgg(colours[k]), engine::Point(0.5f, 0), engine::Point(shift + offsets[k], 86), 2));

    m_coins[i] = sprite(this, getCurrency(type) == kGold ? "goldMoney.png" : "gameMoney.png", engine::Point(0.5f, 0),
                        engine::Point(77 + shift, 68));
    m_priceLabels[i] = PetBuildingLabel(this, CheckedFormat("%d", {getPrice(type)}), engine::Size(40, 14), 11,
                                        engine::TextAlignment::Center, engine::Point(0.5f, 0),
                                        engine::Point(110 + shift, 68), kTextColour);
    engine::Sprite* line = sprite(this, "chat_line.png", engine::Point(0.5f, 0), engine::Point(x, 63));
    line->setScaleX(0.6f);

    m_buttons[i] = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("召唤"), 11, this,
        engine::menuSelector(&PetSummonView::pressBtnSummoning), kTextColour, CCMenuItemButton::kDefaultFont);
    // The tag is how pressBtnSummoning learns which level was pressed.
    m_buttons[i]->setTag(type);
    m_buttons[i]->setAnchorPoint(engine::Point(0.5f, 0));
    m_buttons[i]->setPosition(engine::Point(x, 38));
}

// Reads all counts afresh, so it can run at any time once initView has built the labels. A missing
// manager or configuration counts as 0.
void PetSummonView::updateData(engine::Object*) {
    const CPetManager* manager = pets();
    const LocalPetDataManage* config = petConfig();
    m_guarantee = config ? config->GetRecruitMaxCount(kSeniorType) : 0;
    m_goldCount = manager ? manager->GetGoldRecruitCount() : 0;
    m_petCount = manager ? manager->GetAllPetListSize() : 0;
    m_petCapacity = manager ? manager->GetCurPetMaxSize() : 0;

    m_capacity->setString(CheckedFormat(localized("战兽上限:%d/%d"), {m_petCount, m_petCapacity}));
    m_guaranteeText->setString(CheckedFormat(localized("%d次高级召唤必出1只"), {m_guarantee}));
    m_orangeText->setString(localized("橙色战兽."));
    m_addSlots->setVisible(m_petCapacity < kPetTopCapacity);
    m_barLabel->setString(CheckedFormat("%d/%d", {m_goldCount, m_guarantee}));
    // The fill starts 2 points inside the bar, and the same margin on the right makes 4.
    const float inner = m_bar->getContentSize().width - 4;
    const float width = GuaranteeFillWidth(m_goldCount, m_guarantee, inner);
    const float fillWidth = m_fill->getContentSize().width;
    // The scale is the wanted width over the fill's own width: 30 points from a 20 point frame
    // give 1.5. A frame without width is left unscaled, since the division would fail.
    if (fillWidth > 0)
        m_fill->setScaleX(width / fillWidth);
    else
        engine::log("PetSummonView: the guarantee fill has no width");
}

void PetSummonView::pressBtnSummoning(engine::Object* sender) {
    playWAV(kClick);
    // A sender without a valid level tag, such as the null the beast popup passes, leaves
    // m_recruitType as it was, so the same level is summoned again.
    if (auto* button = dynamic_cast<engine::Node*>(sender)) {
        const int tag = button->getTag();
        if (tag >= 0 && tag < kLevels) m_recruitType = tag;
    }
    const int gold = PetMoney(kGold);
    const int silver = PetMoney(kSilver);
    // The slots as they are now: another tab may have changed the beasts since the last refresh.
    if (const CPetManager* manager = pets()) {
        m_petCount = manager->GetAllPetListSize();
        m_petCapacity = manager->GetCurPetMaxSize();
    }
    // Slots come before money: a player with no free slot is offered slots or told the limit is
    // reached, and hears nothing of a shortage.
    if (m_petCount < m_petCapacity) {
        int currency = kSilver;
        // The currency is asked again for the senior level; the other levels are paid in silver.
        if (m_recruitType == kSeniorType)
            if (const LocalPetDataManage* config = petConfig()) config->GetRecruitCostCount(kSeniorType, currency);
        const int price = getPrice(m_recruitType);
        // A balance equal to the price is enough: with a price of 100, 100 gold goes through and
        // 99 brings the alert.
        if (currency == kGold && price > gold) {
            shortageAlert("金币不足,请充值!", "充值");
            return;
        }
        if (currency == kSilver && price > silver) {
            shortageAlert("银币不足,请兑换!", "兑换");
            return;
        }
        PetNetModule::GetsharedInstance()->CTS_RecruitPet(m_recruitType);
        return;
    }
    // At the top capacity no slot can be bought, so the player just gets a message. Below it the
    // offer follows.
    if (m_petCapacity >= kPetTopCapacity) {
        SetPopMessageView(localized("战兽上限已满,请即时清理战兽栏."), this, 4);
        return;
    }
    offerSlots(gold);
}

// Opens the offer without buying anything; the choice between purchase and shortage alert is made
// in pressBtnOK.
void PetSummonView::offerSlots(int gold) {
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    alert->MessageTitleType(PetSlotOfferText().c_str(), AlertTypeConfirmCancel);
    alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&PetSummonView::pressBtnOK), nullptr);
    // A second dialog follows the OK then.
    if (gold < kPetSlotGold) alert->SetViewHideWhenDoubleView(true);
}

void PetSummonView::shortageAlert(const char* text, const char* okTitle) {
    PetShortageAlert(text, okTitle, this, engine::callfuncOSelector(&PetSummonView::MoreMoney));
}

void PetSummonView::pressBtnAddLimit(engine::Object*) {
    playWAV(kClick);
    offerSlots(PetMoney(kGold));
}

void PetSummonView::pressBtnOK(engine::Object*) {
    playWAV(kClick);
    // Reads the gold again instead of trusting the amount seen when the dialog opened, as it may
    // have changed since. The slots appear once EXTEND_PET_NUM_BACK runs updateData.
    if (PetMoney(kGold) >= kPetSlotGold)
        PetNetModule::GetsharedInstance()->CTS_ExtendPetNum();
    else
        shortageAlert("金币不足,请充值!", "充值");
}

// The OK of both shortage alerts ends here, so a lack of silver opens the same recharge screen as
// a lack of gold.
void PetSummonView::MoreMoney(engine::Object*) {
    playWAV(kClick);
    main_view::openScreen<RechargeLayer>(this, kTagRechargeLayer, 99);
}

void PetSummonView::SummonSuc(engine::Object* object) {
    auto* pet = dynamic_cast<CPetData*>(object);
    if (!pet) {
        engine::log("PetSummonView: the summon answer holds no beast");
        return;
    }
    // Keeps the key and not the pointer, because the beast is shown after the animation and the
    // manager's record may have been replaced by then.
    m_newPet = pet->getPetID();
    PetAnimationShowView* player = openPlayer();
    if (!player) {
        // The tag is taken by a layer of another type, so no second one is added under it and no
        // animation starts.
        if (GeneralLayerManager::getInstance()->GetUILayerByTag(kTagPetAnimationShowView)) return;
        // The player is set up when it is created; one that is still open is simply started again.
        // Setting the delegate ties its end to PetAnimationOver.
        player = PetAnimationShowView::create();
        if (!player) return;
        player->setDelay(2);
        player->setSound("Sound_Android/SummonSuc.ogg", 1.8f);
        const engine::Point centre(240, 160);
        player->initView(kLevelEggs[m_recruitType], centre, 1.8f, "PetSummonAnimation", centre, 1.8f);
        player->setDelegate(this);
        GeneralLayerManager::getInstance()->AddLayerAbove(this, player, 99, kTagPetAnimationShowView);
    }
    player->showAnimation();
}

// Takes the popup that is already open, or opens one, so that summoning again from the popup
// refreshes it in place. Mode 1 makes it look the new beast up in the manager by its key.
void PetSummonView::PetAnimationOver() {
    PetSummonSingleShow* show = main_view::takeOrOpenScreen<PetSummonSingleShow>(this, kTagPetSummonSingleShow, 99);
    if (show) {
        show->setSummonView(this);
        show->initData(m_newPet, 1);
    }
    const char* format = m_recruitType == kSeniorType ? "召唤成功,消耗金币%d" : "召唤成功,消耗银币%d";
    SetPopMessageView(CheckedFormat(localized(format), {getPrice(m_recruitType)}), this, 2);
    // The new beast has changed the slot count and perhaps the guarantee count, so the line at the
    // bottom is refreshed as well.
    updateData();
}
