/*
 * Restores a window's kept place, or finds one beside the main window, and writes the place back
 * when the window hides. `place` reads the ini file, sets position and size, then registers the
 * window with the event filter; the Hide event and the destructor both save through `keep`. A kept
 * place mixes the frame's top left with the client area's size, so the frame is added before
 * fitting to a screen and taken off before resizing. Each window's objectName is its group in the
 * file, so it must be set beforehand and stay the same.
 */
#include "qt/window_places.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "ui/window_placement.h"

namespace zolta::qt {
namespace {

ui::ScreenRect screenRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// The frame around a window's client area, as the main window's shows it: a window not yet
// shown has none to ask for.
QMargins frameOf(const QWidget& main) {
    // QRect's right and bottom are inclusive, but both rectangles share that convention, so the
    // differences are exact: a frame 808 wide at x 100 around a client 800 wide at 104 gives 907 -
    // 903 = 4 on the right.
    const QRect frame = main.frameGeometry();
    const QRect client = main.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

std::vector<ui::ScreenRect> availableScreens() {
    std::vector<ui::ScreenRect> screens;
    // The primary screen goes first because `place` falls back on the front entry when the main
    // window has no screen.
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr)
        screens.push_back(screenRect(primary->availableGeometry()));
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            screens.push_back(screenRect(screen->availableGeometry()));
    }
    return screens;
}

// The window's place as kept: the frame's top left and the client area's size.
std::optional<QRect> keptPlace(const QString& file, const QString& window) {
    if (file.isEmpty())
        return std::nullopt;
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(window);
    // A missing or unreadable number leaves its flag false, so a half-written group is refused
    // whole rather than read as zeros.
    bool ok[4] = {};
    const QRect place(settings.value(QStringLiteral("left")).toInt(&ok[0]),
                      settings.value(QStringLiteral("top")).toInt(&ok[1]),
                      settings.value(QStringLiteral("width")).toInt(&ok[2]),
                      settings.value(QStringLiteral("height")).toInt(&ok[3]));
    if (!std::all_of(std::begin(ok), std::end(ok), [](bool read) { return read; }) ||
        place.width() <= 0 || place.height() <= 0)
        return std::nullopt;
    return place;
}

}  // namespace

WindowPlaces::WindowPlaces(QString file, QObject* parent)
    : QObject(parent), m_file(std::move(file)) {}

WindowPlaces::~WindowPlaces() {
    // Windows already hidden were saved by their Hide event. The pointers are not owned, so each
    // placed window must still exist here.
    for (const QWidget* window : m_windows) {
        if (window->isVisible())
            keep(*window);
    }
}

QString WindowPlaces::userFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/zolta-tickets/windows.ini");
}

void WindowPlaces::place(QWidget& window, const QWidget& main,
                         const std::vector<const QWidget*>& others) {
    const QMargins frame = frameOf(main);
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const std::vector<ui::ScreenRect> screens = availableScreens();

    if (const auto kept = keptPlace(m_file, window.objectName())) {
        // With a frame adding 8 by 30, a kept client size of 600 by 400 is fitted as 608 by 430,
        // then resized without the frame.
        const ui::ScreenRect onScreen =
            ui::keptOnScreen(screenRect(QRect(kept->topLeft(), kept->size() + frameSize)), screens);
        window.move(onScreen.left, onScreen.top);
        window.resize(QSize(onScreen.width, onScreen.height) - frameSize);
    } else {
        const QScreen* screen = main.screen();
        const ui::ScreenRect available =
            screen != nullptr ? screenRect(screen->availableGeometry())
                              : (screens.empty() ? ui::ScreenRect{} : screens.front());
        QSize size = window.size() + frameSize;
        // Limits the size, frame included, to the available area before a spot is sought for it.
        size = size.boundedTo(QSize(available.width, available.height));
        window.resize(size - frameSize);
        std::vector<ui::ScreenRect> open;
        for (const QWidget* other : others) {
            if (other != nullptr && other != &window && other->isVisible())
                open.push_back(screenRect(other->frameGeometry()));
        }
        const ui::ScreenPoint point = ui::placeBeside(screenRect(main.frameGeometry()), open,
                                                      available, size.width(), size.height());
        window.move(point.left, point.top);
    }
    // A second call for the same window places it again but registers it only once.
    if (std::find(m_windows.begin(), m_windows.end(), &window) == m_windows.end()) {
        m_windows.push_back(&window);
        window.installEventFilter(this);
    }
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide) {
        const auto found = std::find(m_windows.begin(), m_windows.end(), watched);
        if (found != m_windows.end())
            keep(**found);
    }
    // The event is only observed; the window still handles it.
    return QObject::eventFilter(watched, event);
}

void WindowPlaces::keep(const QWidget& window) {
    if (m_file.isEmpty())
        return;
    QSettings settings(m_file, QSettings::IniFormat);
    settings.beginGroup(window.objectName());
    settings.setValue(QStringLiteral("left"), window.pos().x());
    settings.setValue(QStringLiteral("top"), window.pos().y());
    settings.setValue(QStringLiteral("width"), window.width());
    settings.setValue(QStringLiteral("height"), window.height());
}

}  // namespace zolta::qt
