#pragma once
// The "C" locale's numbers for this thread while one lives: a C library that prints numbers
// follows LC_NUMERIC, which the toolkit sets from the user's locale ("0,5" is no number in XML).

#include <string>

namespace zolta::ui {

class ClassicNumbers {
public:
    ClassicNumbers();
    ~ClassicNumbers();
    ClassicNumbers(const ClassicNumbers&) = delete;
    ClassicNumbers& operator=(const ClassicNumbers&) = delete;

private:
    // What the thread had, put back at the end: the POSIX locale it used, or on Windows the C
    // runtime's per-thread setting and numeric locale. Kept here, not on the heap: every number
    // text of a portable build passes through one.
    void* m_previousLocale = nullptr;
    [[maybe_unused]] int m_perThread = 0;  // Windows only
    std::string m_previousNumeric;
};

}  // namespace zolta::ui
