// The sprite sheets of the user interface in the engine's frame cache. A small start set serves the login
// scenes from launch; the 50 game sheets join it when the game is entered; leaving the game removes both sets
// and the start set is loaded again. Every sheet name goes through GetFileFullPath, so a sheet a resource update
// unpacked into the writable directory takes the place of the packaged one. The module holds nothing itself:
// the frame cache is the state, and a missing sheet is the cache's concern. Rendering thread only.
#pragma once

#include <string>
#include <vector>

class GameResourceModule {
public:
    static GameResourceModule* SharedIntance();
    static void DestoryIntance();
    // Removes every frame of the cache, whatever sheet it came from.
    ~GameResourceModule();

    // The start sheets: "Image_MultiLanguage/image22.plist", its four parts "…/image22_1.plist" to "_4" on the
    // store channels 503, 522 and 524, then image15, image14 and image1 of "Image_General/UIImage/".
    static std::vector<std::string> startSheets();
    // The 50 game sheets of "Image_General/UIImage/", in their load order.
    static std::vector<std::string> gameSheets();

    // Adds the start sheets.
    void InitModule();
    // Adds the game sheets.
    void LoadImageResourceAfterLogin();
    // Removes the start sheets, then the game sheets.
    void RemoveAllImageResource();
    void AddImageResource(const std::string& fullPath);
    void RemoveImageResource(const std::string& fullPath);

private:
    GameResourceModule() = default;
    GameResourceModule(const GameResourceModule&) = delete;
    GameResourceModule& operator=(const GameResourceModule&) = delete;
};
