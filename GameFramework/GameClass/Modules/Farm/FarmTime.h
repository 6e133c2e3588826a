// Seconds from a stored server time ("%Y-%m-%d %H:%M:%S") to the own hub's current game time, held within an int.
#pragma once

#include <string>

int FarmElapsedSeconds(const std::string& since);
