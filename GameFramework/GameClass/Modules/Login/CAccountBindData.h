// What the client knows of the accounts bound to the current login: an account bound through the login server
// (the login module's binding answers) and a Facebook account bound through the city module's social commands.
// Owned by the model hub (GeneralDataManage::GetAccountBindData). All texts start empty and both bind types 0
// (not yet known); the getters give copies.
#pragma once

#include <string>

// A binding state.
// Kept as the server sends it: any int, of which these three have a meaning.
enum AccountBindType : int {
    AccountBindUnknown = 0,
    AccountBindNone = 1,
    AccountBindBound = 2,
};

class CAccountBindData {
public:
    CAccountBindData() = default;
    CAccountBindData(const CAccountBindData&) = delete;
    CAccountBindData& operator=(const CAccountBindData&) = delete;

    // Both do nothing.
    void InitModule() {}
    void UpdateModule(float /*dt*/) {}

    void SetBindAccount(const std::string& account) { m_bindAccount = account; }
    std::string GetBindAccount() const { return m_bindAccount; }
    void SetBindUserName(const std::string& name) { m_bindUserName = name; }
    std::string GetBindUserName() const { return m_bindUserName; }
    void SetBindType(AccountBindType type) { m_bindType = type; }
    AccountBindType GetBindType() const { return m_bindType; }
    // The name first, then the id.
    void SetFriendFacebook(const std::string& name, const std::string& id);
    std::string GetFriendFacebookID() const { return m_facebookId; }
    std::string GetFriendFacebookName() const { return m_facebookName; }
    void SetFacebookBindType(AccountBindType type) { m_facebookBindType = type; }
    AccountBindType GetFacebookBindType() const { return m_facebookBindType; }

private:
    AccountBindType m_bindType = AccountBindUnknown;
    std::string m_bindAccount;
    std::string m_bindUserName;
    std::string m_facebookId;
    std::string m_facebookName;
    AccountBindType m_facebookBindType = AccountBindUnknown;
};
