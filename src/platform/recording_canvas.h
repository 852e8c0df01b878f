#pragma once
// A canvas that records every call, in order, as one text each ("colour 0x0000FF", "move 10 20",
// "line 30 40", "rect 2 0 0 9 9", "ellipse 3 ...", "polygon 3 0 0 10 0 5 5", "font t'arial'h11w6",
// "angle 900", "text ABC", "bitmap file 10 20", "clear 0", "style 0xFFFF", "fonts", "textarea 5 40").
// Used by the tests to check what was drawn and by the benchmarks to draw without a screen.

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace quenda {

class RecordingCanvas : public Canvas {
public:
    void setDrawColour(std::uint32_t bgr) override;
    void setLineStyle(std::uint16_t mask) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void drawRectangle(int mode, int x1, int y1, int x2, int y2) override;
    void drawEllipse(int mode, int x1, int y1, int x2, int y2) override;
    void drawPolygon(int mode, const std::vector<PixelPoint>& points) override;
    void loadFonts() override;
    bool selectFont(const std::string& fontText) override;
    void setTextAngle(int tenthsOfDegree) override;
    void drawText(const std::string& text) override;
    int showBitmapFile(const std::string& path, int x, int y) override;
    void clearWindow(int mode) override;
    void setTextArea(int rows, int columns) override;

    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // When false only the count of calls is kept (for benchmarks).
    void setKeepCalls(bool keep) { keep_ = keep; }
    long long callCount() const { return count_; }
    // What showBitmapFile gives (0 = shown).
    void setBitmapResult(int result) { bitmapResult_ = result; }

private:
    void record(std::string call);
    std::vector<std::string> calls_;
    bool keep_ = true;
    long long count_ = 0;
    int bitmapResult_ = 0;
};

}  // namespace quenda
