/*
 * Puts the main window's texts into one of two sets, Cyrillic or Latin. Most labels take their
 * text from one shared table that holds both forms side by side, so a pair is edited in one place,
 * while three further labels are set directly in each function. The Latin function also replaces
 * the window title, button captions, hints and dialog titles, which the Cyrillic one leaves as the
 * form has them. A switch from Latin back to Cyrillic would therefore change the labels alone.
 */
#include "app/captions.h"

#include <string>
#include <utility>
#include <vector>

namespace zolta::app {
namespace {

struct CaptionRow {
    // A pointer to member names the label without naming a form, so the one static table serves
    // whichever TForm1 is passed in.
    ui::Label ui::TForm1::*label;
    const char* cyrillic;
    const char* latin;
};

// "CC-14" starts with two Latin capitals C and "CЗ-17" with one: users' screenshots and notes
// show the headings so.
const std::vector<CaptionRow>& captionRows() {
    // Built on the first call and kept until the program ends, which is why a reference to it can
    // be returned. Each label appears in one row only, so the row order has no effect; with a
    // repeated label the later row would win.
    static const std::vector<CaptionRow> rows = {
        {&ui::TForm1::Label38, "Коефф.:", "Koeff.:"},
        {&ui::TForm1::Label34, "Текущий матч:", "Tekuschii match:"},
        {&ui::TForm1::Label35, "Всего матчей:", "Vsego matchei:"},
        {&ui::TForm1::Label46, "Место в Ч.", "Mesto v Ch"},
        {&ui::TForm1::Label47, "по СС-14:", "po SS-14:"},
        {&ui::TForm1::Label27, "CC-14", "SS-14"},
        {&ui::TForm1::Label48, "CЗ-17", "SZ-17"},
        {&ui::TForm1::Label19, "Ср.ком. лиги", "Sr.kom. ligi"},
        {&ui::TForm1::Label20, "Рез-т последнего домашнего матча.",
         "Rez-t posled. domashnego matcha."},
        {&ui::TForm1::Label21, "Рез-ты посл. матчей:", "Rez-ty posl. matchei:"},
        {&ui::TForm1::Label28, "Погода.", "Pogoda."},
        {&ui::TForm1::Label22, "Цена билета.", "Cena bileta."},
        {&ui::TForm1::Label29, "Турнир.", "Turnir"},
        {&ui::TForm1::Label18, "Успехи выступления соперника.", "Uspehi vystuplenia sopernika."},
        {&ui::TForm1::Label23, "Вместимость домашней Арены.", "Vmestimost' domashnei Areny."},
        {&ui::TForm1::Label30, "Поправочный коэффициент - константа!",
         "Popravochnyi koefficient - konstanta!"},
        {&ui::TForm1::Label24, "Установка на игру в посл. дом. матче.",
         "Ustanovka na igru v posl. dom. matche."},
        {&ui::TForm1::Label25, "Уровень Маркетинг-Центра.", "Uroven' Marketing-Centra."},
        {&ui::TForm1::Label26, "Уровень Фан-Клуба.", "Uroven' Fan-Kluba."},
        {&ui::TForm1::Label31, "Статус.", "Status."},
        {&ui::TForm1::Label32, "Посещаемость:", "Poseschaemost':"},
        {&ui::TForm1::Label33, "Доход:", "Dohod:"},
        {&ui::TForm1::Label37, "реальная.", "real'naia"},
        {&ui::TForm1::Label41, "прогноз.", "prognoz."},
    };
    return rows;
}

}  // namespace

void setCyrillicCaptions(ui::TForm1& form) {
    // The parentheses around form.*row.label are required: the member access that follows binds
    // tighter than .* and would otherwise apply to the pointer itself.
    for (const CaptionRow& row : captionRows())
        (form.*row.label).setCaption(row.cyrillic);
    form.Label40.setCaption("Автор:");
    form.Label44.setCaption("команда zolta-tickets,");
    form.Label45.setCaption("декабрь 2026");
}

void setLatinCaptions(ui::TForm1& form) {
    // These texts have no Cyrillic counterpart in this file. A new button needs its Latin caption
    // added here, or it keeps its own text in Latin mode.
    form.setCaption("ZOLTA - vychislenie ceny bileta.");
    form.Button1.setCaption("Dobavit' match");
    form.Button2.setCaption("Primenit'");
    form.Button3.setCaption("Sohranit' v fail");
    form.Button5.setCaption("Zagruzit'");
    form.OpenDialog1.setTitle("Otkryt' fail sezona");
    form.SaveDialog1.setTitle("Sohranit' sezon");
    form.ButtonPlan.setCaption("Podbor ceny…");
    form.ButtonPlan.setHint("Prognoz poseschaemosti i dohoda srazu pri kazhdoi cene bileta.");
    form.ButtonFit.setCaption("Podobrat'…");
    form.ButtonFit.setHint(
        "Podobrat' popravochnuiu konstantu po sygrannym matcham sezona i proverit' sezon.");
    form.ButtonWhy.setCaption("Pochemu…");
    form.ButtonWhy.setHint(
        "Pochemu poseschaemost' dvuh matchei raznaia: dolia kazhdogo koefficienta.");
    form.ButtonStadium.setCaption("Stadion…");
    form.ButtonStadium.setHint("Chto prines by sezon na stadione drugogo razmera.");
    form.ButtonReview.setCaption("Razbor sezona…");
    form.ButtonReview.setHint(
        "Chto prines kazhdyi match, chto mog prinesti i kakuiu cenu posovetoval by planirovschik.");
    for (const CaptionRow& row : captionRows())
        (form.*row.label).setCaption(row.latin);
    // These three labels are outside the table, so a change to one of them must be made in both
    // functions.
    form.Label40.setCaption("Avtor:");
    form.Label44.setCaption("komanda zolta-tickets,");
    form.Label45.setCaption("dekabr' 2026");
}

}  // namespace zolta::app
