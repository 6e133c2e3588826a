// JSON answers of the rankings web service for the tests, written member by member in order (the order is part
// of the answer's meaning): the "menu" head, row arrays of objects whose member values are raw JSON, numbers,
// texts and raw members of any type.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace rank_testing {

class Answer {
public:
    using Members = std::vector<std::pair<std::string, std::string>>;

    Answer& menu(const Members& keysAndTitles) {
        std::string items;
        for (const auto& entry : keysAndTitles)
            items += std::string(items.empty() ? "" : ",") + "{\"key\":\"" + entry.first + "\",\"value\":\"" +
                     entry.second + "\"}";
        return raw("menu", "[" + items + "]");
    }
    // Each row's members are raw JSON values.
    Answer& rows(const std::string& name, const std::vector<Members>& list) {
        std::string items;
        for (const Members& row : list) {
            std::string members;
            for (const auto& member : row)
                members += std::string(members.empty() ? "" : ",") + "\"" + member.first + "\":" + member.second;
            items += std::string(items.empty() ? "" : ",") + "{" + members + "}";
        }
        return raw(name, "[" + items + "]");
    }
    Answer& count(int pages) { return number("count", pages); }
    Answer& number(const std::string& name, int value) { return raw(name, std::to_string(value)); }
    Answer& string(const std::string& name, const std::string& value) { return raw(name, "\"" + value + "\""); }
    Answer& raw(const std::string& name, const std::string& json) {
        m_members += std::string(m_members.empty() ? "" : ",") + "\"" + name + "\":" + json;
        return *this;
    }
    std::string text() const { return "{" + m_members + "}"; }

private:
    std::string m_members;
};

} // namespace rank_testing
