/*
 * Supplies what the shared troop screen leaves to this variant: the places of frame and rows, the
 * step of a slider, the text of the owned labels and what deploying does. The counts stay in the
 * rows until the deploy button copies them into the tower's or the sky city's data and has the
 * matching climb screen refresh.
 */
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/DeployArmyLayer.h"

#include <vector>

#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeActionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityActionView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"

void DeployArmyLayer::initView() {
    initFrame({
        engine::Point(235, 266), // title
        engine::Point(15, 15),   // frame
        engine::Point(466, 264), // close
        engine::Point(400, 40),  // deploy
        engine::Point(240, 232), // line
        engine::Size(110, 20),   // cap label box
        12,                      // cap label font size
        engine::Point(30, 240),  // cap label
    });
    const ListLayout list = {180, engine::Point(21, 45), -80, 2, false}; // height, place, first offset, z, fixed
    const RowLayout row = {
        "Image_General/stretchImage/exp_slider_back.png", engine::Size(235, 30), 60, 15, // back
        72, 283,                                                                         // minus, plus
        "exp_slider_cont.png", 178, 89, 1, 1,                                            // slider
        engine::Color3B(230, 230, 180), false, 178, 22,                                  // count
        engine::Size(112, 20), 310,                                                      // owned label
        4,                                                                               // buttons' z
    };
    initRows(list, row);
    // Building the view resets the target to the tower, so getComeWithSkyCityOrChallenge has to be
    // called after this has run; a flag set earlier would be lost.
    m_skyCity = 0;
}

void DeployArmyLayer::stepSlider(CCSlider* slider, Change change) {
    slider->setValue(slider->getValue() + (change == Change::Plus ? 1 : -1));
}

void DeployArmyLayer::deployArmyButtonCallBack(engine::Object*) {
    // Each row is entered, also one left at 0, so a place in the list equals its row number and a
    // row set back to 0 overwrites its earlier count.
    std::vector<Single> list;
    for (int row = 0; row < kRows; ++row) list.emplace_back(row, getChosen(row));
    // In both branches the counts are stored before the climb screen is told to refresh, so the
    // refresh can already find the new ones.
    if (m_skyCity == 1) {
        ChallengeDataModule::GetPetsharedInstance()->SetDeployArmy(list);
        SkyCityActionView::GetsharedInstance()->ResetTroopsData();
    } else {
        ChallengeDataModule::GetsharedInstance()->SetDeployArmy(list);
        ChallengeActionLayer::GetsharedInstance()->resetDeployData();
    }
    removeView();
}

// The base refresh goes first, so the text set below is the one that remains on the owned labels.
void DeployArmyLayer::update() {
    TroopDeployLayer::update();
    // The refresh reads the owned text under its own key, colon included.
    for (int row = 0; row < kRows; ++row)
        getOwnedLabel(row)->setString(CheckedFormat("%s%d", {localized("军队上限:"), owned(row)}));
}
