#pragma once
// The real dialogs and message boxes behind the core's Platform.

#include <QString>
#include <QWidget>
#include <string>

#include "ui/platform.h"

namespace zolta::qt {

// "description|pattern|description|pattern" of the control model as a Qt name filter
// "description (pattern);;…"; several patterns in one entry are separated by ';'.
QString qtNameFilter(const std::string& filter);
// The extension of a Qt name filter's first pattern: "таблица CSV (*.csv)" gives "csv"; none for
// a pattern that is no plain extension ("*").
QString qtFilterSuffix(const QString& nameFilter);
// "*.kom", ".kom" or "kom" as the bare suffix a save dialog adds: "kom".
QString qtDefaultSuffix(const std::string& defaultExt);

class QtPlatform : public ui::Platform {
public:
    // Boxes and dialogs are centred on this window once it exists.
    void setParentWindow(QWidget* window) { m_parent = window; }

    bool runFileDialog(ui::FileDialog& dialog) override;
    void showError(std::string_view message) override;
    void showMessage(std::string_view message) override;
    ui::CloseAnswer askSaveChanges(std::string_view question) override;

private:
    QString title() const;

    QWidget* m_parent = nullptr;
};

}  // namespace zolta::qt
