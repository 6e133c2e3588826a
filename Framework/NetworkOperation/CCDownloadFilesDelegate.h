// The status of a file download and the party told about it (see CCDownloadFiles).
#pragma once

enum _DL_Status {
    DL_STATUS_FINISHED = 0,     // the transfer has ended successfully with an HTTP status of 2xx
    DL_STATUS_CREATE_FAILED = 1, // the transfer (or its thread) could not be created
    DL_STATUS_OPEN_FAILED = 2,  // the local file could not be opened for writing
    DL_STATUS_FAILED = 3,       // the transfer failed (its local file removed)
    DL_STATUS_DOWNLOADING = 4,
    DL_STATUS_IDLE = 5,         // no download: at creation and after a finished download has been reported
};

class CCDownloadFilesDelegate {
public:
    virtual ~CCDownloadFilesDelegate() {}
    // Tag, local file name, total bytes (0 while unknown), bytes received so far. On the download thread.
    virtual void downloadingProgress(int, char const*, double, double) {}
    // Tag, local file name, status. On the rendering thread, from the downloader's poll.
    virtual void downloadStatus(int, char const*, _DL_Status) {}
};
