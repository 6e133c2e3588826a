/*
 * Assembles the opening bytes of a PNG file in memory, and decodes PNG files from disk into plain
 * pixel arrays. The writing side builds its integers high byte first, as PNG stores them. The
 * reading side goes through a cairo surface that lives only for the call.
 */
#include "Tests/Support/ImageFixtures.h"

#include <cairo.h>

namespace testing_support {

std::string bigEndian32(unsigned v) {
    // Each cast keeps the low eight bits, so 13 becomes the bytes 00 00 00 0D.
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

std::string pngHeader(unsigned width, unsigned height) {
    // The explicit lengths matter: the second literal holds zero bytes, at which a plain C string
    // would end.
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian32(13) + "IHDR" + bigEndian32(width) + bigEndian32(height) +
           std::string("\x08\x06\0\0\0", 5) + bigEndian32(0);
}

bool readPngPixels(const std::string& path, PngPixels& out) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    // On failure cairo returns an error surface rather than null, so the queries and the destroy
    // below work either way.
    const cairo_format_t format = cairo_image_surface_get_format(image);
    const bool read = cairo_surface_status(image) == CAIRO_STATUS_SUCCESS &&
                      (format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24);
    // Opaque pictures come as RGB24, whose top byte is unused.
    const std::uint32_t opaque = format == CAIRO_FORMAT_RGB24 ? 0xFF000000u : 0;
    if (read) {
        cairo_surface_flush(image);
        out.width = cairo_image_surface_get_width(image);
        out.height = cairo_image_surface_get_height(image);
        const unsigned char* data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        out.pixels.clear();
        out.pixels.reserve(static_cast<std::size_t>(out.width) * out.height);
        for (int y = 0; y < out.height; ++y) {
            // Rows are stride bytes apart, which may exceed four bytes times the width.
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
            for (int x = 0; x < out.width; ++x)
                out.pixels.push_back(row[x] | opaque);
        }
    }
    cairo_surface_destroy(image);
    return read;
}

} // namespace testing_support
