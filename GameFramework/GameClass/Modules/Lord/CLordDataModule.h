// The lord's module: the lord data's update once a game second (the lord feature fills it in).
#pragma once

class CLordDataModule {
public:
    CLordDataModule() = default;
    CLordDataModule(const CLordDataModule&) = delete;
    CLordDataModule& operator=(const CLordDataModule&) = delete;

    void Update() {}
};
