#pragma once
// The twenty factors of the forecast in one table: their order in the product, the field of the
// coefficient panel that shows each, the label that names it there and the caption the planning
// windows give it. Every reader and writer of a factor takes it from here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "model/number_text.h"
#include "ui/form1_controls.h"

namespace zolta::model {

// In the order they are multiplied, which is the order of their numbers; the extra factor of the
// last home result comes last.
enum class Factor : std::uint8_t {
    K1,
    K2,
    K3,
    K4,
    K5,
    K6,
    K7,
    K8,
    K9,
    K10,
    K11,
    K12,
    K13,
    K14,
    K15,
    K16,
    K17,
    K18,
    K19,
    Extra
};

struct FactorRow {
    Factor factor;
    std::string_view caption;  // as the waterfall names it
    // The field that shows it. K9's field, Edit9, shows the correction constant's text; the
    // product takes K9 from the constant itself.
    ui::EditField ui::TForm1::*field;
    // The label before the field, whose hint explains the factor; none where the field carries
    // the hint itself (K18, K19) or has none (the extra factor).
    ui::Label ui::TForm1::*label;
};

inline constexpr std::size_t kFactorCount = 20;

inline constexpr std::array<FactorRow, kFactorCount> kFactors = {{
    {Factor::K1, "K1", &ui::TForm1::Edit1, &ui::TForm1::Label1},
    {Factor::K2, "K2", &ui::TForm1::Edit2, &ui::TForm1::Label2},
    {Factor::K3, "K3", &ui::TForm1::Edit3, &ui::TForm1::Label3},
    {Factor::K4, "K4", &ui::TForm1::Edit4, &ui::TForm1::Label4},
    {Factor::K5, "K5", &ui::TForm1::Edit5, &ui::TForm1::Label5},
    {Factor::K6, "K6", &ui::TForm1::Edit6, &ui::TForm1::Label6},
    {Factor::K7, "K7", &ui::TForm1::Edit7, &ui::TForm1::Label7},
    {Factor::K8, "K8", &ui::TForm1::Edit8, &ui::TForm1::Label8},
    {Factor::K9, "K9", &ui::TForm1::Edit9, &ui::TForm1::Label9},
    {Factor::K10, "K10", &ui::TForm1::Edit10, &ui::TForm1::Label10},
    {Factor::K11, "K11", &ui::TForm1::Edit11, &ui::TForm1::Label11},
    {Factor::K12, "K12", &ui::TForm1::Edit12, &ui::TForm1::Label12},
    {Factor::K13, "K13", &ui::TForm1::Edit13, &ui::TForm1::Label13},
    {Factor::K14, "K14", &ui::TForm1::Edit14, &ui::TForm1::Label14},
    {Factor::K15, "K15", &ui::TForm1::Edit15, &ui::TForm1::Label15},
    {Factor::K16, "K16", &ui::TForm1::Edit16, &ui::TForm1::Label16},
    {Factor::K17, "K17", &ui::TForm1::Edit17, &ui::TForm1::Label17},
    {Factor::K18, "K18", &ui::TForm1::Edit33, nullptr},
    {Factor::K19, "K19", &ui::TForm1::Edit36, nullptr},
    {Factor::Extra, "KX", &ui::TForm1::Edit39, nullptr},
}};

constexpr std::size_t position(Factor factor) {
    return static_cast<std::size_t>(factor);
}
constexpr const FactorRow& factorRow(Factor factor) {
    return kFactors[position(factor)];
}

// The table is indexed by the factor.
static_assert([] {
    for (std::size_t i = 0; i < kFactorCount; ++i)
        if (position(kFactors[i].factor) != i)
            return false;
    return true;
}());

// The nineteen factor fields the product reads, in its order: all but K9's.
inline constexpr std::size_t kFactorFieldCount = kFactorCount - 1;
using FactorValues = std::array<double, kFactorFieldCount>;

// Where a factor other than K9 sits among the factor fields.
constexpr std::size_t fieldSlot(Factor factor) {
    return position(factor) < position(Factor::K9) ? position(factor) : position(factor) - 1;
}
// The factor of a factor field.
constexpr Factor slotFactor(std::size_t slot) {
    return static_cast<Factor>(slot < position(Factor::K9) ? slot : slot + 1);
}

// Each field's factor has that field's place, and none is K9.
static_assert([] {
    for (std::size_t slot = 0; slot < kFactorFieldCount; ++slot)
        if (fieldSlot(slotFactor(slot)) != slot || slotFactor(slot) == Factor::K9)
            return false;
    return true;
}());

// The factor fields in the product's order, for reading them all.
inline constexpr std::array<ui::EditField ui::TForm1::*, kFactorFieldCount> kFactorFields = [] {
    std::array<ui::EditField ui::TForm1::*, kFactorFieldCount> fields{};
    for (std::size_t slot = 0; slot < kFactorFieldCount; ++slot)
        fields[slot] = factorRow(slotFactor(slot)).field;
    return fields;
}();

inline ui::EditField& factorField(ui::TForm1& form, Factor factor) {
    return form.*factorRow(factor).field;
}
inline const ui::EditField& factorField(const ui::TForm1& form, Factor factor) {
    return form.*factorRow(factor).field;
}
// The field at a place among the factor fields.
inline ui::EditField& factorFieldAt(ui::TForm1& form, std::size_t slot) {
    return form.*kFactorFields[slot];
}
inline const ui::EditField& factorFieldAt(const ui::TForm1& form, std::size_t slot) {
    return form.*kFactorFields[slot];
}

// The nineteen factor fields as the recalculation reads them, each as its text reads. Throws
// ui::ConvertError for a text that does not parse, before reading the fields after it (a braced
// list is evaluated in order). Unrolled, so that each field is found at a fixed place: every
// recalculation of a restore reads them.
inline FactorValues readFactorFields(const ui::TForm1& form) {
    return [&form]<std::size_t... Slot>(std::index_sequence<Slot...>) {
        return FactorValues{parseDecimal(form.*kFactorFields[Slot])...};
    }
    (std::make_index_sequence<kFactorFieldCount>{});
}

}  // namespace zolta::model
