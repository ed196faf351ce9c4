#pragma once
// The whole program without a front-end: the windows, the one season, every handler object
// and the event boundary through which each user action runs to completion.

#include <functional>
#include <vector>

#include "app/startup_shutdown.h"
#include "model/forecast_handlers.h"
#include "model/price_curve_handlers.h"
#include "model/selection_handlers.h"
#include "model/standing_handlers.h"
#include "model/strength_handlers.h"
#include "planning/fit/fit_window.h"
#include "planning/price/plan_window.h"
#include "planning/review/review_window.h"
#include "planning/stadium/stadium_window.h"
#include "planning/why/why_window.h"
#include "reports/chart_points.h"
#include "reports/chart_window.h"
#include "reports/manual_window.h"
#include "reports/report_handlers.h"
#include "season/match_entry_handlers.h"
#include "season/season_data.h"
#include "season/season_file_handlers.h"
#include "ui/form1_controls.h"
#include "ui/platform.h"
#include "ui/secondary_windows.h"

namespace zolta::app {

class Application {
public:
    explicit Application(ui::Platform& platform);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Creates the windows in their order: Form1 (its creation runs the start-up sequence),
    // Form2, Form3, Form4 (whose creation writes the manual), FormPlan, FormFit, FormWhy,
    // FormStadium, FormReview; each also after an earlier one failed, whose error is then shown
    // once.
    void start();
    // The user closes the main window. Asks about unsaved changes; true when the program ended.
    // A question answered later ends it then (finished()), when the answer allows.
    bool close();
    bool finished() const { return m_finished; }
    int exitStatus() const { return m_exitStatus; }

    // Runs one user event to completion. Conversion errors and refusals reach the user as an
    // error box; what runs at the event's end (onEventEnd) then runs in the order registered,
    // each with its own error box; the after-event callback then runs once (the front-end
    // repaints there).
    void perform(const std::function<void()>& action);
    // Registers what runs at the end of each outermost event, after everything it changed.
    void onEventEnd(std::function<void()> action) { m_eventEnd.push_back(std::move(action)); }
    void setAfterEvent(std::function<void()> afterEvent) { m_afterEvent = std::move(afterEvent); }

    ui::Platform& platform() { return m_platform; }
    std::vector<ui::Form*> forms() {
        return {&Form1,   &Form2,   &Form3,       &Form4,     &FormPlan,
                &FormFit, &FormWhy, &FormStadium, &FormReview};
    }

    // The windows and the season, named as the handlers know them.
    ui::TForm1 Form1;
    ui::TForm2 Form2;
    ui::TForm3 Form3;
    ui::TForm4 Form4;
    ui::TFormPlan FormPlan;
    ui::TFormFit FormFit;
    ui::TFormWhy FormWhy;
    ui::TFormStadium FormStadium;
    ui::TFormReview FormReview;
    season::SeasonData Season;
    reports::ChartPointList ChartPoints{};

    model::ForecastHandlers forecast;
    model::SelectionHandlers selection;
    model::StrengthHandlers strength;
    model::StandingHandlers standing;
    model::PriceCurveHandlers priceCurve;
    season::MatchEntryHandlers matchEntry;
    season::SeasonFileHandlers seasonFile;
    reports::ReportHandlers reports;
    reports::ChartWindow chart;
    reports::ManualWindow manual;
    planning::PlanWindow plan;
    planning::FitWindow fit;
    planning::WhyWindow why;
    planning::StadiumWindow stadium;
    planning::ReviewWindow review;
    StartupShutdown startupShutdown;

private:
    void runGuarded(const std::function<void()>& action);

    ui::Platform& m_platform;
    std::function<void()> m_afterEvent;
    std::vector<std::function<void()>> m_eventEnd;
    int m_depth = 0;
    bool m_started = false;
    bool m_finished = false;
    int m_exitStatus = 0;
};

}  // namespace zolta::app
