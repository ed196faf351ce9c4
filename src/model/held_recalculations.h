#pragma once
// The recalculations of a restore, noted instead of run and replayed at its end. A restore writes
// some twenty factors one by one, and each write recalculates the forecast from every factor
// field. Where no recalculation on the way can be refused, noting what each one reads (the factor
// written, K9, the price, the full house, the real attendance) and replaying the notes in order
// leaves exactly the results the recalculations would have left, at a fraction of the cost. The
// price is such an input too: a new price that leaves K4 as it was is noted with the real income
// it brings.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/forecast.h"

namespace zolta::model {

// The forecast shown: the number last written where the results are kept, else the text on
// screen. Edit27Change runs where a new forecast changes it, which is where its text changes.
struct ShownForecast {
    std::optional<std::int32_t> number;
    std::string_view text;

    bool changedBy(std::int32_t forecast) const;
    // As Edit27Change reads it.
    std::int32_t value() const;
};

// The results of the recalculations of a restore, kept as numbers and written once at its end.
struct PendingResults {
    // The real and forecast attendance Edit27Change read.
    struct Attendances {
        std::int32_t real = 0;
        std::int32_t forecast = 0;
    };
    std::string forecastText;                // Edit22 before the first write
    std::optional<std::int32_t> forecast;    // Edit22
    std::optional<std::int32_t> income;      // Edit21
    std::optional<std::int32_t> realIncome;  // Edit28
    // Of the last Edit27Change run, for Label39's caption, and of the last with a positive
    // forecast, for its colour.
    std::optional<Attendances> caption;
    std::optional<Attendances> colour;
    bool ran = false;  // Edit27Change ran (and hid the save button)

    // The forecast Edit27Change reads: the one noted, or the text Edit22 shows.
    ShownForecast shown() const { return {forecast, forecastText}; }
    // Edit27Change's results for the real attendance and the forecast it read, and the real
    // income at this price.
    void realAttendanceRead(std::int32_t real, std::int32_t shownForecast,
                            std::int32_t realIncomeOfIt);
};

class HeldRecalculations {
public:
    // Starts holding from the factors on screen, the constant K9 and the results' texts; false,
    // holding nothing, where the forecast text Edit27Change would read does not read.
    bool start(const FactorValues& factors, double k9, std::string_view forecastText);
    bool holding() const { return m_holding; }

    // What one recalculation reads: the factor written (none for another cause), K9, the price,
    // the full house and the real attendance (none where it does not read).
    struct Recalculation {
        std::optional<std::size_t> factor;
        double value = 0.0;
        double k9 = 0.0;
        std::int32_t price = 0;
        std::int32_t ceiling = 0;
        std::optional<std::int32_t> real;
    };
    // Notes the recalculation; false, noting nothing, where it or the Edit27Change it may run
    // could be refused or meet a real attendance that does not read.
    bool noteRecalculation(const Recalculation& recalculation);
    // Notes an Edit27Change run on a change of the real attendance; false as above.
    bool noteRealAttendance(std::optional<std::int32_t> real, std::int32_t price);
    // Notes the real income brought to a new price (no Edit27Change run); false as above.
    bool notePrice(std::int32_t real, std::int32_t price);

    // Replays every note into `results`, as the handlers would have, and stops holding. Only
    // the last recalculation and the last runs of Edit27Change leave anything, so the notes are
    // gone through from the end, and only as far back as those are found. Returns the price of
    // the real income the notes left, if they wrote one.
    std::optional<std::int32_t> replay(PendingResults& results);

private:
    enum class NoteKind { Recalculation, RealAttendance, Price };
    struct Note {
        NoteKind kind = NoteKind::Recalculation;
        Recalculation read;
        double previous = 0.0;  // what the factor written held before
    };
    // An Edit27Change run as the replay finds it.
    struct Run {
        std::int32_t real = 0;
        std::int32_t shown = 0;  // the forecast it read
        std::int32_t income = 0;
        std::size_t note = 0;  // the note it runs at
    };

    // Whether every forecast and income from the factors held so far stays in range.
    bool boundHolds(std::int32_t price) const;
    static bool realIncomeFits(std::optional<std::int32_t> real, std::int32_t price);

    bool m_holding = false;
    FactorValues m_factors{};  // as the last note left them
    FactorValues m_largest{};  // the largest magnitude each factor had while holding
    double m_largestK9 = 0.0;
    double m_bound = 0.0;  // the product of the largest magnitudes
    std::vector<Note> m_notes;
    std::optional<std::size_t> m_lastPriceNote;
};

}  // namespace zolta::model
