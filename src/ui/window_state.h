#pragma once
// What the controls of a window show and keep, taken before code walks the window through other
// states (the season report restores every match) and put back afterwards as it was.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"

namespace zolta::ui {

// Holds each control's values: texts with what each field keeps of them (the text before the
// user's edit, the number it reads as), selections, positions, marks, label captions and
// colours, and which controls show and take input. The window's design (hints, list items, the
// captions of buttons and check boxes) is set with the caption mode and changed by no handler,
// so it is not held.
class WindowState {
public:
    explicit WindowState(Form& form);

    // Writes back every control whose values differ, telling its observer, and runs no handler:
    // fields worked out from the inputs come back as they were, not as a recalculation would
    // make them now, and a text typed but not yet left keeps its edit.
    void putBack() const;

private:
    struct Shown {
        Control* control;
        bool visible;
        bool enabled;
    };
    struct LabelValues {
        Label* control;
        std::string caption;
        Colour colour;
    };
    struct EditValues {
        EditField* control;
        std::string text;
        std::string textBeforeEdit;
        bool beforeEditIsText;
        std::optional<double> numberMemo;
        std::optional<double> formedFrom;
        std::optional<std::int32_t> integerMemo;
        bool readOnly;
        Colour fontColour;
    };
    struct ListValues {
        ListBox* control;
        int index;
        std::string text;
        bool itemsReplaced;
        bool typedText;
    };
    struct SpinValues {
        SpinButton* control;
        int min;
        int max;
        int position;
    };
    struct CheckValues {
        CheckBox* control;
        bool checked;
    };

    std::vector<Shown> m_shown;
    std::vector<LabelValues> m_labels;
    std::vector<EditValues> m_edits;
    std::vector<ListValues> m_lists;
    std::vector<SpinValues> m_spins;
    std::vector<CheckValues> m_checks;
};

}  // namespace zolta::ui
