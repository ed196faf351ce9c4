#pragma once
// Where the recalculation's results go. Outside a restore they are written into the result
// fields at once; within one they are kept as numbers, the recalculations only noted where none
// can be refused, and written once at its end. The handlers run one path for both.

#include <cstdint>
#include <optional>

#include "model/held_recalculations.h"
#include "ui/form1_controls.h"

namespace zolta::model {

class ResultsSink {
public:
    virtual ~ResultsSink() = default;

    // Takes the recalculation with these reads as a note instead of running it; false where it
    // must run, as it always must where nothing is noted, the noting then stopped. Null where
    // the factor written does not read. Not virtual: a restore notes a dozen a match.
    bool noteRecalculation(const HeldRecalculations::Recalculation* reads) {
        return m_notes && noted(reads != nullptr && m_notes->noteRecalculation(*reads));
    }
    // The same for an Edit27Change run on a change of the real attendance.
    bool noteRealAttendance(std::optional<std::int32_t> real, std::int32_t price) {
        return m_notes && noted(m_notes->noteRealAttendance(real, price));
    }
    // The same for the real income brought to a new price.
    bool notePrice(std::int32_t real, std::int32_t price) {
        return m_notes && noted(m_notes->notePrice(real, price));
    }

    // The forecast shown, which Edit27Change reads and a new forecast is compared with.
    virtual ShownForecast shownForecast() const = 0;
    virtual void writeForecast(std::int32_t forecast) = 0;  // Edit22
    virtual void writeIncome(std::int32_t income) = 0;      // Edit21
    // Edit27Change's results: Label39's caption and colour for these attendances, and Edit28.
    virtual void writeMatchResults(std::int32_t real, std::int32_t forecast,
                                   std::int32_t realIncome) = 0;
    virtual void writeRealIncome(std::int32_t income) = 0;  // Edit28

protected:
    // Where the recalculations are noted; none where they run.
    HeldRecalculations* m_notes = nullptr;
    // A note was not taken: what is noted is replayed, and from here on they run.
    virtual void stopNoting() {}

private:
    bool noted(bool taken) {
        if (!taken)
            stopNoting();
        return taken;
    }
};

// Every result into its field as it comes.
class ImmediateResults final : public ResultsSink {
public:
    explicit ImmediateResults(ui::TForm1& form) : m_form(form) {}

    ShownForecast shownForecast() const override { return {std::nullopt, m_form.Edit22.text()}; }
    void writeForecast(std::int32_t forecast) override;
    void writeIncome(std::int32_t income) override;
    void writeMatchResults(std::int32_t real, std::int32_t forecast,
                           std::int32_t realIncome) override;
    void writeRealIncome(std::int32_t income) override;

private:
    ui::TForm1& m_form;
};

// What a restore's results go to, from its beginning with the constant K9 on screen until
// finish() writes what is kept, where it ends or stops.
class RestoreResults : public ResultsSink {
public:
    virtual void begin(double k9) = 0;
    virtual void finish() = 0;
};

// A restore's results kept as numbers and written once at its end, each recalculation run
// where it falls.
class KeptResults : public RestoreResults {
public:
    explicit KeptResults(ui::TForm1& form) : m_form(form) {}

    ShownForecast shownForecast() const override { return m_kept.shown(); }
    void writeForecast(std::int32_t forecast) override { m_kept.forecast = forecast; }
    void writeIncome(std::int32_t income) override { m_kept.income = income; }
    void writeMatchResults(std::int32_t real, std::int32_t forecast,
                           std::int32_t realIncome) override {
        m_kept.realAttendanceRead(real, forecast, realIncome);
    }
    void writeRealIncome(std::int32_t income) override { m_kept.realIncome = income; }

    void begin(double k9) override;
    // Writes the results kept into the fields, which runs no handler.
    void finish() override;

protected:
    ui::TForm1& m_form;
    PendingResults m_kept;
};

// The results kept, and, from the factors on screen where they all read, the recalculations
// noted until one could be refused; finish() replays the notes and writes the fields once.
class HeldResults final : public KeptResults {
public:
    // `realIncomePrice` is the handlers' price of the real income shown, known again once the
    // notes are replayed.
    HeldResults(ui::TForm1& form, std::optional<int>& realIncomePrice)
        : KeptResults(form), m_realIncomePrice(realIncomePrice) {}
    HeldResults(const HeldResults&) = delete;
    HeldResults& operator=(const HeldResults&) = delete;

    // Holds the recalculations from the factors on screen, where they all read.
    void begin(double k9) override;
    // Replays what is noted and writes the results kept.
    void finish() override;

private:
    // Replays the notes into the kept results: what the window holds from here on is what
    // running them would have left.
    void stopNoting() override;

    std::optional<int>& m_realIncomePrice;
    std::optional<int> m_realIncomePriceBeforeHolding;
    // Kept from restore to restore, so that its notes need no new room.
    HeldRecalculations m_held;
};

}  // namespace zolta::model
