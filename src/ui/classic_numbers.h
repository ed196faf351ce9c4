#pragma once
// The "C" locale's numbers for this thread while one lives: a C library that prints numbers
// follows LC_NUMERIC, which the toolkit sets from the user's locale ("0,5" is no number in XML).

#include <memory>

namespace zolta::ui {

class ClassicNumbers {
public:
    ClassicNumbers();
    ~ClassicNumbers();
    ClassicNumbers(const ClassicNumbers&) = delete;
    ClassicNumbers& operator=(const ClassicNumbers&) = delete;

private:
    struct Saved;  // what the thread had, put back at the end
    std::unique_ptr<Saved> m_saved;
};

}  // namespace zolta::ui
