#pragma once
// The fit that reads a sold-out match as what it is: demand was at least the ceiling. The log of
// real attendance over the other factors' product is taken as normal with unknown mean and
// spread; a sold-out match enters as a lower bound (a right-censored observation), and the
// mean and spread are the most likely ones. The constant is then the one whose expected match
// coefficient, exp(mean + spread^2 / 2) over it, is 1.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "planning/fit/fit_inputs.h"

namespace zolta::planning {

// Fewer matches than this leave the spread undetermined.
inline constexpr int kMinFitMatches = 3;

struct LogObservation {
    double value = 0.0;
    bool censored = false;  // the true value is at least `value`
};

struct NormalFit {
    double mean = 0.0;
    double spread = 0.0;  // the standard deviation, the most likely one (over n, not n - 1)
};

// The most likely normal for the observations. Without a censored one it is the closed form
// (their mean and root mean square deviation); otherwise Newton's method with step halving.
// None when the likelihood has no maximum to converge to (say, every observation censored).
std::optional<NormalFit> fitCensoredNormal(std::span<const LogObservation> observations);

// The normal cumulative distribution's log, accurate far into the lower tail too.
double logNormalCdf(double x);

enum class CensoredFitFailure { FewMatches, NoConvergence };

struct CensoredFit {
    std::int32_t constant = 0;
    double spread = 0.0;                        // of the log match coefficient
    int soldOut = 0;                            // the matches that entered as lower bounds
    int count = 0;                              // the matches fitted
    std::optional<CensoredFitFailure> failure;  // none when there is a constant
    friend bool operator==(const CensoredFit&, const CensoredFit&) = default;
};

// Over the listed matches whose real attendance and other factors' product are above 0; sold
// out means a real attendance at or above the match's ceiling, whatever "без 120%" says.
CensoredFit fitCensoredConstant(const FitInputs& inputs);

// Why a failed fit shows no constant, in the window's language.
std::string censoredFitReason(const CensoredFit& fit, bool latin);

}  // namespace zolta::planning
