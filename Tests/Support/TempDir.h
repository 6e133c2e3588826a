// A fresh directory under the system's temporary directory, removed with everything in it at the end.
#pragma once

#include <string>

namespace testing_support {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The directory's path, ending with "/".
    const std::string& path() const { return m_path; }
    std::string file(const std::string& relative) const { return m_path + relative; }
    // Writes a file (creating its directories) and returns its full path.
    std::string write(const std::string& relative, const std::string& contents) const;
    static std::string read(const std::string& fullPath);

private:
    std::string m_path;
};

} // namespace testing_support
