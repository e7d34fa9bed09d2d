/*
 * Keeps a picture as its unchanged file bytes in a PictureData, with an empty flag and a cached
 * width and height, and serves them to the graphic and persistence frameworks. Byte loads go
 * through StoreBytes, which settles any put-off measure, replaces the bytes and clears the empty
 * flag; TakeCopy goes through CopyFrom instead. TakeBytes, LoadDecoded and TakeCopy then call
 * GetImageSizes and raise OnChange. GetImageSizes measures at once only when the data is already
 * decoded; otherwise it sets measurePending_, and the next Width, Height or store takes the
 * measure through MeasurePending.
 */
#include "controls/gdip/GDIPPictureBase.h"

#include <algorithm>
#include <cctype>

namespace korvan::gdip {

// Built once, on the first call, as a function-local static that names the class TGDIPPictureBase
// with TPersistent's info as its parent.
const TClassInfo& GDIPPictureBase::StaticClassInfo() {
    static const TClassInfo info =
        korvan::forms::ClassBuilder<GDIPPictureBase>("TGDIPPictureBase", &TPersistent::StaticClassInfo())
            .Build();
    return info;
}

// Copies the held data, both flags and the measured size, including a pending measure, so the copy
// reports the same size as its source when asked.
GDIPPictureBase::GDIPPictureBase(const GDIPPictureBase& other)
    : TPersistent(other), TGraphic(other), data_(other.data_), isEmpty_(other.isEmpty_), width_(other.width_),
      height_(other.height_), measurePending_(other.measurePending_), doubleBuffered_(other.doubleBuffered_) {
    // A copy tells no one of its changes until asked to.
    OnChange = nullptr;
    OnClear = nullptr;
}

QImage GDIPPictureBase::ToImage() const {
    const Gdiplus::Image* image = DecodedImage();
    return image ? image->Qt() : QImage();
}

std::string GDIPPictureBase::DefaultExtension() const {
    const Gdiplus::Image* image = DecodedImage();
    // An empty picture maps to Unknown and so to the empty extension, as does any raw format not
    // listed here.
    switch (image ? image->GetRawFormat() : Gdiplus::ImageFormat::Unknown) {
    case Gdiplus::ImageFormat::Bmp:
        return "bmp";
    case Gdiplus::ImageFormat::Png:
        return "png";
    case Gdiplus::ImageFormat::Jpeg:
        return "jpg";
    case Gdiplus::ImageFormat::Gif:
        return "gif";
    case Gdiplus::ImageFormat::Icon:
        return "ico";
    case Gdiplus::ImageFormat::Tiff:
        return "tif";
    default:
        return "";
    }
}

// Appends rather than replaces, so one buffer can take several pictures in a row.
void GDIPPictureBase::SaveToStream(TBytes& out) const {
    const TBytes& bytes = data_.Bytes();
    out.insert(out.end(), bytes.begin(), bytes.end());
}

void GDIPPictureBase::SaveToClipboardFormat(std::string& format, TBytes& data) const {
    (void)format;
    (void)data;
}

void GDIPPictureBase::LoadFromClipboardFormat(const std::string& format, std::span<const std::uint8_t> data) {
    (void)format;
    (void)data;
}

// The property is written only while the picture is not empty; reading hands the block to the
// subclass's ReadData, and writing takes a copy of the held bytes.
void GDIPPictureBase::DefineProperties(TFiler& filer) {
    filer.DefineBinaryProperty(
        "Data", [this](const std::vector<std::uint8_t>& bytes) { ReadData(bytes); },
        [this] { return WriteData(); }, !Empty());
}

void GDIPPictureBase::LoadFromResourceName(const std::string& resName) {
    // A missing resource is passed over quietly here, unlike LoadFromResourceID, which throws.
    if (const auto bytes = korvan::gfx::FindResource(HInstance, korvan::gfx::ResourceKind::RcData, resName))
        LoadFromStream(*bytes);
}

void GDIPPictureBase::LoadFromResourceID(int resId) {
    const auto bytes = korvan::gfx::FindResource(HInstance, korvan::gfx::ResourceKind::RcData, resId);
    if (!bytes)
        throw EResourceNotFound("Resource " + std::to_string(resId) + " not found");
    LoadFromStream(*bytes);
}

void GDIPPictureBase::LoadFromURL(const std::string& url) {
    auto startsWith = [&url](std::string_view prefix) {
        return url.size() >= prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(),
                          [](char p, char u) { return p == std::toupper(static_cast<unsigned char>(u)); });
    };
    if (startsWith("RES://")) {
        if (url.size() > 6)
            LoadFromResourceName(url.substr(6));
    } else if (startsWith("FILE://")) {
        if (url.size() > 7)
            LoadFromFile(url.substr(7));
    }
}

// Marks the measure pending and takes it now only if the data is already decoded, so undecoded
// bytes are not decoded just to learn their size.
bool GDIPPictureBase::GetImageSizes() {
    if (isEmpty_ || !data_.HasBytes())
        return false;
    measurePending_ = true;
    if (data_.Decoded())
        MeasurePending();
    return true;
}

// Const because it fills only mutable cache fields. The pending flag is cleared first, so the
// measure is tried once; when data_.Image() yields null, the previous width and height stay.
void GDIPPictureBase::MeasurePending() const {
    if (!measurePending_)
        return;
    measurePending_ = false;
    if (const Gdiplus::Image* image = data_.Image()) {
        width_ = static_cast<int>(image->GetWidth());
        height_ = static_cast<int>(image->GetHeight());
    }
}

int GDIPPictureBase::Width() const {
    MeasurePending();
    return width_;
}

int GDIPPictureBase::Height() const {
    MeasurePending();
    return height_;
}

bool GDIPPictureBase::IsBmp() const {
    const Gdiplus::Image* image = DecodedImage();
    return image && image->GetRawFormat() == Gdiplus::ImageFormat::Bmp;
}

// Qt rows run top-down, so pixel (0, height-1) is the bottom-left corner; its colour is the key
// handed to the data.
const Gdiplus::Image* GDIPPictureBase::KeyedByBottomLeft() const {
    const Gdiplus::Image* image = DecodedImage();
    if (!image)
        return nullptr;
    const QImage& pixels = image->Qt();
    return data_.KeyedImage(pixels.pixel(0, pixels.height() - 1));
}

// Null while the empty flag is set, whatever data_ still holds; after a LoadFromFile that failed
// past StoreBytes, for instance, the bytes may still be there.
const Gdiplus::Image* GDIPPictureBase::DecodedImage() const {
    return isEmpty_ ? nullptr : data_.Image();
}

void GDIPPictureBase::StoreBytes(std::span<const std::uint8_t> bytes) {
    // A file still unmeasured gives its size before it goes: the new bytes
    // may not decode, and then that size stays.
    MeasurePending();
    data_.SetBytes(bytes);
    // Set even for an empty span; such a picture is not empty but holds no bytes, so GetImageSizes
    // returns false for it.
    isEmpty_ = false;
}

void GDIPPictureBase::CopyFrom(const GDIPPictureBase& other) {
    // Settles the old measure first, as StoreBytes does. The empty flag follows whether the copied
    // data has bytes, not the other picture's flag.
    MeasurePending();
    data_ = other.data_;
    isEmpty_ = !data_.HasBytes();
}

// The data is cleared but width and height keep their last measured values; OnChange is raised
// before OnClear.
void GDIPPictureBase::Clear() {
    MeasurePending();
    data_.Clear();
    isEmpty_ = true;
    RaiseChange();
    RaiseClear();
}

void GDIPPictureBase::TakeBytes(std::span<const std::uint8_t> bytes) {
    StoreBytes(bytes);
    GetImageSizes();
    RaiseChange();
}

void GDIPPictureBase::LoadDecoded(std::span<const std::uint8_t> bytes,
                                  std::unique_ptr<Gdiplus::Image> image) {
    StoreBytes(bytes);
    // Adopted after StoreBytes, so that when the adopted image counts as decoded, GetImageSizes
    // below measures it at once instead of putting the measure off.
    data_.AdoptImage(std::move(image));
    GetImageSizes();
    RaiseChange();
}

void GDIPPictureBase::TakeCopy(const GDIPPictureBase& other) {
    CopyFrom(other);
    GetImageSizes();
    RaiseChange();
}

// Any std::exception from reading, measuring or an OnClear handler marks the picture empty and is
// swallowed, so OnChange is skipped; bytes already stored stay in data_.
void GDIPPictureBase::LoadFromFile(const std::string& fileName) {
    try {
        const TBytes bytes = korvan::gfx::ReadFileBytes(fileName);
        StoreBytes(bytes);
        RaiseClear();
        MeasureFile(fileName);
        RaiseChange();
    } catch (const std::exception&) {
        isEmpty_ = true;
    }
}

} // namespace korvan::gdip
