#pragma once
// A metafile as a picture: its bytes as they are stored (saved, cloned and
// put on the clipboard unchanged) and, for drawing on the screen, the
// picture of the same drawing.

#include "controls/plot/core/MetaFileCanvas.h"
#include "platform/gfx/Graphic.h"

class TiMetaFileGraphic : public TGraphic {
public:
    TiMetaFileGraphic() = default;
    explicit TiMetaFileGraphic(korvan::plot::TRecordedMetaFile recorded) : recorded_(std::move(recorded)) {}

    const std::vector<std::uint8_t>& Bytes() const { return recorded_.Bytes; }

    void Draw(TCanvas& canvas, const TRect& r) override;
    bool Empty() const override { return recorded_.Bytes.empty(); }
    int Width() const override { return recorded_.Picture.width(); }
    int Height() const override { return recorded_.Picture.height(); }
    // A metafile of ours or any other of known records; its picture is the
    // first bitmap it holds (none for a drawing of lines and text alone).
    void LoadFromBytes(std::span<const std::uint8_t> bytes) override;
    TBytes SaveToBytes() const override { return recorded_.Bytes; }
    std::unique_ptr<TGraphic> Clone() const override {
        return std::make_unique<TiMetaFileGraphic>(recorded_);
    }
    QImage ToImage() const override;
    std::string DefaultExtension() const override { return "emf"; }

private:
    korvan::plot::TRecordedMetaFile recorded_;
};
