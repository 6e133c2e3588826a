/*
 * Runs the game from login to logout: a scheduled update picks up what other threads and the shell
 * left, and scene requests lead to the farm, the city or the world map. Values from other threads
 * arrive as atomics or as strings under SharedValuesLock. RequestGameInfoStatu closes the old
 * screens, clears old data and starts a data request; its completion comes back through
 * GameDataInitComplete, and GotoGameView then opens the scene. m_sceneType carries the wanted
 * scene across that wait, and m_gameSceneShown stays false until the scene stands, which holds
 * back the modules' ticks. Leaving for the login scene tears the shown game down and lets
 * AccountSession drop the session's data.
 */
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/Scheduler.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/CDataInitNetModule.h"
#include "GameFramework/GameClass/DataManage/GameDataInitModule.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GamePlayer/AccountSession.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/CLeachKeyWord.h"
#include "GameFramework/GameClass/GeneralClass/GameResourceModule.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCBuildSceneModule.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameClass/Modules/Login/CAutoLoginModule.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/ChatTipLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarm.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendInfoLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainLeftView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/LevelUpView.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceSide.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetSummonSingleShow.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMainLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/CreateCharactros.h"
#include "GameFramework/GameLayer/LoginLayer/LoginManageScene.h"
#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"
#include "GameFramework/GameMapLayer/FarmMap/FarmMapLayer.h"
#include "GameFramework/GameMapLayer/WorldMap/WorldMapLayer.h"
#include "Platform/Android/AppsFlyerTracking.h"
#include "Platform/Android/JniCallJava.h"
#include "Platform/Android/ShellCallbacks.h"

// The bool flags here announce work and the numbers carry its details. The scheduled update takes
// a flag back to false and then reads the numbers, so a request raised several times between two
// updates is handled once.
std::atomic<bool> isDisconnected{false};
std::atomic<bool> isLogoutGame{false};
std::atomic<bool> isOpenUserInfo{false};
std::atomic<bool> isGotoPlayersFarm{false};
// Serves both the farm visit and the profile request, so the id stored last before an update is
// the one used.
std::atomic<int> intOtherPlayerID{0};
std::atomic<bool> isStartUpdate{false};
std::atomic<int> downupdateresourceindex{0};
std::atomic<int> downupdateresourcetotal{0};
std::atomic<float> floatUpdateProgress{0};
std::atomic<bool> isUpdateError{false};
std::atomic<int> intUpdateErrorID{0};
// These five strings cannot be atomic, so the code here touches them while holding
// SharedValuesLock().
std::string AND_UserID;
std::string AND_UserName;
std::string AND_LoginType;
std::string ACCOUNT_BIND_USERID;
std::string ACCOUNT_BIND_USERNAME;

using namespace engine;

namespace {

CGamePlayer* g_instance = nullptr;

// About 67 ms between two updates.
constexpr float kScheduleInterval = 1.0f / 15;
constexpr float kAnalyticsSeconds = 300;

// Tags of the running scene's children that leave the chat window shown: the map, the city's main screen,
// untagged nodes and the novice guide.
bool chatWindowMayShow(int tag) {
    return tag == 0 || tag == kTagccGameMainView || tag == Node::kInvalidTag || tag == kTagNoviceGuide;
}

const char* localized(const char* key, const char* comment) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, comment);
}

void showAlert(const char* text) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(text, AlertTypeConfirm);
}

// The download progress text. The localized form comes from a file updates can replace, so it is never a printf
// format: the first "%d" takes the package number, the second the package count, a "%f" conversion (with its
// flags, width and precision, such as "%0.1f") the percentage with one decimal, and "%%" gives "%"; anything else
// is copied as it stands. Cut to 511 bytes.
std::string downloadProgressText(const std::string& format, int index, int total, float percent) {
    // Example: "%d/%d %0.1f%%" with index 2, total 5 and 37.5 percent gives "2/5 37.5%". Text and
    // conversions are copied or replaced from left to right in one pass, so an inserted number is
    // never scanned again.
    std::string out;
    int numbers = 0;
    bool percentUsed = false;
    for (size_t i = 0; i < format.size(); ++i) {
        // A "%" as the very last character is copied here, which also makes reading format[i + 1]
        // below valid.
        if (format[i] != '%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        if (format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        if (format[i + 1] == 'd' && numbers < 2) {
            // The counter is 0 for the index and 1 for the total. A third "%d" fails the test
            // above and comes out as plain text, first its "%" and then its "d" on the next turn.
            out += std::to_string(numbers++ == 0 ? index : total);
            ++i;
            continue;
        }
        size_t end = i + 1;
        // The cast is needed because std::isdigit is undefined for negative values, and the bytes
        // of a Chinese text are negative where char is signed.
        while (end < format.size() && (std::isdigit(static_cast<unsigned char>(format[end])) || format[end] == '.'))
            ++end;
        if (end < format.size() && format[end] == 'f' && !percentUsed) {
            char number[32];
            std::snprintf(number, sizeof number, "%.1f", static_cast<double>(percent));
            out += number;
            percentUsed = true;
            // Jumps to the "f"; the loop's own increment then moves past it.
            i = end;
            continue;
        }
        out += format[i];
    }
    return out.size() > 511 ? out.substr(0, 511) : out;
}

} // namespace

// ---- life ----

CGamePlayer* CGamePlayer::GetInstance() {
    if (!g_instance) {
        // g_instance is still null while the constructor runs, so nothing reached from there,
        // initModule included, may call GetInstance: that would start a second construction.
        g_instance = new CGamePlayer();
        g_instance->isHideChatWindow = false;
        g_instance->setGotoRelicsFirst(false);
    }
    return g_instance;
}

bool CGamePlayer::HasInstance() {
    return g_instance != nullptr;
}

// The pointer is cleared before the release, so HasInstance already answers false to whatever the
// destructor's teardown calls.
void CGamePlayer::Destroy() {
    CGamePlayer* instance = g_instance;
    g_instance = nullptr;
    if (instance) instance->release();
}

std::mutex& CGamePlayer::SharedValuesLock() {
    // Allocated and never deleted, so that a thread still running while the process ends does not
    // lock a destroyed mutex. The static makes the creation itself thread-safe.
    static std::mutex* lock = new std::mutex();
    return *lock;
}

// The scheduling comes last, since the update reads m_secondMark and the modules that initInfo
// sets up.
CGamePlayer::CGamePlayer() {
    engine::Node::init();
    initInfo();
    m_secondMark = new CCDate();
    Director::shared()->getScheduler()->scheduleSelector(scheduleSelector(&CGamePlayer::schudleUpdates), this,
                                                         kScheduleInterval, false);
}

CGamePlayer::~CGamePlayer() {
    delete m_secondMark;
    delete m_visitedHub;
    // The scheduler holds this object as a target and would go on calling it after the memory is
    // gone.
    Director::shared()->getScheduler()->unscheduleAllForTarget(this);
    ModuleManager::DestoryIntance();
}

// The game's own clock, which schudleUpdates moves in whole seconds; it can trail the device's
// clock after a stall.
long CGamePlayer::GetSecondMark() const {
    return m_secondMark->time();
}

void CGamePlayer::initInfo() {
    log("init Module");
    ModuleManager::GetInstance()->initModule();
}

// ---- values left by other threads ----

void CGamePlayer::SetDisconnected() {
    // Stores m_inGame and not simply true: a connection lost before LoginSuccess leaves the flag
    // false, so no automatic login is started for it.
    isDisconnected.store(m_inGame);
}

void CGamePlayer::StartDownloadPackage(int index, int total, float percent) {
    downupdateresourceindex.store(index);
    downupdateresourcetotal.store(total);
    floatUpdateProgress.store(percent);
    // Raised after the three numbers, so an update that sees the flag finds them written. A newer
    // call before that update overwrites them, and the newest progress is the one displayed.
    isStartUpdate.store(true);
}

void CGamePlayer::DownloadPackageError(int code) {
    intUpdateErrorID.store(code);
    isUpdateError.store(true);
}

void CGamePlayer::GotoOtherFarmScene(int playerId) {
    log("******* chart webview transform to playerid = %d farm! *******", playerId);
    intOtherPlayerID.store(playerId);
    isGotoPlayersFarm.store(true);
}

void CGamePlayer::OpenOtherUserInfo(int playerId) {
    intOtherPlayerID.store(playerId);
    isOpenUserInfo.store(true);
}

void CGamePlayer::ChatTipOut(const std::string& text) {
    // Text and flag change under one lock, so runShellRequests cannot clear the flag of a tip
    // newer than the one it copied. A tip not yet taken is replaced by the next.
    std::lock_guard<std::mutex> lock(SharedValuesLock());
    m_privateChatTip = text;
    m_privateChatTipPending.store(true);
}

void CGamePlayer::IndicatorAlertSet(const std::string& text, int kind) {
    if (!text.empty() && kind != 2) showAlert(text.c_str());
}

// ---- the schedule ----

void CGamePlayer::schudleUpdates(float dt) {
    // 1. The game second.
    const long now = CCDate().time();
    // The mark moves one second per update and stays about a second behind. With the mark at 100
    // nothing happens at 101, and at 102 it becomes 101. After a stall until 110 the following
    // updates step it to 109 one by one, so the modules get a Run for each second missed.
    if (now - m_secondMark->time() > 1) {
        m_secondMark->update(m_secondMark->time() + 1);
        // Without a game scene the modules are not run, and the update that moved the mark ends
        // here; the steps below get their turn in the updates between two seconds.
        if (!m_gameSceneShown) return;
        ModuleManager::GetInstance()->Run();
    }
    // 2. Analytics.
    m_analyticsClock += dt;
    if (m_analyticsClock >= kAnalyticsSeconds) {
        m_analyticsClock = 0;
        AppsFlyerTracking::GetSharedInstance()->AfTracking_Online();
    }
    // 3. Download progress.
    if (isStartUpdate.exchange(false)) {
        const std::string text =
            downloadProgressText(localized("正在下载更新包 %d/%d 进度:%0.1f%%", "提示"), downupdateresourceindex.load(),
                                 downupdateresourcetotal.load(), floatUpdateProgress.load());
        CustomIndicator::sharedInstance()->SetLabelText(text.c_str());
    }
    // 4. A failed update.
    if (isUpdateError.exchange(false)) {
        // The indicator stops for any error code, while a message follows for codes 1 and 2.
        CustomIndicator::sharedInstance()->StopRunning();
        const int code = intUpdateErrorID.load();
        if (code == 1) showAlert(localized("更新失败!", "下载文件失败"));
        if (code == 2) showAlert(localized("更新失败,重新登陆!", "解压文件失败提示"));
    }
    // 5. A lost connection.
    if (isDisconnected.load() && m_inGame) {
        log("isDisconnected******************* = %d", isDisconnected.load() ? 1 : 0);
        // Cleared before the automatic login starts, so a loss reported during that login counts
        // as a new one.
        isDisconnected.store(false);
        CAutoLoginModule::GetInstance()->StartAutoLogin();
    }
    // 6. A reconnect that gave up.
    if (CAutoLoginModule::GetInstance()->Update()) {
        QGStopProgressBar();
        showAlert(localized("网络断开,请重新登录!", "SocketConn --游戏过程中网络丢失"));
    }
    // 7. Logout.
    if (isLogoutGame.exchange(false)) LeaveGameToLogin();
    // 8. An error from the shell.
    std::string error;
    // 0 means that nothing is waiting. Kind 2 starts the busy indicator, and IndicatorAlertSet
    // then stays silent; other kinds show the text as an alert, unless it is empty.
    const int kind = QGGetISNeedAlert(error);
    if (kind == 2) CustomIndicator::sharedInstance()->StartRunningWithoutText();
    if (kind != 0) IndicatorAlertSet(error, kind);
    runChatWindowStep();
    runShellRequests();
}

// Looks at the direct children of the running scene, and one child with a tag outside the
// permitted set is enough to refuse. Without a running scene nothing stands in the way and the
// answer is true.
bool CGamePlayer::MayShowChatWindow() const {
    if (isHideChatWindow) return false;
    if (Scene* running = Director::shared()->getRunningScene()) {
        Array* children = running->getChildren();
        for (unsigned int i = 0; i < children->count(); ++i) {
            Node* child = dynamic_cast<Node*>(children->objectAtIndex(i));
            if (!child) break;
            if (!chatWindowMayShow(child->getTag())) return false;
        }
    }
    return true;
}

// Asked anew at each update that gets this far, so a screen that opens or closes need not tell the
// chat window; the exception is isHideChatWindow, which screens set themselves.
void CGamePlayer::runChatWindowStep() {
    if (MayShowChatWindow())
        ShowChatView();
    else
        HideChatView();
}

// Asks the layer manager and not the director: showScene sets the manager's current scene first,
// so this is already true once the login scene has been chosen, even if the director has yet to
// switch.
bool CGamePlayer::atLoginScreen() {
    Scene* current = GeneralLayerManager::getInstance()->getCurrScene();
    return current && current->getChildByTag(kTagLoginManageScene);
}

// Works without an instance, because AccountSession's table calls it as a plain function and
// GetInstance would create a player. The AND_ strings are left alone, so a platform login that is
// waiting survives.
void CGamePlayer::DropGameRequests() {
    isGotoPlayersFarm.store(false);
    isOpenUserInfo.store(false);
    {
        std::lock_guard<std::mutex> lock(SharedValuesLock());
        ACCOUNT_BIND_USERID.clear();
        ACCOUNT_BIND_USERNAME.clear();
        if (g_instance) {
            g_instance->m_privateChatTip.clear();
            g_instance->m_privateChatTipPending.store(false);
        }
    }
}

void CGamePlayer::runShellRequests() {
    // What the shell asks of the game scene lands at the login screen only from the session that is over (its
    // chat window was up until the logout): it is dropped there. A platform login is the login screen's own.
    if (atLoginScreen()) DropGameRequests();
    // 10. A farm visit.
    if (isGotoPlayersFarm.exchange(false)) RequestGameInfoStatu(1, true, intOtherPlayerID.load());
    // 11. A profile.
    if (isOpenUserInfo.exchange(false)) {
        GeneralLayerManager* screens = GeneralLayerManager::getInstance();
        auto* profile = dynamic_cast<FriendInfoLayer*>(screens->GetUILayerByTag(kTagFriendInfoLayer));
        // A profile already open is reused and just given the new id, so requests do not stack
        // windows.
        if (!profile) {
            profile = FriendInfoLayer::create();
            screens->AddLayerOnTop(profile, 2, kTagFriendInfoLayer);
        }
        profile->SetPlayerID(intOtherPlayerID.load());
    }
    // 12. A chat tip.
    if (m_privateChatTipPending.load()) {
        std::string text;
        {
            // The text is copied and the lock released before the tip is built. std::mutex is not
            // recursive, and holding it meanwhile would keep the shell's thread waiting in
            // ChatTipOut.
            std::lock_guard<std::mutex> lock(SharedValuesLock());
            text = m_privateChatTip;
            m_privateChatTipPending.store(false);
        }
        ChatTipOutPrivate(text);
    }
    // 13. A platform login (AND_LoginType keeps its value), 14. an account binding.
    std::string userId, userName, loginType, bindId, bindName;
    {
        std::lock_guard<std::mutex> lock(SharedValuesLock());
        // A login counts once id, name and type are all there; until then the parts stay for a
        // later update. The swap leaves the shared strings empty, so the same login is not sent
        // twice.
        if (!AND_UserID.empty() && !AND_UserName.empty() && !AND_LoginType.empty()) {
            userId.swap(AND_UserID);
            userName.swap(AND_UserName);
            loginType = AND_LoginType;
        }
        if (!ACCOUNT_BIND_USERID.empty() && !ACCOUNT_BIND_USERNAME.empty()) {
            bindId.swap(ACCOUNT_BIND_USERID);
            bindName.swap(ACCOUNT_BIND_USERNAME);
        }
    }
    // Id and name were taken together, so testing the id is enough. The calls are made after the
    // lock is released.
    if (!userId.empty()) LoginNetModule::getSharedInstance()->ClickLogin(userId, userName, StringToInteger(loginType));
    if (!bindId.empty()) {
        log("account bind fb id=%s,username=%s,", bindId.c_str(), bindName.c_str());
        CityBuildingNetModule::GetsharedInstance()->CTS_BindFriendFacebook(bindId, bindName);
    }
}

// ---- chat links ----

namespace {

// Reads a chat link's number list front to back, never past its end.
class NumberList {
public:
    explicit NumberList(const std::string& text) {
        for (const std::string& piece : SplitString(text, ','))
            m_numbers.push_back(StringToInteger(piece));
    }
    bool empty() const { return m_numbers.empty(); }
    // The first number (the list is not empty).
    int front() const { return m_numbers.front(); }
    // m_next never passes the size, so the unsigned subtraction cannot wrap.
    size_t left() const { return m_numbers.size() - m_next; }
    bool next(int& value) {
        if (m_next >= m_numbers.size()) return false;
        value = m_numbers[m_next++];
        return true;
    }
    // A count followed by that many pairs, all within the list.
    bool pairs(std::vector<std::pair<int, int>>& out) {
        // Example: "2,10,5,11,7" reads the count 2, finds 4 numbers left, and gives (10,5) and
        // (11,7). With a leading 3 it is refused, since 3 is more than 4 / 2.
        int count = 0;
        // Halving what is left, instead of doubling the count, avoids an overflow for a huge count
        // and bounds the loop before anything is stored. On refusal `out` is unchanged, but the
        // count has been consumed.
        if (!next(count) || count < 0 || static_cast<size_t>(count) > left() / 2) return false;
        for (int i = 0; i < count; ++i) {
            std::pair<int, int> pair;
            next(pair.first);
            next(pair.second);
            out.push_back(pair);
        }
        return true;
    }

private:
    std::vector<int> m_numbers;
    size_t m_next = 0;
};

// The pet record a chat link's list describes (id, pet number, n pairs of properties, m pairs of the first
// attribute layer, t pairs of talents in hundredths), or null when its counts announce more than it holds.
CPetData* petFromList(NumberList& list) {
    // The list has no names for its fields, so the order of the calls in the condition is the
    // format itself. Everything is read before the record is created, so a short list leaves no
    // half-filled pet to free.
    int id = 0, number = 0;
    std::vector<std::pair<int, int>> properties, attributes, talents;
    if (!list.next(id) || !list.next(number) || !list.pairs(properties) || !list.pairs(attributes) ||
        !list.pairs(talents))
        return nullptr;
    CPetData* pet = new CPetData(ObjectID(id, number));
    for (const auto& property : properties)
        pet->SetPlayerProperty(OperateType_Set, property.first, property.second);
    for (const auto& attribute : attributes)
        pet->initPropertyList(1, {{attribute.first, attribute.second}});
    // The cast comes before the division so that the fraction survives: 250 becomes 2.5.
    for (const auto& talent : talents)
        pet->initTalnetPropertyList({{talent.first, static_cast<float>(talent.second) / 100}});
    return pet;
}

// The equipment a chat link's list describes (id, level, g, then g gem ids), or null when it holds fewer.
CEquipInfo* equipmentFromList(NumberList& list) {
    // Example: "id,3,2,a,b" gives level 3 with gem a in slot 0 and gem b in slot 1. The gem count
    // is checked against the numbers left before the record is allocated, so the reads in the loop
    // cannot fail.
    int id = 0, level = 0, gems = 0;
    if (!list.next(id) || !list.next(level) || !list.next(gems) || gems < 0 || static_cast<size_t>(gems) > list.left())
        return nullptr;
    CEquipInfo* equipment = new CEquipInfo(id, level);
    for (int k = 0; k < gems; ++k) {
        int gem = 0;
        list.next(gem);
        equipment->AddGem(k, gem);
    }
    return equipment;
}

// A chat-tip popup of the goods id (owning the equipment record, if any) without a tag, at z-order 10 or above every
// window open.
void showChatTip(int goodsId, CEquipInfo* equipment) {
    // No open tip is looked up first, so every call adds a popup of its own.
    ChatTipLayer* tip = ChatTipLayer::create();
    tip->initData(goodsId, equipment);
    GeneralLayerManager::getInstance()->AddLayerOnTop(tip, 10, -1);
}

} // namespace

void CGamePlayer::ChatTipOutPrivate(const std::string& text) {
    log("=========ChatTipOut,info=%s", text.c_str());
    const std::vector<std::string> pieces = SplitString(text, '/');
    // At least three pieces separated by "/" are required, even for "ShowInfo", which uses just
    // the second.
    if (pieces.size() <= 2) return;
    if (pieces[0] == "ShowInfo") {
        showChatTip(StringToInteger(pieces[1]), nullptr);
        return;
    }
    if (pieces[0] != "ShowPetInfo") return;
    NumberList list(pieces[2]);
    if (list.empty()) return;
    // 5 matches none of the branches below, so an id for which SplitGoodID leaves the kind
    // untouched shows nothing.
    int kind = 5;
    // front() does not consume the number: equipmentFromList and petFromList read the id again as
    // the first element of their formats.
    SplitGoodID(list.front(), kind);
    if (kind == 14) {
        showChatTip(list.front(), nullptr);
    } else if (kind == 4) {
        if (CEquipInfo* equipment = equipmentFromList(list)) showChatTip(equipment->GetEquipID(), equipment);
    } else if (kind == 13) {
        CPetData* pet = petFromList(list);
        if (!pet) return;
        GeneralLayerManager* screens = GeneralLayerManager::getInstance();
        auto* show = dynamic_cast<PetSummonSingleShow*>(screens->GetUILayerByTag(kTagPetSummonSingleShow));
        // A pet window already open is filled with the new pet instead of being covered by a
        // second one.
        if (!show) {
            show = PetSummonSingleShow::create();
            screens->AddLayerOnTop(show, 99, kTagPetSummonSingleShow);
        }
        show->initDataWithPet(pet, 1);
        show->HiddleBtn(true);
    }
}

// ---- entering and leaving the game ----

void CGamePlayer::LoginSuccess() {
    log("LOGIN SUCCESS");
    // Set before LoadImageResource, because that call ends by requesting the first scene's data,
    // whose outcome is reported to this delegate.
    CDataInitNetModule::GetSharedInstance()->SetGameDataInitDelegate(this);
    QGRequestLoadingProgressBar(localized("登录中,请稍等...", "加载游戏资源"));
    log("LOADING RESOURCE");
    LoadImageResource();
    log("LOAD RESOUCE COMPLETED");
    // 30 frames a second, so the scheduled update comes on about every second frame.
    Director::shared()->setAnimationInterval(1.0 / 30);
    playMp3("Sound_Android/background.ogg", "mp3");
    // From here on SetDisconnected records a lost connection and the update answers it with an
    // automatic login.
    m_inGame = true;
}

void CGamePlayer::LoadImageResource() {
    GameResourceModule::SharedIntance()->LoadImageResourceAfterLogin();
    // The old instance is dropped first, so InitLocalData does not build on local data from an
    // earlier session.
    LocalDataManage::DestoryIntance();
    GameDataInitModule::GetInstance()->InitLocalData();
    // The first scene after a login is the player's own city. The id 0 is not used, since it is
    // read for visits alone.
    RequestGameInfoStatu(2, false, 0);
    QGStopProgressBar();
}

void CGamePlayer::LeaveGameToLogin() {
    // Makes a repeated logout harmless: once the login scene is the current one, nothing is torn
    // down again.
    if (atLoginScreen()) return;
    log("====================CGamePlayer::LeaveGameView");
    LeaveGameView();
    GameResourceModule::SharedIntance()->InitModule();
    GotoLoginView();
}

bool CGamePlayer::LeaveShownGame() {
    if (!gameSceneCurrent()) return false;
    LeaveGameToLogin();
    // AccountSession::LoggedIn frees the old player's data as soon as this returns, so the old
    // scene has to be gone now and not at some later frame.
    Director::shared()->replaceSceneNow();
    return true;
}

void CGamePlayer::LeaveGameView() {
    m_gameSceneShown = false;
    m_visiting = false;
    // 0 matches no case in GotoGameView, so a data answer arriving after the logout opens no
    // scene.
    m_sceneType = 0;
    CCLocalizedString::DestoryIntance();
    CustomIndicator::destoryInstance();
    if (CustomAlertLayer* alert = CustomAlertLayer::sharedInstance()) alert->DestroyInstance();
    CLeachKeyWord::DestoryIntance();
    GameResourceModule::SharedIntance()->RemoveAllImageResource();
    // Comes before the modules are destroyed in ReloadData, so no command is handed to one of them
    // during the teardown.
    SocketManage::Instance()->removeAllDelegates();
    delete m_visitedHub;
    m_visitedHub = nullptr;
    // The texts destroyed above are loaded anew here, as the login scene opened next needs them.
    CCLocalizedString::SharedIntance()->InitModule();
    ReloadData();
}

void CGamePlayer::ReloadData() {
    LocalDataManage::DestoryIntance();
    // Must come before LeftGame, whose last row fetches the manager again and initialises its
    // modules. The other way round, that fresh set would be thrown away.
    ModuleManager::DestoryIntance();
    // What the player's session holds while the game is shown (the quest view, the chat page, the alliance cache
    // and the others), and the scene modules anew.
    AccountSession::LeftGame();
}

void CGamePlayer::GotoLoginView() {
    showScene(LoginManageScene::scene());
}

void CGamePlayer::ExitGame() {
    log("==============PEPARE EXITING===========");
    // The position is saved just in the city, and before the director ends, while the city module
    // still exists.
    if (m_sceneType == 2) {
        if (CCBuildSceneModule* city = ModuleManager::GetInstance()->GetBuildSceneModule()) city->SaveInitPos();
    }
    Director::shared()->end();
}

// ---- scene requests ----

void CGamePlayer::RequestGameInfoStatu(int sceneType, bool visit, int playerId) {
    // Scene types are 1 for the farm, 2 for the city and 3 for the world map. This call merely
    // prepares and asks; the scene opens when the data has arrived.
    std::string loading = localized("加载数据", "GamePlayer请求用户数据时候提示");
    if (loading.size() > 511) loading.resize(511);
    CustomIndicator::sharedInstance()->StartRunningWithTextAndBackGround(loading.c_str());
    m_gameSceneShown = false;
    m_sceneType = sceneType;
    // Needs m_sceneType, set just above, to choose what to clear. It also has to precede the
    // deletion of the visited hub below, because the old screens may still be showing that hub's
    // records.
    RemoveOldResource();
    m_visiting = visit;
    if (visit) {
        delete m_visitedHub;
        // A visit gets a hub of its own, so the other player's data never mixes with the own
        // hub's. The previous visit's hub is deleted just before, and LeaveGameView or the
        // destructor frees the last one.
        m_visitedHub = new GeneralDataManage();
        m_visitedHub->SetPlayID(playerId);
        RequestInfo(sceneType, m_visitedHub);
    } else {
        RequestInfo(sceneType, GeneralDataManage::GetIntance());
    }
}

// The map is the child with tag 0. Its type is tested too, since the tag alone does not prove a
// game scene. Without a scene or such a child the casts of null give null, and the answer is
// false.
bool CGamePlayer::gameSceneCurrent() {
    Scene* scene = GeneralLayerManager::getInstance()->getCurrScene();
    Node* map = scene ? scene->getChildByTag(0) : nullptr;
    return dynamic_cast<CityMapLayer*>(map) || dynamic_cast<FarmMapLayer*>(map) || dynamic_cast<WorldMapLayer*>(map);
}

void CGamePlayer::closeOldScreens() {
    if (!gameSceneCurrent()) return;
    Scene* scene = GeneralLayerManager::getInstance()->getCurrScene();
    Array* children = scene->getChildren();
    // The screens are gathered first and closed in a second loop, because closing one changes the
    // child array being walked.
    std::vector<Node*> screens;
    for (unsigned int i = 0; i < children->count(); ++i) {
        Node* child = static_cast<Node*>(children->objectAtIndex(i));
        // The map stays until the new scene replaces it, and so does the busy indicator, which
        // RequestGameInfoStatu has just started.
        if (child->getTag() != 0 && child->getTag() != CustomIndicator::kTag) screens.push_back(child);
    }
    for (Node* screen : screens) {
        // The screen that asked for the scene may still be running its handler: it lives to the frame's end.
        screen->retain();
        screen->autorelease();
        GeneralLayerManager::getInstance()->closeLayer(screen, true);
    }
}

void CGamePlayer::RemoveOldResource() {
    // The screens go while their records are still whole.
    closeOldScreens();
    SocketManage::Instance()->removeAllDelegates();
    ModuleManager* modules = ModuleManager::GetInstance();
    modules->SetSceneModule(m_sceneType);
    modules->ClearData();
    // The own hub is cleared even for a visit.
    GeneralDataManage* own = GeneralDataManage::GetIntance();
    // A request for the world map (3) clears nothing in the own hub. The city's clearing is
    // followed by SetInitProperty, so its properties have starting values before the answers come.
    if (m_sceneType == 1) {
        own->ClearFarmData();
    } else if (m_sceneType == 2) {
        own->ClearCityData();
        own->SetInitProperty();
    }
}

void CGamePlayer::RequestInfo(int sceneType, GeneralDataManage* hub) {
    CDataInitNetModule* bootstrap = CDataInitNetModule::GetSharedInstance();
    // RemoveOldResource has just taken every delegate off the socket manager, so this module joins
    // again before it asks. Delegate, hub and request type are all in place before
    // BeginRequestInfo.
    bootstrap->IntoDealNetCommand();
    bootstrap->SetGameDataInitDelegate(this);
    bootstrap->SetGeneralDataManage(hub);
    bootstrap->SetRequestType(sceneType);
    bootstrap->BeginRequestInfo();
}

// The city, farm or world map waits while the player has no character yet;
// GameCreatePlayerComplete then continues with the m_sceneType of the original request.
void CGamePlayer::GameDataInitComplete() {
    if (IsNeedGotoCreateCharacterView()) {
        GotoCreateCharacterView();
        log("***************创建角色界面");
    } else {
        GotoGameView();
        log("***************进入游戏界面");
    }
}

void CGamePlayer::GameCreatePlayerComplete() {
    CustomIndicator::sharedInstance()->StopRunning();
    GotoGameView();
}

void CGamePlayer::GameDataInitError() {
    GotoLoginSelectModule();
    // The check avoids creating a module just to take it off the net. Destroying it below makes
    // the next request start with a fresh one.
    if (CDataInitNetModule::HasSharedInstance()) CDataInitNetModule::GetSharedInstance()->LeaveNetCommand();
    CDataInitNetModule::DestroyInstance();
}

bool CGamePlayer::IsNeedGotoCreateCharacterView() {
    GeneralDataManage* own = GeneralDataManage::GetIntance();
    const CGamePlayerInfoManage* profiles = own->GetPlayerInfoDataPointer();
    const PlayerInfo* profile = profiles ? profiles->GetPlayInfo(own->GetPlayID()) : nullptr;
    // The conditions must hold together. A player with cell (-1, -1) but level 5 already has a
    // character and goes into the game, where showBanishmentIfDue deals with the missing cell. A
    // missing profile also gives false.
    return profile && profile->cellX == -1 && profile->cellY == -1 && profile->level == 1 && profile->rankNum == 0;
}

void CGamePlayer::GotoCreateCharacterView() {
    if (!IsNeedGotoCreateCharacterView()) return;
    CustomIndicator::sharedInstance()->StopRunning();
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // A second answer while the creation screen is open does not put another one on top of it.
    if (!screens->GetUILayerByTag(kTagCreateCharactros))
        screens->AddLayerOnTop(CreateCharactros::create(), 99, kTagCreateCharactros);
}

GeneralDataManage* CGamePlayer::sceneHub() const {
    // Falls back to the own hub when the visit flag is set but no visited hub exists, so the
    // result is not null for that reason.
    return m_visiting && m_visitedHub ? m_visitedHub : GeneralDataManage::GetIntance();
}

void CGamePlayer::GotoGameView() {
    // The loading module stops dealing with net commands before the game's net modules join, so an
    // answer is not handled by both.
    CDataInitNetModule::GetSharedInstance()->LeaveNetCommand();
    ModuleManager::GetInstance()->AddNetModule();
    GeneralDataManage* hub = sceneHub();
    switch (m_sceneType) {
    case 1:
        GotoFarmView(hub);
        break;
    case 2:
        GotoCityView(hub);
        break;
    case 3:
        GotoWorldMapView(hub);
        break;
    default:
        break;
    }
}

void CGamePlayer::showScene(Scene* scene) {
    // Set before the director switches, so the AddLayerToCurScene calls that follow reach the new
    // scene even while the old one is still running.
    GeneralLayerManager::getInstance()->SetCurScene(scene);
    Director* director = Director::shared();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
}

// The modules receive the hub before GotoSceneModule enters the scene, so they start on the right
// player's data, own or visited. The returned manager saves the caller a second lookup.
ModuleManager* CGamePlayer::enterScene(int sceneType, Scene* scene, GeneralDataManage* hub) {
    showScene(scene);
    ModuleManager* modules = ModuleManager::GetInstance();
    modules->SetDataManage(hub);
    modules->GotoSceneModule(sceneType);
    return modules;
}

void CGamePlayer::GotoFarmView(GeneralDataManage* hub) {
    log("初始化农场界面");
    CustomIndicator::sharedInstance()->StopRunning();
    m_sceneType = 1;
    enterScene(1, FarmMapLayer::scene(), hub);
    CCFarm* farm = CCFarm::create();
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    screens->AddLayerToCurScene(farm, 1, kTagCCFarm);
    // The novice guide is considered on the own farm alone; a friend's farm never offers it.
    if (m_visiting) {
        farm->switchToFriendFarm();
    } else {
        farm->switchToSelfFarm();
        NoviceGuide::GetInstance(); // the farm's own guide layer, offered step 8
        if (NoviceGuide::canStartStep(8)) {
            screens->AddLayerToCurScene(NoviceGuide::GetInstance(), 106, -1);
            screens->AddLayerToCurScene(NoviceSide::SharedInstance(), 99, -1);
        } else {
            // When step 8 is not due, the instance created above is removed again, so no guide
            // layer is left without a parent.
            NoviceGuide::DestroyInstance();
        }
    }
    // Set last, so that the modules' ticks resume when the map and its layers are in place. The
    // city and the world map do the same.
    m_gameSceneShown = true;
}

void CGamePlayer::GotoCityView(GeneralDataManage* hub) {
    CustomIndicator::sharedInstance()->StopRunning();
    m_sceneType = 2;
    log("初始化主城界面");
    ModuleManager* modules = enterScene(2, CityMapLayer::scene(), hub);
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    if (!screens->GetUILayerByTag(kTagccGameMainView)) {
        screens->AddLayerToCurScene(ccGameMainView::create(), 1, kTagccGameMainView);
        ccGameMainLeftView::ShowNoveceGuide();
    }
    // The map layer went with its scene, so the world module must not keep a pointer to it.
    // TransCameraToPlayer is called in the world map scene alone.
    if (CWorldMapModule* world = modules->GetWorldModule()) world->SetMapLayer(nullptr);
    showBanishmentIfDue(hub);
    m_gameSceneShown = true;
}

// Either of two signs is enough: the integer part of property 5020 in the scene's city data is 3,
// or the own profile lacks a map cell. One coordinate of -1 counts, so (-1, 40) is banished too.
// Missing records count as not banished.
void CGamePlayer::showBanishmentIfDue(GeneralDataManage* hub) {
    const CCPlayerSceneData* city = hub ? hub->GetPlayerSceneDataPointer() : nullptr;
    bool banished = city && IntegerPart(city->GetPlayerProperty(5020)) == 3;
    GeneralDataManage* own = GeneralDataManage::GetIntance();
    const CGamePlayerInfoManage* profiles = own->GetPlayerInfoDataPointer();
    if (const PlayerInfo* profile = profiles ? profiles->GetPlayInfo(own->GetPlayID()) : nullptr)
        banished = banished || profile->cellX == -1 || profile->cellY == -1;
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // The notice is looked up by its tag, so entering the city again while it is open does not add
    // a second.
    if (!banished || screens->GetUILayerByTag(kTagLevelUpView)) return;
    LevelUpView* notice = LevelUpView::create();
    screens->AddLayerOnTop(notice, 100, kTagLevelUpView);
    notice->STC_BeBanished();
}

void CGamePlayer::GotoWorldMapView(GeneralDataManage* hub) {
    CustomIndicator::sharedInstance()->StopRunning();
    m_sceneType = 3;
    log("初始化世界地图界面");
    ModuleManager* modules = enterScene(3, WorldMapLayer::scene(), hub);
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // The main layer is added just once per scene, above the map at z-order 2.
    if (!screens->GetUILayerByTag(kTagWorldMainLayer))
        screens->AddLayerToCurScene(WorldMainLayer::create(), 2, kTagWorldMainLayer);
    if (CWorldMapModule* world = modules->GetWorldModule()) world->TransCameraToPlayer(-1, -1);
    m_gameSceneShown = true;
    // Asked for last, when the net modules have joined in GotoGameView and the map scene is in
    // place.
    RuinMapNetModule::GetSharedInstance()->CTS_RequestRuinList();
}
