#pragma once
// Where the planning windows open: the first time beside the main window, clear of the other
// planning windows that are open, and from then on where the user left each, in a file of the
// user's settings folder. A place that lies on no screen any more is moved back onto one.

#include <QObject>
#include <QString>
#include <vector>

class QWidget;

namespace zolta::qt {

class WindowPlaces : public QObject {
    Q_OBJECT
public:
    // Kept in `file` (an ini file); with no file nothing is kept and each window opens beside.
    explicit WindowPlaces(QString file, QObject* parent = nullptr);
    // Keeps the places of the windows that are still open.
    ~WindowPlaces() override;
    WindowPlaces(const WindowPlaces&) = delete;
    WindowPlaces& operator=(const WindowPlaces&) = delete;

    // The user's settings folder's file: $XDG_CONFIG_HOME/zolta-tickets/windows.ini.
    static QString userFile();

    // Puts `window` where it was left last time or beside `main`, before its first showing, and
    // keeps its place each time it is closed. `others` are the windows it should not cover.
    void place(QWidget& window, const QWidget& main, const std::vector<const QWidget*>& others);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keep(const QWidget& window);

    QString m_file;
    std::vector<QWidget*> m_windows;
};

}  // namespace zolta::qt
