// The novice guide's progress record, one per account: "Wizard_save_<server>_<player>.plist" in the writable
// directory (AccountSession::RecordKey names the account by the game server's number and the player's id, digits
// only), a dictionary from step numbers in decimal ("0" … "42") to the texts "1" (done) and "0" (not done). Each
// account's progress is its own, so one account's guide never decides another's on a shared device. An account's
// first record is the shipped "LocalPlist_General/Wizard_save.plist", copied under the account's name at its first
// load; an existing record is never written over. A record that cannot be read is kept aside
// ("….plist.unreadable") and the shipped one taken again, as for the other records (loadRecordFile); with no
// readable record at all it loads as empty, with a log line. A missing key counts as not done; values are read as
// integers (a text that is no number counts as 0). Every change writes the whole dictionary back. The guide's check
// holds the one loaded record, which the guide layer reads and writes too. One small file stays per account that has
// played on the device (under 2 KB each; nothing removes them, as an account may come back). Rendering thread only.
#pragma once

#include <string>

namespace engine {
class Dictionary;
}

class WizardSaveFile {
public:
    static constexpr const char* kAsset = "LocalPlist_General/Wizard_save.plist";
    // The front of every account's record name.
    static constexpr const char* kNamePrefix = "Wizard_save_";

    // The record's file name for the account logged in now.
    static std::string fileName();

    WizardSaveFile() = default;
    ~WizardSaveFile();
    WizardSaveFile(const WizardSaveFile&) = delete;
    WizardSaveFile& operator=(const WizardSaveFile&) = delete;

    // Loads the logged-in account's record, copying the shipped one under the account's name when the account has
    // none yet; later writes go to that account's record.
    void load();
    bool has(int step) const;
    int value(int step) const;
    bool isDone(int step) const { return value(step) != 0; }
    // Sets one step ("%d" of the value) and writes the record.
    void set(int step, int value);
    // Sets steps 0 to count − 1 and writes the record once.
    void setAll(int count, int value);
    engine::Dictionary* dictionary() const { return m_progress; }

private:
    void put(int step, int value);
    void save();

    engine::Dictionary* m_progress = nullptr; // retained
    std::string m_path;                       // the record loaded, where every write goes
};
