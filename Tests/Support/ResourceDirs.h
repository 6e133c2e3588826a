// Points the engine's files at two fresh temporary directories for the life of a test: a resource root for
// the packaged files and a writable directory, with no search paths. The previous root, writable directory
// and search paths come back at the end.
#pragma once

#include <string>
#include <vector>

#include "Tests/Support/TempDir.h"

namespace testing_support {

class ResourceDirs {
public:
    ResourceDirs();
    ~ResourceDirs();
    ResourceDirs(const ResourceDirs&) = delete;
    ResourceDirs& operator=(const ResourceDirs&) = delete;

    // Both end with "/".
    const std::string& root() const { return m_root.path(); }
    const std::string& writable() const { return m_writable.path(); }
    // Writes a packaged file below the root, or a file below the writable directory; returns its full path.
    std::string addResource(const std::string& relative, const std::string& contents) const;
    std::string addWritable(const std::string& relative, const std::string& contents) const;

private:
    TempDir m_root;
    TempDir m_writable;
    std::string m_previousRoot;
    std::string m_previousWritable;
    std::vector<std::string> m_previousSearchPaths;
};

} // namespace testing_support
