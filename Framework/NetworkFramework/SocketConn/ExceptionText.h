// The text an exception of the thread and socket primitives carries: its own heap copy, copied with the
// exception and freed with it. Null when no memory could be had, since making or copying an exception must
// not fail.
#pragma once

class ExceptionText {
public:
    explicit ExceptionText(const char* text = nullptr);
    ExceptionText(const ExceptionText& other);
    ExceptionText& operator=(const ExceptionText& other);
    ~ExceptionText();

    const char* Get() const { return m_text; }

private:
    char* m_text;
};
