// The party told when a resource update run (PackageUpdateManager) has ended successfully.
#pragma once

class PackageUpdateDelegate {
public:
    // Every package has been downloaded and unpacked and the new version stored.
    virtual void UpdateResourceComplete() = 0;

protected:
    ~PackageUpdateDelegate() = default;
};
