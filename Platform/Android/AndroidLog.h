// Stand-in for the Android log on Linux: each call writes one line "<P>/<tag>: <text>" to standard
// error through the engine's log, where tests can observe it.
#pragma once

#include <cstdarg>

extern "C" {

typedef enum android_LogPriority {
    ANDROID_LOG_UNKNOWN = 0,
    ANDROID_LOG_DEFAULT,
    ANDROID_LOG_VERBOSE,
    ANDROID_LOG_DEBUG,
    ANDROID_LOG_INFO,
    ANDROID_LOG_WARN,
    ANDROID_LOG_ERROR,
    ANDROID_LOG_FATAL,
    ANDROID_LOG_SILENT,
} android_LogPriority;

int __android_log_write(int prio, const char* tag, const char* text);
int __android_log_print(int prio, const char* tag, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
int __android_log_vprint(int prio, const char* tag, const char* fmt, va_list ap);
}

// The tag the library's own JNI code logs under.
#define LOG_TAG_MAIN "main"
#define LOGD(...) __android_log_print(ANDROID_LOG_DEBUG, LOG_TAG_MAIN, __VA_ARGS__)
