/*
 * Takes the money tree through collecting waterings, counting down and ripeness, and shows the
 * stage on the farm map. setFarmLayerAndData picks the stage from the farm data; Update, called
 * repeatedly, counts down and redraws. The step from countdown to ripe happens inside Update,
 * while answers move the stage through ResetTreeStatus, which leaves tree picture, bar and labels
 * to the next Update. m_status holds the stage and m_picture the picture Update last chose, so
 * that countdown and watering pictures are set just on a change.
 */
#include "GameFramework/GameClass/Modules/Farm/CFarmTreeStatus.h"

#include "Engine/ActionInterval.h"
#include "Engine/ProgressTimer.h"
#include "Engine/Sprite.h"
#include "Engine/TMXTiledMap.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Farm/FarmTime.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameMapLayer/FarmMap/FarmMapLayer.h"

using namespace engine;

namespace {

constexpr int kTreeRow = 1012;
const char kFont[] = "Times New Roman";

CCLabelTTFAutoResize* treeLabel(float height, float size) {
    return CCLabelTTFAutoResize::create("", Size(160, height), TextAlignment::Center, kFont, size);
}

const char* ripeText() {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString("收获", "FarmTreeStatus摇钱树计时时间到提示");
}

} // namespace

CFarmTreeStatus::CFarmTreeStatus() {
    BuildKey key;
    key.id = kTreeRow;
    LocalDataManage* store = LocalDataManage::GetIntance();
    m_countdown = store->GetSingleProperty(&key, 5453);
    m_needKick = store->GetSingleProperty(&key, 12008);
    // Starts at 0 so that the table amount stands alone if no bonus is filled in. The sum is made
    // in double to avoid int overflow, and is fixed for this object's life.
    int bonus = 0;
    GeneralDataManage::GetIntance()->GetVipBonusData(VIP_Bonus_MoneyTree, bonus);
    m_harvest = WholeNumberIn<int>(static_cast<double>(store->GetSingleProperty(&key, 12005)) + bonus);
}

// The position must be known before initFarmTreePicture, because ShowProgress places new nodes
// there. The final Update fills the bar and labels at once and, during a countdown, already takes
// one second.
void CFarmTreeStatus::setFarmLayerAndData(FarmMapLayer* layer, CFarmDataManage* data) {
    m_layer = layer;
    m_data = data;
    m_background = layer ? layer->GetBackGroundLayer() : nullptr;
    m_treeLayer = layer ? layer->GetTreeShowLayer() : nullptr;
    CheckSpritePoint();
    initFarmTreePicture();
    Update();
}

void CFarmTreeStatus::CheckSpritePoint() {
    if (m_layer) m_position = m_layer->GetMoneyTreePosition();
}

void CFarmTreeStatus::setPicture(int picture) {
    if (m_layer) m_layer->SetMoneyTreePic(picture);
}

void CFarmTreeStatus::setBar(float percent) {
    if (m_bar) m_bar->setPercentage(percent);
}

void CFarmTreeStatus::setLabels(const std::string& text) {
    if (m_label) m_label->setString(text);
    if (m_shadow) m_shadow->setString(text);
}

void CFarmTreeStatus::initFarmTreePicture() {
    // Without farm data the tree counts as collecting waterings, so the countdown branch can use
    // m_data without a test.
    m_status = m_data ? m_data->GetMoneyTreeStatus() : MoneyTree_Watering;
    if (m_status == MoneyTree_Watering) {
        setPicture(0);
    } else if (m_status == MoneyTree_CountDown) {
        // May come out negative: countdown 3600 with 4000 seconds passed gives -400. The Update
        // that follows the binding then makes the tree ripe. The picture set here is provisional,
        // since m_picture is left for Update to correct.
        m_remaining =
            WholeNumberIn<int>(static_cast<double>(m_countdown) - FarmElapsedSeconds(m_data->GetMoneyTreeBeginTime()));
        setPicture(1);
    } else {
        setPicture(3);
    }
    ShowProgress();
}

void CFarmTreeStatus::Update() {
    if (m_status == MoneyTree_Watering) {
        if (m_picture != 0) {
            m_picture = 0;
            setPicture(0);
        }
        const int waterers = m_data ? m_data->GetMoneyTreeVisitCount() : 0;
        // With 3 of 5 waterings the bar stands at 60 and the labels read "3/5". The test keeps a
        // need of 0 from dividing by zero.
        setBar(m_needKick > 0 ? static_cast<float>(waterers) / static_cast<float>(m_needKick) * 100 : 0);
        setLabels(std::to_string(waterers) + "/" + std::to_string(m_needKick));
    } else if (m_status == MoneyTree_CountDown) {
        // Stops at -1 instead of falling further.
        if (m_remaining >= 0) m_remaining -= 1;
        if (m_remaining > 0) {
            // The half is a whole-number division: countdown 3601 gives 1800, so 1800 seconds left
            // still shows picture 1 and 1799 shows picture 2.
            const int picture = m_remaining < m_countdown / 2 ? 2 : 1;
            if (picture != m_picture) {
                m_picture = picture;
                setPicture(picture);
            }
            // Shows the part left, so this bar shrinks, while a soil's bar fills: 900 of 3600
            // seconds left gives 25.
            setBar(m_countdown > 0 ? static_cast<float>(m_remaining) / static_cast<float>(m_countdown) * 100 : 0);
            setLabels(ConvertSecondToTime(m_remaining));
        } else if (m_picture != 3) {
            // Runs once at the end of the countdown; with m_status now ripe, later calls take the
            // last branch.
            m_picture = 3;
            m_status = MoneyTree_Ripe;
            setBar(0);
            setPicture(3);
            setLabels(ripeText());
        }
    } else {
        // Set without comparing, so a ripeness that came through ResetTreeStatus shows whatever
        // picture stood before.
        m_picture = 3;
        setBar(0);
        setPicture(3);
        setLabels(ripeText());
    }
}

// Going back to watering is the step after a harvest, hence the floating text. The waterers are
// cleared as the countdown starts, so the next round counts from none. The countdown restarts at
// full length, and the next Update shows one second less.
void CFarmTreeStatus::ResetTreeStatus(TYPE_MoneyTreeStatus status) {
    if (status == MoneyTree_Watering) {
        m_status = MoneyTree_Watering;
        AnimationHarvestTitle();
    } else if (status == MoneyTree_CountDown) {
        if (m_data) m_data->ClearMoneyTreeVisitRecord();
        m_status = MoneyTree_CountDown;
        m_remaining = m_countdown;
    } else if (status == MoneyTree_Ripe) {
        m_remaining = 0;
        m_status = MoneyTree_Ripe;
    }
}

// Makes the four nodes once, with the background map as parent; later calls make them visible
// again. If the background is null nothing is made, and a later call may still succeed.
void CFarmTreeStatus::ShowProgress() {
    if (m_back && m_bar && m_label && m_shadow) {
        HiddenProgress(false);
        return;
    }
    if (!m_background) return;
    const Point q = m_position;
    m_back = Sprite::create("Image_General/Image/b_progress.png");
    m_back->setPosition(q);
    m_background->addChild(m_back, 3, 103);
    m_bar = ProgressTimer::create(Sprite::create("Image_General/Image/g_progress.png"));
    m_bar->setType(ProgressTimerType::Bar);
    m_bar->setPosition(q);
    m_bar->setPercentage(0);
    m_bar->setMidpoint(Point(0, 0));
    m_bar->setBarChangeRate(Point(1, 0));
    m_background->addChild(m_bar, 3, 104);
    const float height = m_back->getContentSize().height;
    m_label = treeLabel(height, 12);
    m_label->setColor(Color3B(255, 255, 255));
    m_label->setPosition(q);
    m_shadow = treeLabel(height, 12);
    m_shadow->setColor(Color3B(0, 0, 0));
    m_shadow->setPosition(Point(q.x + 1, q.y));
    // Both labels have order 4, so the one added later is drawn on top: the shadow has to go in
    // first. It sits one point to the right of the white text.
    m_background->addChild(m_shadow, 4, 106);
    m_background->addChild(m_label, 4, 105);
}

void CFarmTreeStatus::HiddenProgress(bool hide) {
    if (!m_back || !m_bar || !m_label || !m_shadow) return;
    // The casts give the braced list a single element type, which the loop needs.
    for (Node* node : {static_cast<Node*>(m_back), static_cast<Node*>(m_bar), static_cast<Node*>(m_label),
                       static_cast<Node*>(m_shadow)})
        node->setVisible(!hide);
}

void CFarmTreeStatus::AnimationHarvestTitle() {
    if (!m_background) return;
    const char* format =
        CCLocalizedString::SharedIntance()->GetCCLocalizedString("点券+%d", "FarmTreeStatus摇钱树收获个数提示");
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create(CheckedFormat(format, {m_harvest}), Size(160, 60),
                                                               TextAlignment::Center, kFont, 16);
    label->setColor(Color3B(255, 255, 255));
    label->setPosition(m_position);
    m_background->addChild(label, 4, 105);
    // Both actions run at the same time: the text rises 28 points in 3 seconds but has faded out
    // after 2.
    label->runAction(MoveBy::create(3, Point(0, 28)));
    label->runAction(FadeOut::create(2));
}

// Outside the countdown it returns false and leaves seconds as the caller set it.
bool CFarmTreeStatus::GetLeftTime(int& seconds) const {
    if (m_status != MoneyTree_CountDown) return false;
    seconds = m_remaining;
    return true;
}
