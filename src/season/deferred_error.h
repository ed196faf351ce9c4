#pragma once
// Runs the steps of a refresh that must all happen, keeping the first refusal (a field that does
// not parse, a choice the program refuses) to be shown once the last step has run.

#include <exception>
#include <utility>

#include "ui/convert_error.h"

namespace zolta::season {

class DeferredError {
public:
    template <typename Step>
    void run(Step&& step) {
        try {
            std::forward<Step>(step)();
        } catch (const ui::Refusal&) {
            keep(std::current_exception());
        }
    }
    // Throws the first refusal, if a step met one.
    void rethrow() const {
        if (m_first)
            std::rethrow_exception(m_first);
    }

private:
    void keep(std::exception_ptr error) {
        if (!m_first)
            m_first = std::move(error);
    }

    std::exception_ptr m_first;
};

}  // namespace zolta::season
