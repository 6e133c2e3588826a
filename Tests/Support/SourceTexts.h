// The game's own sources as the tests read them: every C++ file (.cpp, .h) below a folder of the checkout.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "TestPaths.h"

namespace testing_support {

// Calls `each` with the file name and the whole text of every C++ file below the folder (relative to the checkout).
inline void forEachSource(const std::string& folder,
                          const std::function<void(const std::string& file, const std::string& text)>& each) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(GAME_TEST_SOURCE_DIR) / folder)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        each(entry.path().filename().string(), text.str());
    }
}

} // namespace testing_support
