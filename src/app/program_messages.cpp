/*
 * Gives the closing question and the box title in the window's language, and joins the message
 * tables of the layers into one list.
 */
#include "app/program_messages.h"

#include "model/model_messages.h"
#include "planning/planning_messages.h"
#include "reports/report_messages.h"
#include "season/season_messages.h"

namespace zolta::app {
namespace {

constexpr ui::Message kSaveChanges{"Сохранить изменения?", "Sohranit' izmeneniya?"};
constexpr ui::Message kBoxTitle{"ЗОЛТА", "ZOLTA"};

}  // namespace

std::string saveChangesQuestion(bool latin) {
    return std::string(kSaveChanges.in(latin));
}

std::string boxTitle(bool latin) {
    return std::string(kBoxTitle.in(latin));
}

std::vector<ui::Message> programMessages() {
    // Starts with this layer's own question; the box title is not part of the list. Each table is
    // copied behind it, so a new layer's table must be added to the loop.
    std::vector<ui::Message> all{kSaveChanges};
    for (const std::span<const ui::Message> table :
         {ui::messageTable(), model::messageTable(), season::messageTable(),
          reports::messageTable(), planning::messageTable()})
        all.insert(all.end(), table.begin(), table.end());
    return all;
}

}  // namespace zolta::app
