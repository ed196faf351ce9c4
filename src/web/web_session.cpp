/*
 * Runs the program's windows for a page that sends one JSON request at a time. act() parses the
 * text, checks whether the op is allowed just now, takes a snapshot of the season folder and calls
 * the op's handler from a table. Handlers find their control by name, mostly act on it through the
 * application's perform, and leave extra results in an Outcome. Meanwhile the controls report
 * their changes through controlChanged, and respond() turns these, the waiting boxes and questions
 * and the Outcome into the answer. The op "start" must come before the ops that act on the
 * program, since it sets the folder.
 */
#include "web/web_session.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "app/side_files.h"
#include "season/season_file_codec.h"
#include "season/season_messages.h"
#include "ui/canvas.h"
#include "ui/convert_error.h"
#include "ui/cp1251.h"
#include "ui/file_io.h"
#include "ui/string_grid.h"
#include "ui/window_layout.h"
#include "web/control_state.h"

namespace zolta::web {
namespace {

namespace fs = std::filesystem;

// Used when the start request names no folder.
constexpr std::string_view kDefaultFolder = "/zolta";
constexpr std::string_view kDraftFile = "draft.kom";

// A request the bridge cannot run: no JSON, a field missing, a control that does not exist.
class RequestRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A field that is present but null passes here; the typed readers below then refuse it by its
// type. The reference leads into the request's tree and lasts as long as that does.
const JsonValue& field(const JsonValue& request, std::string_view name) {
    const JsonValue* value = request.find(name);
    if (value == nullptr)
        throw RequestRefused("missing field " + std::string(name));
    return *value;
}

const std::string& textField(const JsonValue& request, std::string_view name) {
    const std::string* text = field(request, name).string();
    if (text == nullptr)
        throw RequestRefused("field " + std::string(name) + " is no string");
    return *text;
}

// 3 and 3.0 pass; 3.5 and the string "3" are refused.
int integerField(const JsonValue& request, std::string_view name) {
    const std::optional<int> value = field(request, name).integer();
    if (!value)
        throw RequestRefused("field " + std::string(name) + " is no whole number");
    return *value;
}

// A rectangle as {"left","top","width","height"} in whole pixels.
ui::ScreenRect rectOf(const JsonValue& value, std::string_view name) {
    // The name serves this message alone: a missing or wrong side is reported under its own name,
    // such as "left".
    if (value.object() == nullptr)
        throw RequestRefused("field " + std::string(name) + " is no rectangle");
    return {integerField(value, "left"), integerField(value, "top"), integerField(value, "width"),
            integerField(value, "height")};
}

// 0 and 1 are numbers in JSON and are not taken for false and true.
bool booleanField(const JsonValue& request, std::string_view name) {
    const bool* value = field(request, name).boolean();
    if (value == nullptr)
        throw RequestRefused("field " + std::string(name) + " is no true or false");
    return *value;
}

// Carries nothing but the reason. Changes and boxes already noted are not taken out here, so they
// stay for the next full response.
std::string refusal(std::string_view why) {
    JsonWriter out;
    out.beginObject().member("ok", false).member("error", why).endObject();
    return out.text();
}

// The path as the folder's file system knows it, for the snapshot's names.
std::string wholePath(const std::string& path) {
    // A relative name is joined to the current folder, which start() set, and an absolute one
    // replaces it. With /zolta as the folder, "a.kom" and "/zolta/x/../a.kom" both give
    // "/zolta/a.kom", the form the snapshot uses as its key; without that the lookup in differs()
    // would miss the file.
    return ui::textOf((fs::current_path() / ui::pathOf(path)).lexically_normal());
}

// The extension a save dialog adds to a name typed without one: the chosen type's when it is a
// plain "*.EXT", else the dialog's default ("*.kom", ".kom" and "kom" alike).
std::string withSaveExtension(const ui::FileDialog& dialog, std::string path) {
    if (ui::pathOf(path).has_extension())
        return path;
    std::string_view extension = dialog.filterExtension(dialog.filterIndex());
    if (extension.empty())
        extension = dialog.defaultExt();
    // "*.kom" loses its star, then its dot, so that one dot can be put back below: "cup" becomes
    // "cup.kom".
    while (!extension.empty() && (extension.front() == '*' || extension.front() == '.'))
        extension.remove_prefix(1);
    if (extension.empty())
        return path;
    return path + "." + std::string(extension);
}

}  // namespace

// Gives each control the name the page uses. The main window's controls keep their bare names,
// while those of other windows get the window's name and a dash in front, so that equal names in
// two windows do not collide in m_byName.
WebSession::WebSession() : m_app(std::make_unique<app::Application>(m_platform)) {
    for (ui::Form* form : m_app->forms()) {
        observe(*form, *form, form->name());
        const bool mainWindow = form == &m_app->Form1;
        for (ui::Control* control : form->controls())
            observe(*control, *form,
                    mainWindow ? control->name() : form->name() + "-" + control->name());
    }
}

// The body runs before the members are destroyed, so no control reports a change to a session that
// is already being taken apart.
WebSession::~WebSession() {
    for (auto& [name, control] : m_byName)
        control->setObserver(nullptr);
}

// Fills three lookups: from name to control for requests, from control to name for responses, and
// from control to its window for the visibility check. A form counts as its own window. The name
// is moved in the second step, so the first must come before it.
void WebSession::observe(ui::Control& control, ui::Form& window, std::string name) {
    control.setObserver(this);
    m_byName[name] = &control;
    m_names[&control] = std::move(name);
    m_windows[&control] = &window;
}

// The set drops repeats and the list keeps the order of first change. Once is enough, because the
// state is read when the response is written, not here.
void WebSession::controlChanged(ui::Control& control) {
    if (m_changedSet.insert(&control).second)
        m_changed.push_back(&control);
}

// Built at the first call. The keys are views of string literals, which last as long as the
// program. A new op needs its line here, and act() must be told if it may run before the start or
// while a dialog waits.
const std::unordered_map<std::string_view, WebSession::Handle>& WebSession::handlers() {
    static const std::unordered_map<std::string_view, Handle> table = {
        {"start", &WebSession::start},
        {"layout", &WebSession::layout},
        {"state", &WebSession::state},
        {"place", &WebSession::place},
        {"type", &WebSession::type},
        {"exit", &WebSession::exit},
        {"pick", &WebSession::pick},
        {"spin", &WebSession::spin},
        {"check", &WebSession::check},
        {"click", &WebSession::click},
        {"imageClick", &WebSession::imageClick},
        {"gridSelect", &WebSession::gridSelect},
        {"activate", &WebSession::activate},
        {"hide", &WebSession::hide},
        {"resize", &WebSession::resize},
        {"prepare", &WebSession::prepare},
        {"previewReport", &WebSession::previewReport},
        {"close", &WebSession::close},
        {"answerFile", &WebSession::answerFile},
        {"answerClose", &WebSession::answerClose},
        {"saveDraft", &WebSession::saveDraft},
        {"restoreDraft", &WebSession::restoreDraft},
    };
    return table;
}

// Errors thrown as std::exception leave as a refusal text, whether they come from a check here or
// from the handler. The checks stand before the handler call, so an op refused by them has changed
// nothing.
std::string WebSession::act(std::string_view requestText) {
    try {
        const JsonParse parsed = parseJson(requestText);
        if (!parsed.value)
            return refusal("malformed JSON: " + parsed.error);
        const JsonValue& request = *parsed.value;
        if (request.object() == nullptr)
            throw RequestRefused("a request is a JSON object");
        const std::string& op = textField(request, "op");
        const auto handler = handlers().find(op);
        if (handler == handlers().end())
            throw RequestRefused("unknown op " + op);
        // These ops only read, so they are answered before the start, after the end and while a
        // dialog or question waits.
        const bool looksOnly = op == "layout" || op == "state" || op == "place";
        if (!m_started && op != "start" && !looksOnly)
            throw RequestRefused("the program has not started");
        if (m_app->finished() && !looksOnly)
            throw RequestRefused("the program has ended");
        // A dialog or question is modal: until it is answered the windows take no input.
        const bool answers = op == "answerFile" || op == "answerClose" || op == "saveDraft";
        // saveDraft answers nothing but is let through as well, so that a draft can be written
        // while a dialog or question is open.
        if (!looksOnly && !answers) {
            if (m_platform.pendingDialog() != nullptr)
                throw RequestRefused("a file dialog is waiting");
            if (m_platform.pendingQuestion() != nullptr)
                throw RequestRefused("a question is waiting");
        }
        Outcome outcome;
        // Looking changes no file, and before the start there is no folder yet.
        outcome.watchFiles = m_started && !looksOnly;
        // Must be taken before the handler runs: respond() compares the folder with it to tell
        // whether a file changed. start() replaces it, as there is no folder at this point yet.
        m_before = outcome.watchFiles ? snapshotFolder(m_folder) : FolderSnapshot{};
        (this->*(handler->second))(request, outcome);
        return respond(outcome);
    } catch (const std::exception& error) {
        // What the core let through changed the window anyway: the next response carries it.
        return refusal(error.what());
    }
}

// Finds the control a request names and returns it as the type the handler asks for. The cast is
// not checked at run time: it is the list of kinds that makes it valid, so the list may hold only
// kinds whose class is Kind or derives from it. Forms are refused here and go through window().
template <class Kind>
Kind& WebSession::control(const Request& request, std::initializer_list<ui::ControlKind> kinds,
                          Reach reach) {
    const std::string& name = textField(request, "control");
    const auto found = m_byName.find(name);
    if (found == m_byName.end() || found->second->kind() == ui::ControlKind::Form)
        throw RequestRefused("unknown control " + name);
    ui::Control& target = *found->second;
    bool kindTaken = false;
    for (const ui::ControlKind kind : kinds)
        kindTaken = kindTaken || target.kind() == kind;
    if (!kindTaken)
        throw RequestRefused("control " + name + " does not take this request");
    // Nobody reaches a control of a closed window, a hidden or a disabled one; the focus leaves
    // a field that the typing disabled all the same.
    if (reach == Reach::Usable) {
        if (!m_windows.at(&target)->visible() || !target.isShowing())
            throw RequestRefused(name + " is hidden");
        if (!target.enabled())
            throw RequestRefused(name + " is disabled");
    }
    return static_cast<Kind&>(target);
}

// The counterpart of control() for forms. The test of the kind comes before the cast and is what
// makes it valid.
ui::Form& WebSession::window(const Request& request) {
    const std::string& name = textField(request, "window");
    const auto found = m_byName.find(name);
    if (found == m_byName.end() || found->second->kind() != ui::ControlKind::Form)
        throw RequestRefused("unknown window " + name);
    return static_cast<ui::Form&>(*found->second);
}

// Depends on m_folder, so it means something only after start().
std::string WebSession::draftPath() const {
    return ui::textOf(m_folder / kDraftFile);
}

void WebSession::start(const Request& request, Outcome& outcome) {
    if (m_started)
        throw RequestRefused("the program has started already");
    // An absent folder means the default one; a folder given as something other than a string is
    // refused instead of being replaced.
    const JsonValue* folder = request.find("folder");
    const std::string* named = folder != nullptr ? folder->string() : nullptr;
    if (folder != nullptr && named == nullptr)
        throw RequestRefused("field folder is no string");
    const fs::path path = ui::pathOf(named != nullptr ? *named : kDefaultFolder);
    std::error_code error;
    fs::create_directories(path, error);
    // Both calls write to the same error, and the one tested is that of entering the folder. A
    // folder that could not be created cannot be entered either, so the failure still shows.
    fs::current_path(path, error);
    if (error)
        throw RequestRefused("no folder " + ui::textOf(path) + ": " + error.message());
    // Read back from the system, so that a relative folder becomes whole and the snapshot's names
    // are whole paths too.
    m_folder = fs::current_path().lexically_normal();
    // Taken before the program starts, so that a file written during start-up shows up as changed
    // in this response.
    m_before = snapshotFolder(m_folder);
    outcome.watchFiles = true;
    m_started = true;
    // The caption mode is the one start-up reads from the same marker file.
    m_platform.setLatinCaptions(app::hasLatinMarker());
    m_app->start();
}

// Sets a mark only; respond() writes the layout.
void WebSession::layout(const Request&, Outcome& outcome) {
    outcome.layout = true;
}

// Makes respond() write the state of every control, and the lists of the windows' controls with
// it.
void WebSession::state(const Request&, Outcome& outcome) {
    outcome.everything = true;
}

// Works from the request's numbers alone and touches no window, which is why it can be asked at
// any time. The array of open windows may be empty but must be there.
void WebSession::place(const Request& request, Outcome& outcome) {
    const ui::ScreenRect main = rectOf(field(request, "main"), "main");
    const JsonArray* openField = field(request, "open").array();
    if (openField == nullptr)
        throw RequestRefused("field open is no array");
    std::vector<ui::ScreenRect> open;
    open.reserve(openField->size());
    for (const JsonValue& window : *openField)
        open.push_back(rectOf(window, "open"));
    const ui::ScreenRect area = rectOf(field(request, "area"), "area");
    const int width = integerField(request, "width");
    const int height = integerField(request, "height");
    outcome.place = ui::placeBeside(main, open, area, width, height);
}

void WebSession::type(const Request& request, Outcome&) {
    // Two kinds share this op, so the control is fetched by their common base and cast once its
    // kind is known.
    auto& typed = control<ui::Control>(request, {ui::ControlKind::Edit, ui::ControlKind::List});
    const std::string& text = textField(request, "text");
    if (typed.kind() == ui::ControlKind::Edit) {
        auto& edit = static_cast<ui::EditField&>(typed);
        if (edit.readOnly())
            throw RequestRefused(m_names.at(&edit) + " is read-only");
        // The lambda refers to local variables, here and in the handlers below, so perform must
        // run it before returning and may not keep it.
        m_app->perform([&] { edit.userSetText(text); });
        return;
    }
    // Only the main window's lists take a typed text, and not the one only picked from.
    const ui::Placement* placement = ui::mainWindowPlacement(typed.name());
    // Compares addresses, not just names: a list in another window may bear the same name as one
    // in the main window.
    if (m_app->Form1.find(typed.name()) != &typed || placement == nullptr ||
        placement->look.pickOnly)
        throw RequestRefused("list " + m_names.at(&typed) + " is only picked from");
    auto& list = static_cast<ui::ListBox&>(typed);
    m_app->perform([&] { list.userType(text); });
}

void WebSession::exit(const Request& request, Outcome& outcome) {
    // Any reach, since the field may have been hidden or disabled by the time the focus leaves it.
    auto& edit = control<ui::EditField>(request, {ui::ControlKind::Edit}, Reach::Any);
    bool unreadable = false;
    m_app->perform([&] {
        try {
            edit.exit();
        } catch (const ui::ConvertError&) {
            // The exception goes on to perform, so the flag is what tells the code below that the
            // text did not read.
            unreadable = true;
            throw;
        }
    });
    // A text that does not read: the focus goes back to the field, so that the user corrects it
    // there; left elsewhere, the next field's exit would read it again and show a second box.
    if (unreadable && edit.isShowing() && edit.enabled())
        outcome.refocus = m_names.at(&edit);
}

void WebSession::pick(const Request& request, Outcome&) {
    auto& list = control<ui::ListBox>(request, {ui::ControlKind::List});
    const int index = integerField(request, "index");
    // Checked before perform, so an index the list does not hold reaches no handler of the
    // program.
    if (!list.holds(index))
        throw RequestRefused("index out of range");
    m_app->perform([&] { list.userPick(index); });
}

void WebSession::spin(const Request& request, Outcome&) {
    auto& button = control<ui::SpinButton>(request, {ui::ControlKind::Spin});
    // The request carries the new position itself, not a step up or down.
    const int position = integerField(request, "position");
    m_app->perform([&] { button.setPosition(position); });
}

void WebSession::check(const Request& request, Outcome&) {
    auto& box = control<ui::CheckBox>(request, {ui::ControlKind::CheckBox});
    // The page sends the state it wants, not a toggle, so the same request sent twice asks for the
    // same state.
    const bool checked = booleanField(request, "checked");
    m_app->perform([&] { box.setChecked(checked); });
}

void WebSession::click(const Request& request, Outcome&) {
    // Both kinds are handled as ui::Button, whose click() is all that is needed here.
    auto& button =
        control<ui::Button>(request, {ui::ControlKind::Button, ui::ControlKind::SpeedButton});
    m_app->perform([&] { button.click(); });
}

void WebSession::imageClick(const Request& request, Outcome&) {
    auto& image = control<ui::Image>(request, {ui::ControlKind::Image});
    const int x = integerField(request, "x");
    const int y = integerField(request, "y");
    m_app->perform([&] { image.userClick(x, y); });
}

void WebSession::gridSelect(const Request& request, Outcome&) {
    auto& grid = control<ui::StringGrid>(request, {ui::ControlKind::Grid});
    const int row = integerField(request, "row");
    // Rows count from 0: with 5 rows 0 to 4 pass, and an empty grid refuses every row. The size is
    // cast so that the comparison is between signed numbers.
    if (row < 0 || row >= static_cast<int>(grid.rows().size()))
        throw RequestRefused("row out of range");
    m_app->perform([&] { grid.userSelect(row); });
}

void WebSession::activate(const Request& request, Outcome&) {
    ui::Form& form = window(request);
    m_app->perform([&] { form.activate(); });
}

void WebSession::hide(const Request& request, Outcome&) {
    ui::Form& form = window(request);
    // The main window has a way of its own to close, which can leave a question waiting for an
    // answer.
    if (&form == &m_app->Form1)
        throw RequestRefused("the main window closes with op close");
    m_app->perform([&] { form.hide(); });
}

// A closed planning window filled as its opening fills it, which the page lays out while it is
// idle: its first opening then only shows it. Other windows have nothing to fill beforehand.
void WebSession::prepare(const Request& request, Outcome& outcome) {
    const ui::Form& form = window(request);
    app::Application& app = *m_app;
    // Pairs each window that can be filled ahead with the call that fills it; the window is
    // recognised by its address. A new window of this sort needs a line here, or prepare does
    // nothing for it and the response has no "fills".
    const std::pair<const ui::Form*, std::function<void()>> windows[] = {
        {&app.FormPlan, [&app] { app.plan.prepare(); }},
        {&app.FormFit, [&app] { app.fit.prepare(); }},
        {&app.FormWhy, [&app] { app.why.prepare(); }},
        {&app.FormStadium, [&app] { app.stadium.prepare(); }},
        {&app.FormReview, [&app] { app.review.prepare(); }},
    };
    for (const auto& [planning, fill] : windows) {
        if (planning != &form)
            continue;
        // Set for an open window too: it tells the page that this window is of the kind that gets
        // filled. The filling itself is left out then, as the window is already in use.
        outcome.fills = true;
        if (!form.visible())
            m_app->perform(fill);
    }
}

// The season report "HTML" would show now, which the page lays out behind the frame that shows
// the last one: the press then only swaps the two. Not a user event: nothing follows it, and
// where the walk would put up a box the press is left to put it up.
void WebSession::previewReport(const Request&, Outcome& outcome) {
    std::optional<std::string> page = m_app->reports.previewReport();
    // Taking the boxes also removes them, so one put up by the preview is not shown in this
    // response. Its presence alone is enough to drop the page.
    if (!m_platform.takeBoxes().empty())
        page.reset();
    // The report comes in code page 1251, while the response's texts are UTF-8.
    if (page)
        outcome.report = ui::fromCp1251(*page);
}

void WebSession::resize(const Request& request, Outcome&) {
    ui::Form& form = window(request);
    const int width = integerField(request, "width");
    const int height = integerField(request, "height");
    if (width <= 0 || height <= 0)
        throw RequestRefused("a picture's size is positive");
    ui::Image* image = nullptr;
    // Takes the first picture in the order of the form's controls; later ones are passed over.
    for (ui::Control* control : form.controls())
        if (image == nullptr && control->kind() == ui::ControlKind::Image)
            image = static_cast<ui::Image*>(control);
    if (image == nullptr)
        throw RequestRefused("window " + form.name() + " has no picture");
    // An unchanged size ends here, so nothing is drawn again for it.
    if (image->width() == width && image->height() == height)
        return;
    // The scales follow the picture's size: a new size draws the chart anew. A closed window,
    // which the page lays out before it first opens, only takes the size: it draws at its next
    // showing, and the chart window's showing is what hands it a report's matches.
    m_app->perform([&] {
        // The size must be set before the activation, which draws by it.
        image->setSize(width, height);
        if (form.visible())
            form.activate();
    });
}

void WebSession::close(const Request&, Outcome&) {
    // If this leaves a question waiting, the same response carries it, and answerClose continues
    // from there.
    m_app->close();
}

void WebSession::answerFile(const Request& request, Outcome& outcome) {
    // Kept in a local variable, because answering clears the platform's pointer while the file
    // name is still read afterwards.
    ui::FileDialog* dialog = m_platform.pendingDialog();
    if (dialog == nullptr)
        throw RequestRefused("no file dialog is waiting");
    const bool confirmed = booleanField(request, "confirmed");
    const bool saving = dialog->mode() == ui::FileDialog::Mode::Save;
    // A cancelled dialog needs no path. The checks in this block throw before the dialog is
    // answered, so after a refusal it still waits and can be answered again.
    if (confirmed) {
        const std::string& path = textField(request, "path");
        if (path.empty())
            throw RequestRefused("a confirmed dialog names a file");
        // An index in the request wins; otherwise the type is looked up by the extension typed,
        // and one that matches none leaves the type as it was. This has to come before the file
        // name is set, because withSaveExtension reads the chosen type.
        if (const JsonValue* type = request.find("filterIndex")) {
            const std::optional<int> index = type->integer();
            if (!index)
                throw RequestRefused("field filterIndex is no whole number");
            dialog->setFilterIndex(*index);
        } else if (const int byName =
                       dialog->filterIndexOf(ui::textOf(ui::pathOf(path).extension()));
                   byName > 0) {
            dialog->setFilterIndex(byName);
        }
        dialog->setFileName(saving ? withSaveExtension(*dialog, path) : path);
    }
    // The continuation runs in here, so the dialog must already hold its file name and type.
    m_app->perform([&] { m_platform.answerDialog(confirmed); });
    if (confirmed && saving) {
        const std::string saved = wholePath(dialog->fileName());
        // Goes by the folder and not by the answer: a save that failed, or that wrote the same
        // bytes again, offers no download.
        if (differs(m_before, snapshotFolder(m_folder), saved))
            outcome.downloads.push_back(saved);
    }
}

void WebSession::answerClose(const Request& request, Outcome&) {
    if (m_platform.pendingQuestion() == nullptr)
        throw RequestRefused("no question is waiting");
    const std::string& text = textField(request, "answer");
    // Only "yes" and "no" change this value. "cancel" keeps it, and any other text is refused
    // while the question still waits.
    ui::CloseAnswer answer = ui::CloseAnswer::Cancel;
    if (text == "yes")
        answer = ui::CloseAnswer::Yes;
    else if (text == "no")
        answer = ui::CloseAnswer::No;
    else if (text != "cancel")
        throw RequestRefused("answer is yes, no or cancel");
    m_app->perform([&] { m_platform.answerQuestion(answer); });
    // The question was the main window's close: a yes or no may have ended the program.
}

void WebSession::saveDraft(const Request&, Outcome&) {
    m_app->perform([this] {
        const fs::path path = ui::pathOf(draftPath());
        // With nothing unsaved an old draft is out of date, so it is removed. The error is
        // ignored, since often there is no draft to remove.
        if (!m_app->seasonFile.hasUnsavedChanges()) {
            std::error_code ignored;
            fs::remove(path, ignored);
            return;
        }
        const std::string reason =
            ui::writeFileAtomically(path, season::encodeSeason(m_app->Season));
        // An empty reason means the file was written. The error is thrown inside perform, on the
        // same path as the errors of the other handlers.
        if (!reason.empty())
            throw ui::UserError(season::unwritableFileMessage(ui::textOf(path), reason,
                                                              m_app->Form1.latinCaptions));
    });
}

void WebSession::restoreDraft(const Request&, Outcome&) {
    // The draft is read in here, so the removal must come after it.
    m_app->perform([this] { m_app->seasonFile.restoreUnsaved(draftPath()); });
    // Once taken, or found damaged, the draft is not offered again.
    std::error_code ignored;
    fs::remove(ui::pathOf(draftPath()), ignored);
}

// Describes the main window alone. Its controls go by their bare names, which are also the names
// they have in m_byName, so the page can match them with the states it receives.
void WebSession::writeLayout(JsonWriter& out) {
    ui::TForm1& form = m_app->Form1;
    out.key("layout").beginObject();
    out.key("window")
        .beginObject()
        .member("name", form.name())
        .member("clientWidth", ui::clientWidth(form))
        .member("clientHeight", ui::clientHeight(form))
        .endObject();
    out.member("windowGap", ui::kWindowGap);
    out.key("controls").beginArray();
    for (const ui::PlacedControl& placed : ui::mainWindowLayout(form)) {
        const ui::Box& box = placed.placement->box;
        const ui::Look& look = placed.placement->look;
        out.beginObject()
            .member("name", placed.control->name())
            .member("kind", kindName(placed.control->kind()))
            .member("parent", placed.parent->name())
            .member("x", box.x)
            .member("y", box.y)
            .member("width", box.width)
            .member("height", box.height)
            .member("bold", look.font.bold)
            .member("underline", look.font.underline)
            .member("pixelSize", look.font.pixelSize)
            .member("titleBarText", look.titleBarText)
            .member("readableWhenDisabled", look.readableWhenDisabled)
            .member("pickOnly", look.pickOnly)
            .endObject();
    }
    out.endArray();
    out.endObject();
}

// Uses the names from m_names, with the window's prefix, so that they agree with those in
// "changed".
void WebSession::writeWindows(JsonWriter& out) {
    out.key("windows").beginObject();
    for (ui::Form* form : m_app->forms()) {
        out.key(form->name()).beginArray();
        for (const ui::Control* control : form->controls())
            out.string(m_names.at(control));
        out.endArray();
    }
    out.endObject();
}

// Both keys are written each time, with null where nothing waits, so the page can tell an answered
// dialog from one still open.
void WebSession::writePending(JsonWriter& out) {
    out.key("dialog");
    if (const ui::FileDialog* dialog = m_platform.pendingDialog()) {
        out.beginObject()
            .member("control", m_names.at(dialog))
            .member("mode", dialog->mode() == ui::FileDialog::Mode::Open ? "open" : "save")
            .member("title", dialog->title())
            .member("filter", dialog->filter())
            .member("filterIndex", dialog->filterIndex())
            .member("defaultExt", dialog->defaultExt())
            .member("initialDir", dialog->initialDir())
            .member("fileName", dialog->fileName());
        // Still inside the dialog's object; the array and the object are closed together below.
        out.key("types").beginArray();
        for (const ui::FileDialog::FilterEntry& entry : dialog->filterEntries())
            out.beginObject()
                .member("description", entry.description)
                .member("extension", entry.extension)
                .endObject();
        out.endArray().endObject();
    } else {
        out.null();
    }
    out.key("question");
    if (const std::string* question = m_platform.pendingQuestion())
        out.beginObject().member("text", *question).endObject();
    else
        out.null();
}

// Writes the response and uses up what has gathered since the last one, so it runs once per
// request, after the handler. The parts an op has to ask for, such as the layout or a report, are
// written only when the Outcome holds them.
std::string WebSession::respond(const Outcome& outcome) {
    JsonWriter out;
    out.beginObject().member("ok", true);
    out.key("changed").beginArray();
    if (outcome.everything) {
        for (ui::Form* form : m_app->forms()) {
            writeControlState(out, *form, m_names.at(form));
            for (const ui::Control* control : form->controls())
                writeControlState(out, *control, m_names.at(control));
        }
    } else {
        for (const ui::Control* control : m_changed)
            writeControlState(out, *control, m_names.at(control));
    }
    out.endArray();
    // Cleared after a full state as well, since that already covered the changes. List and set
    // must be emptied together: a control left in the set alone would never be reported again.
    m_changed.clear();
    m_changedSet.clear();

    out.key("boxes").beginArray();
    for (const Box& box : m_platform.takeBoxes())
        out.beginObject()
            .member("kind", box.kind == Box::Kind::Error ? "error" : "message")
            .member("title", box.title)
            .member("text", box.text)
            .endObject();
    out.endArray();
    writePending(out);
    out.key("downloads").beginArray();
    for (const std::string& path : outcome.downloads)
        out.string(path);
    out.endArray();
    // Without watchFiles the second snapshot is not taken at all, which spares reading the whole
    // folder for ops that only look.
    out.member("filesChanged", outcome.watchFiles && snapshotFolder(m_folder) != m_before)
        .member("modified", m_app->seasonFile.hasUnsavedChanges())
        .member("finished", m_app->finished())
        .member("exitStatus", m_app->exitStatus())
        .member("latin", m_app->Form1.latinCaptions);
    out.key("refocus");
    // No handler stores an empty name, so empty stands for no wish to move the focus.
    if (outcome.refocus.empty())
        out.null();
    else
        out.string(outcome.refocus);
    if (outcome.layout)
        writeLayout(out);
    if (outcome.everything)
        writeWindows(out);
    if (outcome.fills)
        out.member("fills", true);
    if (outcome.report)
        out.key("report")
            .beginObject()
            .member("control", m_names.at(&m_app->Form2.CppWebBrowser1))
            .member("page", *outcome.report)
            .endObject();
    if (outcome.place)
        out.key("place")
            .beginObject()
            .member("left", outcome.place->left)
            .member("top", outcome.place->top)
            .endObject();
    out.endObject();
    return out.text();
}

}  // namespace zolta::web
