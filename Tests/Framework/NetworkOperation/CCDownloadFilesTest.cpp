/*
 * Runs the downloader against a local HTTP server and checks the file it leaves, the statuses it
 * reports and the threads it releases. The transfer goes on in a thread of its own, while its
 * status reaches the delegate when the test plays a frame through poll(). The usual order is
 * therefore start, waitForEnd, poll, then the expectations. One parameterised test takes a table
 * of endings through these steps under reduced limits; the others cover chained downloads, a
 * failed thread start, the delegate and the address schemes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Engine/Scheduler.h"
#include "Framework/NetworkOperation/CCDownloadFiles.h"
#include "Framework/NetworkOperation/TransferLimits.h"
#include "Tests/Framework/NetworkFramework/SocketConn/SocketTestSupport.h"
#include "Tests/Support/HttpTestServer.h"
#include "Tests/Support/TestWait.h"
#include "Tests/Framework/NetworkOperation/ThreadHooks.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace fs = std::filesystem;

namespace {

struct StatusReport {
    int tag;
    std::string file;
    _DL_Status status;
};

struct ProgressReport {
    int tag;
    std::string file;
    double total;
    double now;
};

// Progress arrives while the test is waiting without playing frames, so it comes from another
// thread and is kept under the mutex. Statuses are delivered by the poll on the test's own thread
// and need no lock.
class RecordingDownloadDelegate : public CCDownloadFilesDelegate {
public:
    void downloadingProgress(int tag, char const* file, double total, double now) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_progress.push_back(ProgressReport{tag, file, total, now});
    }
    void downloadStatus(int tag, char const* file, _DL_Status status) override {
        // The report is stored before onStatus runs, so the callback already finds the current one
        // in statuses and can count it.
        statuses.push_back(StatusReport{tag, file, status});
        if (onStatus) onStatus(status);
    }
    std::vector<ProgressReport> progress() const {
        // Returns a copy made under the lock, so a test can walk through it while the download
        // keeps adding reports.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_progress;
    }
    std::vector<_DL_Status> statusValues() const {
        std::vector<_DL_Status> values;
        for (const StatusReport& r : statuses)
            values.push_back(r.status);
        return values;
    }

    std::vector<StatusReport> statuses;
    std::function<void(_DL_Status)> onStatus;

private:
    mutable std::mutex m_mutex;
    std::vector<ProgressReport> m_progress;
};

class FileDownload : public ::testing::Test {
protected:
    void SetUp() override {
        // The downloader is one shared instance, and it holds a pointer to this fixture's delegate
        // until TearDown frees it.
        downloader = CCDownloadFiles::Instance();
        downloader->setDelegate(&delegate);
    }
    void TearDown() override {
        // Held answers must be let go first: FreeInstance waits for the running download, which
        // would otherwise be waiting for an answer still held back.
        server.releaseAll();
        // Waits for a download still running; the next test gets a fresh downloader.
        CCDownloadFiles::FreeInstance();
    }

    // One frame of the downloader's 0.2 s poll.
    void poll() { driver.frame(0.2); }
    bool polling() const {
        // Asks the scheduler itself whether the downloader's update is still registered, which
        // shows if it stops polling once it has nothing to report.
        return engine::Director::shared()->getScheduler()->isScheduled(
            engine::scheduleSelector(&CCDownloadFiles::update), downloader);
    }
    bool waitForEnd() {
        // Watches the status without playing frames, so on return the end is known to the
        // downloader but not yet reported to the delegate.
        return waitUntil([this] { return downloader->getStatus() != DL_STATUS_DOWNLOADING; });
    }
    void start(int tag, const std::string& url, const std::string& path) {
        downloader->downloadFileViaHttp(tag, url.c_str(), path.c_str());
    }

    testing_support::LogCapture logs;
    testing_support::EngineDriver driver;
    testing_support::TempDir dir;
    HttpTestServer server;
    RecordingDownloadDelegate delegate;
    CCDownloadFiles* downloader = nullptr;
};

TEST_F(FileDownload, StartsIdle) {
    EXPECT_EQ(downloader->getStatus(), DL_STATUS_IDLE);
    EXPECT_EQ(downloader->getDownloadFile(), "");
    EXPECT_FALSE(polling());
    // Idle frames report nothing.
    poll();
    EXPECT_TRUE(delegate.statuses.empty());
}

TEST_F(FileDownload, ARunningDownloadIsReportedEveryPollThenItsEndOnceAndTheDownloaderGoesIdle) {
    const std::string path = dir.file("held.bin");
    start(7, server.url("/hold/file"), path);
    EXPECT_EQ(downloader->getStatus(), DL_STATUS_DOWNLOADING);
    EXPECT_EQ(downloader->getDownloadFile(), path);
    // The server now has the request and withholds the answer, so the download cannot end during
    // the three polls below.
    ASSERT_TRUE(server.waitForHeld(1));
    ASSERT_TRUE(waitUntil([this] { return !delegate.progress().empty(); }));
    for (int i = 0; i < 3; ++i)
        poll();
    EXPECT_EQ(delegate.statusValues(), std::vector<_DL_Status>(3, DL_STATUS_DOWNLOADING));
    // Before the answer the size is unknown.
    for (const ProgressReport& p : delegate.progress()) {
        EXPECT_EQ(p.tag, 7);
        EXPECT_EQ(p.file, path);
        EXPECT_EQ(p.total, 0);
    }

    server.release(1);
    ASSERT_TRUE(waitForEnd());
    // The finished status stays in place until a poll reports it; that poll then sets the
    // downloader to idle.
    EXPECT_EQ(downloader->getStatus(), DL_STATUS_FINISHED);
    poll();
    // The two further polls would add entries to the list below if the end were reported again.
    poll();
    poll();
    EXPECT_EQ(delegate.statusValues(),
              (std::vector<_DL_Status>{DL_STATUS_DOWNLOADING, DL_STATUS_DOWNLOADING, DL_STATUS_DOWNLOADING,
                                       DL_STATUS_FINISHED}));
    EXPECT_EQ(delegate.statuses.back().tag, 7);
    EXPECT_EQ(delegate.statuses.back().file, path);
    EXPECT_EQ(downloader->getStatus(), DL_STATUS_IDLE);
    EXPECT_FALSE(polling());
    EXPECT_EQ(testing_support::TempDir::read(path), "held");
    const std::vector<ProgressReport> progress = delegate.progress();
    // The body is "held", so both the announced size and the bytes received end at 4.
    EXPECT_EQ(progress.back().total, 4);
    EXPECT_EQ(progress.back().now, 4);
}

// One way for a download to end, with everything the test expects to find afterwards. The name
// becomes the last part of the test's name, so it may hold letters and digits but no spaces.
struct EndCase {
    const char* name;
    const char* path; // on the test server; null for a closed port
    bool missingDirectory;
    _DL_Status status;
    bool fileKept;        // whether the local file exists afterwards
    std::string contents; // of the kept file
    const char* printed;  // the starts of two lines the download prints, or null
    const char* printedToo;
};

// The cases run under short limits, so that a slow or endless answer ends within a second or two: a download
// slower than 1000 bytes a second for a second fails, and one may receive at most 64 KiB.
constexpr long long kTestCap = 64 * 1024;

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class FileDownloadEnds : public FileDownload, public ::testing::WithParamInterface<EndCase> {
protected:
    void SetUp() override {
        FileDownload::SetUp();
        // The limits are global to the process, so they are saved here and put back in TearDown;
        // otherwise the small cap would apply to later tests as well.
        saved = transferLimits();
        transferLimits().connectSeconds = 5;
        transferLimits().lowSpeedBytes = 1000;
        transferLimits().lowSpeedSeconds = 1;
        transferLimits().maxDownloadBytes = kTestCap;
    }
    void TearDown() override {
        // The base class goes first, as it waits for a running download; the limits are restored
        // once no transfer can still depend on them.
        FileDownload::TearDown();
        transferLimits() = saved;
    }
    TransferLimits saved;
};

TEST_P(FileDownloadEnds, EndsWithItsStatusReportedOnce) {
    const EndCase& c = GetParam();
    const std::string url =
        c.path ? server.url(c.path) : "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/Update2.0.zip";
    const std::string local = c.missingDirectory ? dir.file("absent/dir/file.zip") : dir.file("file.zip");
    // Created before the download, so that the download's thread falls within its count.
    ThreadReleaseWatch threads;
    testing::internal::CaptureStdout();
    start(42, url, local);
    const bool ended = waitForEnd();
    // The first poll reports the end, and the other three would reveal a repeated report.
    for (int i = 0; i < 4; ++i)
        poll();
    // The capture is ended before the first assertion, so a failed one cannot leave standard
    // output redirected for the following tests.
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ended);

    ASSERT_EQ(delegate.statuses.size(), 1u) << "reported more than once";
    // Once its end is reported, the download's thread is joined: none is left for the process's end.
    EXPECT_EQ(threads.unreleased(), 0);
    EXPECT_EQ(delegate.statuses[0].status, c.status);
    EXPECT_EQ(delegate.statuses[0].tag, 42);
    EXPECT_FALSE(polling());
    // A failure keeps its status until the next download; a finished download has gone idle.
    EXPECT_EQ(downloader->getStatus(), c.status == DL_STATUS_FINISHED ? DL_STATUS_IDLE : c.status);
    EXPECT_EQ(fs::exists(local), c.fileKept);
    if (c.fileKept) {
        EXPECT_EQ(testing_support::TempDir::read(local), c.contents);
    }
    // The local file is opened before anything is requested, so when that fails the server must
    // have seen no request at all.
    if (c.missingDirectory) {
        EXPECT_TRUE(server.requests().empty()) << "a transfer ran without its file";
    }
    if (c.printed) {
        EXPECT_NE(out.find(c.printed), std::string::npos) << out;
    }
    if (c.printedToo) {
        EXPECT_NE(out.find(c.printedToo), std::string::npos) << out;
    }
}

// The CURL numbers are libcurl's result codes: 7 is a failed connection, 28 a time-out, 47 too
// many redirects and 63 a file over the size limit. One byte every 50 ms is about 20 bytes a
// second, well under the limit of 1000. The cap is tested on both sides: 65536 bytes arrive and an
// announced 65537 fail. A body without a length cannot be refused in advance, so it fails while
// arriving and prints a message of its own. Tag 42 appears as 0042 in the printed lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileDownloadEnds,
    ::testing::Values(
        EndCase{"TwentyRedirectsAreFollowed", "/redirect/20", false, DL_STATUS_FINISHED, true, "arrived", nullptr,
                nullptr},
        EndCase{"TheTwentyFirstRedirectFails", "/redirect/21", false, DL_STATUS_FAILED, false, "",
                "DLFile-0042| CURL returned: 47\n", "DLFile-0042| CURL error: "},
        EndCase{"UnreachableHostFails", nullptr, false, DL_STATUS_FAILED, false, "", "DLFile-0042| CURL returned: 7\n",
                "DLFile-0042| CURL error: "},
        EndCase{"MissingDirectoryCannotOpenTheFile", "/text/x", true, DL_STATUS_OPEN_FAILED, false, "",
                "DLFile-0042|error opening local file: ", "DLFile-0042|download URL: http://127.0.0.1:"},
        // An error page is no file.
        EndCase{"NotFoundFailsAndKeepsNoPage", "/missing", false, DL_STATUS_FAILED, false, "",
                "DLFile-0042| HTTP status: 404\n", nullptr},
        EndCase{"ServerErrorFailsAndKeepsNoPage", "/status/500/the-server-broke", false, DL_STATUS_FAILED, false,
                "", "DLFile-0042| HTTP status: 500\n", nullptr},
        EndCase{"AnAnswerWithoutContentIsAnEmptyFile", "/status/204/", false, DL_STATUS_FINISHED, true, "", nullptr,
                nullptr},
        // Too slow: one byte every 50 ms, then a server that stops sending halfway.
        EndCase{"ADrippingServerFailsAtTheLowSpeedLimit", "/drip/400/50", false, DL_STATUS_FAILED, false, "",
                "DLFile-0042| CURL returned: 28\n", "DLFile-0042| CURL error: "},
        EndCase{"AStalledServerFailsAtTheLowSpeedLimit", "/stall/200", false, DL_STATUS_FAILED, false, "",
                "DLFile-0042| CURL returned: 28\n", "DLFile-0042| CURL error: "},
        // The cap: exactly at it arrives, with or without an announced length; past it fails.
        EndCase{"AnAnnouncedBodyAtTheCapArrives", "/bytes/65536", false, DL_STATUS_FINISHED, true,
                std::string(kTestCap, 'z'), nullptr, nullptr},
        EndCase{"ABodyWithoutLengthAtTheCapArrives", "/stream/65536", false, DL_STATUS_FINISHED, true,
                std::string(kTestCap, 'z'), nullptr, nullptr},
        EndCase{"AnAnnouncedLengthPastTheCapFailsAtOnce", "/bytes/65537", false, DL_STATUS_FAILED, false, "",
                "DLFile-0042| CURL returned: 63\n", nullptr},
        EndCase{"ABodyWithoutLengthFailsAsItPassesTheCap", "/stream/100000000", false, DL_STATUS_FAILED, false, "",
                "DLFile-0042| the answer passed the 65536 bytes a download may take\n", nullptr}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(FileDownload, TheNextDownloadStartedInsideTheFinishedReportIsPolledOn) {
    const std::string first = dir.file("first.txt");
    const std::string second = dir.file("second.txt");
    delegate.onStatus = [&](_DL_Status status) {
        // Starts the second download from within the poll that reports the first. The count of one
        // keeps the second finish from starting a third.
        if (status == DL_STATUS_FINISHED && delegate.statuses.size() == 1) start(2, server.url("/text/two"), second);
    };
    start(1, server.url("/text/one"), first);
    ASSERT_TRUE(waitForEnd());
    poll();
    ASSERT_EQ(delegate.statuses.size(), 1u);
    // Having made its report, the downloader must neither stop polling nor fall back to idle, or
    // the download just started would not be reported.
    EXPECT_TRUE(polling());
    ASSERT_TRUE(waitForEnd());
    poll();
    // One poll more than needed, to show that the second end is not reported twice either.
    poll();
    ASSERT_EQ(delegate.statuses.size(), 2u);
    EXPECT_EQ(delegate.statuses[1].tag, 2);
    EXPECT_EQ(delegate.statuses[1].file, second);
    EXPECT_EQ(delegate.statuses[1].status, DL_STATUS_FINISHED);
    EXPECT_EQ(downloader->getStatus(), DL_STATUS_IDLE);
    EXPECT_FALSE(polling());
    EXPECT_EQ(testing_support::TempDir::read(first), "one");
    EXPECT_EQ(testing_support::TempDir::read(second), "two");
}

TEST_F(FileDownload, AfterAFailureTheNextDownloadStartsAfresh) {
    start(3, server.url("/redirect/21"), dir.file("a"));
    ASSERT_TRUE(waitForEnd());
    poll();
    // Unlike a finish, a reported failure does not turn into idle. The next start must work from
    // this state without any reset.
    EXPECT_EQ(downloader->getStatus(), DL_STATUS_FAILED);
    start(4, server.url("/text/ok"), dir.file("b"));
    EXPECT_EQ(downloader->getStatus(), DL_STATUS_DOWNLOADING);
    ASSERT_TRUE(waitForEnd());
    poll();
    EXPECT_EQ(delegate.statusValues(), (std::vector<_DL_Status>{DL_STATUS_FAILED, DL_STATUS_FINISHED}));
}

// The watch sees the running download's thread, and the poll that reports the end joins it.
TEST_F(FileDownload, TheThreadOfARunningDownloadIsJoinedByThePollThatReportsItsEnd) {
    ThreadReleaseWatch threads;
    start(8, server.url("/hold/joined"), dir.file("joined.bin"));
    // With the request held, the thread is certain to exist and to be busy when it is counted
    // below.
    ASSERT_TRUE(server.waitForHeld(1));
    poll();
    EXPECT_EQ(threads.unreleased(), 1);
    server.release(1);
    // The end of the transfer alone does not release the thread; the next poll joins it while
    // reporting.
    ASSERT_TRUE(waitForEnd());
    poll();
    EXPECT_EQ(delegate.statusValues(), (std::vector<_DL_Status>{DL_STATUS_DOWNLOADING, DL_STATUS_FINISHED}));
    EXPECT_EQ(threads.unreleased(), 0);
}

TEST_F(FileDownload, AThreadThatCannotStartFailsTheDownloadOnce) {
    // Set to 1 just before the start and back to 0 right after it, so no other thread creation can
    // be made to fail.
    failNextThreadCreations(1);
    start(5, server.url("/text/never"), dir.file("never"));
    failNextThreadCreations(0);
    // The status is already set when start returns, but the delegate hears of it at the first
    // poll, and the second poll must stay silent.
    EXPECT_EQ(downloader->getStatus(), DL_STATUS_CREATE_FAILED);
    EXPECT_TRUE(logs.contains("no download thread could be started"));
    poll();
    poll();
    EXPECT_EQ(delegate.statusValues(), std::vector<_DL_Status>{DL_STATUS_CREATE_FAILED});
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(FileDownload, ANullDelegateKeepsTheOneSet) {
    // Passing null is ignored rather than clearing the delegate, so the report below still reaches
    // the one from SetUp.
    downloader->setDelegate(nullptr);
    start(6, server.url("/text/kept"), dir.file("kept"));
    ASSERT_TRUE(waitForEnd());
    poll();
    ASSERT_EQ(delegate.statuses.size(), 1u);
    EXPECT_EQ(delegate.statuses[0].status, DL_STATUS_FINISHED);
}

} // namespace

namespace {

// The addresses come from the server list: only http and https are fetched, also at the end of a redirection.
TEST_F(FileDownload, OnlyHttpAndHttpsAddressesAreFetched) {
    // The file really exists, so a file address would succeed if the downloader allowed it, and
    // its text would show up in the fetched file.
    const std::string kept = dir.write("kept/secret.txt", "secret of the device");
    const std::string cases[] = {
        "file://" + kept,
        "ftp://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/Update2.0.zip",
        "gopher://127.0.0.1/",
        server.url("/goto/file://" + kept),
    };
    for (const std::string& url : cases) {
        SCOPED_TRACE(url);
        // The four addresses share one fixture and one delegate, so each round has to start with
        // an empty list.
        delegate.statuses.clear();
        const std::string local = dir.file("fetched.bin");
        // Keeps the lines a failing download prints out of the test's output; the captured text is
        // thrown away.
        testing::internal::CaptureStdout();
        start(3, url, local);
        ASSERT_TRUE(waitForEnd());
        poll();
        testing::internal::GetCapturedStdout();
        // Failed is the expected status for every address, including the last, which starts as
        // plain http and is redirected to the file scheme.
        ASSERT_EQ(delegate.statusValues(), std::vector<_DL_Status>{DL_STATUS_FAILED});
        EXPECT_EQ(testing_support::TempDir::read(local), "");
    }
}

TEST_F(FileDownload, AServedFileArrivesWhole) {
    // Ten bytes with a zero in the middle and 0xff at the end: handling the body as text would cut
    // it after "zip". The explicit length keeps the zero inside the string.
    const std::string body("zip\0bytes\xff", 10);
    server.setFile("Update1.0.zip", body);
    const std::string local = dir.file("Update1.0.zip");
    start(1, server.url("/files/Update1.0.zip"), local);
    ASSERT_TRUE(waitForEnd());
    poll();
    EXPECT_EQ(delegate.statusValues(), std::vector<_DL_Status>{DL_STATUS_FINISHED});
    EXPECT_EQ(testing_support::TempDir::read(local), body);
}

} // namespace
