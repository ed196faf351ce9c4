#include "zolta-script/control_properties.h"

#include <algorithm>

#include "model/number_text.h"
#include "ui/canvas.h"
#include "ui/form.h"

namespace zolta::tools {
namespace {

std::vector<std::string> flag(bool value) {
    return {value ? "1" : "0"};
}

std::vector<std::string> integer(int value) {
    return {model::formatInteger(value)};
}

std::vector<std::string> colour(ui::Colour value) {
    return {std::string(ui::colourName(value))};
}

void addCommon(const ui::Control& control, std::vector<Property>& out) {
    out.push_back({"visible", flag(control.visible())});
    // Visible and not inside a hidden panel: what a person can actually reach.
    out.push_back({"showing", flag(control.isShowing())});
    out.push_back({"enabled", flag(control.enabled())});
    out.push_back({"hint", {control.hint()}});
}

void addKindProperties(const ui::Control& control, std::vector<Property>& out) {
    if (const auto* form = dynamic_cast<const ui::Form*>(&control)) {
        out.push_back({"caption", {form->caption()}});
        out.push_back({"visible", flag(form->visible())});
        out.push_back({"left", integer(form->left())});
        out.push_back({"top", integer(form->top())});
        out.push_back({"width", integer(form->width())});
        out.push_back({"height", integer(form->height())});
        return;
    }
    if (const auto* image = dynamic_cast<const ui::Image*>(&control)) {
        out.push_back({"visible", flag(image->visible())});
        out.push_back({"width", integer(image->width())});
        out.push_back({"height", integer(image->height())});
        std::vector<std::string> drawing;
        for (const ui::DrawOp& op : image->drawing().ops())
            drawing.push_back(ui::formatDrawOp(op));
        out.push_back({"drawing", std::move(drawing)});
        return;
    }
    if (const auto* view = dynamic_cast<const ui::HtmlView*>(&control)) {
        out.push_back({"visible", flag(view->visible())});
        out.push_back({"url", {view->url()}});
        out.push_back({"navigations", integer(static_cast<int>(view->navigations()))});
        return;
    }
    if (const auto* dialog = dynamic_cast<const ui::FileDialog*>(&control)) {
        out.push_back({"title", {dialog->title()}});
        out.push_back({"filename", {dialog->fileName()}});
        out.push_back({"initialdir", {dialog->initialDir()}});
        out.push_back({"filter", {dialog->filter()}});
        out.push_back({"defaultext", {dialog->defaultExt()}});
        return;
    }
    addCommon(control, out);
    if (const auto* label = dynamic_cast<const ui::Label*>(&control)) {
        out.push_back({"caption", {label->caption()}});
        out.push_back({"colour", colour(label->colour())});
    } else if (const auto* edit = dynamic_cast<const ui::EditField*>(&control)) {
        out.push_back({"text", {edit->text()}});
        out.push_back({"readonly", flag(edit->readOnly())});
        out.push_back({"colour", colour(edit->fontColour())});
        out.push_back({"maxlength", integer(edit->maxLength())});
    } else if (const auto* list = dynamic_cast<const ui::ListBox*>(&control)) {
        out.push_back({"text", {list->text()}});
        out.push_back({"index", integer(list->index())});
        out.push_back({"items", list->items()});
    } else if (const auto* spin = dynamic_cast<const ui::SpinButton*>(&control)) {
        out.push_back({"position", integer(spin->position())});
        out.push_back({"min", integer(spin->min())});
        out.push_back({"max", integer(spin->max())});
    } else if (const auto* box = dynamic_cast<const ui::CheckBox*>(&control)) {
        out.push_back({"caption", {box->caption()}});
        out.push_back({"checked", flag(box->checked())});
    } else if (const auto* button = dynamic_cast<const ui::Button*>(&control)) {
        out.push_back({"caption", {button->caption()}});
    }
}

}  // namespace

std::vector<Property> propertiesOf(const ui::Control& control) {
    std::vector<Property> result;
    addKindProperties(control, result);
    std::sort(result.begin(), result.end(),
              [](const Property& a, const Property& b) { return a.name < b.name; });
    return result;
}

std::optional<std::vector<std::string>> propertyOf(const ui::Control& control,
                                                   std::string_view name) {
    for (Property& property : propertiesOf(control))
        if (property.name == name)
            return std::move(property.lines);
    return std::nullopt;
}

}  // namespace zolta::tools
