#pragma once
// Qt's own texts (file dialogs, message-box buttons, the fields' context menus) in Russian, from
// the toolkit's catalogues in its translation path. In the Latin caption mode they stay in Qt's
// English, as the window's captions leave Cyrillic.

#include <QTranslator>

namespace zolta::qt {

class ToolkitTranslations {
public:
    // Installs the Russian catalogue into the running application unless `latinCaptions`.
    explicit ToolkitTranslations(bool latinCaptions);
    ~ToolkitTranslations();
    ToolkitTranslations(const ToolkitTranslations&) = delete;
    ToolkitTranslations& operator=(const ToolkitTranslations&) = delete;

    // False in the Latin mode and when the catalogue is not installed.
    bool installed() const { return m_installed; }

private:
    QTranslator m_translator;
    bool m_installed = false;
};

}  // namespace zolta::qt
