#pragma once
// The headless control model: edit fields, lists, spin buttons and the rest, with the event
// semantics the whole calculator relies on. A change handler runs only when a text really
// changes, nested inside the code that wrote it; selecting a list item from code runs nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/shown_figures.h"

namespace zolta::ui {

// The toolkit's named colours that handlers put on controls.
enum class Colour { WindowText, Green, Red, Lime };

std::string_view colourName(Colour colour);  // "clGreen", "clRed", "clLime", "clWindowText"

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

Rgb colourRgb(Colour colour);  // clWindowText is black here

enum class ControlKind {
    Form,
    Label,
    Edit,
    List,
    Spin,
    CheckBox,
    Button,
    SpeedButton,
    Panel,
    FileDialog,
    HtmlView,
    Image,
    Grid
};

class Control;
class Panel;
class WindowState;

// Told of every state change of a control; the front-end collects these and repaints once per
// user event.
class StateObserver {
public:
    virtual ~StateObserver() = default;
    virtual void controlChanged(Control& control) = 0;
};

class Control {
public:
    // Keeps what a window's controls show and puts it back (ui/window_state.h).
    friend class WindowState;
    Control(std::string name, ControlKind kind);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return m_name; }
    ControlKind kind() const { return m_kind; }

    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    // Visible itself and not inside a hidden panel.
    bool isShowing() const;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    const std::string& hint() const { return m_hint; }
    void setHint(std::string hint);

    bool tabStop() const { return m_tabStop; }
    void setTabStop(bool tabStop);

    Panel* parentPanel() const { return m_parent; }
    void setParentPanel(Panel* panel) { m_parent = panel; }

    void setObserver(StateObserver* observer) { m_observer = observer; }

protected:
    void notify();

private:
    std::string m_name;
    ControlKind m_kind;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_tabStop = true;
    std::string m_hint;
    Panel* m_parent = nullptr;
    StateObserver* m_observer = nullptr;
};

using Handler = std::function<void()>;

class Label : public Control {
public:
    friend class WindowState;
    // `figures`: how the window shows the caption's figures.
    explicit Label(std::string name, std::string caption = {},
                   FigureStyle figures = FigureStyle::AsIs);

    const std::string& caption() const { return m_caption; }
    void setCaption(std::string caption);
    // The caption as the window shows it.
    std::string shownCaption() const { return shownFigure(m_caption, m_figures); }
    Colour colour() const { return m_colour; }
    void setColour(Colour colour);

private:
    std::string m_caption;
    FigureStyle m_figures;
    Colour m_colour = Colour::WindowText;
};

// A text with the number it reads as (none where it does not read), built only by reading it:
// for a writer that keeps texts it writes again and again, and gives a field both at once.
class ReadText {
public:
    ReadText() = default;
    // `read` gives the text's number, or none where it does not read.
    template <class Read>
    static ReadText read(std::string text, const Read& read) {
        ReadText result;
        result.m_number = read(std::string_view(text));
        result.m_text = std::move(text);
        return result;
    }
    const std::string& text() const { return m_text; }
    const std::optional<double>& number() const { return m_number; }

private:
    std::string m_text;
    std::optional<double> m_number;
};

// One line of text. The change handler runs on every real change of the text, whoever wrote it.
class EditField : public Control {
public:
    friend class WindowState;
    explicit EditField(std::string name, std::string text = {});

    const std::string& text() const { return m_text; }
    // Stores the text and runs the change handler when it differs from the present text.
    void setText(std::string_view text);
    // The same for a text that came with its reading (ReadText below), whose number the field
    // keeps before the change handler runs.
    void setText(const ReadText& text);
    // The same for the text `form` writes for the number `source`: form(out, source, readsAs)
    // writes it at `out` (room for kFormedRoom characters), returns its end, and sets readsAs
    // where it knows the text to read as that number exactly, which the field then keeps as its
    // number. Writing the same source again forms nothing and needs no new text.
    static constexpr std::size_t kFormedRoom = 32;
    template <class Form>
    void setFormedText(double source, const Form& form) {
        if (m_formedFrom == source) {
            keepText();
            return;
        }
        char text[kFormedRoom];
        std::optional<double> readsAs;
        const char* end = form(text, source, readsAs);
        write({text, static_cast<std::size_t>(end - text)}, readsAs, source);
    }
    // The same for the digits of a whole number, formed here, which the field keeps as its
    // integer and its number.
    void setIntegerText(std::int32_t value);
    // The number the present text was formed from by its writer, if it was.
    const std::optional<double>& formedFrom() const { return m_formedFrom; }
    // What the user does when replacing the whole text: limited to maxLength characters.
    void userSetText(std::string text);
    // The focus leaves the field: its exit handler runs, and the text it leaves becomes the
    // text before the next edit unless the handler refuses it (throws).
    void exit();
    // The text the field held before the user's present edit: the last text the program wrote
    // or the focus left the field with. A handler that refuses a typed text puts this one back.
    const std::string& textBeforeEdit() const {
        return m_beforeEditIsText ? m_text : m_textBeforeEdit;
    }

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    // Maximum length in characters (not bytes); 0 for no limit.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int maxLength) { m_maxLength = maxLength; }
    Colour fontColour() const { return m_fontColour; }
    void setFontColour(Colour colour);

    void onChange(Handler handler) { m_onChange = std::move(handler); }
    void onExit(Handler handler) { m_onExit = std::move(handler); }

    // The present text read as a number by `read` (a text to double, which may throw), once
    // per text: the recalculation reads all nineteen factors on every change of any of them.
    // The number is only ever this text's own reading, or the one its writer formed it with.
    template <class Read>
    double readNumber(const Read& read) const {
        if (!m_numberMemo)
            m_numberMemo = read(std::string_view(m_text));
        return *m_numberMemo;
    }
    const std::optional<double>& numberMemo() const { return m_numberMemo; }
    // The same for the text read as an integer (`read` gives none where it does not read): the
    // forecast reads the attendance's each time.
    template <class Read>
    std::optional<std::int32_t> readInteger(const Read& read) const {
        if (!m_integerMemo)
            m_integerMemo = read(std::string_view(m_text));
        return m_integerMemo;
    }
    const std::optional<std::int32_t>& integerMemo() const { return m_integerMemo; }

private:
    // The program's write: the text before the edit becomes the text written.
    void write(std::string_view text, std::optional<double> number,
               std::optional<double> formedFrom,
               std::optional<std::int32_t> integer = std::nullopt);
    // The program writes the text the field holds: nothing changes but the text before the edit.
    void keepText() { m_beforeEditIsText = true; }
    // The text has changed: the handler runs.
    void changed(std::optional<double> number, std::optional<std::int32_t> integer);

    std::string m_text;
    // Kept apart only while the user's edit has changed the text: most writes then copy once.
    std::string m_textBeforeEdit;
    bool m_beforeEditIsText = true;
    mutable std::optional<double> m_numberMemo;
    std::optional<double> m_formedFrom;
    mutable std::optional<std::int32_t> m_integerMemo;
    bool m_readOnly = false;
    int m_maxLength = 0;
    Colour m_fontColour = Colour::WindowText;
    Handler m_onChange;
    Handler m_onExit;
};

// A drop-down list whose text can also be typed.
class ListBox : public Control {
public:
    friend class WindowState;
    ListBox(std::string name, std::vector<std::string> items, int index);

    const std::vector<std::string>& items() const { return m_items; }
    int index() const { return m_index; }
    const std::string& text() const { return m_text; }
    // Whether `index` names one of the items.
    bool holds(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < m_items.size();
    }

    // Code selects an item: no handler runs. An index outside the items selects none (-1).
    void setIndex(int index);
    // Code replaces the items and selects `index` of them: no handler runs.
    void setItems(std::vector<std::string> items, int index);
    // The user chooses item `index` (refused by the caller when out of range): selects it and
    // runs the change handler, unless that item was shown already.
    void userPick(int index);
    // The user types a text: the item it names is selected (ui/typed_item), or none. A text that
    // names the item shown changes no choice and runs nothing; any other runs the change handler
    // when the list's text or selection changes. The list keeps the text as typed.
    void userType(std::string text);
    // The items are numbers: a typed text that reads as an item's number names that item.
    void setNumberItems(bool numberItems) { m_numberItems = numberItems; }

    void onChange(Handler handler) { m_onChange = std::move(handler); }

private:
    void runChange();

    std::vector<std::string> m_items;
    int m_index = -1;
    std::string m_text;
    bool m_itemsReplaced = false;  // m_text may not be the selected item's
    bool m_typedText = false;      // m_text is what the user typed, maybe not the item's text
    bool m_numberItems = false;
    Handler m_onChange;
};

// Two arrows bound to an edit field that shows the position.
class SpinButton : public Control {
public:
    friend class WindowState;
    SpinButton(std::string name, EditField& associate, int min, int max, int position);

    int min() const { return m_min; }
    int max() const { return m_max; }
    int position() const { return m_position; }
    EditField& associate() const { return m_associate; }

    void setMin(int min);
    // Changes the range only; the position is clamped at the next setPosition.
    void setMax(int max);
    // Clamps to the range; a position equal to the present one does nothing, otherwise it is
    // stored and written as the associate's text (whose change handler runs if that differs).
    void setPosition(int position);

private:
    EditField& m_associate;
    int m_min;
    int m_max;
    int m_position;
};

class CheckBox : public Control {
public:
    friend class WindowState;
    CheckBox(std::string name, std::string caption = {});

    const std::string& caption() const { return m_caption; }
    void setCaption(std::string caption);
    bool checked() const { return m_checked; }
    void setChecked(bool checked);

private:
    std::string m_caption;
    bool m_checked = false;
};

class Button : public Control {
public:
    Button(std::string name, std::string caption, ControlKind kind = ControlKind::Button);

    const std::string& caption() const { return m_caption; }
    void setCaption(std::string caption);
    void click();
    void onClick(Handler handler) { m_onClick = std::move(handler); }

private:
    std::string m_caption;
    Handler m_onClick;
};

// A frame that groups controls; hiding it hides everything it holds.
class Panel : public Control {
public:
    explicit Panel(std::string name);
    void add(Control& child);
    const std::vector<Control*>& children() const { return m_children; }

private:
    std::vector<Control*> m_children;
};

// File open or save dialog. The platform runs it; confirmed dialogs leave the chosen path in
// fileName().
class FileDialog : public Control {
public:
    enum class Mode { Open, Save };
    FileDialog(std::string name, Mode mode, std::string filter, std::string defaultExt = {});

    Mode mode() const { return m_mode; }
    const std::string& fileName() const { return m_fileName; }
    void setFileName(std::string fileName);
    const std::string& initialDir() const { return m_initialDir; }
    void setInitialDir(std::string dir);
    const std::string& filter() const { return m_filter; }
    const std::string& defaultExt() const { return m_defaultExt; }
    // The filter entry chosen, counted from 1 as the filter lists them; a confirmed dialog sets it.
    int filterIndex() const { return m_filterIndex; }
    void setFilterIndex(int index);
    // The entry whose pattern is "*.EXT" for the extension (".csv" or "csv", any case); 0 if none.
    int filterIndexOf(std::string_view extension) const;
    // The extension of entry `index`'s pattern when it is one plain "*.EXT" ("csv"); empty for
    // any other pattern and past the last entry.
    std::string_view filterExtension(int index) const;
    // Each entry of the filter, in its order: what it says and its plain extension.
    struct FilterEntry {
        std::string_view description;
        std::string_view extension;  // empty where the pattern is no plain "*.EXT"
        friend bool operator==(const FilterEntry&, const FilterEntry&) = default;
    };
    std::vector<FilterEntry> filterEntries() const;
    // What the dialog asks for, in its title bar.
    const std::string& title() const { return m_title; }
    void setTitle(std::string title);

private:
    Mode m_mode;
    std::string m_title;
    std::string m_fileName;
    std::string m_initialDir;
    std::string m_filter;
    std::string m_defaultExt;
    int m_filterIndex = 1;
};

// An HTML view that shows a local file. Every navigate counts, so showing the same path again
// reloads the file's new content.
class HtmlView : public Control {
public:
    explicit HtmlView(std::string name);

    const std::string& url() const { return m_url; }
    unsigned navigations() const { return m_navigations; }
    bool released() const { return m_released; }
    void navigate(std::string path);
    // Shows an HTML text held in memory, for a page whose file could not be written; the next
    // navigate shows a file again.
    const std::string& content() const { return m_content; }
    void setContent(std::string html);
    // Lets go of the shown file (before it is deleted at exit).
    void release();

private:
    std::string m_url;
    std::string m_content;
    unsigned m_navigations = 0;
    bool m_released = false;
};

}  // namespace zolta::ui
