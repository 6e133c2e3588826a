// Brings the resources up to the version that the server list announces. A resource version is v.p with a
// point p from 0 to 9, compared by its combined number v × 10 + p; the version after v.9 is (v + 1).0. The
// device's version lives in the working copy "UpdatePackage.plist" of the writable directory (copied there
// from "LocalPlist_General/UpdatePackage.plist" when missing, and again, the unreadable one kept aside, when it can
// not be read or holds no valid version; keys "CurUpdateVersionPoint" = v and "CurUpdateVersionPointAfter" = p as
// texts of decimal digits, a point above 9 being no version; a storage that takes no write reads the shipped copy as
// it is; with no readable copy at all the version is 0.0). The server's version and the update base address come
// from the login module (LoginNetModule::getRemoteUpdateVersion, getRemoteUpdateVersionPoint, getUpdateResourceUrl).
//
// A run: checkUpdateResource, then startDownloadResource; each package "Update%d.%d.zip" (the version it brings
// the resources to) is downloaded from the base address followed by its name into the writable directory
// (CCDownloadFiles, http and https only), unpacked there with `uncompress` (entry names are checked, no
// password) and deleted; after the last one the server's version is stored and the delegate's
// UpdateResourceComplete is called. Progress goes to CGamePlayer::StartDownloadPackage (position in the run
// from 1, package count, percent), failures to CGamePlayer::DownloadPackageError (1 the download failed, 2 the
// package could not be unpacked, which leaves it in place); a failure ends the run and leaves the stored
// version, so the next login starts again from the first missing package. A download fails on an HTTP error
// status, a stalled or too slow transfer and a body past the download cap (CCDownloadFiles); unpacking checks
// every entry's CRC and size, holds the package to the unpack budget and refuses entries named after the
// player's records (`uncompress`), and a package that fails leaves none of its files. Packages carry no
// signature: what a package holds is not checked beyond that.
//
// downloadingProgress runs on the download thread and reads only the atomic version numbers; everything else
// runs on the rendering thread.
#pragma once

#include <atomic>

#include "Framework/NetworkOperation/CCDownloadFilesDelegate.h"

class PackageUpdateDelegate;

class PackageUpdateManager : public CCDownloadFilesDelegate {
public:
    // The tag of the package downloads.
    static constexpr int kDownloadTag = 1;

    // A process-wide manager made at the first call (the login module keeps one of its own instead).
    static PackageUpdateManager* SharedInstance();

    PackageUpdateManager() = default;
    // Stops being the download's delegate.
    ~PackageUpdateManager() override;
    PackageUpdateManager(const PackageUpdateManager&) = delete;
    PackageUpdateManager& operator=(const PackageUpdateManager&) = delete;

    void SetDelegate(PackageUpdateDelegate* delegate) { m_delegate = delegate; }
    void ClearDelegate() { m_delegate = nullptr; }

    // Reads both versions; true (with the package count set) when the device's is below the server's.
    bool checkUpdateResource();
    // Starts downloading the next package; false when the versions meet.
    bool startDownloadResource();
    // Unpacks the package just downloaded and moves on.
    void DownloadPackageSuccess();
    // Stores the server's version as the device's (nothing for a server version of 0.0).
    void SavePackageVersion();
    // What RefetchUpdatesOfReplacedArchive did with the stored version.
    enum class Refetch {
        NotNeeded, // at the shipped version, or taken back once already for this version: nothing written
        TakenBack, // taken back to the shipped version, written
        Refused,   // it was to go back but the storage refused the record: nothing changed
    };
    // The device's configuration archive, which an update may have brought, does not read and the packaged one is to
    // take its place: when the stored version is above the shipped one, it goes back to the shipped version so that
    // the next login fetches the updates again, once per stored version (the record keeps the version so taken back
    // under "ArchiveRefetchedVersion", in the same write), so an update whose archive never reads is not fetched at
    // every login. Called before the archive is touched: a start that ends at any later step leaves a record from
    // which the next login fetches the update again. Logged when taken back, when refused, and when not taken back
    // again.
    static Refetch RefetchUpdatesOfReplacedArchive();

    void downloadingProgress(int tag, char const* file, double total, double now) override;
    void downloadStatus(int tag, char const* file, _DL_Status status) override;

    int getLocalVersion() const { return m_localVersion; }
    int getLocalPoint() const { return m_localPoint; }
    int getPackageCount() const { return m_packageCount; }

private:
    long long localCombined() const;
    long long remoteCombined() const;

    PackageUpdateDelegate* m_delegate = nullptr;
    std::atomic<int> m_localVersion{0};
    std::atomic<int> m_localPoint{0};
    std::atomic<int> m_remoteVersion{0};
    std::atomic<int> m_remotePoint{0};
    std::atomic<int> m_packageCount{0};
    // The device's combined version when the run was checked: the progress counts packages from it.
    std::atomic<long long> m_runStart{0};
};
