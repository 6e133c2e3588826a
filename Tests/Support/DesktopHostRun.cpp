/*
 * Builds an asset tree, runs the desktop host on it as a child process and collects its status and
 * output. `runDesktopHost` returns false only when the assets cannot be built; how the host itself
 * fared is for `DesktopHostRun::failure` to tell.
 */
#include "Tests/Support/DesktopHostRun.h"
#include "TestPaths.h"

#include "BuildSecrets.h"
#include "Tests/Support/ChildProcess.h"
#include "Tests/Support/Sanitizers.h"
#include "Tools/AssetBuilder/AssetBuilder.h"

namespace testing_support {

std::string DesktopHostRun::failure() const {
    // The sanitizer report goes first, as it says more than the exit status that may come with it,
    // and it counts even when the status is 0.
    const std::string report = sanitizerReport(log);
    if (!report.empty()) return report;
    if (status != 0) return "the host ended with status " + std::to_string(status) + ":\n" + logTail();
    return "";
}

bool runDesktopHost(const std::string& dir, int httpPort, const std::string& script,
                    const std::vector<std::string>& extra, DesktopHostRun& run, std::string* error, double seconds,
                    const std::vector<std::string>& environment) {
    // Makes plain joining work: "/tmp/run" becomes "/tmp/run/", while an empty `dir` stays empty
    // and gives relative paths.
    const std::string base = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    assetbuilder::AssetTreeOptions options;
    options.archivePassword = GAME_SECRET_ARCHIVE_PASSWORD;
    options.serverListAddr = "127.0.0.1:" + std::to_string(httpPort);
    if (!assetbuilder::buildAssetTree(base + "assets", options, error)) return false;
    std::vector<std::string> argv = {GAME_TEST_JAVA, "-cp", GAME_SHELL_JAR, "com.quenbrok.tarnwickHD.DesktopHost",
                                     GAME_TEST_LIBRARY, "--resources", base + "assets", "--writable",
                                     base + "writable", "--key-store", base + "keystore/keystore.p12",
                                     "--script", script, "--dump"};
    // The caller's arguments follow the fixed ones, after "--dump".
    argv.insert(argv.end(), extra.begin(), extra.end());
    std::vector<std::string> childEnvironment = sanitizedChildEnvironment();
    childEnvironment.insert(childEnvironment.end(), environment.begin(), environment.end());
    ChildProcess host(argv, base + "host.out", base + "host.log", childEnvironment);
    run.status = host.wait(seconds);
    // Read only after the wait, so the output of a host that ended is complete.
    run.tree = host.readStdout();
    run.log = host.readStderr();
    return true;
}

} // namespace testing_support
