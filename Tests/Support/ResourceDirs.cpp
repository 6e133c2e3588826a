/*
 * Swaps the engine's shared file settings for temporary ones and puts the old ones back on
 * destruction. As the settings are global, objects that overlap must end in the reverse order of
 * their creation.
 */
#include "Tests/Support/ResourceDirs.h"

#include "Engine/FileUtils.h"

namespace testing_support {

ResourceDirs::ResourceDirs() {
    engine::FileUtils* files = engine::FileUtils::shared();
    m_previousRoot = files->getResourceRoot();
    m_previousWritable = files->getWritablePath();
    m_previousSearchPaths = files->getSearchPaths();
    files->setResourceRoot(root());
    files->setWritablePath(writable());
    files->removeAllSearchPaths();
}

// The members are destroyed after this body, so the engine has let go of both directories by then.
ResourceDirs::~ResourceDirs() {
    engine::FileUtils* files = engine::FileUtils::shared();
    files->setResourceRoot(m_previousRoot);
    files->setWritablePath(m_previousWritable);
    files->setSearchPaths(m_previousSearchPaths);
}

std::string ResourceDirs::addResource(const std::string& relative, const std::string& contents) const {
    return m_root.write(relative, contents);
}

std::string ResourceDirs::addWritable(const std::string& relative, const std::string& contents) const {
    return m_writable.write(relative, contents);
}

} // namespace testing_support
