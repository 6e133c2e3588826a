// One row of the login-method list (SelectLoginTypeLayer, screen tag 43): a button titled with a login
// method's name, in a menu at -128 that does not swallow. Pressing it, while the list is open, closes the list
// at once and hands the method to the first login screen (tag 34, LoginLayer::setLoginType); with no list open
// it changes nothing. Rows are made and reused by the list's table, which sets each row's method and title
// anew. Rendering thread only.
#pragma once

#include <string>

#include "Engine/TableViewCell.h"

class CCMenuItemButton;

class SingleTypeCell : public engine::TableViewCell {
public:
    // Builds the row; the text is not used.
    explicit SingleTypeCell(const char* text);
    static SingleTypeCell* create(const char* text);

    // The method (AccountType) and the title shown.
    void setLoginTypeInfo(int method, const std::string& name);
    void btnSelectPressed(engine::Object* sender);

    int getLoginType() const { return m_loginType; }
    CCMenuItemButton* getButton() const { return m_button; }

private:
    int m_loginType = 0;
    CCMenuItemButton* m_button = nullptr;
};
