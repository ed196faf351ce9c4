#include "reports/manual_window.h"

#include <filesystem>
#include <system_error>

#include "reports/html_writer.h"
#include "reports/manual_text.h"
#include "reports/report_files.h"

namespace zolta::reports {

ManualWindow::ManualWindow(ui::TForm4& window, ui::Platform& platform)
    : m_window(window), m_platform(platform) {}

void ManualWindow::FormCreate() {
    m_window.setPosition(415, 35);
    // The path the view is pointed at names the same file that is written (one spelling, since
    // file names here are case-sensitive).
    const std::string path = workingPath(kManualFile);
    const std::string html = manualHtml();
    HtmlWriter file;
    file.markup(html);
    if (writeReportFile(m_platform, path, file.bytes(), false))
        m_window.CppWebBrowser1.navigate(path);
    else
        m_window.CppWebBrowser1.setContent(html);  // still readable, from memory
}

void ManualWindow::SpeedButton1Click() {
    m_window.show();
}

void ManualWindow::releaseAndDelete() {
    m_window.CppWebBrowser1.release();
    std::error_code ignored;
    std::filesystem::remove(std::filesystem::path(kManualFile), ignored);
}

}  // namespace zolta::reports
