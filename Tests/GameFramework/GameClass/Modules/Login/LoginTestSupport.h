// What the login tests share: the recording shell (its socket class stands for the connection to the game
// server), the game assets in a fresh writable directory, a running scene recorded as the current scene, the
// socket manager ticking on the manual clock, a fake HTTP transport, and a fake game server that reads the
// requests the shell was handed and feeds answers and connection reports back through the shell's callbacks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Dictionary.h"
#include "Engine/Scene.h"
#include "Engine/String.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/CommandPackage.h"
#include "Framework/NetworkFramework/SocketConn/JAVASocketManage.h"
#include "Framework/NetworkFramework/SocketConn/RC4Encrypt.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/Modules/Login/CAutoLoginModule.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/IndicatorManager.h"
#include "GameFramework/GameLayer/LoginLayer/LoginLayer.h"
#include "Engine/HttpClient.h"
#include "Tests/Framework/NetworkFramework/SocketConn/WireBytes.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/FakeHttpTransport.h"
#include "Tests/Support/MarketLaunch.h"
#include "Tests/Support/ShellRecorder.h"
#include "Tests/Support/ShellSocketThread.h"

namespace login_test {

using testing_support::ShellRecorder;
using testing_support::ShellSocketThread;

inline Bytes le16(uint16_t v) {
    return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
}
inline Bytes le32(int32_t v) {
    Bytes b;
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<unsigned char>(static_cast<uint32_t>(v) >> (8 * i)));
    return b;
}
// A string field: a 16-bit length counting the terminating zero, the bytes, the zero.
inline Bytes str(const std::string& s) {
    const uint16_t length = static_cast<uint16_t>(s.size() + 1);
    Bytes b(2 + s.size() + 1, 0);
    b[0] = static_cast<unsigned char>(length);
    b[1] = static_cast<unsigned char>(length >> 8);
    for (std::size_t i = 0; i < s.size(); ++i)
        b[2 + i] = static_cast<unsigned char>(s[i]);
    return b;
}
// A request as the shell gets it: one package holding one command.
inline Bytes requestPackage(uint16_t group, uint16_t action, uint32_t target, const Bytes& body) {
    const Bytes command = commandHeader(group, action, target, static_cast<uint32_t>(body.size())) + body;
    return packageHeader(static_cast<uint16_t>(8 + command.size()), 1) + command;
}

inline std::string wireForm(const std::string& password) {
    char* cipher = RC4Encrypt::Encrypt(password.c_str());
    std::string text = cipher ? cipher : "";
    delete[] cipher;
    return text;
}

// One request the shell was handed.
struct Sent {
    uint16_t group = 0;
    uint16_t action = 0;
    uint32_t target = 0;
    Bytes package;
    std::string name() const { return std::to_string(group) + "/" + std::to_string(action); }
};

// A text dictionary.
inline engine::Dictionary* textDictionary(std::initializer_list<std::pair<const char*, std::string>> entries) {
    engine::Dictionary* dict = engine::Dictionary::create();
    for (const auto& entry : entries)
        dict->setObject(engine::String::create(entry.second), entry.first);
    return dict;
}

// A login screen that records the calls of the login module (built without its set-up, so it changes
// nothing of the module's state) and registers with the module.
class RecordingLoginLayer : public LoginLayer {
public:
    static RecordingLoginLayer* attach() {
        RecordingLoginLayer* layer = new RecordingLoginLayer();
        layer->autorelease();
        LoginNetModule::getSharedInstance()->setLoginLayer(layer);
        return layer;
    }
    void pressLogin() override { calls.push_back("pressLogin"); }
    void showHostsView() override { calls.push_back("showHostsView"); }
    void CheckVersionSuccess() override { calls.push_back("CheckVersionSuccess"); }
    std::vector<std::string> calls;
};

class LoginFixture : public testing_support::MarketLaunch {
protected:
    static constexpr const char* kAppVersion = "1.9";

    void SetUp() override {
        MarketLaunch::SetUp();
        forgetLogin();
        launch(509);
        answerShell();
        GameRecordModule::SharedIntance()->InitModule();
        GeneralDataManage::GetIntance()->Init();
        scene = driver.runScene();
        GeneralLayerManager::getInstance()->SetCurScene(scene);
        SocketManage::Instance()->startSchedule();
        // The shell-carried transport hears the shell's callbacks from the start.
        JAVASocketManage::Instance()->createSocketCntr();
        http = testing_support::FakeHttpTransport::install();
    }
    void TearDown() override {
        m_held.clear();
        engine::HttpClient::getInstance()->setTransport(nullptr);
        forgetLogin();
        GeneralLayerManager::destroyInstance();
        MarketLaunch::TearDown();
    }
    static void forgetLogin() {
        LoginNetModule::destroyInstance();
        CAutoLoginModule::DestoryIntance();
        SocketManage::purgeInstance();
        JAVASocketManage::purgeInstance();
        CGamePlayer::Destroy();
        CustomIndicator::destoryInstance();
        if (CustomAlertLayer* alert = CustomAlertLayer::sharedInstance()) alert->DestroyInstance();
        LocalDataManage::DestoryIntance();
        CCLocalizedString::DestoryIntance();
        isDisconnected = false;
        isStartUpdate = false;
        isUpdateError = false;
        intUpdateErrorID = 0;
        LOGIN_HOSTNAME.clear();
        LOGIN_PORT = 0;
        LOGIN_WEBNAME.clear();
    }
    // Forgets what the shell recorded and gives its answers again.
    static void answerShell() {
        ShellRecorder::clear();
        ShellRecorder::answer("getAppVersionName", kAppVersion);
    }

    static LoginNetModule* module() { return LoginNetModule::getSharedInstance(); }
    static engine::Dictionary* settings() { return GameRecordModule::SharedIntance()->getGameSettings(); }
    static engine::Dictionary* loginInfo() { return settings()->get<engine::Dictionary>("loginInfo"); }

    // --- the socket manager's tick and the fake game server ---
    void tick() { driver.frame(SocketManage::kTickInterval); }
    // The shell's socket reports the connection (or its loss); the next tick tells the modules.
    void connected() {
        ShellSocketThread::socketConnected();
        tick();
    }
    void disconnected() {
        ShellSocketThread::socketDisconnected();
        tick();
    }
    // A command from the server, body written by `write`; dispatched at the next tick.
    void receive(uint16_t group, uint16_t action, const std::function<void(CommandMessage&)>& write) {
        CommandMessage message(group);
        message.PutAction(action);
        write(message);
        CommandPackage package;
        package.Push(message);
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(package.DataBytes());
        ShellSocketThread::receiveMsg(Bytes(bytes, bytes + package.DataSize()));
        tick();
    }
    // The requests the shell was handed since it was last cleared.
    static std::vector<Sent> sent() {
        std::vector<Sent> requests;
        for (const testing_support::RecordedCall& call : ShellRecorder::callsOf("sendByteMsg")) {
            Sent request;
            request.package = call.bytes;
            CommandPackage package;
            Bytes copy = call.bytes;
            CommandMessage message;
            if (package.Duplicate(copy.data(), copy.size()) && package.PopNext(message)) {
                request.group = message.Cmd();
                request.action = message.Action();
                request.target = message.Extension_2();
            }
            requests.push_back(request);
        }
        return requests;
    }
    static std::vector<std::string> sentNames() {
        std::vector<std::string> names;
        for (const Sent& request : sent())
            names.push_back(request.name());
        return names;
    }
    // The last request of that group and action, or an empty one.
    static Sent lastSent(uint16_t group, uint16_t action) {
        Sent found;
        for (const Sent& request : sent())
            if (request.group == group && request.action == action) found = request;
        return found;
    }
    static std::vector<std::string> connects() {
        std::vector<std::string> lines;
        for (const std::string& line : ShellRecorder::lines())
            if (line.rfind("connect(", 0) == 0) lines.push_back(line);
        return lines;
    }
    static int shellCalls(const std::string& method) { return static_cast<int>(ShellRecorder::callsOf(method).size()); }

    // --- screens ---
    static std::string alertText() {
        CustomAlertLayer* alert = CustomAlertLayer::sharedInstance();
        return alert && alert->getParent() ? alert->getMessageLabel()->getString() : std::string("<no alert>");
    }
    static bool indicatorRunning() { return CustomIndicator::sharedInstance()->getIndicator()->isRunningIndicator(); }
    static std::string indicatorText() {
        return CustomIndicator::sharedInstance()->getIndicator()->getTextLabel()->getString();
    }
    engine::Node* screen(int tag) const { return scene->getChildByTag(tag); }

    // The server "One" of the fixture's list, as the server list keeps it. The fixture holds it until the test
    // ends, so a test may keep using it across frames (which drain the autorelease pool).
    engine::Dictionary* serverOne() {
        engine::Dictionary* server = textDictionary(
            {{"ID", "1"}, {"Name", "One"}, {"Ip", "10.0.0.1"}, {"Port", "8000"}, {"Web", "w.one"}, {"Status", "0"}});
        m_held.emplace_back(server);
        return server;
    }

    // --- the e-mail login road, step by step ---
    // Server chosen, login pressed, login server connected (4097/1 sent).
    void loginAtLoginServer(const std::string& user = "a@b.c", const std::string& password = "pw", int type = 3) {
        module()->SelectServer(serverOne());
        module()->ClickLogin(user, password, type);
        connected();
    }
    // The registration form's road: account, connection, then the purpose (read only when connected).
    void startRegistration(const std::string& user = "new@b.c", const std::string& password = "pw2") {
        module()->SelectServer(serverOne());
        module()->SetLoginInfoWithType(user, password, 3);
        module()->connectToLoginServer();
        module()->SetRegisteInfoFlag();
    }
    // A registration accepted, then the login road to the passed check on the same connection.
    void registerThroughGateway() {
        startRegistration();
        connected();
        receive(4098, 2, [](CommandMessage& m) { m.WriteByte(1); });
        answerLogin();
        connected();
        passCheck();
    }
    // The login answer of a plain success.
    void answerLogin(int playerId = 77, const std::string& host = "gw", int port = 9001, int checkCode = 1234) {
        receive(4097, 2, [&](CommandMessage& m) {
            m.WriteByte(1);
            m.WriteInt(playerId);
            m.WriteString(host.c_str());
            m.WriteInt(port);
            m.WriteInt(checkCode);
            m.WriteString("");
            m.WriteString("");
        });
    }
    void passCheck() {
        receive(4100, 2, [](CommandMessage& m) { m.WriteUByte(1); });
    }
    // The login screen that the module builds after the passed check asks for the server list (the first
    // answer of a new screen); the fake transport has no answer for it, so the version check fails with its
    // alert. Lets that answer arrive and closes the alert, for tests that read a later alert.
    void settleNewLoginScreen() {
        driver.frames(3);
        CustomAlertLayer* alert = CustomAlertLayer::sharedInstance();
        if (alert && alertText() == "版本检查失败,请重试") alert->closeButtonCallBack(nullptr);
    }
    // The whole road to the passed check.
    void loginThroughGateway(const std::string& user = "a@b.c", const std::string& password = "pw", int type = 3) {
        loginAtLoginServer(user, password, type);
        answerLogin();
        connected();
        passCheck();
    }

    testing_support::EngineDriver driver;
    engine::Scene* scene = nullptr;
    std::shared_ptr<testing_support::FakeHttpTransport> http;

private:
    std::vector<engine::RefPtr<engine::Dictionary>> m_held;
};

// Every file below the directory, read whole.
inline std::vector<std::pair<std::string, std::string>> filesBelow(const std::string& dir) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        if (entry.is_regular_file())
            files.emplace_back(entry.path().string(), testing_support::TempDir::read(entry.path().string()));
    return files;
}

} // namespace login_test
