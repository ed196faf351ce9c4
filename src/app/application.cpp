/*
 * Builds the program's windows, season and handlers, and runs user actions through one event
 * boundary. The handlers are constructed over the same forms and season and then wired to events.
 * Starting and closing both go through perform, which runs the action, then the end-of-event
 * actions, then the after-event callback.
 */
#include "app/application.h"

#include "app/event_boundary.h"
#include "app/wiring.h"
#include "season/deferred_error.h"

namespace zolta::app {

// Members are initialised in the header's declaration order, so the forms, Season and ChartPoints
// exist before the handlers that receive them.
Application::Application(ui::Platform& platform)
    : forecast(Form1, Season.CorrectionConstants),
      selection(Form1),
      strength(Form1),
      standing(Form1, Season.Division),
      priceCurve(Form1, Form3, forecast, Season.CurveShape, Season.CorrectionConstants,
                 Season.ShapeAnchors, Season.Anchors),
      matchEntry(Form1, Season, forecast, selection, standing, priceCurve),
      seasonFile(Form1, Season, platform, priceCurve, standing, matchEntry),
      reports(Form1, Form2, Season, platform, ChartPoints, forecast),
      chart(Form3, Season, priceCurve, ChartPoints),
      manual(Form4, platform),
      plan(FormPlan, Form1, Season, forecast, priceCurve, platform),
      fit(FormFit, Form1, Season, forecast, priceCurve),
      why(FormWhy, Form1, Season, forecast, priceCurve),
      stadium(FormStadium, Form1, Season, forecast, priceCurve),
      review(FormReview, Form1, Season, forecast, priceCurve),
      startupShutdown(Form1, Season, platform, seasonFile, manual),
      m_platform(platform) {
    wireEvents(*this);
}

void Application::start() {
    if (m_started)
        return;
    // Set before the windows are created, so a start called during their creation returns at once.
    m_started = true;
    // Each window is set up even when an earlier one's creation fails (a last season whose
    // restore is refused); the first failure is shown once, after the last window.
    perform([this] {
        season::DeferredErrorOf<std::exception> errors;
        errors.run([this] { startupShutdown.FormCreate(); });
        errors.run([this] { reports.Form2Create(); });
        errors.run([this] { chart.FormCreate(); });
        errors.run([this] { manual.FormCreate(); });
        errors.run([this] { plan.FormCreate(); });
        errors.run([this] { fit.FormCreate(); });
        errors.run([this] { why.FormCreate(); });
        errors.run([this] { stadium.FormCreate(); });
        errors.run([this] { review.FormCreate(); });
        errors.rethrow();
    });
}

bool Application::close() {
    if (m_finished)
        return true;
    perform([this] {
        // The callback captures only this and no local, so it can still run after close has
        // returned false.
        startupShutdown.FormCloseQuery([this](bool mayClose) {
            if (!mayClose)
                return;
            m_exitStatus = startupShutdown.FormDestroy();
            m_finished = true;
        });
    });
    return m_finished;
}

void Application::perform(const std::function<void()>& action) {
    ++m_depth;
    runGuarded(action);
    // A perform called inside an action runs at depth 2 and leaves these to the outermost call.
    if (m_depth == 1 && !m_finished)
        for (const std::function<void()>& atEnd : m_eventEnd)
            runGuarded(atEnd);
    // Lowered only now, so a perform made by an end action counts as nested and starts no second
    // round.
    --m_depth;
    if (m_depth == 0 && m_afterEvent)
        m_afterEvent();
}

void Application::runGuarded(const std::function<void()>& action) {
    runShowingErrors(m_platform, action);
}

}  // namespace zolta::app
