#include "planning/fit/censored_fit.h"

#include <cmath>
#include <limits>
#include <vector>

#include "planning/planning_messages.h"

namespace zolta::planning {
namespace {

constexpr double kSqrtHalf = 0.70710678118654752440;
constexpr double kLogSqrtTwoPi = 0.91893853320467274178;
// Below this the tail's asymptotic series is used: erfc would soon underflow.
constexpr double kFarTail = -30.0;
constexpr int kMaxIterations = 100;
constexpr int kMaxHalvings = 60;
// Converged once Newton's step promises less than this gain in the log-likelihood.
constexpr double kGainTolerance = 1e-14;
// A gain the line search cannot find below this is lost in rounding, not missing.
constexpr double kFlatGain = 1e-9;
// A spread outside these bounds (in log units) is a fit running away, not converging.
constexpr double kSmallestSpread = 1e-8;
constexpr double kLargestSpread = 1e8;

// Far in the lower tail Phi(x) = phi(x) / -x x (1 - 1/x^2 + 3/x^4 - 15/x^6 ...): the bracket.
double tailSeries(double x) {
    const double r = 1.0 / (x * x);
    return 1.0 - r + 3.0 * r * r - 15.0 * r * r * r;
}

// phi(x) / Phi(x), the inverse Mills ratio.
double millsRatio(double x) {
    if (x > kFarTail)
        return std::exp(-0.5 * x * x - kLogSqrtTwoPi) / (0.5 * std::erfc(-x * kSqrtHalf));
    return -x / tailSeries(x);
}

// The fit runs in Olsen's coordinates, b = mean / spread and t = 1 / spread, in which the
// censored log-likelihood is concave: a Newton step then always points uphill.
struct Point {
    double b = 0.0;
    double t = 1.0;
};

struct LogLikelihood {
    double value = 0.0;
    double gb = 0.0;  // the gradient
    double gt = 0.0;
    double hbb = 0.0;  // the Hessian
    double hbt = 0.0;
    double htt = 0.0;
};

// The values are centred on `shift`, which keeps the coordinates near 1.
LogLikelihood logLikelihood(std::span<const LogObservation> observations, double shift, Point p) {
    LogLikelihood l;
    for (const LogObservation& o : observations) {
        const double y = o.value - shift;
        if (o.censored) {
            const double u = p.b - p.t * y;
            const double lambda = millsRatio(u);
            const double w = lambda * (u + lambda);
            l.value += logNormalCdf(u);
            l.gb += lambda;
            l.gt -= y * lambda;
            l.hbb -= w;
            l.hbt += y * w;
            l.htt -= y * y * w;
        } else {
            const double z = p.t * y - p.b;
            l.value += std::log(p.t) - 0.5 * z * z - kLogSqrtTwoPi;
            l.gb += z;
            l.gt += 1.0 / p.t - z * y;
            l.hbb -= 1.0;
            l.hbt += y;
            l.htt -= 1.0 / (p.t * p.t) + y * y;
        }
    }
    return l;
}

struct Moments {
    double mean = 0.0;
    double spread = 0.0;
};

Moments moments(std::span<const LogObservation> observations) {
    double sum = 0.0;
    for (const LogObservation& o : observations)
        sum += o.value;
    const double mean = sum / static_cast<double>(observations.size());
    double squares = 0.0;
    for (const LogObservation& o : observations)
        squares += (o.value - mean) * (o.value - mean);
    return {mean, std::sqrt(squares / static_cast<double>(observations.size()))};
}

std::optional<NormalFit> newtonFit(std::span<const LogObservation> observations) {
    // Started from the fit that takes every bound as exact.
    const Moments start = moments(observations);
    const double shift = start.mean;
    Point p{0.0, 1.0 / (start.spread > 1e-3 ? start.spread : 0.1)};
    LogLikelihood l = logLikelihood(observations, shift, p);
    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        const double det = l.hbb * l.htt - l.hbt * l.hbt;
        double db = 0.0;
        double dt = 0.0;
        if (l.hbb < 0.0 && det > 0.0) {
            db = -(l.htt * l.gb - l.hbt * l.gt) / det;
            dt = -(l.hbb * l.gt - l.hbt * l.gb) / det;
        } else {
            // Not curved enough to trust a Newton step: a short step up the gradient.
            const double scale = 1.0 + std::abs(l.hbb) + std::abs(l.htt);
            db = l.gb / scale;
            dt = l.gt / scale;
        }
        const double gain = l.gb * db + l.gt * dt;
        if (!std::isfinite(gain))
            return std::nullopt;
        if (gain < kGainTolerance) {
            // This close to the top the quadratic model is exact to rounding: take its step.
            if (p.t + dt > 0.0)
                p = Point{p.b + db, p.t + dt};
            return NormalFit{p.b / p.t + shift, 1.0 / p.t};
        }

        bool moved = false;
        double step = 1.0;
        for (int halving = 0; halving < kMaxHalvings && !moved; ++halving, step *= 0.5) {
            const Point next{p.b + step * db, p.t + step * dt};
            if (!(next.t > 0.0))
                continue;
            const LogLikelihood candidate = logLikelihood(observations, shift, next);
            if (std::isfinite(candidate.value) && candidate.value >= l.value + 1e-4 * step * gain) {
                p = next;
                l = candidate;
                moved = true;
            }
        }
        // Rounding can hide a last gain too small to matter.
        if (!moved)
            return gain < kFlatGain ? std::optional(NormalFit{p.b / p.t + shift, 1.0 / p.t})
                                    : std::nullopt;
        const double spread = 1.0 / p.t;
        if (!(spread > kSmallestSpread && spread < kLargestSpread))
            return std::nullopt;
    }
    return std::nullopt;
}

constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();

}  // namespace

double logNormalCdf(double x) {
    if (x > 0.0)
        return std::log1p(-0.5 * std::erfc(x * kSqrtHalf));
    if (x > kFarTail)
        return std::log(0.5 * std::erfc(-x * kSqrtHalf));
    return -0.5 * x * x - kLogSqrtTwoPi - std::log(-x) + std::log(tailSeries(x));
}

std::optional<NormalFit> fitCensoredNormal(std::span<const LogObservation> observations) {
    if (observations.empty())
        return std::nullopt;
    bool anyCensored = false;
    bool anyExact = false;
    for (const LogObservation& o : observations) {
        if (!std::isfinite(o.value))
            return std::nullopt;
        (o.censored ? anyCensored : anyExact) = true;
    }
    if (!anyCensored) {
        const Moments m = moments(observations);
        return NormalFit{m.mean, m.spread};
    }
    // Bounds alone let the mean grow without end.
    if (!anyExact)
        return std::nullopt;
    return newtonFit(observations);
}

CensoredFit fitCensoredConstant(const FitInputs& inputs) {
    CensoredFit fit;
    std::vector<LogObservation> observations;
    for (const FitMatch& match : inputs.matches) {
        const double product = otherFactorsProduct(match);
        if (match.real <= 0 || !(product > 0.0))
            continue;
        const bool soldOut = match.real >= match.ceiling;
        observations.push_back({std::log(static_cast<double>(match.real) / product), soldOut});
        fit.soldOut += soldOut ? 1 : 0;
    }
    fit.count = static_cast<int>(observations.size());
    if (fit.count < kMinFitMatches) {
        fit.failure = CensoredFitFailure::FewMatches;
        return fit;
    }
    const auto normal = fitCensoredNormal(observations);
    const double constant =
        normal ? std::exp(normal->mean + 0.5 * normal->spread * normal->spread) : 0.0;
    if (!normal || !(constant < static_cast<double>(kHighest))) {
        fit.failure = CensoredFitFailure::NoConvergence;
        return fit;
    }
    fit.constant = static_cast<std::int32_t>(std::llround(constant));
    fit.spread = normal->spread;
    return fit;
}

std::string censoredFitReason(const CensoredFit& fit, bool latin) {
    if (!fit.failure)
        return {};
    if (*fit.failure == CensoredFitFailure::FewMatches)
        return fewFitMatchesReason(fit.count, latin);
    return unconvergedFitReason(fit.soldOut, fit.count, latin);
}

}  // namespace zolta::planning
