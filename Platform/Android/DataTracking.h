// The library's single entry for usage analytics: account data, item purchases and item uses. None of these
// has an effect; install tracking and the online event go to the shell through AppsFlyerTracking instead.
#pragma once

class DataTracking {
public:
    static DataTracking* GetSharedInstance();

    // Player id, lord level and account text (callers pass "").
    void setAccountData(int playerId, int level, char const* account);
    // Goods name and count of a confirmed purchase.
    void onPurchase(char const* itemName, int count);
    // Goods name of a used item.
    void onUse(char const* itemName);

private:
    DataTracking() = default;
};
