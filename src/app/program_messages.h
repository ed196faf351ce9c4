#pragma once
// The question the program asks before it ends with unsaved changes, in the window's language,
// and the messages of every layer in one list: each text a box of the program can show.

#include <string>
#include <vector>

#include "ui/messages.h"

namespace zolta::app {

// "Сохранить изменения?"
std::string saveChangesQuestion(bool latin);
// The title of the program's boxes, short enough for a box's title bar: "ЗОЛТА".
std::string boxTitle(bool latin);

// This layer's question and the tables of ui, model, season and reports.
std::vector<ui::Message> programMessages();

}  // namespace zolta::app
