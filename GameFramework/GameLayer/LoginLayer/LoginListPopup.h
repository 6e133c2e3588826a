// The base of the list popups of the login scene (the server list, the login-method list, the role choice): a
// modal login layer (LoginModalLayer) that is the data source and the delegate of its table view, whose
// delegate calls do nothing. The popups that wait above the window (at (w / 2, 1.5 h)) slide in with appear
// and out with disappear, which plays the click sound and then closes the popup (pressBTNClose).
#pragma once

#include "Engine/TableViewDataSource.h"
#include "Engine/TableViewDelegate.h"
#include "GameFramework/GameLayer/LoginLayer/LoginModalLayer.h"

class CCMenuItemButton;

class LoginListPopup : public LoginModalLayer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr float kSlideDuration = 0.4f;

    // To the window's centre.
    virtual void appear();
    // Back above the window, then pressBTNClose.
    virtual void disappear(engine::Object* sender = nullptr);
    // Closes the popup at once.
    virtual void pressBTNClose();

    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

protected:
    // Where the popup waits: (w / 2, 1.5 h).
    static engine::Point abovePosition();
    // A vertical table of the size at the point, rows from the top down, touch priority -129 (before the
    // popup), this popup its data source and delegate; added to the popup.
    engine::TableView* addTable(const engine::Size& view, const engine::Point& at);
    // The close button ("close.png", "close2.png", anchor top-left, at the point) whose action is disappear.
    CCMenuItemButton* closeButton(const engine::Point& at);
};
