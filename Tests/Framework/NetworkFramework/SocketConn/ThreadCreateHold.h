// Holds the system's thread creation for the test: this test program defines pthread_create, which the game
// library's calls reach before the C library's. It forwards every call; each of the next `count` made on the
// calling thread returns only once the thread it created has run to its end, as for a thread that ends at once.
#pragma once

void holdNextThreadCreationsUntilTheThreadEnds(int count);
