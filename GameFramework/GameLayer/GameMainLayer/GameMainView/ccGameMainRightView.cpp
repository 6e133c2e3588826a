#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainRightView.h"

#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"

void ccGameMainRightView::openView() {
    CGamePlayer::GetInstance()->isHideChatWindow = true;
}

void ccGameMainRightView::closeView() {
    CGamePlayer::GetInstance()->isHideChatWindow = false;
}
