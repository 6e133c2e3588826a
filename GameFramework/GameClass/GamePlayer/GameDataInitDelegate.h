// How the scene-data bootstrap (CDataInitNetModule) reports to the controller: the requested scene's state has
// arrived, the request failed, or the character of a new player has been created.
#pragma once

class GameDataInitDelegate {
public:
    virtual void GameDataInitComplete() = 0;
    virtual void GameDataInitError() = 0;
    virtual void GameCreatePlayerComplete() = 0;

protected:
    ~GameDataInitDelegate() = default;
};
