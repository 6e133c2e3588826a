#include "Framework/NetworkOperation/CCDownloadFiles.h"

#include <cstdio>
#include <thread>

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Scheduler.h"
#include "Engine/CurlGlobal.h"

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

void CCDownloadFiles::download() {
    CURL* curl = curl_easy_init();
    if (!curl) {
        printf("DLFile-%04d|error creating curl: %s\n", m_tag, m_path.c_str());
        printf("DLFile-%04d|download URL: %s\n", m_tag, m_url.c_str());
        m_status.store(DL_STATUS_CREATE_FAILED);
        return;
    }
    FILE* file = fopen(m_path.c_str(), "wb");
    if (!file) {
        perror("error opening file");
        printf("DLFile-%04d|error opening local file: %s.\n", m_tag, m_path.c_str());
        printf("DLFile-%04d|download URL: %s\n", m_tag, m_url.c_str());
        curl_easy_cleanup(curl);
        m_status.store(DL_STATUS_OPEN_FAILED);
        return;
    }
    char error[CURL_ERROR_SIZE > 256 ? CURL_ERROR_SIZE : 256] = {};
    curl_easy_setopt(curl, CURLOPT_URL, m_url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CCDownloadFiles::progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &m_progressData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 20L);
    curl_easy_setopt(curl, CURLOPT_AUTOREFERER, 1L);
    curl_easy_setopt(curl, CURLOPT_FILETIME, 1L);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    fclose(file);
    if (result != CURLE_OK) {
        printf("DLFile-%04d| CURL returned: %d\n", m_tag, static_cast<int>(result));
        printf("DLFile-%04d| CURL error: %s\n", m_tag, error);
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
    if (status == DL_STATUS_FINISHED) {
        m_status.store(DL_STATUS_IDLE);
        unschedule(engine::scheduleSelector(&CCDownloadFiles::update));
    } else if (isFailure(status) || status == DL_STATUS_IDLE) {
        // A failure is told once: reported at every poll it would be a new failure each time. Its status stays
        // until the next download.
        unschedule(engine::scheduleSelector(&CCDownloadFiles::update));
    }
}
