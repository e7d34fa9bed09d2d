/*
 * Exports a control's picture. Painted makes a 24-bit bitmap of the source's size, no smaller than
 * 1 by 1, lets the source paint into it, and converts it to an RGB32 image. That image is then
 * encoded as BMP, JPEG or PNG, while RecordImage instead records the paint as a metafile.
 * WriteFile writes the bytes and raises EFCreateError when the encoding came out empty or the
 * write fails. Only the GetBytes functions hold the source's lock, through ImageLock, for the
 * whole paint and encode. Compression ranges are checked before any painting.
 */
#include "controls/plot/core/ImageExport.h"

#include "controls/plot/core/MetaFile.h"
#include "controls/plot/core/MetaFileCanvas.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Codecs.h"
#include "platform/gfx/Pictures.h"
#include "platform/sys/FileIo.h"
#include "platform/text/Exception.h"

namespace korvan::plot {

namespace {

void CheckJpegQuality(int compression) {
    if (compression < 1 || compression > 100)
        throw Exception("Compression must be in the range of 1-100");
}

void CheckPngLevel(int compression) {
    if (compression < 0 || compression > 9)
        throw Exception("Compression must be in the range of 0-9");
}

// Locks on construction and unlocks on destruction, so the unlock also runs when a check, the
// paint or the encoding throws. Copying is disabled so that one lock is never released twice.
class ImageLock {
public:
    explicit ImageLock(IImageSource& source) : source_(source) { source_.LockImage(); }
    ~ImageLock() { source_.UnlockImage(); }
    ImageLock(const ImageLock&) = delete;
    ImageLock& operator=(const ImageLock&) = delete;

private:
    IImageSource& source_;
};

// The control painted into a 24-bit bitmap of its size.
QImage Painted(IImageSource& source) {
    // The max turns a zero or negative size into 1 by 1.
    TBitmap bitmap(std::max(source.ImageWidth(), 1), std::max(source.ImageHeight(), 1));
    bitmap.SetPixelFormat(pf24bit);
    source.PaintImageTo(bitmap.Canvas());
    return bitmap.ToImage().convertToFormat(QImage::Format_RGB32);
}

std::unique_ptr<TJPEGImage> JpegOf(const QImage& image, int compression, bool progressive,
                                   TJPEGPerformance performance) {
    auto jpeg = std::make_unique<TJPEGImage>();
    TBitmap bitmap;
    bitmap.AssignImage(image);
    // The JPEG is filled from a bitmap, so the image goes back into one first. Quality,
    // progressive encoding and performance are set before Compress.
    jpeg->Assign(bitmap);
    jpeg->CompressionQuality = compression;
    jpeg->ProgressiveEncoding = progressive;
    jpeg->Performance = performance;
    jpeg->Compress();
    return jpeg;
}

void WriteFile(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
    // An empty encoding is reported with the same error as a failed write.
    if (bytes.empty() || !korvan::sys::WriteFileReplacing(fileName, bytes))
        throw EFCreateError("Cannot create file \"" + fileName + "\"");
}

} // namespace

TRecordedMetaFile RecordImage(IImageSource& source, const std::string& title) {
    // The lambda holds source by reference; it is only used during this call.
    return RecordMetaFile(
        source.ImageWidth(), source.ImageHeight(),
        [&source](TCanvas& canvas) { source.PaintImageTo(canvas); }, kMetaFileCreator, title);
}

void SaveImageToMetaFile(IImageSource& source, const std::string& fileName) {
    WriteFile(fileName, RecordImage(source).Bytes);
}

void SaveImageToBitmap(IImageSource& source, const std::string& fileName) {
    WriteFile(fileName, korvan::gfx::EncodeBmp(Painted(source), 24));
}

void SaveImageToJPEG(IImageSource& source, const std::string& fileName, int compression, bool progressive) {
    CheckJpegQuality(compression);
    WriteFile(fileName, JpegOf(Painted(source), compression, progressive, jpBestQuality)->SaveToBytes());
}

void SaveImageToPNG(IImageSource& source, const std::string& fileName, int compression) {
    CheckPngLevel(compression);
    WriteFile(fileName, korvan::gfx::EncodePng(Painted(source), compression));
}

std::vector<std::uint8_t> GetBytesJPEG(IImageSource& source, int compression, bool progressive) {
    ImageLock lock(source);
    // The lock is taken before the check, so a bad compression still unlocks cleanly through
    // ImageLock.
    CheckJpegQuality(compression);
    // Byte exports use jpBestSpeed, while the JPEG file and GetJPEGImage use jpBestQuality.
    return JpegOf(Painted(source), compression, progressive, jpBestSpeed)->SaveToBytes();
}

std::vector<std::uint8_t> GetBytesPNG(IImageSource& source, int compression) {
    ImageLock lock(source);
    CheckPngLevel(compression);
    return korvan::gfx::EncodePng(Painted(source), compression);
}

std::vector<std::uint8_t> GetBytesMetaFile(IImageSource& source) {
    ImageLock lock(source);
    return RecordImage(source).Bytes;
}

// No lock is taken here, and the caller owns the returned image.
std::unique_ptr<TJPEGImage> GetJPEGImage(IImageSource& source, int compression, bool progressive) {
    CheckJpegQuality(compression);
    return JpegOf(Painted(source), compression, progressive, jpBestQuality);
}

} // namespace korvan::plot
