/*
 * Turns a soil record's start time into a growth state and a count-down, and mirrors both on the
 * farm map. setFarmLayerAndData works the state out from the clock through initFarmPicture; after
 * that Update takes one second off per call without asking the clock again. Answers enter through
 * resetSoilStatus, which rewrites the record and restarts or empties the soil. m_growth is shared:
 * readGrowthTime sets it, and Update and GetSoilPercent divide by it, so it must belong to the
 * crop now in the record.
 */
#include "GameFramework/GameClass/Modules/Farm/CFarmSoilStatus.h"

#include <algorithm>
#include <cstdio>

#include "Engine/ProgressTimer.h"
#include "Engine/Sprite.h"
#include "Engine/TMXTiledMap.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Farm/FarmStruct.h"
#include "GameFramework/GameClass/Modules/Farm/FarmTime.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameMapLayer/FarmMap/FarmMapLayer.h"

using namespace engine;

namespace {

// Keys up to this one are handled as crops. The two markers below lie above it, so the single test
// cropKey > kLastCrop keeps empty and locked soils out of the growth code.
constexpr int kLastCrop = 12013;
constexpr int kEmptySoil = 12014;
constexpr int kLockedSoil = 12015;
constexpr int kGrowthTime = 5453;
const char kFont[] = "Times New Roman";

// States 1 and 4 both count down; 4 differs just in its picture. The other states have no running
// time and show no bar.
bool growing(int state) {
    return state == 1 || state == 4;
}

// Rounds to a whole number: 49.6 gives "50%".
std::string percentText(float percent) {
    char text[16];
    std::snprintf(text, sizeof text, "%1.0f%%", percent);
    return text;
}

} // namespace

// The background must be stored before initFarmPicture, which hangs the bar on it, and
// initFarmPicture must precede Update, which needs the growth time and remaining seconds. The
// closing Update already costs one second: growth 100 with 40 passed gives remaining 60, then 59.
void CFarmSoilStatus::setFarmLayerAndData(FarmMapLayer* layer, FarmStruct* record, CFarmModule* module) {
    m_layer = layer;
    m_record = record;
    m_module = module;
    m_background = layer ? layer->GetBackGroundLayer() : nullptr;
    initFarmPicture();
    Update();
}

// Keeps the result in m_growth as well as returning it, so a call for another crop changes what
// Update and GetSoilPercent divide by.
int CFarmSoilStatus::readGrowthTime(int cropKey, int level) {
    BuildKey key;
    key.id = cropKey;
    key.level = level;
    m_growth = LocalDataManage::GetIntance()->GetSingleProperty(&key, kGrowthTime);
    return m_growth;
}

void CFarmSoilStatus::setPicture(int key, int kind) {
    if (m_layer && m_record) m_layer->SetFarmPic(m_record->soilId, m_layer->GetFarmPicGID(key, kind));
}

void CFarmSoilStatus::setBar(float percent) {
    if (m_bar) m_bar->setPercentage(percent);
    if (m_label) m_label->setString(percentText(percent));
}

void CFarmSoilStatus::initFarmPicture() {
    if (!m_record) return;
    FarmStruct& soil = *m_record;
    if (soil.cropKey == kEmptySoil) {
        soil.state = 0;
        setPicture(kEmptySoil, 0);
        return;
    }
    if (soil.cropKey == kLockedSoil) {
        soil.state = 3;
        setPicture(kLockedSoil, 0);
        return;
    }
    // Empty and locked soils are dealt with above, as their keys would also end here. A higher key
    // keeps its state and gets no picture.
    if (soil.cropKey > kLastCrop) return;
    if (growing(soil.state)) {
        const int g = readGrowthTime(soil.cropKey, soil.level);
        const int e = FarmElapsedSeconds(soil.startTime);
        // With growth 600: 600 seconds passed is ripe, 301 (0.502) is past half, 300 is exactly
        // 0.5 and still state 1. The g > 0 test guards the division.
        if (e >= g)
            soil.state = 2;
        else
            soil.state = g > 0 && static_cast<double>(e) / g > 0.5 ? 4 : 1;
        // Subtracted as double so that the difference cannot overflow an int.
        soil.remaining = soil.state == 2 ? 0 : WholeNumberIn<int>(static_cast<double>(g) - e);
        ShowProgressSprite();
    }
    setPicture(soil.cropKey, soil.state == 4 ? 1 : soil.state == 1 ? 0 : 2);
}

// Relies on remaining as set at binding or by an answer. Ripening happens here without any message
// from the server.
void CFarmSoilStatus::Update() {
    if (!m_record || m_record->cropKey > kLastCrop) return;
    FarmStruct& soil = *m_record;
    if (!growing(soil.state)) {
        HiddenProgressSprite(true);
        return;
    }
    soil.remaining -= 1;
    if (soil.remaining <= 0) {
        soil.remaining = 0;
        soil.state = 2;
        HiddenProgressSprite(true);
        setPicture(soil.cropKey, 2);
        return;
    }
    float f = m_growth > 0 ? static_cast<float>(m_growth - soil.remaining) / static_cast<float>(m_growth) : 0;
    // Testing for state 4 sets the second picture once instead of every second. Growth 600 with
    // 300 left gives 0.5 and waits; 299 left gives 0.502 and switches.
    if (f > 0.5f && f < 1 && soil.state != 4) {
        soil.state = 4;
        setPicture(soil.cropKey, 1);
    }
    if ((m_bar && m_bar->getPercentage() < 100) || soil.remaining > 0) {
        // Remaining can exceed the growth time when the start lies ahead of the clock, which would
        // make the fraction negative; the bar needs 0 to 100.
        f = std::min(1.0f, std::max(0.0f, f));
        setBar(f * 100);
    }
}

void CFarmSoilStatus::copyFarmStruct(const FarmStruct* from, FarmStruct* to) {
    if (!from || !to) return;
    to->soilId = from->soilId;
    to->cropKey = from->cropKey;
    to->level = from->level;
    to->state = from->state;
    to->startTime = from->startTime.substr(0, FarmStruct::kTimeMax);
    // Computed in long long, since growth time minus elapsed seconds could leave the int range. A
    // crop whose time is already over gets 0 and turns ripe at the next Update if its state is
    // growing.
    const long long left =
        static_cast<long long>(readGrowthTime(to->cropKey, to->level)) - FarmElapsedSeconds(to->startTime);
    to->remaining = left < 1 ? 0 : WholeNumberIn<int>(static_cast<double>(left));
}

void CFarmSoilStatus::resetSoilStatus(const FarmStruct* record, TYPE_OperateStatus mode) {
    if (!m_record) return;
    if (mode == OperateStatus_Plant || mode == OperateStatus_Harvest) {
        // Copy first: the picture, the bar and the visibility test below all read the updated
        // record.
        copyFarmStruct(record, m_record);
        setPicture(m_record->cropKey, 0);
        ShowProgressSprite();
        if (m_module && !m_module->GetProgressHidden()) HiddenProgressSprite(false);
        setBar(0);
    } else if (mode == OperateStatus_Plough) {
        // Start time and remaining seconds keep their old values; they no longer count, because
        // Update returns at once for this key.
        m_record->state = 0;
        m_record->cropKey = kEmptySoil;
        setPicture(kEmptySoil, 0);
        HiddenProgressSprite(true);
        if (m_bar) setBar(0);
    }
}

// The three nodes are made together and held as plain pointers, with the background map as their
// parent. Later calls just make them visible; without a layer or background nothing is made, and a
// later call can still do it.
void CFarmSoilStatus::ShowProgressSprite() {
    if (m_back && m_bar && m_label) {
        m_back->setVisible(true);
        m_bar->setVisible(true);
        m_label->setVisible(true);
    } else if (m_layer && m_background && m_record) {
        const Point p = m_layer->ConvertSoilIndexToMapPosition(m_record->soilId) + Point(-425, -80);
        m_back = Sprite::create("Image_General/Image/b_progress.png");
        m_back->setPosition(p);
        m_back->setAnchorPoint(Point(1, 0));
        m_background->addChild(m_back, 0, kBackTag);
        m_bar = ProgressTimer::create(Sprite::create("Image_General/Image/g_progress.png"));
        m_bar->setType(ProgressTimerType::Bar);
        m_bar->setPosition(Point(p.x - 96, p.y + 2));
        m_bar->setPercentage(0);
        // With the midpoint at the left and a change rate in x alone, the bar fills from left to
        // right at full height.
        m_bar->setMidpoint(Point(0, 0));
        m_bar->setBarChangeRate(Point(1, 0));
        m_bar->setAnchorPoint(Point(0, 0));
        m_background->addChild(m_bar, 0, kBarTag);
        m_label = CCLabelTTFAutoResize::create("", Size(80, m_back->getContentSize().height), TextAlignment::Center,
                                               kFont, 12);
        m_label->setPosition(Point(p.x - 10, p.y));
        m_label->setColor(Color3B(255, 255, 255));
        m_label->setAnchorPoint(Point(1, 0));
        m_background->addChild(m_label, 0, kLabelTag);
    }
    if (m_record && m_record->state == 2) setBar(100);
}

// Passing false is a request, not a command: the bar appears just for a growing soil, so showing
// all bars again leaves ripe and empty soils without one.
void CFarmSoilStatus::HiddenProgressSprite(bool hide) {
    if (!m_back || !m_bar || !m_label) return;
    const bool visible = !hide && m_record && growing(m_record->state);
    m_back->setVisible(visible);
    m_bar->setVisible(visible);
    m_label->setVisible(visible);
}

bool CFarmSoilStatus::isSomeSoilHarvest() const {
    return m_record && m_record->state == 2;
}

float CFarmSoilStatus::GetSoilPercent() const {
    if (!m_record) return 0;
    if (m_record->state == 2) return 1;
    // Tested before dividing. With growth 600 and 150 left the result is 0.75; unlike the bar in
    // Update, it is not limited to 0 to 1.
    if (m_growth <= 0) return 0;
    return static_cast<float>(m_growth - m_record->remaining) / static_cast<float>(m_growth);
}

int CFarmSoilStatus::GetSoil_ID() const {
    return m_record ? m_record->soilId : 0;
}

int CFarmSoilStatus::GetSoilStatus() const {
    return m_record ? m_record->state : 0;
}

void CFarmSoilStatus::SetSelectedStatus(bool selected) {
    if (!m_layer || !m_record) return;
    if (selected)
        m_layer->SetSelectStatus(m_record->soilId);
    else
        m_layer->RemoveSelectStatus(m_record->soilId);
}

void CFarmSoilStatus::ShowPlantCCProgress() {
    if (m_layer && m_record) m_layer->ShowSoilOperateProgress(m_record->soilId);
}

void CFarmSoilStatus::RemovePlantCCProgress() {
    if (m_layer) m_layer->RemoveOperateProgress();
}
