#pragma once
// The main window with only the attendance-model handlers wired to it, by the program's own
// wiring: enough to drive the coefficient ripples the way a user does, without files or dialogs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "app/event_boundary.h"
#include "app/wiring.h"
#include "model/factor_table.h"
#include "model/forecast_handlers.h"
#include "model/selection_handlers.h"
#include "model/standing_handlers.h"
#include "model/strength_handlers.h"
#include "support/queued_platform.h"
#include "ui/form1_controls.h"

namespace zolta::test_support {

struct ModelWindow {
    ui::TForm1 form;
    std::array<std::int32_t, 3> constants{};
    std::int32_t division = 0;
    model::ForecastHandlers forecast{form, constants};
    model::SelectionHandlers selection{form};
    model::StrengthHandlers strength{form};
    model::StandingHandlers standing{form, division};

    ModelWindow() { app::wireModelEvents(form, forecast, selection, strength, standing); }
    ModelWindow(const ModelWindow&) = delete;
    ModelWindow& operator=(const ModelWindow&) = delete;

    // Runs one user action through the program's event boundary and returns the message of the
    // error box it ends in, or "".
    static std::string errorOf(const std::function<void()>& action) {
        QueuedPlatform platform;
        app::runShowingErrors(platform, action);
        return platform.errors.empty() ? std::string() : platform.errors.back();
    }

    // Every factor field 1, 10.000 seats (a full house of 12000) and the constant 1: the forecast
    // is the product of what is typed into the factor fields afterwards.
    void setUnitFactors() {
        for (std::size_t slot = 0; slot < model::kFactorFieldCount; ++slot)
            model::factorFieldAt(form, slot).setText("1");
        form.ComboBox8.setIndex(90);
        enter(form.Edit25, "1");
    }

    // The user replaces the text of a field and leaves it.
    std::string enter(ui::EditField& field, const std::string& text) {
        return errorOf([&] {
            field.userSetText(text);
            field.exit();
        });
    }
    std::string pick(ui::ListBox& list, int index) {
        return errorOf([&] { list.userPick(index); });
    }
    std::string type(ui::ListBox& list, const std::string& text) {
        return errorOf([&] { list.userType(text); });
    }
};

}  // namespace zolta::test_support
