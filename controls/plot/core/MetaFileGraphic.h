#pragma once
// A metafile as a picture: its bytes as they are stored (saved, cloned and
// put on the clipboard unchanged), drawn by playing its records at the size
// it is drawn at. A drawing recorded here comes with its bitmap picture,
// which stands in for the records where it is drawn at its own size.

#include "controls/plot/core/MetaFileCanvas.h"
#include "platform/gfx/Graphic.h"

class TiMetaFileGraphic : public TGraphic {
public:
    TiMetaFileGraphic() = default;
    explicit TiMetaFileGraphic(korvan::plot::TRecordedMetaFile recorded);

    const std::vector<std::uint8_t>& Bytes() const { return recorded_.Bytes; }

    void Draw(TCanvas& canvas, const TRect& r) override;
    bool Empty() const override { return recorded_.Bytes.empty(); }
    // The metafile's bounds.
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    // A metafile of ours or any other whose records are whole.
    void LoadFromBytes(std::span<const std::uint8_t> bytes) override;
    TBytes SaveToBytes() const override { return recorded_.Bytes; }
    std::unique_ptr<TGraphic> Clone() const override;
    // The drawing at its own size, on white where it draws nothing.
    QImage ToImage() const override;
    std::string DefaultExtension() const override { return "emf"; }

private:
    korvan::plot::TRecordedMetaFile recorded_;
    int width_ = 0, height_ = 0;
};
