// One row of the merged-server role choice: up to three role buttons (CmbSvrBtn) titled with the roles' server
// names, green for a usable role and red for one with an error code, in one menu; a reused row shows only its
// own roles. A usable role continues the login on its gateway ("正在登录..." on the busy indicator, the login
// module's CmbSvrLoginSuccessPostProcess, the choice (tag 72) slides out); a role with an error shows the
// error's alert and the choice stays. Rendering thread only.
#pragma once

#include "Engine/TableViewCell.h"

namespace engine {
class Array;
class Menu;
} // namespace engine

class SingleSvrCell : public engine::TableViewCell {
public:
    ENGINE_CREATE_FUNC(SingleSvrCell)

    // Fills the row from one to three CombSvrLoginAccount records, replacing the buttons it showed before.
    void setServerInfo(engine::Array* roles);
    void btnServerPressed(engine::Object* button);

    engine::Menu* getMenu() const { return m_menu; }

private:
    engine::Menu* m_menu = nullptr;
};
