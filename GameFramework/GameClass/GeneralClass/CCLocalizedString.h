// Every shown text, looked up by its Chinese source text in the current language's strings file "Localizable"
// (in the per-language property-list directory; copied over the writable copy at every read, and the writable
// copy is read, so a resource update or an earlier copy serves when the package lacks the file).
//
// File form: one entry a line, `"key" = "value";` (blanks around "=" optional, a carriage return at the end
// allowed); a line holding "/*" anywhere is a comment; a line without "=" is skipped. Blanks, tabs and double
// quotes around the key, and blanks, tabs, line ends, double quotes and the closing ";" around the value are
// trimmed (every such character at that end). A key given twice keeps its first value. In a value, backslash-n
// stands for a line break and backslash-quote for a double quote.
//
// A key the table lacks is answered with the very pointer passed in. While the table is empty (the file is
// missing or unreadable) each lookup tries to read the file again first. Texts returned stay valid until
// DestoryIntance. Rendering thread only.
#pragma once

#include <map>
#include <string>

class CCLocalizedString {
public:
    // Made and read on first use.
    static CCLocalizedString* SharedIntance();
    // Empties and drops the table; the next SharedIntance reads the file again (in the then current language).
    static void DestoryIntance();

    // Reads the file again when the table is empty.
    void InitModule();
    // The text of the key, or `key` itself when there is none; `comment` is a note for translators, not used.
    const char* GetCCLocalizedString(const char* key, const char* comment);

    std::size_t size() const { return m_texts.size(); }

private:
    CCLocalizedString();
    ~CCLocalizedString() = default;
    CCLocalizedString(const CCLocalizedString&) = delete;
    CCLocalizedString& operator=(const CCLocalizedString&) = delete;

    void readFile();
    void addLine(const std::string& line);

    // Values are kept with their escapes already replaced.
    std::map<std::string, std::string> m_texts;
};

#define SHARED_LOCALIZEDSTRING CCLocalizedString::SharedIntance()
