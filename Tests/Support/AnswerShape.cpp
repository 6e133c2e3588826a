#include "Tests/Support/AnswerShape.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <random>
#include <set>

namespace testing_support {

namespace {

// Tokens: words, "[" and "]"; a quoted text stays one word with its quotes.
std::vector<std::string> tokens(const std::string& line) {
    std::vector<std::string> out;
    std::string word;
    bool quoted = false;
    for (char c : line) {
        if (quoted) {
            word += c;
            if (c == '\'') quoted = false;
        } else if (c == '\'') {
            word += c;
            quoted = true;
        } else if (c == ' ' || c == '\t' || c == '[' || c == ']') {
            if (!word.empty()) out.push_back(word);
            word.clear();
            if (c == '[' || c == ']') out.emplace_back(1, c);
        } else {
            word += c;
        }
    }
    if (!word.empty()) out.push_back(word);
    return out;
}

int widthOf(char type) {
    switch (type) {
    case 'b':
        return 1;
    case 'h':
        return 2;
    case 'i':
        return 4;
    default:
        return 0;
    }
}

void put(std::vector<uint8_t>& out, uint64_t value, int width) {
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

class Parser {
public:
    explicit Parser(const std::string& line) : m_tokens(tokens(line)) {}

    // Fields up to a closing bracket (inside a record) or the end; `mark` receives the place of a `|`.
    bool nodes(std::vector<AnswerNode>& out, bool inRecord, size_t* mark, std::string& error) {
        while (m_at < m_tokens.size()) {
            const std::string& token = m_tokens[m_at];
            if (token == "]") {
                if (inRecord) return true;
                error = "a ']' closes no record";
                return false;
            }
            ++m_at;
            if (token == "|") {
                if (inRecord || !mark) {
                    error = "'|' inside a record";
                    return false;
                }
                *mark = out.size();
                continue;
            }
            AnswerNode node;
            if (!field(token, node, error)) return false;
            out.push_back(std::move(node));
        }
        if (inRecord) error = "a record is not closed";
        return !inRecord;
    }

private:
    bool field(const std::string& token, AnswerNode& node, std::string& error) {
        const char type = token[0];
        size_t at = 1;
        if (at < token.size() && token[at] == '#') {
            node.role = AnswerNode::Id;
            ++at;
        } else if (at < token.size() && token[at] == 'n') {
            node.role = AnswerNode::Count;
            ++at;
        }
        if (at < token.size() && token[at] == '*') {
            node.kind = AnswerNode::List;
            node.role = AnswerNode::Count;
            node.width = widthOf(type);
            if (node.width == 0 || at + 1 != token.size()) {
                error = "bad list count '" + token + "'";
                return false;
            }
            while (m_at < m_tokens.size() && m_tokens[m_at] == "[") {
                ++m_at;
                std::vector<AnswerNode> record;
                if (!nodes(record, true, nullptr, error)) return false;
                ++m_at; // the "]"
                node.records.push_back(std::move(record));
            }
            return true;
        }
        if (at >= token.size() || token[at] != '=') {
            error = "no value in '" + token + "'";
            return false;
        }
        const std::string value = token.substr(at + 1);
        if (type == 't') {
            node.kind = AnswerNode::Text;
            node.text = value.size() >= 2 && value.front() == '\'' && value.back() == '\''
                            ? value.substr(1, value.size() - 2)
                            : value;
            return true;
        }
        if (type == 'f') {
            node.kind = AnswerNode::Float;
            node.number = std::strtod(value.c_str(), nullptr);
            return true;
        }
        node.width = widthOf(type);
        if (node.width == 0 || value.empty()) {
            error = "bad field '" + token + "'";
            return false;
        }
        char* end = nullptr;
        node.value = std::strtoll(value.c_str(), &end, 0);
        if (*end != '\0') {
            error = "bad number in '" + token + "'";
            return false;
        }
        return true;
    }

    std::vector<std::string> m_tokens;
    size_t m_at = 0;
};

} // namespace

// One change of a mutated body: a leaf's value, a text's length, or a list's records.
struct AnswerShape::Change {
    enum Kind { None, Value, Length, Records } kind = None;
    int target = -1; // the leaf (Value, Length) or the list (Records), counted in writing order
    int64_t value = 0;
    std::string records; // "firstTwice", "lastTwice", "allFirst", "reversed", "doubled", "thrice", "none"
};

AnswerShape::AnswerShape(const std::string& notation) {
    Parser parser(notation);
    size_t mark = SIZE_MAX;
    if (!parser.nodes(m_nodes, false, &mark, m_error)) return;
    m_required = mark == SIZE_MAX ? m_nodes.size() : mark;
}

void AnswerShape::write(const std::vector<AnswerNode>& nodes, const Change* change, std::vector<uint8_t>& out,
                        int& leaf, int& list, std::vector<Leaf>* leaves) const {
    for (const AnswerNode& node : nodes) {
        const size_t start = out.size();
        const int index = leaf++;
        const bool changed = change && change->target == index;
        switch (node.kind) {
        case AnswerNode::Scalar:
            put(out, static_cast<uint64_t>(changed && change->kind == Change::Value ? change->value : node.value),
                node.width);
            if (leaves) leaves->push_back({start, out.size(), node.width, node.role != AnswerNode::Plain, false, 0});
            break;
        case AnswerNode::Float: {
            const float number = static_cast<float>(node.number);
            uint32_t bits;
            std::memcpy(&bits, &number, sizeof bits);
            put(out, bits, 4);
            if (leaves) leaves->push_back({start, out.size(), 0, false, false, 0});
            break;
        }
        case AnswerNode::Text: {
            const uint64_t length = node.text.size() + 1;
            put(out, changed && change->kind == Change::Length ? static_cast<uint64_t>(change->value) : length, 2);
            out.insert(out.end(), node.text.begin(), node.text.end());
            out.push_back(0);
            if (leaves) leaves->push_back({start, out.size(), 2, true, true, 0});
            break;
        }
        case AnswerNode::List: {
            const int self = list++;
            std::vector<const std::vector<AnswerNode>*> records;
            for (const auto& r : node.records)
                records.push_back(&r);
            uint64_t count = records.size();
            if (change && change->kind == Change::Records && change->target == self && !records.empty()) {
                const std::string& how = change->records;
                if (how == "firstTwice") {
                    records.insert(records.begin(), records.front());
                } else if (how == "lastTwice") {
                    records.push_back(records.back());
                } else if (how == "allFirst") {
                    std::fill(records.begin(), records.end(), records.front());
                } else if (how == "allLast") {
                    std::fill(records.begin(), records.end(), records.back());
                } else if (how == "reversed") {
                    std::reverse(records.begin(), records.end());
                } else if (how == "thrice") {
                    if (records.size() == 1) records.assign(3, records.front());
                } else if (how == "none") {
                    records.clear();
                }
                count = records.size();
                // Twice the records the count announces.
                if (how == "doubled") records.insert(records.end(), records.begin(), records.end());
            }
            if (changed && change->kind == Change::Value) count = static_cast<uint64_t>(change->value);
            put(out, count, node.width);
            const size_t countLeaf = leaves ? leaves->size() : 0;
            if (leaves) leaves->push_back({start, out.size(), node.width, true, false, 0});
            // Records repeated by a change are written without further marks: only the first pass counts leaves.
            std::set<const std::vector<AnswerNode>*> seen;
            for (const auto* record : records) {
                const bool first = seen.insert(record).second;
                if (first) {
                    write(*record, change, out, leaf, list, leaves);
                } else {
                    int ignoredLeaf = 0, ignoredList = 0;
                    write(*record, nullptr, out, ignoredLeaf, ignoredList, nullptr);
                }
            }
            if (leaves) (*leaves)[countLeaf].listEnd = out.size();
            // Records a change dropped still count their leaves and lists, so later indices stay the same.
            for (const auto& r : node.records)
                if (!seen.count(&r)) {
                    std::vector<uint8_t> dropped;
                    write(r, nullptr, dropped, leaf, list, nullptr);
                }
            break;
        }
        }
    }
}

std::vector<uint8_t> AnswerShape::mutated(const Change& change) const {
    std::vector<uint8_t> out;
    int leaf = 0, list = 0;
    write(m_nodes, &change, out, leaf, list, nullptr);
    return out;
}

std::vector<uint8_t> AnswerShape::body() const {
    return mutated(Change());
}

std::vector<AnswerCase> AnswerShape::cases(uint32_t seed, int flips) const {
    std::vector<AnswerCase> out;
    std::vector<Leaf> leaves;
    std::vector<uint8_t> whole;
    int leafCount = 0, listCount = 0;
    // Leaves of the top-level fields before the mark end where the whole answer's required part ends.
    size_t requiredEnd = 0;
    {
        std::vector<AnswerNode> required(m_nodes.begin(), m_nodes.begin() + static_cast<long>(m_required));
        std::vector<uint8_t> head;
        int l = 0, s = 0;
        write(required, nullptr, head, l, s, nullptr);
        requiredEnd = head.size();
    }
    write(m_nodes, nullptr, whole, leafCount, listCount, &leaves);
    out.push_back({AnswerCase::Whole, "whole", whole, false});

    // Cuts at every field boundary, then inside the first, the middle and the last field of more than one byte.
    std::set<size_t> cuts{0};
    for (const Leaf& l : leaves)
        cuts.insert(l.end);
    std::vector<const Leaf*> wide;
    for (const Leaf& l : leaves)
        if (l.end - l.start > 1) wide.push_back(&l);
    if (!wide.empty()) {
        cuts.insert(wide.front()->start + 1);
        cuts.insert(wide[wide.size() / 2]->start + 1);
        cuts.insert(wide.back()->start + 1);
    }
    if (!whole.empty()) cuts.insert(whole.size() - 1);
    for (size_t at : cuts) {
        if (at >= whole.size()) continue;
        out.push_back({AnswerCase::Cut, "cut@" + std::to_string(at),
                       std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(at)), at < requiredEnd});
    }

    // Counts, amounts, ids and text lengths set in turn to the extremes of their width.
    for (size_t i = 0; i < leaves.size(); ++i) {
        const Leaf& l = leaves[i];
        if (!l.extreme) continue;
        std::vector<int64_t> values;
        switch (l.width) {
        case 1:
            values = {0, 255};
            break;
        case 2:
            values = {0, 0xFFFF, 0x8000, 0x7FFF};
            break;
        default:
            values = {0, -1, INT_MIN, INT_MAX};
            break;
        }
        for (int64_t v : values) {
            Change change;
            change.target = static_cast<int>(i);
            change.value = v;
            // A text's extreme is that of its length.
            change.kind = l.text ? Change::Length : Change::Value;
            std::vector<uint8_t> body = mutated(change);
            if (body == whole) continue;
            // A list's count below its records (a negative 16- or 32-bit count, read signed, gives none) leaves
            // fields after the list reading those records.
            uint64_t records = 0;
            for (size_t b = l.end; b > l.start; --b)
                records = records << 8 | whole[b - 1];
            const bool negative = v < 0 || (l.width == 2 && v >= 0x8000);
            const bool other = l.listEnd != 0 && l.listEnd < whole.size() &&
                               (negative || static_cast<uint64_t>(v) < records);
            out.push_back({AnswerCase::Extreme,
                           std::string(l.text ? "len" : "field") + std::to_string(i) + "=" + std::to_string(v), body,
                           false, other});
        }
    }

    // The records of each list.
    for (int list = 0; list < listCount; ++list) {
        for (const char* how :
             {"firstTwice", "lastTwice", "allFirst", "allLast", "reversed", "doubled", "thrice", "none"}) {
            Change change;
            change.kind = Change::Records;
            change.target = list;
            change.records = how;
            std::vector<uint8_t> body = mutated(change);
            if (body == whole) continue;
            bool repeated = false;
            for (const AnswerCase& c : out)
                if (c.kind == AnswerCase::Records && c.body == body) repeated = true;
            if (repeated) continue;
            // Records past the count, with fields after the list, give those fields other values.
            const bool other = std::string(how) == "doubled" &&
                               !(body.size() >= whole.size() && std::equal(whole.begin(), whole.end(), body.begin()));
            out.push_back({AnswerCase::Records, "list" + std::to_string(list) + ":" + how, body, false, other});
        }
    }

    // Seeded byte flips: one to three bytes each.
    std::mt19937 random(seed);
    for (int k = 0; k < flips && !whole.empty(); ++k) {
        std::vector<uint8_t> body = whole;
        const int count = 1 + static_cast<int>(random() % 3);
        for (int j = 0; j < count; ++j)
            body[random() % body.size()] ^= static_cast<uint8_t>(1 + random() % 255);
        out.push_back({AnswerCase::Flip, "flip#" + std::to_string(k), body, false});
    }
    return out;
}

} // namespace testing_support
