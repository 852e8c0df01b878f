/*
 * Builds uncompressed 24-bit BMP images in memory as byte strings. The header function writes the
 * 54 bytes before the pixels, and makeBmp appends the rows, asking a callback for each colour.
 * Both take the row length from rowBytes, so the sizes in the header match the data.
 */
#include "bmp_file.h"

#include <cstdlib>

namespace quenda {

namespace {

constexpr int FILE_HEADER_BYTES = 14;
constexpr int INFO_HEADER_BYTES = 40;
constexpr int BYTES_PER_PIXEL = 3;

// Low byte first, as BMP requires; it overwrites, so the string must already reach past at + 1.
void put16(std::string& out, std::size_t at, std::uint32_t v) {
    out[at] = static_cast<char>(v & 0xFF);
    out[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& out, std::size_t at, std::uint32_t v) {
    put16(out, at, v & 0xFFFF);
    put16(out, at + 2, v >> 16);
}

// Rows are padded to a multiple of four bytes: width 2 needs 6 and gets 8.
int rowBytes(int width) { return (std::abs(width) * BYTES_PER_PIXEL + 3) / 4 * 4; }

}  // namespace

std::string bmpHeader(std::int32_t width, std::int32_t height) {
    std::string out(FILE_HEADER_BYTES + INFO_HEADER_BYTES, '\0');
    // Widened before the product, which could overflow an int.
    const long long pixels = static_cast<long long>(rowBytes(width)) * std::abs(static_cast<long long>(height));
    out[0] = 'B';
    out[1] = 'M';
    put32(out, 2, static_cast<std::uint32_t>(FILE_HEADER_BYTES + INFO_HEADER_BYTES + pixels));
    put32(out, 10, FILE_HEADER_BYTES + INFO_HEADER_BYTES);
    put32(out, 14, INFO_HEADER_BYTES);
    put32(out, 18, static_cast<std::uint32_t>(width));
    // Keeps its sign: a negative height means the top row is stored first.
    put32(out, 22, static_cast<std::uint32_t>(height));
    put16(out, 26, 1);                       // planes
    put16(out, 28, BYTES_PER_PIXEL * 8);     // bits per pixel
    put32(out, 34, static_cast<std::uint32_t>(pixels));
    return out;
}

std::string makeBmp(int width, int height, const PixelColour& colour) {
    std::string out = bmpHeader(width, height);
    const int rows = std::abs(height);
    const bool topDown = height < 0;
    const int stride = rowBytes(width);
    for (int stored = 0; stored < rows; ++stored) {
        // The callback's y counts from the top either way: at height 3 the first stored row is y =
        // 2.
        const int y = topDown ? stored : rows - 1 - stored;
        std::string row(static_cast<std::size_t>(stride), '\0');
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = colour(x, y);
            row[static_cast<std::size_t>(x * 3)] = static_cast<char>(rgb & 0xFF);            // blue
            row[static_cast<std::size_t>(x * 3 + 1)] = static_cast<char>((rgb >> 8) & 0xFF); // green
            row[static_cast<std::size_t>(x * 3 + 2)] = static_cast<char>((rgb >> 16) & 0xFF);// red
        }
        out += row;
    }
    return out;
}

}  // namespace quenda
