#pragma once
// The main window with only the attendance-model handlers wired to it, as the program wires
// them: enough to drive the coefficient ripples the way a user does, without files or dialogs.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "model/forecast_handlers.h"
#include "model/selection_handlers.h"
#include "model/standing_handlers.h"
#include "model/strength_handlers.h"
#include "ui/convert_error.h"
#include "ui/form1_controls.h"

namespace zolta::model::testing {

struct ModelWindow {
    ui::TForm1 form;
    std::array<std::int32_t, 3> constants{};
    std::int32_t division = 0;
    ForecastHandlers forecast{form, constants};
    SelectionHandlers selection{form};
    StrengthHandlers strength{form};
    StandingHandlers standing{form, division};

    ModelWindow() {
        ui::TForm1& f = form;
        f.ComboBox1.onChange([this] { selection.ComboBox1Change(); });
        for (ui::ListBox* list :
             {&f.ComboBox2_1, &f.ComboBox2_2, &f.ComboBox2_3, &f.ComboBox2_4, &f.ComboBox2_5})
            list->onChange([this] { selection.ComboBox2_1Change(); });
        f.ComboBox5.onChange([this] { selection.ComboBox5Change(); });
        f.ComboBox6.onChange([this] { standing.ComboBox6Change(); });
        f.ComboBox7.onChange([this] { selection.ComboBox7Change(); });
        f.ComboBox8.onChange([this] { selection.ComboBox8Change(); });
        f.ComboBox10.onChange([this] { selection.ComboBox10Change(); });
        f.ComboBox11.onChange([this] { selection.ComboBox11Change(); });
        f.ComboBox12.onChange([this] { selection.ComboBox12Change(); });
        f.ComboBox121.onChange([this] { selection.ComboBox12Change(); });
        f.ComboBox17.onChange([this] { standing.ComboBox17Change(); });
        for (ui::EditField* factor : f.factorFields())
            factor->onChange([this] { forecast.Edit1Change(); });
        f.Edit9.onChange([this] { forecast.Edit1Change(); });
        f.Edit18.onExit([this] { strength.Edit18Exit(); });
        f.Edit19.onExit([this] { strength.Edit19Exit(); });
        f.Edit20.onExit([this] { strength.Edit20Exit(); });
        f.Edit22.onChange([this] { forecast.Edit27Change(); });
        f.Edit25.onChange([this] { forecast.Edit25Change(); });
        f.Edit27.onChange([this] { forecast.Edit27Change(); });
        f.Edit31.onChange([this] { standing.Edit31Change(); });
        f.Edit32.onChange([this] { standing.Edit32Change(); });
        f.Edit34.onExit([this] { strength.Edit34Exit(); });
        f.Edit35.onExit([this] { strength.Edit34Exit(); });
    }
    ModelWindow(const ModelWindow&) = delete;
    ModelWindow& operator=(const ModelWindow&) = delete;

    // Runs one user action and returns the message of the error box it ends in, or "".
    static std::string errorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const ui::ConvertError& error) {
            return error.what();
        }
        return {};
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

}  // namespace zolta::model::testing
