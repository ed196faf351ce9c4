/*
 * Keeps the state of a window's controls without any toolkit: a setter stores its value and, for
 * what the window shows, tells the observer, in many cases only when the value differs. In an edit
 * field, program writes go through write and the user's through userSetText; both end in changed,
 * which runs the change handler last, when the new state is complete. A list box runs its handler
 * only for the user's picks and typing. A spin button writes its position into its edit field, so
 * that field's handler runs nested inside setPosition. File dialogs parse their filter text anew
 * at each question.
 */
#include "ui/controls.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>

#include "ui/typed_item.h"
#include "ui/utf8.h"

namespace zolta::ui {
namespace {

// Clearing and appending stays in the string's room without assign's general replace, a tenth
// of a restore. A view into the string itself takes the general way.
void replaceText(std::string& target, std::string_view text) {
    // std::less orders pointers into unrelated strings too, which the built-in comparison does not
    // promise.
    const std::less<const char*> before;
    const char* own = target.data();
    // True when the view starts within the target's own characters or at their end. Clearing first
    // would then destroy the source, while assign copes with the overlap.
    if (!before(text.data(), own) && !before(own + target.size(), text.data())) {
        target.assign(text);
        return;
    }
    target.clear();
    target.append(text);
}

}  // namespace

std::string_view colourName(Colour colour) {
    switch (colour) {
        case Colour::Green:
            return "clGreen";
        case Colour::Red:
            return "clRed";
        case Colour::Lime:
            return "clLime";
        case Colour::WindowText:
            break;
    }
    return "clWindowText";
}

Rgb colourRgb(Colour colour) {
    switch (colour) {
        case Colour::Green:
            return {0, 128, 0};
        case Colour::Red:
            return {255, 0, 0};
        case Colour::Lime:
            return {0, 255, 0};
        case Colour::WindowText:
            break;
    }
    return {0, 0, 0};
}

Control::Control(std::string name, ControlKind kind) : m_name(std::move(name)), m_kind(kind) {}

void Control::notify() {
    if (m_observer)
        m_observer->controlChanged(*this);
}

void Control::setVisible(bool visible) {
    if (m_visible == visible)
        return;
    m_visible = visible;
    notify();
}

// Climbs the chain of parent panels, so one hidden panel at any level hides the control although
// its own flag stays true.
bool Control::isShowing() const {
    return m_visible && (m_parent == nullptr || m_parent->isShowing());
}

void Control::setEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    notify();
}

void Control::setHint(std::string hint) {
    m_hint = std::move(hint);
    notify();
}

void Control::setTabStop(bool tabStop) {
    m_tabStop = tabStop;
}

Label::Label(std::string name, std::string caption, FigureStyle figures)
    : Control(std::move(name), ControlKind::Label),
      m_caption(std::move(caption)),
      m_figures(figures) {}

void Label::setCaption(std::string caption) {
    if (m_caption == caption)
        return;
    m_caption = std::move(caption);
    notify();
}

void Label::setColour(Colour colour) {
    if (m_colour == colour)
        return;
    m_colour = colour;
    notify();
}

EditField::EditField(std::string name, std::string text)
    : Control(std::move(name), ControlKind::Edit), m_text(std::move(text)) {}

void EditField::setText(std::string_view text) {
    write(text, std::nullopt, std::nullopt);
}

void EditField::setText(const ReadText& text) {
    write(text.text(), text.number(), std::nullopt);
}

// The longest value, -2147483648, takes 11 characters, so the buffer always suffices. Each 32-bit
// integer is exact as a double, so both numbers can be kept without reading the text back.
void EditField::setIntegerText(std::int32_t value) {
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    write({digits, static_cast<std::size_t>(end - digits)}, static_cast<double>(value),
          std::nullopt, value);
}

void EditField::write(std::string_view text, std::optional<double> number,
                      std::optional<double> formedFrom, std::optional<std::int32_t> integer) {
    // The text may be this field's own text before the edit, put back: that string is left
    // as it is here.
    m_beforeEditIsText = true;
    // The same text runs no handler and keeps its remembered numbers, which still fit it. A write
    // without a source leaves the earlier source in place.
    if (m_text == text) {
        if (formedFrom)
            m_formedFrom = formedFrom;
        return;
    }
    replaceText(m_text, text);
    // Cleared when the writer gives no source; otherwise setFormedText with the old number would
    // take the field as up to date and skip its write.
    m_formedFrom = formedFrom;
    changed(number, integer);
}

void EditField::changed(std::optional<double> number, std::optional<std::int32_t> integer) {
    // Replaced before anyone is told, because the handler may read the field's number at once and
    // must not get the old text's. None makes the next read parse the new text.
    m_numberMemo = number;
    m_integerMemo = integer;
    notify();
    if (m_onChange)
        m_onChange();
}

void EditField::userSetText(std::string text) {
    // Cut before the comparison: with a limit of 3, typing "1234" over "123" changes nothing and
    // runs no handler.
    if (m_maxLength > 0)
        text = utf8Prefix(text, static_cast<std::size_t>(m_maxLength));
    if (m_text == text)
        return;
    // Only the first edit after a program write or an exit saves the old text. If the program
    // wrote "5" and the user types "51", then "512", textBeforeEdit stays "5".
    if (m_beforeEditIsText) {
        m_textBeforeEdit = m_text;
        m_beforeEditIsText = false;
    }
    m_text = std::move(text);
    m_formedFrom.reset();
    changed(std::nullopt, std::nullopt);
}

void EditField::exit() {
    if (m_onExit)
        m_onExit();
    // Reached only when the handler returns: if it throws, textBeforeEdit still gives the text
    // from before the edit.
    m_beforeEditIsText = true;
}

void EditField::setReadOnly(bool readOnly) {
    if (m_readOnly == readOnly)
        return;
    m_readOnly = readOnly;
    notify();
}

void EditField::setFontColour(Colour colour) {
    if (m_fontColour == colour)
        return;
    m_fontColour = colour;
    notify();
}

ListBox::ListBox(std::string name, std::vector<std::string> items, int index)
    : Control(std::move(name), ControlKind::List), m_items(std::move(items)) {
    setIndex(index);
}

void ListBox::setIndex(int index) {
    if (!holds(index))
        index = -1;
    // A selected item's text is the item's, but just after the items were replaced: a restore
    // selects most items its list shows already.
    if (index == m_index && index >= 0 && !m_itemsReplaced && !m_typedText)
        return;
    const std::string_view text = index >= 0
                                      ? std::string_view(m_items[static_cast<std::size_t>(index)])
                                      : std::string_view();
    // The item's own text replaces whatever was typed, even when the typed text had named this
    // same item.
    m_typedText = false;
    if (index == m_index && text == m_text)
        return;
    m_index = index;
    m_text = text;
    notify();
}

void ListBox::setItems(std::vector<std::string> items, int index) {
    if (items != m_items) {
        m_items = std::move(items);
        // Makes setIndex compare texts even at an unchanged index. With item 1 showing "b" and new
        // items "x" and "y", setIndex(1) would otherwise return early and leave "b" on show.
        m_itemsReplaced = true;
        notify();
    }
    // Takes the new item's text, also at the index selected before.
    setIndex(index);
    m_itemsReplaced = false;
}

void ListBox::userPick(int index) {
    // A change event fires only on a real change: the item shown chosen again is none.
    const int before = m_index;
    // May put the item's text back over a typed one that named it; the index is then unchanged and
    // no handler runs.
    setIndex(index);
    if (m_index != before)
        runChange();
}

void ListBox::userType(std::string text) {
    const int index = typedItemIndex(m_items, text, m_numberItems);
    // A text that names the item shown chooses nothing new; one that names none is a new choice
    // when it is a new text.
    const bool changed = index != m_index || (index < 0 && text != m_text);
    if (text != m_text) {
        m_text = std::move(text);
        m_typedText = true;
        notify();
    }
    m_index = index;
    // Decided above, before the text was overwritten, but run only now, so the handler sees the
    // new text and index. With item 2 shown, typing a text that names no item runs it, and so does
    // a second such text if it differs.
    if (changed)
        runChange();
}

void ListBox::runChange() {
    if (m_onChange)
        m_onChange();
}

// Takes the position as given, without clamping it or writing it to the field; the two first meet
// at a setPosition that changes the position.
SpinButton::SpinButton(std::string name, EditField& associate, int min, int max, int position)
    : Control(std::move(name), ControlKind::Spin),
      m_associate(associate),
      m_min(min),
      m_max(max),
      m_position(position) {}

void SpinButton::setMin(int min) {
    m_min = min;
    notify();
}

void SpinButton::setMax(int max) {
    m_max = max;
    notify();
}

// With the range 1 to 0, position 5 is cut to 0 by the upper bound and then raised to 1 by the
// lower.
void SpinButton::setPosition(int position) {
    // The lower bound wins when the range is empty (1 to 0 before a season is loaded).
    position = std::max(std::min(position, m_max), m_min);
    if (position == m_position)
        return;
    // Stored before the field is written, since the field's handler may call setPosition with the
    // same number; that call then finds nothing to do and the nesting ends.
    m_position = position;
    notify();
    m_associate.setIntegerText(position);
}

CheckBox::CheckBox(std::string name, std::string caption)
    : Control(std::move(name), ControlKind::CheckBox), m_caption(std::move(caption)) {}

void CheckBox::setCaption(std::string caption) {
    m_caption = std::move(caption);
    notify();
}

void CheckBox::setChecked(bool checked) {
    if (m_checked == checked)
        return;
    m_checked = checked;
    notify();
}

Button::Button(std::string name, std::string caption, ControlKind kind)
    : Control(std::move(name), kind), m_caption(std::move(caption)) {}

void Button::setCaption(std::string caption) {
    if (m_caption == caption)
        return;
    m_caption = std::move(caption);
    notify();
}

void Button::click() {
    if (m_onClick)
        m_onClick();
}

Panel::Panel(std::string name) : Control(std::move(name), ControlKind::Panel) {}

// The panel keeps a plain pointer and does not own the child, which must live as long as the
// panel's list is used.
void Panel::add(Control& child) {
    child.setParentPanel(this);
    m_children.push_back(&child);
}

FileDialog::FileDialog(std::string name, Mode mode, std::string filter, std::string defaultExt)
    : Control(std::move(name), ControlKind::FileDialog),
      m_mode(mode),
      m_filter(std::move(filter)),
      m_defaultExt(std::move(defaultExt)) {}

// Like the dialog's other setters, this stores without telling the observer.
void FileDialog::setFileName(std::string fileName) {
    m_fileName = std::move(fileName);
}

void FileDialog::setInitialDir(std::string dir) {
    m_initialDir = std::move(dir);
}

void FileDialog::setFilterIndex(int index) {
    m_filterIndex = index;
}

namespace {

// "description|pattern|description|pattern": part `wanted`, counted from 0; none past the last.
std::optional<std::string_view> filterPart(std::string_view filter, int wanted) {
    for (int part = 0; !filter.empty(); ++part) {
        const std::size_t bar = filter.find('|');
        const std::string_view text = filter.substr(0, bar);
        // An empty rest ends the loop, so a bar at the very end opens no further part: "a|" has
        // part 0 only.
        filter = bar == std::string_view::npos ? std::string_view() : filter.substr(bar + 1);
        if (part == wanted)
            return text;
    }
    return std::nullopt;
}

// The pattern of entry `index`, counted from 1; none past the last.
std::optional<std::string_view> filterPattern(std::string_view filter, int index) {
    // Patterns are the odd parts: entry 1 is part 1, entry 2 is part 3. Index 0 asks for part -1,
    // which matches nothing.
    return filterPart(filter, 2 * index - 1);
}

// "*.csv" names the extension "csv"; "*.*" and "*.kom;*.txt" name none.
std::optional<std::string_view> plainExtension(std::string_view pattern) {
    // The search starts past the leading star, so it finds the second one in "*.*" at 2 and in
    // "*.kom;*.txt" at 6.
    if (!pattern.starts_with("*.") || pattern.find('*', 1) != std::string_view::npos)
        return std::nullopt;
    return pattern.substr(2);
}

}  // namespace

int FileDialog::filterIndexOf(std::string_view extension) const {
    if (extension.starts_with('.'))
        extension.remove_prefix(1);
    const auto sameLetters = [](std::string_view a, std::string_view b) {
        // Given both ends, std::equal also compares lengths, so "cs" does not match "csv". The
        // casts matter because tolower is undefined for negative char values other than EOF.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) ==
                   std::tolower(static_cast<unsigned char>(y));
        });
    };
    // Stops at the first index without a pattern; of two entries with the same extension the
    // earlier one is returned.
    for (int index = 1; const auto pattern = filterPattern(m_filter, index); ++index) {
        const std::optional<std::string_view> own = plainExtension(*pattern);
        if (own && sameLetters(*own, extension))
            return index;
    }
    return 0;
}

// The view points into the dialog's own filter text, so it must not outlive the dialog.
std::string_view FileDialog::filterExtension(int index) const {
    const std::optional<std::string_view> pattern = filterPattern(m_filter, index);
    return pattern ? plainExtension(*pattern).value_or(std::string_view()) : std::string_view();
}

std::vector<FileDialog::FilterEntry> FileDialog::filterEntries() const {
    std::vector<FilterEntry> entries;
    for (int index = 1; const auto pattern = filterPattern(m_filter, index); ++index)
        entries.push_back({*filterPart(m_filter, 2 * index - 2),
                           plainExtension(*pattern).value_or(std::string_view())});
    return entries;
}

void FileDialog::setTitle(std::string title) {
    m_title = std::move(title);
}

HtmlView::HtmlView(std::string name) : Control(std::move(name), ControlKind::HtmlView) {}

void HtmlView::navigate(std::string path) {
    m_url = std::move(path);
    // A path and a held text exclude each other: navigate and setContent each empty the other's
    // string, so a reader can tell which one is on show.
    m_content.clear();
    ++m_navigations;
    m_released = false;
    notify();
}

void HtmlView::setContent(std::string html) {
    m_content = std::move(html);
    m_url.clear();
    ++m_navigations;
    m_released = false;
    notify();
}

// Keeps the path and only raises the flag; the next navigate or setContent lowers it again.
void HtmlView::release() {
    m_released = true;
    notify();
}

}  // namespace zolta::ui
