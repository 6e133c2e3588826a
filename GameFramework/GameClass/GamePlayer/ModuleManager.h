// The switchboard between the game controller and the modules that keep a scene alive: it owns one module each
// for the farm, the city's buildings, trade, storage, the lord and the world map, knows the current scene type
// (1 farm, 2 city, 3 world map; 0 until set), runs the current scene's once-a-game-second updates (Run),
// registers the net modules a scene needs when it is entered (AddNetModule) and prepares a scene's module once
// the scene is shown (GotoSceneModule). A new manager holds no modules until initModule. Rendering thread only.
//
// Net modules registered by AddNetModule, in the order the socket manager then offers them each command:
//   1 farm:  FarmNetModule, FriendNetManage, PlayerInfoModule, BarbackNetModule, AllianceNetManage,
//            GoldIncomeNetModule
//   2 city:  CityBuildingNetModule, PlayerInfoModule, CCPlayerChatNetModule, GeneralNetModule, WorldMapNetModule,
//            AllianceNetManage, LivenessNetModule, RechargeLotteryNetModule, QuestNetModule, FriendNetManage,
//            BarbackNetModule, StorageNetModule, VIPNetModule, GoldIncomeNetModule, PetNetModule,
//            FriendInteractionNetManage
//   3 world: WorldMapNetModule, PlayerInfoModule, AllianceNetManage, BarbackNetModule, FriendNetManage,
//            StorageNetModule, SaintNetModule, RuinNetModule, RuinMapNetModule
// Other scene types register nothing, run nothing but hiding the chat window, and prepare nothing.
#pragma once

class CBusinessModule;
class CCBuildSceneModule;
class CFarmModule;
class CLordDataModule;
class CStorageModule;
class CWorldMapModule;
class GeneralDataManage;

class ModuleManager {
public:
    // The manager, created empty at the first call.
    static ModuleManager* GetInstance();
    // Unregisters every net module, deletes the modules and the manager, and destroys the world-map net module;
    // the next GetInstance makes a new empty manager.
    static void DestoryIntance();

    // Logs "init module 1111", creates the farm and city modules, logs "init module 2222", creates the trade,
    // storage (bound at once to the own hub's storage data), lord and world-map modules, logs "init module 3333".
    // Modules made before are deleted first.
    void initModule();
    // Clears the city module, then the farm module (every scene request), and forgets the bound hub: a visit
    // request deletes the visited hub, and the scene being built binds its own.
    void ClearData();

    void SetSceneModule(int sceneType) { m_sceneType = sceneType; }
    int GetCurSceneModule() const { return m_sceneType; }
    // The hub whose data the current scene shows (not owned).
    void SetDataManage(GeneralDataManage* hub) { m_hub = hub; }
    GeneralDataManage* GetDataManage() const { return m_hub; }

    CFarmModule* GetFarmModule() const { return m_farm; }
    CCBuildSceneModule* GetBuildSceneModule() const { return m_city; }
    CBusinessModule* GetBusinessModule() const { return m_business; }
    CStorageModule* GetStorageModule() const { return m_storage; }
    CLordDataModule* GetLordModule() const { return m_lord; }
    CWorldMapModule* GetWorldModule() const { return m_world; }
    void ShowAnmationWithGold();
    // Kind 1: the property of the bound hub's city data, truncated; any other kind (or no hub) 0.
    int GetProperty(int kind, int id) const;

    // Once a game second while a game scene is shown. Farm: the farm module, CityBuildViewConnect::Update, then
    // the shell's chat window is hidden. City: the city, trade and lord modules, the own hub's timed effects,
    // military relations, marches, quests and duels, then CityBuildViewConnect::Update; the chat window is left
    // alone. Any other type: only the chat window is hidden.
    void Run();
    void AddNetModule();
    // Sets the scene type, then prepares the scene's module and sends the scene's first requests.
    void GotoSceneModule(int sceneType);

private:
    ModuleManager() = default;
    ~ModuleManager();
    ModuleManager(const ModuleManager&) = delete;
    ModuleManager& operator=(const ModuleManager&) = delete;
    void deleteModules();

    GeneralDataManage* m_hub = nullptr;
    int m_sceneType = 0;
    CFarmModule* m_farm = nullptr;
    CCBuildSceneModule* m_city = nullptr;
    CBusinessModule* m_business = nullptr;
    CStorageModule* m_storage = nullptr;
    CLordDataModule* m_lord = nullptr;
    CWorldMapModule* m_world = nullptr;
};
