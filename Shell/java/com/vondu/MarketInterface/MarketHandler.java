package com.vondu.MarketInterface;

import com.quenbrok.tarnwickHD.ShellLog;
import com.quenbrok.tarnwickHD.ShellSettings;

/**
 * The shell's store-channel handler as the desktop host plays it: the store channel is the host's setting
 * (509 unless given); platform logins, recharges, the market centre and the logouts are not there and only log.
 */
public final class MarketHandler {
    private MarketHandler() {}

    private static void log(String text) {
        ShellLog.log("MarketHandler", text);
    }

    public static void initMarket() { log("initMarket(): store channel " + ShellSettings.marketType); }

    public static int getMarketType() {
        int type = ShellSettings.marketType;
        log("getMarketType(): " + type);
        return type;
    }

    public static void openLoginInterface(int loginType) {
        log("openLoginInterface(" + loginType + "): no platform login in the desktop host");
    }

    public static void marketGotoRecharge(int rechargeId, int serverId, int playerId, float first, float second,
                                          int payType) {
        log("marketGotoRecharge(" + rechargeId + ", " + serverId + ", " + playerId + ", " + first + ", " + second
                + ", " + payType + "): no store in the desktop host");
    }

    public static void openMarketCenter() { log("openMarketCenter(): no store in the desktop host"); }
    public static void beginlogoutfacebook() { log("beginlogoutfacebook(): no social login in the desktop host"); }
    public static void beginlogoutgoogle() { log("beginlogoutgoogle(): no social login in the desktop host"); }
}
