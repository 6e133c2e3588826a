// The login net module and the holder of the login state, one instance for the life of the process.
//
// The login road: SelectServer picks a server of the list (LOGIN_HOSTNAME, LOGIN_PORT, LOGIN_WEBNAME);
// ClickLogin (or the registration form) connects to its login server; the connection report of the login
// server (type 0) sends the login 4097/1 or the registration 4098/1; the answer 4097/2 names a gateway, to
// which the module connects; the gateway's report (type 1) sends the check 4100/1; a passed check (4100/2)
// saves the server and the login, runs the resource update and, when that ends, enters the game
// (UpdateResourceComplete), once the configuration is unpacked (GameDataInitModule::PrepareLoad): when the storage
// had no room for it and no earlier load's tables are held, the connection is closed, the alert
// "存储空间不足,游戏无法启动!" shown and the login screen stays, so that the next login tries again. A merged server
// answers 4097/2 with a list of characters instead, picked by the player (role choice, tag 72) or silently when the
// player asked to keep the choice.
//
// Wire (little-endian; strings are a 16-bit length counting the terminating zero, then the bytes):
//   4097/1  → target 0: i16 login type, i32 player id (0), string user name, string sent password
//   4097/2  ← u8 result; 1: i32 player id, string gateway host, i32 port, i32 check code, 2 strings; else u8
//             error code. Merged form: records to the end of the body (see TryReadCmbSvrLgbkCmd).
//   4097/5, 7, 9 → target pid, binding get / bind / unbind; 6, 8, 10 their answers
//   4097/11 → target pid: i32 pid, string wire form of the old password, string wire form of the new; 12: u8
//   4097/13 → target pid: i32 pid, i32 platform, string app version; 14: u8 result
//   4098/1  → target 0: i16 login type, string user name, string sent password; 2: u8 result, else u8 error
//   4100/1  → target 0: i32 player id, i32 check code; 2: u8 result
// Every answer is read within its bytes; a login answer that claims success but ends early is refused
// with the fallback alert instead of connecting to a gateway it does not name.
//
// Passwords: the wire form is RC4Encrypt's upper-case hexadecimal ciphertext. A platform login (type other
// than 3) sends its user id in that place: the login server expects it, and the id is no secret. A saved
// password ("Passwd") is only ever the protected form (ProtectPassword.h), and only when the player asked
// to remember it (a registration counts as asking); no password, clear or enciphered, is logged. A login seals
// its password once for both records it writes; when the key store gives no key then, a record keeps its text
// only when that is known to seal the password sent (the e-mail form filled it in from there, unchanged, or an
// earlier login of the same password sealed it), and else holds none.
//
// The server list is fetched over HTTP from "http://<market host>/<path token>/krvphp/serverConfig.php"; the
// path token is a build setting (GAME_SECRET_WEB_PATH_TOKEN) and no address holding it is logged. App
// versions are compared numerically, component by component. A failed request, an HTTP status outside 2xx, an
// answer that is no JSON object, and an answer whose "serverList" holds no usable server (a host under "Ip" and a
// port from 1 to 65535; other entries are left out of the kept list, which is numbered again) all fail the check
// alike ("版本检查失败,请重试"), with nothing of the answer applied. A resource version "v.p" whose point is not
// one digit is malformed and asks for no update (0.0). The update address and version are logged whole only when
// short, else as a prefix and their size.
//
// Rendering thread only (commands and reports come from the socket manager's tick, answers from the HTTP
// client's poll, the update's end from the download's poll). Whenever the module writes its user name or reads the
// last server again, it hands a copy of the name or of the server's address to the shell's callbacks, which answer
// them from any thread (QGShareEmailLoginAccount, QGShareLastServerIp).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Node.h"
#include "Framework/NetworkFramework/SocketConn/CmdHandleDelegate.h"
#include "Framework/NetworkOperation/PackageUpdateDelegate.h"

class CommandMessage;
class LoginLayer;
class PackageUpdateManager;

namespace engine {
class Array;
class Dictionary;
class HttpResponse;
} // namespace engine

// The host of the chosen login server ("Ip").
extern std::string LOGIN_HOSTNAME;
// The port of the selected login server, set before connecting to it. The socket manager reports each
// connection state with type 0 for this port and 1 for any other (the gateway).
extern int LOGIN_PORT;
// The chosen server's web host ("Web"), the host of the rankings and the events board.
extern std::string LOGIN_WEBNAME;

// The prefix that the native socket thread's alternative framing puts before its first package, fields in the
// order the thread writes them (each big-endian on the wire). The thread writes the total length of its first
// framed output back into `totalLength`.
struct _txPackageHeader {
    uint16_t totalLength = 0;
    uint16_t secondWord = 256;
    uint8_t firstFlag = 0;
    uint32_t firstNumber = 2137;
    uint32_t secondNumber = 100005;
    // The selected server's id when the login module was set up.
    uint16_t serverId = 0;
    uint8_t secondFlag = 0;
    // Not owned; never set.
    const char* text = nullptr;
    uint8_t endByte = 0;
};

class LoginNetModule : public engine::Node, public CmdHandleDelegate, public PackageUpdateDelegate {
public:
    // Login types: the game's own e-mail account; every other value is a platform login.
    static constexpr int kMailLoginType = 3;
    // Connect purposes: what goes to the login server once it is connected.
    enum { PURPOSE_LOGIN = 0, PURPOSE_REGISTER = 1 };
    // Server-list request kinds (the HTTP request's tag).
    enum { KIND_FIRST = 0, KIND_LOGIN = 1, KIND_HOSTS = 2, KIND_MAINTAIN = 3 };
    // Check results of the server list.
    enum { CHECK_OK = 0, CHECK_NO_DATA = 2, CHECK_FORCED_UPDATE = 3, CHECK_MAINTAIN = 4, CHECK_OPTIONAL_UPDATE = 5 };
    // Screen tags and z-orders of the screens the module opens; those its answers open (all but the login screen, the
    // login scene's base) go above every window open when that lies higher.
    static constexpr int kLoginLayerTag = 34, kLoginLayerZ = 1;
    static constexpr int kMaintainTag = 74, kMaintainZ = 10;
    static constexpr int kRoleChoiceTag = 72, kRoleChoiceZ = 10;
    static constexpr int kAccountBindTag = 95, kAccountBindZ = 2;

    // The single instance, created at the first call.
    static LoginNetModule* getSharedInstance();
    // The instance when there is one, else null (never creates it).
    static LoginNetModule* existingInstance();
    // Destroys the instance (its transmit header, dictionaries and account array with it).
    static void destroyInstance();

    // --- CmdHandleDelegate ---
    void IntoDealNetCommand() override;
    void LeaveNetCommand() override;
    void cmdHandle(CommandMessage* message) override;
    void notifySocketState(char const* hostName, int port, int tag, char const* message, int state, int type) override;

    // --- the login screen and the account ---
    virtual LoginLayer* getLoginLayer() { return m_loginLayer; }
    virtual void setLoginLayer(LoginLayer* layer) { m_loginLayer = layer; }
    virtual std::string getStrUserName() { return m_userName; }
    virtual void setStrUserName(const std::string& name) { setUserName(name); }

    // --- PackageUpdateDelegate: the resource update has ended; enters the game ---
    void UpdateResourceComplete() override;

    // --- set-up and the login road ---
    // Reads the saved login state, empties the user name and the sent password, forgets the version check,
    // sets the connect purpose to login and builds the transmit header afresh.
    void InitModule();
    // Makes a copy of the server dictionary the chosen server; false (nothing changed) for none or an empty one.
    bool SelectServer(engine::Dictionary* server);
    engine::Dictionary* GetTempSelectServer() const { return m_chosenServer; }
    // Login type and user name; a platform login's password is its user name (user id); the sent password is
    // the cipher's wire form.
    void SetLoginInfoWithType(const std::string& user, const std::string& password, int type);
    void SetLoginFlag() { m_connectPurpose = PURPOSE_LOGIN; }
    void SetRegisteInfoFlag() { m_connectPurpose = PURPOSE_REGISTER; }
    // The player's own login: its answer is read in full (the reconnect-login flag is cleared), then as
    // SetLoginFlag, SetLoginInfoWithType and connectToLoginServer.
    // `filledFrom`: the stored "Passwd" text of the remembered login that the e-mail form filled the password in
    // from, when the password is that one unchanged (empty otherwise). Only a record that still holds that very
    // text keeps it when the key store gives no key at this login's saves.
    void ClickLogin(const std::string& user, const std::string& password, int loginType,
                    const std::string& filledFrom = std::string());
    // Busy indicator, joins the socket manager, connects to the chosen login server.
    void connectToLoginServer();
    void sendLoginInfo();
    void SendRegisteInfo();
    void SendCheckInfo();
    void handleLoginBack(CommandMessage* message);
    void HandleRegisterBack(CommandMessage* message);
    void HandleSetDeviceTokenBack() {}
    void controllerLoginSucess();
    void LoginSuccess();
    void checkUpdateResourceVersion();
    void CTS_SendPlatformAndVersion(int platform, const std::string& version);
    void STC_SendPlatformAndVersion_Back(CommandMessage* message);
    // Set by each try of the automatic reconnect (CAutoLoginModule), cleared when it gives up: while set, the next
    // login answer is read as a plain answer, so that a reconnect opens no role choice over the game.
    void SetReConnectLoginFlag(bool flag) { m_reconnectLogin = flag; }
    bool GetReConnectLoginFlag() const { return m_reconnectLogin; }
    int GetLoginType() const { return m_loginType; }
    std::string GetUserName() const { return m_userName; }
    // The transmit header built by InitModule (owned by the module), or null before.
    _txPackageHeader* GetTXPackageHeader() { return m_txHeader; }
    // "ID" of the last-used server, which InitModule reads and puts into the transmit header.
    int getStartServerId() const { return m_startServerId; }
    void setStartServerId(int id) { m_startServerId = id; }
    int getConnectPurpose() const { return m_connectPurpose; }
    int getPlayerId() const { return m_playerId; }

    // --- server list, announcement and version check ---
    void RequestServerList(int kind);
    void onHttpRequestCompleted(engine::Node* node, engine::HttpResponse* response);
    void StopRunningAndResult(int kind, int result);
    // True when the version is checked already; otherwise asks for it (kind 1) and answers false.
    bool checkVersion();
    bool CheckServerList();
    void RefreshMaintain(int kind);
    bool IsServerAllRight(engine::Dictionary* server);
    void analyseSever(engine::Dictionary* server, int kind);
    void showMaintain(int kind);
    void showMaintainView(int kind, int seconds, const std::string& text);
    bool IsMaintain();
    void setIsMainTain(bool flag);
    // Hands the game's download address to the shell (the update alert's confirm button).
    void downloadGame(engine::Object* sender = nullptr);
    std::string getUpdateResourceUrl() const { return m_updateUrl; }
    int getRemoteUpdateVersion() const { return m_remoteUpdateVersion; }
    int getRemoteUpdateVersionPoint() const { return m_remoteUpdateVersionPoint; }
    // For callers that take the versions from elsewhere than the server list (the update's tests).
    void setRemoteUpdate(const std::string& url, int version, int point);
    bool isVersionChecked() const { return m_versionChecked; }
    bool isServerUsable() const { return m_serverUsable; }
    int getMaintainSeconds() const { return m_maintainSeconds; }
    std::string getMaintainText() const { return m_maintainText; }

    // --- saved logins ---
    bool SaveLastSelectServer();
    // The two saves of a login's password take its stored form, sealed once for both (sealLoginPassword), so
    // that one login asks the key store once.
    void savePassword(const std::string& sealed);
    void saveLastLoginInfo(const std::string& sealed);
    engine::Dictionary* GetLastSelectServer();
    engine::Dictionary* GetUserNamePasswd(const std::string& id, const std::string& ip);
    void SetRememberPassword(bool flag) { m_rememberPassword = flag; }
    bool GetRememberPassword() const { return m_rememberPassword; }
    engine::Dictionary* GetCmbSvrLoginSetting();
    void SaveCmbSvrLoginSetting(engine::Dictionary* setting);
    bool DoRefreshAccountForCmbSvrLogin();
    void SaveRefreshAccountForCmbSvrLogin(bool flag);
    bool DoKeepMindUserSelectForCmbSvrLogin();
    void SaveKeepMindUserSelectForCmbSvrLogin(bool flag);
    void UpdateCmbPlayers(const std::string& id, const std::string& ip, int type, const std::string& user,
                          engine::Array* ids);
    engine::Array* GetCmbPlayers(const std::string& id, const std::string& ip, int type, const std::string& user);

    // --- merged servers ---
    // Reads the login answer as a list of characters; true when it is one (otherwise the read position is
    // back at the body's start). Ends at the body's end, at a record read past it or one that read nothing.
    bool TryReadCmbSvrLgbkCmd(CommandMessage* message);
    void ProcessCmbSvrLgbkCmd();
    void SavePidFromCmbSvrLgbkCmd();
    bool CheckIfNoneAccountReturnFromCmbSvrLgbkCmd();
    bool TrySlientLogin();
    void CmbSvrLoginSuccessPostProcess(int playerId, const std::string& host, int port, int checkCode,
                                       const std::string& text);
    void CmbSvrLoginFailedPostProcess(int errorCode);
    std::string GetLoginBackErrorTipsForCode(int errorCode);
    engine::Array* GetCmbSvrAccounts() const { return m_cmbSvrAccounts; }
    bool IsCmbSvrAnswer() const { return m_cmbSvrAnswer; }

    // --- account binding and password change ---
    void CTS_SendGetAccountBind();
    void CTS_SendAccountBind(const std::string& account, const std::string& password, const std::string& text);
    void CTS_SendDeleteAccountBind(const std::string& account, const std::string& password);
    void STC_GetBindAccount(CommandMessage* message);
    void STC_BindAccountBack(CommandMessage* message);
    void STC_DeleteBindAccount(CommandMessage* message);
    void ChangePassWord(const std::string& oldPassword, const std::string& newPassword);
    void ChangePassWordBack(CommandMessage* message);

private:
    LoginNetModule();
    ~LoginNetModule() override;

    // The game settings' "loginInfo", made when `create` and missing; null without settings.
    engine::Dictionary* loginInfo(bool create);
    // "%d--%s" of the chosen server's "ID" and "Ip".
    std::string chosenServerKey() const;
    // Whether this login's password is kept in the saved entries (remembered, or just registered).
    bool keepsPassword() const;
    // This login's password sealed for the saved entries when it is kept there, else empty (nothing is asked).
    std::string sealLoginPassword();
    // What a record keeps under "Passwd" for this login's password, given its seal.
    std::string storedPassword(const std::string& sealed, engine::Dictionary* record) const;
    // Sends one request in a message of its own (socket tag 0).
    void sendOwn(CommandMessage& message);
    void alert(const std::string& text);
    void alertKey(const char* key);
    // A one-button alert by the plain login answer's error code.
    void loginRefused(int errorCode);
    // The login names its player (AccountSession::LoggedIn). When that left a game shown for another player, the
    // login goes on from the login scene: the module joins the socket manager again and the busy indicator runs.
    void namePlayer(int playerId);
    // Runs `build`, which makes a new login screen (whose set-up, InitModule, reloads the saved state and empties
    // the account), and keeps the account that is logging in or logged in: its user name and sent password, so that
    // the login's saves and a later automatic reconnect still have its credentials.
    void keepingAccount(const std::function<void()>& build);
    // The user name, and the shell's copy of it.
    void setUserName(const std::string& name);
    // The shell's copy of the last server's address ("Ip" of the record GetLastSelectServer answers).
    void shareLastServerIp();
    // Retain the new dictionary and release the one it replaces.
    void replaceChosenServer(engine::Dictionary* server);
    void replaceLastServer(engine::Dictionary* server);
    // The shared request message with the binding requests' header, login type and player id; the busy
    // indicator is started.
    CommandMessage* bindingRequest(unsigned short action);
    // Sets one switch of "CmbSvrLogin" and saves the settings.
    void saveCmbSvrSwitch(const char* key, bool flag);
    // Reads the answer's parts into the module; gives the check result.
    int readServerConfig(engine::Dictionary* root, int kind);

    LoginLayer* m_loginLayer = nullptr;
    std::string m_userName;
    int m_loginType = 0;
    int m_startServerId = 0;
    std::string m_sentPassword;
    std::string m_password;
    // A stored text known to seal m_password (the one the e-mail form filled it in from, or its last seal), or
    // empty when none is known; it changes whenever m_password does.
    std::string m_passwordSealedAs;
    std::string m_newPassword;
    bool m_rememberPassword = false;
    int m_connectPurpose = PURPOSE_LOGIN;
    int m_playerId = 0;
    engine::Dictionary* m_lastServer = nullptr;
    engine::Dictionary* m_chosenServer = nullptr;
    std::string m_gatewayHost;
    int m_gatewayPort = 0;
    int m_checkCode = 0;
    _txPackageHeader* m_txHeader = nullptr;
    std::string m_updateUrl;
    int m_remoteUpdateVersion = 0;
    int m_remoteUpdateVersionPoint = 0;
    bool m_serverUsable = false;
    std::string m_maintainText;
    int m_maintainSeconds = 0;
    bool m_versionChecked = false;
    bool m_inMaintain = false;
    bool m_cmbSvrAnswer = false;
    engine::Array* m_cmbSvrAccounts = nullptr;
    bool m_reconnectLogin = false;
    // The resource update of the last passed check; kept so the download never reports to a freed manager.
    std::unique_ptr<PackageUpdateManager> m_updateManager;
};
