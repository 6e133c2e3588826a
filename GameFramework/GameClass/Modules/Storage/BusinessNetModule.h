// The trade runs' net module (command group 4111): one instance for the process, registered with the socket
// manager only while the market window exists (it calls IntoDealNetCommand when it builds its view and
// LeaveNetCommand when it closes), so answers count only in that time. Requests carry the own player id as target
// and start the busy indicator; each answer handler stops it.
//   1 → i16 n, n × i32 player id in the order chosen, i32 the run's length in seconds worked out here;
//   2 ← u8 result (1 started), then the start date "%Y-%m-%d %H:%M:%S": the pending run becomes current and one
//       action point is spent; the market window (tag 10) is told.
//   3 → empty; 4 ← u8 result (1 cancelled): the run stops, its seconds frozen, nothing paid back.
// A refused start, or one with no start pending, shows "跑商失败,行动力不够!"; a refused cancellation "当前没有跑商!".
// A success cut short is logged and not applied. Other groups and actions are ignored.
#pragma once

#include <vector>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

struct BusinessInfo;

class BusinessNetModule : public NetModuleBase {
public:
    static constexpr unsigned short kCommand = 4111;

    // The module, created at the first call.
    static BusinessNetModule* GetsharedInstance();
    static void DestroyInstance();
    ~BusinessNetModule() override;

    // Forgets the pending run.
    void InitData();
    void cmdHandle(CommandMessage* message) override;

    void CTS_StartBusiness(const std::vector<int>* playerIds);
    void CTS_CancelBusiness();
    void STC_StartBusinessBack(CommandMessage* message);
    void STC_CancelBusinessBack(CommandMessage* message);

    // The run of the last start request, until a success answer hands it over.
    const BusinessInfo* getPendingBusiness() const { return m_pending; }

private:
    BusinessInfo* m_pending = nullptr;
};
