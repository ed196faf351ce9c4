#pragma once
// The main window: the input form of one home match, the coefficient set and every command. The
// controls are declared once here, in screen order, with their layout defaults; handlers and the
// front-end reach them by these names.

#include <array>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"

namespace zolta::ui {

class TForm1 : public Form {
public:
    TForm1();

    // Top row.
    Label Label34;        // "Текущий матч:"
    EditField Edit26;     // current match number, shown by UpDown1
    SpinButton UpDown1;   // moves the current match, 1 to match count + 1
    CheckBox CheckBox3;   // skip flag of the current match
    Label Label35;        // "Всего матчей:"
    Label Label36;        // match count
    Button Button5;       // "Загрузить": load a season file
    Button SpeedButton1;  // help: shows the manual window

    // Clubs, ranks and strengths.
    Label Label46;       // "Место в Ч."
    Label Label47;       // "по СС-14:"
    ListBox ComboBox6;   // own division
    Label Label27;       // "CC-14" column heading
    Label Label48;       // "CЗ-17" column heading
    EditField Edit31;    // own rank, set through UpDown2
    SpinButton UpDown2;  // own rank 1 to 64
    EditField Edit23;    // own club's name
    EditField Edit18;    // own СС-14
    EditField Edit34;    // own СЗ-17
    EditField Edit32;    // opponent rank, set through UpDown3
    SpinButton UpDown3;  // opponent rank 1 to 64
    EditField Edit24;    // opponent's name
    EditField Edit19;    // opponent's СС-14
    EditField Edit35;    // opponent's СЗ-17
    Label Label19;       // "Ср.ком. лиги"
    EditField Edit20;    // league's average СС-14

    // Recent results.
    ListBox ComboBox1;  // result of the last home match
    Label Label20;
    Label Label21;
    ListBox ComboBox2_1;  // results of the last five matches, the latest first
    ListBox ComboBox2_2;
    ListBox ComboBox2_3;
    ListBox ComboBox2_4;
    ListBox ComboBox2_5;

    // Match inputs.
    ListBox ComboBox3;  // weather, the single fixed item
    Label Label28;
    ListBox ComboBox4;  // ticket price: the price list (ticket_lists)
    Label Label22;
    ListBox ComboBox5;  // tournament
    Label Label29;
    ListBox ComboBox7;  // opponent's division and place
    Label Label18;
    ListBox ComboBox8;  // stadium: the stadium list (ticket_lists)
    Label Label23;
    EditField Edit25;  // correction constant of the current curve shape
    Label Label30;
    ListBox ComboBox10;  // tactic of the last home match
    Label Label24;
    ListBox ComboBox11;  // marketing centre level: 8 - index
    Label Label25;
    ListBox ComboBox12;  // own fan-club level: 8 - index
    Label Label26;
    ListBox ComboBox121;  // opponent's fan-club level: 8 - index
    ListBox ComboBox17;   // the club's status
    Label Label31;

    // Result rows.
    Label Label41;     // "прогноз." heading
    Label Label37;     // "реальная." heading
    Label Label32;     // "Посещаемость:"
    EditField Edit22;  // forecast attendance
    EditField Edit27;  // real attendance, typed
    Label Label33;     // "Доход:"
    EditField Edit21;  // forecast income
    EditField Edit28;  // real income
    Label Label38;     // "Коефф.:"
    Label Label39;     // match coefficient, coloured

    // Coefficient panel: K1 to K17, K18, K19 and the extra factor.
    Panel Panel1;
    Label Label1;
    EditField Edit1;  // K1 last home result
    Label Label2;
    EditField Edit2;  // K2 last five results
    Label Label3;
    EditField Edit3;  // K3 weather, fixed
    Label Label4;
    EditField Edit4;  // K4 ticket price
    Label Label5;
    EditField Edit5;  // K5 tournament
    Label Label6;
    EditField Edit6;  // K6 random, the user's own guess
    Label Label7;
    EditField Edit7;  // K7 opponent's success
    Label Label8;
    EditField Edit8;  // K8 stadium size
    Label Label9;
    EditField Edit9;  // shows the correction constant's text
    Label Label10;
    EditField Edit10;  // K10 tactic
    Label Label11;
    EditField Edit11;  // K11 marketing centre
    Label Label12;
    EditField Edit12;  // K12 fan clubs
    Label Label13;
    EditField Edit13;  // K13 opponent against host
    Label Label14;
    EditField Edit14;  // K14 opponent against league
    Label Label15;
    EditField Edit15;  // K15 fair play, strong clubs
    Label Label16;
    EditField Edit16;  // K16 fair play, weak clubs
    Label Label17;
    EditField Edit17;  // K17 status
    EditField Edit33;  // K18 star strength
    EditField Edit36;  // K19 promoted weak club
    EditField Edit39;  // extra factor of the last home result

    // Price-curve panel.
    Panel Panel2;
    ListBox ComboBox20;  // curve shape
    Label Label42;       // "Цена:"
    EditField Edit29;    // movable anchor price
    Label Label43;       // "Коефф.:"
    EditField Edit30;    // movable anchor coefficient

    // Comparison panel (developer mode with marker byte "1").
    Panel Panel3;
    CheckBox CheckBox1;  // the season report also writes the extended report
    CheckBox CheckBox2;  // the average leaves out matches at the attendance ceiling
    EditField Edit37;    // first match to compare
    EditField Edit38;    // second match to compare
    Button Button6;      // "Ок": compare the two matches

    // Command buttons.
    Button Button2;  // "Применить": store the inputs into the current match
    Button Button1;  // "Добавить матч"
    Button Button3;  // "Сохранить в файл"
    Button Button4;  // "HTML": the season report

    // Under the result rows, in both modes.
    Button ButtonPlan;     // "Подбор цены…": shows the price planner
    Button ButtonFit;      // "Подобрать…": shows the constant fit
    Button ButtonWhy;      // "Почему…": shows why two matches' forecasts differ
    Button ButtonStadium;  // "Стадион…": shows the stadium what-if
    Button ButtonReview;   // "Разбор сезона…": shows the season review
    Label LabelPrice;      // the price the forecast is for, when the price list names none

    // Credit line.
    Label Label40;
    Label Label44;
    Label Label45;

    // Dialogs.
    FileDialog OpenDialog1;
    FileDialog SaveDialog1;

    // Latin caption mode, decided once at start-up; messages speak the window's language.
    bool latinCaptions = false;

    // The Tab key's order.
    std::vector<Control*> tabOrder();
    // The five lists of the last results, the latest first, as a match record keeps them.
    const std::array<ListBox*, 5>& lastResultLists() const { return m_lastResultLists; }

private:
    std::array<ListBox*, 5> m_lastResultLists;
};

}  // namespace zolta::ui
