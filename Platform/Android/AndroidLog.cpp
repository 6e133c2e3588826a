/*
 * Each printing call narrows to the next: the variadic form wraps its arguments in a va_list, the
 * va_list form formats them to text, and the write form passes that text to the engine's log.
 */
#include "Platform/Android/AndroidLog.h"

#include <cstdio>
#include <vector>

#include "Engine/Log.h"

extern "C" {

int __android_log_write(int prio, const char* tag, const char* text) {
    engine::logWrite(prio, tag, text);
    return 1;
}

int __android_log_vprint(int prio, const char* tag, const char* fmt, va_list ap) {
    return __android_log_write(prio, tag, engine::formatV(fmt, ap).c_str());
}

int __android_log_print(int prio, const char* tag, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int r = __android_log_vprint(prio, tag, fmt, ap);
    va_end(ap);
    return r;
}
}
