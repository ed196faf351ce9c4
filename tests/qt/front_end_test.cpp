// The real windows over the real core, offscreen: every control has its widget, user signals
// reach the handlers once, code-driven changes reach the widgets without echoing back, and each
// user event repaints once.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextTable>
#include <QToolButton>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "model/number_text.h"
#include "qt/chart_view.h"
#include "qt/front_end.h"
#include "qt/spin_arrows.h"
#include "support/queued_platform.h"
#include "support/sample_match.h"
#include "support/working_folder.h"
#include "ui/string_grid.h"
#include "ui/window_layout.h"

namespace zolta::qt {
namespace {

namespace fs = std::filesystem;

// Lets queued events (window activation, resizes) run until `done` holds or a second passes.
template <typename Condition>
bool waitFor(Condition done) {
    // The steady clock only moves forward, so a change of the system time can neither cut the wait
    // short nor stretch it. Each qWait runs the event loop for 10 ms, which is what lets the
    // condition come true.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!done() && std::chrono::steady_clock::now() < deadline)
        QTest::qWait(10);
    // Asked once more after the loop, so a condition that came true during the last wait still
    // counts as met.
    return done();
}

// A fresh working folder per test; the program starts there with the marker files the test
// asks for and its start-up dialog cancelled.
class FrontEndTest : public test_support::WorkingFolderTest {
protected:
    // The front end goes first because it was built on a reference to the application and must not
    // outlive it. Both are gone before the base class does its own tear-down.
    void TearDown() override {
        m_frontEnd.reset();
        m_app.reset();
        WorkingFolderTest::TearDown();
    }

    // Developer mode with every panel, unless the test wants the plain window.
    void start(bool developerMode = true, bool latinCaptions = false) {
        // The marker files are written before the application exists, so they are in the working
        // folder whenever it looks for them. They stay there for the rest of the test, also for a
        // second start in the same folder.
        if (developerMode)
            writeBytes("debug.zup", "1");
        if (latinCaptions)
            writeBytes("lat.dat", "");
        // The front end is built between the application and its start(), so what the start-up
        // changes or shows already has widgets to reach.
        m_app = std::make_unique<app::Application>(m_platform);
        m_frontEnd = std::make_unique<FrontEnd>(*m_app, m_placesFile);
        m_app->start();
        m_frontEnd->mainWindow().show();
    }

    template <typename Widget = QWidget>
    Widget* widget(const char* name) {
        // Searches the main window only, at any depth, and gives null when no child has both this
        // name and this widget type. Controls of the other windows have to be looked up in their
        // own window.
        return m_frontEnd->mainWindow().findChild<Widget*>(QString::fromLatin1(name));
    }

    // The user replaces the whole text of a field, as a paste does.
    static void replaceText(QLineEdit* edit, const QString& text) {
        // setText alone does not emit textEdited, the signal Qt keeps for the user's own edits, so
        // it is emitted by hand to make the new text count as typed.
        edit->setText(text);
        emit edit->textEdited(text);
    }

    // Brings the main window to the front, so that a field can hold the keyboard focus.
    void activate() {
        QWidget& window = m_frontEnd->mainWindow();
        window.activateWindow();
        // A failed ASSERT returns from this helper only, not from the test that called it; the
        // test then goes on with the failure recorded.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // A running total since the front end was built. The tests take it before and after an event
    // and compare the difference, because the start-up and earlier steps have refreshed too.
    int refreshes() const { return m_frontEnd->binder().refreshCount(); }
    ui::TForm1& form() { return m_app->Form1; }

    // Where the planning windows' places are kept; none unless the test keeps them.
    QString m_placesFile;
    // Answers every dialog at once, so no modal box can block the test.
    test_support::QueuedPlatform m_platform;
    // Members are destroyed in reverse order, so the front end goes before the application and the
    // application before the platform it was given.
    std::unique_ptr<app::Application> m_app;
    std::unique_ptr<FrontEnd> m_frontEnd;
};

// Walks the model's controls, not the widgets, so a control added to a form without a widget fails
// here. File dialogs are passed over: the platform answers them and the main window has no widget
// for them.
TEST_F(FrontEndTest, EveryControlHasAWidgetByItsName) {
    start();
    for (ui::Control* control : form().controls()) {
        if (control->kind() == ui::ControlKind::FileDialog)
            continue;
        SCOPED_TRACE(control->name());
        EXPECT_NE(widget(control->name().c_str()), nullptr);
    }
    // Each window is searched on its own because names repeat between them: the report and the
    // manual both have a CppWebBrowser1.
    const std::pair<ui::Form*, QWidget*> secondary[] = {
        {&m_app->Form2, &m_frontEnd->reportWindow()},
        {&m_app->Form3, &m_frontEnd->chartWindow()},
        {&m_app->Form4, &m_frontEnd->manualWindow()}};
    for (const auto& [model, window] : secondary) {
        SCOPED_TRACE(model->name());
        EXPECT_EQ(window->objectName().toStdString(), model->name());
        for (ui::Control* control : model->controls())
            EXPECT_NE(window->findChild<QWidget*>(QString::fromStdString(control->name())),
                      nullptr);
    }
    EXPECT_TRUE(m_platform.dialogs.size() == 1 && m_platform.dialogs.front() == "OpenDialog1")
        << "start-up without a last file asks for one";
}

// The window is drawn from the core's layout: each widget inside the widget of the panel or
// window that holds its control, at the table's place, in the table's font.
TEST_F(FrontEndTest, EveryWidgetStandsWhereTheCoresLayoutPlacesIt) {
    start();
    // geometry() is relative to the parent widget, so the parent is compared first; the same
    // numbers inside another panel would be another place on screen.
    for (const ui::PlacedControl& placed : ui::mainWindowLayout(form())) {
        SCOPED_TRACE(placed.control->name());
        const QWidget* shown = widget(placed.control->name().c_str());
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown->parentWidget(), nullptr);
        EXPECT_EQ(shown->parentWidget()->objectName().toStdString(), placed.parent->name());
        const ui::Box& box = placed.placement->box;
        EXPECT_EQ(shown->geometry(), QRect(box.x, box.y, box.width, box.height));
        const ui::FontStyle& font = placed.placement->look.font;
        EXPECT_EQ(shown->font().bold(), font.bold);
        EXPECT_EQ(shown->font().underline(), font.underline);
        // A size of 0 or less means that the table states none, and the widget's own size is then
        // left unchecked.
        if (font.pixelSize > 0) {
            EXPECT_EQ(shown->font().pixelSize(), font.pixelSize);
        }
    }
}

TEST_F(FrontEndTest, WidgetsCarryTheControlsFlags) {
    start(false);
    EXPECT_FALSE(widget<QComboBox>("ComboBox20")->isEditable());
    EXPECT_TRUE(widget<QComboBox>("ComboBox4")->isEditable());
    EXPECT_EQ(widget<QComboBox>("ComboBox4")->count(), 56);
    // The list falls by one dollar per entry from 60$ at index 0: index 5 is 55$, 7 is 53$ and 20
    // is the 40$ shown here. Several tests below count on this.
    EXPECT_EQ(widget<QComboBox>("ComboBox4")->currentText(), QStringLiteral("40$"));
    EXPECT_FALSE(widget("ComboBox3")->isEnabled());
    EXPECT_FALSE(widget("Edit22")->isEnabled());
    EXPECT_TRUE(widget<QLineEdit>("Edit26")->isReadOnly());
    EXPECT_EQ(widget<QLineEdit>("Edit23")->maxLength(), 49);
    EXPECT_EQ(widget<QLineEdit>("Edit27")->maxLength(), 6);
    EXPECT_EQ(widget("ComboBox121")->toolTip(), QStringLiteral("Уровень Ф-К соперника"));
    EXPECT_EQ(widget<QLineEdit>("Edit25")->palette().color(QPalette::Text), QColor(0, 0, 128));
    // ClickFocus lets the mouse into the field but makes Tab pass over it.
    EXPECT_EQ(widget("Edit1")->focusPolicy(), Qt::ClickFocus) << "no tab stop";
    // isHidden() tells whether the widget itself was hidden, whatever its parents do. isVisible()
    // would also be false for a control that is merely inside a hidden panel.
    EXPECT_TRUE(widget("Panel1")->isHidden()) << "no developer mode";
    EXPECT_TRUE(widget("Panel3")->isHidden());
    EXPECT_TRUE(widget("Button1")->isHidden());
    EXPECT_FALSE(widget("Button2")->isHidden());
    EXPECT_FALSE(m_frontEnd->mainWindow().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(m_frontEnd->chartWindow().windowFlags() & Qt::WindowMinimizeButtonHint);
}

// The walk starts at Edit26, which is read-only yet can hold the focus. Every Tab goes to
// whichever widget has the focus at that moment, so one wrong step shows at once instead of being
// covered by a fixed list of senders.
TEST_F(FrontEndTest, TabWalksTheWindowsOrder) {
    start();
    QWidget& window = m_frontEnd->mainWindow();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    widget("Edit26")->setFocus(Qt::OtherFocusReason);
    for (const char* next : {"ComboBox6", "Edit23", "Edit24", "Edit31", "Edit18", "Edit34"}) {
        SCOPED_TRACE(next);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
}

TEST_F(FrontEndTest, TypingAFactorUpdatesTheForecastInOneRefresh) {
    start();
    // K4 as the layout has it, whatever the start-up's curve fit gave.
    replaceText(widget<QLineEdit>("Edit4"), QStringLiteral("0,375"));
    // The constant and K4 are typed so that the expected 13364 does not hang on the start-up's
    // values for them; the remaining factors keep what the start-up gave.
    replaceText(widget<QLineEdit>("Edit25"), QStringLiteral("10000"));
    replaceText(widget<QLineEdit>("Edit6"), QStringLiteral("2"));

    auto* edit6 = widget<QLineEdit>("Edit6");
    // With the whole text selected the keystroke replaces the 2 by 1. Without the selection the
    // digit would be added to it and the field would hold two digits.
    edit6->selectAll();
    const int before = refreshes();
    QTest::keyClicks(edit6, QStringLiteral("1"));
    EXPECT_EQ(refreshes(), before + 1) << "one keystroke, one refresh";
    EXPECT_EQ(form().Edit6.text(), "1");
    // First the widget is compared with the model, then with the figure: the first catches a
    // forecast that was computed but not painted, the second one that was computed wrongly.
    EXPECT_EQ(widget<QLineEdit>("Edit22")->text().toStdString(), form().Edit22.text());
    EXPECT_EQ(widget<QLineEdit>("Edit22")->text(), QStringLiteral("13364"));
    EXPECT_TRUE(m_platform.errors.empty());
}

TEST_F(FrontEndTest, TypingInsideAFigureKeepsTheCursorWhereTheUserTypes) {
    start();
    auto* edit6 = widget<QLineEdit>("Edit6");
    edit6->setFocus();
    edit6->selectAll();
    QTest::keyClicks(edit6, QStringLiteral("12"));
    // Between the 1 and the 2 of "12", so typing 3 gives "132" with the cursor at 2. Were the
    // refresh to write the text back into the field, setText would throw the cursor to the end and
    // the next digit would land in the wrong place.
    edit6->setCursorPosition(1);
    QTest::keyClicks(edit6, QStringLiteral("3"));
    EXPECT_EQ(form().Edit6.text(), "132");
    EXPECT_EQ(edit6->cursorPosition(), 2);
}

TEST_F(FrontEndTest, ManyChangesInOneEventWriteTheWidgetOnce) {
    start();
    const int before = refreshes();
    // As a season report does when it walks every stored match.
    m_app->perform([this] {
        for (int i = 0; i < 98; ++i)
            form().Label36.setCaption(std::to_string(i));
    });
    // perform() runs the whole loop as one event, and the refresh comes after it. The 98 captions
    // therefore cost one refresh and one widget write, and only the last, "97", reaches the label.
    EXPECT_EQ(refreshes(), before + 1);
    EXPECT_EQ(m_frontEnd->binder().lastRefreshWrites(), 1);
    EXPECT_EQ(widget<QLabel>("Label36")->text(), QStringLiteral("97"));
}

// Covers both directions in turn: a change made by code reaches the widget without running
// onChange, and a change signalled by the widget runs it exactly once. The counter goes 0, 1, 2
// through the code's pick, the user's pick and the typed price.
TEST_F(FrontEndTest, CodeDrivenChangesRunNoHandler) {
    start();
    int changes = 0;
    form().ComboBox4.onChange([&changes] { ++changes; });
    auto* combo = widget<QComboBox>("ComboBox4");

    int before = refreshes();
    m_app->perform([this] { form().ComboBox4.setIndex(5); });
    EXPECT_EQ(combo->currentText(), QStringLiteral("55$"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(refreshes(), before + 1) << "writing the widget does not echo back as an event";

    // QComboBox emits activated only for a choice the user makes, not for one made by code, so
    // emitting it by hand stands for picking entry 7 in the list.
    emit combo->activated(7);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(form().ComboBox4.index(), 7);
    EXPECT_EQ(combo->currentText(), QStringLiteral("53$"));

    combo->lineEdit()->setText(QStringLiteral("77$"));
    emit combo->lineEdit()->textEdited(QStringLiteral("77$"));
    EXPECT_EQ(changes, 2);
    // A price that is not in the list has no index, hence -1. The refresh that follows must still
    // leave the typed text alone and not blank the box for want of an entry.
    EXPECT_EQ(form().ComboBox4.index(), -1);
    EXPECT_EQ(combo->currentText(), QStringLiteral("77$"));

    auto* check = widget<QCheckBox>("CheckBox3");
    before = refreshes();
    m_app->perform([this] { form().CheckBox3.setChecked(true); });
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(refreshes(), before + 1);
    // click() toggles the box the way a mouse does and signals it, so the model's true turns to
    // false. A setChecked on the widget would not count as a user's click.
    check->click();
    EXPECT_FALSE(form().CheckBox3.checked());
}

TEST_F(FrontEndTest, OnlyARealFocusLossRunsTheExitHandler) {
    start();
    struct Case {
        const char* name;
        Qt::FocusReason reason;
        int exits;
    };
    // Tab and a mouse click move on to another field, so the edit is over. When another window or
    // a popup takes the focus the user is still in the field and will come back to it, so the exit
    // handler must not run.
    const Case cases[] = {{"Tab", Qt::TabFocusReason, 1},
                          {"Click", Qt::MouseFocusReason, 1},
                          {"OtherWindow", Qt::ActiveWindowFocusReason, 0},
                          {"Popup", Qt::PopupFocusReason, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int exits = 0;
        form().Edit18.onExit([&exits] { ++exits; });
        // The event is sent straight to the widget, so the case needs no active window and does
        // not depend on where the focus really is.
        QFocusEvent focusOut(QEvent::FocusOut, c.reason);
        QApplication::sendEvent(widget("Edit18"), &focusOut);
        EXPECT_EQ(exits, c.exits);
    }
}

// A text the exit refuses keeps the focus in its field, as if it had never left: the click
// that left it does not leave the focus in the other field, whose exit would read the same text
// again and refuse it a second time when the user comes back to correct it.
TEST_F(FrontEndTest, AFieldWhoseExitRefusedItsTextKeepsTheFocusForTheCorrection) {
    start(false);
    activate();
    auto* own = widget<QLineEdit>("Edit18");
    auto* opponent = widget<QLineEdit>("Edit19");
    // The plus sign turns each lambda into a plain function pointer. Two lambdas have two
    // different types, and the braced list needs one type for both ways of leaving, by click and
    // by Tab.
    for (const auto leave :
         {+[](QLineEdit* to) { QTest::mouseClick(to, Qt::LeftButton); },
          +[](QLineEdit*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }}) {
        // Each round counts its own boxes. The second round starts with the 120 left in the field
        // by the first, which the select-all and the "x" replace.
        m_platform.errors.clear();
        own->setFocus(Qt::MouseFocusReason);
        own->selectAll();
        QTest::keyClicks(own, QStringLiteral("x"));
        leave(opponent);
        ASSERT_EQ(m_platform.errors.size(), 1U);
        EXPECT_EQ(m_platform.errors[0], "'x' is not a valid floating point value");
        // Waited for because the focus may come back only once queued events have run, after the
        // click or key press has been dealt with.
        EXPECT_TRUE(waitFor([own] { return own->hasFocus(); })) << "back in the field";

        QTest::mouseClick(own, Qt::LeftButton);
        own->selectAll();
        QTest::keyClicks(own, QStringLiteral("120"));
        QTest::mouseClick(opponent, Qt::LeftButton);
        // Still the one error from the "x": leaving with 120 is accepted, and nothing on the way
        // back read the old text again.
        EXPECT_EQ(m_platform.errors.size(), 1U) << "no second box";
        EXPECT_EQ(form().Edit18.text(), "120");
        EXPECT_EQ(own->text(), QStringLiteral("120"));
        EXPECT_TRUE(opponent->hasFocus());
    }
}

// Both ways of stepping, the arrow button and the arrow keys in the field, have to move the same
// position, so the test goes from one to the other: 1 to 2 by button, 2 to 3 by key.
TEST_F(FrontEndTest, SpinArrowsAndArrowKeysMoveWithinTheRange) {
    start();
    auto* arrows = widget<SpinArrows>("UpDown2");
    auto* rank = widget<QLineEdit>("Edit31");
    const auto buttons = arrows->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    // Picked by its arrow and not by its place, since the order of the two child buttons is a
    // detail of the widget.
    QToolButton* up = buttons[0]->arrowType() == Qt::UpArrow ? buttons[0] : buttons[1];

    up->click();
    EXPECT_EQ(rank->text(), QStringLiteral("2"));
    QTest::keyClick(rank, Qt::Key_Up);
    EXPECT_EQ(rank->text(), QStringLiteral("3"));
    // From 3 two presses reach 1 and the other three must do nothing; without the bound the field
    // would end at -2.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(rank, Qt::Key_Down);
    EXPECT_EQ(rank->text(), QStringLiteral("1")) << "the lower bound holds";
    EXPECT_EQ(form().UpDown2.position(), 1);
}

TEST_F(FrontEndTest, SecondaryWindowShowsOnDemandAndClosesToHidden) {
    start();
    QWidget& manual = m_frontEnd->manualWindow();
    // Built along with the front end but not shown until asked for.
    EXPECT_FALSE(manual.isVisible());
    widget<QAbstractButton>("SpeedButton1")->click();
    EXPECT_TRUE(manual.isVisible());
    EXPECT_TRUE(m_app->Form4.visible());
    // Its page, written at start-up while the window was hidden, is there once it shows.
    EXPECT_FALSE(manual.findChild<QTextBrowser*>("CppWebBrowser1")->toPlainText().isEmpty());

    // Closing only hides this window, so the same widget can be shown again below. The model's
    // visible flag has to follow the widget, or the two would disagree over whether the manual is
    // open.
    manual.close();
    EXPECT_FALSE(manual.isVisible());
    EXPECT_FALSE(m_app->Form4.visible());
    EXPECT_FALSE(m_app->finished()) << "only the main window ends the program";

    widget<QAbstractButton>("SpeedButton1")->click();
    EXPECT_TRUE(manual.isVisible()) << "shown again by the next click";
}

TEST_F(FrontEndTest, EscapeClosesTheReportChartAndManualWindows) {
    start();
    const std::pair<ui::Form*, QWidget*> windows[] = {{&m_app->Form2, &m_frontEnd->reportWindow()},
                                                      {&m_app->Form3, &m_frontEnd->chartWindow()},
                                                      {&m_app->Form4, &m_frontEnd->manualWindow()}};
    for (const auto& [model, window] : windows) {
        SCOPED_TRACE(model->name());
        // The capture gives the lambda its own copy of the pointer under the same name; a
        // structured binding cannot be captured by every compiler.
        m_app->perform([model = model] { model->show(); });
        ASSERT_TRUE(waitFor([window = window] { return window->isVisible(); }));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // The key goes to a widget inside the window, not to the window itself, because that is
        // where the focus is when the user presses Escape. front() needs the window to have at
        // least one child widget.
        QWidget* view = window->findChildren<QWidget*>().front();
        QTest::keyClick(view, Qt::Key_Escape);
        EXPECT_TRUE(waitFor([model = model] { return !model->visible(); }));
        EXPECT_FALSE(window->isVisible());
    }
    EXPECT_FALSE(m_app->finished());
}

TEST_F(FrontEndTest, HtmlViewDecodesTheCodePageAndReloadsTheSamePath) {
    start();
    const std::string path = (fs::current_path() / "report.htm").string();
    auto* browser = m_frontEnd->reportWindow().findChild<QTextBrowser*>("CppWebBrowser1");
    ASSERT_NE(browser, nullptr);
    m_app->perform([this] { m_app->Form2.show(); });

    // The bytes are in the Cyrillic Windows code page, one byte to a letter: 0xCF is "П" and 0xF0
    // is "р". Read as UTF-8 they would not give the word.
    writeBytes(path, "<p>\xcf\xf0\xe8\xe2\xe5\xf2</p>");  // "Привет"
    m_app->perform([&] { m_app->Form2.CppWebBrowser1.navigate(path); });
    EXPECT_EQ(browser->toPlainText(), QStringLiteral("Привет"));

    writeBytes(path, "<p>\xcf\xee\xea\xe0</p>");  // "Пока"
    // The path is the same as before and only the file's contents differ. A view that loaded again
    // only for a new path would still show the first word.
    m_app->perform([&] { m_app->Form2.CppWebBrowser1.navigate(path); });
    EXPECT_EQ(browser->toPlainText(), QStringLiteral("Пока"));

    // This text stands in the source as ordinary characters, not as code-page bytes, so content
    // from memory must not go through the file's decoding.
    m_app->perform([&] { m_app->Form2.CppWebBrowser1.setContent("<p>Справка</p>"); });
    EXPECT_EQ(browser->toPlainText(), QStringLiteral("Справка")) << "a page held in memory";

    m_app->perform([&] { m_app->Form2.CppWebBrowser1.release(); });
    EXPECT_TRUE(browser->toPlainText().isEmpty()) << "a released view lets go of its page";
}

TEST_F(FrontEndTest, ResizingTheChartWindowDrawsAtTheNewSize) {
    start();
    QWidget& chartWindow = m_frontEnd->chartWindow();
    m_app->perform([this] { m_app->Form3.show(); });
    ASSERT_TRUE(chartWindow.isVisible());
    auto* view = chartWindow.findChild<ChartView*>("Image1");
    ASSERT_NE(view, nullptr);
    // The size the chart has before anyone resizes it, so the change to 400 by 300 below is a real
    // one in both directions.
    EXPECT_EQ(view->picture().size(), QSize(527, 341));

    chartWindow.resize(400, 300);
    // The model's picture takes its size from the window's resize event, which may arrive only
    // after resize() has returned. The drawing itself is checked afterwards, once the model has
    // the new width.
    EXPECT_TRUE(waitFor([&] { return m_app->Form3.Image1.width() == 400; }));
    EXPECT_EQ(m_app->Form3.Image1.height(), 300);
    EXPECT_EQ(view->picture().size(), QSize(400, 300));
}

// The program's own show has drawn the report's matches; the window manager's activation that
// follows must not draw again and lose them. Coming back to the window later does redraw.
TEST_F(FrontEndTest, ChartShownByTheProgramKeepsTheReportsMatches) {
    start();
    // Counts the ellipses drawn while the pen is blue or green, the two match colours. The pen's
    // state carries over from one operation to the next, so an ellipse after any other pen, such
    // as an anchor mark, is left out.
    const auto matchMarks = [this] {
        int marks = 0;
        bool matchPen = false;
        for (const ui::DrawOp& op : m_app->Form3.Image1.drawing().ops()) {
            if (op.kind == ui::DrawOp::Kind::Pen)
                matchPen = op.colour == ui::Rgb{0, 0, 255} || op.colour == ui::Rgb{0, 128, 0};
            else if (op.kind == ui::DrawOp::Kind::Ellipse && matchPen)
                ++marks;
        }
        return marks;
    };
    m_app->ChartPoints[0] = {30, 1.0, 0};
    m_app->perform([this] { m_app->Form3.show(); });
    QWidget& chartWindow = m_frontEnd->chartWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chartWindow));
    // Something that must not happen cannot be waited for, so the test gives a late activation
    // event 50 ms to arrive before it counts. Without the pause the mark could be lost just after
    // the check.
    QTest::qWait(50);
    EXPECT_EQ(matchMarks(), 1);

    QWidget& mainWindow = m_frontEnd->mainWindow();
    // The chart must really lose the activation first; activating a window that is already active
    // would bring no event and so no redraw.
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    chartWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chartWindow));
    EXPECT_TRUE(waitFor([&] { return matchMarks() == 0; })) << "switching back redraws";
}

TEST_F(FrontEndTest, ClosingTheMainWindowEndsTheProgram) {
    start();
    // close() returns true when the window accepts the close event. The same call gives false in
    // the next test, where the user cancels.
    EXPECT_TRUE(m_frontEnd->mainWindow().close());
    EXPECT_TRUE(m_app->finished());
    EXPECT_EQ(m_app->exitStatus(), 0);
    EXPECT_TRUE(fs::exists("tools.dat"));
}

TEST_F(FrontEndTest, CancellingTheSaveQuestionKeepsTheWindowOpen) {
    start();
    // Makes an unsaved change, without which there would be no question to answer on closing.
    replaceText(widget<QLineEdit>("Edit23"), QStringLiteral("Спартак"));
    QWidget& window = m_frontEnd->mainWindow();

    // The answer is set before the window is closed because the platform gives it at once, inside
    // close(). Cancel makes the window refuse the close event, so close() returns false and the
    // program runs on.
    m_platform.closeAnswer = ui::CloseAnswer::Cancel;
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(m_app->finished());

    m_platform.closeAnswer = ui::CloseAnswer::No;
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(m_app->finished());
}

// A long coefficient the program writes shows its leading digits, not its tail.
TEST_F(FrontEndTest, ATextTheProgramWritesShowsItsStart) {
    start();
    activate();
    QLineEdit* price = widget<QComboBox>("ComboBox4")->lineEdit();
    price->setFocus(Qt::MouseFocusReason);
    price->selectAll();
    // A price of 33$ makes the program write a new K4 with many digits into its field, which the
    // user has not touched.
    QTest::keyClicks(price, QStringLiteral("33$"));

    auto* k4 = widget<QLineEdit>("Edit4");
    // Checks the test's own footing: if the text were no wider than the field, start and end would
    // both be visible and the cursor would prove nothing.
    ASSERT_GT(k4->fontMetrics().horizontalAdvance(k4->text()), k4->width())
        << k4->text().toStdString() << " fits whole, so it shows no end to hide";
    // QLineEdit puts the cursor at the end after setText and scrolls to it, which would show the
    // last digits. Position 0 is what keeps the start in view.
    EXPECT_EQ(k4->cursorPosition(), 0);
}

// Emptying the constant writes "0" back at once; the number typed next replaces it.
TEST_F(FrontEndTest, TypingIntoAFieldTheProgramRewroteReplacesItsText) {
    start();
    activate();
    auto* constant = widget<QLineEdit>("Edit25");
    constant->setFocus(Qt::MouseFocusReason);
    constant->selectAll();
    // Typing 5 over the selection and deleting it empties the field through real keystrokes, so
    // the "0" that appears is the program's own answer to an empty text.
    QTest::keyClicks(constant, QStringLiteral("5"));
    QTest::keyClick(constant, Qt::Key_Backspace);
    EXPECT_EQ(constant->text(), QStringLiteral("0"));
    // The selection is what lets the next digit replace the zero; with a mere cursor beside it,
    // typing 10000 would give "010000" or "100000".
    EXPECT_EQ(constant->selectedText(), QStringLiteral("0"));

    QTest::keyClicks(constant, QStringLiteral("10000"));
    EXPECT_EQ(constant->text(), QStringLiteral("10000"));
    EXPECT_EQ(form().Edit25.text(), "10000");
}

// The results stay disabled, out of reach of Tab, clicks and typing, but read as plainly as
// any field; a disabled input keeps the greyed look that says it does not apply.
TEST_F(FrontEndTest, ResultsAreDisabledButDrawnInTheTextColour) {
    start();
    struct Case {
        const char* name;
        bool readable;
    };
    for (const Case& c :
         {Case{"Edit22", true}, Case{"Edit21", true}, Case{"Edit28", true}, Case{"Edit3", false}}) {
        SCOPED_TRACE(c.name);
        auto* edit = widget<QLineEdit>(c.name);
        EXPECT_FALSE(edit->isEnabled());
        const QPalette& palette = edit->palette();
        // For a result the disabled text colour must equal the active one, and for Edit3, a
        // disabled input, it must differ. Comparing the two groups of one palette keeps the test
        // independent of the theme's actual colours.
        EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Text) ==
                      palette.color(QPalette::Active, QPalette::Text),
                  c.readable);
    }
}

// The season report's header row is grey in every cell, as a web browser shows it, while the
// file keeps the bytes the report wrote.
TEST_F(FrontEndTest, ReportHeaderIsGreyAcrossTheRow) {
    start();
    replaceText(widget<QLineEdit>("Edit25"), QStringLiteral("10000"));
    widget<QAbstractButton>("Button4")->click();
    ASSERT_TRUE(m_platform.errors.empty());
    auto* browser = m_frontEnd->reportWindow().findChild<QTextBrowser*>("CppWebBrowser1");
    ASSERT_NE(browser, nullptr);

    const QTextTable* table = nullptr;
    // The table is one of the document's child frames. The cast gives null for a frame of another
    // kind, so the loop stops at the first table, and the pointer is null after it if there was
    // none.
    for (QTextFrame* frame : browser->document()->rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable*>(frame)) != nullptr)
            break;
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->columns(), 7);
    for (int column = 0; column < table->columns(); ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(table->cellAt(0, column).format().background().color(), QColor(0xC0, 0xC0, 0xC0));
    }
    // The colour belongs to the view alone. A cell with bgcolor found here would mean that what
    // was changed for display had also been written to match.htm.
    const std::string file = readBytes("match.htm");
    EXPECT_NE(file.find("<td align='center'>"), std::string::npos);
    EXPECT_EQ(file.find("<td bgcolor"), std::string::npos);
}

// The controls sit at fixed places: the main window keeps its designed size and holds every
// control it shows, in either mode; the other windows take the size the user gives them.
class MainWindowSize : public FrontEndTest, public testing::WithParamInterface<bool> {};

TEST_P(MainWindowSize, StaysAtTheDesignedSizeAndHoldsEveryControl) {
    start(GetParam());
    QWidget& window = m_frontEnd->mainWindow();
    const QSize designed(406 - 8, 698 - 34);  // the outer size less the frame
    // Equal smallest and largest sizes, 398 by 664, are what fix the window: a request for 200 by
    // 200 is raised to it and one for 1000 by 1000 cut down to it.
    EXPECT_EQ(window.minimumSize(), designed);
    EXPECT_EQ(window.maximumSize(), designed);
    for (const QSize asked : {QSize(200, 200), QSize(1000, 1000)}) {
        window.resize(asked);
        EXPECT_EQ(window.size(), designed);
    }
    for (QWidget* child : window.findChildren<QWidget*>()) {
        // Nameless children are parts Qt makes inside its own widgets. isVisibleTo() leaves out
        // controls hidden in this mode, such as the developer panels in the plain window, which
        // may lie anywhere.
        if (child->objectName().isEmpty() || !child->isVisibleTo(&window))
            continue;
        SCOPED_TRACE(child->objectName().toStdString());
        // A control may sit inside a panel, where its own position counts from the panel's corner,
        // so its corner is mapped to the window before the comparison.
        EXPECT_TRUE(window.rect().contains(QRect(child->mapTo(&window, QPoint()), child->size())));
    }
    for (QWidget* other :
         {&m_frontEnd->reportWindow(), &m_frontEnd->chartWindow(), &m_frontEnd->manualWindow()}) {
        SCOPED_TRACE(other->objectName().toStdString());
        other->resize(300, 200);
        EXPECT_EQ(other->size(), QSize(300, 200));
    }
}

// Runs the test once for each mode and names the runs Plain and Developer, so a failure tells the
// mode without a look at the parameter.
INSTANTIATE_TEST_SUITE_P(FrontEnd, MainWindowSize, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& row) {
                             return row.param ? std::string("Developer") : std::string("Plain");
                         });

TEST_F(FrontEndTest, PlannerShowsEveryPriceAndPicksTheRowTheUserMovesTo) {
    start(false);
    widget<QPushButton>("ButtonPlan")->click();
    QWidget& planner = m_frontEnd->planWindow();
    ASSERT_TRUE(waitFor([&] { return planner.isVisible(); }));
    for (ui::Control* control : m_app->FormPlan.controls()) {
        if (control->kind() == ui::ControlKind::FileDialog)
            continue;
        SCOPED_TRACE(control->name());
        EXPECT_NE(planner.findChild<QWidget*>(QString::fromStdString(control->name())), nullptr);
    }
    auto* table = planner.findChild<QTableWidget*>(QStringLiteral("priceTable"));
    ASSERT_NE(table, nullptr);
    // One row for each entry of ComboBox4 and in the same order, so a row number and a price index
    // are the same number: row 20 is 40$ and row 21 is 39$.
    EXPECT_EQ(table->rowCount(), 56);
    EXPECT_EQ(table->columnCount(), 11);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QStringLiteral("Цена, $"));
    EXPECT_FALSE(table->horizontalHeaderItem(8)->toolTip().isEmpty());
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("60"));
    EXPECT_EQ(table->currentRow(), 20) << "40$, the main window's price";
    // K4 at 60$ on the default hyperbola, about 0,04733: three decimals on screen, every digit
    // in the tooltip and in the table the runner prints.
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("0,047"));
    EXPECT_TRUE(table->item(0, 1)->toolTip().startsWith(QStringLiteral("0,0473")));
    EXPECT_EQ(table->item(0, 1)->toolTip().toStdString(),
              m_app->FormPlan.priceTable.rows()[0].cells[1]);

    // Down to 39$: the main window picks it within the one event and its one repaint.
    const int before = refreshes();
    QTest::keyClick(table, Qt::Key_Down);
    // The key press changes the planner's row, the main window's price and its forecast, yet all
    // of it is painted by the single refresh that ends the event.
    EXPECT_EQ(refreshes(), before + 1);
    EXPECT_EQ(form().ComboBox4.index(), 21);
    EXPECT_EQ(widget<QComboBox>("ComboBox4")->currentText(), QStringLiteral("39$"));
    // The table groups thousands with a no-break space, which the main window's field does not
    // use. It is removed here, so "13 364" would compare as "13364".
    EXPECT_EQ(widget<QLineEdit>("Edit22")->text(), table->item(21, 2)->text().remove(QChar(0x00A0)))
        << "the same figure, grouped in thousands";
    // This is the Latin letter C; the Cyrillic one looks the same on screen but would not match.
    EXPECT_TRUE(table->item(21, 8)->text().contains(QLatin1Char('C')));
    EXPECT_EQ(table->currentRow(), 21);

    // A price picked in the main window moves the planner's row.
    emit widget<QComboBox>("ComboBox4")->activated(45);
    // The view's row and the model's selected row are checked separately, since the pick came from
    // another window and has to reach both.
    EXPECT_EQ(table->currentRow(), 45);
    EXPECT_EQ(m_app->FormPlan.priceTable.selectedRow(), 45);
    EXPECT_TRUE(m_platform.errors.empty());

    planner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&planner));
    QTest::keyClick(table, Qt::Key_Escape);
    EXPECT_TRUE(waitFor([&] { return !m_app->FormPlan.visible(); })) << "Escape closes it";
}

// Goes from two applied matches to the window and checks that a size tried there stays there.
// Column 2 holds each match's figure for its own stadium and column 3 the one for the picked size,
// so they agree until the size changes.
TEST_F(FrontEndTest, StadiumWhatIfOpensAtThePresentStadiumAndShowsEachPickedSize) {
    start(false);
    // Two counted matches, applied through the core as the user would.
    m_app->perform([this] {
        form().Edit25.userSetText("30000");
        form().ComboBox8.userPick(40);
        form().Edit27.userSetText("41000");
        form().Button2.click();
        form().Button1.click();
        form().Edit27.userSetText("38000");
        form().Button2.click();
        form().Button1.click();
    });
    widget<QPushButton>("ButtonStadium")->click();
    QWidget& window = m_frontEnd->stadiumWindow();
    ASSERT_TRUE(waitFor([&] { return window.isVisible(); }));
    for (ui::Control* control : m_app->FormStadium.controls()) {
        SCOPED_TRACE(control->name());
        EXPECT_NE(window.findChild<QWidget*>(QString::fromStdString(control->name())), nullptr);
    }
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Если бы стадион был другим"));
    auto* size = window.findChild<QComboBox*>(QStringLiteral("Size"));
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("matchTable"));
    ASSERT_NE(size, nullptr);
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(size->isEditable());
    EXPECT_EQ(size->count(), 91);
    // The window opens on index 40, picked in ComboBox8 above, and shows it as 60.000.
    EXPECT_EQ(size->currentText(), QStringLiteral("60.000")) << "the main window's stadium";
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->columnCount(), 8);
    EXPECT_FALSE(table->horizontalHeaderItem(3)->toolTip().isEmpty());
    EXPECT_EQ(table->item(0, 2)->text(), table->item(0, 3)->text()) << "the own size";

    // A smaller stadium from the keyboard: one event, one repaint, nothing in the main window.
    const QString forecast = widget<QLineEdit>("Edit22")->text();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    size->setFocus();
    // Taken after the window has been activated and the list has the focus, so any refresh those
    // cause is not counted with the key press.
    const int before = refreshes();
    QTest::keyClick(size, Qt::Key_Down);
    EXPECT_EQ(refreshes(), before + 1);
    EXPECT_EQ(m_app->FormStadium.Size.index(), 41);
    EXPECT_NE(table->item(0, 3)->text(), table->item(0, 2)->text());
    // The two lists now differ on purpose: the what-if window stands at 41 and the main window's
    // own stadium still at 40.
    EXPECT_EQ(form().ComboBox8.index(), 40);
    EXPECT_EQ(widget<QLineEdit>("Edit22")->text(), forecast);
    EXPECT_TRUE(m_platform.errors.empty());

    QTest::keyClick(table, Qt::Key_Escape);
    EXPECT_TRUE(waitFor([&] { return !m_app->FormStadium.visible(); })) << "Escape closes it";
}

// Each planning window opens beside the main window and clear of the others while the screen
// has room; the next start puts each where the user left it, and one left off every screen
// back onto the screen.
TEST_F(FrontEndTest, PlanningWindowsOpenBesideEachOtherAndWhereTheyWereLeft) {
    // Has to be set before start(), because the front end is given the path when it is built.
    m_placesFile = QString::fromStdString((folder() / "windows.ini").string());
    // Clicks the button and returns the window that the given member function names. It looks
    // m_frontEnd up at each call, so the same lambda also works on the second front end after the
    // restart.
    const auto open = [this](const char* button, QWidget& (FrontEnd::*window)()) -> QWidget& {
        widget<QPushButton>(button)->click();
        QWidget& shown = (m_frontEnd.get()->*window)();
        EXPECT_TRUE(waitFor([&shown] { return shown.isVisible(); })) << button;
        return shown;
    };
    start(false);
    QWidget& main = m_frontEnd->mainWindow();
    // The frame around a window, with its title bar, is known only once the window is on screen,
    // and the comparisons below are between frames.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // The part of the screen free for windows, without a task bar or the like.
    const QRect screen = main.screen()->availableGeometry();
    std::vector<QWidget*> shown;
    shown.push_back(&open("ButtonPlan", &FrontEnd::planWindow));
    shown.push_back(&open("ButtonFit", &FrontEnd::fitWindow));
    shown.push_back(&open("ButtonWhy", &FrontEnd::whyWindow));
    shown.push_back(&open("ButtonStadium", &FrontEnd::stadiumWindow));
    for (const QWidget* window : shown) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_TRUE(screen.contains(window->frameGeometry()));
        EXPECT_FALSE(window->frameGeometry().intersects(main.frameGeometry()));
    }
    // The screen has room for the first two side by side.
    EXPECT_FALSE(shown[0]->frameGeometry().intersects(shown[1]->frameGeometry()));

    QWidget& planner = *shown[0];
    planner.move(700, 200);
    planner.resize(800, 700);
    // Read after both the move and the resize, as a copy that outlives the window. The next start
    // must bring back this very frame, size included.
    const QRect left = planner.frameGeometry();
    planner.close();
    EXPECT_FALSE(m_app->FormPlan.visible());

    // The next start, with the constant fit's place on no screen any more.
    m_frontEnd.reset();
    // The references into the first front end, main, planner and shown, are dead from here on.
    // Only the copied rectangles screen and left may still be used.
    m_app.reset();
    {
        // The inner block makes QSettings write the file when it goes out of scope, before the
        // next start reads it. It comes after the first front end is gone, so nothing that one
        // saves can overwrite these values.
        QSettings places(m_placesFile, QSettings::IniFormat);
        places.setValue(QStringLiteral("FormFit/left"), 5000);
        places.setValue(QStringLiteral("FormFit/top"), -3000);
    }
    start(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_frontEnd->mainWindow()));
    EXPECT_EQ(open("ButtonPlan", &FrontEnd::planWindow).frameGeometry(), left);
    const QWidget& fit = open("ButtonFit", &FrontEnd::fitWindow);
    EXPECT_TRUE(screen.contains(fit.frameGeometry()));
    // The stored place was too far right and too high, 5000 and -3000, so the window is pushed
    // back just as far as needed and ends against the right and top edges.
    EXPECT_EQ(fit.frameGeometry().right(), screen.right());
    EXPECT_EQ(fit.frameGeometry().top(), screen.top());
}

// The planning buttons (a button named for its window, not numbered) and the line that names the
// forecast's price sit where no other control of either mode is.
TEST_F(FrontEndTest, PlanningButtonsOverlapNoControlInEitherMode) {
    // The plain mode has to come first: the developer run leaves its marker file in the working
    // folder, and a plain start after it would find the file and show the panels.
    for (const bool developerMode : {false, true}) {
        m_frontEnd.reset();
        m_app.reset();
        start(developerMode);
        QWidget& window = m_frontEnd->mainWindow();
        const auto place = [&window](const QWidget* w) {
            // Brings controls from different panels to the window's own coordinates; without that
            // two rectangles from different parents could not be compared.
            return QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
        };
        int buttons = 0;
        for (ui::Control* control : form().controls()) {
            const std::string& name = control->name();
            // The last character tells the two kinds apart: ButtonPlan ends in a letter, Button2
            // in a digit. The cast is needed because isdigit is undefined for a negative char.
            const bool planningButton = control->kind() == ui::ControlKind::Button &&
                                        name.starts_with("Button") &&
                                        !std::isdigit(static_cast<unsigned char>(name.back()));
            if (!planningButton && control != &form().LabelPrice)
                continue;
            ++buttons;
            SCOPED_TRACE(name);
            QWidget* button = widget(name.c_str());
            ASSERT_FALSE(button->isHidden());
            for (ui::Control* other : form().controls()) {
                QWidget* otherWidget = widget(other->name().c_str());
                // Passes over controls without a widget in this window, the button itself, which
                // would overlap itself, and whatever this mode does not show.
                if (otherWidget == nullptr || otherWidget == button ||
                    !otherWidget->isVisibleTo(&window))
                    continue;
                SCOPED_TRACE(other->name());
                EXPECT_FALSE(place(button).intersects(place(otherWidget)));
            }
        }
        // Guards against a filter that matches too little: with a renamed button the loops would
        // check less and still pass.
        EXPECT_EQ(buttons, 6)
            << "ButtonPlan, ButtonFit, ButtonWhy, ButtonStadium, ButtonReview and LabelPrice";
    }
}

// The coming match typed on the slot after three stored matches and not applied: after "HTML"
// the widgets show it again, the report window shows the report.
TEST_F(FrontEndTest, ReportLeavesTheTypedComingMatchOnScreen) {
    start(false);
    m_app->perform([this] {
        for (std::size_t i = 0; i < 3; ++i) {
            season::MatchRecord& r = m_app->Season.Matches[i];
            r.OwnSS14 = 60;
            r.OpponentSS14 = 55;
            r.LeagueSS14 = 55;
            r.OwnRank = 3;
            r.OpponentRank = 7;
            r.LastResults = {1, 1, 1, 1, 1};
            r.PriceIndex = static_cast<std::int8_t>(20 + 5 * i);
            r.StadiumIndex = 50;
            r.RealAttendance = 40000;
        }
        // Three stored matches with a maximum of 4 leave slot 4 open for the coming match. The
        // maximum is raised before the position is set, so that 4 is within the range.
        m_app->Season.MatchCount = 3;
        form().UpDown1.setMax(4);
        form().Edit25.setText("10000");
        form().UpDown1.setPosition(4);
    });
    // Entry 15 of the list, 45$. No stored match has this price, theirs being 40$, 35$ and 30$, so
    // a report that left one of them on screen would show.
    emit widget<QComboBox>("ComboBox4")->activated(60 - 45);
    replaceText(widget<QLineEdit>("Edit27"), QStringLiteral("41000"));
    const QString forecast = widget<QLineEdit>("Edit22")->text();

    widget<QAbstractButton>("Button4")->click();
    // The text after << is evaluated only when the assertion fails, and then there is an error to
    // take from the front of the list.
    ASSERT_TRUE(m_platform.errors.empty()) << m_platform.errors.front();
    // Slot, price, attendance and forecast are each compared, because the report visits the stored
    // matches and any of these fields could be left holding one of theirs.
    EXPECT_EQ(widget<QLineEdit>("Edit26")->text(), QStringLiteral("4"));
    EXPECT_EQ(widget<QComboBox>("ComboBox4")->currentText(), QStringLiteral("45$"));
    EXPECT_EQ(widget<QLineEdit>("Edit27")->text(), QStringLiteral("41000"));
    EXPECT_EQ(widget<QLineEdit>("Edit22")->text(), forecast);
    EXPECT_TRUE(m_frontEnd->reportWindow().isVisible());
}

// Three stored matches, the window on the third; the waterfall window shows its lists, table and
// chart, follows a pick within the one event and its one repaint, and Escape closes it.
TEST_F(FrontEndTest, WhyWindowComparesTwoMatchesAndFollowsAPick) {
    start(false);
    m_app->perform([this] {
        for (std::size_t i = 0; i < 3; ++i) {
            season::MatchRecord& r = m_app->Season.Matches[i];
            r.OwnSS14 = 60;
            // The records differ in this value, 50, 60 and 70, and in the price index, 20, 25 and
            // 30. Without a difference the shares would all be 0 and the checks on K4 could not
            // tell one match from another.
            r.OpponentSS14 = 50.0 + 10.0 * static_cast<double>(i);
            r.LeagueSS14 = 55;
            r.OwnRank = 3;
            r.OpponentRank = 7;
            r.LastHomeResult = 1;
            r.LastResults = {1, 1, 1, 1, 1};
            r.PriceIndex = static_cast<std::int8_t>(20 + 5 * i);
            r.StadiumIndex = 50;
            r.Status = 1;
            r.RealAttendance = 40000;
        }
        m_app->Season.MatchCount = 3;
        form().UpDown1.setMax(4);
        form().Edit25.setText("30000");
        // Match 3, so the window opens with match 2 as A and match 3 as B, at indexes 1 and 2.
        form().UpDown1.setPosition(3);
    });
    widget<QPushButton>("ButtonWhy")->click();
    QWidget& why = m_frontEnd->whyWindow();
    ASSERT_TRUE(waitFor([&] { return why.isVisible(); }));
    EXPECT_EQ(why.windowTitle(), QStringLiteral("Почему изменилась посещаемость"));
    for (ui::Control* control : m_app->FormWhy.controls()) {
        SCOPED_TRACE(control->name());
        EXPECT_NE(why.findChild<QWidget*>(QString::fromStdString(control->name())), nullptr);
    }
    auto* matchA = why.findChild<QComboBox*>(QStringLiteral("MatchA"));
    auto* table = why.findChild<QTableWidget*>(QStringLiteral("factorTable"));
    ASSERT_NE(matchA, nullptr);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(matchA->count(), 3);
    EXPECT_EQ(matchA->currentIndex(), 1) << "the match before the one on screen";
    EXPECT_FALSE(matchA->toolTip().isEmpty());
    // Twenty factors and one row for the totals. Row 3 is K4, since the rows count from 0.
    EXPECT_EQ(table->rowCount(), 21);
    EXPECT_EQ(table->columnCount(), 5);
    EXPECT_EQ(table->item(3, 0)->text(), QStringLiteral("K4"));
    EXPECT_FALSE(table->horizontalHeaderItem(4)->toolTip().isEmpty());
    EXPECT_NE(table->item(3, 4)->text(), QStringLiteral("0")) << "the price changed";

    const QString before = table->item(3, 1)->text();
    const int refreshed = refreshes();
    emit matchA->activated(0);
    EXPECT_EQ(refreshes(), refreshed + 1);
    EXPECT_EQ(m_app->FormWhy.MatchA.index(), 0);
    // Column 1 holds the value in match A. Moving A from match 2 to match 1 changes the price from
    // 35$ to 40$, and K4 with it.
    EXPECT_NE(table->item(3, 1)->text(), before) << "K4 of match 1";
    EXPECT_EQ(widget<QLineEdit>("Edit26")->text(), QStringLiteral("3")) << "the main window stays";

    auto* chart = why.findChild<ChartView*>(QStringLiteral("chart"));
    ASSERT_NE(chart, nullptr);
    EXPECT_FALSE(chart->picture().isNull());
    why.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&why));
    QTest::keyClick(table, Qt::Key_Escape);
    EXPECT_TRUE(waitFor([&] { return !m_app->FormWhy.visible(); })) << "Escape closes it";
    EXPECT_TRUE(m_platform.errors.empty());
}

// Clipped captions are the layout fault a picture shows first; both caption sets must fit.
class CaptionFit : public FrontEndTest, public testing::WithParamInterface<bool> {};

TEST_P(CaptionFit, EveryCaptionFitsItsWidget) {
    // Always in developer mode, so that the captions in the panels are measured too; the parameter
    // chooses the Latin or the Cyrillic captions.
    start(true, GetParam());
    // The line that names the forecast's price shows only for a price the list does not name.
    m_app->perform([this] { form().ComboBox4.userType("abc"); });
    // An empty label would fit any width, so the line must have its text before it is measured.
    ASSERT_FALSE(widget<QLabel>("LabelPrice")->text().isEmpty());
    for (QLabel* label : m_frontEnd->mainWindow().findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString() + " " + label->text().toStdString());
        EXPECT_LE(label->sizeHint().width(), label->width());
        // Two pixels of height are allowed beyond the label's own, as the hint counts the full
        // line height and not only the letters; the width gets no such allowance.
        EXPECT_LE(label->sizeHint().height(), label->height() + 2);
    }
    for (QCheckBox* check : m_frontEnd->mainWindow().findChildren<QCheckBox*>()) {
        SCOPED_TRACE(check->objectName().toStdString());
        EXPECT_LE(check->sizeHint().width(), check->width());
    }
    for (QPushButton* button : m_frontEnd->mainWindow().findChildren<QPushButton*>()) {
        SCOPED_TRACE(button->text().toStdString());
        // Measures the caption itself plus 8 pixels for the button's edges. A button's sizeHint()
        // includes whatever padding the style likes to have, which is more than the text needs to
        // be seen whole.
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width());
    }
}

// Runs the check once for each caption set and names the runs Cyrillic and Latin.
INSTANTIATE_TEST_SUITE_P(FrontEnd, CaptionFit, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& row) {
                             return row.param ? std::string("Latin") : std::string("Cyrillic");
                         });

}  // namespace
}  // namespace zolta::qt
