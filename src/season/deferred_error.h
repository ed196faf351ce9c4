#pragma once
// Runs the steps of a refresh that must all happen, keeping the first refusal (a field that does
// not parse, a choice the program refuses) to be shown once the last step has run. Anything else
// a step throws goes through at once; start-up widens the kind it keeps to every std::exception,
// so that each window is still set up.

#include <exception>
#include <utility>

#include "ui/convert_error.h"

namespace zolta::season {

template <typename Caught>
class DeferredErrorOf {
public:
    template <typename Step>
    void run(Step&& step) {
        try {
            std::forward<Step>(step)();
        } catch (const Caught&) {
            keep(std::current_exception());
        }
    }
    // Throws the first failure kept, if a step met one.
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

using DeferredError = DeferredErrorOf<ui::Refusal>;

}  // namespace zolta::season
