#include "controls/plot/core/MetaFileGraphic.h"

#include "controls/plot/core/MetaFile.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

void TiMetaFileGraphic::Draw(TCanvas& canvas, const TRect& r) {
    if (recorded_.Picture.isNull())
        return;
    TBitmap picture;
    picture.AssignImage(recorded_.Picture);
    canvas.StretchDraw(r, picture);
}

void TiMetaFileGraphic::LoadFromBytes(std::span<const std::uint8_t> bytes) {
    const auto info = korvan::plot::ReadMetaFile(bytes);
    if (!info)
        throw EInvalidGraphic("Invalid metafile");
    recorded_.Bytes.assign(bytes.begin(), bytes.end());
    recorded_.Picture = info->Picture;
    Changed();
}

QImage TiMetaFileGraphic::ToImage() const {
    return recorded_.Picture.convertToFormat(QImage::Format_ARGB32);
}
