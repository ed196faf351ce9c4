/*
 * Takes a snapshot of a form's controls and later writes it back into the same controls. The
 * constructor walks the form once and sorts the values into one list per kind of control, beside a
 * list of visibility and enabling for all of them. Putting back goes through those lists one after
 * another, assigns the members directly, and notifies a control where a compared value differed.
 * The snapshot holds plain pointers, so the controls must still exist when it is put back.
 */
#include "ui/window_state.h"

namespace zolta::ui {
namespace {

// Assigns and tells whether the value differed.
template <typename T>
bool putBackValue(T& target, const T& value) {
    if (target == value)
        return false;
    target = value;
    return true;
}

}  // namespace

// Controls added to the form after this point are not in the snapshot and are left alone by
// putBack(). The reserved sizes are upper bounds, since a control enters at most one of the lists
// by kind.
WindowState::WindowState(Form& form) {
    const std::vector<Control*>& controls = form.controls();
    m_shown.reserve(controls.size());
    m_labels.reserve(controls.size());
    m_edits.reserve(controls.size());
    m_lists.reserve(controls.size());
    for (Control* control : controls) {
        m_shown.push_back({control, control->m_visible, control->m_enabled});
        // The kind names the class: each control class passes its own to Control.
        switch (control->kind()) {
            case ControlKind::Label: {
                auto& label = static_cast<Label&>(*control);
                m_labels.push_back({&label, label.m_caption, label.m_colour});
                break;
            }
            case ControlKind::Edit: {
                auto& edit = static_cast<EditField&>(*control);
                // Only while the user's edit has changed the text is the text before it apart.
                m_edits.push_back({&edit, edit.m_text,
                                   edit.m_beforeEditIsText ? std::string() : edit.m_textBeforeEdit,
                                   edit.m_beforeEditIsText, edit.m_numberMemo, edit.m_formedFrom,
                                   edit.m_integerMemo, edit.m_readOnly, edit.m_fontColour});
                break;
            }
            case ControlKind::List: {
                auto& list = static_cast<ListBox&>(*control);
                m_lists.push_back(
                    {&list, list.m_index, list.m_text, list.m_itemsReplaced, list.m_typedText});
                break;
            }
            case ControlKind::Spin: {
                auto& spin = static_cast<SpinButton&>(*control);
                m_spins.push_back({&spin, spin.m_min, spin.m_max, spin.m_position});
                break;
            }
            case ControlKind::CheckBox: {
                auto& box = static_cast<CheckBox&>(*control);
                m_checks.push_back({&box, box.m_checked});
                break;
            }
            // Other kinds, such as panels and buttons, are held by their visibility and enabling
            // alone, already stored above the switch.
            default:
                break;
        }
    }
}

// The snapshot itself is not altered, so it can be put back more than once. Visibility goes first
// for all controls; an edit field that differs in both visibility and text is therefore notified
// twice, the first time before its text is back.
void WindowState::putBack() const {
    for (const Shown& v : m_shown) {
        Control& c = *v.control;
        bool changed = putBackValue(c.m_visible, v.visible);
        // The assignment stands to the left of `||` on purpose: with `changed` first, a true value
        // would skip the call and leave the old value in the control.
        changed = putBackValue(c.m_enabled, v.enabled) || changed;
        if (changed)
            c.notify();
    }
    for (const LabelValues& v : m_labels) {
        Label& l = *v.control;
        bool changed = putBackValue(l.m_caption, v.caption);
        changed = putBackValue(l.m_colour, v.colour) || changed;
        if (changed)
            l.notify();
    }
    for (const EditValues& v : m_edits) {
        EditField& e = *v.control;
        bool changed = putBackValue(e.m_text, v.text);
        changed = putBackValue(e.m_readOnly, v.readOnly) || changed;
        changed = putBackValue(e.m_fontColour, v.fontColour) || changed;
        // What the field keeps of its text goes back with it.
        e.m_beforeEditIsText = v.beforeEditIsText;
        // When the flag is set, the snapshot holds an empty string in place of the earlier text,
        // so copying it would wipe what the field has there.
        if (!v.beforeEditIsText)
            e.m_textBeforeEdit = v.textBeforeEdit;
        // These memos belong to the text and are written without counting as a change: a field
        // whose text, read-only state and colour already match gets them back silently. They must
        // be in place before notify(), so that an observer reading the field finds text and memos
        // in step.
        e.m_numberMemo = v.numberMemo;
        e.m_formedFrom = v.formedFrom;
        e.m_integerMemo = v.integerMemo;
        if (changed)
            e.notify();
    }
    for (const ListValues& v : m_lists) {
        ListBox& l = *v.control;
        bool changed = putBackValue(l.m_index, v.index);
        changed = putBackValue(l.m_text, v.text) || changed;
        // Both flags go back even when the index and text are unchanged, and do not cause a notice
        // by themselves.
        l.m_itemsReplaced = v.itemsReplaced;
        l.m_typedText = v.typedText;
        if (changed)
            l.notify();
    }
    for (const SpinValues& v : m_spins) {
        SpinButton& s = *v.control;
        // Limits and position are written straight into the members and announced once, so no
        // notice goes out with new limits and an old position.
        bool changed = putBackValue(s.m_min, v.min);
        changed = putBackValue(s.m_max, v.max) || changed;
        changed = putBackValue(s.m_position, v.position) || changed;
        if (changed)
            s.notify();
    }
    for (const CheckValues& v : m_checks) {
        CheckBox& b = *v.control;
        if (putBackValue(b.m_checked, v.checked))
            b.notify();
    }
}

}  // namespace zolta::ui
