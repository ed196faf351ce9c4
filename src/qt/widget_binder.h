#pragma once
// Binds the core's controls to real widgets in both directions. User-only widget signals become
// control events, each run through the application's event boundary; control state changes are
// collected and written to the widgets once, after the whole user event has run.

#include <QColor>
#include <QObject>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/shown_figures.h"
#include "ui/string_grid.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTextBrowser;
class QWidget;

namespace zolta::app {
class Application;
}

namespace zolta::qt {

class ChartView;
class SpinArrows;

// How an edit field draws its text.
struct EditLook {
    // The text colour while the control keeps the toolkit's window-text colour.
    QColor defaultColour;
    // A result the user only reads: disabled, but drawn in its colour instead of greyed.
    bool readableWhenDisabled = false;
};

class WidgetBinder : public QObject, public ui::StateObserver {
    Q_OBJECT
public:
    explicit WidgetBinder(app::Application& app, QObject* parent = nullptr);
    ~WidgetBinder() override;

    // The caption shows as the label shows its figures.
    void bindLabel(ui::Label& label, QLabel* widget);
    void bindEdit(ui::EditField& edit, QLineEdit* widget, EditLook look = {});
    // `defaultColour`: as in EditLook.
    void bindList(ui::ListBox& list, QComboBox* widget, QColor defaultColour = {});
    void bindSpin(ui::SpinButton& spin, SpinArrows* arrows, QLineEdit* associate);
    void bindCheckBox(ui::CheckBox& checkBox, QCheckBox* widget);
    void bindButton(ui::Button& button, QAbstractButton* widget);
    void bindPanel(ui::Panel& panel, QFrame* widget);
    void bindHtmlView(ui::HtmlView& view, QTextBrowser* widget);
    void bindImage(ui::Image& image, ui::Form& window, ChartView* widget);
    // Read-only, whole rows selected; moving to a row or pressing Enter on it chooses it. Each
    // cell shows as its column shows figures; a cell shown shorter carries its whole text as its
    // tooltip.
    void bindGrid(ui::StringGrid& grid, QTableWidget* widget);
    // `mainWindow`: closing it ends the program; closing any other window only hides it.
    void bindForm(ui::Form& form, QWidget* window, bool mainWindow);
    // A window that start-up does not need: `build` creates and binds its widgets the first time
    // the program shows it, from what its controls hold by then.
    void bindWhenShown(ui::Form& form, std::function<void()> build);
    // A bound window that `place` puts on the desktop just before it first shows, in place of
    // its form's position.
    void placeWhenFirstShown(const ui::Form& form, std::function<void()> place);

    // Stops forwarding widget events, before the widgets are torn down.
    void detach() { m_detached = true; }

    // Writes every changed control to its widget; the application calls it after each event.
    void refresh();
    // How many times refresh ran, and how many widget writes the last one made.
    int refreshCount() const { return m_refreshCount; }
    int lastRefreshWrites() const { return m_lastRefreshWrites; }

    void controlChanged(ui::Control& control) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        QWidget* widget = nullptr;
        std::function<void()> update;
        bool dirty = false;
    };

    void add(ui::Control& control, QWidget* widget, std::function<void()> update);
    // Runs a user event from a widget signal.
    void perform(const std::function<void()>& action);
    // Runs the action of a window event (activation, resize) once the present event has finished.
    void performLater(std::function<void()> action);
    void applyForm(ui::Form& form, QWidget* window);
    void windowActivated(QWidget* window);
    // The focus leaves a bound field by the user's doing.
    void fieldLeft(ui::EditField& edit, QWidget* field);

    app::Application& m_app;
    std::unordered_map<ui::Control*, Binding> m_bindings;
    std::vector<ui::Control*> m_dirty;
    bool m_refreshing = false;
    bool m_detached = false;
    // The focus goes back to a field whose exit met a text that does not read: the field that
    // took the focus in passing is not left by the user, so its exit does not run.
    bool m_focusReturning = false;
    int m_refreshCount = 0;
    int m_lastRefreshWrites = 0;

    std::unordered_map<QObject*, ui::EditField*> m_exitFields;
    std::unordered_map<QObject*, ui::SpinButton*> m_arrowKeyFields;
    std::unordered_set<QObject*> m_typedLists;
    std::unordered_map<QObject*, ui::StringGrid*> m_grids;
    struct WindowState {
        ui::Form* form = nullptr;
        bool mainWindow = false;
        int left = 0;
        int top = 0;
        bool placed = false;
        std::function<void()> place;
        unsigned raiseCount = 0;
        // Raised by the program, whose show has already run the window's activation; cleared
        // by the window's next activation or deactivation, or by the next user event.
        bool activationExpected = false;
    };
    std::unordered_map<QObject*, WindowState> m_windows;
    std::unordered_map<const ui::HtmlView*, unsigned> m_shownNavigations;
    // The views whose window was hidden when their page changed, by window.
    std::unordered_map<QObject*, ui::HtmlView*> m_pagesOnShow;
};

}  // namespace zolta::qt
