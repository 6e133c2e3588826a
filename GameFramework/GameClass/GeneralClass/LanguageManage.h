// The language of the per-language files. Market type 519 ships several languages side by side, in directories
// named with a suffix ("LocalPlist_de"), and picks one by the player's stored choice (the user setting
// "tolvane_appLanguage_hand", which the shell may also write) or else by the device language through the table
// "LanguageType.plist" (device language number → {"language": code}), "de" when neither gives one. Every other
// market uses the plain directories. The choice is read again for every path, so a change applies at once.
// A code becomes part of file paths, so only a short code of letters, digits, "_" and "-" is taken; any other
// stored choice or table entry is logged and counts as absent. Rendering thread only.
#pragma once

#include <string>

namespace engine {
class Dictionary;
}

class LanguageManage {
public:
    // Made on first use, which must come after the market type is set; reads the table for market 519.
    static LanguageManage* SharedIntance();
    static void DestoryIntance();

    // "" for every market but 519; there "_" and the language code.
    std::string getLastStr();
    // "LocalPlist" + suffix + "/" + name, and the same below "Image_MultiLanguage".
    std::string localLanguageChangePlistPath(const std::string& name);
    std::string localLanguageChangeImagePath(const std::string& name);
    // The stored choice, or "".
    std::string getLanguageTpeWithHand();
    void SetLocalizedLanguageTypeWithHand(const std::string& code);
    // The device language number of the language in use: 4 (German) but for market 519, where it is the
    // first table key whose entry holds the code in use (4 when none does).
    int getHandSetingLanguageType();
    // The language table (null but for market 519).
    engine::Dictionary* getLanguageTypeDic() const { return m_languageTable; }

    // The device language number of a two-letter code: en 0 (and any code not listed), zh 1, fr 2, it 3,
    // de 4, es 5, ru 6, ko 7, ja 8, hu 9, pt 10, ar 11.
    static int deviceLanguageNumber(const std::string& code);

private:
    LanguageManage();
    ~LanguageManage();
    LanguageManage(const LanguageManage&) = delete;
    LanguageManage& operator=(const LanguageManage&) = delete;
    // The code in use for market 519.
    std::string languageCode();

    engine::Dictionary* m_languageTable;
};
