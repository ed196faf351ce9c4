/*
 * Writes the state of one control as a JSON object for the web page. The members common to all
 * controls come first, then a switch on the control's kind casts it to its class and adds that
 * class's own members to the same object. Grids, images and HTML views have writers of their own,
 * which the switch calls. Everything is read through const references and goes straight into the
 * writer, so the order of the calls is the order of the output.
 */
#include "web/control_state.h"

#include <filesystem>

#include "ui/canvas.h"
#include "ui/file_io.h"
#include "ui/form.h"
#include "ui/string_grid.h"
#include "ui/window_layout.h"

namespace zolta::web {
namespace {

// An empty list still gives an empty array, so the member is there whatever the control holds.
void writeStrings(JsonWriter& out, std::string_view name, const std::vector<std::string>& texts) {
    out.key(name).beginArray();
    for (const std::string& text : texts)
        out.string(text);
    out.endArray();
}

// Adds members to an object the caller has already opened, as the other writers called from
// writeKind() do. Outer and client sizes both go out, so a reader need not know the frame's
// measures.
void writeForm(JsonWriter& out, const ui::Form& form) {
    out.member("caption", form.caption())
        .member("left", form.left())
        .member("top", form.top())
        .member("width", form.width())
        .member("height", form.height())
        .member("clientWidth", ui::clientWidth(form))
        .member("clientHeight", ui::clientHeight(form))
        .member("raiseCount", form.raiseCount());
}

// One drawing operation as a short array, its name first: a chart is a thousand of them, and
// each answer that redraws one carries it whole.
void writeDrawOp(JsonWriter& out, const ui::DrawOp& op) {
    // The values have no keys, so a reader must go by the name to know what follows: a rectangle
    // is ["rect", x1, y1, x2, y2], a pen is its name and a colour. Changing the order or number of
    // values here changes the format for the reader.
    out.beginArray();
    switch (op.kind) {
        case ui::DrawOp::Kind::Pen:
        // Kinds whose values have the same form share a branch and differ in the name alone.
        case ui::DrawOp::Kind::Brush:
            out.string(op.kind == ui::DrawOp::Kind::Pen ? "pen" : "brush")
                .string(colourText(op.colour));
            break;
        case ui::DrawOp::Kind::Rect:
        case ui::DrawOp::Kind::Ellipse:
            out.string(op.kind == ui::DrawOp::Kind::Rect ? "rect" : "ellipse")
                .number(op.x1)
                .number(op.y1)
                .number(op.x2)
                .number(op.y2);
            break;
        case ui::DrawOp::Kind::Move:
        case ui::DrawOp::Kind::Line:
            out.string(op.kind == ui::DrawOp::Kind::Move ? "move" : "line")
                .number(op.x1)
                .number(op.y1);
            break;
        case ui::DrawOp::Kind::Text:
            out.string("text").number(op.x1).number(op.y1).string(op.text);
            break;
    }
    out.endArray();
}

// The operations keep their recorded order, which matters: shapes, lines and texts carry no colour
// of their own, so a reader has to have met the pen or brush operation before them.
void writeImage(JsonWriter& out, const ui::Image& image) {
    out.member("width", image.width()).member("height", image.height());
    out.key("drawing").beginArray();
    for (const ui::DrawOp& op : image.drawing().ops())
        writeDrawOp(out, op);
    out.endArray();
    out.key("hotSpots").beginArray();
    for (const ui::HotSpot& spot : image.hotSpots())
        out.beginObject()
            .member("x1", spot.x1)
            .member("y1", spot.y1)
            .member("x2", spot.x2)
            .member("y2", spot.y2)
            .member("hint", spot.hint)
            .endObject();
    out.endArray();
    out.member("clickedSpot", image.clickedSpot());
}

// Each row's cells as `cell` gives them.
template <class Cell>
void writeRows(JsonWriter& out, std::string_view key, const ui::StringGrid& grid,
               const Cell& cell) {
    // The inner loop runs to each row's own number of cells, so a short row gives a short array
    // and is not padded to the number of headings.
    out.key(key).beginArray();
    for (const ui::StringGrid::Row& row : grid.rows()) {
        out.beginArray();
        for (std::size_t column = 0; column < row.cells.size(); ++column)
            out.string(cell(row, column));
        out.endArray();
    }
    out.endArray();
}

void writeGrid(JsonWriter& out, const ui::StringGrid& grid) {
    writeStrings(out, "headings", grid.headings());
    writeStrings(out, "headingHints", grid.headingHints());
    // The full texts, and beside them the texts as the window shows them.
    writeRows(out, "rows", grid,
              [](const ui::StringGrid::Row& row, std::size_t column) -> const std::string& {
                  // The return type is spelled out to hand back a reference; without it the lambda
                  // would return a copy of each cell's text.
                  return row.cells[column];
              });
    // Walks the same rows and cell counts as the full texts, so an entry here and the one at the
    // same row and column in "rows" describe the same cell.
    writeRows(out, "shownRows", grid, [&grid](const ui::StringGrid::Row& row, std::size_t column) {
        return grid.shownCell(row, column);
    });
    // Highlighting goes out as row indices counted from 0 instead of a flag per row: with the
    // first and fourth rows marked, the array is [0, 3].
    out.key("highlighted").beginArray();
    for (std::size_t i = 0; i < grid.rows().size(); ++i)
        if (grid.rows()[i].highlighted)
            out.number(static_cast<std::int64_t>(i));
    out.endArray();
    out.member("selected", grid.selectedRow());
}

void writeHtmlView(JsonWriter& out, const ui::HtmlView& view) {
    // The page reads the file from the folder's own file system, so it gets the whole path.
    std::string url = view.url();
    // An empty address must stay empty, since joining it to the current folder would name the
    // folder itself. A relative path is joined and tidied: with /data/app as the current folder,
    // "out/../help.html" becomes /data/app/help.html. An absolute path replaces the folder in the
    // join. The tidying works on the text alone and does not look at the disk or follow links.
    if (!url.empty())
        url = ui::textOf((std::filesystem::current_path() / ui::pathOf(url)).lexically_normal());
    out.member("url", url)
        .member("navigations", view.navigations())
        .member("content", view.content())
        .member("released", view.released());
}

// Each cast relies on kind() naming the object's real class; nothing is checked at run time. A new
// kind needs a branch here and a name in kindName(). Without a branch its object would hold just
// the common members.
void writeKind(JsonWriter& out, const ui::Control& control) {
    switch (control.kind()) {
        case ui::ControlKind::Form:
            writeForm(out, static_cast<const ui::Form&>(control));
            break;
        case ui::ControlKind::Label: {
            const auto& label = static_cast<const ui::Label&>(control);
            // The colour is turned into red, green and blue first, because the control keeps it as
            // a Colour, while colourText() takes an Rgb.
            out.member("caption", label.caption())
                .member("shown", label.shownCaption())
                .member("colour", colourText(ui::colourRgb(label.colour())));
            break;
        }
        case ui::ControlKind::Edit: {
            const auto& edit = static_cast<const ui::EditField&>(control);
            out.member("text", edit.text())
                .member("readOnly", edit.readOnly())
                .member("maxLength", edit.maxLength())
                .member("fontColour", colourText(ui::colourRgb(edit.fontColour())));
            break;
        }
        case ui::ControlKind::List: {
            const auto& list = static_cast<const ui::ListBox&>(control);
            writeStrings(out, "items", list.items());
            // The text is the list's own, not looked up in the items by index, so a reader should
            // take it from here as well.
            out.member("index", list.index()).member("text", list.text());
            break;
        }
        case ui::ControlKind::Spin: {
            const auto& spin = static_cast<const ui::SpinButton&>(control);
            // The associated control goes out by name, which a reader has to match with that
            // control's own object.
            out.member("min", spin.min())
                .member("max", spin.max())
                .member("position", spin.position())
                .member("associate", spin.associate().name());
            break;
        }
        case ui::ControlKind::CheckBox: {
            const auto& box = static_cast<const ui::CheckBox&>(control);
            out.member("caption", box.caption()).member("checked", box.checked());
            break;
        }
        case ui::ControlKind::Button:
        // Both kinds are read through Button, so the class behind SpeedButton has to derive from
        // it for this cast to hold.
        case ui::ControlKind::SpeedButton:
            out.member("caption", static_cast<const ui::Button&>(control).caption());
            break;
        case ui::ControlKind::Panel: {
            // Children are listed by name and not nested. Their states are not part of this
            // object; each needs its own call of writeControlState().
            out.key("children").beginArray();
            for (const ui::Control* child : static_cast<const ui::Panel&>(control).children())
                out.string(child->name());
            out.endArray();
            break;
        }
        case ui::ControlKind::FileDialog: {
            const auto& dialog = static_cast<const ui::FileDialog&>(control);
            // Whatever is not the open mode is written as "save", so a third mode would need its
            // own word here.
            out.member("mode", dialog.mode() == ui::FileDialog::Mode::Open ? "open" : "save")
                .member("title", dialog.title())
                .member("fileName", dialog.fileName())
                .member("filter", dialog.filter());
            break;
        }
        case ui::ControlKind::HtmlView:
            writeHtmlView(out, static_cast<const ui::HtmlView&>(control));
            break;
        case ui::ControlKind::Image:
            writeImage(out, static_cast<const ui::Image&>(control));
            break;
        case ui::ControlKind::Grid:
            writeGrid(out, static_cast<const ui::StringGrid&>(control));
            break;
    }
}

}  // namespace

// The returned views point at string literals and stay valid for the whole run. The names are part
// of the output, so renaming one changes what a reader has to compare with. There is no default
// branch; a value outside the enumeration falls through to the empty name.
std::string_view kindName(ui::ControlKind kind) {
    switch (kind) {
        case ui::ControlKind::Form:
            return "Form";
        case ui::ControlKind::Label:
            return "Label";
        case ui::ControlKind::Edit:
            return "Edit";
        case ui::ControlKind::List:
            return "List";
        case ui::ControlKind::Spin:
            return "Spin";
        case ui::ControlKind::CheckBox:
            return "CheckBox";
        case ui::ControlKind::Button:
            return "Button";
        case ui::ControlKind::SpeedButton:
            return "SpeedButton";
        case ui::ControlKind::Panel:
            return "Panel";
        case ui::ControlKind::FileDialog:
            return "FileDialog";
        case ui::ControlKind::HtmlView:
            return "HtmlView";
        case ui::ControlKind::Image:
            return "Image";
        case ui::ControlKind::Grid:
            return "Grid";
    }
    return "";
}

// The parts are appended in the order red, green, blue, as in a CSS colour: 0, 0, 128 becomes
// "#000080".
std::string colourText(ui::Rgb colour) {
    std::string text = "#";
    for (const std::uint8_t part : {colour.r, colour.g, colour.b})
        appendHexByte(text, part);
    return text;
}

// The object is opened and closed here, so the caller has to have the writer at a point where a
// value may stand, such as inside an array or after a key. The name comes from the caller and not
// from the control; panels and spin buttons refer to controls by name(), so a name that differs
// from it would break those references.
void writeControlState(JsonWriter& out, const ui::Control& control, std::string_view name) {
    out.beginObject()
        .member("name", name)
        .member("kind", kindName(control.kind()))
        .member("visible", control.visible())
        .member("showing", control.isShowing())
        .member("enabled", control.enabled())
        .member("hint", control.hint())
        .member("tabStop", control.tabStop());
    // This must run while the object is still open. Its members land beside the common ones, so a
    // kind's writer must not reuse a key such as "name", "kind" or "hint" at this level.
    writeKind(out, control);
    out.endObject();
}

}  // namespace zolta::web
