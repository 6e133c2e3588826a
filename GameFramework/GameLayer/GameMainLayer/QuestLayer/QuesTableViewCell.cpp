/*
 * Fills one list row in two stages: init builds the picture and the name label once, and
 * setContentByStruct later rewrites both from a quest row, so a cell can be reused for another
 * quest. The status is worked out again on each fill, for event quests with the quest manager's
 * current answer, and showState then swaps the picture. The selection marker is separate: filling
 * never touches it, so whoever reuses a cell must also call iSelected.
 */
#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/QuesTableViewCell.h"

#include "Engine/Array.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Quest/CQuestManager.h"
#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/DoQuestView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

namespace {
constexpr const char* kDoing = "Dq_State_Doing.png";
constexpr const char* kDone = "Dq_State_Done.png";
constexpr const char* kUndo = "Dq_State_Undo.png";
constexpr const char* kLordStates[4] = {kUndo, "Dq_State_CanDo.png", kDoing, "Dq_State_CDing.png"};
} // namespace

QuesTableViewCell::QuesTableViewCell(const std::string& /*identifier*/) {}

bool QuesTableViewCell::init() {
    setContentSize(engine::Size(GetViewFitLength(DoQuestView::kRowWidth), DoQuestView::kRowHeight));
    m_stateIcon = engine::Sprite::createWithSpriteFrameName(kDoing);
    m_stateIcon->setAnchorPoint(engine::Point(0, 0));
    m_stateIcon->setPosition(engine::Point(5, -2));
    addChild(m_stateIcon, 1);
    m_nameLabel = CCLabelTTFAutoResize::create("", engine::Size(135, 20), engine::TextAlignment::Left,
                                               BuildingScreenLayer::kFont, 11);
    m_nameLabel->setColor(engine::Color3B(255, 255, 255));
    m_nameLabel->setAnchorPoint(engine::Point(0, 0));
    m_nameLabel->setPosition(engine::Point(28, 0));
    addChild(m_nameLabel, 1);
    return true;
}

// The picture is replaced by a new sprite rather than re-framed, so a pointer taken from
// getStateIcon earlier must not be kept across a fill.
void QuesTableViewCell::showState(const char* frame) {
    if (m_stateIcon) removeChild(m_stateIcon, true);
    m_stateIcon = engine::Sprite::createWithSpriteFrameName(frame);
    m_stateIcon->setAnchorPoint(engine::Point(0, 0));
    m_stateIcon->setPosition(engine::Point(7, 3));
    addChild(m_stateIcon, 1);
}

// A null row leaves the cell exactly as it was, name and picture included.
void QuesTableViewCell::setContentByStruct(engine::Array* row) {
    if (!row) return;
    m_nameLabel->setString(DoQuestView::rowText(row, DoQuestView::RowShortName));
    int status = DoQuestView::rowNumber(row, DoQuestView::RowSecondStatus);
    switch (DoQuestView::rowNumber(row, DoQuestView::RowKind)) {
    case 0: {
        CQuestManager* quests = GeneralDataManage::GetIntance()->GetQuestDataManage();
        if (quests && quests->IsEventQuestPrizeCanClaim(DoQuestView::rowNumber(row, DoQuestView::RowId))) status = 2;
        // This test must come last, because a first status of 1 overrides both the stored status
        // and the claimable answer: a second status of 1 that the manager raised to 2 still ends
        // as 0 and shows kDoing.
        if (DoQuestView::rowNumber(row, DoQuestView::RowFirstStatus) == 1) status = 0;
        showState(status == 0 ? kDoing : status == 1 ? kUndo : kDone);
        break;
    }
    case 1:
        if (status == 0 || status == 1) showState(status == 1 ? kDone : kDoing);
        break;
    case 2:
        // The range test guards the index into the four-entry kLordStates.
        if (status >= 0 && status < 4) showState(kLordStates[status]);
        break;
    default:
        break;
    }
}

void QuesTableViewCell::iSelected(bool selected) {
    // The old marker goes first in both cases, so selecting twice leaves one marker and clearing
    // twice does nothing.
    if (m_marker) {
        removeChild(m_marker, true);
        m_marker = nullptr;
    }
    if (!selected) return;
    m_marker = engine::Sprite::createWithSpriteFrameName("dq_selected.png");
    const engine::Size size = getContentSize();
    m_marker->setPosition(engine::Point(size.width / 2 + 85, size.height / 2 + 13));
    // Z-order 0 keeps the marker beneath the picture and the name, which are at 1.
    addChild(m_marker, 0);
}
