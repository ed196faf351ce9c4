#pragma once
// The built-in user manual: written to "helpzv.htm" when the manual window is created, shown by
// the help button, deleted at exit.

#include "ui/platform.h"
#include "ui/secondary_windows.h"

namespace zolta::reports {

class ManualWindow {
public:
    ManualWindow(ui::TForm4& window, ui::Platform& platform);

    void FormCreate();
    void SpeedButton1Click();
    // At exit: release the view, then delete the file by its bare name.
    void releaseAndDelete();

private:
    ui::TForm4& m_window;
    ui::Platform& m_platform;
};

}  // namespace zolta::reports
