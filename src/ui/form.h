#pragma once
// A window of the program: caption, position, outer size, title-bar buttons, and the controls it
// holds, found by name for the front-end and the script runner.

#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.h"

namespace zolta::ui {

class Form : public Control {
public:
    Form(std::string name, std::string caption, int width, int height);

    const std::string& caption() const { return m_caption; }
    void setCaption(std::string caption);

    int left() const { return m_left; }
    int top() const { return m_top; }
    void setPosition(int left, int top);
    // Outer size in pixels, frame included.
    int width() const { return m_width; }
    int height() const { return m_height; }

    bool hasMinimizeButton() const { return m_minimizeButton; }
    bool hasMaximizeButton() const { return m_maximizeButton; }

    // Shows the window and brings it to the front; its activation handler runs each time.
    void show();
    // The user switches back to the window.
    void activate();
    // Closing a secondary window only hides it.
    void hide();
    unsigned raiseCount() const { return m_raiseCount; }
    void onActivate(Handler handler) { m_onActivate = std::move(handler); }

    // Every control of the window, in screen order.
    const std::vector<Control*>& controls() const { return m_controls; }
    Control* find(std::string_view name) const;

protected:
    void registerControl(Control& control) { m_controls.push_back(&control); }
    void setTitleButtons(bool minimize, bool maximize);

private:
    std::string m_caption;
    int m_left = 0;
    int m_top = 0;
    int m_width;
    int m_height;
    bool m_minimizeButton = true;
    bool m_maximizeButton = true;
    unsigned m_raiseCount = 0;
    Handler m_onActivate;
    std::vector<Control*> m_controls;
};

}  // namespace zolta::ui
