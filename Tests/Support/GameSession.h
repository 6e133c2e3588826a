// A test fixture for the controller and everything it drives: the recording shell (JvmFixture), the game
// assets (GameAssets), a log capture and the engine (EngineDriver, 960 × 640), with the game's singletons
// forgotten before and after each test, the socket manager's 0.5 s dispatch scheduled and the shell-carried
// socket set up, so that the library's requests reach the recording StaticMethod.sendByteMsg and answers can
// be delivered as the shell's socket delivers them (SocketCenter.ReceiveMsg).
//
// The commands the library sent are read back from the recorded packages (sentCommands); a body is compared
// as bytes, built with the command message's own writers (bodyOf).
#pragma once

#include <jni.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/JvmFixture.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/SoundRecording.h"

class CommandMessage;

namespace testing_support {

using BodyWriter = std::function<void(CommandMessage&)>;

struct SentCommand {
    unsigned int cmd = 0;
    unsigned int action = 0;
    unsigned int target = 0;
    std::vector<unsigned char> body;
    // "4104/1".
    std::string name() const;
};

// Every command of every package the library handed the shell's socket since the recorder was last cleared,
// in order. A package that does not decode fails the current test.
std::vector<SentCommand> sentCommands();
// Their names.
std::vector<std::string> sentCommandNames();
// The body bytes the writer produces.
std::vector<unsigned char> bodyOf(const BodyWriter& write);

// A command from the game server: the package holding it goes through the shell's receive callback (the socket
// manager's shell-carried transport must be set up).
void deliverFromServer(unsigned short cmd, unsigned short action, const BodyWriter& write = {});

class GameSession : public JvmFixture {
protected:
    std::unique_ptr<GameAssets> assets;
    std::unique_ptr<LogCapture> log;
    std::unique_ptr<EngineDriver> driver;
    // The sounds the game asks for, recorded while the session lasts.
    SoundRecording soundRecording;

    void SetUp() override;
    void TearDown() override;
    // Destroys the controller, the scene modules, the hubs, the socket manager and the other singletons the
    // game keeps, so that the next use starts afresh.
    static void forgetGame();

    // The text of the alert on the screen ("" when none is shown), and closing it.
    static std::string alertText();
    static void closeAlert();

    static void deliver(unsigned short cmd, unsigned short action, const BodyWriter& write = {}) {
        deliverFromServer(cmd, action, write);
    }
    // Packs the development configuration database as the packaged archive, under a test password.
    void installConfigArchive();
    // One dispatch tick of the socket manager: the clock moves on by 0.5 s and one frame runs.
    void tick();

    // A static (native) method of a shell class called through the VM, as the shell calls it; `args` in the order
    // of the signature (texts made with javaText). A Java exception fails the test. The object form gives the
    // result as a new local reference (null for none).
    static void callShell(const char* slashClass, const char* name, const char* signature,
                          std::vector<jvalue> args = {});
    static jobject callShellObject(const char* slashClass, const char* name, const char* signature,
                                   std::vector<jvalue> args = {});
    // A local reference to a Java string of the calling thread's environment.
    static jvalue javaText(const std::string& text);
    static jvalue javaInt(int value);
    // A local reference to a Java String[] of the texts.
    static jvalue javaTextArray(const std::vector<std::string>& texts);
    // Runs `call` on a native thread of its own, attached to the VM for the call, and waits for it.
    static void onOtherThread(const std::function<void()>& call);
};

} // namespace testing_support
