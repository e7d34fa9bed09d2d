#include "controls/plot/core/MetaFileGraphic.h"

#include "controls/plot/core/MetaFile.h"
#include "controls/plot/core/MetaFilePlayer.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Codecs.h"

TiMetaFileGraphic::TiMetaFileGraphic(korvan::plot::TRecordedMetaFile recorded)
    : recorded_(std::move(recorded)), width_(recorded_.Picture.width()), height_(recorded_.Picture.height()) {
}

void TiMetaFileGraphic::Draw(TCanvas& canvas, const TRect& r) {
    // At its own size the recorded picture is the very pixels the drawing
    // made; at any other the records are drawn at the target's resolution.
    if (!recorded_.Picture.isNull() && r.Width() == recorded_.Picture.width() &&
        r.Height() == recorded_.Picture.height()) {
        TBitmap picture;
        picture.AssignImage(recorded_.Picture);
        canvas.StretchDraw(r, picture);
        return;
    }
    korvan::plot::PlayMetaFile(recorded_.Bytes, canvas, r);
}

void TiMetaFileGraphic::LoadFromBytes(std::span<const std::uint8_t> bytes) {
    const auto info = korvan::plot::ReadMetaFile(bytes);
    if (!info)
        throw EInvalidGraphic("Invalid metafile");
    recorded_.Bytes.assign(bytes.begin(), bytes.end());
    // Drawn from the records when asked: a loaded file's picture is made
    // only at the size it is shown at.
    recorded_.Picture = QImage();
    const std::int64_t width = std::int64_t(info->BoundsRight) - info->BoundsLeft + 1;
    const std::int64_t height = std::int64_t(info->BoundsBottom) - info->BoundsTop + 1;
    const bool sized = width > 0 && height > 0 && width <= korvan::gfx::kMaxPictureSide &&
                       height <= korvan::gfx::kMaxPictureSide;
    width_ = sized ? int(width) : 0;
    height_ = sized ? int(height) : 0;
    Changed();
}

std::unique_ptr<TGraphic> TiMetaFileGraphic::Clone() const {
    auto clone = std::make_unique<TiMetaFileGraphic>(recorded_);
    clone->width_ = width_;
    clone->height_ = height_;
    return clone;
}

QImage TiMetaFileGraphic::ToImage() const {
    if (!recorded_.Picture.isNull())
        return recorded_.Picture.convertToFormat(QImage::Format_ARGB32);
    if (!korvan::gfx::FitsPictureBudget(width_, height_))
        return {};
    QImage image(width_, height_, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas canvas(&image);
    korvan::plot::PlayMetaFile(recorded_.Bytes, canvas, {0, 0, width_, height_});
    return image.convertToFormat(QImage::Format_ARGB32);
}
