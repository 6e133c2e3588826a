// The game controller: the one object that drives the game's flow on the rendering thread. It owns the schedule
// that runs every 1/15 s (schudleUpdates), enters the game after login, switches between the farm, city and
// world-map scenes, leaves the game back to the login scene, ends the program, and opens the tips that chat
// links describe. It is made at launch and lives until the process ends.
//
// The schedule, in this order (a tick may end after step 1):
//   1. Game second: when the clock is more than one whole second past the second mark, the mark moves on by
//      exactly one second and, if no game scene is shown, the tick ends; otherwise ModuleManager::Run runs. (After
//      a suspension the mark catches up one second per tick.)
//   2. Analytics: every 300 s of dt the online event (the clock restarts at 0).
//   3. The download progress of a resource update as the busy indicator's text.
//   4. A failed update stops the busy indicator and shows the alert of its code (1 download, 2 unpacking).
//   5. A lost connection while in the game starts the automatic reconnect.
//   6. A reconnect that gave up hides the loading bar and shows the alert "网络断开,请重新登录!".
//   7. Logout: LeaveGameToLogin.
//   8. An error the shell reported: kind 2 starts the busy indicator, any kind its text in the alert.
//   9. Chat window: hidden while isHideChatWindow is set or a child of the running scene has a tag other than 0,
//      100, -1 or 101, shown otherwise; one of the two calls goes to the shell on every tick that gets here.
//  10. Farm visit, 11. profile screen, 12. chat tip, 13. platform login, 14. account binding: the requests the
//      shell's callbacks left (below). While the login screen is shown all but the platform login are dropped:
//      they come from the session that is over. The windows they open (the profile, the tips) open above every
//      window open then, so that the player sees them.
//
// Values left by other threads (the shell's callbacks, the download thread): the flags are atomic; the texts are
// written and taken over under SharedValuesLock, a writer storing its values before it raises the flag and the
// schedule copying them before it clears it.
#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "Engine/Node.h"
#include "GameFramework/GameClass/GamePlayer/GameDataInitDelegate.h"

class CCDate;
class GeneralDataManage;
class ModuleManager;

namespace engine {
class Scene;
}

// Copied from the in-game flag by SetDisconnected (the socket manager, on a lost connection).
extern std::atomic<bool> isDisconnected;
// The shell's logout callback.
extern std::atomic<bool> isLogoutGame;
// OpenOtherUserInfo and GotoOtherFarmScene, with the player id of either request.
extern std::atomic<bool> isOpenUserInfo;
extern std::atomic<bool> isGotoPlayersFarm;
extern std::atomic<int> intOtherPlayerID;
// The resource update's download progress (StartDownloadPackage) and failure (DownloadPackageError: 1 the
// download failed, 2 the unpacking failed).
extern std::atomic<bool> isStartUpdate;
extern std::atomic<int> downupdateresourceindex;
extern std::atomic<int> downupdateresourcetotal;
extern std::atomic<float> floatUpdateProgress;
extern std::atomic<bool> isUpdateError;
extern std::atomic<int> intUpdateErrorID;
// The store's login callback (platform login: user id, user name, login type as decimal text) and the
// account-binding callback (social network id and user name); under SharedValuesLock.
extern std::string AND_UserID;
extern std::string AND_UserName;
extern std::string AND_LoginType;
extern std::string ACCOUNT_BIND_USERID;
extern std::string ACCOUNT_BIND_USERNAME;

class CGamePlayer : public GameDataInitDelegate, public engine::Node {
public:
    // The controller, made at the first call (hide-chat-window flag and go-to-relics-first flag cleared).
    static CGamePlayer* GetInstance();
    // Whether the controller has been made (GetInstance makes it).
    static bool HasInstance();
    // Deletes the controller (its schedule and the scene-module manager go with it).
    static void Destroy();
    // The lock of the texts the shell's callbacks leave for the schedule (see the header comment).
    static std::mutex& SharedValuesLock();

    // --- the scene-data bootstrap's reports ---
    void GameDataInitComplete() override;
    void GameDataInitError() override;
    void GameCreatePlayerComplete() override;

    virtual bool getGotoRelicsFirst() { return m_gotoRelicsFirst; }
    virtual void setGotoRelicsFirst(bool first) { m_gotoRelicsFirst = first; }

    // --- the schedule and what other threads leave for it ---
    void schudleUpdates(float dt);
    void SetDisconnected();
    void StartDownloadPackage(int index, int total, float percent);
    void DownloadPackageError(int code);
    // Logs "******* chart webview transform to playerid = %d farm! *******", then leaves the visit request.
    void GotoOtherFarmScene(int playerId);
    void OpenOtherUserInfo(int playerId);
    // Keeps a chat link for ChatTipOutPrivate on the next tick (any thread).
    void ChatTipOut(const std::string& text);
    // Opens the tip a chat link describes ("ShowInfo/<goods id>/…", or "ShowPetInfo/…/<list>" of a beast, a war
    // soul or an equipment piece); a link whose counts announce more numbers than its list holds shows nothing.
    void ChatTipOutPrivate(const std::string& text);
    // A non-empty text of a kind other than 2 in the one-button alert.
    void IndicatorAlertSet(const std::string& text, int kind);

    // --- entering and leaving the game ---
    void LoginSuccess();
    void LoadImageResource();
    // Nothing while the login screen (tag 99999) is shown; otherwise LeaveGameView, the start sprite sheets
    // and GotoLoginView.
    void LeaveGameToLogin();
    // When a game scene (the city, a farm or the world map) is the current scene: LeaveGameToLogin, and the login
    // scene takes over before this returns instead of at the frame's end, so that the game's screens have gone with
    // their scene (none of them runs, is updated or is touched again) before the caller frees what they show. True
    // when it left a game scene; false, doing nothing, otherwise.
    bool LeaveShownGame();
    void LeaveGameView();
    void ReloadData();
    void GotoLoginView();
    // Logs "init Module" and creates the scene modules.
    void initInfo();
    // Logs "==============PEPARE EXITING===========", keeps the city map's view position when the city is shown,
    // and ends the engine's director.
    void ExitGame();

    // --- scene requests and switching ---
    // Asks for a scene: 1 farm, 2 city, 3 world map; a visit shows another player's farm from a hub of its own.
    void RequestGameInfoStatu(int sceneType, bool visit, int playerId);
    // Leaves the old scene: closes its screens, unregisters the net modules and clears the scene's data.
    void RemoveOldResource();
    void RequestInfo(int sceneType, GeneralDataManage* hub);
    bool IsNeedGotoCreateCharacterView();
    void GotoCreateCharacterView();
    void GotoLoginSelectModule() {}
    void GotoGameView();
    void GotoFarmView(GeneralDataManage* hub);
    void GotoCityView(GeneralDataManage* hub);
    void GotoWorldMapView(GeneralDataManage* hub);

    // --- state ---
    // The in-game flag: set at the end of login success; nothing clears it, so a connection lost at the login
    // screen after a game still starts the reconnect.
    bool IsInGame() const { return m_inGame; }
    void SetInGame() { m_inGame = true; }
    bool IsGameSceneShown() const { return m_gameSceneShown; }
    // 0 none, 1 farm, 2 city, 3 world map.
    int GetCurSceneType() const { return m_sceneType; }
    bool IsVisiting() const { return m_visiting; }
    // The visited player's hub (owned), or null.
    GeneralDataManage* GetVisitedHub() const { return m_visitedHub; }
    long GetSecondMark() const;

    // Set by screens that need the shell's chat window out of the way (chat tip, novice guide, right panel);
    // cleared by their close and when the game is left.
    bool isHideChatWindow = false;
    // The chat-window step's decision: the flag is clear and every child of the running scene up to the first
    // empty entry is the map, the city's main screen, an untagged node or the novice guide.
    bool MayShowChatWindow() const;
    // Forgets the requests the shell left for the game scene (farm visit, profile, chat tip, account binding): they
    // belong to the session being left. The schedule drops them while the login screen is shown. Rendering thread.
    static void DropGameRequests();

private:
    CGamePlayer();
    ~CGamePlayer() override;

    // The schedule's steps after the game second.
    void runChatWindowStep();
    void runShellRequests();
    // The current scene shows the login screen (tag 99999).
    static bool atLoginScreen();
    // The current scene is a game scene: its child under tag 0 is the city, farm or world map layer.
    static bool gameSceneCurrent();
    // Closes every screen of the game scene being left (each child of the current scene but its city, farm or
    // world map layer, tag 0, and the busy indicator): the request's clear and the state that follows free records
    // they show, and the old scene stays on screen until the new one replaces it, touchable again once the
    // indicator times out. A scene without a game map (the login scene) keeps its screens.
    static void closeOldScreens();
    // The hub of the scene being built: the visited one while visiting, else the own one.
    GeneralDataManage* sceneHub() const;
    // Shows a built scene: current scene of the screen manager, then run or replace.
    static void showScene(engine::Scene* scene);
    // Shows the scene, binds the scene modules to the hub and prepares the scene's module (before the scene's
    // main screen is added, so the new scene holds only its map layer then).
    static ModuleManager* enterScene(int sceneType, engine::Scene* scene, GeneralDataManage* hub);
    // The city's banishment notice: when the hub's city property 5020 is 3 or the own profile lies off the map
    // (x or y -1), the level-up screen shows it under tag 54 at z-order 100 or above every window open, unless that
    // screen is open.
    static void showBanishmentIfDue(GeneralDataManage* hub);

    bool m_gotoRelicsFirst = false;
    bool m_gameSceneShown = false;
    int m_sceneType = 2;
    bool m_inGame = false;
    GeneralDataManage* m_visitedHub = nullptr;
    bool m_visiting = false;
    CCDate* m_secondMark = nullptr;
    std::string m_privateChatTip;
    std::atomic<bool> m_privateChatTipPending{false};
    float m_analyticsClock = 0;
};
