// Downloads one file over HTTP (libcurl) into a local file on a thread of its own. Progress goes to the
// delegate from that thread; the status goes to it on the rendering thread, through a poll every 0.2 s that
// the engine's scheduler runs from the start of a download.
//
// Status (`_DL_Status`): downloading (4) while the transfer runs, reported at every poll; then finished (0),
// reported once, after which the downloader is idle (5) and the poll stops; or a failure (1 no transfer or no
// thread, 2 the local file cannot be opened, 3 the transfer failed), also reported once, after which the poll
// stops and the status stays until the next download starts. A delegate may start the next download from
// within its report; the poll then goes on for it. Redirections are followed, at most 20. Only http and https
// addresses are fetched, redirections included: any other scheme libcurl knows (file, ftp, …) fails the
// transfer (status 3), since the addresses come from the server. libcurl's certificate checks stay on for https.
// The transfer fails (status 3) on an HTTP status outside 2xx (nothing of the error page is written), under the
// game's transfer limits (TransferLimits.h: a connect time-out, a low-speed limit), and past the cap on the bytes
// a download may receive (an announced length above it fails at once; without one, as the bytes pass it). A
// failed transfer removes its local file, so no partial or wrong file is left behind.
// Diagnostics are printed to standard output as "DLFile-%04d|…" lines with the tag.
//
// One download at a time: starting one while another runs first waits for the running one to end. The thread
// of a download that has ended is joined at the poll that reports its end (or by the next download, when the
// report starts one), so no ended thread is left unjoined.
// Everything but the progress report runs on the rendering thread; the status is the one value both
// threads write.
#pragma once

#include <pthread.h>

#include <curl/curl.h>

#include <atomic>
#include <string>

#include "Engine/Node.h"
#include "Framework/NetworkOperation/CCDownloadFilesDelegate.h"

class CCDownloadFiles : public engine::Node {
public:
    static CCDownloadFiles* Instance();
    static void FreeInstance();
    ~CCDownloadFiles() override;

    // A null delegate leaves the delegate as it was.
    void setDelegate(CCDownloadFilesDelegate* delegate);
    // Forgets the downloader's delegate (when there is a downloader) if it is this one: for a delegate that
    // goes away. Call it while no download of that delegate runs.
    static void removeDelegate(CCDownloadFilesDelegate* delegate);
    // Starts downloading `url` into `localPath`; `tag` comes back with every report.
    void downloadFileViaHttp(int tag, char const* url, char const* localPath);
    _DL_Status getStatus() const { return static_cast<_DL_Status>(m_status.load()); }
    // A copy of the local file name of the latest download.
    std::string getDownloadFile() const { return m_file; }
    // The poll.
    void update(float dt) override;

private:
    struct ProgressData {
        int tag;
        CCDownloadFiles* downloader;
    };

    CCDownloadFiles() = default;
    static void* downloadThread(void* downloader);
    void download();
    static int progress(void* data, curl_off_t totalDown, curl_off_t nowDown, curl_off_t totalUp, curl_off_t nowUp);
    void joinThread();

    std::string m_file;
    int m_tag = 0;
    std::string m_url;
    std::string m_path;
    pthread_t m_thread{};
    bool m_threadStarted = false;
    std::atomic<int> m_status{DL_STATUS_IDLE};
    std::atomic<CCDownloadFilesDelegate*> m_delegate{nullptr};
    ProgressData m_progressData{0, nullptr};
    // Counts the downloads started, so the poll knows when a report started the next one.
    unsigned int m_downloads = 0;

    static CCDownloadFiles* s_instance;
};
