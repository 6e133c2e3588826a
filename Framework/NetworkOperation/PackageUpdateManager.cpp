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

// The working copy of the stored version: copied from the package when missing, and taken from it again when it can
// not be read (the unreadable one kept aside), so that a damaged copy counts from the shipped version, not from 0.0.
engine::Dictionary* storedVersion() {
    return loadRecordFile(kShippedVersionFile);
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
    engine::Dictionary* stored = storedVersion();
    m_localVersion = stored ? stored->valueForKey(kVersionKey)->intValue() : 0;
    m_localPoint = stored ? stored->valueForKey(kPointKey)->intValue() : 0;
    LoginNetModule* login = LoginNetModule::getSharedInstance();
    m_remoteVersion = login->getRemoteUpdateVersion();
    m_remotePoint = login->getRemoteUpdateVersionPoint();
    const std::string local = std::to_string(m_localVersion.load()) + "." + std::to_string(m_localPoint.load());
    const std::string remote = std::to_string(m_remoteVersion.load()) + "." + std::to_string(m_remotePoint.load());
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
    engine::Dictionary* stored = storedVersion();
    if (!stored) stored = engine::Dictionary::create();
    const std::string path = engine::FileUtils::shared()->getWritablePath() + lastPathComponent(kShippedVersionFile);
    stored->setObject(engine::String::create(std::to_string(combined / 10)), kVersionKey);
    stored->setObject(engine::String::create(std::to_string(combined % 10)), kPointKey);
    engine::writeDictionaryToFile(stored, path);
}
