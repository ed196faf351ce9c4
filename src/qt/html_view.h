#pragma once
// The report and manual files as the HTML views show them: the file's bytes are code page 1251
// (the files say so in their meta charset), decoded here because QTextBrowser takes text.

#include <QString>
#include <optional>
#include <string>

namespace zolta::qt {

// The decoded content of the file at `path`, or nothing when it cannot be read.
std::optional<QString> readHtmlFile(const std::string& path);

// The page as QTextBrowser must be given it to look as a web browser shows it: a cell of a
// coloured row takes the row's colour unless it has its own (QTextBrowser paints only some of
// them). Only the view's copy changes; the file keeps its bytes.
QString withRowColoursOnCells(const QString& html);

}  // namespace zolta::qt
