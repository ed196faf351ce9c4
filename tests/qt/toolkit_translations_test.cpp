// Qt's own texts follow the caption mode: Russian from the toolkit's catalogue in the ordinary
// mode, Qt's English in the Latin one; the season dialogs say what they ask in either.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>

#include "app/captions.h"
#include "qt/qt_platform.h"
#include "qt/toolkit_translations.h"
#include "ui/form1_controls.h"

namespace zolta::qt {
namespace {

QString cancelText() {
    const QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

struct Shown {
    QString title;
    QString cancel;
};

// Runs the dialog through the platform and reads it once it is up; it is then cancelled.
Shown showDialog(ui::FileDialog& dialog) {
    Shown shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        shown.title = box->windowTitle();
        if (const auto* buttons = box->findChild<QDialogButtonBox*>())
            shown.cancel = buttons->button(QDialogButtonBox::Cancel)->text();
        box->reject();
    });
    QtPlatform platform;
    EXPECT_FALSE(platform.runFileDialog(dialog));
    return shown;
}

TEST(ToolkitTranslations, RussianInTheOrdinaryModeEnglishInTheLatinMode) {
    {
        const ToolkitTranslations russian(false);
        EXPECT_TRUE(russian.installed());
        EXPECT_EQ(cancelText(), QStringLiteral("Отмена"));
    }
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
    const ToolkitTranslations latin(true);
    EXPECT_FALSE(latin.installed());
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
}

TEST(ToolkitTranslations, SeasonDialogsSayWhatTheyAskInEitherMode) {
    {
        ui::TForm1 form;
        const ToolkitTranslations translations(false);
        const Shown open = showDialog(form.OpenDialog1);
        EXPECT_EQ(open.title, QStringLiteral("Открыть файл сезона"));
        EXPECT_EQ(open.cancel, QStringLiteral("Отмена"));
        EXPECT_EQ(showDialog(form.SaveDialog1).title, QStringLiteral("Сохранить сезон"));
    }
    ui::TForm1 form;
    app::setLatinCaptions(form);
    const ToolkitTranslations translations(true);
    const Shown open = showDialog(form.OpenDialog1);
    EXPECT_EQ(open.title, QStringLiteral("Otkryt' fail sezona"));
    EXPECT_EQ(open.cancel, QStringLiteral("Cancel"));
    EXPECT_EQ(showDialog(form.SaveDialog1).title, QStringLiteral("Sohranit' sezon"));
}

}  // namespace
}  // namespace zolta::qt
