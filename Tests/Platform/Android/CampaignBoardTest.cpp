// A large events board handed over by the shell: every entry reaches the open main screen, and reading it keeps
// the callback's Java frame within the local references the VM plans for it (the test VM checks JNI, and prints a
// warning on its standard output when a native frame holds more).
#include <gtest/gtest.h>
#include <jni.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Dictionary.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainLeftView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/TempDir.h"

using namespace testing_support;

namespace {

const char kLocalRefWarning[] = "JNI local refs";

// What the process wrote on its standard output (the VM's own messages go there) while `body` ran.
std::string standardOutputOf(const std::function<void()>& body) {
    TempDir dir;
    const std::string path = dir.file("stdout");
    std::fflush(stdout);
    const int saved = ::dup(1);
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (saved < 0 || file < 0 || ::dup2(file, 1) < 0) {
        ADD_FAILURE() << "standard output not redirected";
        if (file >= 0) ::close(file);
        if (saved >= 0) ::close(saved);
        return "";
    }
    ::close(file);
    body();
    std::fflush(stdout);
    ::dup2(saved, 1);
    ::close(saved);
    return TempDir::read(path);
}

class CampaignBoard : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        GeneralDataManage::GetIntance()->SetPlayID(501);
        GeneralLayerManager::getInstance()->SetCurScene(driver->runScene());
    }
};

// The warning is heard where it is looked for: a native frame that overruns its planned capacity is reported.
TEST_F(CampaignBoard, TheVmReportsAFrameHoldingMoreLocalReferencesThanPlanned) {
    JNIEnv* e = env();
    const std::string out = standardOutputOf([e] {
        ASSERT_EQ(e->PushLocalFrame(4), 0);
        for (int i = 0; i < 64; ++i)
            e->NewStringUTF("held");
        e->PopLocalFrame(nullptr);
    });
    EXPECT_NE(out.find(kLocalRefWarning), std::string::npos) << out;
}

TEST_F(CampaignBoard, AFewHundredTextsFillTheBoardWithinTheFramesLocalReferences) {
    auto* main = ccGameMainView::create();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(main, 1, kTagccGameMainView);
    ccGameMainLeftView* panel = main->getLeftView();
    constexpr int kEntries = 80; // 400 texts
    std::vector<std::string> texts;
    for (int i = 0; i < kEntries; ++i)
        for (const char* field : {"k", "t", "c", "s", "e"})
            texts.push_back(field + std::to_string(i));
    const jvalue array = javaTextArray(texts);
    const std::string out = standardOutputOf([&] {
        callShell("com/quenbrok/tarnwickHD/KelmoreActivity", "RequestCampaignDataCallBack", "([Ljava/lang/String;)V",
                  {array});
    });
    env()->DeleteLocalRef(array.l);
    EXPECT_EQ(out.find(kLocalRefWarning), std::string::npos) << out;
    engine::Dictionary* list = panel->ReturnCampaignList();
    ASSERT_EQ(list->count(), static_cast<unsigned>(kEntries));
    for (int i : {0, kEntries - 1}) {
        const auto* entry = list->get<engine::Dictionary>("k" + std::to_string(i));
        ASSERT_NE(entry, nullptr) << i;
        EXPECT_EQ(entry->valueForKey("t")->str(), "t" + std::to_string(i));
        EXPECT_EQ(entry->valueForKey("e")->str(), "e" + std::to_string(i));
    }
}

} // namespace
