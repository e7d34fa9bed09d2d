// Pictures that keep their memory across sizes: the memory serves a new
// size only while nothing else shows it, copies keep their pixels, and the
// memory goes with its last image. Plain pixel copies leave what a painter
// leaves.

#include "platform/gfx/ReshapedImage.h"

#include <QPainter>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>

namespace {

using korvan::gfx::CopyPixels;
using korvan::gfx::ReshapedImageBytes;
using korvan::gfx::ReshapeImage;
using korvan::gfx::ResizeKeepingPixels;

QImage RandomImage(QSize size, std::mt19937& rng) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = 0xFF000000u | (rng() & 0xFFFFFFu);
    }
    return image;
}

TEST(ReshapedImageTest, ASizeBackAndForthKeepsItsMemory) {
    const long long before = ReshapedImageBytes();
    {
        QImage image;
        ReshapeImage(image, QSize(300, 200), QImage::Format_RGB32);
        ASSERT_EQ(image.size(), QSize(300, 200));
        EXPECT_EQ(image.bytesPerLine(), 300 * 4);
        const uchar* memory = image.constBits();
        // Smaller and back: the same memory, each time a whole image of
        // its size that can be drawn on.
        for (const QSize size : {QSize(250, 180), QSize(300, 200), QSize(200, 300), QSize(160, 100)}) {
            ReshapeImage(image, size, QImage::Format_RGB32);
            EXPECT_EQ(image.size(), size);
            EXPECT_EQ(image.constBits(), memory) << size.width() << "x" << size.height();
            image.fill(Qt::red);
            QPainter(&image).fillRect(QRect(QPoint(0, 0), size), Qt::blue);
            EXPECT_EQ(image.pixel(size.width() - 1, size.height() - 1), QColor(Qt::blue).rgb());
            EXPECT_EQ(image.constBits(), memory) << "painting kept it";
        }
        // Larger than the memory, or so much smaller that keeping it
        // would waste most of it: new memory.
        ReshapeImage(image, QSize(301, 200), QImage::Format_RGB32);
        EXPECT_NE(image.constBits(), memory);
        const uchar* larger = image.constBits();
        ReshapeImage(image, QSize(100, 100), QImage::Format_RGB32);
        EXPECT_NE(image.constBits(), larger);
        EXPECT_GT(ReshapedImageBytes(), before);
    }
    EXPECT_EQ(ReshapedImageBytes(), before) << "the memory went with its last image";
}

TEST(ReshapedImageTest, AnImageSharedElsewhereTakesNewMemoryAndTheCopyKeepsItsPixels) {
    const long long before = ReshapedImageBytes();
    {
        QImage image;
        ReshapeImage(image, QSize(64, 48), QImage::Format_RGB32);
        image.fill(Qt::green);
        QImage copy = image;
        const uchar* memory = image.constBits();
        ReshapeImage(image, QSize(60, 40), QImage::Format_RGB32);
        EXPECT_NE(image.constBits(), memory);
        image.fill(Qt::red);
        EXPECT_EQ(copy.size(), QSize(64, 48));
        EXPECT_EQ(copy.pixel(63, 47), QColor(Qt::green).rgb());
        // Drawing on the copy leaves the image alone.
        copy.fill(Qt::blue);
        EXPECT_EQ(image.pixel(0, 0), QColor(Qt::red).rgb());
    }
    EXPECT_EQ(ReshapedImageBytes(), before);
}

TEST(ReshapedImageTest, NoPixelsGiveANullImage) {
    QImage image;
    ReshapeImage(image, QSize(10, 10), QImage::Format_RGB32);
    for (const QSize size : {QSize(0, 10), QSize(10, 0), QSize(-3, 4)}) {
        ReshapeImage(image, size, QImage::Format_RGB32);
        EXPECT_TRUE(image.isNull());
    }
}

// What a new image filled white with the old one drawn on it shows.
QImage ResizedByPainter(const QImage& old, QSize size) {
    QImage next(size, QImage::Format_RGB32);
    next.fill(0xFFFFFFFFu);
    QPainter p(&next);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, old);
    return next;
}

// Narrower, wider, lower, higher and both, one after another on the same
// memory (each within what it holds), then beyond it; an image of
// another format and a shared one take the painter's way.
TEST(ReshapedImageTest, ResizingKeepsEachPixelBothSizesHold) {
    std::mt19937 rng(11);
    // A plain image first: its first resize takes memory made here, which
    // then serves every size it holds.
    QImage image = RandomImage(QSize(90, 70), rng);
    const QSize sizes[] = {{120, 80}, {60, 80}, {60, 40}, {130, 30}, {40, 150}, {100, 60}, {120, 80}};
    const uchar* memory = nullptr;
    for (const QSize size : sizes) {
        const QImage expected = ResizedByPainter(image, size);
        ResizeKeepingPixels(image, size, 0xFFFFFFFFu);
        EXPECT_EQ(image.size(), size);
        EXPECT_TRUE(image == expected) << size.width() << "x" << size.height();
        if (memory == nullptr)
            memory = image.constBits();
        EXPECT_EQ(image.constBits(), memory) << size.width() << "x" << size.height();
        // Scribbled on, so that a later move that mixed rows would show.
        image.setPixel(size.width() - 1, size.height() - 1, 0xFF123456u);
        image.setPixel(0, size.height() / 2, 0xFF654321u);
    }
    const QImage larger = ResizedByPainter(image, QSize(121, 81));
    ResizeKeepingPixels(image, QSize(121, 81), 0xFFFFFFFFu);
    EXPECT_NE(image.constBits(), memory);
    EXPECT_TRUE(image == larger);
    // Memory made by ReshapeImage serves the same way.
    QImage kept;
    ReshapeImage(kept, QSize(120, 80), QImage::Format_RGB32);
    kept.fill(Qt::blue);
    const uchar* keptMemory = kept.constBits();
    for (const QSize size : {QSize(60, 80), QSize(120, 40), QSize(100, 96), QSize(120, 80)}) {
        const QImage expected = ResizedByPainter(kept, size);
        ResizeKeepingPixels(kept, size, 0xFFFFFFFFu);
        EXPECT_EQ(kept.constBits(), keptMemory) << size.width() << "x" << size.height();
        EXPECT_TRUE(kept == expected) << size.width() << "x" << size.height();
        kept.setPixel(0, size.height() - 1, 0xFF00FF00u);
    }
    // Shared with a copy: the copy keeps its pixels.
    const QImage copy = kept;
    const QImage expected = ResizedByPainter(kept, QSize(50, 50));
    ResizeKeepingPixels(kept, QSize(50, 50), 0xFFFFFFFFu);
    EXPECT_TRUE(kept == expected);
    EXPECT_EQ(copy.size(), QSize(120, 80));
    EXPECT_EQ(copy.pixel(0, 79), 0xFF00FF00u);
    // Another format is converted as a painter converts it.
    QImage argb(30, 20, QImage::Format_ARGB32);
    argb.fill(qRgba(10, 20, 30, 128));
    const QImage fromArgb = ResizedByPainter(argb, QSize(40, 10));
    ResizeKeepingPixels(argb, QSize(40, 10), 0xFFFFFFFFu);
    EXPECT_TRUE(argb == fromArgb);
}

TEST(ReshapedImageTest, PixelCopiesLeaveWhatAPainterLeaves) {
    std::mt19937 rng(7);
    const QImage source = RandomImage(QSize(40, 30), rng);
    struct Case {
        QPoint at;
        QRect from;
    };
    // Inside, across each edge of the destination and of the source,
    // wholly outside.
    const Case cases[] = {
        {{5, 6}, {0, 0, 40, 30}},     {{-7, -3}, {0, 0, 40, 30}}, {{70, 50}, {0, 0, 40, 30}},
        {{10, 10}, {30, 20, 20, 20}}, {{0, 0}, {-5, -5, 12, 9}},  {{100, 0}, {0, 0, 40, 30}},
        {{3, 3}, {39, 29, 5, 5}},     {{-40, 0}, {0, 0, 40, 30}},
    };
    for (const Case& c : cases) {
        QImage expected = RandomImage(QSize(80, 60), rng);
        QImage actual = expected.copy();
        {
            QPainter p(&expected);
            p.drawImage(c.at, source, c.from & source.rect());
        }
        CopyPixels(actual, c.at, source, c.from);
        EXPECT_TRUE(actual == expected) << c.at.x() << "," << c.at.y();
    }
}

} // namespace
