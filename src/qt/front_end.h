#pragma once
// The program's windows as real widgets, built from the control model: one widget per control,
// named as the control, placed by the core's window layout and bound to the core by the
// WidgetBinder.

#include <QWidget>
#include <memory>

#include "qt/widget_binder.h"
#include "qt/window_places.h"

namespace zolta::app {
class Application;
}

namespace zolta::qt {

class FrontEnd {
public:
    // Builds the widgets and binds them; no window is shown yet. After each event the widgets
    // are refreshed and, once the program has ended, the event loop is told to quit. The
    // planning windows' places are kept in `placesFile` (none: each opens beside every time).
    explicit FrontEnd(app::Application& app, QString placesFile = {});
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    QWidget& mainWindow() { return *m_form1; }
    QWidget& reportWindow() { return *m_form2; }
    QWidget& chartWindow() { return *m_form3; }
    QWidget& manualWindow() { return *m_form4; }
    // The planning windows, each built when the program first shows it.
    QWidget& planWindow() { return *m_formPlan; }
    QWidget& fitWindow() { return *m_formFit; }
    QWidget& whyWindow() { return *m_formWhy; }
    QWidget& stadiumWindow() { return *m_formStadium; }
    QWidget& reviewWindow() { return *m_formReview; }
    WidgetBinder& binder() { return m_binder; }

private:
    // Creates one widget per placed control, binds each to its control, then sets the focus
    // policies and the Tab order.
    void buildMainWindow();
    // The planning window opens where the user left it, or beside the main window and the
    // other planning windows.
    void placeBesideMainWindow(const ui::Form& form, QWidget& window);

    app::Application& m_app;
    WidgetBinder m_binder;
    std::unique_ptr<QWidget> m_form1;
    std::unique_ptr<QWidget> m_form2;
    std::unique_ptr<QWidget> m_form3;
    std::unique_ptr<QWidget> m_form4;
    std::unique_ptr<QWidget> m_formPlan;
    std::unique_ptr<QWidget> m_formFit;
    std::unique_ptr<QWidget> m_formWhy;
    std::unique_ptr<QWidget> m_formStadium;
    std::unique_ptr<QWidget> m_formReview;
    // Last, so that it keeps the places of the open windows before they are torn down.
    WindowPlaces m_places;
};

}  // namespace zolta::qt
