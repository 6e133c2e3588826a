// The shape of a server answer's body, written as one line of fields, and the mutated bodies the answer fuzzing
// hands the net modules: the body cut after every field (and inside a few), each count, length and id set to an
// extreme, the records of each list repeated, reversed or doubled past their count, and seeded byte flips.
//
// Notation, fields separated by spaces, all little-endian as the command message writes them:
//   b=V h=V i=V f=V        a byte, a 16-bit and a 32-bit integer, a float (V decimal, or 0x… hex)
//   t=TEXT t='TWO WORDS'   a text: 16-bit length counting the terminating zero, the bytes, the zero
//   a role mark after the type letter: `#` an id (b#=3, i#=24001), `n` a count or amount that is no list's (in=5)
//   b*[..][..] h*[..] i*[..]  a list: its count (the number of records that follow) and the records, one bracket
//                             each, holding fields and lists of their own
//   |                      the fields after it may be left out: the answer is whole without them
// A list's count and every text's length are counts and lengths by themselves.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct AnswerNode {
    enum Kind { Scalar, Float, Text, List };
    enum Role { Plain, Id, Count };
    Kind kind = Scalar;
    Role role = Plain;
    int width = 4;     // bytes of a scalar, or of a list's count
    int64_t value = 0; // a scalar's value (a float's bits are written from `number`)
    double number = 0;
    std::string text;
    std::vector<std::vector<AnswerNode>> records;
};

// One mutated body and what it is.
struct AnswerCase {
    enum Kind { Whole, Cut, Extreme, Records, Flip };
    Kind kind = Whole;
    std::string name; // "cut@7", "field3=-1", "len2=65535", "list0:reversed", "flip#4"
    std::vector<uint8_t> body;
    // A cut that ends before the answer is whole: the module must take nothing from it, not even the records of a
    // list read before the cut.
    bool incomplete = false;
    // The fields after a list read bytes of records written past its count: the body may be another answer of
    // the pair (a page flag read from a record says another page follows), as a byte flip may.
    bool other = false;
};

class AnswerShape {
public:
    // Parses the notation; an error names the token (ok() false, error() says why).
    explicit AnswerShape(const std::string& notation);
    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }

    // The well-formed body.
    std::vector<uint8_t> body() const;
    // Every case: the whole body first, then the cuts, the extremes, the list changes and `flips` byte flips
    // drawn from a generator seeded with `seed`.
    std::vector<AnswerCase> cases(uint32_t seed, int flips) const;

private:
    struct Change;
    struct Leaf {
        size_t start, end;
        int width; // 0 for a float
        bool extreme;
        bool text;
        size_t listEnd; // a list count's: where the list's records end (0 for other leaves)
    };
    // Writes the nodes; with `leaves`, also records each leaf.
    void write(const std::vector<AnswerNode>& nodes, const Change* change, std::vector<uint8_t>& out, int& leaf,
               int& list, std::vector<Leaf>* leaves) const;
    std::vector<uint8_t> mutated(const Change& change) const;

    std::vector<AnswerNode> m_nodes;
    // Top-level fields before the `|` mark (all of them without one).
    size_t m_required = 0;
    std::string m_error;
};

} // namespace testing_support
