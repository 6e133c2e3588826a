#include "Framework/NetworkOperation/PackageUpdateManager.h"

#include <climits>
#include <cstdio>
#include <string>

#include "Engine/Dictionary.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "Engine/PropertyList.h"
#include "Engine/String.h"
#include "Framework/NetworkOperation/CCDownloadFiles.h"
#include "Framework/NetworkOperation/LogExcerpt.h"
#include "Framework/NetworkOperation/PackageUpdateDelegate.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"

namespace {

const char* const kShippedVersionFile = "LocalPlist_General/UpdatePackage.plist";
const char* const kVersionKey = "CurUpdateVersionPoint";
const char* const kPointKey = "CurUpdateVersionPointAfter";

// The key under which the record keeps the version whose updates were taken back once because the configuration
// archive they may have brought could not be read (see RefetchUpdatesOfReplacedArchive).
const char* const kRefetchedKey = "ArchiveRefetchedVersion";

std::string workingCopyPath() {
    return engine::FileUtils::shared()->getWritablePath() + lastPathComponent(kShippedVersionFile);
}

// One stored number: decimal text of digits only, as the record writes it, within the int range; -1 for anything
// else (another type, no number, a sign, trailing text).
int storedNumber(engine::Dictionary* record, const char* key) {
    const engine::String* text = record->get<engine::String>(key);
    if (!text || text->kind() != engine::String::Kind::Text) return -1;
    const std::string& digits = text->str();
    if (digits.empty() || digits.size() > 10) return -1;
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value > INT_MAX ? -1 : static_cast<int>(value);
}

// Whether the record holds a version: a version number of 0 or more and a point from 0 to 9.
bool readVersion(engine::Dictionary* record, int& version, int& point) {
    version = record ? storedNumber(record, kVersionKey) : -1;
    point = record ? storedNumber(record, kPointKey) : -1;
    if (version >= 0 && point >= 0 && point <= 9) return true;
    version = point = 0;
    return false;
}

// The working copy of the stored version and the version it holds: copied from the package when missing, and taken
// from it again when it can not be read or holds no valid version (the bad one kept aside), so that a damaged copy
// counts from the shipped version, not from 0.0 or from past the server's. Null (0.0) when no copy reads at all.
engine::Dictionary* storedVersion(int& version, int& point) {
    engine::Dictionary* stored = loadRecordFile(kShippedVersionFile);
    if (!stored || readVersion(stored, version, point)) return stored;
    if (!keepUnreadableAside(workingCopyPath())) {
        engine::log("record UpdatePackage.plist holds no valid version and stays as it is; counting from 0.0");
        return stored;
    }
    engine::log("record UpdatePackage.plist holds no valid version: kept aside as UpdatePackage.plist%s, the "
                "packaged copy is taken again",
                kUnreadableSuffix);
    stored = loadRecordFile(kShippedVersionFile);
    if (stored && !readVersion(stored, version, point))
        engine::log("the packaged UpdatePackage.plist holds no valid version either; counting from 0.0");
    return stored;
}

long long combinedVersion(int version, int point) {
    return static_cast<long long>(version) * 10 + point;
}

std::string versionText(int version, int point) {
    return std::to_string(version) + "." + std::to_string(point);
}

std::string packageName(int version, int point) {
    char name[64];
    std::snprintf(name, sizeof name, "Update%d.%d.zip", version, point);
    return name;
}

int clampToInt(long long value) {
    return value > INT_MAX ? INT_MAX : (value < INT_MIN ? INT_MIN : static_cast<int>(value));
}

} // namespace

PackageUpdateManager* PackageUpdateManager::SharedInstance() {
    static PackageUpdateManager* instance = new PackageUpdateManager();
    return instance;
}

PackageUpdateManager::~PackageUpdateManager() {
    CCDownloadFiles::removeDelegate(this);
}

long long PackageUpdateManager::localCombined() const {
    return static_cast<long long>(m_localVersion.load()) * 10 + m_localPoint.load();
}

long long PackageUpdateManager::remoteCombined() const {
    return static_cast<long long>(m_remoteVersion.load()) * 10 + m_remotePoint.load();
}

bool PackageUpdateManager::checkUpdateResource() {
    int version = 0, point = 0;
    storedVersion(version, point);
    m_localVersion = version;
    m_localPoint = point;
    LoginNetModule* login = LoginNetModule::getSharedInstance();
    m_remoteVersion = login->getRemoteUpdateVersion();
    m_remotePoint = login->getRemoteUpdateVersionPoint();
    const std::string local = versionText(m_localVersion, m_localPoint);
    const std::string remote = versionText(m_remoteVersion, m_remotePoint);
    engine::log("======客户端资源版本=%s，服务器资源版本=%s", local.c_str(), remote.c_str());
    if (localCombined() >= remoteCombined()) return false;
    m_runStart = localCombined();
    m_packageCount = clampToInt(remoteCombined() - localCombined());
    return true;
}

bool PackageUpdateManager::startDownloadResource() {
    if (localCombined() >= remoteCombined()) return false;
    if (m_localPoint + 1 > 9) {
        m_localPoint = 0;
        ++m_localVersion;
    } else {
        ++m_localPoint;
    }
    const std::string name = packageName(m_localVersion, m_localPoint);
    const std::string url = LoginNetModule::getSharedInstance()->getUpdateResourceUrl() + name;
    const std::string path = engine::FileUtils::shared()->getWritablePath() + name;
    // The controller exists before the download thread reports progress to it.
    CGamePlayer::GetInstance();
    CCDownloadFiles* downloader = CCDownloadFiles::Instance();
    downloader->setDelegate(this);
    engine::log("=========HTTP DOWNLOAD UPDATE URL:%s WRITEPATH:%s START", logExcerpt(url).c_str(), path.c_str());
    downloader->downloadFileViaHttp(kDownloadTag, url.c_str(), path.c_str());
    return true;
}

void PackageUpdateManager::downloadingProgress(int /*tag*/, char const* /*file*/, double total, double now) {
    const double fraction = total > 0 ? now / total : 0;
    const long long local = localCombined();
    const long long remote = remoteCombined();
    if (remote < local) return;
    // The package's place in the run, counted from the run's first version (in 64 bits, so that no version
    // overflows it); the count is held to the int range.
    CGamePlayer::GetInstance()->StartDownloadPackage(clampToInt(local - m_runStart.load()), m_packageCount,
                                                     static_cast<float>(fraction * 100));
}

void PackageUpdateManager::downloadStatus(int /*tag*/, char const* /*file*/, _DL_Status status) {
    if (status == DL_STATUS_FINISHED)
        DownloadPackageSuccess();
    else if (status != DL_STATUS_DOWNLOADING)
        CGamePlayer::GetInstance()->DownloadPackageError(1);
}

void PackageUpdateManager::DownloadPackageSuccess() {
    const std::string name = packageName(m_localVersion, m_localPoint);
    const std::string path = engine::FileUtils::shared()->getWritablePath() + name;
    if (!uncompress(path, nullptr)) {
        engine::log("PackageUpdateManager: %s could not be unpacked; the update stops", name.c_str());
        CGamePlayer::GetInstance()->DownloadPackageError(2);
        return;
    }
    engine::log("========解压更新包%s成功", name.c_str());
    std::remove(path.c_str());
    if (startDownloadResource()) return;
    SavePackageVersion();
    if (m_delegate) m_delegate->UpdateResourceComplete();
}

void PackageUpdateManager::SavePackageVersion() {
    LoginNetModule* login = LoginNetModule::getSharedInstance();
    const long long combined =
        static_cast<long long>(login->getRemoteUpdateVersion()) * 10 + login->getRemoteUpdateVersionPoint();
    if (combined == 0) return;
    int version = 0, point = 0;
    engine::Dictionary* stored = storedVersion(version, point);
    if (!stored) stored = engine::Dictionary::create();
    stored->setObject(engine::String::create(std::to_string(combined / 10)), kVersionKey);
    stored->setObject(engine::String::create(std::to_string(combined % 10)), kPointKey);
    engine::writeDictionaryToFile(stored, workingCopyPath());
}

PackageUpdateManager::Refetch PackageUpdateManager::RefetchUpdatesOfReplacedArchive() {
    int version = 0, point = 0;
    engine::Dictionary* stored = storedVersion(version, point);
    std::string data;
    engine::FileUtils::shared()->getFileData(kShippedVersionFile, data);
    int shippedVersion = 0, shippedPoint = 0;
    readVersion(data.empty() ? nullptr : engine::dictionaryWithContentsOfData(data), shippedVersion, shippedPoint);
    // At the shipped version no update has brought anything: the packaged archive is the one the device had.
    if (!stored || combinedVersion(version, point) <= combinedVersion(shippedVersion, shippedPoint))
        return Refetch::NotNeeded;
    const std::string held = versionText(version, point);
    if (stored->valueForKey(kRefetchedKey)->str() == held) {
        engine::log("the configuration archive of resource version %s is replaced by the packaged one again: its "
                    "updates were fetched again once already and are not fetched again for this version",
                    held.c_str());
        return Refetch::NotNeeded;
    }
    stored->setObject(engine::String::create(std::to_string(shippedVersion)), kVersionKey);
    stored->setObject(engine::String::create(std::to_string(shippedPoint)), kPointKey);
    stored->setObject(engine::String::create(held), kRefetchedKey);
    if (!engine::writeDictionaryToFile(stored, workingCopyPath())) {
        engine::log("the resource version %s can not be taken back, the storage refused its record: the configuration "
                    "archive that does not read stays as it is until a later start",
                    held.c_str());
        return Refetch::Refused;
    }
    engine::log("the configuration archive of resource version %s is replaced by the packaged one: the resource "
                "version goes back to %s, so that the next login fetches its updates again",
                held.c_str(), versionText(shippedVersion, shippedPoint).c_str());
    return Refetch::TakenBack;
}
