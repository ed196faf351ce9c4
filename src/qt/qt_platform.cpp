/*
 * Runs the program's file dialogs and message boxes with Qt's own modal ones. A file dialog's
 * request is translated into Qt's name filters and suffixes, the box runs, and an accepted choice
 * is written back into the request. The message boxes share the parent window and take its title.
 */
#include "qt/qt_platform.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>

#include "ui/controls.h"

namespace zolta::qt {
namespace {

QString fromUtf8(std::string_view text) {
    // The length is passed along because a string_view need not end in a zero byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString qtNameFilter(const std::string& filter) {
    const QStringList parts = fromUtf8(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Takes description and pattern in pairs: "CSV|*.csv;*.txt" becomes "CSV (*.csv *.txt)". A
    // last description without a pattern is dropped, and an empty filter gives an empty result.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i].trimmed() + QStringLiteral(" (") + patterns.trimmed() +
                       QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

QString qtDefaultSuffix(const std::string& defaultExt) {
    QString suffix = fromUtf8(defaultExt).trimmed();
    while (suffix.startsWith(QLatin1Char('*')) || suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    return suffix;
}

QString qtFilterSuffix(const QString& nameFilter) {
    // The suffix must run up to a space or the closing bracket without a wildcard: "(*.tar.gz)"
    // gives "tar.gz", "(*.c*)" gives nothing.
    static const QRegularExpression firstPattern(QStringLiteral("\\(\\*\\.([^ )*?]+)[ )]"));
    const QRegularExpressionMatch match = firstPattern.match(nameFilter);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool QtPlatform::runFileDialog(ui::FileDialog& dialog) {
    const bool opening = dialog.mode() == ui::FileDialog::Mode::Open;
    QFileDialog box(m_parent, fromUtf8(dialog.title()));
    box.setAcceptMode(opening ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    box.setFileMode(opening ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QString filter = qtNameFilter(dialog.filter());
    const QStringList filters = filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    if (!filter.isEmpty())
        box.setNameFilter(filter);
    // The model counts filters from 1, so 2 becomes 1 here and 0 becomes -1, which selects none.
    const int chosenFilter = dialog.filterIndex() - 1;
    if (chosenFilter > 0 && chosenFilter < filters.size())
        box.selectNameFilter(filters[chosenFilter]);
    // The chosen filter's own extension wins over the default one, which remains for a filter such
    // as "(*)".
    QString suffix = qtDefaultSuffix(dialog.defaultExt());
    if (chosenFilter >= 0 && chosenFilter < filters.size())
        if (const QString own = qtFilterSuffix(filters[chosenFilter]); !own.isEmpty())
            suffix = own;
    if (!suffix.isEmpty())
        box.setDefaultSuffix(suffix);
    // A name typed without an extension gets the one of the type chosen at that moment.
    if (!opening)
        QObject::connect(&box, &QFileDialog::filterSelected, &box, [&box](const QString& chosen) {
            if (const QString own = qtFilterSuffix(chosen); !own.isEmpty())
                box.setDefaultSuffix(own);
        });
    if (!dialog.initialDir().empty())
        box.setDirectory(fromUtf8(dialog.initialDir()));
    if (!dialog.fileName().empty())
        box.selectFile(fromUtf8(dialog.fileName()));
    if (box.exec() != QDialog::Accepted)
        return false;
    const QStringList chosen = box.selectedFiles();
    if (chosen.isEmpty())
        return false;
    // The request changes only after acceptance; a cancelled dialog leaves its name and filter
    // index as they were.
    dialog.setFileName(chosen.front().toStdString());
    // Back to counting from 1; a filter not in the list gives -1 + 1 = 0.
    dialog.setFilterIndex(static_cast<int>(filters.indexOf(box.selectedNameFilter())) + 1);
    return true;
}

void QtPlatform::showError(std::string_view message) {
    QMessageBox::critical(m_parent, title(), fromUtf8(message));
}

void QtPlatform::showMessage(std::string_view message) {
    QMessageBox::information(m_parent, title(), fromUtf8(message));
}

ui::CloseAnswer QtPlatform::askSaveChanges(std::string_view question) {
    const auto answer = QMessageBox::question(
        m_parent, title(), fromUtf8(question),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    switch (answer) {
        case QMessageBox::Yes:
            return ui::CloseAnswer::Yes;
        case QMessageBox::No:
            return ui::CloseAnswer::No;
        // Escape and the box's close button also arrive here as Cancel.
        default:
            return ui::CloseAnswer::Cancel;
    }
}

QString QtPlatform::title() const {
    // Before a parent window is set, the boxes have an empty title.
    return m_parent != nullptr ? m_parent->windowTitle() : QString();
}

}  // namespace zolta::qt
