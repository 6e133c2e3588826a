// The trade run's module: counts the running trade run down once a game second (the items feature fills it in).
#pragma once

class CBusinessModule {
public:
    CBusinessModule() = default;
    CBusinessModule(const CBusinessModule&) = delete;
    CBusinessModule& operator=(const CBusinessModule&) = delete;

    void Update() {}
};
