#pragma once
// The drawing surface the chart draws on. Coordinates are whole pixels: the chart truncates its
// scaled values toward zero before it calls the surface.

#include <string>
#include <vector>

#include "ui/controls.h"

namespace zolta::ui {

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void setPen(Rgb colour) = 0;
    virtual void setSolidBrush(Rgb colour) = 0;
    // Filled with the brush and outlined with the pen.
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    // In the bounding box, outlined with the pen and filled with the brush.
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    // Top-left corner of the text at (x, y).
    virtual void textOut(int x, int y, const std::string& text) = 0;
};

struct DrawOp {
    enum class Kind { Pen, Brush, Rect, Move, Line, Ellipse, Text };
    Kind kind;
    Rgb colour;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    std::string text;
    friend bool operator==(const DrawOp&, const DrawOp&) = default;
};

// Keeps every operation; tests read it and the front-end replays it onto a real painter.
class RecordingCanvas : public Canvas {
public:
    void setPen(Rgb colour) override;
    void setSolidBrush(Rgb colour) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void textOut(int x, int y, const std::string& text) override;

    const std::vector<DrawOp>& ops() const { return m_ops; }
    void clear() { m_ops.clear(); }
    void replay(Canvas& target) const;

private:
    std::vector<DrawOp> m_ops;
};

// One line per operation: "pen R,G,B", "rect X1 Y1 X2 Y2", "text X Y TEXT", ...
std::string formatDrawOp(const DrawOp& op);

// A box of a picture that tells more when the pointer rests on it.
struct HotSpot {
    int x1 = 0;  // left and top, inside the box
    int y1 = 0;
    int x2 = 0;  // right and bottom, outside it
    int y2 = 0;
    std::string hint;
    friend bool operator==(const HotSpot&, const HotSpot&) = default;
};

// The index of the first of the boxes that holds the point, or -1.
int hotSpotIndexAt(const std::vector<HotSpot>& hotSpots, int x, int y);

// A picture control: its size sets the chart's scales, and it keeps the last drawing.
class Image : public Control {
public:
    Image(std::string name, int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    void setSize(int width, int height);
    const RecordingCanvas& drawing() const { return m_drawing; }
    // Starts a new drawing; the caller draws on the returned canvas, then calls finishDrawing.
    RecordingCanvas& beginDrawing();
    void finishDrawing();
    // The boxes of the last drawing that carry a hint; a new drawing starts with none.
    const std::vector<HotSpot>& hotSpots() const { return m_hotSpots; }
    void setHotSpots(std::vector<HotSpot> hotSpots);

    // The user clicks the picture at (x, y): the hot spot there becomes the clicked one (-1 for
    // none) and the click handler runs.
    void userClick(int x, int y);
    int clickedSpot() const { return m_clickedSpot; }
    void onClick(Handler handler) { m_onClick = std::move(handler); }

private:
    int m_width;
    int m_height;
    RecordingCanvas m_drawing;
    std::vector<HotSpot> m_hotSpots;
    int m_clickedSpot = -1;
    Handler m_onClick;
};

}  // namespace zolta::ui
