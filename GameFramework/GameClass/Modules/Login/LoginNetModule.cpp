/*
 * Carries a login from the chosen server to the running game over one socket slot, tag 0. The
 * login server's connection triggers the login or registration message, its answer names a
 * gateway, and the slot is reopened to that gateway, where the check code is sent. An accepted
 * check saves the login, updates the resources and starts the game. A server list fetched over
 * HTTP decides whether an update, a maintenance notice or the login comes next. The address
 * globals and the account must be set before connecting.
 */
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"

#include <climits>
#include <cstdlib>

#include "BuildSecrets.h"
#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/HttpClient.h"
#include "Engine/HttpRequest.h"
#include "Engine/HttpResponse.h"
#include "Engine/Log.h"
#include "Engine/String.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/RC4Encrypt.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "Framework/NetworkOperation/CCJson.h"
#include "Framework/NetworkOperation/LogExcerpt.h"
#include "Framework/NetworkOperation/PackageUpdateManager.h"
#include "GameFramework/GameClass/DataManage/GameDataInitModule.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/AccountSession.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/GeneralClass/ProtectPassword.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Login/CAccountBindData.h"
#include "GameFramework/GameClass/Modules/Login/CAutoLoginModule.h"
#include "GameFramework/GameClass/Modules/Login/CombSvrLoginAccount.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/LoginLayer/AccountBindLayer.h"
#include "GameFramework/GameLayer/LoginLayer/CmbSvrSltView.h"
#include "GameFramework/GameLayer/LoginLayer/LoginLayer.h"
#include "GameFramework/GameLayer/LoginLayer/LoginMaintainView.h"
#include "GameFramework/GamePlatform/MarketConfigData.h"
#include "Platform/Android/AppsFlyerTracking.h"
#include "Platform/Android/JniCallJava.h"
#include "Platform/Android/MarketAPI.h"
#include "Platform/Android/ShellCallbacks.h"

// The address of the next login. InitModule fills host and port from the saved entry; SelectServer
// fills all three from a listed server.
std::string LOGIN_HOSTNAME;
int LOGIN_PORT = 0;
std::string LOGIN_WEBNAME;

namespace {

// Created and destroyed on the rendering thread.
LoginNetModule* g_instance = nullptr;

// The command groups: 4097 carries login, binding and password commands, 4098 registration and
// 4100 the gateway's check. cmdHandle logs them in hexadecimal, so 4097 shows as 1001.
const unsigned short kLoginGroup = 4097;
const unsigned short kRegisterGroup = 4098;
const unsigned short kCheckGroup = 4100;

// The alert of a login whose configuration the storage had no room to unpack.
const char* const kStorageFullKey = "存储空间不足,游戏无法启动!";

const char* tr(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

CustomIndicator* indicator() {
    return CustomIndicator::sharedInstance();
}

// The leading decimal number of a text (an optional sign, then digits), held within the int range; 0 without one.
int leadingInt(const std::string& text) {
    // strtol stops at the first character that is no digit, so "12ab" gives 12 and "abc" gives 0.
    // The clamps matter where long is wider than int: 3000000000 becomes INT_MAX instead of a
    // wrapped value.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// The text of a dictionary entry ("" when it is missing or not a text).
std::string textOf(engine::Dictionary* dict, const std::string& key) {
    return dict ? dict->valueForKey(key)->str() : std::string();
}

// A null dictionary, a missing entry and a text without digits all read as 0, so a caller cannot
// tell them from a stored 0.
int intOf(engine::Dictionary* dict, const std::string& key) {
    return leadingInt(textOf(dict, key));
}

void setText(engine::Dictionary* dict, const std::string& key, const std::string& value) {
    dict->setObject(engine::String::create(value), key);
}

// Digits of one version component: its leading digits without leading zeros ("" counts as 0).
std::string componentDigits(const std::string& component) {
    // For "007b" end stops at 3 and start at 2, which gives "7"; "0" and "" both give "". The
    // zeros must go because compareVersions takes the length of the digits for their magnitude.
    std::size_t end = 0;
    while (end < component.size() && component[end] >= '0' && component[end] <= '9')
        ++end;
    std::size_t start = 0;
    while (start < end && component[start] == '0')
        ++start;
    return component.substr(start, end - start);
}

// Compares two versions numerically, component by component (split at "."): each component counts as the
// number of its leading digits (none reads as 0) and a missing component as 0, so "1.10" is above "1.9" and
// "1.9" equals "1.9.0". Numbers of any length compare exactly. Negative, zero, positive as a < b, =, >.
int compareVersions(const std::string& a, const std::string& b) {
    std::size_t at = 0, bt = 0;
    // Runs until both texts are used up, so the shorter one supplies empty components: "1.9"
    // against "1.9.0" compares "" with "" in the third round and ends equal.
    while (at < a.size() || bt < b.size()) {
        const std::size_t ae = a.find('.', at);
        const std::size_t be = b.find('.', bt);
        const std::string ac =
            at < a.size() ? componentDigits(a.substr(at, ae == std::string::npos ? ae : ae - at)) : "";
        const std::string bc =
            bt < b.size() ? componentDigits(b.substr(bt, be == std::string::npos ? be : be - bt)) : "";
        // Without leading zeros the longer digit text is the larger number, and texts of equal
        // length compare as numbers would. For "1.10" against "1.9", "10" is longer than "9" and
        // the result is 1. Nothing is converted, so no component can overflow.
        if (ac.size() != bc.size()) return ac.size() < bc.size() ? -1 : 1;
        if (int c = ac.compare(bc)) return c;
        at = ae == std::string::npos ? a.size() : ae + 1;
        bt = be == std::string::npos ? b.size() : be + 1;
    }
    return 0;
}

// The seconds from `from` to `to` of two server times ("%Y-%m-%d %H:%M:%S"; a missing one reads as 0).
long secondsBetween(const std::string& from, const std::string& to) {
    // The sign is kept: the result is negative when `to` lies before `from`, which is how callers
    // see that a window has not opened yet or has closed.
    CCDate a, b;
    a.str_to_datetime(from.c_str());
    b.str_to_datetime(to.c_str());
    return (b - a).time();
}

// A plain cast of a larger long could give a negative number of seconds. INT_MAX seconds are about
// 68 years, so only a very distant end is cut.
int clampToInt(long value) {
    return value > INT_MAX ? INT_MAX : (value < INT_MIN ? INT_MIN : static_cast<int>(value));
}

// The entries "server0", "server1", … of an answer's server list that can be logged in to (a host under "Ip", a
// port from 1 to 65535 under "Port"), in their order and numbered again from "server0"; the others are left out
// (logged). A new dictionary, empty for a missing list.
engine::Dictionary* usableServers(engine::Dictionary* servers) {
    engine::Dictionary* usable = engine::Dictionary::create();
    // The entry count bounds the index, so the list must be numbered without gaps: with "server0"
    // and "server5" the count is 2 and "server5" is not looked at.
    const int count = servers ? static_cast<int>(servers->count()) : 0;
    for (int i = 0; i < count; ++i) {
        const std::string key = "server" + std::to_string(i);
        engine::Dictionary* entry = servers->get<engine::Dictionary>(key);
        const int port = intOf(entry, "Port");
        // A missing or non-numeric port has been read as 0, so the range test drops it as well.
        if (!entry || textOf(entry, "Ip").empty() || port < 1 || port > 65535) {
            engine::log("LoginNetModule: server list entry %s has no usable host and port; it is left out",
                        key.c_str());
            continue;
        }
        // The count so far is the next free number, which closes gaps: when "server0" is dropped,
        // the old "server1" is stored as "server0" and the result can again be walked by index.
        usable->setObject(entry, "server" + std::to_string(usable->count()));
    }
    return usable;
}

// The keys of the version parts for the store channel.
struct ChannelKeys {
    const char* forced;
    const char* version;
    const char* url;
};

// Picks the members that hold for this store channel. readServerConfig uses the version key twice,
// under "gameVersion" for the app and under "updateVersion" for the resources, the forced key with
// the first and the address key with the second.
ChannelKeys channelKeys(int market) {
    switch (market) {
    case 503:
    case 509:
    case 524:
        return {"androidisForcedUpdate", "androidversion", "androidurl"};
    case 522:
        return {"android_AMAZON_isForcedUpdate", "android_AMAZON_version", "android_AMAZON_url"};
    case 523:
        return {"android_Korea_isForcedUpdate", "android_Korea_version", "android_Korea_url"};
    default:
        return {"isForcedUpdate", "version", "url"};
    }
}

// The alert keys of error codes; a code without an entry gives the table's last key.
struct CodeKey {
    int code;
    const char* key;
};

// The loop stops before the last entry, whose code is therefore not compared: a table must end
// with its general text. Code 4, for example, is not in the login table and gets the general
// account text.
template <std::size_t N> const char* keyForCode(const CodeKey (&table)[N], int code) {
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (table[i].code == code) return table[i].key;
    return table[N - 1].key;
}

const CodeKey kLoginErrorKeys[] = {
    {2, "用户名错误"},
    {3, "密码错误"},
    {5, "您的账号被禁止登陆,请联系管理员."},
    {6, "创建账号失败,请联系管理员."},
    {7, "服务器维护中."},
    {8, "用户名已存在."},
    {9, "该服在线人数已达到上限."},
    {0, "账号异常,请联系管理员."},
};

// Codes 1 and 8 both report a taken name here, while code 1 in the login table falls through to
// the general text.
const CodeKey kRegisterErrorKeys[] = {
    {1, "用户名已存在."},
    {8, "用户名已存在."},
    {9, "该服在线人数已达到上限。"},
    {0, "系统异常,请联系管理员。"},
};

// Each text is itself the localization key, so texts that differ from the plain login table only
// in punctuation are separate keys and need their own translations.
const CodeKey kMergedErrorKeys[] = {
    {2, "用户名错误"},   {3, "密码错误"},      {5, "您的账号被禁止登陆,请联系管理员"}, {6, "创建账号失败,请联系管理员"},
    {7, "服务器维护中"}, {8, "用户名已存在."}, {9, "该服在线人数已达到上限"},          {0, "账号异常,请联系管理员。"},
};

// Gives the encrypted form in which a password goes into a message. The buffer from Encrypt
// belongs to the caller and is freed here; a null buffer gives an empty text.
std::string wireForm(const std::string& password) {
    char* cipher = RC4Encrypt::Encrypt(password.c_str());
    std::string text = cipher ? cipher : "";
    delete[] cipher;
    return text;
}

// Callers test the result for null to learn whether a screen is up, and so avoid adding a second
// one under the same tag.
engine::Node* screenByTag(int tag) {
    return GeneralLayerManager::getInstance()->GetUILayerByTag(tag);
}

} // namespace

// ---- instance ----

LoginNetModule* LoginNetModule::getSharedInstance() {
    if (!g_instance) g_instance = new LoginNetModule();
    return g_instance;
}

// Null before the first use and after destroyInstance, so the result must be tested; unlike
// getSharedInstance this creates nothing.
LoginNetModule* LoginNetModule::existingInstance() {
    return g_instance;
}

void LoginNetModule::destroyInstance() {
    // The pointer is cleared before the release, so code that runs during the destructor finds no
    // instance rather than one that is half gone.
    LoginNetModule* module = g_instance;
    g_instance = nullptr;
    if (module) module->release();
}

// Both dictionaries exist from the start, owned by the module, so "no server yet" shows as an
// empty dictionary and not as null.
LoginNetModule::LoginNetModule() {
    m_lastServer = new engine::Dictionary();
    m_chosenServer = new engine::Dictionary();
}

// The shell holds a copy of the name, so a change has to go through here and not straight to
// m_userName; an empty name clears that copy.
void LoginNetModule::setUserName(const std::string& name) {
    m_userName = name;
    QGShareEmailLoginAccount(name);
}

// The flag tells the shell whether there is an address at all, which keeps a missing entry apart
// from one whose text is empty.
void LoginNetModule::shareLastServerIp() {
    const engine::String* ip =
        m_lastServer && m_lastServer->count() > 0 ? m_lastServer->get<engine::String>("Ip") : nullptr;
    QGShareLastServerIp(ip != nullptr, ip ? ip->str() : std::string());
}

LoginNetModule::~LoginNetModule() {
    // The shell's copies follow the module away.
    QGShareEmailLoginAccount(std::string());
    QGShareLastServerIp(false, std::string());
    delete m_txHeader;
    if (m_lastServer) m_lastServer->release();
    if (m_chosenServer) m_chosenServer->release();
    if (m_cmbSvrAccounts) m_cmbSvrAccounts->release();
}

// ---- socket manager ----

void LoginNetModule::IntoDealNetCommand() {
    // Has to happen before a socket is opened, because the report of the connection is what sends
    // the login message.
    SocketManage::Instance()->addDelegate(this);
}

// After this the module gets no further answers; a step that expects one has to register again, as
// LoginSuccess does for the platform answer.
void LoginNetModule::LeaveNetCommand() {
    SocketManage::Instance()->removeDelegate(this);
}

// ---- set-up and the login road ----

void LoginNetModule::InitModule() {
    // Restores the last login: "lastKey" names an entry of "loginInfo", in the form "12--host" for
    // server 12. Without such an entry the address globals and the chosen server keep what they
    // held.
    engine::Dictionary* logins = loginInfo(false);
    const engine::String* lastKey = logins ? logins->get<engine::String>("lastKey") : nullptr;
    engine::Dictionary* entry = lastKey ? logins->get<engine::Dictionary>(lastKey->str()) : nullptr;
    if (entry) {
        m_startServerId = intOf(entry, "ID");
        // The copy keeps later changes of the saved entry, such as a new password, out of the
        // chosen server.
        replaceChosenServer(entry->copy());
        LOGIN_HOSTNAME = textOf(entry, "Ip");
        LOGIN_PORT = intOf(entry, "Port");
        m_rememberPassword = entry->valueForKey("SavePasswd")->boolValue();
    }
    engine::Dictionary* settings = GameRecordModule::SharedIntance()->getGameSettings();
    m_loginType = intOf(settings, "lastLoginType");
    // No name or sent password is carried over from an earlier session, and the version check has
    // to be passed again before a login.
    setUserName(std::string());
    m_sentPassword.clear();
    m_versionChecked = false;
    m_connectPurpose = PURPOSE_LOGIN;
    delete m_txHeader;
    m_txHeader = new _txPackageHeader();
    m_txHeader->serverId = static_cast<uint16_t>(m_startServerId);
}

bool LoginNetModule::SelectServer(engine::Dictionary* server) {
    // A null or empty entry is refused before anything changes, so the earlier choice and its
    // address stay in force.
    if (!server || server->count() == 0) return false;
    // The address is then read from the new copy, so the call also works when `server` is the
    // dictionary already chosen, which is released here.
    replaceChosenServer(server->copy());
    LOGIN_HOSTNAME = textOf(m_chosenServer, "Ip");
    LOGIN_PORT = intOf(m_chosenServer, "Port");
    LOGIN_WEBNAME = textOf(m_chosenServer, "Web");
    return true;
}

void LoginNetModule::replaceChosenServer(engine::Dictionary* server) {
    // The new dictionary is retained before the old one is released; in the other order, passing
    // the one already held could free it. A null argument is not allowed.
    server->retain();
    if (m_chosenServer) m_chosenServer->release();
    m_chosenServer = server;
}

void LoginNetModule::replaceLastServer(engine::Dictionary* server) {
    server->retain();
    if (m_lastServer) m_lastServer->release();
    m_lastServer = server;
}

void LoginNetModule::SetLoginInfoWithType(const std::string& user, const std::string& password, int type) {
    m_loginType = type;
    setUserName(user);
    // A platform login sends its user id in the password's place: the login server expects it.
    m_password = type != kMailLoginType ? user : password;
    // The known sealed text belonged to the password before this one. ClickLogin sets it again
    // when the form was filled from a saved record.
    m_passwordSealedAs.clear();
    char* cipher = RC4Encrypt::Encrypt(m_password.c_str());
    if (cipher) m_sentPassword = cipher;
    delete[] cipher;
    engine::log("=================SetLoginInfoWithType,logintype=%d", type);
}

void LoginNetModule::ClickLogin(const std::string& user, const std::string& password, int loginType,
                                const std::string& filledFrom) {
    // A login the player starts may offer the role choice of a merged server, so the flag left by
    // an automatic reconnect is cleared.
    m_reconnectLogin = false;
    SetLoginFlag();
    SetLoginInfoWithType(user, password, loginType);
    // Comes after SetLoginInfoWithType, which empties this member. storedPassword later compares
    // it with the saved records to recognise an unchanged password.
    if (loginType == kMailLoginType) m_passwordSealedAs = filledFrom;
    connectToLoginServer();
}

void LoginNetModule::connectToLoginServer() {
    indicator()->StopRunning();
    indicator()->StartRunningWithTextAndBackGround(tr("登录中,请稍等..."));
    engine::log("LOGIN_HOSTNAME == %s LOGIN_PORT == %d", LOGIN_HOSTNAME.c_str(), LOGIN_PORT);
    IntoDealNetCommand();
    SocketManage* manager = SocketManage::Instance();
    // The old connection is closed and the connection arguments are reset before the new socket
    // opens. The outcome arrives later in notifySocketState, so nothing can be sent here yet, and
    // name and password must already be set.
    manager->stopSocket(0);
    manager->initConnArgument();
    manager->newSocket(LOGIN_HOSTNAME.c_str(), LOGIN_PORT, 0, false);
}

void LoginNetModule::notifySocketState(char const* hostName, int port, int tag, char const* message, int state,
                                       int type) {
    engine::log("===========LoginNetModule::notifySocketState：mHostName=%s,mPort=%d, mTag=%d, mMsg=%s, mState=%d, "
                "mType=%d",
                hostName ? hostName : "", port, tag, message ? message : "", state, type);
    // Only an established connection of slot 0 counts. Login server and gateway share that slot
    // and are told apart by the type: 0 for the login server, 1 for the gateway.
    if (tag != 0 || state != SocketManage::CONN_CONNECTED) return;
    if (type == 0) {
        engine::log("登陆服务器连上");
        // Reaching the login server is enough to end the reconnect, so its clock starts no second
        // try while the login answer is still under way.
        CAutoLoginModule::GetInstance()->stopAutoLogin();
        if (m_connectPurpose == PURPOSE_LOGIN)
            sendLoginInfo();
        else if (m_connectPurpose == PURPOSE_REGISTER)
            SendRegisteInfo();
    } else if (type == 1) {
        SendCheckInfo();
    }
}

void LoginNetModule::sendOwn(CommandMessage& message) {
    // Login server and gateway are both connected under tag 0, so the message goes to whichever of
    // the two is open.
    message.setTag(0);
    SocketManage::Instance()->writeCmdIntoWriteBuffer(message);
}

void LoginNetModule::sendLoginInfo() {
    // The number of an earlier login is dropped first, so the message carries 0 both as target and
    // in the body; the answer brings the new one. The order type, id, name, password is the
    // message layout and must not change.
    m_playerId = 0;
    CommandMessage message(kLoginGroup);
    message.PutAction(1);
    message.SetTargetID(static_cast<unsigned int>(m_playerId));
    message.WriteShort(static_cast<short>(m_loginType));
    message.WriteInt(m_playerId);
    message.WriteString(m_userName.c_str());
    message.WriteString(m_sentPassword.c_str());
    sendOwn(message);
}

void LoginNetModule::SendRegisteInfo() {
    // The body is the login message's without the player id: type, name and password, in this
    // order.
    CommandMessage message(kRegisterGroup);
    message.PutAction(1);
    message.SetTargetID(0);
    message.WriteShort(static_cast<short>(m_loginType));
    message.WriteString(m_userName.c_str());
    message.WriteString(m_sentPassword.c_str());
    sendOwn(message);
}

void LoginNetModule::SendCheckInfo() {
    CommandMessage message(kCheckGroup);
    message.PutAction(1);
    message.SetTargetID(0);
    // Both values come from the login answer, so they must be stored before the gateway's
    // connection is reported.
    message.WriteInt(m_playerId);
    message.WriteInt(m_checkCode);
    sendOwn(message);
}

void LoginNetModule::cmdHandle(CommandMessage* message) {
    if (!message) return;
    // The answer to a request carries the next action number: a login goes out as 1 and returns as
    // 2, a binding query as 5 and 6, a password change as 11 and 12. Groups and actions without a
    // branch are ignored.
    const unsigned short group = message->Cmd();
    const unsigned short action = message->Action();
    engine::log("LoginNetModule 指令类型 cmd =%0x\n", group);
    if (group == kRegisterGroup) {
        if (action == 2) {
            engine::log("正在注册...");
            HandleRegisterBack(message);
        }
    } else if (group == kCheckGroup) {
        // The result byte is read for action 2 alone, and only the value 1 lets the login go on to
        // its saves.
        if (action == 2 && message->ReadUByte() == 1) controllerLoginSucess();
    } else if (group == kLoginGroup) {
        switch (action) {
        case 2:
            engine::log("正在登陆...");
            handleLoginBack(message);
            break;
        case 4:
            HandleSetDeviceTokenBack();
            break;
        case 6:
            STC_GetBindAccount(message);
            break;
        case 8:
            STC_BindAccountBack(message);
            break;
        case 10:
            STC_DeleteBindAccount(message);
            break;
        case 12:
            ChangePassWordBack(message);
            break;
        case 14:
            STC_SendPlatformAndVersion_Back(message);
            break;
        default:
            break;
        }
    }
}

void LoginNetModule::handleLoginBack(CommandMessage* message) {
    // The merged form is tried first, on a copy of the message, so a plain answer can still be
    // read below from its start. A reconnect skips the try, because a role choice must not open
    // over a running game.
    if (!m_reconnectLogin && TryReadCmbSvrLgbkCmd(message)) {
        ProcessCmbSvrLgbkCmd();
        return;
    }
    // The flag covers a single answer; the next login may offer the role choice again.
    m_reconnectLogin = false;
    if (message->ReadByte() == 1) {
        const int playerId = message->ReadInt();
        std::string host = message->ReadString();
        const int port = message->ReadInt();
        const int checkCode = message->ReadInt();
        // These two texts are not used, but reading them lets the error check below notice an
        // answer that is cut inside them.
        message->ReadString();
        message->ReadString();
        // All fields have gone into locals until here, so a cut answer overwrites neither the
        // gateway nor the check code held by the module.
        if (message->CheckError()) {
            // A success that does not name its gateway cannot be followed; it is refused like an unknown error.
            engine::log("LoginNetModule: the login answer ends before its gateway; the login is refused");
            // No table entry has the code -1, so the general account text is shown.
            loginRefused(-1);
            return;
        }
        m_playerId = playerId;
        m_gatewayHost = host;
        m_gatewayPort = port;
        m_checkCode = checkCode;
        // Must run before the gateway's socket opens: if it leaves a running game it registers
        // this module for network commands again, and that has to stand when the connection is
        // reported.
        namePlayer(playerId);
        engine::log("登录成功后,再次连接网关服务器......");
        SocketManage* manager = SocketManage::Instance();
        manager->stopSocket(0);
        manager->initConnArgument();
        manager->newSocket(m_gatewayHost.c_str(), m_gatewayPort, 0, false);
        return;
    }
    // A refusal has a second byte with the error code: 0 followed by 3 shows the text for a wrong
    // password.
    loginRefused(message->ReadByte());
}

void LoginNetModule::namePlayer(int playerId) {
    const std::string server = chosenServerKey();
    const int serverNumber = intOf(m_chosenServer, "ID");
    bool left = false;
    // A game left for the login scene shows a new login screen.
    keepingAccount([&] { left = AccountSession::LoggedIn(server, serverNumber, playerId); });
    // If no game was left, the registration and the indicator from connectToLoginServer still
    // stand; otherwise both are set up again for the gateway step.
    if (!left) return;
    IntoDealNetCommand();
    indicator()->StartRunningWithTextAndBackGround(tr("登录中,请稍等..."));
}

void LoginNetModule::keepingAccount(const std::function<void()>& build) {
    // Building a login screen may reset the account, as InitModule does with the name and the sent
    // password. Both are copied by value, because the members can be overwritten while `build`
    // runs, and setUserName also restores the shell's copy.
    const std::string userName = m_userName;
    const std::string sentPassword = m_sentPassword;
    build();
    setUserName(userName);
    m_sentPassword = sentPassword;
}

void LoginNetModule::loginRefused(int errorCode) {
    // The progress bar, the connection and the indicator are all ended before the alert, so the
    // player's next try starts with a new connection.
    QGStopProgressBar();
    SocketManage::Instance()->stopSocket(0);
    indicator()->StopRunning();
    alertKey(keyForCode(kLoginErrorKeys, errorCode));
}

void LoginNetModule::HandleRegisterBack(CommandMessage* message) {
    // A new account is logged in at once over the same connection. m_connectPurpose stays at
    // PURPOSE_REGISTER, which makes keepsPassword save the password even when m_rememberPassword
    // is off; LoginSuccess resets it afterwards.
    if (message->ReadByte() == 1) {
        sendLoginInfo();
        return;
    }
    QGStopProgressBar();
    const int code = message->ReadByte();
    alertKey(keyForCode(kRegisterErrorKeys, code));
    indicator()->StopRunning();
}

void LoginNetModule::controllerLoginSucess() {
    // The module does not listen during the saves and the resource check; LoginSuccess registers
    // it again just before it asks for the platform answer.
    LeaveNetCommand();
    LoginSuccess();
}

void LoginNetModule::LoginSuccess() {
    // Has to come before savePassword. It stores the whole server entry under the server's key but
    // leaves an existing entry alone, so an entry made first by savePassword would hold the
    // account fields without host and port.
    SaveLastSelectServer();
    // Sealed once and handed to both saves, so both records can hold the same text.
    const std::string sealed = sealLoginPassword();
    savePassword(sealed);
    saveLastLoginInfo(sealed);
    checkUpdateResourceVersion();
    IntoDealNetCommand();
    CTS_SendPlatformAndVersion(1, getGameVersion());
    AppsFlyerTracking::GetSharedInstance()->AfTracking_Login();
    // The saves above have seen a registration; an automatic reconnect logs in from now on.
    m_connectPurpose = PURPOSE_LOGIN;
}

void LoginNetModule::checkUpdateResourceVersion() {
    // Without an update UpdateResourceComplete runs inside this call, so the game may start before
    // it returns. With one, the download is started and the manager reports to this module as its
    // delegate.
    if (!m_updateManager) m_updateManager.reset(new PackageUpdateManager());
    m_updateManager->SetDelegate(this);
    if (m_updateManager->checkUpdateResource())
        m_updateManager->startDownloadResource();
    else
        UpdateResourceComplete();
}

void LoginNetModule::UpdateResourceComplete() {
    CAutoLoginModule* reconnect = CAutoLoginModule::GetInstance();
    // In an automatic reconnect the game is already running: no login screen is added and the
    // tables are not loaded again.
    if (reconnect->isAutoLogin()) {
        reconnect->stopAutoLogin();
        return;
    }
    if (!screenByTag(kLoginLayerTag)) {
        keepingAccount([] {
            if (LoginLayer* layer = LoginLayer::create())
                GeneralLayerManager::getInstance()->AddLayerToCurScene(layer, kLoginLayerZ, kLoginLayerTag);
        });
    }
    // Without its tables the game cannot start: the player is told and stays here, and the next login tries again.
    const bool configured = GameDataInitModule::GetInstance()->PrepareLoad();
    // The progress bar ends whether or not the tables could be prepared; a failure also closes the
    // connection, so the player is not left connected without a game.
    QGStopProgressBar();
    if (!configured) {
        SocketManage::Instance()->stopSocket(0);
        indicator()->StopRunning();
        alertKey(kStorageFullKey);
        return;
    }
    CGamePlayer::GetInstance()->LoginSuccess();
}

void LoginNetModule::CTS_SendPlatformAndVersion(int platform, const std::string& version) {
    SocketManage* manager = SocketManage::Instance();
    // The message comes from the manager, so it is neither tagged nor freed here. Action 13 is
    // answered by action 14, after which the module stops listening.
    CommandMessage* message = manager->getCmdWithTag(0);
    message->PutCmd(kLoginGroup);
    message->PutAction(13);
    message->SetTargetID(static_cast<unsigned int>(m_playerId));
    message->WriteInt(m_playerId);
    message->WriteInt(platform);
    message->WriteString(version.c_str());
    manager->writeCmdIntoWriteBuffer(*message);
}

void LoginNetModule::STC_SendPlatformAndVersion_Back(CommandMessage* message) {
    // The result byte changes the log line alone; the module stops listening in both cases.
    engine::log(message->ReadByte() == 1 ? "send platform success" : "send platform faild");
    LeaveNetCommand();
}

// ---- alerts ----

void LoginNetModule::alert(const std::string& text) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(text.c_str(), AlertTypeConfirm);
}

// Takes a localization key, while alert takes the finished text.
void LoginNetModule::alertKey(const char* key) {
    alert(tr(key));
}

// ---- server list, announcement and version check ----

void LoginNetModule::RequestServerList(int kind) {
    const std::string host = MarketConfigData::GetSharedInstance()->getServerListAddr();
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setRequestType(engine::HttpRequest::Type::Get);
    request->setUrl("http://" + host + "/" + GAME_SECRET_WEB_PATH_TOKEN + "/krvphp/serverConfig.php");
    // The kind travels as the request's tag and is read back from it, so the answer knows what the
    // player was waiting for without a member that a second request could overwrite.
    request->setTag(std::to_string(kind));
    request->setResponseCallback(this, engine::httpresponseSelector(&LoginNetModule::onHttpRequestCompleted));
    engine::HttpClient::getInstance()->send(request);
}

void LoginNetModule::onHttpRequestCompleted(engine::Node* /*node*/, engine::HttpResponse* response) {
    const engine::HttpRequest* request = response ? response->getHttpRequest() : nullptr;
    const int kind = request ? leadingInt(request->getTag()) : KIND_FIRST;
    // Paths that read no usable answer leave this value, so a missing response, a failed request,
    // empty data and JSON that is no object all end in the same retry alert.
    int result = CHECK_NO_DATA;
    if (response && !response->isSucceed()) {
        // The engine's client fails every HTTP status outside 2xx: an error page is no answer, whatever its body.
        engine::log("LoginNetModule: the server list request failed (HTTP status %ld)", response->getResponseCode());
    } else if (response && !response->data().empty()) {
        const std::string text(response->data().begin(), response->data().end());
        // The cast gives null for a JSON array or any other value that is not a dictionary, and an
        // empty object is refused as well.
        engine::Dictionary* root = dynamic_cast<engine::Dictionary*>(CCJson::JSONObjectWithString(text));
        if (root && root->count() > 0)
            result = readServerConfig(root, kind);
        else
            engine::log("LoginNetModule: the server list answer is no JSON object");
    } else {
        engine::log("LoginNetModule: the server list request gave no data");
    }
    // Reached on all paths, since it also stops the indicator that was started with the request.
    StopRunningAndResult(kind, result);
}

int LoginNetModule::readServerConfig(engine::Dictionary* root, int kind) {
    // The answer is first judged, then possibly refused, then applied. Up to the test for usable
    // servers nothing is stored, which lets the early return leave the module as it was; new side
    // effects belong below that test.
    int result = CHECK_OK;
    const int market = MarketAPI::GetSharedInstance()->getMarketType();
    const ChannelKeys keys = channelKeys(market);

    if (engine::Dictionary* game = root->get<engine::Dictionary>("gameVersion")) {
        engine::log("11111111markettype = %d", market);
        // With the app at "1.9" and "1.10" published the comparison gives 1, and the forced flag
        // then chooses the kind of update; a flag other than 1 means an optional one.
        const std::string published = textOf(game, keys.version);
        // A missing version is never newer than the app's.
        if (!published.empty() && compareVersions(published, getGameVersion()) > 0)
            result = intOf(game, keys.forced) == 1 ? CHECK_FORCED_UPDATE : CHECK_OPTIONAL_UPDATE;
    }

    // The announcement's window is judged here and applied last; an update asked for above wins over it.
    engine::Dictionary* notice = root->get<engine::Dictionary>("announcement");
    const bool announced = notice && intOf(notice, "isMaintain") == 1;
    // Both spans are measured from the server's own time, so a wrong clock on the device plays no
    // part. With the start at 10:00, the server at 10:30 and the end at 12:00 they are 1800 and
    // 5400 seconds, and the maintenance is on.
    const long sinceStart = announced ? secondsBetween(textOf(notice, "startTime"), textOf(notice, "serverTime")) : 0;
    const long untilEnd = announced ? secondsBetween(textOf(notice, "serverTime"), textOf(notice, "endTime")) : 0;
    // At the exact second of the start or the end one span is 0, and the maintenance does not
    // count as on.
    const bool maintainNow = sinceStart > 0 && untilEnd > 0;
    if (maintainNow && result == CHECK_OK) result = CHECK_MAINTAIN;

    // Without a server to log in to, an answer that asks for no update and announces no maintenance is no answer:
    // nothing of it is applied, and the player may retry. An update or a maintenance still reaches the player
    // (a client too old to be listed is told to update), and the saved list stays.
    engine::Dictionary* servers = usableServers(root->get<engine::Dictionary>("serverList"));
    if (servers->count() == 0) {
        engine::log("LoginNetModule: the server list answer names no usable server");
        if (result == CHECK_OK) return CHECK_NO_DATA;
    }

    if (engine::Dictionary* update = root->get<engine::Dictionary>("updateVersion")) {
        const std::string url = textOf(update, keys.url);
        const std::string version = textOf(update, keys.version);
        m_updateUrl = url;
        MarketConfigData::GetSharedInstance()->UpdateGameUrl(url);
        engine::log("================更新包下载地址=%s=====资源版本号=%s", logExcerpt(url).c_str(),
                    logExcerpt(version).c_str());
        // For "3.4" the point sits at index 1 and the stored pair is 3 and 4. "3.4.7" gives the
        // same pair, because the second part ends at the next point; "3.12" has a two-digit second
        // part and is refused.
        const std::size_t dot = version.find('.');
        // A text without a point, the empty one included, is stored as the pair 0 and 1, while a
        // malformed second part is stored as 0 and 0.
        if (dot == std::string::npos) {
            m_remoteUpdateVersion = 0;
            m_remoteUpdateVersionPoint = 1;
        } else {
            // The point runs to a further "." or the end (npos - dot - 1 still reaches the end).
            const std::string point = version.substr(dot + 1, version.find('.', dot + 1) - dot - 1);
            if (point.size() != 1 || point[0] < '0' || point[0] > '9') {
                // A point is one digit: any other is outside the version scheme and asks for no update.
                engine::log("LoginNetModule: the update version %s is malformed (its point is not one digit); no "
                            "update is asked for",
                            logExcerpt(version).c_str());
                m_remoteUpdateVersion = 0;
                m_remoteUpdateVersionPoint = 0;
            } else {
                m_remoteUpdateVersion = leadingInt(version.substr(0, dot));
                m_remoteUpdateVersionPoint = point[0] - '0';
            }
        }
    }

    if (servers->count() > 0) {
        GameRecordModule* records = GameRecordModule::SharedIntance();
        // Saved first, because the loops below read the list back from the record module by index.
        records->SaveServerListInfo(servers);
        const std::string chosenName = textOf(m_chosenServer, "Name");
        const int count = records->GetServerCount();
        // Brings the chosen server up to date, since its address or maintenance times may have
        // changed. The match is by name, so a server that moved to another host is still found; of
        // several equal names the last wins. The name is a copy because SelectServer replaces the
        // dictionary it came from.
        for (int i = 0; i < count && !chosenName.empty(); ++i) {
            engine::Dictionary* entry = records->GetServerInfoByIndex(i);
            if (entry && textOf(entry, "Name") == chosenName) SelectServer(entry);
        }
        // A maintenance refresh is about the server just picked, so the last login's server must
        // not take its place; the other kinds go back to that server.
        if (kind != KIND_MAINTAIN) {
            engine::Dictionary* logins = loginInfo(false);
            const std::string lastKey = textOf(logins, "lastKey");
            // Takes apart the key made by chosenServerKey: "12--host" splits at index 2 into the
            // number 12 and the text from index 4.
            const std::size_t split = lastKey.find("--");
            if (split != std::string::npos) {
                const int id = leadingInt(lastKey.substr(0, split));
                const std::string host = lastKey.substr(split + 2);
                for (int i = 0; i < count && !host.empty(); ++i) {
                    engine::Dictionary* entry = records->GetServerInfoByIndex(i);
                    if (entry && textOf(entry, "Ip") == host && intOf(entry, "ID") == id) {
                        replaceLastServer(entry->copy());
                        // SelectServer copies once more, so the chosen and the last server stay
                        // separate dictionaries. This choice wins over the match by name above.
                        SelectServer(m_lastServer);
                        break;
                    }
                }
            }
        }
    }

    if (announced) {
        // Cleared first, so an announcement whose window is closed ends an earlier maintenance; an
        // answer without an active announcement leaves the flag as it was.
        setIsMainTain(false);
        if (maintainNow) {
            // StopRunningAndResult shows the seconds and the text for CHECK_MAINTAIN, so both must
            // be stored before the result is returned.
            m_maintainSeconds = clampToInt(untilEnd);
            setIsMainTain(true);
            m_maintainText = textOf(notice, "message");
        }
    }
    return result;
}

void LoginNetModule::StopRunningAndResult(int kind, int result) {
    indicator()->StopRunning();
    // The results without data and with a forced update do not set m_versionChecked, so the next
    // press of login asks the server again.
    switch (result) {
    case CHECK_NO_DATA:
        alertKey("版本检查失败,请重试");
        break;
    case CHECK_FORCED_UPDATE: {
        CustomAlertLayer* box = CustomAlertLayer::GetsharedInstance();
        box->MessageTitleType(tr("游戏版本过低,请下载最新版本"), AlertTypeConfirm);
        box->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&LoginNetModule::downloadGame), nullptr);
        break;
    }
    case CHECK_OPTIONAL_UPDATE: {
        CustomAlertLayer* box = CustomAlertLayer::GetsharedInstance();
        box->MessageTitleType(tr("游戏版本过低,请下载最新版本"), AlertTypeConfirmCancel);
        box->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&LoginNetModule::downloadGame), nullptr);
        // An optional update counts as a passed check: the login screen goes on whatever the
        // player answers in the box.
        m_versionChecked = true;
        if (m_loginLayer) m_loginLayer->CheckVersionSuccess();
        break;
    }
    case CHECK_MAINTAIN:
        m_versionChecked = true;
        showMaintainView(KIND_FIRST, m_maintainSeconds, m_maintainText);
        if (m_loginLayer) m_loginLayer->CheckVersionSuccess();
        break;
    case CHECK_OK:
        m_versionChecked = true;
        if (kind == KIND_MAINTAIN) {
            // Judges the server again with the times that readServerConfig has just copied from
            // the new list.
            analyseSever(m_chosenServer, KIND_MAINTAIN);
        } else if (m_loginLayer) {
            // Resumes what the player wanted when the check started. m_versionChecked is already
            // true here, so checkVersion and CheckServerList now let the step pass at once.
            if (kind == KIND_LOGIN)
                m_loginLayer->pressLogin();
            else if (kind == KIND_HOSTS)
                m_loginLayer->showHostsView();
            else
                m_loginLayer->CheckVersionSuccess();
        }
        break;
    default:
        break;
    }
}

bool LoginNetModule::checkVersion() {
    // A false result means "not yet" and not "refused": the list has been requested, and its
    // answer resumes the login through KIND_LOGIN.
    if (m_versionChecked) return true;
    indicator()->StartRunningWithText(tr("检查游戏版本"), true);
    RequestServerList(KIND_LOGIN);
    return false;
}

bool LoginNetModule::CheckServerList() {
    // The same pattern as checkVersion, except that the answer opens the server list.
    if (m_versionChecked) return true;
    indicator()->StartRunningWithText(tr("检查游戏版本"), true);
    RequestServerList(KIND_HOSTS);
    return false;
}

void LoginNetModule::RefreshMaintain(int kind) {
    indicator()->StartRunningWithoutText();
    RequestServerList(kind);
}

bool LoginNetModule::IsServerAllRight(engine::Dictionary* server) {
    if (intOf(server, "isMaintain") == 1) {
        // Starts as false because analyseSever switches it to true when the window turns out not
        // to be open.
        m_serverUsable = false;
        analyseSever(server, KIND_FIRST);
        // This judgement rests on times from the list fetched last, which may be old, so a new
        // list is requested and judged again when it arrives. The present call still answers
        // false.
        if (!m_serverUsable) RefreshMaintain(KIND_MAINTAIN);
    } else {
        m_serverUsable = true;
    }
    return m_serverUsable;
}

void LoginNetModule::analyseSever(engine::Dictionary* server, int kind) {
    if (!server) return;
    if (intOf(server, "isMaintain") != 1) {
        m_serverUsable = true;
        return;
    }
    const long sinceStart = secondsBetween(textOf(server, "startTime"), textOf(server, "serverTime"));
    const long untilEnd = secondsBetween(textOf(server, "serverTime"), textOf(server, "endTime"));
    // Less than a second on either side counts as outside the window, the same limits as for the
    // general announcement in readServerConfig.
    if (sinceStart < 1 || untilEnd < 1) {
        m_serverUsable = true;
        return;
    }
    m_serverUsable = false;
    // The seconds are taken from a refreshed list alone. The first look shows those already held,
    // and the refresh that IsServerAllRight then starts replaces them.
    if (kind == KIND_MAINTAIN) m_maintainSeconds = clampToInt(untilEnd);
    m_maintainText = textOf(server, "message");
    showMaintainView(KIND_MAINTAIN, m_maintainSeconds, m_maintainText);
}

void LoginNetModule::showMaintain(int kind) {
    showMaintainView(kind, m_maintainSeconds, m_maintainText);
}

void LoginNetModule::showMaintainView(int kind, int seconds, const std::string& text) {
    // Callers pass the module's own members, so `text` may refer to m_maintainText itself;
    // assigning a string to itself leaves it unchanged.
    m_maintainSeconds = seconds;
    m_maintainText = text;
    // A notice that is already open is given the new data, so repeated refreshes do not stack
    // several on top of each other.
    LoginMaintainView* notice = dynamic_cast<LoginMaintainView*>(screenByTag(kMaintainTag));
    if (!notice) {
        notice = LoginMaintainView::create();
        if (!notice) return;
        GeneralLayerManager::getInstance()->AddLayerOnTop(notice, kMaintainZ, kMaintainTag);
    }
    notice->initData(kind, seconds, text);
    notice->initView();
}

bool LoginNetModule::IsMaintain() {
    engine::log(m_inMaintain ? "==============LoginNetModule::IsMaintain=true"
                             : "==============LoginNetModule::IsMaintain=false");
    return m_inMaintain;
}

void LoginNetModule::setIsMainTain(bool flag) {
    m_inMaintain = flag;
    engine::log(flag ? "==============LoginNetModule::setIsMainTain=true"
                     : "==============LoginNetModule::setIsMainTain=false");
}

void LoginNetModule::downloadGame(engine::Object* /*sender*/) {
    JNI_DownloadGame(MarketConfigData::GetSharedInstance()->getGameDownloadUrl().c_str());
}

void LoginNetModule::setRemoteUpdate(const std::string& url, int version, int point) {
    // These are the three values readServerConfig takes from "updateVersion"; a later list answer
    // with that member replaces them.
    m_updateUrl = url;
    m_remoteUpdateVersion = version;
    m_remoteUpdateVersionPoint = point;
}

// ---- saved logins ----

engine::Dictionary* LoginNetModule::loginInfo(bool create) {
    engine::Dictionary* settings = GameRecordModule::SharedIntance()->getGameSettings();
    if (!settings) return nullptr;
    engine::Dictionary* logins = settings->get<engine::Dictionary>("loginInfo");
    // With `create` false a missing table gives null and the settings stay untouched, so callers
    // must test the result. A new table exists in memory until a caller saves the settings.
    if (!logins && create) {
        logins = engine::Dictionary::create();
        settings->setObject(logins, "loginInfo");
    }
    return logins;
}

// Gives "12--host" for server 12. readServerConfig takes this form apart and GetUserNamePasswd
// builds it again, so a change must be made in all of them, and saved entries keep the old form.
std::string LoginNetModule::chosenServerKey() const {
    return std::to_string(intOf(m_chosenServer, "ID")) + "--" + textOf(m_chosenServer, "Ip");
}

bool LoginNetModule::keepsPassword() const {
    // Platform logins have no password of their own to keep. A mail login keeps it when the player
    // asked for that or has just registered the account.
    return m_loginType == kMailLoginType && (m_rememberPassword || m_connectPurpose == PURPOSE_REGISTER);
}

bool LoginNetModule::SaveLastSelectServer() {
    if (!m_chosenServer || m_chosenServer->count() == 0) return false;
    GameRecordModule* records = GameRecordModule::SharedIntance();
    engine::Dictionary* logins = loginInfo(true);
    if (!logins) {
        engine::log("LoginNetModule: no game settings to save the server in");
        return false;
    }
    const std::string key = chosenServerKey();
    setText(logins, "lastKey", key);
    // An entry already there is not replaced, as it may hold the name and password saved for this
    // server.
    if (!logins->get<engine::Dictionary>(key)) {
        logins->setObject(m_chosenServer->copy(), key);
    }
    setText(records->getGameSettings(), "lastLoginType", std::to_string(m_loginType));
    engine::log("==========SaveLastSelectServer=%d", m_loginType);
    records->saveGameSettings();
    records->SaveLoginInfoSetInfo(m_loginType, m_startServerId, textOf(logins->get<engine::Dictionary>(key), "Ip"),
                                  m_userName, m_playerId);
    GetLastSelectServer(); // the new last server, and the copy of its address
    return true;
}

std::string LoginNetModule::sealLoginPassword() {
    // An empty result means that nothing is to be kept or that sealing failed; the two saves ask
    // keepsPassword again to tell these apart. m_passwordSealedAs changes on success alone, so
    // after a failure the older sealed text is still known.
    if (!keepsPassword()) return std::string();
    std::string sealed = ProtectPassword(m_password);
    if (!sealed.empty()) m_passwordSealedAs = sealed;
    return sealed;
}

// When the key store gave no key for the seal (its lock, an I/O error, a home not mounted yet), a record keeps
// what it holds only when that is a text known to seal this very password (the one the form filled it in from,
// unchanged), so that one glitch of the store does not erase a remembered password; any other password (typed,
// or changed elsewhere) is not saved, and a record does not go on offering an old one.
std::string LoginNetModule::storedPassword(const std::string& sealed, engine::Dictionary* record) const {
    // If the form was filled from a saved text S and sealing fails, a record that holds S keeps S.
    // A record with another text, or a login for which no sealed text is known, gets an empty
    // password.
    if (!sealed.empty() || m_password.empty()) return sealed;
    const bool kept = !m_passwordSealedAs.empty() && textOf(record, "Passwd") == m_passwordSealedAs;
    engine::log(kept ? "LoginNetModule: the password cannot be sealed now; the one saved before is kept"
                     : "LoginNetModule: the password cannot be sealed now and is not saved");
    return kept ? m_passwordSealedAs : std::string();
}

void LoginNetModule::savePassword(const std::string& sealed) {
    engine::Dictionary* logins = loginInfo(true);
    if (!logins) return;
    const std::string key = chosenServerKey();
    engine::Dictionary* entry = logins->get<engine::Dictionary>(key);
    if (!entry) {
        entry = engine::Dictionary::create();
        logins->setObject(entry, key);
    }
    if (m_rememberPassword && m_loginType == 0) {
        // A remembered platform login of type 0 keeps what the entry holds.
    } else if (keepsPassword()) {
        const std::string stored = storedPassword(sealed, entry);
        setText(entry, "UserName", m_userName);
        setText(entry, "Passwd", stored);
        // The switch is on even when no password could be stored, so the user name is still
        // remembered.
        setText(entry, "SavePasswd", "1");
    } else {
        // Blanks what an earlier login left in the entry, so an account that is not to be kept is
        // not offered again.
        setText(entry, "UserName", "");
        setText(entry, "Passwd", "");
        setText(entry, "SavePasswd", "0");
    }
    GameRecordModule::SharedIntance()->saveGameSettings();
}

void LoginNetModule::saveLastLoginInfo(const std::string& sealed) {
    GameRecordModule* records = GameRecordModule::SharedIntance();
    engine::Dictionary* settings = records->getGameSettings();
    if (!settings) return;
    // A single record of the latest login whatever its server, overwritten each time, in contrast
    // to the entries kept per server in "loginInfo".
    engine::Dictionary* last = settings->get<engine::Dictionary>("LastloginInfo");
    if (!last) {
        last = engine::Dictionary::create();
        settings->setObject(last, "LastloginInfo");
    }
    const std::string id = std::to_string(intOf(m_chosenServer, "ID")), ip = textOf(m_chosenServer, "Ip");
    const std::string type = std::to_string(m_loginType);
    // Only a password the player asked to keep is stored, and only protected.
    const std::string stored = keepsPassword() ? storedPassword(sealed, last) : std::string();
    setText(last, "ID", id);
    setText(last, "Ip", ip);
    // The name is stored here even when the password is not kept, while savePassword blanks both
    // in that case.
    setText(last, "UserName", m_userName);
    setText(last, "Passwd", stored);
    setText(last, "LoginType", type);
    records->saveGameSettings();
}

engine::Dictionary* LoginNetModule::GetLastSelectServer() {
    engine::Dictionary* logins = loginInfo(false);
    const engine::String* lastKey = logins ? logins->get<engine::String>("lastKey") : nullptr;
    engine::Dictionary* entry = lastKey ? logins->get<engine::Dictionary>(lastKey->str()) : nullptr;
    // Without a saved entry the dictionary held so far is returned, possibly empty but not null.
    // It belongs to the module and is released at the next replacement, so a caller that keeps it
    // must retain it.
    if (entry) replaceLastServer(entry->copy());
    shareLastServerIp();
    return m_lastServer;
}

engine::Dictionary* LoginNetModule::GetUserNamePasswd(const std::string& id, const std::string& ip) {
    // Gives the saved entry itself, or null when this server has none; a change to it is a change
    // to the settings.
    engine::Dictionary* logins = loginInfo(false);
    return logins ? logins->get<engine::Dictionary>(id + "--" + ip) : nullptr;
}

engine::Dictionary* LoginNetModule::GetCmbSvrLoginSetting() {
    engine::Dictionary* settings = GameRecordModule::SharedIntance()->getGameSettings();
    return settings ? settings->get<engine::Dictionary>("CmbSvrLogin") : nullptr;
}

void LoginNetModule::SaveCmbSvrLoginSetting(engine::Dictionary* setting) {
    GameRecordModule* records = GameRecordModule::SharedIntance();
    // A null or empty setting is ignored, so a call with nothing in it cannot wipe the saved
    // switches.
    if (!setting || setting->count() == 0 || !records->getGameSettings()) return;
    records->getGameSettings()->setObject(setting, "CmbSvrLogin");
    records->saveGameSettings();
}

bool LoginNetModule::DoRefreshAccountForCmbSvrLogin() {
    engine::Dictionary* setting = GetCmbSvrLoginSetting();
    // Without any saved setting the answer is false, but a setting that lacks this switch answers
    // true, for example when the other switch alone was saved.
    if (!setting) return false;
    const engine::String* flag = setting->get<engine::String>("RefreshAccountForCmbSvrLogin");
    return flag ? flag->boolValue() : true;
}

void LoginNetModule::saveCmbSvrSwitch(const char* key, bool flag) {
    engine::Dictionary* current = GetCmbSvrLoginSetting();
    // The copy carries the other switch along; starting from an empty dictionary would lose it.
    engine::Dictionary* setting = current ? current->copy() : engine::Dictionary::create();
    setText(setting, key, flag ? "1" : "0");
    SaveCmbSvrLoginSetting(setting);
}

void LoginNetModule::SaveRefreshAccountForCmbSvrLogin(bool flag) {
    saveCmbSvrSwitch("RefreshAccountForCmbSvrLogin", flag);
}

bool LoginNetModule::DoKeepMindUserSelectForCmbSvrLogin() {
    engine::Dictionary* setting = GetCmbSvrLoginSetting();
    // A missing switch counts as off here, so a login skips the role choice only after the player
    // has asked for it.
    const engine::String* flag = setting ? setting->get<engine::String>("KeepMindUserSelectForCmbSvrLogin") : nullptr;
    return flag ? flag->boolValue() : false;
}

void LoginNetModule::SaveKeepMindUserSelectForCmbSvrLogin(bool flag) {
    saveCmbSvrSwitch("KeepMindUserSelectForCmbSvrLogin", flag);
}

void LoginNetModule::UpdateCmbPlayers(const std::string& id, const std::string& ip, int type, const std::string& user,
                                      engine::Array* ids) {
    GameRecordModule* records = GameRecordModule::SharedIntance();
    engine::Dictionary* set = records->getLoginInfoSet();
    if (!set || !ids) return;
    // The ids are nested by login type, then by "<id>--<ip>", then by the user name with its
    // suffix. GetCmbPlayers follows the same path, so both must change together.
    const std::string typeKey = std::to_string(type);
    engine::Dictionary* byType = set->get<engine::Dictionary>(typeKey);
    if (!byType) {
        byType = engine::Dictionary::create();
        set->setObject(byType, typeKey);
    }
    const std::string serverKey = id + "--" + ip;
    engine::Dictionary* byServer = byType->get<engine::Dictionary>(serverKey);
    if (!byServer) {
        byServer = engine::Dictionary::create();
        byType->setObject(byServer, serverKey);
    }
    const std::string key = user + "_CMBSVRPIDS";
    engine::Array* old = byServer->get<engine::Array>(key);
    // Compared as sets, so the order of the ids does not matter: 7, 9 and 9, 7 are the same and
    // nothing is written.
    if (old && isSetEqual(setWithArray(old), setWithArray(ids))) return;
    // An answer with fewer characters does not shrink the list: with three ids stored, two new
    // ones are dropped, while three different ones replace them.
    if (old && old->count() > ids->count()) return;
    byServer->setObject(ids->copy(), key);
    records->saveLoginInfoSet();
}

engine::Array* LoginNetModule::GetCmbPlayers(const std::string& id, const std::string& ip, int type,
                                             const std::string& user) {
    engine::Dictionary* set = GameRecordModule::SharedIntance()->getLoginInfoSet();
    engine::Dictionary* byType = set ? set->get<engine::Dictionary>(std::to_string(type)) : nullptr;
    if (!byType) return nullptr;
    const std::string serverKey = id + "--" + ip;
    engine::Dictionary* byServer = byType->get<engine::Dictionary>(serverKey);
    // An unknown server gets an empty table in memory, which is not saved here; the result for it
    // is null.
    if (!byServer) {
        byServer = engine::Dictionary::create();
        byType->setObject(byServer, serverKey);
    }
    return byServer->get<engine::Array>(user + "_CMBSVRPIDS");
}

// ---- merged servers ----

bool LoginNetModule::TryReadCmbSvrLgbkCmd(CommandMessage* message) {
    m_cmbSvrAnswer = false;
    if (m_cmbSvrAccounts) m_cmbSvrAccounts->release();
    // A fresh array for each answer, so the role choice cannot show characters from an earlier
    // login.
    m_cmbSvrAccounts = new engine::Array();
    if (!message) return false;
    // Read from a copy, so the message itself stays at the body's start with its error flag clear.
    CommandMessage body;
    body = *message;
    do {
        const int before = body.BytesLeft();
        CombSvrLoginAccount* account = CombSvrLoginAccount::create();
        bool hasServer = false;
        if (body.ReadByte() == 1) {
            account->errorCode = 0;
            account->playerId = body.ReadInt();
            account->gatewayHost = body.ReadString();
            account->gatewayPort = body.ReadInt();
            account->checkCode = body.ReadInt();
            account->extraText1 = body.ReadString();
            account->extraText2 = body.ReadString();
            // The server number and name are optional, and more than 4 bytes must be left for
            // both. A plain answer ends before them, leaves hasServer false and so is not taken
            // for a merged one.
            if (body.BytesLeft() > 4) {
                account->serverId = body.ReadInt();
                account->serverName = body.ReadString();
                hasServer = true;
            }
        } else {
            account->errorCode = body.ReadByte();
            // Two numbers and a name need more than 8 bytes. A refusal that holds only its code
            // has none of them and keeps player id 0.
            if (body.BytesLeft() > 8) {
                account->playerId = body.ReadInt();
                account->serverId = body.ReadInt();
                account->serverName = body.ReadString();
                hasServer = true;
            }
        }
        // A record that runs past the body is no record; one that read nothing would never end the loop.
        if (body.CheckError() || body.BytesLeft() >= before) break;
        // The last record with server fields decides the form of the whole answer; a negative
        // server number marks it as not merged.
        if (hasServer) m_cmbSvrAnswer = account->serverId >= 0;
        m_cmbSvrAccounts->addObject(account);
    } while (body.BytesLeft() > 0);
    return m_cmbSvrAnswer;
}

void LoginNetModule::ProcessCmbSvrLgbkCmd() {
    // The ids are saved first, whatever follows. Then a lone refusal ends the login, a remembered
    // choice logs in without asking, and only if neither applies does the role choice open.
    SavePidFromCmbSvrLgbkCmd();
    if (CheckIfNoneAccountReturnFromCmbSvrLgbkCmd()) return;
    if (TrySlientLogin()) return;
    indicator()->StopRunning();
    if (!screenByTag(kRoleChoiceTag)) {
        if (CmbSvrSltView* choice = CmbSvrSltView::create())
            GeneralLayerManager::getInstance()->AddLayerOnTop(choice, kRoleChoiceZ, kRoleChoiceTag);
    }
}

void LoginNetModule::SavePidFromCmbSvrLgbkCmd() {
    engine::Array* ids = engine::Array::create();
    for (engine::Object* object : *m_cmbSvrAccounts) {
        CombSvrLoginAccount* account = static_cast<CombSvrLoginAccount*>(object);
        // Id 0 means that the server named no character. A record with an error code still counts
        // when it has an id.
        if (account->playerId != 0) ids->addObject(engine::String::create(std::to_string(account->playerId)));
    }
    UpdateCmbPlayers(textOf(m_chosenServer, "ID"), textOf(m_chosenServer, "Ip"), m_loginType, m_userName, ids);
}

bool LoginNetModule::CheckIfNoneAccountReturnFromCmbSvrLgbkCmd() {
    // Only a lone record without a player id is a refused login; with several records the login
    // goes on to the role choice, even if some carry errors.
    if (!m_cmbSvrAccounts || m_cmbSvrAccounts->count() != 1) return false;
    CombSvrLoginAccount* only = m_cmbSvrAccounts->at<CombSvrLoginAccount>(0);
    if (!only || only->playerId != 0) return false;
    indicator()->StopRunning();
    // A record without a character but with error code 0 is shown as code 2, the user name text,
    // because 0 would give the general one.
    alert(GetLoginBackErrorTipsForCode(only->errorCode == 0 ? 2 : only->errorCode));
    // Takes off all listeners, not just this module; connectToLoginServer registers it again at
    // the next try.
    SocketManage::Instance()->removeAllDelegates();
    return true;
}

bool LoginNetModule::TrySlientLogin() {
    if (!DoKeepMindUserSelectForCmbSvrLogin() || !m_cmbSvrAccounts) return false;
    const int chosenId = intOf(m_chosenServer, "ID");
    for (engine::Object* object : *m_cmbSvrAccounts) {
        CombSvrLoginAccount* account = static_cast<CombSvrLoginAccount*>(object);
        // The record must be usable, name a character and belong to the server the player picked;
        // the first such record is taken. Without one the role choice opens although the switch is
        // on.
        if (account->errorCode == 0 && account->playerId != 0 && account->serverId == chosenId) {
            CmbSvrLoginSuccessPostProcess(account->playerId, account->gatewayHost, account->gatewayPort,
                                          account->checkCode, account->extraText2);
            return true;
        }
    }
    return false;
}

void LoginNetModule::CmbSvrLoginSuccessPostProcess(int playerId, const std::string& host, int port, int checkCode,
                                                   const std::string& /*text*/) {
    // Fills the same four members as a plain login answer, so the gateway step does not depend on
    // which form the server sent.
    m_gatewayHost = host;
    m_gatewayPort = port;
    m_checkCode = checkCode;
    m_playerId = playerId;
    namePlayer(playerId);
    SocketManage* manager = SocketManage::Instance();
    manager->stopSocket(0);
    // A new connection cycle, as for a plain answer: the gateway's connection is reported whether or not the
    // shell reports the close of the login server's.
    manager->initConnArgument();
    manager->newSocket(m_gatewayHost.c_str(), m_gatewayPort, 0, false);
}

void LoginNetModule::CmbSvrLoginFailedPostProcess(int errorCode) {
    alert(GetLoginBackErrorTipsForCode(errorCode));
}

std::string LoginNetModule::GetLoginBackErrorTipsForCode(int errorCode) {
    return tr(keyForCode(kMergedErrorKeys, errorCode));
}

// ---- account binding ----

namespace {

// The result can be null, so callers test it before they store an answer; the log line is written
// here for all of them.
CAccountBindData* bindData() {
    CAccountBindData* data = GeneralDataManage::GetIntance()->GetAccountBindData();
    if (!data) engine::log("LoginNetModule: no binding data to keep the answer in");
    return data;
}

// Does nothing when the popup is no longer open, for instance because the player closed it before
// the answer came.
void refreshBindView() {
    if (AccountBindLayer* popup = dynamic_cast<AccountBindLayer*>(screenByTag(LoginNetModule::kAccountBindTag)))
        popup->refreshview();
}

} // namespace

// Builds the common start of the requests 5, 7 and 9: login type, then player id. The caller adds
// its own fields behind them and must send the message, because the indicator started here is
// stopped by the answer's handler.
CommandMessage* LoginNetModule::bindingRequest(unsigned short action) {
    indicator()->StartRunningWithoutText();
    CommandMessage* message = SocketManage::Instance()->getCmdWithTag(0);
    message->PutCmd(kLoginGroup);
    message->PutAction(action);
    message->SetTargetID(static_cast<unsigned int>(m_playerId));
    message->WriteShort(static_cast<short>(m_loginType));
    message->WriteInt(m_playerId);
    return message;
}

void LoginNetModule::CTS_SendGetAccountBind() {
    SocketManage::Instance()->writeCmdIntoWriteBuffer(*bindingRequest(5));
}

void LoginNetModule::CTS_SendAccountBind(const std::string& account, const std::string& password,
                                         const std::string& /*text*/) {
    CommandMessage* message = bindingRequest(7);
    message->WriteString(account.c_str());
    // The password goes out in the same encrypted form as in a login. The temporary text lives
    // until the end of this statement, so the pointer is valid during the call.
    message->WriteString(wireForm(password).c_str());
    SocketManage::Instance()->writeCmdIntoWriteBuffer(*message);
}

void LoginNetModule::CTS_SendDeleteAccountBind(const std::string& account, const std::string& password) {
    CommandMessage* message = bindingRequest(9);
    message->WriteString(account.c_str());
    // The unbind request carries the password as the caller gives it (no screen sends it).
    message->WriteString(password.c_str());
    SocketManage::Instance()->writeCmdIntoWriteBuffer(*message);
}

void LoginNetModule::STC_GetBindAccount(CommandMessage* message) {
    indicator()->StopRunning();
    CAccountBindData* data = bindData();
    if (message->ReadByte() == 1) {
        // The number is not used but has to be read to reach the account text behind it.
        message->ReadInt();
        const std::string account = message->ReadString();
        // A cut answer names no account: the binding stays as it was.
        if (message->CheckError()) {
            engine::log("LoginNetModule: the bound account answer is cut short; the binding stays");
        } else if (data) {
            data->SetBindType(AccountBindBound);
            data->SetBindAccount(account);
        }
    } else {
        const int code = message->ReadByte();
        // Code 4 is an ordinary answer, no account bound, and is stored without an alert. The
        // other codes leave the stored binding as it is.
        if (code == 2) {
            alertKey("当前登陆方式不能绑定账号");
        } else if (code == 4 && data) {
            data->SetBindType(AccountBindNone);
            data->SetBindAccount("");
        }
    }
    // This answer opens the popup whatever its result, and does so after the binding has been
    // stored, so the popup can show the new state.
    if (!screenByTag(kAccountBindTag)) {
        if (AccountBindLayer* popup = AccountBindLayer::create())
            GeneralLayerManager::getInstance()->AddLayerOnTop(popup, kAccountBindZ, kAccountBindTag);
    }
}

void LoginNetModule::STC_BindAccountBack(CommandMessage* message) {
    indicator()->StopRunning();
    if (message->ReadByte() == 1) {
        message->ReadInt();
        const std::string account = message->ReadString();
        // A cut answer names no account: the binding stays as it was.
        if (message->CheckError()) {
            engine::log("LoginNetModule: the binding answer is cut short; the binding stays");
        } else if (CAccountBindData* data = bindData()) {
            data->SetBindType(AccountBindBound);
            data->SetBindAccount(account);
        }
    } else {
        const int code = message->ReadByte();
        // Codes other than these three show no alert; after any failure the stored binding is
        // unchanged.
        if (code == 2)
            alertKey("当前登陆方式不能绑定账号");
        else if (code == 1)
            alert(std::string(tr("用户名重复,请更换")) + "\n");
        else if (code == 3)
            alert(std::string(tr("当前用户已经绑定其他账号,不可继续绑定")) + "\n");
    }
    refreshBindView();
}

void LoginNetModule::STC_DeleteBindAccount(CommandMessage* message) {
    indicator()->StopRunning();
    if (message->ReadByte() == 1) {
        if (CAccountBindData* data = bindData()) {
            data->SetBindType(AccountBindNone);
            data->SetBindAccount("");
        }
    } else {
        const int code = message->ReadByte();
        // Code 4 says that nothing was bound; like the other failures it leaves the stored binding
        // alone.
        if (code == 2)
            alertKey("当前登陆方式不能绑定账号");
        else if (code == 6)
            alertKey("密码错误,请重新输入");
        else if (code == 4)
            alertKey("当前账号还未绑定");
    }
    refreshBindView();
}

// ---- password change ----

void LoginNetModule::ChangePassWord(const std::string& oldPassword, const std::string& newPassword) {
    // Held back until the answer, from which only a result is read. Until then the login and the
    // saved records go on with the old password.
    m_newPassword = newPassword;
    indicator()->StartRunningWithoutText();
    CommandMessage message(kLoginGroup);
    message.PutAction(11);
    message.SetTargetID(static_cast<unsigned int>(m_playerId));
    message.WriteInt(m_playerId);
    message.WriteString(wireForm(oldPassword).c_str());
    message.WriteString(wireForm(newPassword).c_str());
    sendOwn(message);
}

void LoginNetModule::ChangePassWordBack(CommandMessage* message) {
    indicator()->StopRunning();
    const int result = message->ReadByte();
    engine::log("修改登录密码返回actionType=%d", result);
    // Any result but 1 leaves the old password in force, both in the members and in the saved
    // records.
    if (result != 1) {
        alertKey("密码输入有误,请检查");
        return;
    }
    // The new password serves from now on: the reconnect, the login form and the remembered entry.
    m_password = m_newPassword;
    m_sentPassword = wireForm(m_newPassword);
    // Empty when the password cannot be sealed; the records below are then blanked, which is
    // better than offering an old password that no longer logs in.
    const std::string stored = ProtectPassword(m_newPassword);
    m_passwordSealedAs = stored;
    GameRecordModule* records = GameRecordModule::SharedIntance();
    // Without settings nothing is saved, but the new password still serves for this session.
    if (engine::Dictionary* settings = records->getGameSettings()) {
        setText(settings, "ID", textOf(m_chosenServer, "ID"));
        setText(settings, "Ip", textOf(m_chosenServer, "Ip"));
        setText(settings, "UserName", m_userName);
        setText(settings, "Passwd", stored);
        engine::Dictionary* logins = loginInfo(false);
        engine::Dictionary* entry = logins ? logins->get<engine::Dictionary>(chosenServerKey()) : nullptr;
        // Only an entry with its password switch on gets the new password, so a change does not
        // start to remember an account the player chose not to keep.
        if (entry && entry->valueForKey("SavePasswd")->boolValue()) setText(entry, "Passwd", stored);
        records->saveGameSettings();
    }
    alertKey("密码修改成功");
}
