// The game's front for the shell's store channel. It owns the market type, the number of the store channel
// the application is built for: 509 until launch, then what the shell's handler reports (0 when the shell has
// no such method), never changed again. At launch it also keeps the login choices of the per-language
// "LoginType.plist" (market type in decimal → {"0", "1", … → {"ID", "name"}}) for the process's life and has
// the market settings read. Rendering thread only.
#pragma once

#include <string>

namespace engine {
class Dictionary;
}

class MarketAPI {
public:
    static constexpr int kMarketBeforeLaunch = 509;

    static MarketAPI* GetSharedInstance();
    // Forgets the bridge (a fresh one reads 509 again); for tests, which launch more than once.
    static void DestroyInstance();

    // Launch: the shell's store handler is initialised and asked for the market type, the login choices are
    // read and the market settings selected.
    void initMarket();
    int getMarketType() const { return m_marketType; }
    // The login choices of the market type, or null when there are none.
    engine::Dictionary* getMarketShowLoginType();
    void openLoginInterface(int loginType);
    // Hands the shell a purchase: the recharge id, the server id of the last login ("LastloginInfo"/"ID" of
    // the game settings, 0 without one), the player id, the price and amount of the first recharge entry with
    // that id (0 and 0 when none has it) and the pay type.
    void rechargeMoney(int rechargeId, int payType);
    void facebookShareAPI(const std::string& text);
    void openMarketCenter();

private:
    MarketAPI() = default;
    ~MarketAPI();
    MarketAPI(const MarketAPI&) = delete;
    MarketAPI& operator=(const MarketAPI&) = delete;

    int m_marketType = kMarketBeforeLaunch;
    engine::Dictionary* m_loginChoices = nullptr;
};
