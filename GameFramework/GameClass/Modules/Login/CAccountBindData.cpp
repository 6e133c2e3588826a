/*
 * Stores the name and the id of a Facebook binding.
 */
#include "GameFramework/GameClass/Modules/Login/CAccountBindData.h"

void CAccountBindData::SetFriendFacebook(const std::string& name, const std::string& id) {
    m_facebookName = name;
    m_facebookId = id;
}
