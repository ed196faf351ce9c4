/*
 * Turns the control model into Qt windows and keeps the two in step. The main window is generated
 * from a layout list: widgets are created into a map keyed by control, and binding and focus order
 * then look them up there. The report, chart and manual windows each wrap a single view, while the
 * planning windows are only registered here and built on demand. After an application event one
 * callback refreshes the binder and, when the program has finished, ends the Qt event loop.
 */
#include "qt/front_end.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/application.h"
#include "qt/chart_view.h"
#include "qt/fit_window_widgets.h"
#include "qt/plan_window_widgets.h"
#include "qt/review_window_widgets.h"
#include "qt/spin_arrows.h"
#include "qt/stadium_window_widgets.h"
#include "qt/why_window_widgets.h"
#include "qt/window_font.h"
#include "qt/window_parts.h"
#include "ui/window_layout.h"

namespace zolta::qt {
namespace {

const QColor kTitleBarBlue(ui::kTitleBarText.r, ui::kTitleBarText.g, ui::kTitleBarText.b);

QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

// The help button's picture: a question mark on a blue disc.
QIcon helpIcon() {
    QPixmap pixmap(16, 16);
    // A new pixmap's content is undefined, so it is cleared before the disc is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTitleBarBlue);
    // A 14-pixel disc starting at 1 ends at 15, which leaves one pixel free on each side of the
    // 16-pixel picture for the smoothed edge.
    painter.drawEllipse(1, 1, 14, 14);
    QFont font = windowFont();
    font.setBold(true);
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
    return QIcon(pixmap);
}

// The box is relative to the widget's parent, so the widget must already have the right one. The
// font starts from the one the widget has at this moment, and a pixel size of 0 leaves that font's
// size alone.
void applyPlacement(QWidget* widget, const ui::Placement& placement) {
    const ui::Box& box = placement.box;
    widget->setGeometry(box.x, box.y, box.width, box.height);
    const ui::FontStyle& style = placement.look.font;
    if (style.bold || style.underline || style.pixelSize > 0) {
        QFont font = widget->font();
        font.setBold(style.bold);
        font.setUnderline(style.underline);
        if (style.pixelSize > 0)
            font.setPixelSize(style.pixelSize);
        widget->setFont(font);
    }
}

// A secondary window holding one widget that fills its client area.
std::unique_ptr<QWidget> singleWidgetWindow(const ui::Form& form, QWidget* content) {
    auto window = std::make_unique<QWidget>();
    window->setObjectName(toQString(form.name()));
    window->setFont(windowFont());
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // The content arrives without a parent. Adding it to the installed layout makes it a child of
    // the window, so it is deleted with the window and callers keep only a borrowed pointer.
    layout->addWidget(content);
    return window;
}

// A list whose text can be typed into, made as QComboBox::setEditable makes it but for two
// things it would build at once and the binder never keeps: the list's popup, built here when
// first opened, and a completer. Building them cost a tenth of the start. The list builds its
// own completer only for a field without one, so each field holds the one placeholder while
// the list takes it in.
void makeTypable(QComboBox* combo, QCompleter& placeholder) {
    auto* field = new QLineEdit(combo);
    field->setPalette(combo->palette());
    field->setCompleter(&placeholder);
    // The combo box takes ownership of the field here. The placeholder must be on the field before
    // this call, or the combo box would create a completer of its own.
    combo->setLineEdit(field);
    // Takes the placeholder off the field again. It is a local of createWidgets, so no field may
    // still point to it when that function returns.
    combo->setCompleter(nullptr);
}

using WidgetMap = std::unordered_map<const ui::Control*, QWidget*>;

// One widget for each control the window's layout places, inside the panel that holds it.
WidgetMap createWidgets(const std::vector<ui::PlacedControl>& layout, QWidget* window) {
    WidgetMap widgets;
    QCompleter placeholder;
    // Panels first, so that every control can be placed inside the panel that holds it.
    for (const ui::PlacedControl& placed : layout) {
        if (placed.control->kind() != ui::ControlKind::Panel)
            continue;
        // Frames are made children of the window itself, whatever parent the layout names for the
        // panel. They get their name and geometry in the second pass, like the other widgets.
        auto* frame = new QFrame(window);
        frame->setFrameShape(QFrame::Panel);
        frame->setFrameShadow(QFrame::Raised);
        widgets[placed.control] = frame;
    }

    for (const ui::PlacedControl& placed : layout) {
        ui::Control* control = placed.control;
        const ui::Placement& placement = *placed.placement;
        // A control whose parent is a panel needs that panel in the same layout: at() throws
        // std::out_of_range when the first pass made no frame for it.
        QWidget* parent =
            placed.parent->kind() == ui::ControlKind::Panel ? widgets.at(placed.parent) : window;
        QWidget* widget = nullptr;
        switch (control->kind()) {
            case ui::ControlKind::Label: {
                auto* label = new QLabel(parent);
                // Without this QLabel guesses the format, and a caption that looks like markup
                // would be rendered instead of shown as written.
                label->setTextFormat(Qt::PlainText);
                widget = label;
                break;
            }
            case ui::ControlKind::Edit:
                widget = new QLineEdit(parent);
                break;
            case ui::ControlKind::List: {
                auto* combo = new QComboBox(parent);
                if (!placement.look.pickOnly)
                    makeTypable(combo, placeholder);
                widget = combo;
                break;
            }
            case ui::ControlKind::Spin:
                widget = new SpinArrows(parent);
                break;
            case ui::ControlKind::CheckBox:
                widget = new QCheckBox(parent);
                break;
            case ui::ControlKind::Button:
                widget = new QPushButton(parent);
                break;
            case ui::ControlKind::SpeedButton: {
                auto* button = new QToolButton(parent);
                button->setIcon(helpIcon());
                button->setAutoRaise(true);
                widget = button;
                break;
            }
            case ui::ControlKind::Panel:
                widget = widgets.at(control);
                break;
            default:
                // This continues the loop, not just the switch: a control of another kind gets no
                // widget and no map entry. The later steps look controls up with find and pass
                // over it.
                continue;
        }
        widget->setObjectName(toQString(control->name()));
        applyPlacement(widget, placement);
        widgets[control] = widget;
    }
    return widgets;
}

// Binds each widget to its control once every widget exists: a spin button needs the field it
// writes to.
void bindWidgets(WidgetBinder& binder, const std::vector<ui::PlacedControl>& layout,
                 const WidgetMap& widgets) {
    // The casts below are unchecked. They rely on createWidgets having chosen the widget class
    // from the same kind, so a change to one switch needs the matching change in the other.
    for (const ui::PlacedControl& placed : layout) {
        ui::Control* control = placed.control;
        const auto found = widgets.find(control);
        if (found == widgets.end())
            continue;
        QWidget* widget = found->second;
        const ui::Look& look = placed.placement->look;
        // A default-constructed QColor is invalid, so only controls marked as title bar text hand
        // the binder a real colour.
        const QColor defaultColour = look.titleBarText ? kTitleBarBlue : QColor();
        switch (control->kind()) {
            case ui::ControlKind::Label:
                binder.bindLabel(static_cast<ui::Label&>(*control), static_cast<QLabel*>(widget));
                break;
            case ui::ControlKind::Edit:
                binder.bindEdit(static_cast<ui::EditField&>(*control),
                                static_cast<QLineEdit*>(widget),
                                {defaultColour, look.readableWhenDisabled});
                break;
            case ui::ControlKind::List:
                binder.bindList(static_cast<ui::ListBox&>(*control),
                                static_cast<QComboBox*>(widget), defaultColour);
                break;
            case ui::ControlKind::Spin: {
                auto& spin = static_cast<ui::SpinButton&>(*control);
                // The field is looked up in the finished map, so it may come before or after its
                // arrows in the layout. A field that was not placed is passed as null; one that
                // was must be a QLineEdit, as the cast does not check.
                const auto associate = widgets.find(&spin.associate());
                binder.bindSpin(spin, static_cast<SpinArrows*>(widget),
                                associate != widgets.end()
                                    ? static_cast<QLineEdit*>(associate->second)
                                    : nullptr);
                break;
            }
            case ui::ControlKind::CheckBox:
                binder.bindCheckBox(static_cast<ui::CheckBox&>(*control),
                                    static_cast<QCheckBox*>(widget));
                break;
            case ui::ControlKind::Button:
            case ui::ControlKind::SpeedButton:
                binder.bindButton(static_cast<ui::Button&>(*control),
                                  static_cast<QAbstractButton*>(widget));
                break;
            case ui::ControlKind::Panel:
                binder.bindPanel(static_cast<ui::Panel&>(*control), static_cast<QFrame*>(widget));
                break;
            default:
                break;
        }
    }
}

// The Tab key walks the window's order; controls without a tab stop take the focus only by a
// click, and labels, arrows and the help button never.
void setFocusOrder(ui::TForm1& form, const WidgetMap& widgets) {
    // The map has no fixed order, which does no harm here because each policy depends on its own
    // control alone. The Tab sequence is set separately below.
    for (const auto& [control, widget] : widgets) {
        switch (control->kind()) {
            case ui::ControlKind::Edit:
            case ui::ControlKind::List:
            case ui::ControlKind::CheckBox:
            case ui::ControlKind::Button:
                widget->setFocusPolicy(control->tabStop() ? Qt::StrongFocus : Qt::ClickFocus);
                break;
            default:
                widget->setFocusPolicy(Qt::NoFocus);
                break;
        }
    }
    QWidget* previous = nullptr;
    for (ui::Control* control : form.tabOrder()) {
        const auto found = widgets.find(control);
        if (found == widgets.end())
            continue;
        if (previous != nullptr)
            QWidget::setTabOrder(previous, found->second);
        // Only placed controls become the previous one, so a gap does not break the chain: for A,
        // B, C with B not placed, the one call made is setTabOrder(A, C).
        previous = found->second;
    }
}

}  // namespace

FrontEnd::FrontEnd(app::Application& app, QString placesFile)
    : m_app(app), m_binder(app), m_places(std::move(placesFile)) {
    // Comes first so that m_form1 exists before any planning window can be placed beside it.
    buildMainWindow();

    auto* report = new QTextBrowser;
    report->setObjectName(toQString(app.Form2.CppWebBrowser1.name()));
    m_form2 = singleWidgetWindow(app.Form2, report);
    m_binder.bindHtmlView(app.Form2.CppWebBrowser1, report);
    m_binder.bindForm(app.Form2, m_form2.get(), false);
    closeOnEscape(*m_form2);

    auto* chart = new ChartView;
    chart->setObjectName(toQString(app.Form3.Image1.name()));
    m_form3 = singleWidgetWindow(app.Form3, chart);
    m_binder.bindImage(app.Form3.Image1, app.Form3, chart);
    m_binder.bindForm(app.Form3, m_form3.get(), false);
    closeOnEscape(*m_form3);

    auto* manual = new QTextBrowser;
    manual->setObjectName(toQString(app.Form4.CppWebBrowser1.name()));
    m_form4 = singleWidgetWindow(app.Form4, manual);
    m_binder.bindHtmlView(app.Form4.CppWebBrowser1, manual);
    m_binder.bindForm(app.Form4, m_form4.get(), false);
    closeOnEscape(*m_form4);

    // The planning windows cost a sixth of the start: each is built when it first shows.
    const auto buildWhenShown = [this](auto& form, std::unique_ptr<QWidget>& window, auto build) {
        // The callback runs after this lambda has returned. Its references name a form inside the
        // application and a member of this object, not locals, so both must outlive the callback;
        // the build function is copied.
        m_binder.bindWhenShown(form, [this, &form, &window, build] {
            // The window is stored before it is placed, because placing dereferences it and also
            // reads the member pointers.
            window = build(form, m_binder);
            placeBesideMainWindow(form, *window);
        });
    };
    buildWhenShown(app.FormPlan, m_formPlan, buildPlanWindow);
    buildWhenShown(app.FormFit, m_formFit, buildFitWindow);
    buildWhenShown(app.FormWhy, m_formWhy, buildWhyWindow);
    buildWhenShown(app.FormStadium, m_formStadium, buildStadiumWindow);
    buildWhenShown(app.FormReview, m_formReview, buildReviewWindow);

    // Refreshing comes before the exit check, so the widgets are brought up to date even for the
    // last event. QCoreApplication::exit does nothing while no event loop runs, which is why main
    // checks finished() itself after start().
    app.setAfterEvent([this] {
        m_binder.refresh();
        if (m_app.finished())
            QCoreApplication::exit(m_app.exitStatus());
    });
}

// The application outlives this object and its callback captures this, so the callback is cleared
// here. The members then go in reverse order: the places, the windows, and the binder after the
// widgets it was given.
FrontEnd::~FrontEnd() {
    m_binder.detach();
    m_app.setAfterEvent({});
}

void FrontEnd::placeBesideMainWindow(const ui::Form& form, QWidget& window) {
    m_binder.placeWhenFirstShown(form, [this, &window] {
        // The pointers are read when the callback runs, not when it is registered. A planning
        // window not built by then is passed as null, and the window being placed is itself in the
        // list.
        m_places.place(window, *m_form1,
                       {m_formPlan.get(), m_formFit.get(), m_formWhy.get(), m_formStadium.get(),
                        m_formReview.get()});
    });
}

void FrontEnd::buildMainWindow() {
    ui::TForm1& form = m_app.Form1;
    m_form1 = std::make_unique<QWidget>();
    QWidget* window = m_form1.get();
    window->setObjectName(toQString(form.name()));
    // Set before the children are created, since applyPlacement derives their bold, underlined or
    // resized fonts from the font they inherit.
    window->setFont(windowFont());

    const std::vector<ui::PlacedControl> layout = ui::mainWindowLayout(form);
    const WidgetMap widgets = createWidgets(layout, window);
    // Needs the complete map, because a spin button looks up its field in it.
    bindWidgets(m_binder, layout, widgets);
    setFocusOrder(form, widgets);
    m_binder.bindForm(form, window, true);
}

}  // namespace zolta::qt
