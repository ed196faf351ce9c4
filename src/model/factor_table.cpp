/*
 * Turns the texts of the factor fields into the numbers the forecast multiplies.
 */
#include "model/factor_table.h"

#include "model/number_text.h"

namespace zolta::model {

FactorValues readFactorFields(const ui::TForm1& form) {
    FactorValues factors;  // each one set below
    // Slot 8 holds K10, since K9 has no slot.
    for (std::size_t slot = 0; slot < factors.size(); ++slot)
        factors[slot] = parseDecimal(factorFieldAt(form, slot));
    return factors;
}

}  // namespace zolta::model
