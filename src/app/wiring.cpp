/*
 * Connects the controls of the windows to the handlers that react to them. wireModelEvents covers
 * the fields behind the forecast and needs only the form and four handler groups, so it can be
 * used without an Application; wireEvents calls it and then adds the buttons, the price curve,
 * match entry and the other windows. The connections hold references into the handler objects,
 * which must therefore live as long as the controls can raise events. Handlers get no word of
 * which control called them, even where several controls share one.
 */
#include "app/wiring.h"

#include "app/application.h"
#include "model/factor_table.h"

namespace zolta::app {

// In each function one row per control and event, sorted by control name.
void wireModelEvents(ui::TForm1& form, model::ForecastHandlers& forecast,
                     model::SelectionHandlers& selection, model::StrengthHandlers& strength,
                     model::StandingHandlers& standing) {
    // A lambda that captures a reference parameter by reference is bound to the caller's object,
    // so it stays valid after this function returns. The loop counter slot further down is a local
    // variable and is copied for that reason: a reference to it would dangle once the loop is
    // over.
    ui::TForm1& f = form;

    f.ComboBox1.onChange([&selection] { selection.ComboBox1Change(); });
    f.ComboBox10.onChange([&selection] { selection.ComboBox10Change(); });
    f.ComboBox11.onChange([&selection] { selection.ComboBox11Change(); });
    f.ComboBox12.onChange([&selection] { selection.ComboBox12Change(); });
    // ComboBox121 shares the handler of ComboBox12; the repeated name is intended by the code's
    // table, not a second ComboBox121 handler.
    f.ComboBox121.onChange([&selection] { selection.ComboBox12Change(); });
    f.ComboBox17.onChange([&standing] { standing.ComboBox17Change(); });
    // All lists of last results lead to one handler, so a list added to lastResultLists() is
    // connected without a change here.
    for (ui::ListBox* list : f.lastResultLists())
        list->onChange([&selection] { selection.ComboBox2_1Change(); });
    f.ComboBox5.onChange([&selection] { selection.ComboBox5Change(); });
    f.ComboBox6.onChange([&standing] { standing.ComboBox6Change(); });
    f.ComboBox7.onChange([&selection] { selection.ComboBox7Change(); });
    f.ComboBox8.onChange([&selection] { selection.ComboBox8Change(); });
    // The factor fields and Edit9, which shows the constant: the recalculation.
    for (std::size_t slot = 0; slot < model::kFactorFields.size(); ++slot)
        model::factorFieldAt(f, slot).onChange([&forecast, slot] { forecast.factorChanged(slot); });
    // Edit9 calls the recalculation directly, while the factor fields pass their slot so that the
    // handler knows which factor changed.
    f.Edit9.onChange([&forecast] { forecast.Edit1Change(); });
    f.Edit18.onExit([&strength] { strength.Edit18Exit(); });
    f.Edit19.onExit([&strength] { strength.Edit19Exit(); });
    f.Edit20.onExit([&strength] { strength.Edit20Exit(); });
    // Edit22, the forecast, has no handler: only the recalculation writes it, which runs
    // Edit27Change itself on its change.
    f.Edit25.onChange([&forecast] { forecast.Edit25Change(); });
    f.Edit27.onChange([&forecast] { forecast.Edit27Change(); });
    f.Edit31.onChange([&standing] { standing.Edit31Change(); });
    f.Edit32.onChange([&standing] { standing.Edit32Change(); });
    f.Edit34.onExit([&strength] { strength.Edit34Exit(); });
    // Edit35 shares the exit handler of Edit34, so a change to that handler affects both fields.
    f.Edit35.onExit([&strength] { strength.Edit34Exit(); });
}

void wireEvents(Application& app) {
    wireModelEvents(app.Form1, app.forecast, app.selection, app.strength, app.standing);

    ui::TForm1& f = app.Form1;
    // Short names for members of app: capturing them by reference binds to the members themselves,
    // not to these locals.
    auto& curve = app.priceCurve;
    auto& entry = app.matchEntry;
    auto& files = app.seasonFile;
    auto& reports = app.reports;

    f.Button1.onClick([&entry] { entry.Button1Click(); });
    f.Button2.onClick([&entry] { entry.Button2Click(); });
    f.Button3.onClick([&files] { files.Button3Click(); });
    f.Button4.onClick([&reports] { reports.Button4Click(); });
    f.Button5.onClick([&files] { files.Button5Click(); });
    f.Button6.onClick([&reports] { reports.Button6Click(); });
    f.ButtonFit.onClick([&app] { app.fit.ButtonFitClick(); });
    f.ButtonPlan.onClick([&app] { app.plan.ButtonPlanClick(); });
    f.ButtonWhy.onClick([&app] { app.why.ButtonWhyClick(); });
    f.ButtonStadium.onClick([&app] { app.stadium.ButtonStadiumClick(); });
    f.ButtonReview.onClick([&app] { app.review.ButtonReviewClick(); });
    f.ComboBox20.onChange([&curve] { curve.ComboBox20Change(); });
    f.ComboBox4.onChange([&curve] { curve.ComboBox4Change(); });
    f.Edit23.onChange([&entry] { entry.Edit23Change(); });
    f.Edit26.onChange([&entry] { entry.Edit26Change(); });
    f.Edit29.onExit([&curve] { curve.Edit29Exit(); });
    // Edit29 and Edit30 share one handler, as Edit34 and Edit35 do above.
    f.Edit30.onExit([&curve] { curve.Edit29Exit(); });
    f.SpeedButton1.onClick([&app] { app.manual.SpeedButton1Click(); });

    // The chart window is tied to its activation and registers no follow() at the end of an event,
    // unlike the five windows below.
    app.Form3.onActivate([&app] { app.chart.FormActivate(); });
    app.FormFit.ApplyCensored.onClick([&app] { app.fit.applyCensoredClicked(); });
    app.FormFit.ApplyPlain.onClick([&app] { app.fit.applyPlainClicked(); });
    app.FormFit.chart.onClick([&app] { app.fit.pointClicked(); });
    app.FormFit.chartConstant.onChange([&app] { app.fit.chartConstantChosen(); });
    app.FormFit.checkList.onSelect([&app] { app.fit.problemChosen(); });
    app.FormPlan.exportButton.onClick([&app] { app.plan.exportClicked(); });
    app.FormPlan.priceTable.onSelect([&app] { app.plan.rowChosen(); });
    // Both pickers run the same handler, which is not told whether A or B changed.
    app.FormWhy.MatchA.onChange([&app] { app.why.matchPicked(); });
    app.FormWhy.MatchB.onChange([&app] { app.why.matchPicked(); });
    app.FormStadium.Size.onChange([&app] { app.stadium.sizeChosen(); });

    // Once per event, after everything it changed: the planning windows read the main window
    // as the event left it, within the same repaint.
    app.onEventEnd([&app] { app.plan.follow(); });
    // A further window that should keep up with the main one needs its own registration here; a
    // click handler alone does not make it follow.
    app.onEventEnd([&app] { app.fit.follow(); });
    app.onEventEnd([&app] { app.why.follow(); });
    app.onEventEnd([&app] { app.stadium.follow(); });
    app.onEventEnd([&app] { app.review.follow(); });
}

}  // namespace zolta::app
