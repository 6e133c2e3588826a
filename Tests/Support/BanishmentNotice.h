// The server's banishment notice (4110/49: the level-up view under tag 54 at z 100, its buttons at -129) pushed over
// whatever the scene shows, as a window opened above the others, and its OK ("迁城") tapped through the touch
// dispatcher once it has slid in. The relocation it asks for sends two requests.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

class EngineDriver;

// Delivers the push, runs a dispatch frame, lets the notice slide in, taps its OK and gives the requests sent by name,
// in order; the notice is closed afterwards. Fails the test, giving nothing, when no notice came.
std::vector<std::string> tapBanishmentNoticeOk(EngineDriver& driver);

} // namespace testing_support
