#include "ui/secondary_windows.h"

namespace zolta::ui {

// Secondary windows are created hidden; their own creation handlers place them.
TForm2::TForm2()
    : Form("Form2", "Домашние матчи команды...", 562, 640), CppWebBrowser1("CppWebBrowser1") {
    setVisible(false);
    registerControl(CppWebBrowser1);
}

TForm3::TForm3()
    : Form("Form3", "Зависимость коэфф. К4 (цена) от цены билета...", 535, 375),
      Image1("Image1", 527, 341) {
    setVisible(false);
    setTitleButtons(false, false);
    registerControl(Image1);
}

TForm4::TForm4()
    : Form("Form4", "Руководство пользователя...", 356, 698), CppWebBrowser1("CppWebBrowser1") {
    setVisible(false);
    registerControl(CppWebBrowser1);
}

TFormPlan::TFormPlan()
    : Form("FormPlan", "Подбор цены билета", 720, 760),
      priceTable("priceTable"),
      rangeLabel("rangeLabel"),
      chart("chart", 700, 300),
      exportButton("exportButton", "Сохранить в CSV…"),
      exportDialog("exportDialog", FileDialog::Mode::Save, "таблица CSV|*.csv", "csv") {
    setVisible(false);
    setTitleButtons(true, false);
    for (Control* control : std::initializer_list<Control*>{&priceTable, &rangeLabel, &chart,
                                                            &exportButton, &exportDialog})
        registerControl(*control);
}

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
      checkList("checkList") {
    setVisible(false);
    setTitleButtons(true, false);
    for (Control* control : std::initializer_list<Control*>{
             &plainLine, &ApplyPlain, &censoredLine, &ApplyCensored, &chartLabel, &chartConstant,
             &chart, &checkLabel, &checkList})
        registerControl(*control);
}

}  // namespace zolta::ui
