/*
 * Records drawing calls as a list that can be replayed in order onto another canvas or printed
 * line by line, and backs a picture control with that list. A drawing starts with beginDrawing,
 * goes on through calls on the canvas it returns, and ends with finishDrawing, which tells the
 * observer. Hot spots must be set after beginDrawing, because it empties them along with the old
 * operations.
 */
#include "ui/canvas.h"

#include <string>

namespace zolta::ui {

void RecordingCanvas::setPen(Rgb colour) {
    m_ops.push_back({DrawOp::Kind::Pen, colour});
}

void RecordingCanvas::setSolidBrush(Rgb colour) {
    m_ops.push_back({DrawOp::Kind::Brush, colour});
}

void RecordingCanvas::rectangle(int x1, int y1, int x2, int y2) {
    // The empty braces leave the colour at its default and fields not given stay 0, so two records
    // of the same call compare equal.
    m_ops.push_back({DrawOp::Kind::Rect, {}, x1, y1, x2, y2});
}

void RecordingCanvas::moveTo(int x, int y) {
    m_ops.push_back({DrawOp::Kind::Move, {}, x, y});
}

void RecordingCanvas::lineTo(int x, int y) {
    m_ops.push_back({DrawOp::Kind::Line, {}, x, y});
}

void RecordingCanvas::ellipse(int x1, int y1, int x2, int y2) {
    m_ops.push_back({DrawOp::Kind::Ellipse, {}, x1, y1, x2, y2});
}

void RecordingCanvas::textOut(int x, int y, const std::string& text) {
    m_ops.push_back({DrawOp::Kind::Text, {}, x, y, 0, 0, text});
}

// Order matters: pen, brush and the moveTo point carry over to later operations. The target must
// be another canvas, since drawing on this one would grow the list being walked.
void RecordingCanvas::replay(Canvas& target) const {
    for (const DrawOp& op : m_ops) {
        switch (op.kind) {
            case DrawOp::Kind::Pen:
                target.setPen(op.colour);
                break;
            case DrawOp::Kind::Brush:
                target.setSolidBrush(op.colour);
                break;
            case DrawOp::Kind::Rect:
                target.rectangle(op.x1, op.y1, op.x2, op.y2);
                break;
            case DrawOp::Kind::Move:
                target.moveTo(op.x1, op.y1);
                break;
            case DrawOp::Kind::Line:
                target.lineTo(op.x1, op.y1);
                break;
            case DrawOp::Kind::Ellipse:
                target.ellipse(op.x1, op.y1, op.x2, op.y2);
                break;
            case DrawOp::Kind::Text:
                target.textOut(op.x1, op.y1, op.text);
                break;
        }
    }
}

std::string formatDrawOp(const DrawOp& op) {
    const auto rgb = [](Rgb c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    };
    const auto box = [&op] {
        return std::to_string(op.x1) + " " + std::to_string(op.y1) + " " + std::to_string(op.x2) +
               " " + std::to_string(op.y2);
    };
    const auto point = [&op] { return std::to_string(op.x1) + " " + std::to_string(op.y1); };
    switch (op.kind) {
        case DrawOp::Kind::Pen:
            return "pen " + rgb(op.colour);
        case DrawOp::Kind::Brush:
            return "brush " + rgb(op.colour);
        case DrawOp::Kind::Rect:
            return "rect " + box();
        case DrawOp::Kind::Move:
            return "move " + point();
        case DrawOp::Kind::Line:
            return "line " + point();
        case DrawOp::Kind::Ellipse:
            return "ellipse " + box();
        case DrawOp::Kind::Text:
            return "text " + point() + " " + op.text;
    }
    return {};
}

int hotSpotIndexAt(const std::vector<HotSpot>& hotSpots, int x, int y) {
    for (std::size_t i = 0; i < hotSpots.size(); ++i) {
        const HotSpot& spot = hotSpots[i];
        // Right and bottom edges are outside, so a box from 10 to 20 holds 10 to 19 and a
        // neighbour starting at 20 shares no pixel with it. Where boxes overlap, the earlier one
        // wins.
        if (x >= spot.x1 && x < spot.x2 && y >= spot.y1 && y < spot.y2)
            return static_cast<int>(i);
    }
    return -1;
}

Image::Image(std::string name, int width, int height)
    : Control(std::move(name), ControlKind::Image), m_width(width), m_height(height) {}

// Leaves the recorded drawing as it was, made for the old size, until the caller draws again.
void Image::setSize(int width, int height) {
    m_width = width;
    m_height = height;
    notify();
}

RecordingCanvas& Image::beginDrawing() {
    m_drawing.clear();
    m_hotSpots.clear();
    return m_drawing;
}

void Image::finishDrawing() {
    notify();
}

void Image::setHotSpots(std::vector<HotSpot> hotSpots) {
    m_hotSpots = std::move(hotSpots);
    notify();
}

void Image::userClick(int x, int y) {
    // Stored before the handler runs, so the handler can read clickedSpot; it also runs for a
    // click outside the boxes, with -1.
    m_clickedSpot = hotSpotIndexAt(m_hotSpots, x, y);
    if (m_onClick)
        m_onClick();
}

}  // namespace zolta::ui
