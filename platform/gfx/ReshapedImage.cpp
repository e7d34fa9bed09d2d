#include "platform/gfx/ReshapedImage.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_map>

namespace korvan::gfx {

namespace {

// The memory made here, by its first byte: its size and how many images
// (Qt's shared image data, not the copies of one) show it. A copy of an
// image may end on another thread, so the table is locked.
struct Block {
    std::size_t bytes = 0;
    int users = 0;
};

std::mutex& TableLock() {
    static std::mutex lock;
    return lock;
}

std::unordered_map<const uchar*, Block>& Table() {
    static std::unordered_map<const uchar*, Block> table;
    return table;
}

long long& BytesInUse() {
    static long long bytes = 0;
    return bytes;
}

void ReleaseUser(void* info) {
    auto* data = static_cast<uchar*>(info);
    {
        std::lock_guard lock(TableLock());
        auto it = Table().find(data);
        if (it == Table().end() || --it->second.users > 0)
            return;
        BytesInUse() -= static_cast<long long>(it->second.bytes);
        Table().erase(it);
    }
    std::free(data);
}

// An image over `data`, counted as one more user of it.
QImage ImageOver(uchar* data, QSize size, QImage::Format format) {
    {
        std::lock_guard lock(TableLock());
        ++Table()[data].users;
    }
    return QImage(data, size.width(), size.height(), qsizetype(size.width()) * 4, format, &ReleaseUser, data);
}

// The memory under `image` when it was made here, has no other user and
// holds `bytes` without being more than four times that.
uchar* ReusableMemory(const QImage& image, std::size_t bytes) {
    if (image.isNull() || !image.isDetached())
        return nullptr;
    const uchar* data = image.constBits();
    std::lock_guard lock(TableLock());
    auto it = Table().find(data);
    if (it == Table().end() || it->second.users != 1 || it->second.bytes < bytes ||
        it->second.bytes / 4 > bytes)
        return nullptr;
    return const_cast<uchar*>(data);
}

} // namespace

void ReshapeImage(QImage& image, QSize size, QImage::Format format) {
    if (size.isEmpty()) {
        image = QImage();
        return;
    }
    if (image.size() == size && image.format() == format && image.isDetached() &&
        image.bytesPerLine() == qsizetype(size.width()) * 4)
        return;
    const std::size_t bytes = std::size_t(size.width()) * std::size_t(size.height()) * 4;
    if (uchar* data = ReusableMemory(image, bytes)) {
        image = ImageOver(data, size, format);
        return;
    }
    auto* data = static_cast<uchar*>(std::malloc(bytes));
    if (data == nullptr)
        throw std::bad_alloc();
    {
        std::lock_guard lock(TableLock());
        Table()[data].bytes = bytes;
        BytesInUse() += static_cast<long long>(bytes);
    }
    image = ImageOver(data, size, format);
}

void ResizeKeepingPixels(QImage& image, QSize size, QRgb fill) {
    if (size.isEmpty()) {
        image = QImage();
        return;
    }
    if (image.size() == size)
        return;
    fill |= 0xFF000000u; // as a 32-bit RGB image stores it
    const int oldWidth = image.width(), oldHeight = image.height();
    const std::size_t bytes = std::size_t(size.width()) * std::size_t(size.height()) * 4;
    uchar* data = image.format() == QImage::Format_RGB32 && image.bytesPerLine() == qsizetype(oldWidth) * 4
                      ? ReusableMemory(image, bytes)
                      : nullptr;
    if (data == nullptr) {
        QImage next;
        ReshapeImage(next, size, QImage::Format_RGB32);
        next.fill(fill);
        if (!image.isNull()) {
            if (image.format() == QImage::Format_RGB32) {
                CopyPixels(next, QPoint(0, 0), image, image.rect());
            } else {
                QPainter p(&next);
                p.setCompositionMode(QPainter::CompositionMode_Source);
                p.drawImage(0, 0, image);
            }
        }
        image = std::move(next);
        return;
    }
    // The rows move within the same memory: towards the start when they
    // narrow (first row first), towards the end when they widen (last row
    // first), so that no row is overwritten before it has moved.
    const int width = size.width(), height = size.height();
    const int rows = std::min(oldHeight, height), columns = std::min(oldWidth, width);
    auto* pixels = reinterpret_cast<QRgb*>(data);
    const auto moveRow = [&](int y) {
        QRgb* to = pixels + std::size_t(y) * std::size_t(width);
        std::memmove(to, pixels + std::size_t(y) * std::size_t(oldWidth), std::size_t(columns) * 4);
        std::fill(to + columns, to + width, fill);
    };
    if (width <= oldWidth) {
        for (int y = 0; y < rows; ++y)
            moveRow(y);
    } else {
        for (int y = rows - 1; y >= 0; --y)
            moveRow(y);
    }
    std::fill(pixels + std::size_t(rows) * std::size_t(width),
              pixels + std::size_t(height) * std::size_t(width), fill);
    image = ImageOver(data, size, QImage::Format_RGB32);
}

void CopyPixels(QImage& dest, QPoint at, const QImage& source, QRect from) {
    from &= source.rect();
    QRect to(at, from.size());
    const QRect clipped = to & dest.rect();
    if (clipped.isEmpty())
        return;
    from.translate(clipped.topLeft() - to.topLeft());
    from.setSize(clipped.size());
    const bool plain = dest.format() == QImage::Format_RGB32 && source.format() == QImage::Format_RGB32;
    if (!plain) {
        QPainter p(&dest);
        p.drawImage(clipped.topLeft(), source, from);
        return;
    }
    const std::size_t rowBytes = std::size_t(clipped.width()) * 4;
    uchar* to0 = dest.bits() + clipped.top() * dest.bytesPerLine() + clipped.left() * 4;
    const uchar* from0 = source.constBits() + from.top() * source.bytesPerLine() + from.left() * 4;
    for (int y = 0; y < clipped.height(); ++y)
        std::memcpy(to0 + y * dest.bytesPerLine(), from0 + y * source.bytesPerLine(), rowBytes);
}

long long ReshapedImageBytes() {
    std::lock_guard lock(TableLock());
    return BytesInUse();
}

} // namespace korvan::gfx
