// One road of a question that outlives what it asks about, as a row of a table: a screen shows its question in
// the program's alert, an answer that an earlier tap asked for lands while the question is shown (it may rebuild
// the screen's list or delete the record the question is about), the player answers through the alert's buttons,
// and what must follow: the requests sent for the asked-about item, or nothing sent and the question closed.
// The rows run in the sanitized tree too, where a question acting on a freed row or record ends in a report.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

class EngineDriver;

struct QuestionRoad {
    enum class Tap { Ok, Cancel };

    // The screen and the question.
    std::string name;
    // Opens the screen and brings the question up.
    std::function<void()> ask;
    // The alert's text while the question is shown.
    std::string question;
    // What happens while the question is shown: the server's answer landing (delivered and dispatched), or the
    // player acting elsewhere through the same module.
    std::function<void()> meanwhile;
    Tap tap = Tap::Ok;
    // The commands sent after the tap, by name ("4106/7"), in order; empty for "nothing sent".
    std::vector<std::string> sent;
    // Further checks after the tap (a body, a log line, what the screen shows); may be empty.
    std::function<void()> then;
};

// Runs one road: clears the recorded commands, asks, expects the question on the alert, lets the answer land,
// clears the recorded commands again, lets the panel pop in and taps the button through the touch dispatcher,
// expects the commands sent and the alert closed (0.3 s of frames later), then runs the further checks.
// Failures name the road.
void runQuestionRoad(const QuestionRoad& road, EngineDriver& driver);

} // namespace testing_support
