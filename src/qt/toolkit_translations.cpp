#include "qt/toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace zolta::qt {

// "qtbase" holds the widgets' and dialogs' texts; Debian ships it in qt6-translations-l10n.
ToolkitTranslations::ToolkitTranslations(bool latinCaptions) {
    if (latinCaptions)
        return;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (m_translator.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                          QStringLiteral("_"), folder))
        m_installed = QCoreApplication::installTranslator(&m_translator);
}

ToolkitTranslations::~ToolkitTranslations() {
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}

}  // namespace zolta::qt
