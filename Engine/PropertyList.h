// XML property lists, read and written through libplist, to and from the engine's containers.
// Reading: a dictionary becomes a Dictionary (keys in the file's order), an array an Array, and every scalar a
// String that remembers its kind: integers as decimal text (Kind::Integer), reals as the shortest text that
// reads back as the same number (Kind::Real), booleans as "true"/"false" (Kind::Boolean), strings as they are
// (Kind::Text). Dates, data and uids are skipped with a log line. A missing file, bytes that are no XML
// property list (binary lists are refused: their reader has no bound on nesting), a root of the other
// container kind or containers nested deeper than kPropertyListMaxDepth give null and a log line.
// Writing: a String is written with its kind (so numbers and booleans read from a file keep theirs, and a
// String the game made is a string), a Number as an integer when it is whole and as a real otherwise; integer
// dictionary keys are written as their decimal text. Results of the reads are autoreleased.
#pragma once

#include <string>

namespace engine {

class Array;
class Dictionary;

// Containers nested deeper than this are refused, reading and writing (a container holding itself included).
constexpr int kPropertyListMaxDepth = 128;

// A relative path is resolved through FileUtils (the writable directory first).
Dictionary* dictionaryWithContentsOfFile(const std::string& fullPath);
Array* arrayWithContentsOfFile(const std::string& fullPath);
Dictionary* dictionaryWithContentsOfData(const std::string& data);
Array* arrayWithContentsOfData(const std::string& data);

// Writes an XML property list; a relative path is taken below the writable directory. False, with a log line,
// when the dictionary holds something that cannot be written or the file cannot be written.
bool writeDictionaryToFile(Dictionary* dict, const std::string& fullPath);
bool writeDictionaryToData(Dictionary* dict, std::string& out);

} // namespace engine
