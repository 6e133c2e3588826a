// Formats whose text comes from a file (the per-language strings and names, the market settings): such a text
// is never handed to printf as it stands, because a resource update can replace it. `CheckedFormat` reads the
// text's conversions, compares them one by one with the kinds of the arguments the code passes, and fills them
// in only when every conversion takes the argument in its place and there are as many conversions as
// arguments; otherwise it logs one line and gives the text back as it stands (the plain text). The output is
// cut to a byte limit, never inside a UTF-8 character.
//
// Conversions: "%%" is text; a conversion is '%', flags ("-+ #0'"), a decimal width, a '.' and a decimal
// precision, a length modifier (hh h l ll q j z t L) and a letter. Integer arguments go to d i o u x X c, floating
// ones to e E f F g G a A, texts to s. A length modifier is allowed on the integer letters but c (each is filled
// at the argument's own width) and refused anywhere else; n, p, a '*' width or precision and argument positions
// ("%1$d") are always refused, and so is a width or precision above kCheckedFormatMaxWidth, which would only pad.
// Any thread: no shared state.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

// One conversion of a printf format as the scanner reads it: its letter, whether a length modifier came before
// it, its width and precision (-1 when not given; a long run of digits saturates at 99999) and where it stands
// in the text (from its '%' to just past the letter).
struct FormatConversion {
    char letter = 0;
    bool lengthModifier = false;
    int width = -1;
    int precision = -1;
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The conversions of the format, in order ("%%" is none). False, with `conversions` holding those read so far,
// for a format that ends inside a conversion, uses a '*' width or precision or an argument position, or has a
// letter that is no printf conversion.
bool ScanFormatConversions(const std::string& format, std::vector<FormatConversion>& conversions);

// One argument of CheckedFormat: a whole number, a floating number or a text. A text argument points at the
// caller's characters, which must outlive the call (a null text reads as "").
class FormatArg {
public:
    enum Kind { Integer, Floating, Text };

    template <class T, typename std::enable_if<std::is_integral<T>::value, int>::type = 0>
    FormatArg(T value) : m_kind(Integer), m_integer(static_cast<long long>(value)), m_wide(sizeof(T) > sizeof(int)) {}
    template <class T, typename std::enable_if<std::is_floating_point<T>::value, int>::type = 0>
    FormatArg(T value) : m_kind(Floating), m_floating(static_cast<double>(value)) {}
    FormatArg(const char* value) : m_kind(Text), m_text(value ? value : "") {}
    FormatArg(const std::string& value) : m_kind(Text), m_text(value.c_str()) {}

    Kind kind() const { return m_kind; }
    long long integer() const { return m_integer; }
    // Wider than an int (a long, a long long): unsigned conversions then read all its bits.
    bool wide() const { return m_wide; }
    double floating() const { return m_floating; }
    const char* text() const { return m_text; }

private:
    Kind m_kind;
    long long m_integer = 0;
    bool m_wide = false;
    double m_floating = 0;
    const char* m_text = "";
};

// The default output limit of CheckedFormat, in bytes, and the largest width or precision it fills in.
constexpr std::size_t kCheckedFormatLimit = 511;
constexpr int kCheckedFormatMaxWidth = 1024;

// The format with its conversions filled in, cut to `maxBytes`. When the conversions do not take the
// arguments, logs "CheckedFormat: the text \"…\" does not take its N argument(s); it is shown as it stands" and
// returns the format itself, cut the same way.
std::string CheckedFormat(const std::string& format, std::initializer_list<FormatArg> arguments,
                          std::size_t maxBytes = kCheckedFormatLimit);

// The text cut to at most `maxBytes` bytes, never inside a UTF-8 character.
std::string CutUtf8(const std::string& text, std::size_t maxBytes);
