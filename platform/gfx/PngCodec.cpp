/*
 * Decodes and encodes PNG in memory through libpng. Reads go through a cursor over the input view,
 * and writes append to a byte vector. Every library error longjmps back to the setjmp in the
 * calling function, which frees the libpng structures and returns an empty result, and warnings
 * are dropped. Decoding normalises every PNG to 8-bit BGRA rows read straight into the scanlines
 * of an ARGB32 QImage. Encoding writes ARGB32 rows as RGBA, or as RGB when the source has no alpha
 * channel.
 */
#include "platform/gfx/Codecs.h"

#include <csetjmp>
#include <cstring>
#include <png.h>

namespace korvan::gfx {

namespace {

struct ReadCursor {
    ByteView data;
    // pos counts the bytes already handed to libpng.
    std::size_t pos = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t n) {
    auto* cur = static_cast<ReadCursor*>(png_get_io_ptr(png));
    // A read past the end raises png_error, which jumps back to DecodePng's setjmp, so a truncated
    // file yields a null image instead of a read beyond the view.
    if (cur->pos + n > cur->data.size())
        png_error(png, "truncated");
    std::memcpy(out, cur->data.data() + cur->pos, n);
    cur->pos += n;
}

void WriteToMemory(png_structp png, png_bytep in, png_size_t n) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), in, in + n);
}

// This is empty because the output is memory and there is nothing to flush.
void Flush(png_structp) {}

// A refused picture is an answer, not a message: the library's own handlers
// would print a line on the error output for every broken file.
[[noreturn]] void QuietError(png_structp png, png_const_charp) {
    // A nonzero value makes the waiting setjmp return true, which selects the cleanup branch.
    png_longjmp(png, 1);
}

void QuietWarning(png_structp, png_const_charp) {}

} // namespace

QImage DecodePng(ByteView data) {
    if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0)
        return {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    QImage img;
    ReadCursor cursor{data};
    std::vector<png_bytep> rows; // declared before the jump point so that it is always freed
    // setjmp returns 0 when first called. It returns nonzero after any later png_error, including
    // the truncation and size checks.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return {};
    }
    png_set_read_fn(png, &cursor, ReadFromMemory);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    // An oversized picture is refused through the same error path before any pixel memory is
    // allocated.
    if (!FitsPictureBudget(w, h))
        png_error(png, "size");
    // Everything becomes 8-bit BGRA, which is ARGB32 in memory.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    // This makes png_read_image run every interlace pass, so each row ends up complete.
    png_set_interlace_handling(png);
    // The requested transforms must be applied to info before reading, so that rows come out four
    // bytes a pixel.
    png_read_update_info(png, info);
    img = QImage(static_cast<int>(w), static_cast<int>(h), QImage::Format_ARGB32);
    // The row pointers point into img, so libpng writes the pixels directly into the image.
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y)
        rows[y] = img.scanLine(static_cast<int>(y));
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return img;
}

Bytes EncodePng(const QImage& source, int level) {
    if (source.isNull())
        return {};
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    // The colour type follows the source format, not the pixel values, so an ARGB image that is
    // fully opaque is still written as RGBA.
    const bool alpha = source.hasAlphaChannel();
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return {};
    }
    png_set_write_fn(png, &out, WriteToMemory, Flush);
    // The level is clamped, so 12 becomes 9 and -1 becomes 0.
    png_set_compression_level(png, std::clamp(level, 0, 9));
    png_set_IHDR(png, info, static_cast<png_uint_32>(img.width()), static_cast<png_uint_32>(img.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_bgr(png);
    if (!alpha)
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < img.height(); ++y)
        png_write_row(png, const_cast<png_bytep>(img.constScanLine(y)));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // out holds the whole PNG stream and is empty on any failure.
    return out;
}

} // namespace korvan::gfx
