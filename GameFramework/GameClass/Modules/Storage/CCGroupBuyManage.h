// Group-buy offers and the player's records (the hub's GetGroupBuyManage). At its least here: the hub creates, clears
// and deletes it.
#pragma once

class CCGroupBuyManage {
public:
    CCGroupBuyManage() = default;
    ~CCGroupBuyManage() { ClearData(); }
    CCGroupBuyManage(const CCGroupBuyManage&) = delete;
    CCGroupBuyManage& operator=(const CCGroupBuyManage&) = delete;

    void ClearData() {}
};
