// Where the game's files are: a resource root holding the packaged files, search paths below it, and a
// writable directory for everything the game saves. A file in the writable directory takes the place of the
// packaged file of the same relative name, which is how unpacked resource updates replace packaged ones.
// Resolution order for a relative name: writable directory, each search path in order, the root. Every
// directory is kept ending with "/". Reads are whole-file, binary and bounded by kMaxFileSize; writes replace
// the file atomically (a new file renamed over the old), so a failed write never leaves a truncated one.
// Safe to call from any thread.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    // Files larger than this are refused by the reads (and logged).
    static constexpr std::size_t kMaxFileSize = 256u * 1024u * 1024u;

    static FileUtils* shared();

    // Both default to the current directory.
    void setResourceRoot(const std::string& dir);
    std::string getResourceRoot() const;
    void setWritablePath(const std::string& dir);
    std::string getWritablePath() const;

    // Search paths are relative to the resource root unless absolute; a path already present is not added again.
    void addSearchPath(const std::string& path);
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths() const;
    void removeAllSearchPaths();

    // An absolute name as is; otherwise the first existing file of the resolution order, or the root-based
    // path when none exists (so a later open fails and logs).
    std::string fullPathForFilename(const std::string& name) const;

    // True for an existing regular file. A relative name is resolved first, as by fullPathForFilename.
    bool isFileExist(const std::string& path) const;
    // The whole file in `out` (binary). False, with `out` empty and a log line, when it cannot be read.
    // A relative name is resolved first.
    bool getFileData(const std::string& path, std::string& out) const;
    // The whole file, or "" when it cannot be read.
    std::string getFileData(const std::string& path) const;
    // Creates or replaces the file; a relative path is taken below the writable directory. False, with a log
    // line, when the file cannot be written (the directory must exist). The new contents go to a temporary file
    // "<name>.tmp.<pid>.<n>" beside it first; such files that a process which no longer exists left there (it
    // ended in the middle of a write) are removed, with a log line, at the next write of the file.
    bool writeFileData(const std::string& path, const std::string& data) const;
    // Removes, with a log line each, the temporary files "<name>.tmp.<pid>.<n>" beside the file at the full path that
    // a process which no longer exists left there, in the middle of a write: writeFileData does so at every write,
    // and whatever puts a file in place by other means (an unpack's rename) does it too.
    static void removeLeftTemporaries(const std::string& fullPath);

private:
    FileUtils();
    static std::string asDirectory(const std::string& dir);

    mutable std::mutex m_mutex;
    std::string m_resourceRoot;
    std::string m_writablePath;
    std::vector<std::string> m_searchPaths;
};

} // namespace engine
