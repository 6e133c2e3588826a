// One row of the server list popup: up to three server buttons titled "name(state text)" in the state's
// colour, in a menu at -128 that does not swallow; each button's tag is its server's index in the kept list.
// Pressing one makes that server the login module's chosen server and, when the popup (tag 42) is open,
// closes it at once and shows the name on the login screen (tag 34) without changing the title's colour.
// A title holds at most kMaxTitleBytes bytes: a longer server name is cut (at a character boundary) so that
// the state text still shows. Rendering thread only.
#pragma once

#include <cstddef>

#include "Engine/TableViewCell.h"

namespace engine {
class Array;
}
class CCMenuManage;

class SingleServerCell : public engine::TableViewCell {
public:
    static constexpr std::size_t kMaxTitleBytes = 99;

    // The text is not used.
    explicit SingleServerCell(const char* text);
    static SingleServerCell* create(const char* text);

    // Builds the buttons of the row's servers (up to three server dictionaries), replacing earlier ones.
    void setServerInfo(engine::Array* servers, int row);
    void btnServerPressed(engine::Object* sender);

    CCMenuManage* getMenu() const { return m_menu; }

private:
    CCMenuManage* m_menu = nullptr;
};
