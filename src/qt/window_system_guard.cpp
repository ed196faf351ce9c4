#include "qt/window_system_guard.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

namespace zolta::qt {
namespace {

// A message handler is a plain function, so what it needs lives here while a guard does.
app::TerminalLanguage guardLanguage = app::TerminalLanguage::English;
QtMessageHandler previousHandler = nullptr;

void endOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (previousHandler != nullptr)
            previousHandler(type, context, message);
        else
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    // Qt's own fatal text advises reinstalling, which does not help; the warnings before it
    // name the display that could not be reached.
    std::fputs(app::unreachableDisplayText(guardLanguage).c_str(), stderr);
    // Nothing of the user's is open yet, so nothing is lost by ending here.
    std::_Exit(1);
}

}  // namespace

WindowSystemGuard::WindowSystemGuard(app::TerminalLanguage language) {
    guardLanguage = language;
    previousHandler = qInstallMessageHandler(endOnFatal);
}

WindowSystemGuard::~WindowSystemGuard() {
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

}  // namespace zolta::qt
