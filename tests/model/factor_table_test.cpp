// The factor table against the window it names: the coefficient panel shows the factors top to
// bottom in the product's order, each label or hint names its factor, and every factor field the
// table gives is wired to the recalculation and multiplied once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/factor_table.h"
#include "model_window.h"

namespace zolta::model {
namespace {

using test_support::ModelWindow;

TEST(FactorTable, FieldsAreThePanelsInItsOrderEachAfterItsLabel) {
    const ui::TForm1 form;
    const std::vector<ui::Control*>& panel = form.Panel1.children();
    std::vector<const ui::Control*> panelFields;
    for (const ui::Control* control : panel)
        if (control->kind() == ui::ControlKind::Edit)
            panelFields.push_back(control);
    std::vector<const ui::Control*> tableFields;
    for (const FactorRow& row : kFactors)
        tableFields.push_back(&(form.*row.field));
    EXPECT_EQ(tableFields, panelFields);

    for (const FactorRow& row : kFactors) {
        const std::string caption(row.caption);
        SCOPED_TRACE(caption);
        if (row.label) {
            const ui::Label& label = form.*row.label;
            EXPECT_EQ(label.caption(), caption);
            const auto at = std::find(panel.begin(), panel.end(), &(form.*row.field));
            ASSERT_NE(at, panel.begin());
            EXPECT_EQ(*(at - 1), &label);
        } else if (row.factor != Factor::Extra) {
            // K18 and K19 have no label; their fields' hints name them ("К-18", Cyrillic К).
            EXPECT_EQ((form.*row.field).hint().rfind("К-" + caption.substr(1) + " ", 0), 0u)
                << (form.*row.field).hint();
        }
    }
}

// All factors 1 and the constant 1: the forecast is each factor in turn, and the constant alone.
TEST(FactorTable, EveryFactorFieldRecalculatesAndEntersTheProductOnce) {
    ModelWindow w;
    w.setUnitFactors();
    ASSERT_EQ(w.form.Edit22.text(), "1");
    for (std::size_t slot = 0; slot < kFactorFieldCount; ++slot) {
        SCOPED_TRACE(std::string(factorRow(slotFactor(slot)).caption));
        ui::EditField& field = factorFieldAt(w.form, slot);
        field.setText(std::to_string(slot + 2));
        EXPECT_EQ(w.form.Edit22.text(), std::to_string(slot + 2));
        field.setText("1");
        EXPECT_EQ(w.form.Edit22.text(), "1");
    }
    w.enter(w.form.Edit25, "7");
    EXPECT_EQ(w.form.Edit22.text(), "7");
}

}  // namespace
}  // namespace zolta::model
