#include "reports/manual_window.h"

namespace zolta::reports {

ManualWindow::ManualWindow(ui::TForm4& window, ui::Platform& platform)
    : m_window(window), m_platform(platform) {}

void ManualWindow::FormCreate() {
    m_window.setPosition(415, 35);
}
void ManualWindow::SpeedButton1Click() {
    m_window.show();
}
void ManualWindow::releaseAndDelete() {
    m_window.CppWebBrowser1.release();
}

}  // namespace zolta::reports
