#pragma once
// The program as the browser page drives it: one request in, run as the user's event, and one
// response out with every control the request changed, the boxes it showed and the dialog or
// question it now waits on.

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/application.h"
#include "ui/controls.h"
#include "ui/window_placement.h"
#include "web/folder_snapshot.h"
#include "web/json.h"
#include "web/web_platform.h"

namespace zolta::web {

class WebSession : public ui::StateObserver {
public:
    WebSession();
    ~WebSession() override;
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;

    // The request's JSON text in, the response's JSON text out; a request that is no JSON or
    // names what does not exist is refused with {"ok":false,"error":...}.
    std::string act(std::string_view requestText);

    void controlChanged(ui::Control& control) override;

    app::Application& application() { return *m_app; }

private:
    // What a request's handler leaves for the response beyond the changed controls.
    struct Outcome {
        std::string refocus;
        std::vector<std::string> downloads;
        bool layout = false;                   // the main window's layout table
        bool everything = false;               // every control, and each window's list of them
        bool watchFiles = false;               // whether a file of the folder may have changed
        std::optional<ui::ScreenPoint> place;  // where a new window opens
        std::optional<std::string> report;     // the season report's page, as text
        bool fills = false;                    // the window asked to prepare is one it fills
    };
    using Request = JsonValue;
    using Handle = void (WebSession::*)(const Request&, Outcome&);

    static const std::unordered_map<std::string_view, Handle>& handlers();

    void start(const Request& request, Outcome& outcome);
    void layout(const Request& request, Outcome& outcome);
    void state(const Request& request, Outcome& outcome);
    void place(const Request& request, Outcome& outcome);
    void type(const Request& request, Outcome& outcome);
    void exit(const Request& request, Outcome& outcome);
    void pick(const Request& request, Outcome& outcome);
    void spin(const Request& request, Outcome& outcome);
    void check(const Request& request, Outcome& outcome);
    void click(const Request& request, Outcome& outcome);
    void imageClick(const Request& request, Outcome& outcome);
    void gridSelect(const Request& request, Outcome& outcome);
    void activate(const Request& request, Outcome& outcome);
    void hide(const Request& request, Outcome& outcome);
    void resize(const Request& request, Outcome& outcome);
    void prepare(const Request& request, Outcome& outcome);
    void previewReport(const Request& request, Outcome& outcome);
    void close(const Request& request, Outcome& outcome);
    void answerFile(const Request& request, Outcome& outcome);
    void answerClose(const Request& request, Outcome& outcome);
    void saveDraft(const Request& request, Outcome& outcome);
    void restoreDraft(const Request& request, Outcome& outcome);

    // The control a request names (WINDOW-CONTROL, or a main-window control by its name alone)
    // as the kind it must be; a refusal otherwise.
    enum class Reach { Usable, Any };
    template <class Kind>
    Kind& control(const Request& request, std::initializer_list<ui::ControlKind> kinds,
                  Reach reach = Reach::Usable);
    ui::Form& window(const Request& request);
    void observe(ui::Control& control, ui::Form& window, std::string name);
    std::string draftPath() const;

    std::string respond(const Outcome& outcome);
    void writeLayout(JsonWriter& out);
    void writeWindows(JsonWriter& out);
    void writePending(JsonWriter& out);

    WebPlatform m_platform;
    std::unique_ptr<app::Application> m_app;
    std::unordered_map<const ui::Control*, std::string> m_names;
    std::unordered_map<std::string, ui::Control*> m_byName;
    std::unordered_map<const ui::Control*, ui::Form*> m_windows;
    std::vector<ui::Control*> m_changed;
    std::unordered_set<const ui::Control*> m_changedSet;
    std::filesystem::path m_folder;  // the current directory since the start
    // The folder's files as the present request found them.
    FolderSnapshot m_before;
    bool m_started = false;
};

}  // namespace zolta::web
