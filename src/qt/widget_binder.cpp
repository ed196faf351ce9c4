#include "qt/widget_binder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <climits>

#include "app/application.h"
#include "qt/chart_view.h"
#include "qt/html_view.h"
#include "qt/image_canvas.h"
#include "qt/spin_arrows.h"
#include "ui/convert_error.h"
#include "ui/window_layout.h"

namespace zolta::qt {
namespace {

QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

QColor toQColor(ui::Rgb colour) {
    return {colour.r, colour.g, colour.b};
}

// The model's colour, or the layout's own default while the model keeps the window-text colour.
QColor textColour(ui::Colour colour, const QColor& defaultColour, const QWidget* widget,
                  QPalette::ColorRole role = QPalette::Text) {
    if (colour != ui::Colour::WindowText)
        return toQColor(ui::colourRgb(colour));
    if (defaultColour.isValid())
        return defaultColour;
    return QApplication::palette(widget).color(role);
}

// The position one arrow step away, kept inside the int range; the spin button clamps the rest.
int stepped(const ui::SpinButton& spin, int delta) {
    const long long wanted = static_cast<long long>(spin.position()) + delta;
    return static_cast<int>(std::clamp<long long>(wanted, INT_MIN, INT_MAX));
}

QPalette withTextColour(QPalette palette, const QColor& colour) {
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
    }
    return palette;
}

// Setting a palette repolishes the widget, so a palette that is already there is not set again.
void setPaletteIfChanged(QWidget* widget, const QPalette& palette) {
    if (widget->palette() != palette)
        widget->setPalette(palette);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    setPaletteIfChanged(widget, withTextColour(widget->palette(), colour));
}

// A text the program writes shows its start, as a long coefficient's leading digits matter
// most. In the field the user is typing in, it is selected, so the next keystroke replaces it
// instead of joining it.
void showProgramText(QLineEdit* widget, const QString& text) {
    widget->setText(text);
    if (widget->hasFocus())
        widget->selectAll();
    else
        widget->setCursorPosition(0);
}

void applyCommon(const ui::Control& control, QWidget* widget) {
    widget->setHidden(!control.visible());
    widget->setEnabled(control.enabled());
    widget->setToolTip(toQString(control.hint()));
}

// The rows set apart in a pale yellow, as a marker pen would.
const QColor kHighlightedRow(255, 244, 190);

QTableWidgetItem* gridItem(QTableWidget* widget, int row, int column) {
    QTableWidgetItem* item = widget->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        widget->setItem(row, column, item);
    }
    return item;
}

// Writes what differs only, so that the user's scrolling and current column stay.
void writeGrid(const ui::StringGrid& grid, QTableWidget* widget) {
    const auto& headings = grid.headings();
    const auto& hints = grid.headingHints();
    widget->setColumnCount(static_cast<int>(headings.size()));
    for (std::size_t c = 0; c < headings.size(); ++c) {
        QTableWidgetItem* heading = widget->horizontalHeaderItem(static_cast<int>(c));
        if (heading == nullptr) {
            heading = new QTableWidgetItem;
            widget->setHorizontalHeaderItem(static_cast<int>(c), heading);
        }
        heading->setText(toQString(headings[c]));
        heading->setToolTip(c < hints.size() ? toQString(hints[c]) : QString());
    }
    const auto& rows = grid.rows();
    widget->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QBrush background = rows[r].highlighted ? QBrush(kHighlightedRow) : QBrush();
        for (int c = 0; c < widget->columnCount(); ++c) {
            QTableWidgetItem* item = gridItem(widget, static_cast<int>(r), c);
            const auto& cells = rows[r].cells;
            const auto column = static_cast<std::size_t>(c);
            const std::string& cell = column < cells.size() ? cells[column] : std::string();
            const std::string shown = grid.shownCell(rows[r], column);
            const QString text = toQString(shown);
            if (item->text() != text)
                item->setText(text);
            const QString tip = shown == cell ? QString() : toQString(cell);
            if (item->toolTip() != tip)
                item->setToolTip(tip);
            if (item->background() != background)
                item->setBackground(background);
        }
    }
    const int selected = grid.selectedRow();
    if (selected < 0) {
        widget->clearSelection();
        widget->setCurrentCell(-1, -1);
    } else if (widget->currentRow() != selected) {
        // Moved by the program (the user's own moves are current already): shown in the middle.
        widget->setCurrentCell(selected, std::max(widget->currentColumn(), 0));
        widget->scrollToItem(widget->item(selected, 0), QAbstractItemView::PositionAtCenter);
    }
}

}  // namespace

WidgetBinder::WidgetBinder(app::Application& app, QObject* parent) : QObject(parent), m_app(app) {}

WidgetBinder::~WidgetBinder() {
    for (auto& [control, binding] : m_bindings)
        control->setObserver(nullptr);
}

void WidgetBinder::add(ui::Control& control, QWidget* widget, std::function<void()> update) {
    control.setObserver(this);
    Binding& binding = m_bindings[&control];
    binding.widget = widget;
    binding.update = std::move(update);
    // Written by the next refresh together with what start-up changes: each widget once.
    binding.dirty = true;
    m_dirty.push_back(&control);
}

void WidgetBinder::controlChanged(ui::Control& control) {
    const auto found = m_bindings.find(&control);
    if (found == m_bindings.end() || found->second.dirty)
        return;
    found->second.dirty = true;
    m_dirty.push_back(&control);
}

void WidgetBinder::refresh() {
    if (m_refreshing)
        return;
    m_refreshing = true;
    ++m_refreshCount;
    m_lastRefreshWrites = 0;
    // Showing a window may deliver events that change controls again: loop until all is written.
    while (!m_dirty.empty()) {
        std::vector<ui::Control*> dirty;
        dirty.swap(m_dirty);
        for (ui::Control* control : dirty) {
            Binding& binding = m_bindings.at(control);
            binding.dirty = false;
            const QSignalBlocker blocker(binding.widget);
            // A window built on its first showing replaces its own binding while it runs.
            const std::function<void()> update = binding.update;
            update();
            ++m_lastRefreshWrites;
        }
    }
    m_refreshing = false;
}

void WidgetBinder::perform(const std::function<void()>& action) {
    if (m_detached)
        return;
    // The user has moved on: an activation still on its way is the user's own.
    for (auto& [window, state] : m_windows)
        state.activationExpected = false;
    m_app.perform(action);
}

void WidgetBinder::performLater(std::function<void()> action) {
    QTimer::singleShot(0, this, [this, action = std::move(action)] {
        if (!m_detached)
            m_app.perform(action);
    });
}

void WidgetBinder::bindLabel(ui::Label& label, QLabel* widget) {
    widget->setTextFormat(Qt::PlainText);
    add(label, widget, [&label, widget] {
        applyCommon(label, widget);
        widget->setText(toQString(label.shownCaption()));
        setTextColour(widget, textColour(label.colour(), {}, widget, QPalette::WindowText));
    });
}

void WidgetBinder::bindEdit(ui::EditField& edit, QLineEdit* widget, EditLook look) {
    add(edit, widget, [&edit, widget, look] {
        applyCommon(edit, widget);
        widget->setReadOnly(edit.readOnly());
        // Setting the limit writes the text again and moves the cursor to its end.
        const int maxLength = edit.maxLength() > 0 ? edit.maxLength() : 32767;
        if (widget->maxLength() != maxLength)
            widget->setMaxLength(maxLength);
        const QString text = toQString(edit.text());
        // Rewriting an unchanged text would move the user's cursor to the end.
        if (widget->text() != text)
            showProgramText(widget, text);
        const QColor colour = textColour(edit.fontColour(), look.defaultColour, widget);
        QPalette palette = withTextColour(widget->palette(), colour);
        if (look.readableWhenDisabled)
            palette.setColor(QPalette::Disabled, QPalette::Text, colour);
        setPaletteIfChanged(widget, palette);
    });
    connect(widget, &QLineEdit::textEdited, this, [this, &edit](const QString& text) {
        perform([&] { edit.userSetText(text.toStdString()); });
    });
    m_exitFields[widget] = &edit;
    widget->installEventFilter(this);
}

void WidgetBinder::bindList(ui::ListBox& list, QComboBox* widget, QColor defaultColour) {
    widget->setInsertPolicy(QComboBox::NoInsert);
    widget->setMaxVisibleItems(16);
    if (widget->isEditable())
        widget->setCompleter(nullptr);
    add(list, widget, [&list, widget, defaultColour] {
        applyCommon(list, widget);
        const auto& items = list.items();
        bool sameItems = widget->count() == static_cast<int>(items.size());
        for (int i = 0; sameItems && i < widget->count(); ++i)
            sameItems = widget->itemText(i) == toQString(items[static_cast<std::size_t>(i)]);
        if (!sameItems) {
            QStringList texts;
            texts.reserve(static_cast<qsizetype>(items.size()));
            for (const std::string& item : items)
                texts.append(toQString(item));
            widget->clear();
            // All at once: one item at a time costs a model change each.
            widget->addItems(texts);
        }
        if (widget->currentIndex() != list.index())
            widget->setCurrentIndex(list.index());
        if (widget->isEditable() && widget->currentText() != toQString(list.text()))
            widget->setEditText(toQString(list.text()));
        setTextColour(widget, textColour(ui::Colour::WindowText, defaultColour, widget));
    });
    connect(widget, &QComboBox::activated, this, [this, &list](int index) {
        if (list.holds(index))
            perform([&] { list.userPick(index); });
    });
    if (QLineEdit* line = widget->lineEdit()) {
        connect(line, &QLineEdit::textEdited, this, [this, &list](const QString& text) {
            perform([&] { list.userType(text.toStdString()); });
        });
        // Return would pick the typed item a second time; typing alone already chose it.
        m_typedLists.insert(line);
        line->installEventFilter(this);
    }
}

void WidgetBinder::bindSpin(ui::SpinButton& spin, SpinArrows* arrows, QLineEdit* associate) {
    add(spin, arrows, [&spin, arrows] { applyCommon(spin, arrows); });
    connect(arrows, &SpinArrows::stepped, this, [this, &spin](int delta) {
        const int position = stepped(spin, delta);
        perform([&spin, position] { spin.setPosition(position); });
    });
    if (associate != nullptr) {
        m_arrowKeyFields[associate] = &spin;
        associate->installEventFilter(this);
    }
}

void WidgetBinder::bindCheckBox(ui::CheckBox& checkBox, QCheckBox* widget) {
    add(checkBox, widget, [&checkBox, widget] {
        applyCommon(checkBox, widget);
        widget->setText(toQString(checkBox.caption()));
        widget->setChecked(checkBox.checked());
    });
    connect(widget, &QCheckBox::clicked, this,
            [this, &checkBox](bool checked) { perform([&] { checkBox.setChecked(checked); }); });
}

void WidgetBinder::bindButton(ui::Button& button, QAbstractButton* widget) {
    add(button, widget, [&button, widget] {
        applyCommon(button, widget);
        if (button.kind() != ui::ControlKind::SpeedButton)
            widget->setText(toQString(button.caption()));
    });
    connect(widget, &QAbstractButton::clicked, this,
            [this, &button] { perform([&] { button.click(); }); });
}

void WidgetBinder::bindPanel(ui::Panel& panel, QFrame* widget) {
    add(panel, widget, [&panel, widget] { applyCommon(panel, widget); });
}

void WidgetBinder::bindHtmlView(ui::HtmlView& view, QTextBrowser* widget) {
    add(view, widget, [this, &view, widget] {
        applyCommon(view, widget);
        if (view.released()) {
            widget->clear();
            return;
        }
        // Every navigation reloads, so a report written again under the same name shows anew.
        unsigned& shown = m_shownNavigations[&view];
        if (shown == view.navigations())
            return;
        // A window off screen gets its page when it shows: the manual's, written at every
        // start, is seldom opened.
        if (!widget->window()->isVisible()) {
            m_pagesOnShow[widget->window()] = &view;
            return;
        }
        shown = view.navigations();
        // A page held in memory (its file could not be written) is already text, not bytes.
        const QString page = !view.content().empty() ? toQString(view.content())
                                                     : readHtmlFile(view.url()).value_or(QString());
        widget->setHtml(withRowColoursOnCells(page));
    });
}

void WidgetBinder::bindImage(ui::Image& image, ui::Form& window, ChartView* widget) {
    add(image, widget, [&image, widget] {
        applyCommon(image, widget);
        widget->setHotSpots(image.hotSpots());
        widget->setPicture(renderDrawing(image.drawing(), image.width(), image.height()));
    });
    connect(widget, &ChartView::resized, this, [this, &image, &window](QSize size) {
        if (size.width() == image.width() && size.height() == image.height())
            return;
        // The scales follow the picture's size: a new size draws the chart anew.
        performLater([&image, &window, size] {
            image.setSize(size.width(), size.height());
            window.activate();
        });
    });
    connect(widget, &ChartView::hotSpotClicked, this, [this, &image](QPoint point) {
        perform([&image, point] { image.userClick(point.x(), point.y()); });
    });
}

void WidgetBinder::bindGrid(ui::StringGrid& grid, QTableWidget* widget) {
    widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widget->setSelectionBehavior(QAbstractItemView::SelectRows);
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
    widget->verticalHeader()->hide();
    add(grid, widget, [&grid, widget] {
        applyCommon(grid, widget);
        writeGrid(grid, widget);
    });
    // The current cell moves by the arrow keys and by a click; refresh moves it with signals
    // blocked, so only the user's own moves arrive here.
    connect(widget, &QTableWidget::currentCellChanged, this, [this, &grid](int row) {
        if (row >= 0 && row < static_cast<int>(grid.rows().size()) && row != grid.selectedRow())
            perform([&grid, row] { grid.userSelect(row); });
    });
    m_grids[widget] = &grid;
    widget->installEventFilter(this);
}

void WidgetBinder::bindForm(ui::Form& form, QWidget* window, bool mainWindow) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form.hasMinimizeButton())
        flags |= Qt::WindowMinimizeButtonHint;
    if (form.hasMaximizeButton())
        flags |= Qt::WindowMaximizeButtonHint;
    window->setWindowFlags(flags);
    // The main window's controls sit at fixed places, so it keeps its designed size; the views
    // of the other windows fill whatever size the user gives them.
    const QSize clientSize(ui::clientWidth(form), ui::clientHeight(form));
    if (mainWindow)
        window->setFixedSize(clientSize);
    else
        window->resize(clientSize);

    WindowState& state = m_windows[window];
    state.form = &form;
    state.mainWindow = mainWindow;
    state.raiseCount = form.raiseCount();
    window->installEventFilter(this);

    // The windows appear only when the program shows them, never while they are bound.
    form.setObserver(this);
    Binding& binding = m_bindings[&form];
    binding.widget = window;
    binding.update = [this, &form, window] { applyForm(form, window); };
    window->setWindowTitle(toQString(form.caption()));
}

void WidgetBinder::bindWhenShown(ui::Form& form, std::function<void()> build) {
    form.setObserver(this);
    Binding& binding = m_bindings[&form];
    const auto raiseCount = form.raiseCount();
    binding.update = [this, &form, raiseCount, build = std::move(build)] {
        if (!form.visible() && form.raiseCount() == raiseCount)
            return;
        build();
        m_bindings.at(&form).update();
    };
}

void WidgetBinder::placeWhenFirstShown(const ui::Form& form, std::function<void()> place) {
    for (auto& [window, state] : m_windows) {
        if (state.form == &form)
            state.place = std::move(place);
    }
}

void WidgetBinder::applyForm(ui::Form& form, QWidget* window) {
    WindowState& state = m_windows.at(window);
    window->setWindowTitle(toQString(form.caption()));
    if (state.place) {
        if (!state.placed && (form.visible() || state.raiseCount != form.raiseCount())) {
            state.place();
            state.placed = true;
        }
    } else if (!state.placed || state.left != form.left() || state.top != form.top()) {
        window->move(form.left(), form.top());
        state.left = form.left();
        state.top = form.top();
        state.placed = true;
    }
    if (state.raiseCount != form.raiseCount()) {
        state.raiseCount = form.raiseCount();
        state.activationExpected = true;
        window->show();
        window->raise();
        window->activateWindow();
    } else {
        window->setVisible(form.visible());
    }
}

void WidgetBinder::windowActivated(QWidget* window) {
    WindowState& state = m_windows.at(window);
    if (state.activationExpected) {
        state.activationExpected = false;
        return;
    }
    ui::Form& form = *state.form;
    performLater([&form] { form.activate(); });
}

void WidgetBinder::fieldLeft(ui::EditField& edit, QWidget* field) {
    if (m_refreshing) {
        performLater([&edit] { edit.exit(); });
        return;
    }
    bool unreadable = false;
    perform([&edit, &unreadable] {
        try {
            edit.exit();
        } catch (const ui::ConvertError&) {
            unreadable = true;
            throw;
        }
    });
    if (!unreadable)
        return;
    // A text that does not read: the focus goes back to the field, as if it had never left,
    // so that the user corrects it there. Left elsewhere, the next click would run that other
    // field's exit, which reads this text again and shows a second box that takes the typing.
    // Once the box has gone and its window is active again.
    QTimer::singleShot(0, field, [this, field] {
        if (m_detached || !field->isVisible() || !field->isEnabled())
            return;
        m_focusReturning = true;
        field->setFocus(Qt::OtherFocusReason);
        m_focusReturning = false;
    });
}

bool WidgetBinder::eventFilter(QObject* watched, QEvent* event) {
    if (m_detached)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::FocusOut: {
            const auto found = m_exitFields.find(watched);
            if (found == m_exitFields.end())
                break;
            // The focus stays in the field while another window or a popup is in front.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                break;
            if (m_focusReturning)
                break;
            fieldLeft(*found->second, static_cast<QWidget*>(watched));
            break;
        }
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
            if (enter && m_typedLists.count(watched))
                return true;
            if (const auto grid = m_grids.find(watched); enter && grid != m_grids.end()) {
                ui::StringGrid& chosen = *grid->second;
                const int row = static_cast<QTableWidget*>(watched)->currentRow();
                if (row >= 0 && row < static_cast<int>(chosen.rows().size()))
                    perform([&chosen, row] { chosen.userSelect(row); });
                return true;
            }
            const auto spin = m_arrowKeyFields.find(watched);
            if (spin != m_arrowKeyFields.end() && (key == Qt::Key_Up || key == Qt::Key_Down)) {
                ui::SpinButton& button = *spin->second;
                const int position = stepped(button, key == Qt::Key_Up ? 1 : -1);
                perform([&button, position] { button.setPosition(position); });
                return true;
            }
            break;
        }
        case QEvent::Show:
            if (const auto page = m_pagesOnShow.find(watched); page != m_pagesOnShow.end()) {
                ui::HtmlView& view = *page->second;
                m_pagesOnShow.erase(page);
                Binding& binding = m_bindings.at(&view);
                const QSignalBlocker blocker(binding.widget);
                binding.update();
            }
            break;
        case QEvent::WindowActivate:
            if (m_windows.count(watched))
                windowActivated(static_cast<QWidget*>(watched));
            break;
        case QEvent::WindowDeactivate: {
            const auto found = m_windows.find(watched);
            if (found != m_windows.end())
                found->second.activationExpected = false;
            break;
        }
        case QEvent::Close: {
            const auto found = m_windows.find(watched);
            if (found == m_windows.end())
                break;
            if (found->second.mainWindow) {
                // The program decides: a cancelled question keeps the window open.
                if (!m_app.close()) {
                    event->ignore();
                    return true;
                }
                break;
            }
            ui::Form& form = *found->second.form;
            perform([&form] { form.hide(); });
            break;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zolta::qt
