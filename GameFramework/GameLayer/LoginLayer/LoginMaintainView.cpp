#include "GameFramework/GameLayer/LoginLayer/LoginMaintainView.h"

void LoginMaintainView::initData(int kind, int seconds, const std::string& message) {
    m_kind = kind;
    m_seconds = seconds < 0 ? 0 : seconds;
    m_message = message;
}
