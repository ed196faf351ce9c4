#include "ui/window_layout.h"

#include <array>

#include "ui/form1_controls.h"

namespace zolta::ui {
namespace {

constexpr Look kUnderline{.font = {.underline = true}};
constexpr Look kBold{.font = {.bold = true}};
constexpr Look kBoldUnderline{.font = {.bold = true, .underline = true}};
// The match coefficient stands out at 10 points.
constexpr Look kLarge{.font = {.pixelSize = 13}};
// The fields and lists that stand out in the title bar's colour.
constexpr Look kTitleBar{.titleBarText = true};
constexpr Look kReadable{.readableWhenDisabled = true};
constexpr Look kPickOnly{.pickOnly = true};

// Rows of the match-input column, 23 pixels apart; a list or field at the left, its caption right.
constexpr int kInputTop = 150;
constexpr int kRow = 23;
constexpr int inputRow(int row) {
    return kInputTop + row * kRow;
}

// Rows of the coefficient panel: K1 to K17, then K18, K19 and the extra factor side by side.
constexpr int factorRow(int row) {
    return 6 + row * 24;
}

constexpr auto kMainWindow = std::to_array<Placement>({
    // Top row.
    {"Label34", {4, 8, 86, 15}, kUnderline},
    {"Edit26", {90, 4, 33, 21}},
    {"UpDown1", {123, 4, 16, 21}},
    {"CheckBox3", {144, 6, 17, 17}},
    {"Label35", {166, 8, 80, 15}, kUnderline},
    {"Label36", {246, 8, 26, 15}, kBold},
    {"Button5", {274, 3, 80, 23}},
    {"SpeedButton1", {360, 3, 23, 22}},

    // Clubs, ranks and strengths: name, rank, СС-14, СЗ-17 and league columns.
    {"ComboBox6", {4, 30, 108, 21}, kTitleBar},
    {"Label46", {116, 27, 62, 15}, kUnderline},
    {"Label47", {116, 40, 62, 15}, kUnderline},
    {"Label27", {180, 40, 50, 15}, kBoldUnderline},
    {"Label48", {234, 40, 50, 15}, kBoldUnderline},
    {"Label19", {288, 40, 70, 15}},
    {"Edit23", {4, 54, 108, 21}, kTitleBar},
    {"Edit31", {116, 54, 30, 21}},
    {"UpDown2", {146, 54, 16, 21}},
    {"Edit18", {180, 54, 50, 21}},
    {"Edit34", {234, 54, 50, 21}},
    {"Edit20", {288, 54, 56, 21}},
    {"Edit24", {4, 77, 108, 21}},
    {"Edit32", {116, 77, 30, 21}},
    {"UpDown3", {146, 77, 16, 21}},
    {"Edit19", {180, 77, 50, 21}},
    {"Edit35", {234, 77, 50, 21}},

    // Recent results.
    {"ComboBox1", {4, 102, 98, 21}},
    {"Label20", {106, 105, 190, 15}},
    {"Label21", {4, 128, 110, 15}},
    {"ComboBox2_1", {116, 125, 34, 21}},
    {"ComboBox2_2", {151, 125, 34, 21}},
    {"ComboBox2_3", {186, 125, 34, 21}},
    {"ComboBox2_4", {221, 125, 34, 21}},
    {"ComboBox2_5", {256, 125, 34, 21}},

    // Match inputs.
    {"ComboBox3", {4, inputRow(0), 64, 21}},
    {"Label28", {72, inputRow(0) + 3, 220, 15}},
    {"ComboBox4", {4, inputRow(1), 64, 21}},
    {"Label22", {72, inputRow(1) + 3, 220, 15}},
    {"ComboBox5", {4, inputRow(2), 121, 21}},
    {"Label29", {129, inputRow(2) + 3, 163, 15}},
    {"ComboBox7", {4, inputRow(3), 64, 21}},
    {"Label18", {72, inputRow(3) + 3, 220, 15}},
    {"ComboBox8", {4, inputRow(4), 64, 21}},
    {"Label23", {72, inputRow(4) + 3, 220, 15}},
    {"Edit25", {4, inputRow(5), 64, 21}, kTitleBar},
    {"Label30", {72, inputRow(5) + 3, 220, 15}, kUnderline},
    {"ComboBox10", {4, inputRow(6), 64, 21}},
    {"Label24", {72, inputRow(6) + 3, 220, 15}},
    {"ComboBox11", {4, inputRow(7), 40, 21}},
    {"Label25", {48, inputRow(7) + 3, 244, 15}},
    {"ComboBox12", {4, inputRow(8), 40, 21}},
    {"Label26", {48, inputRow(8) + 3, 140, 15}},
    {"ComboBox121", {190, inputRow(8), 40, 21}},
    {"ComboBox17", {4, inputRow(9), 121, 21}},
    {"Label31", {129, inputRow(9) + 3, 163, 15}},

    // Result rows: the forecast column, then the real one.
    {"Label41", {92, 383, 64, 15}, kUnderline},
    {"Label37", {160, 383, 64, 15}, kUnderline},
    {"Label32", {4, 403, 86, 15}, kUnderline},
    {"Edit22", {92, 400, 64, 21}, kReadable},
    {"Edit27", {160, 400, 64, 21}},
    {"Label33", {4, 426, 86, 15}, kUnderline},
    {"Edit21", {92, 423, 64, 21}, kReadable},
    {"Edit28", {160, 423, 64, 21}, kReadable},
    {"Label38", {4, 451, 86, 15}, kBoldUnderline},
    {"Label39", {92, 448, 140, 19}, kLarge},
    // The planning windows' buttons in a column under the result rows, left of the comparison
    // panel, which the developer mode shows from 96 to 201 across and 474 to 549 down.
    {"ButtonPlan", {4, 476, 88, 23}},
    {"ButtonFit", {4, 502, 88, 23}},
    {"ButtonWhy", {4, 528, 88, 23}},
    {"ButtonStadium", {4, 554, 88, 23}},
    // The review's caption is the longest: its button reaches further right, still short of the
    // stadium panel.
    {"ButtonReview", {4, 580, 104, 23}},
    // Under them, clear of both panels and the credit line: which price the forecast is for when
    // the price list names none.
    {"LabelPrice", {4, 604, 276, 15}},

    // Coefficient panel at the right.
    {"Panel1", {299, 100, 97, 449}},
    {"Label1", {4, factorRow(0) + 3, 26, 15}},
    {"Edit1", {32, factorRow(0), 60, 21}},
    {"Label2", {4, factorRow(1) + 3, 26, 15}},
    {"Edit2", {32, factorRow(1), 60, 21}},
    {"Label3", {4, factorRow(2) + 3, 26, 15}},
    {"Edit3", {32, factorRow(2), 60, 21}},
    {"Label4", {4, factorRow(3) + 3, 26, 15}},
    {"Edit4", {32, factorRow(3), 60, 21}},
    {"Label5", {4, factorRow(4) + 3, 26, 15}},
    {"Edit5", {32, factorRow(4), 60, 21}},
    {"Label6", {4, factorRow(5) + 3, 26, 15}},
    {"Edit6", {32, factorRow(5), 60, 21}},
    {"Label7", {4, factorRow(6) + 3, 26, 15}},
    {"Edit7", {32, factorRow(6), 60, 21}},
    {"Label8", {4, factorRow(7) + 3, 26, 15}},
    {"Edit8", {32, factorRow(7), 60, 21}},
    {"Label9", {4, factorRow(8) + 3, 26, 15}},
    {"Edit9", {32, factorRow(8), 60, 21}},
    {"Label10", {4, factorRow(9) + 3, 26, 15}},
    {"Edit10", {32, factorRow(9), 60, 21}},
    {"Label11", {4, factorRow(10) + 3, 26, 15}},
    {"Edit11", {32, factorRow(10), 60, 21}},
    {"Label12", {4, factorRow(11) + 3, 26, 15}},
    {"Edit12", {32, factorRow(11), 60, 21}},
    {"Label13", {4, factorRow(12) + 3, 26, 15}},
    {"Edit13", {32, factorRow(12), 60, 21}},
    {"Label14", {4, factorRow(13) + 3, 26, 15}},
    {"Edit14", {32, factorRow(13), 60, 21}},
    {"Label15", {4, factorRow(14) + 3, 26, 15}},
    {"Edit15", {32, factorRow(14), 60, 21}},
    {"Label16", {4, factorRow(15) + 3, 26, 15}},
    {"Edit16", {32, factorRow(15), 60, 21}},
    {"Label17", {4, factorRow(16) + 3, 26, 15}},
    {"Edit17", {32, factorRow(16), 60, 21}},
    {"Edit33", {4, factorRow(17), 28, 21}},
    {"Edit36", {34, factorRow(17), 28, 21}},
    {"Edit39", {64, factorRow(17), 28, 21}},

    // Price-curve panel below it.
    {"Panel2", {283, 551, 113, 89}},
    {"ComboBox20", {4, 4, 105, 21}, kPickOnly},
    {"Label42", {3, 33, 45, 15}, kUnderline},
    {"Edit29", {48, 30, 61, 21}, kTitleBar},
    {"Label43", {3, 59, 45, 15}, kUnderline},
    {"Edit30", {48, 56, 61, 21}, kTitleBar},

    // Comparison panel in the middle.
    {"Panel3", {96, 474, 105, 75}},
    {"CheckBox1", {4, 3, 98, 18}},
    {"CheckBox2", {4, 22, 98, 18}},
    {"Edit37", {4, 46, 34, 21}},
    {"Edit38", {42, 46, 34, 21}},
    {"Button6", {78, 44, 25, 25}},

    // Credit line.
    {"Label40", {4, 620, 50, 15}},
    {"Label44", {56, 620, 132, 15}},
    {"Label45", {190, 620, 86, 15}},

    // Command buttons along the bottom.
    {"Button2", {4, 641, 80, 22}},
    {"Button1", {88, 641, 96, 22}},
    {"Button3", {188, 641, 110, 22}},
    {"Button4", {302, 641, 50, 22}},
});

}  // namespace

int clientWidth(const Form& form) {
    return form.width() - kFrameWidth;
}

int clientHeight(const Form& form) {
    return form.height() - kFrameHeight;
}

std::span<const Placement> mainWindowPlacements() {
    return kMainWindow;
}

const Placement* mainWindowPlacement(std::string_view controlName) {
    for (const Placement& placement : kMainWindow)
        if (placement.name == controlName)
            return &placement;
    return nullptr;
}

std::vector<PlacedControl> mainWindowLayout(TForm1& form) {
    std::vector<PlacedControl> placed;
    placed.reserve(kMainWindow.size());
    for (Control* control : form.controls()) {
        const Placement* placement = mainWindowPlacement(control->name());
        if (placement == nullptr)
            continue;
        Panel* panel = control->parentPanel();
        placed.push_back(
            {control, panel != nullptr ? static_cast<Control*>(panel) : &form, placement});
    }
    return placed;
}

}  // namespace zolta::ui
