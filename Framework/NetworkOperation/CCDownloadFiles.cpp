#include "Framework/NetworkOperation/CCDownloadFiles.h"

#include <cstdio>
#include <thread>

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Scheduler.h"
#include "Engine/CurlGlobal.h"
#include "Framework/NetworkOperation/LogExcerpt.h"
#include "Framework/NetworkOperation/TransferLimits.h"

CCDownloadFiles* CCDownloadFiles::s_instance = nullptr;

namespace {

const float kPollInterval = 0.2f;

bool isFailure(int status) {
    return status == DL_STATUS_CREATE_FAILED || status == DL_STATUS_OPEN_FAILED || status == DL_STATUS_FAILED;
}

} // namespace

CCDownloadFiles* CCDownloadFiles::Instance() {
    if (!s_instance) {
        s_instance = new CCDownloadFiles();
        s_instance->init();
    }
    return s_instance;
}

void CCDownloadFiles::FreeInstance() {
    if (!s_instance) return;
    CCDownloadFiles* instance = s_instance;
    s_instance = nullptr;
    instance->release();
}

CCDownloadFiles::~CCDownloadFiles() {
    joinThread();
}

void CCDownloadFiles::setDelegate(CCDownloadFilesDelegate* delegate) {
    if (delegate) m_delegate.store(delegate);
}

void CCDownloadFiles::removeDelegate(CCDownloadFilesDelegate* delegate) {
    if (!s_instance || !delegate) return;
    CCDownloadFilesDelegate* expected = delegate;
    s_instance->m_delegate.compare_exchange_strong(expected, nullptr);
}

void CCDownloadFiles::joinThread() {
    if (!m_threadStarted) return;
    pthread_join(m_thread, nullptr);
    m_threadStarted = false;
}

void CCDownloadFiles::downloadFileViaHttp(int tag, char const* url, char const* localPath) {
    engine::Director::shared()->getScheduler()->scheduleSelector(engine::scheduleSelector(&CCDownloadFiles::update),
                                                                 this, kPollInterval, false);
    // The previous thread has normally ended (its status was its last act); its fields are rewritten below.
    joinThread();
    m_tag = tag;
    m_url = url ? url : "";
    m_path = localPath ? localPath : "";
    m_file = m_path;
    m_progressData = ProgressData{tag, this};
    ++m_downloads;
    ensureCurlGlobalInit();
    m_status.store(DL_STATUS_DOWNLOADING);
    if (pthread_create(&m_thread, nullptr, &CCDownloadFiles::downloadThread, this) != 0) {
        engine::log("CCDownloadFiles: no download thread could be started for %s", m_path.c_str());
        m_status.store(DL_STATUS_CREATE_FAILED);
        return;
    }
    m_threadStarted = true;
}

void* CCDownloadFiles::downloadThread(void* downloader) {
    static_cast<CCDownloadFiles*>(downloader)->download();
    return nullptr;
}

namespace {

// Where the received bytes go: the local file, as long as the answer is a success and the bytes stay within the cap.
struct Sink {
    CURL* curl;
    std::FILE* file;
    long long cap;
    long long written = 0;
    long status = 0;      // an HTTP status outside 2xx that stopped the transfer
    bool overCap = false;
    bool writeFailed = false;
};

size_t writeReceived(char* data, size_t size, size_t count, void* user) {
    Sink* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    long code = 0;
    curl_easy_getinfo(sink->curl, CURLINFO_RESPONSE_CODE, &code);
    // An error page is no file: nothing of it is written.
    if (!isSuccessStatus(code)) {
        sink->status = code;
        return 0;
    }
    if (static_cast<long long>(n) > sink->cap - sink->written) {
        sink->overCap = true;
        return 0;
    }
    if (std::fwrite(data, 1, n, sink->file) != n) {
        sink->writeFailed = true;
        return 0;
    }
    sink->written += static_cast<long long>(n);
    return n;
}

} // namespace

void CCDownloadFiles::download() {
    CURL* curl = curl_easy_init();
    if (!curl) {
        printf("DLFile-%04d|error creating curl: %s\n", m_tag, m_path.c_str());
        printf("DLFile-%04d|download URL: %s\n", m_tag, logExcerpt(m_url).c_str());
        m_status.store(DL_STATUS_CREATE_FAILED);
        return;
    }
    FILE* file = fopen(m_path.c_str(), "wb");
    if (!file) {
        perror("error opening file");
        printf("DLFile-%04d|error opening local file: %s.\n", m_tag, m_path.c_str());
        printf("DLFile-%04d|download URL: %s\n", m_tag, logExcerpt(m_url).c_str());
        curl_easy_cleanup(curl);
        m_status.store(DL_STATUS_OPEN_FAILED);
        return;
    }
    const long long cap = transferLimits().maxDownloadBytes;
    Sink sink{curl, file, cap};
    char error[CURL_ERROR_SIZE > 256 ? CURL_ERROR_SIZE : 256] = {};
    curl_easy_setopt(curl, CURLOPT_URL, m_url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CCDownloadFiles::progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &m_progressData);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &writeReceived);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 20L);
    curl_easy_setopt(curl, CURLOPT_AUTOREFERER, 1L);
    curl_easy_setopt(curl, CURLOPT_FILETIME, 1L);
    // An announced length above the cap fails before any byte is taken.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap));
    applyTransferLimits(curl);
    const CURLcode result = curl_easy_perform(curl);
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_cleanup(curl);
    const bool closed = fclose(file) == 0;
    bool failed = true;
    if (sink.status != 0 || (result == CURLE_OK && !isSuccessStatus(code))) {
        printf("DLFile-%04d| HTTP status: %ld\n", m_tag, sink.status != 0 ? sink.status : code);
    } else if (sink.overCap) {
        printf("DLFile-%04d| the answer passed the %lld bytes a download may take\n", m_tag, cap);
    } else if (sink.writeFailed || (result == CURLE_OK && !closed)) {
        printf("DLFile-%04d|error writing local file: %s.\n", m_tag, m_path.c_str());
    } else if (result != CURLE_OK) {
        printf("DLFile-%04d| CURL returned: %d\n", m_tag, static_cast<int>(result));
        printf("DLFile-%04d| CURL error: %s\n", m_tag, error);
    } else {
        failed = false;
    }
    if (failed) {
        // A partial or wrong file is never left for the delegate to take.
        std::remove(m_path.c_str());
        m_status.store(DL_STATUS_FAILED);
    } else {
        m_status.store(DL_STATUS_FINISHED);
    }
}

int CCDownloadFiles::progress(void* data, curl_off_t totalDown, curl_off_t nowDown, curl_off_t totalUp,
                              curl_off_t nowUp) {
    if (!data) return 1;
    const ProgressData* progress = static_cast<const ProgressData*>(data);
    const double total = static_cast<double>(totalDown);
    const double now = static_cast<double>(nowDown);
    printf("download_total_size=%lf,totalsize=%lf,utotal=%lf,uldone=%lf\n", total, now,
           static_cast<double>(totalUp), static_cast<double>(nowUp));
    std::this_thread::yield();
    CCDownloadFilesDelegate* delegate = progress->downloader->m_delegate.load();
    if (delegate) delegate->downloadingProgress(progress->tag, progress->downloader->m_file.c_str(), total, now);
    return 0;
}

void CCDownloadFiles::update(float) {
    const int status = m_status.load();
    const unsigned int downloads = m_downloads;
    CCDownloadFilesDelegate* delegate = m_delegate.load();
    if (status != DL_STATUS_IDLE && delegate) {
        // A copy: the report may start the next download, which replaces the name.
        const std::string file = m_file;
        delegate->downloadStatus(m_tag, file.c_str(), static_cast<_DL_Status>(status));
    }
    // A download started inside the report is polled on; its status is reported at the next poll.
    if (m_downloads != downloads) return;
    // The thread's last act was its status: an ended download's thread is joined here, so none is left
    // unjoined while the downloader lives on idle.
    if (status == DL_STATUS_FINISHED || isFailure(status)) joinThread();
    if (status == DL_STATUS_FINISHED) {
        m_status.store(DL_STATUS_IDLE);
        unschedule(engine::scheduleSelector(&CCDownloadFiles::update));
    } else if (isFailure(status) || status == DL_STATUS_IDLE) {
        // A failure is told once: reported at every poll it would be a new failure each time. Its status stays
        // until the next download.
        unschedule(engine::scheduleSelector(&CCDownloadFiles::update));
    }
}
