/*
 * Builds the text table from the strings file and answers lookups from it. readFile copies the
 * file to the writable path, loads the copy whole and hands it line by line to addLine, which
 * strips the quoting, resolves the escapes and stores the pair. It returns at once when the table
 * holds entries, so only an empty table is filled; the constructor, InitModule and a lookup on an
 * empty table all come here.
 */
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"

#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "GameFramework/GameClass/GeneralClass/LanguageManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"

namespace {

CCLocalizedString* s_instance = nullptr;

void trimFront(std::string& text, const char* chars) {
    text.erase(0, text.find_first_not_of(chars));
}

void trimBack(std::string& text, const char* chars) {
    const std::size_t last = text.find_last_not_of(chars);
    text.erase(last == std::string::npos ? 0 : last + 1);
}

// Replaces every `pair` by `with` until none is left. A replacement can only complete a new pair with the
// byte before it, so the search resumes there rather than at the start: the same result, in linear time.
void replacePairs(std::string& text, const char* pair, char with) {
    std::size_t at = 0;
    // Take backslash, backslash, quote as input: the pair at 1 becomes a quote, the search steps
    // back to 0, finds the pair just formed there and leaves a single quote.
    while ((at = text.find(pair, at)) != std::string::npos) {
        text.replace(at, 2, 1, with);
        at = at > 0 ? at - 1 : 0;
    }
}

} // namespace

CCLocalizedString* CCLocalizedString::SharedIntance() {
    if (!s_instance) s_instance = new CCLocalizedString();
    return s_instance;
}

void CCLocalizedString::DestoryIntance() {
    delete s_instance;
    s_instance = nullptr;
}

CCLocalizedString::CCLocalizedString() {
    readFile();
}

void CCLocalizedString::InitModule() {
    engine::log("=====================1CCLocalizedString::InitModule()");
    if (m_texts.empty()) {
        engine::log("=====================1CCLocalizedString::InitModule() reinit");
        readFile();
    }
}

const char* CCLocalizedString::GetCCLocalizedString(const char* key, const char* /*comment*/) {
    if (m_texts.empty()) {
        engine::log("=====================1CCLocalizedString::GetCCLocalizedString() reinit");
        readFile();
    }
    if (!key || m_texts.empty()) return key;
    const auto it = m_texts.find(key);
    // The pointer goes into the stored string. Map nodes do not move and stored values are not
    // changed, so later insertions leave it valid.
    return it == m_texts.end() ? key : it->second.c_str();
}

void CCLocalizedString::readFile() {
    if (!m_texts.empty()) return;
    const std::string path = LanguageManage::SharedIntance()->localLanguageChangePlistPath("Localizable");
    engine::log("=====================1CCLocalizedString::init(),filename=%s", path.c_str());
    const std::string copy = copyFileToWriteablePath(path, true);
    engine::FileUtils* files = engine::FileUtils::shared();
    std::string bytes;
    if (!files->isFileExist(copy) || !files->getFileData(copy, bytes)) {
        engine::log("=====================1CCLocalizedString::init() open localizable file failed");
        return;
    }
    engine::log("=====================1CCLocalizedString::init() open localizable file success");
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        addLine(bytes.substr(start, end - start));
        start = end + 1;
    }
}

void CCLocalizedString::addLine(const std::string& line) {
    if (line.find("/*") != std::string::npos) return;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return;
    // The byte right before "=" is the blank or the closing quote of the file form.
    std::string key = line.substr(0, equals > 0 ? equals - 1 : 0);
    std::string value = line.substr(equals + 1);
    trimFront(key, " \t");
    trimBack(key, " \t");
    trimFront(value, " \t");
    // Each trim at the back lays bare what the next one removes, so the order matters: "Gold";
    // with a carriage return behind it loses the return, then the semicolon, then the closing
    // quote. Left in place, the return would shield the other two.
    trimBack(value, "\r\n");
    trimBack(value, " \t");
    trimFront(key, "\"");
    trimBack(key, "\"");
    trimFront(value, "\"");
    trimBack(value, ";");
    trimBack(value, "\"");
    if (m_texts.count(key)) return;
    // Only the value has its escapes replaced; a key holding backslash-n is stored, and must be
    // asked for, with those two characters.
    replacePairs(value, "\\n", '\n');
    replacePairs(value, "\\\"", '"');
    m_texts.emplace(std::move(key), std::move(value));
}
