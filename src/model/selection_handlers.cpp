#include "model/selection_handlers.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/factor_table.h"
#include "model/forecast.h"
#include "model/number_text.h"
#include "model/selection_coefficients.h"

namespace zolta::model {
namespace {

// K1 and the extra factor of each last home result with the numbers they read as, read once: a
// restore writes them for every match, and the recalculation reads them at once.
struct LastHomeTexts {
    ui::ReadText k1;
    ui::ReadText extra;
};

// For a result that lastHomeFactors knows.
const LastHomeTexts& lastHomeTexts(int resultIndex) {
    static const std::vector<LastHomeTexts> texts = [] {
        const auto read = [](std::string_view text) {
            return ui::ReadText::read(std::string(text), [](std::string_view t) {
                return std::optional<double>(parseDecimal(t));
            });
        };
        std::vector<LastHomeTexts> all;
        int index = 0;
        while (const std::optional<LastHomeFactors> f = lastHomeFactors(index++))
            all.push_back({read(f->k1), read(f->extra)});
        return all;
    }();
    return texts[static_cast<std::size_t>(resultIndex)];
}

}  // namespace

SelectionHandlers::SelectionHandlers(ui::TForm1& form) : m_form(form) {}

void SelectionHandlers::ComboBox1Change() {
    const std::optional<LastHomeFactors> factors = lastHomeFactors(m_form.ComboBox1.index());
    if (!factors) {
        // No result chosen: the extra factor goes neutral, K1 stays.
        factorField(m_form, Factor::Extra).setText("1,0");
        return;
    }
    const LastHomeTexts& texts = lastHomeTexts(m_form.ComboBox1.index());
    if (factors->extraFirst) {
        factorField(m_form, Factor::Extra).setText(texts.extra);
        factorField(m_form, Factor::K1).setText(texts.k1);
    } else {
        factorField(m_form, Factor::K1).setText(texts.k1);
        factorField(m_form, Factor::Extra).setText(texts.extra);
    }
}

void SelectionHandlers::ComboBox2_1Change() {
    const auto& lists = m_form.lastResultLists();
    std::array<int, 5> indexes{};
    for (std::size_t i = 0; i < indexes.size(); ++i)
        indexes[i] = lists[i]->index();
    const double k2 = lastFiveK2(indexes);
    setGeneralText(factorField(m_form, Factor::K2), k2);
}

void SelectionHandlers::ComboBox5Change() {
    // A tournament typed that is not in the list has no K5: the field keeps what it holds.
    const std::optional<double> k5 = tournamentK5(m_form.ComboBox5.index());
    if (!k5)
        return;
    ui::EditField& field = factorField(m_form, Factor::K5);
    field.setFontColour(tournamentColour(*k5));
    setGeneralText(field, *k5);
}

void SelectionHandlers::ComboBox7Change() {
    setGeneralText(factorField(m_form, Factor::K7), opponentK7(m_form.ComboBox7.index()));
}

void SelectionHandlers::ComboBox8Change() {
    const int stadium = m_form.ComboBox8.index();
    setGeneralText(factorField(m_form, Factor::K8), stadiumK8(stadium));
    // A new stadium starts the real attendance at a full house.
    setIntegerText(m_form.Edit27, attendanceCeiling(stadium));
}

void SelectionHandlers::ComboBox10Change() {
    if (const std::optional<std::string_view> k10 = tacticK10(m_form.ComboBox10.index()))
        factorField(m_form, Factor::K10).setText(*k10);
}

void SelectionHandlers::ComboBox11Change() {
    setGeneralText(factorField(m_form, Factor::K11), marketingK11(m_form.ComboBox11.index()));
}

void SelectionHandlers::ComboBox12Change() {
    setGeneralText(factorField(m_form, Factor::K12),
                   fanClubK12(m_form.ComboBox12.index(), m_form.ComboBox121.index()));
}

}  // namespace zolta::model
