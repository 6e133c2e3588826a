// The interface of a screen that a net module can tell to redraw (see ViewShowRefresh).
#pragma once

class ViewShowRefreshDelegate {
public:
    virtual void RefreshView() = 0;

protected:
    ~ViewShowRefreshDelegate() = default;
};
