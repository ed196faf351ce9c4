/*
 * Builds the secondary windows as hidden forms with their captions, starting sizes, controls and
 * column formats, and leaves filling them with data to other code. Each constructor works in the
 * same order: the form and its controls are built in the initializer list, then the body hides the
 * window and hands each control to registerControl. The windows share no state here. Only the
 * stadium window takes list items from elsewhere, through stadiumItems().
 */
#include "ui/secondary_windows.h"

#include "ui/form1_controls.h"
#include "ui/shown_figures.h"
#include "ui/ticket_lists.h"

namespace zolta::ui {

using enum FigureStyle;

// Secondary windows are created hidden; their own creation handlers place them.
TForm2::TForm2()
    : Form("Form2", "Домашние матчи команды...", 562, 640), CppWebBrowser1("CppWebBrowser1") {
    setVisible(false);
    registerControl(CppWebBrowser1);
}

// The picture is smaller than the form by 535 - 527 = 8 across and 375 - 341 = 34 down, so a
// change to one size needs the same change to the other.
TForm3::TForm3()
    : Form("Form3", "Зависимость коэфф. К4 (цена) от цены билета...", 535, 375),
      Image1("Image1", 527, 341) {
    setVisible(false);
    setTitleButtons(false, false);
    registerControl(Image1);
}

// The view has the same name string as the one in TForm2, so a control's name is unique only
// within its form.
TForm4::TForm4()
    : Form("Form4", "Руководство пользователя...", 356, 698), CppWebBrowser1("CppWebBrowser1") {
    setVisible(false);
    registerControl(CppWebBrowser1);
}

// Styles go to columns by position: the second, ThreeDecimals, formats K4, and the ninth, AsIs,
// the marks. A column added in the middle needs its style at the same place, or the later ones
// shift. The dialog's filter pairs a description with a mask, and the default extension belongs to
// the first pair.
TFormPlan::TFormPlan()
    : Form("FormPlan", "Подбор цены билета", 720, 760),
      // Price, K4, forecast, expected, % of the seats, income, low and high income, marks, the
      // expected and the cautious income.
      priceTable("priceTable", {AsIs, ThreeDecimals, Grouped, Grouped, AsIs, Grouped, Grouped,
                                Grouped, AsIs, Grouped, Grouped}),
      rangeLabel("rangeLabel"),
      chart("chart", 700, 300),
      exportButton("exportButton", "Сохранить…"),
      statusLabel("statusLabel"),
      exportDialog("exportDialog", FileDialog::Mode::Save, "книга Excel|*.xlsx|таблица CSV|*.csv",
                   "xlsx") {
    setVisible(false);
    setTitleButtons(true, false);
    // The list type is spelled out because the addresses have different types and a bare braced
    // list would not compile. The file dialog is registered along with the visible controls.
    for (Control* control : std::initializer_list<Control*>{
             &priceTable, &rangeLabel, &chart, &exportButton, &statusLabel, &exportDialog})
        registerControl(*control);
}

// Both match lists start empty, with -1 for no selection, so code that reads the choice must allow
// for none.
TFormWhy::TFormWhy()
    : Form("FormWhy", "Почему изменилась посещаемость", 660, 800),
      matchALabel("matchALabel", "Матч A:"),
      MatchA("MatchA", {}, -1),
      matchBLabel("matchBLabel", "Матч B:"),
      MatchB("MatchB", {}, -1),
      // Factor, both values, the logarithm, the spectators.
      factorTable("factorTable", {AsIs, ThreeDecimals, ThreeDecimals, ThreeDecimals, Grouped}),
      splitLabel("splitLabel", {}, FiguresInText),
      chart("chart", 640, 240),
      realLabel("realLabel", {}, FiguresInText),
      unexplainedLabel("unexplainedLabel") {
    setVisible(false);
    setTitleButtons(true, false);
    for (Control* control :
         std::initializer_list<Control*>{&matchALabel, &MatchA, &matchBLabel, &MatchB, &factorTable,
                                         &splitLabel, &chart, &realLabel, &unexplainedLabel})
        registerControl(*control);
}

// The size list is filled at construction and starts on its first entry, index 0.
TFormStadium::TFormStadium()
    : Form("FormStadium", "Если бы стадион был другим", 720, 640),
      sizeLabel("sizeLabel", "Размер стадиона:"),
      Size("Size", stadiumItems(), 0),
      // Match, its stadium, both forecasts, the attendance capped, both incomes, the full house.
      matchTable("matchTable", {AsIs, AsIs, Grouped, Grouped, Grouped, Grouped, Grouped, AsIs}),
      totalLabel("totalLabel", {}, FiguresInText),
      chart("chart", 700, 240) {
    setVisible(false);
    setTitleButtons(true, false);
    for (Control* control :
         std::initializer_list<Control*>{&sizeLabel, &Size, &matchTable, &totalLabel, &chart})
        registerControl(*control);
}

// Ten styles for ten columns; both prices stay AsIs while the incomes are Grouped.
TFormReview::TFormReview()
    : Form("FormReview", "Разбор сезона", 720, 640),
      // Match, price, crowd, income, best price, best income, money left, sold out, the planner's
      // price and income.
      reviewTable("reviewTable",
                  {AsIs, AsIs, Grouped, Grouped, AsIs, Grouped, Grouped, AsIs, AsIs, Grouped}),
      totalLabel("totalLabel", {}, FiguresInText),
      accuracyLabel("accuracyLabel"),
      chart("chart", 700, 240) {
    setVisible(false);
    setTitleButtons(true, false);
    for (Control* control :
         std::initializer_list<Control*>{&reviewTable, &totalLabel, &accuracyLabel, &chart})
        registerControl(*control);
}

// Index 1 counts from zero, so the chart list starts on the plain fit, not on the present
// constant.
TFormFit::TFormFit()
    : Form("FormFit", "Подбор константы", 600, 680),
      plainLine("plainLine"),
      ApplyPlain("ApplyPlain", "Применить"),
      censoredLine("censoredLine"),
      ApplyCensored("ApplyCensored", "Применить"),
      chartLabel("chartLabel", "График:"),
      chartConstant("chartConstant",
                    {"при текущей константе", "при простом подборе", "при подборе с аншлагами"}, 1),
      chart("chart", 560, 300),
      checkLabel("checkLabel"),
      checkList("checkList", {AsIs, FiguresInText}) {
    setVisible(false);
    setTitleButtons(true, false);
    // A control added to the class must be added here too, as nothing else in this constructor
    // registers it.
    for (Control* control : std::initializer_list<Control*>{
             &plainLine, &ApplyPlain, &censoredLine, &ApplyCensored, &chartLabel, &chartConstant,
             &chart, &checkLabel, &checkList})
        registerControl(*control);
}

}  // namespace zolta::ui
