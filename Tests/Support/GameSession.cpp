/*
 * Runs the game's controller and network code against a recorded shell. Requests go out as byte
 * packages that the recorder keeps, and sentCommands decodes them again; answers travel the other
 * way, packed by deliverFromServer and passed through the VM to the shell's receive callback.
 * SetUp and TearDown both call forgetGame, because the game keeps its state in singletons and
 * global variables that would otherwise carry over from one test to the next. The shell call
 * helpers share one lookup routine, which reports a missing class, a missing method or a Java
 * exception as a test failure.
 */
#include "Tests/Support/GameSession.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

#include "Engine/AudioEngine.h"
#include "Engine/NotificationCenter.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/CommandPackage.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/Modules/Friend/RankDataModule.h"
#include "GameFramework/GameClass/Modules/Storage/BusinessNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/GroupBuyNetModule.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeNetModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeamCreateModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightDataModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeActionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityActionView.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SingleBattleDataView.h"
#include "GameFramework/GameClass/DataManage/CDataInitNetModule.h"
#include "GameFramework/GameClass/DataManage/GameDataInitModule.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/Modules/Quest/RouletteRewardDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/RouletteRewardNetModule.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameClass/Modules/Login/CAutoLoginModule.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameClass/Modules/Friend/MailNetModule.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Military/MonsterRatingDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/GameChatView.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuideCheck.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceSide.h"
#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/DoQuestView.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameMapLayer/CityMap/CCityMapOperate.h"
#include "GameFramework/GameMapLayer/WorldMap/CWorldMapOperate.h"
#include "GameFramework/GameClass/Modules/WorldMap/RelicEventDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RelicExchangeDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinEventDataMoudle.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/SaintNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMapRightRuinView.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "Platform/Android/JniHelper.h"
#include "Platform/Android/MarketAPI.h"
#include "Tests/Support/ShellRecorder.h"
#include "Tools/AssetBuilder/AssetBuilder.h"

namespace testing_support {

namespace {

// Reads a little-endian number of `width` bytes, starting from the highest byte. The bytes 08 10
// with width 2 give 0x10 first and then 0x1008, which is 4104. There is no range check here, so
// the caller must have made sure that `at + width` lies within the bytes; a width above 4 would
// push the high bytes out of the result.
uint32_t load(const std::vector<unsigned char>& bytes, size_t at, int width) {
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + static_cast<size_t>(i)];
    return value;
}

// The commands of one package, or false when it does not decode.
bool decodePackage(const std::vector<unsigned char>& bytes, std::vector<SentCommand>& out) {
    // A package starts with 8 bytes: its total length in the first two and the number of commands
    // in the last four. The size test comes first, so that the length is not read from a shorter
    // buffer. A stated length that differs from the real one rejects the package.
    if (bytes.size() < 8 || load(bytes, 0, 2) != bytes.size()) return false;
    const uint32_t count = load(bytes, 4, 4);
    size_t at = 8;
    for (uint32_t i = 0; i < count; ++i) {
        // `at` never passes the end, because it starts at 8 and advances only after a check, so
        // this unsigned subtraction cannot wrap around.
        if (bytes.size() - at < 24) return false;
        SentCommand command;
        // Within the 24-byte command header the command is at offset 0, the action at 2, the
        // target at 12 and the body length at 20. The other header bytes are not looked at.
        command.cmd = load(bytes, at, 2);
        command.action = load(bytes, at + 2, 2);
        command.target = load(bytes, at + 12, 4);
        const uint32_t length = load(bytes, at + 20, 4);
        at += 24;
        // The length is compared with what remains instead of being added to `at`, so a huge
        // stated length is refused before any iterator is formed from it.
        if (bytes.size() - at < length) return false;
        command.body.assign(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + length));
        at += length;
        // Commands are appended as they decode, so those ahead of a broken one stay in `out` even
        // when the function returns false.
        out.push_back(command);
    }
    // Bytes left over after the last counted command also make the package invalid.
    return at == bytes.size();
}

} // namespace

std::string SentCommand::name() const {
    return std::to_string(cmd) + "/" + std::to_string(action);
}

std::vector<SentCommand> sentCommands() {
    std::vector<SentCommand> commands;
    // ADD_FAILURE marks the test as failed without leaving the function, so the remaining packages
    // are still decoded.
    for (const RecordedCall& call : ShellRecorder::callsOf("sendByteMsg"))
        if (!decodePackage(call.bytes, commands)) ADD_FAILURE() << "a sent package does not decode";
    return commands;
}

std::vector<std::string> sentCommandNames() {
    std::vector<std::string> names;
    for (const SentCommand& command : sentCommands())
        names.push_back(command.name());
    return names;
}

// Lets a real command message serialize the body and then cuts off its 24-byte header, the same
// size that decodePackage skips. The result can therefore be compared directly with
// SentCommand::body. The bytes are copied out before the message, which is local, is destroyed. An
// empty writer is allowed and leaves the message as constructed.
std::vector<unsigned char> bodyOf(const BodyWriter& write) {
    CommandMessage message;
    if (write) write(message);
    const char* wire = message.GetCmd();
    const unsigned int size = message.CmdSize();
    return std::vector<unsigned char>(wire + 24, wire + size);
}

std::string GameSession::alertText() {
    CustomAlertLayer* alert = CustomAlertLayer::sharedInstance();
    // The alert object can exist without being attached to a parent; that counts as not shown.
    if (!alert || !alert->getParent()) return "";
    return alert->getMessageLabel()->getString();
}

// Closes the alert through its own button callback, so whatever the alert does on closing happens
// here too. Without an alert instance nothing happens.
void GameSession::closeAlert() {
    if (CustomAlertLayer* alert = CustomAlertLayer::sharedInstance()) alert->closeButtonCallBack(nullptr);
}

// Every singleton a test may have touched has to be listed here, as one left out would keep its
// state for the next test. The same goes for global variables and static members, which destroying
// an instance does not reset and which are therefore assigned by hand.
void GameSession::forgetGame() {
    CGamePlayer::Destroy();
    ModuleManager::DestoryIntance();
    ChallengeNetModule::DestroyInstance();
    TeamFightModule::DestroyInstance();
    TeamFightNetModule::DestroyInstance();
    TeamFightDataModule::DestroyInstance();
    CTeamCreateModule::DestoryIntance();
    RuinNetModule::DestroyInstance();
    RuinMapNetModule::DestroyInstance();
    SaintNetModule::DestroyInstance();
    CDataInitNetModule::DestroyInstance();
    SocketManage::purgeInstance();
    GeneralDataManage::DestoryIntance();
    GeneralLayerManager::destroyInstance();
    NoviceGuideCheck::destroyInstance();
    NoviceGuide::DestroyInstance();
    NoviceSide::DestroyInstance();
    RankDataModule::DestoryIntance();
    wizardStep = -1;
    PlayerInfoQueueDataManage::DestroyInstance(PlayerInfoQueueDataManageType_Background);
    PlayerInfoQueueDataManage::DestroyInstance(PlayerInfoQueueDataManageType_Immediate);
    CAutoLoginModule::DestoryIntance();
    LoginNetModule::destroyInstance();
    CityBuildViewConnect::DestroyInstance();
    GameChatView::DestroyInstance();
    MailNetModule::DestroyInstance();
    BusinessNetModule::DestroyInstance();
    GroupBuyNetModule::DestroyInstance();
    RouletteRewardNetModule::DestroyInstance();
    RouletteRewardDataManage::DestoryIntance();
    // These two are static members and outlive the instance destroyed above, so they are put back
    // separately.
    RouletteRewardDataManage::m_RouletteRewardDataIsNull = true;
    RouletteRewardDataManage::m_delegate = nullptr;
    CAllianceInfoDataManage::DestoryIntance();
    if (DoQuestView::HasInstance()) DoQuestView::GetsharedInstance()->DestroyInstance();
    MonsterRatingDataManage::DestroyInstance();
    GameRecordModule::DestoryIntance();
    MarketAPI::DestroyInstance();
    CustomIndicator::destoryInstance();
    if (CustomAlertLayer* alert = CustomAlertLayer::sharedInstance()) alert->DestroyInstance();
    CCLocalizedString::DestoryIntance();
    LocalDataManage::DestoryIntance();
    GameDataInitModule::DestoryInstance();
    CCityMapOperate::DestoryIntance();
    CWorldMapOperate::DestoryIntance();
    RuinMapDataManage::DestroyInstance();
    RuinDataManage::DestroyInstance();
    RuinEventDataMoudle::DestroyInstance();
    RelicEventDataManage::DestroyInstance();
    RelicExchangeDataManage::DestroyInstance();
    WorldMapRightRuinView::DestroyInstance();
    ChallengeDataModule::DestroyInstance();
    ChallengeDataModule::PetDestroyInstance();
    ChallengeActionLayer::DestroyInstance();
    SkyCityActionView::DestroyInstance();
    SingleBattleDataView::DestroyInstance();
    // These flags are plain globals that belong to no instance. A test that ends while
    // disconnected or in the middle of an update would otherwise hand that state to the next one.
    isDisconnected = false;
    isLogoutGame = false;
    isOpenUserInfo = false;
    isGotoPlayersFarm = false;
    intOtherPlayerID = 0;
    isStartUpdate = false;
    isUpdateError = false;
    intUpdateErrorID = 0;
    {
        // The account texts are shared values guarded by this lock, so they are cleared while
        // holding it. The inner block releases it again before the sound switches are set.
        std::lock_guard<std::mutex> lock(CGamePlayer::SharedValuesLock());
        AND_UserID.clear();
        AND_UserName.clear();
        AND_LoginType.clear();
        ACCOUNT_BIND_USERID.clear();
        ACCOUNT_BIND_USERNAME.clear();
    }
    isOpenSound = true;
    isOpenBGM = true;
}

// The order matters: the assets, the log and the engine driver exist before forgetGame runs, and
// the record module and the socket manager are set up only after it, since it would destroy them
// again.
void GameSession::SetUp() {
    JvmFixture::SetUp();
    assets.reset(new GameAssets());
    log.reset(new LogCapture());
    driver.reset(new EngineDriver(960, 640));
    forgetGame();
    // Drops whatever was recorded before this point, including calls made while the old singletons
    // were being destroyed.
    ShellRecorder::clear();
    engine::AudioEngine::shared()->clearCalls();
    GameRecordModule::SharedIntance()->InitModule();
    SocketManage* sockets = SocketManage::Instance();
    sockets->startSchedule();
    sockets->newSocket("127.0.0.1", 8000, 0, false);
    // Setting up the socket may itself call the shell. Clearing once more lets a test find only
    // the calls it caused.
    ShellRecorder::clear();
}

void GameSession::TearDown() {
    // The singletons go while the engine driver and the assets still exist, so their destructors
    // can still use the engine.
    forgetGame();
    // The password is set through a static call, so one left by installConfigArchive is replaced
    // here and does not reach the next test.
    GameDataInitModule::SetArchivePassword("");
    driver.reset();
    ShellRecorder::clear();
    log.reset();
    assets.reset();
}

// Builds the package with the game's own message classes and hands it to the Java receiver as a
// byte array with its length. The ASSERT checks return from this function only, so after a failure
// the calling test carries on unless it checks for one.
void deliverFromServer(unsigned short cmd, unsigned short action, const BodyWriter& write) {
    CommandMessage message(cmd);
    message.PutAction(action);
    if (write) write(message);
    CommandPackage package;
    package.Push(message);
    ASSERT_EQ(package.CheckError(), 0);
    JNIEnv* e = JvmFixture::env();
    jclass center = JniHelper::findClass(e, "com/vondu/socket/SocketCenter");
    ASSERT_NE(center, nullptr);
    // The signature stands for a byte array and an int as parameters and no result; it must match
    // the arguments passed below.
    jmethodID receive = JniHelper::getStaticMethodID(e, center, "ReceiveMsg", "([BI)V");
    ASSERT_NE(receive, nullptr);
    const jsize size = static_cast<jsize>(package.DataSize());
    jbyteArray bytes = e->NewByteArray(size);
    // The bytes are copied into the Java array, so the call does not depend on the package's own
    // buffer. The cast is needed because Java bytes are signed.
    e->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(package.DataBytes()));
    e->CallStaticVoidMethod(center, receive, bytes, size);
    // EXPECT does not return, so the local references below are released even when the receiver
    // threw an exception.
    EXPECT_FALSE(JvmFixture::takeException(e));
    e->DeleteLocalRef(bytes);
    e->DeleteLocalRef(center);
}

// Sets the password first and packs the archive with the same one, so that the two agree. The
// database is only an intermediate file in the writable directory and is removed once the archive
// lies under the resource root. Paths are joined without adding a separator.
void GameSession::installConfigArchive() {
    static const char kPassword[] = "t3st-Archive_Pw!";
    GameDataInitModule::SetArchivePassword(kPassword);
    const std::string database = assets->writable() + "scratch.sqlite";
    std::string error;
    ASSERT_TRUE(assetbuilder::writeDevelopmentDatabase(database, 0, &error)) << error;
    ASSERT_TRUE(
        assetbuilder::packConfigArchive(database, assets->root() + assetbuilder::kConfigArchivePath, kPassword, &error))
        << error;
    std::remove(database.c_str());
}

void GameSession::tick() {
    driver->frame(0.5);
}

namespace {

// Finds a static method and passes it to `call`. The function returns void because the ASSERT
// macros need that, so a result has to leave through a variable the callable captures. When the
// class or the method is missing, `call` does not run at all.
template <class Call> void withShellMethod(const char* slashClass, const char* name, const char* signature, Call call) {
    JNIEnv* e = JvmFixture::env();
    ASSERT_NE(e, nullptr);
    jclass cls = JniHelper::findClass(e, slashClass);
    ASSERT_NE(cls, nullptr) << slashClass;
    jmethodID method = JniHelper::getStaticMethodID(e, cls, name, signature);
    ASSERT_NE(method, nullptr) << name << signature;
    call(e, cls, method);
    EXPECT_FALSE(JvmFixture::takeException(e)) << name;
    e->DeleteLocalRef(cls);
}

} // namespace

void GameSession::callShell(const char* slashClass, const char* name, const char* signature, std::vector<jvalue> args) {
    withShellMethod(slashClass, name, signature, [&](JNIEnv* e, jclass cls, jmethodID method) {
        // The VM receives only a pointer to the arguments and takes their number and types from
        // the signature. The vector must therefore hold one matching jvalue for each parameter.
        e->CallStaticVoidMethodA(cls, method, args.data());
    });
}

jobject GameSession::callShellObject(const char* slashClass, const char* name, const char* signature,
                                     std::vector<jvalue> args) {
    // Stays null when the lookup fails. Otherwise the caller owns the local reference and can
    // delete it when done.
    jobject result = nullptr;
    withShellMethod(slashClass, name, signature, [&](JNIEnv* e, jclass cls, jmethodID method) {
        result = e->CallStaticObjectMethodA(cls, method, args.data());
    });
    return result;
}

// The reference is valid only on the thread that made it, so a text for a call inside
// onOtherThread has to be created inside that callable.
jvalue GameSession::javaText(const std::string& text) {
    jvalue value;
    value.l = JniHelper::newJavaString(env(), text);
    return value;
}

jvalue GameSession::javaInt(int number) {
    // A jvalue is a union, so only the int member is set; it fits a parameter with the signature
    // letter I.
    jvalue value;
    value.i = number;
    return value;
}

jvalue GameSession::javaTextArray(const std::vector<std::string>& texts) {
    JNIEnv* e = env();
    jclass stringClass = JniHelper::findClass(e, "java/lang/String");
    jobjectArray array = e->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    for (size_t i = 0; i < texts.size(); ++i) {
        jstring text = JniHelper::newJavaString(e, texts[i]);
        e->SetObjectArrayElement(array, static_cast<jsize>(i), text);
        // The array keeps its own reference to the text. Deleting the local one in each round
        // stops a long list from piling up local references.
        e->DeleteLocalRef(text);
    }
    e->DeleteLocalRef(stringClass);
    jvalue value;
    value.l = array;
    return value;
}

void GameSession::onOtherThread(const std::function<void()>& call) {
    std::thread thread([&] {
        // Asking for the environment first attaches this new thread to the VM, which JNI calls
        // made inside `call` need.
        JvmFixture::env();
        call();
    });
    // Waiting here keeps everything captured by reference alive while the thread runs. An
    // exception that leaves `call` would end the process, so it must not throw.
    thread.join();
}

} // namespace testing_support
