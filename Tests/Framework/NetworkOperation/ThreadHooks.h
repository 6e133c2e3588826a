// Makes the system's thread creation fail for the test: this test program defines pthread_create, which the
// game library's calls reach before the C library's; it forwards every call except the next `count` made on
// the calling thread, which fail with EAGAIN as when the system has no thread left to give.
#pragma once

void failNextThreadCreations(int count);
