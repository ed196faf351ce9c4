/*
 * Keeps a window's caption, position and title-bar flags, calling notify() when the caption or
 * position is set; show() counts a raise and notifies before it runs the activation handler.
 */
#include "ui/form.h"

namespace zolta::ui {

Form::Form(std::string name, std::string caption, int width, int height)
    : Control(std::move(name), ControlKind::Form),
      m_caption(std::move(caption)),
      m_width(width),
      m_height(height) {}

void Form::setCaption(std::string caption) {
    if (m_caption == caption)
        return;
    m_caption = std::move(caption);
    notify();
}

void Form::setPosition(int left, int top) {
    m_left = left;
    m_top = top;
    notify();
}

void Form::setTitleButtons(bool minimize, bool maximize) {
    m_minimizeButton = minimize;
    m_maximizeButton = maximize;
}

void Form::show() {
    setVisible(true);
    // Counted even when the window is already visible, so a repeated show() still changes
    // raiseCount().
    ++m_raiseCount;
    notify();
    activate();
}

void Form::activate() {
    if (m_onActivate)
        m_onActivate();
}

void Form::hide() {
    setVisible(false);
}

Control* Form::find(std::string_view name) const {
    for (Control* control : m_controls)
        if (control->name() == name)
            return control;
    // A name that was never registered gives null, so callers must check.
    return nullptr;
}

}  // namespace zolta::ui
