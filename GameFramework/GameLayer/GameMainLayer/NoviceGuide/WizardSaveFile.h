// The novice guide's progress record: "Wizard_save.plist" in the writable directory, a dictionary from step
// numbers in decimal ("0" … "42") to the texts "1" (done) and "0" (not done). At first use the shipped
// "LocalPlist_General/Wizard_save.plist" is copied there (an existing copy is never replaced); a record that
// cannot be read loads as empty, with a log line. A missing key counts as not done; values are read as integers
// (a text that is no number counts as 0). Every change writes the whole dictionary back. The guide's check and
// the guide layer each keep one, and every write goes to both. Rendering thread only.
#pragma once

namespace engine {
class Dictionary;
}

class WizardSaveFile {
public:
    static constexpr const char* kAsset = "LocalPlist_General/Wizard_save.plist";
    static constexpr const char* kFileName = "Wizard_save.plist";

    WizardSaveFile() = default;
    ~WizardSaveFile();
    WizardSaveFile(const WizardSaveFile&) = delete;
    WizardSaveFile& operator=(const WizardSaveFile&) = delete;

    // Copies the shipped record when there is no copy yet, then loads the copy.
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
};
