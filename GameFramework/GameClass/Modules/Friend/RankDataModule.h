// The rankings service: one page of one ranking kind per HTTP GET on the selected server's web host
// ("http://<LOGIN_WEBNAME>/<path token>/rank/rank.php?p=<page>&t=<kind>&id=<own id>"), answered in JSON. The
// answer defines the table: a "menu" array of {key, value} gives the head (column key → title, in answer
// order), every other array gives rows (row index → dictionary of the head's keys plus "PlayID", "CoordinateX"
// and "CoordinateY", all texts, a missing member empty), "count" the page count, any other number the own rank
// and a text the update time (the last of several wins). A boolean, null or object member stops the reading,
// keeping what was read. At most 100 rows and 100 head keys are kept (a log line counts the rest); the window
// shows ten of each. Kind 0 is cached by page: an answer with the stored update time for a cached page
// leaves the cache alone; another replaces that page, the stored head and the time. Every answer reaches the
// waiting screen; a failed transfer (the HTTP layer's limits and status included) and an answer that is not JSON
// alert "获取列表失败", tell no one and change nothing. A screen that leaves withdraws (CancelDelegate): its request
// is canceled without waiting for its transfer, so no late answer reaches it and no frame stalls. The log shows an
// answer's size and start only. Rendering thread only.
#pragma once

#include <set>
#include <string>

#include "Engine/Node.h"
#include "Engine/Object.h"
#include "Framework/NetworkOperation/NetworkOperationDelegate.h"
#include "GameFramework/GameClass/Modules/Friend/RankItem.h"

namespace engine {
class Dictionary;
}
class RankDelegate;

class RankDataModule : public engine::Node, public NetworkOperationDelegate {
public:
    static RankDataModule* GetInstance();
    // The module when one exists, else null (made by nothing).
    static RankDataModule* ExistingInstance();
    static void DestoryIntance();

    void RequestRankList(RankDelegate* delegate, int page, RankItem kind);
    // The screen withdraws (only while it is the one waiting): its requests are stopped and dropped unreported, and
    // the busy indicator they hold stops. Returns at once: a transfer still running ends by itself, its answer
    // dropped.
    void CancelDelegate(RankDelegate* delegate);
    engine::Dictionary* GetRankPageData(int page) const;
    engine::Dictionary* GetRankHeadDic() const { return m_rankHeadDic.get(); }
    int GetMaxPage() const { return m_maxPage; }
    int GetPlayCurRank() const { return m_playCurRank; }
    std::string GetRankUpdateTime() const { return m_rankUpdateTime; }
    engine::Dictionary* GetLastHeadDic() const { return m_lastHeadDic.get(); }
    engine::Dictionary* GetLastPageDic() const { return m_lastPageDic.get(); }
    RankDelegate* GetRankDelegate() const { return m_rankDelegate; }

    // Reads an answer into the latest head and rows (and, kind 0, the cache); `parsed` (when given) tells whether
    // the text was JSON at all: one that is not changes nothing.
    bool RequestRankListSuccess(const std::string& text, bool* parsed = nullptr);
    void operationDidFinish(NetworkOperation* operation) override;
    void operationDidFail(NetworkOperation* operation) override;

    // The request's address for the host, page, kind and id; with `masked` the path token reads "***".
    static std::string rankUrl(const std::string& host, int page, int kind, int playerId, bool masked);

private:
    RankDataModule();
    // Requests still in the queue stop reporting to a module that goes.
    ~RankDataModule() override;

    RankDelegate* m_rankDelegate = nullptr;
    engine::RefPtr<engine::Dictionary> m_rankHeadDic;
    engine::RefPtr<engine::Dictionary> m_rankPageCache;
    engine::RefPtr<engine::Dictionary> m_lastHeadDic;
    engine::RefPtr<engine::Dictionary> m_lastPageDic;
    std::string m_rankUpdateTime;
    int m_reqPage = 0;
    int m_maxPage = 0;
    int m_playCurRank = 0;
    RankItem m_reqRankItem = RankItem_Lord;
    // The requests queued and not yet reported (the queue owns them and deletes each after its report).
    std::set<NetworkOperation*> m_operations;
};
