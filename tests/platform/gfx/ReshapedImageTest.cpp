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
