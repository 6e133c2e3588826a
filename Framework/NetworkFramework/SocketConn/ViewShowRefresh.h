// A base of the net modules that refresh one screen: it keeps that screen's ViewShowRefreshDelegate (not
// owned; none at creation). A module calls RefreshView() on it after an answer changed what the screen shows,
// and only while one is set.
#pragma once

#include "Framework/NetworkFramework/SocketConn/ViewShowRefreshDelegate.h"

class ViewShowRefresh {
public:
    virtual void SetViewDelegate(ViewShowRefreshDelegate* delegate) { m_viewDelegate = delegate; }
    virtual void ClearDelegate() { m_viewDelegate = nullptr; }
    // The screen registered now, so that a screen leaving the scene withdraws only itself.
    ViewShowRefreshDelegate* GetViewDelegate() const { return m_viewDelegate; }

protected:
    ~ViewShowRefresh() = default;
    ViewShowRefreshDelegate* m_viewDelegate = nullptr;
};
