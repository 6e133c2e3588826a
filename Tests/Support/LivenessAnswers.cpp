/*
 * Turns task and gift records into a writer that fills a message body with them. The field order
 * and widths written here form the layout that the reader must follow, so both have to change
 * together. The two optional counts change what is announced, not which records are written from a
 * list.
 */
#include "Tests/Support/LivenessAnswers.h"

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"

namespace testing_support {

BodyWriter livenessSnapshot(int liveness, std::vector<LivenessTaskRecord> tasks, std::vector<LivenessGiftRecord> gifts,
                            int taskCount, int giftCount) {
    // Captures by copy, so the writer can run after the caller's arguments are gone.
    return [=](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(liveness);
        // With two tasks, a taskCount of 5 announces 5 but writes two records; -1 announces 2.
        m.WriteShort(static_cast<short>(taskCount < 0 ? static_cast<int>(tasks.size()) : taskCount));
        for (const LivenessTaskRecord& t : tasks) {
            m.WriteInt(t.id);
            m.WriteShort(static_cast<short>(t.cur));
            m.WriteShort(static_cast<short>(t.points));
            m.WriteByte(static_cast<char>(t.complete));
            m.WriteShort(static_cast<short>(t.need));
        }
        // Ends the body here, so giftCount has no effect once taskCount is announced.
        if (taskCount >= 0) return;
        m.WriteShort(static_cast<short>(giftCount < 0 ? static_cast<int>(gifts.size()) : giftCount));
        for (const LivenessGiftRecord& g : gifts) {
            m.WriteInt(g.id);
            m.WriteShort(static_cast<short>(g.need));
            m.WriteByte(static_cast<char>(g.claimed));
            m.WriteShort(static_cast<short>(g.awards.size()));
            for (auto [good, count] : g.awards) {
                m.WriteInt(good);
                m.WriteInt(count);
            }
        }
    };
}

} // namespace testing_support
