package com.vondu.MarketInterface;

import testsupport.ShellRecorder;

/** Recording variant of the shell's store-channel handler (testsupport.ShellRecorder). */
public final class MarketHandler {
    private MarketHandler() {}

    public static void initMarket() { ShellRecorder.record("initMarket"); }

    public static int getMarketType() {
        ShellRecorder.record("getMarketType");
        return ShellRecorder.intAnswer("getMarketType", 0);
    }

    public static void openLoginInterface(int loginType) { ShellRecorder.record("openLoginInterface", loginType); }

    public static void marketGotoRecharge(int rechargeId, int serverId, int playerId, float first, float second,
                                          int payType) {
        ShellRecorder.record("marketGotoRecharge", rechargeId, serverId, playerId, first, second, payType);
    }

    public static void openMarketCenter() { ShellRecorder.record("openMarketCenter"); }
    public static void beginlogoutfacebook() { ShellRecorder.record("beginlogoutfacebook"); }
    public static void beginlogoutgoogle() { ShellRecorder.record("beginlogoutgoogle"); }
}
