#pragma once
// Pictures that change size with their control (a control's surface, a
// window's composed picture, a bitmap behind a component) keep their pixel
// memory across sizes. A window dragged back and forth would otherwise free
// and allocate every such picture at each step, and the system hands fresh
// memory out one zeroed page at a time: that, not the drawing, made some
// resize steps several times slower than others.

#include <QImage>

namespace korvan::gfx {

// Makes `image` a `size` image of `format` (a 32-bit format). The pixel
// memory of the image is kept when it was made here, the image is its only
// user and it holds the new size without wasting more than three quarters
// of itself; otherwise new memory is taken (and the old memory goes with
// the last image that uses it). The pixels are left as they were: the
// caller fills them. A size with no pixels gives a null image.
void ReshapeImage(QImage& image, QSize size, QImage::Format format);

// Gives a 32-bit RGB `image` the size `size`, each pixel that both sizes
// hold kept at its place and `fill` everywhere else, as drawing the old
// image onto a new one filled with `fill` would. Kept memory (as for
// ReshapeImage) is rearranged in place. Any other format is converted
// through a painter.
void ResizeKeepingPixels(QImage& image, QSize size, QRgb fill);

// Copies `from` of `source` to `at` of `dest`, clipped to both images: a
// plain copy of opaque 32-bit pixels, as drawing `source` with a painter
// would leave them.
void CopyPixels(QImage& dest, QPoint at, const QImage& source, QRect from);

// Bytes of pixel memory made here that is still in use (for tests).
long long ReshapedImageBytes();

} // namespace korvan::gfx
