// The game's web transfer limits shortened for one test, put back when it goes: an answer slower than 64 bytes a
// second for a second fails (a stall ends within a second or two instead of half a minute); a test may change
// more of `limits()` meanwhile.
#pragma once

#include "Framework/NetworkOperation/TransferLimits.h"

namespace testing_support {

class ShortTransferLimits {
public:
    ShortTransferLimits() : m_saved(transferLimits()) {
        transferLimits().lowSpeedBytes = 64;
        transferLimits().lowSpeedSeconds = 1;
    }
    ~ShortTransferLimits() { transferLimits() = m_saved; }
    ShortTransferLimits(const ShortTransferLimits&) = delete;
    ShortTransferLimits& operator=(const ShortTransferLimits&) = delete;

    static TransferLimits& limits() { return transferLimits(); }
    const TransferLimits& saved() const { return m_saved; }

private:
    const TransferLimits m_saved;
};

} // namespace testing_support
