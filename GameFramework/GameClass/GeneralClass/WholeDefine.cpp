#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unzip.h>
#include <vector>

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Array.h"
#include "Engine/AudioEngine.h"
#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/FileUtils.h"
#include "Engine/LabelTTF.h"
#include "Engine/Log.h"
#include "Engine/Node.h"
#include "Engine/ScrollView.h"
#include "Engine/Set.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/GeneralClass/ZipEntryReader.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "Platform/Android/JniCallJava.h"

bool isOpenSound = false;
bool isOpenBGM = false;
bool isOpenHelp = false;
int login_type = 0;

// --- sound and music ---

void playWAV(const char* file) {
    if (!isOpenSound || !file) return;
    engine::AudioEngine::shared()->playEffect(file, false);
}

void stopWAV(const char*) {}

void playMp3(const char* file, const char*) {
    engine::log("playmusic1111");
    if (!isOpenBGM) {
        engine::log("playmusic2222");
        return;
    }
    engine::log("playmusic3333");
    if (file) {
        engine::AudioEngine* audio = engine::AudioEngine::shared();
        audio->preloadBackgroundMusic(file);
        audio->playBackgroundMusic(file, true);
    }
    engine::log("playmusic4444");
}

void stopBGMusic() {
    engine::AudioEngine::shared()->pauseBackgroundMusic();
}

void writeSoundData(bool sound) {
    GameRecordModule* records = GameRecordModule::SharedIntance();
    engine::Dictionary* settings = records->getGameSettings();
    if (!settings) return;
    const auto boolean = [](bool on) {
        return engine::String::createWithKind(on ? "true" : "false", engine::String::Kind::Boolean);
    };
    settings->setObject(boolean(sound), "sound");
    settings->setObject(boolean(isOpenBGM), "BGMusic");
    records->saveGameSettings();
}

void readSoundData() {
    engine::Dictionary* settings = GameRecordModule::SharedIntance()->getGameSettings();
    if (!settings || settings->count() == 0) return;
    isOpenSound = settings->valueForKey("sound")->boolValue();
    isOpenBGM = settings->valueForKey("BGMusic")->boolValue();
}

// --- files ---

std::string lastPathComponent(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string GetFileFullPath(const std::string& path) {
    engine::FileUtils* files = engine::FileUtils::shared();
    std::string writableCopy = files->getWritablePath() + lastPathComponent(path);
    if (files->isFileExist(writableCopy)) return writableCopy;
    return files->fullPathForFilename(path);
}

bool createDirectory(const std::string& path) {
    mode_t previous = ::umask(0);
    int result = ::mkdir(path.c_str(), 0777);
    int error = errno;
    ::umask(previous);
    return result == 0 || error == EEXIST;
}

std::string copyFileToWriteablePath(const std::string& name, bool overwrite) {
    engine::FileUtils* files = engine::FileUtils::shared();
    std::string destination = files->getWritablePath() + lastPathComponent(name);
    bool exists = false;
    if (std::FILE* probe = std::fopen(destination.c_str(), "rb")) {
        exists = true;
        std::fclose(probe);
    }
    if (!exists || overwrite) {
        std::string data;
        if (files->getFileData(name, data) && !data.empty()) files->writeFileData(destination, data);
    }
    return destination;
}

// --- archives ---

namespace {

// Entry names longer than this are refused rather than cut short into another name.
constexpr uLong kMaxEntryName = 512;
constexpr unsigned kCopyChunk = 8192;

// Reads the current entry's information and name; false on a read failure.
bool currentEntry(unzFile zip, unz_file_info& info, std::vector<char>& name) {
    name.assign(kMaxEntryName + 1, '\0');
    if (unzGetCurrentFileInfo(zip, &info, name.data(), kMaxEntryName, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    name[info.size_filename < kMaxEntryName ? info.size_filename : kMaxEntryName] = '\0';
    return true;
}

// Walks every entry once and refuses the archive at the first name that could write outside the writable
// directory. Logs as the unpack does for read failures.
bool allEntryNamesSafe(unzFile zip, const std::string& zipPath, uLong entries) {
    unz_file_info info;
    std::vector<char> name;
    for (uLong i = 0; i < entries; ++i) {
        if (!currentEntry(zip, info, name)) {
            engine::log("can not read file info");
            return false;
        }
        if (info.size_filename > kMaxEntryName || !isSafeArchiveEntryName(name.data())) {
            engine::log("refusing zip file %s: entry %s names a place outside the writable directory", zipPath.c_str(),
                        name.data());
            return false;
        }
        if (i + 1 < entries && unzGoToNextFile(zip) != UNZ_OK) {
            engine::log("can not read next file");
            return false;
        }
    }
    return entries == 0 || unzGoToFirstFile(zip) == UNZ_OK;
}

// Copies the open entry into the target file; false (logged) on a failure.
bool copyEntry(ZipEntryReader& entry, const char* entryName, const std::string& target) {
    std::FILE* out = std::fopen(target.c_str(), "wb");
    if (!out) {
        engine::log("can not open destination file %s", target.c_str());
        return false;
    }
    std::vector<char> buffer(kCopyChunk);
    bool ok = true;
    for (;;) {
        int read = entry.read(buffer.data(), kCopyChunk);
        if (read < 0) {
            engine::log("can not read zip file %s, error code is %d", entryName, read);
            ok = false;
            break;
        }
        if (read == 0) break;
        std::fwrite(buffer.data(), 1, static_cast<size_t>(read), out);
    }
    std::fclose(out);
    return ok;
}

} // namespace

bool isSafeArchiveEntryName(const std::string& name) {
    if (name.empty() || name[0] == '/') return false;
    if (name.find('\\') != std::string::npos) return false;
    std::string::size_type start = 0;
    while (start <= name.size()) {
        std::string::size_type end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

bool uncompress(const std::string& zipPath, const char* password) {
    unzFile zip = unzOpen(zipPath.c_str());
    if (!zip) {
        engine::log("can not open downloaded zip file %s", zipPath.c_str());
        return false;
    }
    unz_global_info global;
    if (unzGetGlobalInfo(zip, &global) != UNZ_OK) {
        engine::log("can not read file global info of %s", zipPath.c_str());
        unzClose(zip);
        return false;
    }
    if (!allEntryNamesSafe(zip, zipPath, global.number_entry)) {
        unzClose(zip);
        return false;
    }
    const std::string root = engine::FileUtils::shared()->getWritablePath();
    engine::log("start uncompressing");
    unz_file_info info;
    std::vector<char> name;
    for (uLong i = 0; i < global.number_entry; ++i) {
        if (!currentEntry(zip, info, name)) {
            engine::log("can not read file info");
            unzClose(zip);
            return false;
        }
        const std::string target = root + name.data();
        const size_t length = std::char_traits<char>::length(name.data());
        if (length > 0 && name[length - 1] == '/') {
            if (!createDirectory(target)) {
                engine::log("can not create directory %s", target.c_str());
                unzClose(zip);
                return false;
            }
        } else {
            ZipEntryReader entry(zip);
            if (entry.open(password) != UNZ_OK) {
                engine::log("can not open file %s", name.data());
                unzClose(zip);
                return false;
            }
            bool copied = copyEntry(entry, name.data(), target);
            entry.close();
            if (!copied) {
                unzClose(zip);
                return false;
            }
        }
        if (i + 1 < global.number_entry && unzGoToNextFile(zip) != UNZ_OK) {
            engine::log("can not read next file");
            unzClose(zip);
            return false;
        }
    }
    engine::log("end uncompressing");
    unzClose(zip);
    return true;
}

// --- text metrics ---

float GetStringWidth(const std::string& text, float width, float fontSize) {
    const float measured = GetMetricsWidth(text.c_str(), "Times New Roman", static_cast<int>(fontSize), 2, width);
    return measured * 640 / engine::Director::shared()->getWinSizeInPixels().height;
}

float GetStringHeight(const std::string& text, float width, float fontSize) {
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Times New Roman", fontSize, engine::Size(width, 0),
                                                       engine::TextAlignment::Center);
    return label ? label->getContentSize().height : 0;
}

int GetLabelLength(const std::string& text, int fontSize) {
    int length = 0;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            length += fontSize;
            i += 2;
        } else {
            length += fontSize / 2;
            if (c >= 'A' && c <= 'Z') length += fontSize / 4;
        }
    }
    return length;
}

float GetViewFitLength(float length) {
    engine::Director* director = engine::Director::shared();
    return length / (2 * director->getWinSize().width / director->getWinSizeInPixels().width);
}

// --- screens and nodes ---

void LayerEnterAnimation(engine::Node* layer) {
    if (!layer) return;
    engine::Size win = engine::Director::shared()->getWinSize();
    layer->ignoreAnchorPointForPosition(false);
    layer->setAnchorPoint(engine::Point(0.5f, 0.5f));
    layer->setPosition(engine::Point(-300, win.height / 2));
    layer->runAction(engine::MoveTo::create(0.3f, engine::Point(win.width / 2, win.height / 2)));
}

void LayerExitAnimation(engine::Node* layer, engine::SEL_CallFunc callback) {
    if (!layer) return;
    engine::Size win = engine::Director::shared()->getWinSize();
    layer->runAction(
        engine::Sequence::create(engine::MoveTo::create(0.3f, engine::Point(win.width + 300, win.height / 2)),
                                 engine::CallFunc::create(layer, callback), nullptr));
}

bool IsNodeInScrollViewVisibleRect(engine::ScrollView* scrollView, engine::Node* node) {
    if (!scrollView || !node) return false;
    const engine::Point at = scrollView->convertToNodeSpace(node->convertToWorldSpaceAR(engine::Point(0, 0)));
    const engine::Size& view = scrollView->getViewSize();
    return at.x >= 0 && at.y >= 0 && at.x <= view.width && at.y <= view.height;
}

void SetPopMessageView(const std::string& text, engine::Node* parent, float delay) {
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
    bubble->setMessage(text);
    const engine::Size win = engine::Director::shared()->getWinSize();
    bubble->ignoreAnchorPointForPosition(false);
    bubble->setAnchorPoint(engine::Point(0.5f, 0.5f));
    bubble->setLocation(engine::Point(win.width / 2, win.height / 2));
    bubble->setDelayTime(delay);
    bubble->showAlertView();
    if (!parent) return;
    const engine::Size& area = parent->getContentSize();
    bubble->setLocation(engine::Point(area.width / 2, area.height / 2));
    parent->addChild(bubble, 999);
}

engine::Rect GetObjectCCRect(engine::Node* node) {
    if (!node) return engine::Rect();
    const engine::Point& at = node->getPosition();
    const engine::Size& size = node->getContentSize();
    return engine::Rect(at.x, at.y, size.width, size.height);
}

engine::Set* setWithArray(engine::Array* array) {
    return engine::Set::createWithArray(array);
}

std::string getGameVersion() {
    return JNIGetGameVersion();
}

bool isSetEqual(engine::Set* a, engine::Set* b) {
    unsigned int countA = a ? a->count() : 0;
    unsigned int countB = b ? b->count() : 0;
    if (countA != countB) return false;
    if (countA == 0) return true;
    for (engine::Object* x : *a) {
        bool found = false;
        for (engine::Object* y : *b)
            if (x->isEqual(y)) {
                found = true;
                break;
            }
        if (!found) return false;
    }
    return true;
}
