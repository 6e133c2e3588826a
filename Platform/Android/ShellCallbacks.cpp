/*
 * Receives the shell's native calls and carries them into the game across threads. Java arguments
 * are first turned into C++ values on the calling thread. Several callbacks then post a task to
 * the rendering thread, while others leave their values in shared variables under
 * CGamePlayer::SharedValuesLock. The QGShare functions fill such variables for the shell to read,
 * and the QGGet functions let the game pick up what the shell left. Callbacks that must answer at
 * once use the shared copies or read game state only on the rendering thread.
 */
#include "Platform/Android/ShellCallbacks.h"

#include <jni.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <vector>

#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/Modules/Friend/FriendNetManage.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/GameChatView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainLeftView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Platform/Android/AndroidLog.h"
#include "Platform/Android/JniHelper.h"

namespace {

// This and the variables below, up to g_lastServerIp, are read and written only under
// CGamePlayer::SharedValuesLock.
std::string g_errorText;
// 1 from an error reported by the shell until QGGetISNeedAlert fetches it, else 0.
int g_alertKind = 0;
float g_version = 0;
// Turns true with the first version the shell reports and stays so; reading the version does not
// reset it.
bool g_versionPending = false;
std::string g_account;
// Separates "no last server" from a server with an empty address: the shell gets null for the
// first and "" for the second.
bool g_lastServerKnown = false;
std::string g_lastServerIp;

std::string text(JNIEnv* env, jstring value) {
    return JniHelper::jstringToString(env, value);
}

// Runs the part of a callback that acts on the game: at once on the rendering thread; from another thread at the
// start of a later frame, with the Java arguments already read into values, so a task refused by the director's
// full queue is dropped on the calling thread (the director counts it in its log) without holding anything of the
// game or of the caller's Java frame.
void onRenderingThread(std::function<void()> task) {
    engine::Director::shared()->runOnRenderingThread(std::move(task));
}

// A callback that must answer at once reads the game's state only on the rendering thread; elsewhere it logs and
// gives an empty answer.
bool mayReadGameState(const char* call) {
    if (engine::Director::shared()->isRenderingThread()) return true;
    LOGD("%s called off the rendering thread: an empty answer", call);
    return false;
}

// The left panel of the city's main screen when it is open, else null.
ccGameMainLeftView* openLeftPanel() {
    // The cast gives null both when no layer has the tag and when the layer is of another type, so
    // one test covers both.
    auto* main = dynamic_cast<ccGameMainView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagccGameMainView));
    return main ? main->getLeftView() : nullptr;
}

// Entries of the events board as the shell hands them over: groups of five texts (key, title, content, start,
// end); a shorter tail is ignored. An array whose reading failed keeps the groups read before (`whole` false).
struct CampaignData {
    std::vector<std::array<std::string, 5>> groups;
    bool whole = true;
};

// Must run inside the callback: the environment belongs to the calling thread and the array
// reference ends with the call. The result holds only C++ values and may travel to another thread.
// A null array gives no groups but counts as whole.
CampaignData readCampaignData(JNIEnv* env, jobjectArray array) {
    CampaignData data;
    const jsize length = array ? env->GetArrayLength(array) : 0;
    // Integer division drops the incomplete tail: 12 elements make 2 groups, and elements 10 and
    // 11 are not read.
    const jsize groups = length / 5;
    for (jsize group = 0; group < groups; ++group) {
        std::array<std::string, 5> values;
        for (jsize i = 0; i < 5; ++i) {
            // Text i of a group sits at group * 5 + i, so the content (i = 2) of the second group
            // is element 7.
            auto element = static_cast<jstring>(env->GetObjectArrayElement(array, group * 5 + i));
            if (env->ExceptionCheck()) {
                env->ExceptionClear();
                // The group being read is lost with its local array, while the groups already
                // pushed go back to the caller.
                data.whole = false;
                return data;
            }
            // A null element becomes an empty text, so the group keeps its five places.
            values[i] = text(env, element);
            // Local references would otherwise pile up until the callback returns, five for each
            // group, and the VM guarantees room for only a limited number.
            if (element) env->DeleteLocalRef(element);
        }
        data.groups.push_back(std::move(values));
    }
    return data;
}

// Stores the entries in the open main screen's left panel, then lets it show the board (rendering thread).
void storeCampaignData(const CampaignData& data) {
    if (!GeneralLayerManager::getInstance()->getCurrScene()) {
        LOGD("campaign data with no scene: dropped");
        return;
    }
    static const char* const kKeys[4] = {"t", "c", "s", "e"};
    for (const std::array<std::string, 5>& values : data.groups) {
        // Looked up again for each group, so no panel pointer is kept across setCampainData. A
        // group that finds no open panel is skipped.
        ccGameMainLeftView* panel = openLeftPanel();
        if (!panel) continue;
        // Text 0 is the entry's key and texts 1 to 4 go under the short names: {"7", "A", "B",
        // "C", "D"} is stored under "7" as t=A, c=B, s=C, e=D.
        engine::Dictionary* entry = engine::Dictionary::create();
        for (int k = 0; k < 4; ++k)
            entry->setObject(engine::String::create(values[k + 1]), kKeys[k]);
        panel->setCampainData(entry, values[0]);
    }
    // After a failed read the groups that did arrive stay stored, but the board is not opened with
    // partial data.
    if (!data.whole) return;
    if (ccGameMainLeftView* panel = openLeftPanel()) panel->ShowCampaingnWhenLogin();
}

// The chat window's friends as a java.util.ArrayList of com.quenbrok.tarnwickHD.Friend, or null; without
// `withFriends` the list stays empty.
jobject chatFriendList(JNIEnv* env, bool withFriends) {
    if (!env) return nullptr;
    jclass listClass = JniHelper::findClass(env, "java/util/ArrayList");
    jclass friendClass = JniHelper::findClass(env, "com/quenbrok/tarnwickHD/Friend");
    jobject list = nullptr;
    if (listClass && friendClass) {
        jmethodID make = env->GetMethodID(listClass, "<init>", "()V");
        jmethodID add = env->GetMethodID(listClass, "add", "(Ljava/lang/Object;)Z");
        jfieldID level = env->GetFieldID(friendClass, "playerlevel", "I");
        jfieldID id = env->GetFieldID(friendClass, "playerID", "I");
        jfieldID name = env->GetFieldID(friendClass, "name", "Ljava/lang/String;");
        // The list exists only when every ID was found. A renamed field in the Java class
        // therefore gives null, not a list of half-filled friends.
        if (make && add && level && id && name) list = env->NewObject(listClass, make);
        std::vector<chatfriend*> friends;
        // The chat window is touched only with withFriends set, which the callback grants on the
        // rendering thread alone.
        if (withFriends) friends = GameChatView::GetsharedInstance()->getChatFriendList();
        for (chatfriend* record : friends) {
            if (list && record) {
                // AllocObject creates the object without running a constructor, so the three
                // fields set below are the only ones given a value here.
                jobject item = env->AllocObject(friendClass);
                jstring itemName = JniHelper::newJavaString(env, record->name ? record->name : "");
                if (item) {
                    env->SetObjectField(item, name, itemName);
                    env->SetIntField(item, level, record->playerlevel);
                    env->SetIntField(item, id, record->playerID);
                    env->CallBooleanMethod(list, add, item);
                    // An exception from add costs this friend alone; clearing it lets the loop go
                    // on with the next one.
                    if (env->ExceptionCheck()) env->ExceptionClear();
                    env->DeleteLocalRef(item);
                }
                if (itemName) env->DeleteLocalRef(itemName);
            }
            // The records are this function's to free, so this stands outside the condition: they
            // are released even when no list was made, and free accepts a null record.
            std::free(record);
        }
    }
    // Clears what a failed lookup or allocation left behind, so the Java caller receives null or a
    // list and not an exception.
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (listClass) env->DeleteLocalRef(listClass);
    if (friendClass) env->DeleteLocalRef(friendClass);
    return list;
}

} // namespace

// Keeps a copy for GetEmailLoginAccount, which can then answer on whatever thread the shell calls
// it.
void QGShareEmailLoginAccount(const std::string& account) {
    std::lock_guard<std::mutex> lock(CGamePlayer::SharedValuesLock());
    g_account = account;
}

// An unknown server also empties the address, so no earlier one stays behind.
void QGShareLastServerIp(bool known, const std::string& ip) {
    std::lock_guard<std::mutex> lock(CGamePlayer::SharedValuesLock());
    g_lastServerKnown = known;
    g_lastServerIp = known ? ip : std::string();
}

// Fetches the alert and resets it, so each reported error is seen by one call. `out` changes only
// when there is a text: after an error with an empty text the result is 1 and `out` keeps the
// caller's old content.
int QGGetISNeedAlert(std::string& out) {
    std::lock_guard<std::mutex> lock(CGamePlayer::SharedValuesLock());
    const int kind = g_alertKind;
    g_alertKind = 0;
    if (!g_errorText.empty()) {
        out = g_errorText;
        g_errorText.clear();
    }
    return kind;
}

// Reading consumes nothing: once a version has arrived, every call returns true with the latest
// number. Before that it returns false and sets version to 0.
bool QGGetUpdateVersion(float& version) {
    std::lock_guard<std::mutex> lock(CGamePlayer::SharedValuesLock());
    version = g_version;
    return g_versionPending;
}

extern "C" {

// ---- com.quenbrok.tarnwickHD.ChatView ----

JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_ChatView_SendOneMessage(JNIEnv* env, jobject, jstring line,
                                                                            jint playerId) {
    // The capture is evaluated now, on the calling thread, because the jstring and the environment
    // cannot be used in a task that runs later.
    onRenderingThread(
        [value = text(env, line), playerId] { GameChatView::GetsharedInstance()->SendOneMessage(value, playerId); });
}

JNIEXPORT jobject JNICALL Java_com_quenbrok_tarnwickHD_ChatView_getChatFriendList(JNIEnv* env, jobject) {
    // Off the rendering thread the answer is an empty list and not null; null means that the Java
    // classes or their members could not be used.
    return chatFriendList(env, mayReadGameState("getChatFriendList"));
}

JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_ChatView_SelectChatType(JNIEnv*, jobject, jint channel) {
    onRenderingThread([channel] { GameChatView::GetsharedInstance()->SelectChatType(channel); });
}

// ---- the purchase helpers ----

JNIEXPORT void JNICALL Java_org_mopay_PayActivity_stopRunning(JNIEnv*, jobject) {
    LOGD("-----------stoprunning----");
    onRenderingThread([] { CustomIndicator::sharedInstance()->StopRunning(); });
}

JNIEXPORT void JNICALL Java_org_keslamt_utils_PurchaseHelper_stopRunning(JNIEnv*, jobject) {
    LOGD("-----------stoprunning----");
    onRenderingThread([] { CustomIndicator::sharedInstance()->StopRunning(); });
}

// ---- com.quenbrok.tarnwickHD.KelmoreActivity ----

JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_KelmoreActivity_StopRuning(JNIEnv*, jobject) {
    onRenderingThread([] { CustomIndicator::sharedInstance()->StopRunning(); });
}

JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_KelmoreActivity_StartRuning(JNIEnv*, jobject) {
    onRenderingThread([] { CustomIndicator::sharedInstance()->StartRunningWithoutText(); });
}

JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_KelmoreActivity_HandleError(JNIEnv* env, jobject, jstring error) {
    // Converted before the lock is taken, so no JNI call runs while other threads wait for the
    // shared values.
    const std::string value = text(env, error);
    std::lock_guard<std::mutex> lock(CGamePlayer::SharedValuesLock());
    // There is one slot and no queue: a second error before the game fetches the first replaces
    // it.
    g_errorText = value;
    g_alertKind = 1;
}

JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_KelmoreActivity_ExitGame(JNIEnv*, jobject) {
    onRenderingThread([] { CGamePlayer::GetInstance()->ExitGame(); });
}

JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_KelmoreActivity_ChatTip(JNIEnv* env, jobject, jstring link) {
    CGamePlayer::GetInstance()->ChatTipOut(text(env, link));
}

JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_KelmoreActivity_LogoutGame(JNIEnv*, jobject) {
    // Only raises the flag; nothing of the game is touched on the shell's thread.
    isLogoutGame.store(true);
}

JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_KelmoreActivity_RequestCampaignDataCallBack(JNIEnv* env, jobject,
                                                                                                jobjectArray array) {
    // The array is read while the capture is built, before the task is posted, so the task holds
    // copied texts only.
    onRenderingThread([data = readCampaignData(env, array)] { storeCampaignData(data); });
}

JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_KelmoreActivity_NotifyVersionUpdate(JNIEnv* env, jobject,
                                                                                        jstring version) {
    const std::string value = text(env, version);
    // strtof reads the leading number and ignores the rest: "2.4.1" gives 2.4. Null or a text
    // without a number gives 0, which is still marked as pending.
    const float number = std::strtof(value.c_str(), nullptr);
    std::lock_guard<std::mutex> lock(CGamePlayer::SharedValuesLock());
    g_version = number;
    g_versionPending = true;
}

JNIEXPORT jstring JNICALL Java_com_quenbrok_tarnwickHD_KelmoreActivity_GetLastServerIP(JNIEnv* env, jobject) {
    // The rendering thread reads the saved record again, which renews the module's copy; any thread answers it.
    if (engine::Director::shared()->isRenderingThread()) LoginNetModule::getSharedInstance()->GetLastSelectServer();
    std::string ip;
    {
        // Taken only after the saved record was read again: the mutex is not recursive, and
        // QGShareLastServerIp locks it too.
        std::lock_guard<std::mutex> lock(CGamePlayer::SharedValuesLock());
        if (!g_lastServerKnown) return nullptr;
        ip = g_lastServerIp;
    }
    // The Java string is made from the local copy, after the lock has been released.
    return JniHelper::newJavaString(env, ip);
}

// ---- com.quenbrok.tarnwickHD.UserDialog ----

JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_UserDialog_openUserInfoView(JNIEnv*, jobject, jint playerId) {
    LOGD("****open player info view****");
    CGamePlayer::GetInstance()->OpenOtherUserInfo(playerId);
}

JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_UserDialog_intoFarmScene(JNIEnv*, jobject, jint playerId) {
    LOGD("***into player farm***");
    CGamePlayer::GetInstance()->GotoOtherFarmScene(playerId);
}

JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_UserDialog_addFriend(JNIEnv*, jobject, jint playerId) {
    LOGD("***Add Friend***");
    // The friend module is used on the rendering thread only; the id is captured by value, so the
    // task needs nothing of this call.
    onRenderingThread([playerId] { FriendNetManage::GetsharedInstance()->AddFriend(playerId); });
}

// ---- com.quenbrok.tarnwickHD.GamePayInterface ----

JNIEXPORT jstring JNICALL Java_com_quenbrok_tarnwickHD_GamePayInterface_GetEmailLoginAccount(JNIEnv* env, jobject) {
    LOGD("***************** JNI GetEmailLoginAccount!!!!********************");
    std::string account;
    {
        // The lock covers just the copy; the Java string is built after it. Before any account was
        // shared the shell gets "".
        std::lock_guard<std::mutex> lock(CGamePlayer::SharedValuesLock());
        account = g_account;
    }
    return JniHelper::newJavaString(env, account);
}

// ---- com.vondu.MarketInterface.MarketInterface ----

JNIEXPORT void JNICALL Java_com_vondu_MarketInterface_MarketInterface_LoginCallBack(JNIEnv* env, jobject,
                                                                                    jstring userId, jstring userName,
                                                                                    jstring loginType) {
    // All three texts are converted before the lock, so the assignments below follow one another
    // without JNI calls between them.
    const std::string id = text(env, userId), name = text(env, userName), type = text(env, loginType);
    std::lock_guard<std::mutex> lock(CGamePlayer::SharedValuesLock());
    // The three values change under one lock, so a reader that holds it never sees the id of one
    // login with the name or type of another.
    AND_UserID = id;
    AND_UserName = name;
    AND_LoginType = type;
}

// ---- org.keslamt.utils.LoginHelper ----

JNIEXPORT void JNICALL Java_org_keslamt_utils_LoginHelper_BindAccountBack(JNIEnv* env, jobject, jstring accountId,
                                                                          jstring userName) {
    const std::string id = text(env, accountId), name = text(env, userName);
    {
        // The inner block ends the lock before the task is posted. On the rendering thread the
        // task runs at once, inside this call, and would otherwise run with the mutex held.
        std::lock_guard<std::mutex> lock(CGamePlayer::SharedValuesLock());
        ACCOUNT_BIND_USERID = id;
        ACCOUNT_BIND_USERNAME = name;
    }
    engine::log("account bind fb id=%s,username=%s,", id.c_str(), name.c_str());
    // Posted after the values are stored, so they are in place when the indicator starts. If the
    // task is dropped, the values remain.
    onRenderingThread([] { CustomIndicator::sharedInstance()->StartRunningWithoutText(); });
}

} // extern "C"
