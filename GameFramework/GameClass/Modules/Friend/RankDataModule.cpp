/*
 * Fetches ranking pages over HTTP, parses their JSON into dictionaries of texts and hands these to
 * a single delegate. RequestRankList notes delegate, page and kind and queues an operation; its
 * end arrives at operationDidFinish, which parses the answer and tells the delegate, or turns to
 * operationDidFail if the text is not JSON. Every answer that parses replaces the last head and
 * page, and pages of the lord ranking can also enter a cache by page number. Running operations
 * stay in a set, so that cancelling or destroying the module can detach them.
 */
#include "GameFramework/GameClass/Modules/Friend/RankDataModule.h"

#include <cJSON.h>

#include <cmath>
#include <cstdio>

#include "BuildSecrets.h"
#include "Engine/Dictionary.h"
#include "Engine/Log.h"
#include "Engine/String.h"
#include "Framework/NetworkOperation/CCURLRequestManager.h"
#include "Framework/NetworkOperation/LogExcerpt.h"
#include "Framework/NetworkOperation/NetworkOperation.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Friend/RankDelegate.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"

namespace {

RankDataModule* g_instance = nullptr;

// A member's value as text: a text as it stands, a number as its decimal text (whole numbers without a
// fraction), anything else (null included) empty.
std::string textOf(const cJSON* node) {
    // A member missing from the object arrives here as null and becomes an empty text.
    if (!node) return std::string();
    if (cJSON_IsString(node) && node->valuestring) return node->valuestring;
    if (cJSON_IsNumber(node)) {
        const double value = node->valuedouble;
        char text[64];
        // 1200000 prints as "1200000", where %g would give "1.2e+06"; 12.5 takes the other branch
        // and prints "12.5". Below 1e15 a double holds whole numbers exactly, and the text fits
        // the buffer easily.
        if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
            std::snprintf(text, sizeof text, "%.0f", value);
        else
            std::snprintf(text, sizeof text, "%g", value);
        return text;
    }
    return std::string();
}

std::string memberText(const cJSON* object, const char* name) {
    return textOf(cJSON_GetObjectItemCaseSensitive(object, name));
}

// One answer is one page of the window's table of ten rows and ten columns; an answer far beyond that (many rows
// times many head keys, each row a text per key) is held to these bounds.
constexpr int kMaxRows = 100;
// Together with the three fixed fields of a row, the bounds allow at most 100 * 103 = 10300 texts
// for one answer.
constexpr int kMaxHeadKeys = 100;
// How much of an answer the log shows.
constexpr std::size_t kLoggedAnswerBytes = 160;

engine::Dictionary* freshDictionary() {
    return engine::Dictionary::create();
}

} // namespace

RankDataModule* RankDataModule::GetInstance() {
    if (!g_instance) g_instance = new RankDataModule();
    return g_instance;
}

RankDataModule* RankDataModule::ExistingInstance() {
    return g_instance;
}

void RankDataModule::DestoryIntance() {
    // The module is released, not deleted, so it lives on while another reference to it is held.
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

RankDataModule::RankDataModule()
    : m_rankHeadDic(freshDictionary()), m_rankPageCache(freshDictionary()), m_lastHeadDic(freshDictionary()),
      m_lastPageDic(freshDictionary()) {}

RankDataModule::~RankDataModule() {
    // Operations may still be running and would call back into a destroyed module; they are
    // detached here, not freed.
    for (NetworkOperation* operation : m_operations)
        operation->setDelegate(nullptr);
}

std::string RankDataModule::rankUrl(const std::string& host, int page, int kind, int playerId, bool masked) {
    // The host has to come without scheme or trailing slash. Page 2, kind 1 and player 77 end in
    // p=2&t=1&id=77. The masked form exists for the log, which must not show the path token.
    return "http://" + host + "/" + (masked ? std::string("***") : std::string(GAME_SECRET_WEB_PATH_TOKEN)) +
           "/rank/rank.php?p=" + std::to_string(page) + "&t=" + std::to_string(kind) +
           "&id=" + std::to_string(playerId);
}

void RankDataModule::RequestRankList(RankDelegate* delegate, int page, RankItem kind) {
    // These three are noted before the operation is queued, because the answer handling reads
    // them.
    m_rankDelegate = delegate;
    m_reqPage = page;
    m_reqRankItem = kind;
    const int own = GeneralDataManage::GetIntance() ? GeneralDataManage::GetIntance()->GetPlayID() : 0;
    // Built as a growing text: the host comes from the server list and may be long.
    engine::log("url:%s", rankUrl(LOGIN_WEBNAME, page, kind, own, true).c_str());
    auto* operation = new NetworkOperation(rankUrl(LOGIN_WEBNAME, page, kind, own, false));
    // Delegate and set entry are in place before the operation is queued, so its end finds both.
    operation->setDelegate(this);
    m_operations.insert(operation);
    CCURLRequestManager::SharedInstance()->addNetworkOperation(operation);
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
}

void RankDataModule::CancelDelegate(RankDelegate* delegate) {
    // A window whose place another has taken must not stop the newer one's requests. Null is
    // refused because it would match an empty slot.
    if (m_rankDelegate != delegate || !delegate) return;
    m_rankDelegate = nullptr;
    // With no request running the indicator is left alone, since it may be turning for something
    // else.
    if (m_operations.empty()) return;
    // Its requests end unreported (the queue frees them at its next tick) and their indicator goes.
    for (NetworkOperation* operation : m_operations)
        operation->stop();
    m_operations.clear();
    if (CustomIndicator* indicator = CustomIndicator::existingInstance()) indicator->StopRunning();
}

engine::Dictionary* RankDataModule::GetRankPageData(int page) const {
    // Null for a page that was not cached. The key is cast to long exactly as when the page is
    // stored, so both use the same kind of key.
    return dynamic_cast<engine::Dictionary*>(m_rankPageCache->objectForKey(static_cast<long>(page)));
}

// The result says whether the answer brought new, fully read data; `parsed` says only whether it
// was JSON. An unchanged lord page gives false with `parsed` true.
bool RankDataModule::RequestRankListSuccess(const std::string& text, bool* parsed) {
    cJSON* root = cJSON_Parse(text.c_str());
    if (parsed) *parsed = root != nullptr;
    // An answer that does not parse (cut, an error page) changes nothing.
    if (!root) return false;
    m_lastHeadDic.reset(freshDictionary());
    m_lastPageDic.reset(freshDictionary());
    // The index runs on across all arrays other than "menu", so the rows of a second array follow
    // those of the first.
    long rowIndex = 0;
    long droppedRows = 0;
    long droppedKeys = 0;
    std::string updateTime;
    // Frees the tree and logs what the bounds left out.
    auto finish = [&](bool read) {
        // Every exit after a successful parse must pass through here once. Names and values point
        // into the tree, so nothing of it may be used afterwards; updateTime is a copy for that
        // reason.
        cJSON_Delete(root);
        if (droppedRows > 0 || droppedKeys > 0)
            engine::log("RankDataModule: %ld rows past the first %d and %ld head keys past the first %d are dropped",
                        droppedRows, kMaxRows, droppedKeys, kMaxHeadKeys);
        return read;
    };
    engine::Dictionary* head = m_lastHeadDic.get();
    // Members are taken in the order of the text. "menu" has to precede the rows, because a row is
    // filled from the head keys known at that moment.
    for (const cJSON* member = root->child; member; member = member->next) {
        const char* name = member->string ? member->string : "";
        if (cJSON_IsArray(member)) {
            const bool isMenu = std::string(name) == "menu";
            for (const cJSON* element = member->child; element; element = element->next) {
                // An element that is no object ends the reading; rows already stored in the last
                // page stay there.
                if (!cJSON_IsObject(element)) {
                    engine::log("排行列表为空");
                    return finish(false);
                }
                if (isMenu) {
                    const std::string key = memberText(element, "key");
                    // Only a new key counts against the bound: with 100 keys held, a 101st is
                    // dropped, while a repeated one still replaces its value.
                    if (static_cast<int>(head->count()) >= kMaxHeadKeys && !head->objectForKey(key)) {
                        ++droppedKeys;
                        continue;
                    }
                    head->setObject(engine::String::create(memberText(element, "value")), key);
                    continue;
                }
                if (rowIndex >= kMaxRows) {
                    // The loop goes on only to count: of 130 rows, 0 to 99 are kept and 30 are
                    // reported as dropped.
                    ++droppedRows;
                    continue;
                }
                engine::Dictionary* row = freshDictionary();
                // A row gets an entry for every head key, empty where the element lacks it, so
                // lookups by column need no test for a missing member.
                for (const std::string& key : head->keys())
                    row->setObject(engine::String::create(memberText(element, key.c_str())), key);
                // These three are stored even when the menu has no column for them.
                for (const char* fixed : {"PlayID", "CoordinateX", "CoordinateY"})
                    row->setObject(engine::String::create(memberText(element, fixed)), fixed);
                m_lastPageDic->setObject(row, rowIndex++);
            }
        } else if (cJSON_IsNumber(member)) {
            // Only "count" is matched by name; a number under another name is taken as the own
            // rank, the last one winning.
            if (std::string(name) == "count")
                m_maxPage = IntegerPart(member->valuedouble);
            else
                m_playCurRank = IntegerPart(member->valuedouble);
        } else if (cJSON_IsString(member)) {
            // The name is not looked at: the last text member becomes the update time.
            updateTime = member->valuestring ? member->valuestring : "";
        } else {
            return finish(false);
        }
    }
    finish(true);
    // Other kinds end here, so the page cache holds lord pages alone.
    if (m_reqRankItem != RankItem_Lord) return true;
    // A page is new when it is not cached yet or the time differs from the one last kept; only
    // then do page, head and time change, and they change together.
    if (GetRankPageData(m_reqPage) && updateTime == m_rankUpdateTime) return false;
    // Later answers put fresh dictionaries into m_lastPageDic instead of emptying this one, so the
    // cached page keeps its rows.
    m_rankPageCache->setObject(m_lastPageDic.get(), static_cast<long>(m_reqPage));
    m_rankHeadDic = m_lastHeadDic;
    m_rankUpdateTime = updateTime;
    return true;
}

void RankDataModule::operationDidFinish(NetworkOperation* operation) {
    const std::string response = operation ? operation->getResponse() : std::string();
    // The answer may be megabytes: its size and its start are enough for the log.
    engine::log("请求排行榜数据成功返回:%s", logExcerpt(response, kLoggedAnswerBytes).c_str());
    bool parsed = false;
    // The result is left unused: an unchanged page is still shown from the last dictionaries. A
    // null operation yields an empty text, which does not parse and so fails below.
    RequestRankListSuccess(response, &parsed);
    if (!parsed) {
        engine::log("RankDataModule: the answer is not JSON; the request fails");
        // The failure path removes the operation and stops the indicator itself, hence the return
        // right after it.
        operationDidFail(operation);
        return;
    }
    m_operations.erase(operation);
    CustomIndicator::sharedInstance()->StopRunning();
    engine::log("解析json数据成功， 即将载入界面...");
    // The delegate comes last, when the operation is gone and the indicator stopped, so a new
    // request started from this call keeps its own indicator. The slot is null after a cancel.
    if (m_rankDelegate) m_rankDelegate->requestSuccexx(m_lastHeadDic.get(), m_lastPageDic.get());
}

void RankDataModule::operationDidFail(NetworkOperation* operation) {
    // The delegate is not told of a failure; the player sees the alert instead.
    m_operations.erase(operation);
    CustomIndicator::sharedInstance()->StopRunning();
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(
        CCLocalizedString::SharedIntance()->GetCCLocalizedString("获取列表失败", ""), 1);
}
