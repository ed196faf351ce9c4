/*
 * Builds the main window: the constructor creates the controls with their starting texts, lists
 * and choices, then sets hints, limits and starting states and puts some controls into three
 * panels. The controls are also registered with the base Form, whose controls() and find() see
 * only what was registered. The registered pointers and m_lastResultLists refer to members of the
 * form itself, so they hold only while it stays at the same address. tabOrder() returns a
 * separate, hand-kept sequence, which has to agree with the tab stops switched off in the
 * constructor.
 */
#include "ui/form1_controls.h"

#include <string>

#include "ui/ticket_lists.h"

namespace zolta::ui {
namespace {

// Makes 4 * 16 = 64 entries with the second number running fastest: counted from zero, an entry is
// at (d - 1) * 16 + (n - 1), so "Д2-3м" is at 18. Code that turns a position back into the two
// numbers depends on this order.
std::vector<std::string> opponentSuccessItems() {
    std::vector<std::string> items;
    for (int d = 1; d <= 4; ++d)
        for (int n = 1; n <= 16; ++n)
            items.push_back("Д" + std::to_string(d) + "-" + std::to_string(n) + "м");
    return items;
}

// Highest level first, so position and level run in opposite directions: position = 8 - level.
// Level 8 is at 0 and level 0 at 8, which is why the constructor passes 8 to start these lists at
// level 0.
std::vector<std::string> levelItems() {
    std::vector<std::string> items;
    for (int level = 8; level >= 0; --level)
        items.push_back(std::to_string(level));
    return items;
}

// Shared by the five ComboBox2_x lists, which start at position 1, "Н". It is filled during the
// program's static initialisation, so a TForm1 that is itself a static object in another source
// file could be built before it and get empty lists.
const std::vector<std::string> kResultItems = {"В", "Н", "П"};

}  // namespace

// Members are initialised in the order the class declares them, whatever the order written here;
// this matters for the UpDown controls, which are given a reference to their Edit. The number
// after a list is a zero-based position in it: 6 in ComboBox10 is "4-4-2", 1 in ComboBox17 is
// "Неизменился". Inserting an entry ahead of a starting choice therefore means changing the number
// too. Fractions in the starting texts are written with a decimal comma, as in "0,375".
TForm1::TForm1()
    : Form("Form1", "ЗОЛТА - вычисление цены билета.", 406, 698),
      Label34("Label34", "Текущий матч:"),
      Edit26("Edit26", "1"),
      UpDown1("UpDown1", Edit26, 1, 0, 1),
      CheckBox3("CheckBox3"),
      Label35("Label35", "Всего матчей:"),
      Label36("Label36", "L36"),
      Button5("Button5", "Загрузить"),
      SpeedButton1("SpeedButton1", "", ControlKind::SpeedButton),
      Label46("Label46", "Место в Ч."),
      Label47("Label47", "по СС-14:"),
      ComboBox6("ComboBox6", {"1й Дивизион.", "2й Дивизион.", "3й Дивизион.", "4й Дивизион."}, 0),
      Label27("Label27", "Label27"),
      Label48("Label48", "Label48"),
      Edit31("Edit31", "1"),
      UpDown2("UpDown2", Edit31, 1, 64, 1),
      Edit23("Edit23"),
      Edit18("Edit18", "0"),
      Edit34("Edit34", "0"),
      Edit32("Edit32", "1"),
      UpDown3("UpDown3", Edit32, 1, 64, 1),
      Edit24("Edit24", "Edit24"),
      Edit19("Edit19", "0"),
      Edit35("Edit35", "0"),
      Label19("Label19", "Label19"),
      Edit20("Edit20", "0"),
      ComboBox1("ComboBox1",
                {"Выигрыш", "Ничья", "Поражение", "Поражение (чисто)", "Ничья (чисто)",
                 "Поражение (без п.)", "Ничья (без п.)", "Выигрыш (ж.п.)", "Ничья (ж.п)"},
                1),
      Label20("Label20", "Label20"),
      Label21("Label21", "Label21"),
      ComboBox2_1("ComboBox2_1", kResultItems, 1),
      ComboBox2_2("ComboBox2_2", kResultItems, 1),
      ComboBox2_3("ComboBox2_3", kResultItems, 1),
      ComboBox2_4("ComboBox2_4", kResultItems, 1),
      ComboBox2_5("ComboBox2_5", kResultItems, 1),
      ComboBox3("ComboBox3", {"Ясно"}, 0),
      Label28("Label28", "Label28"),
      ComboBox4("ComboBox4", priceItems(), 20),
      Label22("Label22", "Label22"),
      ComboBox5(
          "ComboBox5",
          {"Чемпионаты стран", "Кубки стран ", "Суперкубки стран", "Летний Кубок", "ЛЧ - 1 квал.",
           "ЛЧ - 2 квал.",     "ЛЧ - 3 квал.", "ЛЧ - Группа",      "ЛЧ - 1/8",     "ЛЧ - 1/4",
           "ЛЧ - 1/2",         "ЛЧ - Финал",   "КВ - 1 квал.",     "КВ - 2 квал.", "КВ - 3 квал.",
           "КВ - Группа",      "КВ - 1/16",    "КВ - 1/8",         "КВ - 1/4",     "КВ - 1/2",
           "КВ - Финал",       "КК - 1/64",    "КК - 1/32",        "КК - 1/16",    "КК - 1/8",
           "КК - 1/4",         "КК - 1/2",     "КК - Финал"},
          0),
      Label29("Label29", "Label29"),
      ComboBox7("ComboBox7", opponentSuccessItems(), 0),
      Label18("Label18", "Label18"),
      ComboBox8("ComboBox8", stadiumItems(), 0),
      Label23("Label23", "Label23"),
      Edit25("Edit25", "0"),
      Label30("Label30", "Label30"),
      ComboBox10("ComboBox10",
                 {"3-2-5", "3-3-4", "3-4-3", "4-2-4", "4-3-3", "3-5-2", "4-4-2", "5-2-3", "3-6-1",
                  "4-5-1", "6-2-2", "5-3-2", "5-4-1", "6-3-1", "7-2-1"},
                 6),
      Label24("Label24", "Label24"),
      ComboBox11("ComboBox11", levelItems(), 8),
      Label25("Label25", "Label25"),
      ComboBox12("ComboBox12", levelItems(), 8),
      Label26("Label26", "Label26"),
      ComboBox121("ComboBox121", levelItems(), 8),
      ComboBox17("ComboBox17", {"Повышение (1кр)", "Неизменился", "Понижение", "Повышение (2кр)"},
                 1),
      Label31("Label31", "Label31"),
      Label41("Label41", "Label41"),
      Label37("Label37", "Label37"),
      Label32("Label32", "Label32"),
      Edit22("Edit22", "0"),
      Edit27("Edit27", "0"),
      Label33("Label33", "Label33"),
      Edit21("Edit21", "0"),
      Edit28("Edit28", "0"),
      Label38("Label38", "Коефф.:"),
      Label39("Label39", "0"),
      Panel1("Panel1"),
      Label1("Label1", "K1"),
      Edit1("Edit1", "1"),
      Label2("Label2", "K2"),
      Edit2("Edit2", "3"),
      Label3("Label3", "K3"),
      Edit3("Edit3", "1,32"),
      Label4("Label4", "K4"),
      Edit4("Edit4", "0,375"),
      Label5("Label5", "K5"),
      Edit5("Edit5", "1"),
      Label6("Label6", "K6"),
      Edit6("Edit6", "1"),
      Label7("Label7", "K7"),
      Edit7("Edit7", "1,2"),
      Label8("Label8", "K8"),
      Edit8("Edit8", "0,75"),
      Label9("Label9", "K9"),
      Edit9("Edit9", "0"),
      Label10("Label10", "K10"),
      Edit10("Edit10", "1"),
      Label11("Label11", "K11"),
      Edit11("Edit11", "1"),
      Label12("Label12", "K12"),
      Edit12("Edit12", "1"),
      Label13("Label13", "K13"),
      Edit13("Edit13", "1"),
      Label14("Label14", "K14"),
      Edit14("Edit14", "1"),
      Label15("Label15", "K15"),
      Edit15("Edit15", "1"),
      Label16("Label16", "K16"),
      Edit16("Edit16", "1"),
      Label17("Label17", "K17"),
      Edit17("Edit17", "1"),
      Edit33("Edit33", "1"),
      Edit36("Edit36", "1"),
      Edit39("Edit39", "1"),
      Panel2("Panel2"),
      ComboBox20("ComboBox20", {"Линейная", "Парабола", "Гипербола"}, 2),
      Label42("Label42", "Цена:"),
      Edit29("Edit29", "35"),
      Label43("Label43", "Коефф.:"),
      Edit30("Edit30", "0,493"),
      Panel3("Panel3"),
      CheckBox1("CheckBox1", "Таб.(расшир.)"),
      CheckBox2("CheckBox2", "без 120%"),
      Edit37("Edit37", "1"),
      Edit38("Edit38", "1"),
      Button6("Button6", "Ок"),
      Button2("Button2", "Применить"),
      Button1("Button1", "Добавить матч"),
      Button3("Button3", "Сохранить в файл"),
      Button4("Button4", "HTML"),
      ButtonPlan("ButtonPlan", "Подбор цены…"),
      ButtonFit("ButtonFit", "Подобрать…"),
      ButtonWhy("ButtonWhy", "Почему…"),
      ButtonStadium("ButtonStadium", "Стадион…"),
      ButtonReview("ButtonReview", "Разбор сезона…"),
      LabelPrice("LabelPrice"),
      Label40("Label40"),
      Label44("Label44"),
      Label45("Label45"),
      OpenDialog1("OpenDialog1", FileDialog::Mode::Open, "файл данных|*.kom"),
      SaveDialog1("SaveDialog1", FileDialog::Mode::Save, "файл данных|*.kom", "*.kom"),
      m_lastResultLists{&ComboBox2_1, &ComboBox2_2, &ComboBox2_3, &ComboBox2_4, &ComboBox2_5} {
    // Form starts with both title-bar buttons on; this keeps minimize and takes maximize away.
    setTitleButtons(true, false);
    // People type a price or a size as they write it: "45", "96000".
    ComboBox4.setNumberItems(true);
    ComboBox8.setNumberItems(true);
    // A forecast for a price other than the one typed is a warning.
    LabelPrice.setColour(Colour::Red);

    // Every control in screen order, so the front-end and the runner find them by name.
    for (Control* control : std::initializer_list<Control*>{
             &Label34,     &Edit26,        &UpDown1,     &CheckBox3,   &Label35,     &Label36,
             &Button5,     &SpeedButton1,  &Label46,     &Label47,     &ComboBox6,   &Label27,
             &Label48,     &Edit31,        &UpDown2,     &Edit23,      &Edit18,      &Edit34,
             &Edit32,      &UpDown3,       &Edit24,      &Edit19,      &Edit35,      &Label19,
             &Edit20,      &ComboBox1,     &Label20,     &Label21,     &ComboBox2_1, &ComboBox2_2,
             &ComboBox2_3, &ComboBox2_4,   &ComboBox2_5, &ComboBox3,   &Label28,     &ComboBox4,
             &Label22,     &ComboBox5,     &Label29,     &ComboBox7,   &Label18,     &ComboBox8,
             &Label23,     &Edit25,        &Label30,     &ComboBox10,  &Label24,     &ComboBox11,
             &Label25,     &ComboBox12,    &Label26,     &ComboBox121, &ComboBox17,  &Label31,
             &Label41,     &Label37,       &Label32,     &Edit22,      &Edit27,      &Label33,
             &Edit21,      &Edit28,        &Label38,     &Label39,     &Panel1,      &Label1,
             &Edit1,       &Label2,        &Edit2,       &Label3,      &Edit3,       &Label4,
             &Edit4,       &Label5,        &Edit5,       &Label6,      &Edit6,       &Label7,
             &Edit7,       &Label8,        &Edit8,       &Label9,      &Edit9,       &Label10,
             &Edit10,      &Label11,       &Edit11,      &Label12,     &Edit12,      &Label13,
             &Edit13,      &Label14,       &Edit14,      &Label15,     &Edit15,      &Label16,
             &Edit16,      &Label17,       &Edit17,      &Edit33,      &Edit36,      &Edit39,
             &Panel2,      &ComboBox20,    &Label42,     &Edit29,      &Label43,     &Edit30,
             &Panel3,      &CheckBox1,     &CheckBox2,   &Edit37,      &Edit38,      &Button6,
             &Button2,     &Button1,       &Button3,     &Button4,     &ButtonPlan,  &ButtonFit,
             &ButtonWhy,   &ButtonStadium, &LabelPrice,  &Label40,     &Label44,     &Label45,
             &OpenDialog1, &SaveDialog1})
        registerControl(*control);
    // The season review's button, the last of the planning buttons' column.
    registerControl(ButtonReview);

    OpenDialog1.setTitle("Открыть файл сезона");
    SaveDialog1.setTitle("Сохранить сезон");
    CheckBox3.setHint("Пропустить матч при расчете...");
    SpeedButton1.setHint("Помощь в работе с программой...");
    ComboBox1.setHint(
        "Если последний домашний матч сыгран на нейтральном поле, то берется результат "
        "предыдущего!!!");
    // These five hints count back from the previous match to the fifth, in the same order as
    // m_lastResultLists, so index 0 there is the most recent result and index 4 the oldest.
    // Reordering either one alone would put results under the wrong hint.
    ComboBox2_1.setHint("Предыдущий");
    ComboBox2_2.setHint("2й");
    ComboBox2_3.setHint("3й");
    ComboBox2_4.setHint("4й");
    ComboBox2_5.setHint("5й");
    // Names all fifteen formations of ComboBox10, without dashes and in exactly the reverse of the
    // list's order, in groups of 2, 3, 5, 3 and 2. The starting "4-4-2" is in the middle group as
    // 442. A formation added to the list needs its place here as well.
    ComboBox10.setHint(
        "СЗ: 721, 631   --   З: 541, 532, 622   --   Н: 451, 361, 523, 442, 352   --   А: 433, "
        "424, 343   --   СА: 334, 325");
    ComboBox121.setHint("Уровень Ф-К соперника");
    // The two match numbers go into Edit37 and Edit38, which share Panel3 with this button.
    Button6.setHint("Для сравнения двух матчей введите их порядковые номера и нажмите 'Ок'.");
    Button2.setHint(
        "После заполнения данных по новому матчу обязательно следует нажать на 'Добавить "
        "матч'!!!");
    ButtonPlan.setHint("Прогноз посещаемости и дохода сразу при каждой цене билета.");
    ButtonFit.setHint(
        "Подобрать поправочную константу по сыгранным матчам сезона и проверить сезон.");
    ButtonWhy.setHint("Почему посещаемость двух матчей разная: доля каждого коэффициента.");
    ButtonStadium.setHint("Что принес бы сезон на стадионе другого размера.");
    ButtonReview.setHint(
        "Что принес каждый матч, что мог принести и какую цену посоветовал бы планировщик.");

    // The hints for K1 to K17 sit on the labels rather than on the fields beside them. The ranges
    // they quote are plain text that nothing here ties to a calculation, so a changed formula
    // needs its hint edited by hand.
    Label1.setHint("Как сыгран последний домашний матч (0,8-1,2).");
    Label2.setHint("Результаты последних 5-ти игр (1,26-4,41).");
    Label3.setHint("Погода, когда ясно и тепло (сейчас) -1,32.");
    // The field's starting text, "0,375", is the value this hint gives for a price of 40.
    Label4.setHint("Зависимость от цены билета (2,4 при 10$, 0,375 при 40$).");
    Label5.setHint("Интерес к турниру (для чемпионатов - 1, для еврокубков больше).");
    Label6.setHint("Рандом (0,75-1,25).");
    Label7.setHint("Зависимость от выступлений соперника (0,56-1,2).");
    // A bigger stadium gives a smaller factor; the starting "0,75" is the value quoted for 100
    // thousand.
    Label8.setHint("Зависимость от размера стадиона (для 10тыс. - 1,2, для 100тыс. - 0,75).");
    // K9 is the one field of the coefficient panel that starts at 0.
    Label9.setHint("Поправочный коэффициент-КОНСТАНТА!!!");
    Label10.setHint("Зависимость от установки на игру в последнем домашнем матче (0,9-1,1).");
    Label11.setHint("Зависимость от уровня Маркетинг-центра.");
    Label12.setHint("Зависимость от уровня Фан-клуба.");
    // K13 and K14 both weigh the opponent's strength but against different yardsticks: the home
    // side here, the league average in the next one.
    Label13.setHint("Коэффициент интереса к силе соперника по сравнению с силой хозяина поля.");
    Label14.setHint(
        "Коэффициент интереса к силе соперника по сравнению со средней силой команд лиги.");
    Label15.setHint("Коэффициент FairPlay (для сильных клубов в слабых дивизионах).");
    Label16.setHint("Коэффициент Fair-Play (для слабых клубов в сильных дивизионах).");
    Label17.setHint("Статус команды(Повышение/Понижение).");
    // K18 and K19 have no label in the panel, so their hints go on the fields themselves.
    Edit33.setHint("К-18 Дополнительная посещаемость за счет ЗВЕЗДНОСТи.");
    Edit36.setHint("К-19 (с 13го сезона) Бонус для слабых команд вышедших в дивизион выше ");

    // Edit26, Edit31 and Edit32 are the fields handed to the three UpDown controls, so their
    // numbers are stepped with the arrows instead of typed. They stay in tabOrder() all the same.
    Edit26.setReadOnly(true);
    Edit31.setReadOnly(true);
    Edit32.setReadOnly(true);
    Edit23.setMaxLength(49);
    Edit24.setMaxLength(49);
    // Six characters leave room for plain digits up to 999999.
    Edit27.setMaxLength(6);
    // The weather is not a choice: the list has the single entry "Ясно", and Edit3, disabled
    // below, starts at "1,32", the value its hint gives for clear and warm weather.
    ComboBox3.setEnabled(false);
    // Of the neighbouring Edit22, Edit27, Edit21 and Edit28, only Edit27 stays open for input, and
    // it is the only one of the four in tabOrder().
    Edit22.setEnabled(false);
    Edit21.setEnabled(false);
    Edit28.setEnabled(false);
    Edit3.setEnabled(false);
    // Button1, Button3 and Panel3 start hidden, yet tabOrder() lists both buttons and three of the
    // panel's controls whatever their state. Code that walks that order has to check visibility
    // itself.
    Button1.setVisible(false);
    Button3.setVisible(false);
    Panel3.setVisible(false);
    Label40.setEnabled(false);
    Label44.setEnabled(false);
    Label45.setEnabled(false);

    // The coefficient panel. Only the extra factor's field, the one typed into, takes the Tab key.
    for (Control* control : std::initializer_list<Control*>{
             &Label1,  &Edit1,  &Label2,  &Edit2,  &Label3,  &Edit3,  &Label4,  &Edit4,
             &Label5,  &Edit5,  &Label6,  &Edit6,  &Label7,  &Edit7,  &Label8,  &Edit8,
             &Label9,  &Edit9,  &Label10, &Edit10, &Label11, &Edit11, &Label12, &Edit12,
             &Label13, &Edit13, &Label14, &Edit14, &Label15, &Edit15, &Label16, &Edit16,
             &Label17, &Edit17, &Edit33,  &Edit36, &Edit39}) {
        // Joining a panel comes on top of the registration above and does not replace it: find()
        // searches the form's own list, so a control that was only added to a panel would not be
        // found by name.
        Panel1.add(*control);
        // The kind test passes over the labels. Of the twenty edits, nineteen lose their tab stop
        // and Edit39 keeps it, matching tabOrder(), where it is the only field of this panel.
        if (control->kind() == ControlKind::Edit && control != &Edit39)
            control->setTabStop(false);
    }

    for (Control* control :
         std::initializer_list<Control*>{&ComboBox20, &Label42, &Edit29, &Label43, &Edit30})
        Panel2.add(*control);
    // None of this panel's three input controls is a tab stop, and none is listed in tabOrder().
    ComboBox20.setTabStop(false);
    Edit29.setTabStop(false);
    Edit30.setTabStop(false);

    for (Control* control :
         std::initializer_list<Control*>{&CheckBox1, &CheckBox2, &Edit37, &Edit38, &Button6})
        Panel3.add(*control);
    // Only the check boxes drop out here; Edit37, Edit38 and Button6 remain reachable, in that
    // order, so two match numbers can be typed and confirmed from the keyboard.
    CheckBox1.setTabStop(false);
    CheckBox2.setTabStop(false);
}

// Builds the list anew on each call; the pointers refer to the form's own members and must not be
// deleted or outlive it. The order is not the registration order: Edit23 and Edit24 come one after
// the other here, while on the screen Edit18, Edit34 and Edit32 are among the controls between
// them. Controls disabled in the constructor or stripped of their tab stop there are absent, so a
// change to either has to be carried over here. A new input control must be added by hand, as
// nothing derives this list from the registered controls.
std::vector<Control*> TForm1::tabOrder() {
    return {&Edit26,      &ComboBox6,   &Edit23,      &Edit24,      &Edit31,        &Edit18,
            &Edit34,      &Edit32,      &Edit19,      &Edit35,      &Edit20,        &ComboBox1,
            &ComboBox2_1, &ComboBox2_2, &ComboBox2_3, &ComboBox2_4, &ComboBox2_5,   &ComboBox4,
            &ComboBox5,   &ComboBox7,   &ComboBox8,   &Edit25,      &ComboBox10,    &ComboBox11,
            &ComboBox12,  &ComboBox17,  &Edit27,      &Button1,     &Button2,       &Button3,
            &Button4,     &ButtonPlan,  &ButtonFit,   &ButtonWhy,   &ButtonStadium, &ButtonReview,
            &Edit39,      &Button5,     &Edit37,      &Edit38,      &Button6,       &ComboBox121,
            &CheckBox3};
}

}  // namespace zolta::ui
