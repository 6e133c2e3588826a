/*
 * Works out and shows the state of one planted soil. setText places the popup, picks the farm data
 * to read, stores the crop's fixed figures and then lets the popup appear. onTimer later reads the
 * soil again by id and refreshes the time. Both paths go through computeEarly and then updateText,
 * in that order, because the texts print the share and yield computed just before.
 */
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/PlantInfoView.h"

#include <algorithm>

#include "Engine/Director.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmDataManage.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmModule.h"
#include "GameFramework/GameClass/Modules/Farm/FarmStruct.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarm.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/FarmScreenShared.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccBuildCell.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kFrame = "Image_General/stretchImage/clarityFrame.png";
// onTimer skips a soil with this crop key, so the popup keeps its last text.
constexpr int kEmptySoil = 12014;
constexpr std::size_t kLineBytes = 199;

// The localized text of the key serves as the format, so a translation must accept the same
// arguments in the same order.
std::string format(const char* key, std::initializer_list<FormatArg> arguments) {
    return CheckedFormat(CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, ""), arguments, kLineBytes);
}

CCLabelTTFAutoResize* line(const char* text, float width, const Point& at) {
    CCLabelTTFAutoResize* label =
        CCLabelTTFAutoResize::create(text, Size(width, 14), engine::TextAlignment::Left, farm_screens::kFont, 11);
    label->setColor(engine::Color3B{255, 255, 255});
    label->setAnchorPoint(Point(0, 0));
    label->setPosition(at);
    return label;
}

} // namespace

bool PlantInfoView::init() {
    if (!Layer::init()) return false;
    initPopup();
    setTouchEnabled(true);
    m_background = DecoratedBox::decoratedBoxWithFile(kFrame, 210, 35);
    if (m_background) {
        m_background->setAnchorPoint(Point(0.5f, 0.5f));
        m_background->setPosition(Point(0, 0));
        addChild(m_background, 0);
    }
    // These texts only fill the labels while the popup is still unseen; setText replaces them
    // before it calls appear.
    m_line1 = line("粮食 Lv1 在%s后完成", 275, Point(-147, -2));
    m_line2 = line("提前征收只能收到资源: %d (%d%%)", 295, Point(-147, -17));
    addChild(m_line1, 1);
    addChild(m_line2, 1);
    return true;
}

void PlantInfoView::forgetOnFarm(CCFarm& farm) {
    farm.forgetPlantInfo(this);
}

const FarmStruct* PlantInfoView::soil() const {
    return m_farmData ? m_farmData->GetFarmData(m_soilId) : nullptr;
}

// The zero test comes first to avoid a division by zero. Adding 0.005 before taking the integer
// part rounds to the nearest percent: with growth time 3 and 1 second left, 0.667 + 0.005 gives
// 67.2, hence 67 and not 66.
int PlantInfoView::EarlyShare(int growthTime, int remaining) {
    if (growthTime == 0) return 100;
    const float grown = static_cast<float>(growthTime - remaining) / static_cast<float>(growthTime);
    return IntegerPart((static_cast<double>(grown) + 0.005) * 100);
}

// Needs m_yield, m_shareLeft, m_growthTime and m_remaining to be set. With a yield of 1000, a
// share left of 0.9 and an early share of 75, the result is 1000 × 0.9 × 75 / 100 = 675.
void PlantInfoView::computeEarly() {
    m_share = EarlyShare(m_growthTime, m_remaining);
    float early = m_shareLeft * static_cast<float>(m_yield);
    early *= static_cast<float>(m_share);
    early /= 100;
    m_early = IntegerPart(early);
}

void PlantInfoView::setText(const FarmStruct* record, const Point& point) {
    if (!record) return;
    // The touch point has its origin at the top left, nodes at the bottom left. The clamp then
    // limits the popup's centre: at x = 155 the left edge of the 300-wide box is at 5.
    Point at = engine::Director::shared()->convertToGL(point);
    at.x = std::clamp(at.x, 155.0f, 410.0f);
    at.y = std::clamp(at.y, 50.0f, 270.0f);
    setPosition(at);

    // A friend's farm shows one line in a lower box, and its soils come from the farm module's
    // data manager instead of the player's own hub.
    m_friendFarm = m_farm && m_farm->isFriendFarm();
    if (m_friendFarm) {
        if (m_background) m_background->resizeToWidth(300, 21);
        m_line1->setPosition(Point(-142, -10));
        m_line2->setVisible(false);
        CFarmModule* module = ModuleManager::GetInstance()->GetFarmModule();
        GeneralDataManage* shown = module ? module->GetDataManager() : nullptr;
        m_farmData = shown ? shown->GetFarmDataPointer() : nullptr;
    } else {
        if (m_background) m_background->resizeToWidth(300, 35);
        m_line1->setPosition(Point(-142, -2));
        m_line2->setVisible(true);
        m_farmData = GeneralDataManage::GetIntance()->GetFarmDataPointer();
    }

    m_soilId = record->soilId;
    m_cropKey = record->cropKey;
    m_cropName = LocalDataManage::GetIntance()->GetPropertyOther(m_cropKey);
    if (m_cropName.empty()) return;

    BuildKey key;
    key.id = m_cropKey;
    key.level = record->level;
    LocalDataManage* data = LocalDataManage::GetIntance();
    m_growthTime = data->GetSingleProperty(&key, 5453);
    const int standard = data->GetSingleProperty(&key, 12005);
    // The bonuses looked up below belong to the own player, so a friend's yield is the standard
    // value with no bonus added.
    if (m_friendFarm) {
        m_yield = FarmYield(standard, 0, 0, 0, 0, 0);
    } else {
        const int activity = m_farmData ? m_farmData->GetActivityAddValue() : 0;
        m_yield = FarmYield(standard, FarmTechnologyBonus(m_cropKey), FarmLordBonus(),
                            m_farm ? m_farm->getAllianceAdd() : 0, FarmVipBonus(), activity);
    }
    m_stolen = m_farmData ? m_farmData->GetSoilStealedCount(m_soilId) : 0;
    // Each theft counted takes 5% of the yield: 3 thefts leave 0.85.
    m_shareLeft = 1 - 0.05f * static_cast<float>(m_stolen);
    m_level = record->level;
    m_remaining = std::max(record->remaining, 0);
    computeEarly();
    updateText();
    appear();
}

// For a ripe crop the early share is 100, so m_early is then simply the yield left after thefts.
// The labels are set only when their text differs from the stored one, which spares needless
// redrawing at each refresh.
void PlantInfoView::updateText() {
    const std::string time = ConvertSecondToTime(m_remaining);
    std::string first;
    std::string second;
    if (m_friendFarm) {
        first = m_remaining > 0 ? format("%s Lv.%d 在%s后完成", {m_cropName, m_level, time})
                                : format("%s Lv.%d 剩余产量/标准产量: %d/%d", {m_cropName, m_level, m_early, m_yield});
    } else if (m_remaining > 0) {
        first = m_stolen == 0 ? format("%s Lv.%d 在%s后完成", {m_cropName, m_level, time})
                              : format("被偷过的%s Lv.%d 在%s后完成", {m_cropName, m_level, time});
        second = format("提前征收只能收到资源: %d (%d%%)", {m_early, m_share});
    } else {
        first = m_stolen == 0 ? format("%s Lv.%d 已完成", {m_cropName, m_level})
                              : format("被偷过的%s Lv.%d 已完成", {m_cropName, m_level});
        second = format("剩余产量/标准产量: %d/%d", {m_early, m_yield});
    }
    if (first != m_text1) {
        m_text1 = first;
        m_line1->setString(first);
    }
    if (!m_friendFarm && second != m_text2) {
        m_text2 = second;
        m_line2->setString(second);
    }
}

void PlantInfoView::update() {
    onTimer();
}

// Only the name, the time left and the values derived from it are refreshed; growth time, yield,
// level and theft count stay as setText stored them.
void PlantInfoView::onTimer() {
    if (!m_shown) return;
    const FarmStruct* record = soil();
    if (!record || record->cropKey == kEmptySoil) return;
    m_cropName = LocalDataManage::GetIntance()->GetPropertyOther(record->cropKey);
    m_remaining = std::max(record->remaining, 0);
    computeEarly();
    updateText();
}
