/*
 * Lays the seed cards out on sideways pages and passes the player's choice to the farm screen.
 * Each card's button carries its seed number as a tag, and cellSelected turns that number back
 * into a seed. Sliding out is left to the farm through hideBuild; m_shown is not updated here
 * after init but set from outside through setShown.
 */
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccScrollBuild.h"

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarm.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/FarmScreenShared.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccBuildCell.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

using engine::Point;
using engine::Size;

namespace {
// Times kPageCount this must cover kSeedCount, or the last seeds get no card: 3 × 6 gives 18
// places for 16 seeds.
constexpr int kCardsPerPage = 3;
}

bool ccScrollBuild::init() {
    if (!Layer::init()) return false;
    m_shown = false;
    setContentSize(Size(480, 320));
    setAnchorPoint(Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    setPosition(Point(240, 160));
    setTouchEnabled(true);

    engine::Array* pages = engine::Array::create();
    for (int p = 0; p < kPageCount; ++p) {
        engine::Layer* page = engine::Layer::create();
        for (int j = 0; j < kCardsPerPage; ++j) {
            const int number = kCardsPerPage * p + j;
            // On the last page 3 × 5 + 0 = 15 still gets a card, while 16 ends the row.
            if (number >= kSeedCount) break;
            ccBuildCell* card = ccBuildCell::cellWith(SeedForNumber(number), number);
            if (!card) continue;
            card->setPosition(Point(3 + 160.0f * static_cast<float>(j), 5));
            card->setBtnTarget(this, engine::menuSelector(&ccScrollBuild::cellSelected));
            page->addChild(card);
        }
        pages->addObject(page);
    }
    if (DecoratedBox* frame =
            DecoratedBox::decoratedBoxWithFile("Image_General/stretchImage/clarityFrame.png", 483, 103)) {
        frame->setAnchorPoint(Point(0, 0));
        frame->setPosition(Point(-1, 25));
        addChild(frame, 0);
    }
    m_scroll = CCScrollLayer::nodeWithLayers(pages, 0, kScrollModeHorizontal, Size(480, kStripHeight));
    // The strip is required and its absence fails init, whereas the frame above is optional.
    if (!m_scroll) return false;
    m_scroll->setPosition(Point(0, 25));
    m_scroll->setDelegate(this);
    m_scroll->setMenuTouchPri(kTouchPriority, true, false);
    m_scroll->setShowPagesIndicator(true);
    m_scroll->setPagesIndicatorPosition(Point(240, 25));
    m_scroll->setMoveTime(0.5f);
    addChild(m_scroll, 1);

    // Matches page 0 of kPageCount by hand, so it has to change with that constant; later texts
    // come from scrollLayerScrolledToPageNumber.
    m_pageLabel =
        CCLabelTTFAutoResize::create("1/6", Size(80, 20), engine::TextAlignment::Center, farm_screens::kFont, 15);
    m_pageLabel->setColor(engine::Color3B{255, 255, 255});
    m_pageLabel->setPosition(Point(240, 12));
    m_pageLabel->EnableInvertedShadow(0.5f, engine::Color3B{0, 0, 0});
    addChild(m_pageLabel, 2);
    return true;
}

void ccScrollBuild::closeBuild() {
    if (m_farm) m_farm->hideBuild();
}

void ccScrollBuild::cellSelected(engine::Object* sender) {
    playWAV(farm_screens::kClick);
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    const int number = node->getTag();
    // Guards SeedForNumber against a tag that is no seed number. Tag 7, for example, passes and
    // gives crop 12004 at level 2.
    if (number < 0 || number >= kSeedCount) return;
    closeBuild();
    BuildKey seed = SeedForNumber(number);
    if (m_farm) {
        m_farm->setBuildSelect(seed);
        m_farm->showBuildSelect();
        // The pointer refers to a local and is valid only until this method returns.
        m_farm->setSeedID(&seed);
    }
    NoviceGuide::canStartStep(10);
}

void ccScrollBuild::scrollLayerScrollingStarted(CCScrollLayer* sender) {
    (void)sender;
}

void ccScrollBuild::scrollLayerScrolledToPageNumber(CCScrollLayer* sender, unsigned int page) {
    (void)sender;
    // Pages count from 0, so page 5 reads "6/6".
    m_pageLabel->setString(CheckedFormat("%d/%d", {static_cast<int>(page) + 1, kPageCount}));
}

void ccScrollBuild::registerWithTouchDispatcher() {
    // Registered without swallowing, unlike the news window, so a touch claimed here can still go
    // on to delegates of lower priority.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

bool ccScrollBuild::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    const Point local = convertTouchToNodeSpace(touch);
    // A touch at height 150 closes a shown picker; one at exactly 100 still belongs to the strip
    // and is declined, as is any touch while the picker is out.
    if (local.y > kStripHeight && m_shown) {
        closeBuild();
        return true;
    }
    return false;
}
