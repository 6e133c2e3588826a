// The storage module: the screens' way to the player's goods and equipment (the items feature fills it in).
#pragma once

class CStorageDataManage;

class CStorageModule {
public:
    CStorageModule() = default;
    CStorageModule(const CStorageModule&) = delete;
    CStorageModule& operator=(const CStorageModule&) = delete;

    // Binds the module to the own hub's storage data.
    void setDataManage();
    CStorageDataManage* getDataManage() const { return m_storage; }

private:
    CStorageDataManage* m_storage = nullptr;
};
