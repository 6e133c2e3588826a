/*
 * Fills in the parts of the troop popup that differ from its base class: the layout numbers, the
 * jump of the plus and minus buttons, and the minimum troop total. Row changes arrive in
 * rowChanged, which passes to applyThreshold those that may cross the limit. The notice's
 * visibility doubles as the record of which side of the limit the total is on, so the notice and
 * the deploy button must change together.
 */
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightDeployArmyLayer.h"

#include <vector>

#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightDataModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"

namespace {

const engine::Color3B kRed(255, 0, 0);

} // namespace

void TeamFightDeployArmyLayer::initView() {
    initFrame({
        engine::Point(240, 290), // title
        engine::Point(15, 25),   // frame
        engine::Point(462, 296), // close
        engine::Point(415, 238), // deploy
        engine::Point(240, 212), // line
        engine::Size(150, 14),   // cap label box
        11,                      // cap label font size
        engine::Point(30, 248),  // cap label
    });
    // The rows start out as below the limit: button off, notice shown. rowChanged reads m_notice,
    // so the label is made before the rows are.
    getDeployButton()->setIsEnabled(false);
    m_notice = label(localized("需达到最大派兵数的30%"), engine::Size(300, 20), 11);
    m_notice->setColor(kRed);
    m_notice->setPosition(engine::Point(30, 228));
    m_notice->setVisible(true);
    addChild(m_notice, 1);
    const ListLayout list = {165, engine::Point(21, 40), -95, 1, true}; // height, place, first offset, z, fixed
    const RowLayout row = {
        "Image_General/stretchImage/g_slider_back_s.png", engine::Size(227, 27), 70, 13.5f, // back
        82, 285,                                                                            // minus, plus
        "Image_General/stretchImage/exp_slider_cont.png", 193, 90, 1.5f, 0.7f,              // slider
        engine::Color3B(204, 205, 153), true, 280, 12,                                      // count
        engine::Size(110, 23), 312,                                                         // owned label
        2,                                                                                  // buttons' z
    };
    initRows(list, row);
}

void TeamFightDeployArmyLayer::stepSlider(CCSlider* slider, Change change) {
    // Goes straight to one end of the slider's current range; any change other than Plus goes to
    // the minimum.
    slider->setValue(change == Change::Plus ? slider->getMaximum() : slider->getMinimum());
}

void TeamFightDeployArmyLayer::rowChanged(Change change, long long total) {
    // Minus can only bring the total under the threshold, plus only over it; a drag either way.
    const bool shown = m_notice->isVisible();
    if (change == Change::Drag || (change == Change::Minus && !shown) || (change == Change::Plus && shown))
        applyThreshold(total);
}

void TeamFightDeployArmyLayer::applyThreshold(long long total) {
    // Compared as doubles so the fraction counts: a cap of 1001 gives 300.3, so 300 troops are
    // still too few and 301 are enough.
    const bool below = static_cast<double>(total) < static_cast<double>(getCap()) * 0.3;
    m_notice->setVisible(below);
    getDeployButton()->setIsEnabled(!below);
}

void TeamFightDeployArmyLayer::deployArmyButtonCallBack(engine::Object*) {
    std::vector<Single> list;
    // Rows left at zero are stored too, so the list has kRows entries in row order.
    for (int row = 0; row < kRows; ++row) list.emplace_back(row, getChosen(row));
    TeamFightDataModule* data = TeamFightDataModule::GetsharedInstance();
    data->SetDeployArmy(list);
    // The counts must be stored first, so that the power and the request follow the new
    // deployment.
    data->CalculateFightPower();
    TeamFightNetModule::GetsharedInstance()->CTS_ReadyToFight();
    removeView();
}
