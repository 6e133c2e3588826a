#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <unzip.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Array.h"
#include "Engine/AudioEngine.h"
#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/FileUtils.h"
#include "Engine/LabelTTF.h"
#include "Engine/Log.h"
#include "Engine/Node.h"
#include "Engine/PropertyList.h"
#include "Engine/ScrollView.h"
#include "Engine/Set.h"
#include "Engine/String.h"
#include "Engine/UserDefault.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/GeneralClass/ZipEntryReader.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "Platform/Android/JniCallJava.h"

bool isOpenSound = false;
bool isOpenBGM = false;
bool isOpenHelp = false;
int login_type = 0;

// --- sound and music ---

void playWAV(const char* file) {
    if (!isOpenSound || !file) return;
    engine::AudioEngine::shared()->playEffect(file, false);
}

void stopWAV(const char*) {}

void playMp3(const char* file, const char*) {
    engine::log("playmusic1111");
    if (!isOpenBGM) {
        engine::log("playmusic2222");
        return;
    }
    engine::log("playmusic3333");
    if (file) {
        engine::AudioEngine* audio = engine::AudioEngine::shared();
        audio->preloadBackgroundMusic(file);
        audio->playBackgroundMusic(file, true);
    }
    engine::log("playmusic4444");
}

void stopBGMusic() {
    engine::AudioEngine::shared()->pauseBackgroundMusic();
}

void writeSoundData(bool sound) {
    GameRecordModule* records = GameRecordModule::SharedIntance();
    engine::Dictionary* settings = records->getGameSettings();
    if (!settings) return;
    const auto boolean = [](bool on) {
        return engine::String::createWithKind(on ? "true" : "false", engine::String::Kind::Boolean);
    };
    settings->setObject(boolean(sound), "sound");
    settings->setObject(boolean(isOpenBGM), "BGMusic");
    records->saveGameSettings();
}

void readSoundData() {
    engine::Dictionary* settings = GameRecordModule::SharedIntance()->getGameSettings();
    if (!settings || settings->count() == 0) return;
    isOpenSound = settings->valueForKey("sound")->boolValue();
    isOpenBGM = settings->valueForKey("BGMusic")->boolValue();
}

// --- files ---

std::string lastPathComponent(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string GetFileFullPath(const std::string& path) {
    engine::FileUtils* files = engine::FileUtils::shared();
    std::string writableCopy = files->getWritablePath() + lastPathComponent(path);
    if (files->isFileExist(writableCopy)) return writableCopy;
    return files->fullPathForFilename(path);
}

bool createDirectory(const std::string& path) {
    mode_t previous = ::umask(0);
    int result = ::mkdir(path.c_str(), 0777);
    int error = errno;
    ::umask(previous);
    return result == 0 || error == EEXIST;
}

namespace {

// Reads the packaged file into `data` (empty when it cannot be read) and copies it to the destination when it has
// any bytes; false when nothing was written.
bool copyPackagedFile(const std::string& name, const std::string& destination, std::string& data) {
    engine::FileUtils* files = engine::FileUtils::shared();
    return files->getFileData(name, data) && !data.empty() && files->writeFileData(destination, data);
}

// Whether anything (readable or not) stands at the path.
bool somethingAt(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

} // namespace

std::string copyFileToWriteablePath(const std::string& name, bool overwrite) {
    std::string destination = engine::FileUtils::shared()->getWritablePath() + lastPathComponent(name);
    bool exists = false;
    if (std::FILE* probe = std::fopen(destination.c_str(), "rb")) {
        exists = true;
        std::fclose(probe);
    }
    std::string data;
    if (!exists || overwrite) copyPackagedFile(name, destination, data);
    return destination;
}

// --- records ---

bool keepUnreadableAside(const std::string& path) {
    const std::string aside = path + kUnreadableSuffix;
    if (std::rename(path.c_str(), aside.c_str()) == 0) return true;
    engine::log("can not keep %s aside as %s: %s", path.c_str(), aside.c_str(), std::strerror(errno));
    return false;
}

namespace {

// The working copy made from the packaged file, and read. When the storage refuses it, the packaged copy is read as
// it is: the record holds the shipped contents, and a later save, or a later start with room, writes it. Null when
// there is no packaged copy, or it does not read.
engine::Dictionary* freshCopy(const std::string& packagedName, const std::string& name, const std::string& path) {
    std::string data;
    if (copyPackagedFile(packagedName, path, data)) return engine::dictionaryWithContentsOfFile(path);
    engine::Dictionary* record = data.empty() ? nullptr : engine::dictionaryWithContentsOfData(data);
    if (record)
        engine::log("record %s: the working copy can not be written; the packaged copy is read as it is", name.c_str());
    return record;
}

} // namespace

engine::Dictionary* loadRecordFile(const std::string& packagedName, const std::string& fileName) {
    const std::string name = fileName.empty() ? lastPathComponent(packagedName) : fileName;
    const std::string path = engine::FileUtils::shared()->getWritablePath() + name;
    if (!somethingAt(path)) {
        if (engine::Dictionary* record = freshCopy(packagedName, name, path)) return record;
    } else {
        if (engine::Dictionary* record = engine::dictionaryWithContentsOfFile(path)) return record;
        // The player's file is kept whole, never written over: the next save would replace it.
        if (!keepUnreadableAside(path)) {
            engine::log("record %s can not be read and stays as it is; starting empty", name.c_str());
            return nullptr;
        }
        engine::log("record %s can not be read: kept aside as %s%s, the packaged copy is taken again", name.c_str(),
                    name.c_str(), kUnreadableSuffix);
        if (engine::Dictionary* record = freshCopy(packagedName, name, path)) return record;
    }
    engine::log("record %s: no readable packaged copy; starting empty", name.c_str());
    return nullptr;
}

// --- archives ---

UnpackLimits& unpackLimits() {
    static UnpackLimits limits;
    return limits;
}

namespace {

// Entry names longer than this are refused rather than cut short into another name.
constexpr uLong kMaxEntryName = 512;
constexpr unsigned kCopyChunk = 8192;
// The directory of the writable directory where an unpack writes its files before they are moved into place.
const char* const kStagingName = ".unpacking";

// The player's own records and the settings kept in the writable directory, which no archive may replace: the game
// settings, saved logins and server list, the novice guide's progress (the shared record of earlier versions, and
// each account's), the recent chat partners, the engine's stored settings, and the resource update's own version
// file.
const char* const kRecordNames[] = {"GameSetting.plist", "LoginInfoSet.plist", "ServerList.plist",
                                    "Wizard_save.plist", "RecentChatID.plist", engine::UserDefault::kFileName,
                                    "UpdatePackage.plist"};
const char* const kAccountGuideRecordPrefix = "Wizard_save_";
const char* const kRecordSuffix = ".plist";

bool sameNameIgnoringCase(const std::string& a, const char* b) {
    const size_t length = std::strlen(b);
    if (a.size() != length) return false;
    for (size_t i = 0; i < length; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The components of an entry name without empty and "." ones ("./a//b/" gives a, b).
std::vector<std::string> nameComponents(const std::string& name) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (start <= name.size()) {
        std::string::size_type end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(start, end - start);
        if (!part.empty() && part != ".") parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

// Whether the entry (file or directory) takes the name of one of the player's records, at any depth and in any
// letter case (so that no record can be shadowed on a file system that ignores case either).
bool namesARecord(const std::vector<std::string>& parts) {
    if (parts.empty()) return false;
    for (const char* record : kRecordNames)
        if (sameNameIgnoringCase(parts.back(), record)) return true;
    // The novice guide's progress of each account, "Wizard_save_<server>_<player>.plist".
    const std::string& name = parts.back();
    const size_t prefix = std::strlen(kAccountGuideRecordPrefix), suffix = std::strlen(kRecordSuffix);
    return name.size() >= prefix + suffix && sameNameIgnoringCase(name.substr(0, prefix), kAccountGuideRecordPrefix) &&
           sameNameIgnoringCase(name.substr(name.size() - suffix), kRecordSuffix);
}

// Reads the current entry's information (its sizes in 64 bits whatever the platform, as zip64 declares them) and
// name; false on a read failure.
bool currentEntry(unzFile zip, unz_file_info64& info, std::vector<char>& name) {
    name.assign(kMaxEntryName + 1, '\0');
    if (unzGetCurrentFileInfo64(zip, &info, name.data(), kMaxEntryName, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    name[info.size_filename < kMaxEntryName ? info.size_filename : kMaxEntryName] = '\0';
    return true;
}

bool isDirectoryEntry(const char* name) {
    const size_t length = std::char_traits<char>::length(name);
    return length > 0 && name[length - 1] == '/';
}

// Walks every entry once and refuses the archive at the first name that could write outside the writable
// directory, replace one of the player's records or reach the unpack's own place, or when the sizes the entries
// declare already pass `bound`. Logs as the unpack does for read failures.
bool allEntriesAcceptable(unzFile zip, const std::string& zipPath, uLong entries, unsigned long long bound) {
    unz_file_info64 info;
    std::vector<char> name;
    unsigned long long declared = 0;
    for (uLong i = 0; i < entries; ++i) {
        if (!currentEntry(zip, info, name)) {
            engine::log("can not read file info");
            return false;
        }
        if (info.size_filename > kMaxEntryName || !isSafeArchiveEntryName(name.data())) {
            engine::log("refusing zip file %s: entry %s names a place outside the writable directory", zipPath.c_str(),
                        name.data());
            return false;
        }
        const std::vector<std::string> parts = nameComponents(name.data());
        if (namesARecord(parts)) {
            engine::log("refusing zip file %s: entry %s names one of the player's records", zipPath.c_str(),
                        name.data());
            return false;
        }
        if (!parts.empty() && parts.front() == kStagingName) {
            engine::log("refusing zip file %s: entry %s names the unpacking's own directory", zipPath.c_str(),
                        name.data());
            return false;
        }
        if (!isDirectoryEntry(name.data()) && !addDeclaredSize(declared, info.uncompressed_size, bound)) {
            engine::log("refusing zip file %s: its entries declare more than the %llu bytes it may unpack to",
                        zipPath.c_str(), bound);
            return false;
        }
        if (i + 1 < entries && unzGoToNextFile(zip) != UNZ_OK) {
            engine::log("can not read next file");
            return false;
        }
    }
    return entries == 0 || unzGoToFirstFile(zip) == UNZ_OK;
}

unsigned long long freeBytesOf(const std::string& directory) {
    if (unpackLimits().freeSpace) return unpackLimits().freeSpace(directory);
    struct statvfs stats;
    // Unknown free space bounds nothing here; a write that finds the disk full still fails the unpack.
    if (::statvfs(directory.c_str(), &stats) != 0) return ULLONG_MAX;
    return static_cast<unsigned long long>(stats.f_bavail) * stats.f_frsize;
}

bool isDirectory(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// One unpack's writes: the files are written into the staging directory and moved to their targets only when every
// entry has been read whole and checked; directories are made in place. Whatever has not been moved is removed
// again, and so are the directories this unpack made, so a failed unpack leaves nothing of the archive behind.
class UnpackJob {
public:
    UnpackJob(const std::string& root, unsigned long long bound)
        : m_root(root), m_staging(root + kStagingName + "/"), m_bound(bound) {}
    ~UnpackJob() { discard(); }

    bool begin() {
        clearStaging();
        if (createDirectory(m_root + kStagingName)) return true;
        engine::log("can not create directory %s", (m_root + kStagingName).c_str());
        return false;
    }

    bool makeDirectory(const std::string& target) {
        const bool existed = isDirectory(target);
        if (!createDirectory(target)) {
            engine::log("can not create directory %s", target.c_str());
            return false;
        }
        if (!existed) m_made.push_back(target);
        return true;
    }

    // Copies the open entry into a staged file for the target; false (logged) on a failure.
    bool stageFile(ZipEntryReader& entry, const char* entryName, const std::string& target, const std::string& key) {
        // A file goes only where its directory is (one the archive listed before it, or one already there), and never
        // in place of a directory.
        const std::string::size_type slash = target.rfind('/');
        if ((slash != std::string::npos && slash + 1 > m_root.size() && !isDirectory(target.substr(0, slash))) ||
            isDirectory(target)) {
            engine::log("can not open destination file %s", target.c_str());
            return false;
        }
        // An entry repeating an earlier one's name takes its staged file: the last one wins, as in place.
        const auto found = m_byKey.emplace(key, m_files.size());
        if (found.second) m_files.push_back(Staged{m_staging + std::to_string(m_files.size()), target});
        const Staged& staged = m_files[found.first->second];
        std::FILE* out = std::fopen(staged.temp.c_str(), "wb");
        if (!out) {
            engine::log("can not open destination file %s", target.c_str());
            return false;
        }
        std::vector<char> buffer(kCopyChunk);
        bool ok = true;
        for (;;) {
            int read = entry.read(buffer.data(), kCopyChunk);
            if (read < 0) {
                engine::log("can not read zip file %s, error code is %d", entryName, read);
                ok = false;
                break;
            }
            if (read == 0) break;
            const size_t n = static_cast<size_t>(read);
            if (n > m_bound - m_written) {
                engine::log("can not unpack %s: the archive unpacks to more than the %llu bytes it may take",
                            entryName, m_bound);
                ok = false;
                break;
            }
            if (std::fwrite(buffer.data(), 1, n, out) != n) {
                engine::log("can not write destination file %s", target.c_str());
                ok = false;
                break;
            }
            m_written += n;
        }
        // On the storage before anything claims it: the move into place, then the record of a resource update.
        if (ok && (std::fflush(out) != 0 || ::fsync(::fileno(out)) != 0)) {
            engine::log("can not write destination file %s", target.c_str());
            ok = false;
        }
        if (std::fclose(out) != 0 && ok) {
            engine::log("can not write destination file %s", target.c_str());
            ok = false;
        }
        return ok;
    }

    // Moves every staged file to its target, all or nothing: the file a target replaces is kept in the staging
    // directory until every move has succeeded. When one cannot be moved (logged), the files moved so far are taken
    // out again and the old ones put back, and false is returned.
    bool commit() {
        for (size_t i = 0; i < m_files.size(); ++i) {
            Staged& file = m_files[i];
            if (!moveIntoPlace(file, m_staging + "old" + std::to_string(i))) {
                engine::log("can not move the unpacked file into place: %s", file.target.c_str());
                rollBack(i);
                return false;
            }
        }
        if (!flushDirectories()) {
            rollBack(m_files.size() - 1);
            return false;
        }
        for (const Staged& file : m_files) {
            if (file.keptOld) std::remove(file.old.c_str());
            // What a write of the file that never ended left beside it goes, as at the file's next write.
            engine::FileUtils::removeLeftTemporaries(file.target);
        }
        m_made.clear();
        return true;
    }

private:
    struct Staged {
        std::string temp;
        std::string target;
        bool moved = false;
        // The target's earlier file, while it is kept aside.
        std::string old = {};
        bool keptOld = false;
    };

    // Keeps the target's file (when there is one) under `old`, then renames the staged file over the target: the
    // target holds the old file or the new one at every moment. A directory is never replaced.
    static bool moveIntoPlace(Staged& file, const std::string& old) {
        if (isDirectory(file.target)) return false;
        struct stat info;
        if (::lstat(file.target.c_str(), &info) == 0) {
            if (!keepOld(file.target, old)) return false;
            file.old = old;
            file.keptOld = true;
            if (!stepDone(file.target)) return false;
        }
        if (std::rename(file.temp.c_str(), file.target.c_str()) != 0) return false;
        file.moved = true;
        return stepDone(file.target);
    }

    // A hard link to the target's file, or a copy of it where the file system refuses the link.
    static bool keepOld(const std::string& target, const std::string& old) {
        int (*const makeLink)(const char*, const char*) = unpackLimits().link ? unpackLimits().link : &::link;
        if (makeLink(target.c_str(), old.c_str()) == 0) return true;
        engine::log("can not link %s to keep it (%s): it is copied", target.c_str(), std::strerror(errno));
        return copyFile(target, old);
    }

    static bool copyFile(const std::string& from, const std::string& to) {
        std::FILE* in = std::fopen(from.c_str(), "rb");
        if (!in) return false;
        std::FILE* out = std::fopen(to.c_str(), "wb");
        bool ok = out != nullptr;
        std::vector<char> buffer(kCopyChunk);
        while (ok) {
            const size_t n = std::fread(buffer.data(), 1, buffer.size(), in);
            if (std::fwrite(buffer.data(), 1, n, out) != n) ok = false;
            if (n < buffer.size()) {
                ok = ok && !std::ferror(in);
                break;
            }
        }
        std::fclose(in);
        if (out && std::fclose(out) != 0) ok = false;
        if (!ok) {
            engine::log("can not copy %s to %s", from.c_str(), to.c_str());
            std::remove(to.c_str());
        }
        return ok;
    }

    // Flushes every directory whose entries the unpack changed (those the files were moved into, and those holding a
    // directory it made), so that the moved files are found there after a power cut. A file system that cannot flush
    // a directory (EINVAL) has nothing to flush.
    bool flushDirectories() const {
        std::set<std::string> directories;
        for (const Staged& file : m_files)
            directories.insert(parentOf(file.target));
        for (const std::string& made : m_made)
            directories.insert(parentOf(made));
        for (const std::string& directory : directories) {
            const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            const bool flushed = fd >= 0 && (::fsync(fd) == 0 || errno == EINVAL);
            const int error = errno;
            if (fd >= 0) ::close(fd);
            if (!flushed) {
                engine::log("can not flush directory %s: %s", directory.c_str(), std::strerror(error));
                return false;
            }
        }
        return true;
    }

    // The directory part of a path, without its last "/" (a made directory's path may end with one).
    static std::string parentOf(std::string path) {
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        const std::string::size_type slash = path.rfind('/');
        return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
    }

    static bool stepDone(const std::string& target) {
        return !unpackLimits().afterCommitStep || unpackLimits().afterCommitStep(target);
    }

    // Undoes the moves of the files up to `failed` (included), the latest first, so that a target reached twice
    // gets its first file back: the old file returns over the new one, and a target that had none is removed.
    void rollBack(size_t failed) {
        for (size_t i = failed + 1; i-- > 0;) {
            Staged& file = m_files[i];
            if (file.keptOld && !file.moved) {
                // The target still holds its old file: only the kept one goes.
                std::remove(file.old.c_str());
                file.keptOld = false;
            } else if (file.keptOld) {
                if (std::rename(file.old.c_str(), file.target.c_str()) != 0) {
                    // Left in the staging directory (discard() does not remove it) rather than lost.
                    engine::log("can not put the old file back in place: %s (it is kept as %s)", file.target.c_str(),
                                file.old.c_str());
                    continue;
                }
                file.keptOld = false;
            } else if (file.moved) {
                std::remove(file.target.c_str());
            }
            file.moved = false;
        }
    }

    // Every file this unpack put in the staging directory is known: the staged files not moved are removed, and the
    // directory with them when nothing else is left in it.
    void discard() {
        for (const Staged& file : m_files)
            if (!file.moved) std::remove(file.temp.c_str());
        ::rmdir((m_root + kStagingName).c_str());
        for (auto made = m_made.rbegin(); made != m_made.rend(); ++made)
            ::rmdir(made->c_str());
    }

    // Removes files an earlier unpack that never ended may have left in the staging directory.
    void clearStaging() {
        DIR* dir = ::opendir(m_staging.c_str());
        if (!dir) return;
        while (struct dirent* item = ::readdir(dir)) {
            const std::string name = item->d_name;
            if (name != "." && name != "..") std::remove((m_staging + name).c_str());
        }
        ::closedir(dir);
    }

    std::string m_root;
    std::string m_staging;
    unsigned long long m_bound;
    unsigned long long m_written = 0;
    std::vector<Staged> m_files;
    // The entry's name without "." and empty components, to its place in m_files: one staged file per target.
    std::map<std::string, size_t> m_byKey;
    std::vector<std::string> m_made;
};

// Joins the components back into a name ("a/b").
std::string joinedComponents(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : "/") + part;
    return joined;
}

} // namespace

bool isSafeArchiveEntryName(const std::string& name) {
    if (name.empty() || name[0] == '/') return false;
    if (name.find('\\') != std::string::npos) return false;
    std::string::size_type start = 0;
    while (start <= name.size()) {
        std::string::size_type end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

bool addDeclaredSize(unsigned long long& declared, unsigned long long size, unsigned long long bound) {
    if (declared > bound || size > bound - declared) return false;
    declared += size;
    return true;
}

bool uncompress(const std::string& zipPath, const char* password) {
    unzFile zip = unzOpen(zipPath.c_str());
    if (!zip) {
        engine::log("can not open downloaded zip file %s", zipPath.c_str());
        return false;
    }
    unz_global_info global;
    if (unzGetGlobalInfo(zip, &global) != UNZ_OK) {
        engine::log("can not read file global info of %s", zipPath.c_str());
        unzClose(zip);
        return false;
    }
    const std::string root = engine::FileUtils::shared()->getWritablePath();
    const unsigned long long freeBytes = freeBytesOf(root);
    const unsigned long long bound = std::min(unpackLimits().maxBytes, freeBytes);
    if (!allEntriesAcceptable(zip, zipPath, global.number_entry, bound)) {
        unzClose(zip);
        return false;
    }
    UnpackJob job(root, bound);
    if (!job.begin()) {
        unzClose(zip);
        return false;
    }
    engine::log("start uncompressing");
    unz_file_info64 info;
    std::vector<char> name;
    for (uLong i = 0; i < global.number_entry; ++i) {
        if (!currentEntry(zip, info, name)) {
            engine::log("can not read file info");
            unzClose(zip);
            return false;
        }
        const std::string target = root + name.data();
        if (isDirectoryEntry(name.data())) {
            if (!job.makeDirectory(target)) {
                unzClose(zip);
                return false;
            }
        } else {
            ZipEntryReader entry(zip);
            if (entry.open(password) != UNZ_OK) {
                engine::log("can not open file %s", name.data());
                unzClose(zip);
                return false;
            }
            bool staged = job.stageFile(entry, name.data(), target, joinedComponents(nameComponents(name.data())));
            const int closed = entry.close();
            if (staged && closed != UNZ_OK) {
                engine::log("can not read zip file %s, error code is %d", name.data(), closed);
                staged = false;
            }
            if (!staged) {
                unzClose(zip);
                return false;
            }
        }
        if (i + 1 < global.number_entry && unzGoToNextFile(zip) != UNZ_OK) {
            engine::log("can not read next file");
            unzClose(zip);
            return false;
        }
    }
    unzClose(zip);
    if (!job.commit()) return false;
    engine::log("end uncompressing");
    return true;
}

bool archiveReadsWhole(const std::string& zipPath, const char* password) {
    unzFile zip = unzOpen(zipPath.c_str());
    if (!zip) return false;
    const unsigned long long bound = unpackLimits().maxBytes;
    unz_global_info global;
    bool whole =
        unzGetGlobalInfo(zip, &global) == UNZ_OK && allEntriesAcceptable(zip, zipPath, global.number_entry, bound);
    unz_file_info64 info;
    std::vector<char> name;
    std::vector<char> buffer(kCopyChunk);
    unsigned long long read = 0;
    for (uLong i = 0; whole && i < global.number_entry; ++i) {
        whole = currentEntry(zip, info, name);
        if (whole && !isDirectoryEntry(name.data())) {
            ZipEntryReader entry(zip);
            whole = entry.open(password) == UNZ_OK;
            while (whole) {
                const int n = entry.read(buffer.data(), kCopyChunk);
                if (n == 0) break;
                whole = n > 0 && static_cast<unsigned long long>(n) <= bound - read;
                if (whole) read += static_cast<unsigned long long>(n);
            }
            // The entry's close is not checked: the read that ended it has checked its CRC and size already.
        }
        if (whole && i + 1 < global.number_entry) whole = unzGoToNextFile(zip) == UNZ_OK;
    }
    unzClose(zip);
    return whole;
}

// --- text metrics ---

float GetStringWidth(const std::string& text, float width, float fontSize) {
    const float measured = GetMetricsWidth(text.c_str(), "Times New Roman", static_cast<int>(fontSize), 2, width);
    return measured * 640 / engine::Director::shared()->getWinSizeInPixels().height;
}

float GetStringHeight(const std::string& text, float width, float fontSize) {
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Times New Roman", fontSize, engine::Size(width, 0),
                                                       engine::TextAlignment::Center);
    return label ? label->getContentSize().height : 0;
}

int GetLabelLength(const std::string& text, int fontSize) {
    int length = 0;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            length += fontSize;
            i += 2;
        } else {
            length += fontSize / 2;
            if (c >= 'A' && c <= 'Z') length += fontSize / 4;
        }
    }
    return length;
}

float GetViewFitLength(float length) {
    engine::Director* director = engine::Director::shared();
    return length / (2 * director->getWinSize().width / director->getWinSizeInPixels().width);
}

// --- screens and nodes ---

void LayerEnterAnimation(engine::Node* layer) {
    if (!layer) return;
    engine::Size win = engine::Director::shared()->getWinSize();
    layer->ignoreAnchorPointForPosition(false);
    layer->setAnchorPoint(engine::Point(0.5f, 0.5f));
    layer->setPosition(engine::Point(-300, win.height / 2));
    layer->runAction(engine::MoveTo::create(0.3f, engine::Point(win.width / 2, win.height / 2)));
}

void LayerExitAnimation(engine::Node* layer, engine::SEL_CallFunc callback) {
    if (!layer) return;
    engine::Size win = engine::Director::shared()->getWinSize();
    layer->runAction(
        engine::Sequence::create(engine::MoveTo::create(0.3f, engine::Point(win.width + 300, win.height / 2)),
                                 engine::CallFunc::create(layer, callback), nullptr));
}

bool IsNodeInScrollViewVisibleRect(engine::ScrollView* scrollView, engine::Node* node) {
    if (!scrollView || !node) return false;
    const engine::Point at = scrollView->convertToNodeSpace(node->convertToWorldSpaceAR(engine::Point(0, 0)));
    const engine::Size& view = scrollView->getViewSize();
    return at.x >= 0 && at.y >= 0 && at.x <= view.width && at.y <= view.height;
}

void SetPopMessageView(const std::string& text, engine::Node* parent, float delay) {
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
    bubble->setMessage(text);
    const engine::Size win = engine::Director::shared()->getWinSize();
    bubble->ignoreAnchorPointForPosition(false);
    bubble->setAnchorPoint(engine::Point(0.5f, 0.5f));
    bubble->setLocation(engine::Point(win.width / 2, win.height / 2));
    bubble->setDelayTime(delay);
    bubble->showAlertView();
    if (!parent) return;
    const engine::Size& area = parent->getContentSize();
    bubble->setLocation(engine::Point(area.width / 2, area.height / 2));
    parent->addChild(bubble, 999);
}

engine::Rect GetObjectCCRect(engine::Node* node) {
    if (!node) return engine::Rect();
    const engine::Point& at = node->getPosition();
    const engine::Size& size = node->getContentSize();
    return engine::Rect(at.x, at.y, size.width, size.height);
}

engine::Set* setWithArray(engine::Array* array) {
    return engine::Set::createWithArray(array);
}

std::string getGameVersion() {
    return JNIGetGameVersion();
}

bool isSetEqual(engine::Set* a, engine::Set* b) {
    unsigned int countA = a ? a->count() : 0;
    unsigned int countB = b ? b->count() : 0;
    if (countA != countB) return false;
    if (countA == 0) return true;
    for (engine::Object* x : *a) {
        bool found = false;
        for (engine::Object* y : *b)
            if (x->isEqual(y)) {
                found = true;
                break;
            }
        if (!found) return false;
    }
    return true;
}
