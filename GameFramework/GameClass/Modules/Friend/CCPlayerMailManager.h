// The player's mail and system messages (the hub's GetPlayerMailManagerPointer). At its least here: the number of new
// mails; the hub creates, clears and deletes it.
#pragma once

class CCPlayerMailManager {
public:
    CCPlayerMailManager() = default;
    ~CCPlayerMailManager() { ClearData(); }
    CCPlayerMailManager(const CCPlayerMailManager&) = delete;
    CCPlayerMailManager& operator=(const CCPlayerMailManager&) = delete;

    void ClearData() { m_newMails = 0; }

    // The number of new mails, at least 0.
    void SetNewMailSize(int count) { m_newMails = count > 0 ? count : 0; }
    int GetNewMailSize() const { return m_newMails; }

private:
    int m_newMails = 0;
};
