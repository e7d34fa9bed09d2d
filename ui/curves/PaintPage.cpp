/*
 * Keeps the size a page is given apart from the pixels it holds. SetBounds and SetWidth only
 * record a size and mark it pending. Release shrinks the bitmap to nothing but keeps the recorded
 * size. Bitmap() is the one place the recorded size is applied, and Canvas and Clear reach the
 * pixels through it. SetFont and the text measures use the bitmap directly, so they never resize
 * it.
 */
#include "ui/curves/PaintPage.h"

#include <algorithm>

TPaintPage::TPaintPage() : bitmap_(std::make_unique<TBitmap>()) {}

TPaintPage::~TPaintPage() = default;

void TPaintPage::SetBounds(int left, int top, int right, int bottom) {
    const int width = right - left;
    const int height = bottom - top;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Only the flag is set here; the allocation waits for Bitmap(), so repeated layouts cost no
    // pixel work.
    sizeFollows_ = true;
    bitmapRect_ = {0, 0, width, height};
    rect_ = {left, top, right, bottom};
}

void TPaintPage::SetWidth(int width) {
    width_ = std::max(width, 0);
    sizeFollows_ = true;
}

TBitmap& TPaintPage::Bitmap() {
    // Either state rebuilds the bitmap at width_ x height_, so a released page comes back at its
    // old size.
    if (released_ || sizeFollows_) {
        released_ = false;
        sizeFollows_ = false;
        bitmap_->SetSize(width_, height_);
    }
    return *bitmap_;
}

void TPaintPage::Release() {
    released_ = true;
    sizeFollows_ = false;
    bitmap_->SetSize(0, 0);
}

void TPaintPage::Clear(TColor color) {
    TCanvas& canvas = Canvas();
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(color);
    canvas.FillRect(bitmapRect_);
}

void TPaintPage::SetFont(const TFont& font) {
    bitmap_->Canvas().Font().Assign(font);
}
