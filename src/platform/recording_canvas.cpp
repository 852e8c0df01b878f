/*
 * Draws nothing: each canvas call becomes one text, stored in call order, or is merely counted
 * when keeping is off. Calls reach record, which raises the count and stores the text; most
 * drawing methods test keep_ first and raise the count themselves, which spares them building a
 * string nobody keeps. Either way a call counts exactly once. Clearing the texts leaves the count
 * alone, so the two can differ.
 */
#include "platform/recording_canvas.h"

#include <cstdio>

namespace quenda {

namespace {

// The digits are a minimum width filled with zeros: hex(0xFF, 6) gives "0x0000FF".
std::string hex(unsigned value, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%0*X", digits, value);
    return buffer;
}

std::string corners(int mode, int x1, int y1, int x2, int y2) {
    return std::to_string(mode) + " " + std::to_string(x1) + " " + std::to_string(y1) + " " +
           std::to_string(x2) + " " + std::to_string(y2);
}

}  // namespace

void RecordingCanvas::record(std::string call) {
    ++count_;
    if (keep_) calls_.push_back(std::move(call));
}

void RecordingCanvas::setDrawColour(std::uint32_t bgr) {
    // record counts as well, so only the other branch may raise the count directly.
    if (keep_) record("colour " + hex(bgr, 6));
    else ++count_;
}

void RecordingCanvas::setLineStyle(std::uint16_t mask) {
    if (keep_) record("style " + hex(mask, 4));
    else ++count_;
}

void RecordingCanvas::moveTo(int x, int y) {
    if (keep_) record("move " + std::to_string(x) + " " + std::to_string(y));
    else ++count_;
}

void RecordingCanvas::lineTo(int x, int y) {
    if (keep_) record("line " + std::to_string(x) + " " + std::to_string(y));
    else ++count_;
}

void RecordingCanvas::drawRectangle(int mode, int x1, int y1, int x2, int y2) {
    if (keep_) record("rect " + corners(mode, x1, y1, x2, y2));
    else ++count_;
}

void RecordingCanvas::drawEllipse(int mode, int x1, int y1, int x2, int y2) {
    if (keep_) record("ellipse " + corners(mode, x1, y1, x2, y2));
    else ++count_;
}

void RecordingCanvas::drawPolygon(int mode, const std::vector<PixelPoint>& points) {
    if (!keep_) {
        ++count_;
        return;
    }
    // The points follow the mode as x y pairs; an empty list leaves just "polygon" and the mode.
    std::string call = "polygon " + std::to_string(mode);
    for (const PixelPoint& point : points) {
        call += " " + std::to_string(point.x) + " " + std::to_string(point.y);
    }
    record(std::move(call));
}

// No test of keep_ is needed here, because record makes it and counts in both cases.
void RecordingCanvas::loadFonts() { record("fonts"); }

bool RecordingCanvas::selectFont(const std::string& fontText) {
    record("font " + fontText);
    // Every font is accepted, so a caller goes on as after a successful selection.
    return true;
}

void RecordingCanvas::setTextAngle(int tenthsOfDegree) {
    if (keep_) record("angle " + std::to_string(tenthsOfDegree));
    else ++count_;
}

void RecordingCanvas::drawText(const std::string& text) {
    if (keep_) record("text " + text);
    else ++count_;
}

int RecordingCanvas::showBitmapFile(const std::string& path, int x, int y) {
    record("bitmap " + path + " " + std::to_string(x) + " " + std::to_string(y));
    // The preset result lets a caller's failure path run without a file; the call is recorded
    // whatever the result.
    return bitmapResult_;
}

void RecordingCanvas::clearWindow(int mode) { record("clear " + std::to_string(mode)); }

void RecordingCanvas::setTextArea(int rows, int columns) {
    record("textarea " + std::to_string(rows) + " " + std::to_string(columns));
}

}  // namespace quenda
