// Images, bitmaps and image attributes of the GDI+ subset.

#include "platform/gfx/Gdiplus.h"

namespace Gdiplus {

// The pixels are held as ARGB32 whatever the source format, while depth_ keeps the bit depth the
// decoded picture had before that conversion.
Image::Image(QImage img, ImageFormat format)
    : image_(img.convertToFormat(QImage::Format_ARGB32)), format_(format), depth_(img.depth()) {}

std::unique_ptr<Image> Image::FromBytes(korvan::gfx::ByteView b) {
    using namespace korvan::gfx;
    // The format is chosen from the first bytes alone. For a BMP the depth that DecodeBmp reports
    // replaces the one taken from the decoded QImage, so the file's own bit count is what is kept.
    if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M') {
        int bits = 0;
        QImage img = DecodeBmp(b, &bits);
        auto out = std::make_unique<Image>(img, ImageFormat::Bmp);
        out->depth_ = bits;
        return out;
    }
    if (b.size() >= 8 && b[0] == 0x89 && b[1] == 'P')
        return std::make_unique<Image>(DecodePng(b), ImageFormat::Png);
    if (b.size() >= 2 && b[0] == 0xFF && b[1] == 0xD8)
        return std::make_unique<Image>(DecodeJpeg(b), ImageFormat::Jpeg);
    if (b.size() >= 3 && b[0] == 'G' && b[1] == 'I' && b[2] == 'F')
        return std::make_unique<Image>(DecodeGif(b), ImageFormat::Gif);
    // The ICO header is a zero reserved word followed by type 1, both little-endian.
    if (b.size() >= 4 && b[0] == 0 && b[1] == 0 && b[2] == 1 && b[3] == 0)
        return std::make_unique<Image>(DecodeIco(b), ImageFormat::Icon);
    // The TIFF byte-order marks are "II" (little-endian) and "MM" (big-endian), each followed by
    // 42 in that order.
    if (b.size() >= 4 && ((b[0] == 'I' && b[1] == 'I' && b[2] == 42 && b[3] == 0) ||
                          (b[0] == 'M' && b[1] == 'M' && b[2] == 0 && b[3] == 42)))
        return std::make_unique<Image>(DecodeTiff(b), ImageFormat::Tiff);
    // Bytes that match no signature give an empty Image rather than a null pointer.
    return std::make_unique<Image>();
}

bool Image::HasAlpha() const {
    // Read by lines: a picture's worth of pixel() calls costs milliseconds.
    // The held image is ARGB32 already (the constructors convert).
    const QImage argb =
        image_.format() == QImage::Format_ARGB32 ? image_ : image_.convertToFormat(QImage::Format_ARGB32);
    // This returns at the first pixel whose alpha is below 255. A fully opaque image, or one with
    // no rows, gives false.
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return true;
    }
    return false;
}

Bitmap::Bitmap(INT width, INT height) {
    // Sizes below one are raised to one, so Bitmap(0, -3) is a 1x1 image. Filling with 0 makes
    // every pixel transparent black.
    image_ = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32);
    image_.fill(0);
}

Status Bitmap::GetPixel(INT x, INT y, Color* c) const {
    // A null output pointer and a point outside the image both give InvalidParameter, and *c is
    // then left untouched.
    if (!c || !image_.rect().contains(x, y))
        return InvalidParameter;
    *c = Color(image_.pixel(x, y));
    return Ok;
}

Status Bitmap::SetPixel(INT x, INT y, const Color& c) {
    if (!image_.rect().contains(x, y))
        return InvalidParameter;
    image_.setPixel(x, y, c.GetValue());
    return Ok;
}

Status ImageAttributes::SetColorKey(const Color& low, const Color& high) {
    // Both ends are stored as full ARGB values, but Apply compares only red, green and blue, so
    // the key's alpha has no effect.
    key_ = std::make_pair(low.GetValue(), high.GetValue());
    return Ok;
}

Status ImageAttributes::ClearColorKey() {
    key_.reset();
    return Ok;
}

// Without a key the input is returned unchanged. With one, each pixel whose three channels all lie
// in the inclusive range becomes 0. For example, with low (10,10,10) and high (20,20,20), the
// pixel (15,20,10) is keyed and (15,21,10) is kept.
QImage ImageAttributes::Apply(const QImage& img) const {
    if (!key_)
        return img;
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    const Color lo(key_->first), hi(key_->second);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            if (qRed(p) >= lo.GetR() && qRed(p) <= hi.GetR() && qGreen(p) >= lo.GetG() &&
                qGreen(p) <= hi.GetG() && qBlue(p) >= lo.GetB() && qBlue(p) <= hi.GetB())
                line[x] = 0;
        }
    }
    return out;
}

} // namespace Gdiplus
