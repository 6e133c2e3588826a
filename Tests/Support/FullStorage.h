// The device's storage has no room for an unpack while a FullStorage lives: the unpack's free-space figure reads 0
// (UnpackLimits::freeSpace), so every archive that holds a file fails to unpack before it writes anything. The
// limits are put back as they were at the end.
#pragma once

#include <string>

#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"

namespace testing_support {

class FullStorage {
public:
    FullStorage() : m_saved(unpackLimits()) {
        unpackLimits().freeSpace = [](const std::string&) { return 0ULL; };
    }
    ~FullStorage() { unpackLimits() = m_saved; }
    FullStorage(const FullStorage&) = delete;
    FullStorage& operator=(const FullStorage&) = delete;

private:
    UnpackLimits m_saved;
};

} // namespace testing_support
