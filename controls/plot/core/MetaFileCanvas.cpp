/*
 * Records a paint routine as metafile records by hooking the canvas: Recorder receives each
 * drawing call before the canvas draws it and turns the call into records, while the canvas still
 * renders into a 24-bit bitmap. Pen, brush and font stay in fixed handles and are recreated only
 * when the canvas state differs from the last state written; clip, text colour and background are
 * also written only on change. Calls with no record form leave a pending rectangle whose pixels
 * become a bitmap record at the next call or in Finish.
 */
#include "controls/plot/core/MetaFileCanvas.h"

#include "controls/plot/core/MetaFile.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"

#include <QString>
#include <algorithm>
#include <optional>

namespace korvan::plot {

namespace {

// Object handles: 0 is the metafile's own, then the pen, brush and font
// the recording keeps selected.
constexpr std::uint32_t kPenHandle = 1, kBrushHandle = 2, kFontHandle = 3;
// Handle count written to the header: the reserved zeroth one plus the three above.
constexpr std::uint16_t kHandles = 4;
constexpr std::uint32_t kStockNullPen = 0x80000008;
constexpr std::uint32_t kRgnCopy = 5;
constexpr std::uint32_t kEtoOpaque = 2, kEtoClipped = 4;
constexpr std::uint32_t kGmCompatible = 1;

// Builds one record: the constructor writes the type and a zero size, and Done pads to four bytes,
// patches the size at offset 4 and moves the bytes out.
class EmfRecord {
public:
    explicit EmfRecord(std::uint32_t type) {
        U32(type);
        U32(0); // size, set by Done
    }
    EmfRecord& U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes_.push_back(std::uint8_t(v >> (8 * i)));
        return *this;
    }
    EmfRecord& I32(std::int32_t v) { return U32(std::uint32_t(v)); }
    EmfRecord& U16(std::uint16_t v) {
        bytes_.push_back(std::uint8_t(v));
        bytes_.push_back(std::uint8_t(v >> 8));
        return *this;
    }
    EmfRecord& U8(std::uint8_t v) {
        bytes_.push_back(v);
        return *this;
    }
    EmfRecord& Point(std::int32_t x, std::int32_t y) { return I32(x).I32(y); }
    EmfRecord& Box(const TRect& r) { return I32(r.Left).I32(r.Top).I32(r.Right).I32(r.Bottom); }
    void Pad() {
        while (bytes_.size() % 4 != 0)
            bytes_.push_back(0);
    }
    std::size_t Size() const { return bytes_.size(); }
    void PutU32(std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes_[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
    }
    std::vector<std::uint8_t> Done() {
        Pad();
        PutU32(4, std::uint32_t(bytes_.size()));
        return std::move(bytes_);
    }

private:
    std::vector<std::uint8_t> bytes_;
};

// Keeps the low 24 bits of the canvas colour as the record's colour value.
std::uint32_t ColorRef(TColor color) {
    return std::uint32_t(ColorToRGB(color)) & 0xFFFFFF;
}

// Saturates 64-bit coordinate sums to the int32 range instead of letting them wrap.
std::int32_t Clamped(std::int64_t v) {
    return std::int32_t(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// Last-written object states; their defaulted equality decides whether a new object must be
// created.
struct PenState {
    TColor color;
    int width;
    TPenStyle style;
    bool operator==(const PenState&) const = default;
};

struct BrushState {
    TColor color;
    TBrushStyle style;
    bool operator==(const BrushState&) const = default;
};

struct FontState {
    std::string name;
    int height;
    TFontStyles style;
    int charset;
    int orientation;
    bool operator==(const FontState&) const = default;
};

// Writes the records of each call the canvas makes, with the objects and
// the clip it draws with at that moment.
class Recorder : public korvan::gfx::CanvasRecorder {
public:
    explicit Recorder(TCanvas& canvas) : canvas_(canvas) {}

    void Record(korvan::gfx::DrawCall call) override {
        // Pixels from the previous copying call are captured first, because that call has drawn by
        // now.
        CapturePending();
        const std::string& op = call.Op;
        const std::vector<int>& a = call.Args;
        const auto has = [&](std::size_t n) { return a.size() >= n; };
        if (op == "MoveTo") {
            return; // every line record starts from its own point
        }
        // The clip is synced before any record below, so every drawing record sees the canvas's
        // current clip.
        SyncClip();
        if (op == "LineTo" && has(4)) {
            SyncPen(call.PenColor);
            // The arguments are the start and end points, written as a move record followed by a
            // line record because MoveTo calls write nothing.
            const TPoint from = Dev(a[0], a[1]), to = Dev(a[2], a[3]);
            Emit(EmfRecord(kEmrMoveToEx).Point(from.X, from.Y));
            Emit(EmfRecord(kEmrLineTo).Point(to.X, to.Y));
        } else if ((op == "Polyline" || op == "Polygon" || op == "PolyBezier") && has(2)) {
            SyncPen(call.PenColor);
            if (op == "Polygon")
                SyncBrush(call.BrushColor);
            // Every argument pair is a point, and all three types share one record layout.
            Points(op == "Polyline" ? kEmrPolyline : op == "Polygon" ? kEmrPolygon : kEmrPolyBezier, a);
        } else if ((op == "Rectangle" || op == "Ellipse") && has(4)) {
            SyncPen(call.PenColor);
            SyncBrush(call.BrushColor);
            Emit(EmfRecord(op == "Rectangle" ? kEmrRectangle : kEmrEllipse).Box(DevRect(a, 0)));
        } else if (op == "RoundRect" && has(6)) {
            SyncPen(call.PenColor);
            SyncBrush(call.BrushColor);
            // The corner ellipse's width and height are sizes, so they are not shifted by the
            // viewport origin.
            Emit(EmfRecord(kEmrRoundRect).Box(DevRect(a, 0)).Point(a[4], a[5]));
        } else if ((op == "Arc" || op == "Chord" || op == "Pie") && has(8)) {
            SyncPen(call.PenColor);
            if (op != "Arc")
                SyncBrush(call.BrushColor);
            // The arc's start and end points are shifted like the box.
            const TPoint start = Dev(a[4], a[5]), end = Dev(a[6], a[7]);
            Emit(EmfRecord(op == "Arc"     ? kEmrArc
                           : op == "Chord" ? kEmrChord
                                           : kEmrPie)
                     .Box(DevRect(a, 0))
                     .Point(start.X, start.Y)
                     .Point(end.X, end.Y));
        } else if (op == "FillRect" && has(4)) {
            // The brush alone: no outline, and the rectangle's own right
            // and bottom edges stay out as with a pen.
            SyncBrush(call.BrushColor);
            // The null stock pen is selected for this one record and handle 1 is selected again
            // afterwards, so the cached pen state still holds.
            Emit(EmfRecord(kEmrSelectObject).U32(kStockNullPen));
            TRect r = DevRect(a, 0);
            r.Right = Clamped(std::int64_t(r.Right) + 1);
            r.Bottom = Clamped(std::int64_t(r.Bottom) + 1);
            Emit(EmfRecord(kEmrRectangle).Box(r));
            Emit(EmfRecord(kEmrSelectObject).U32(kPenHandle));
        } else if (op == "SetPixel" && has(3)) {
            const TPoint p = Dev(a[0], a[1]);
            // SetPixel carries its own colour in the third argument and needs no pen.
            Emit(EmfRecord(kEmrSetPixelV).Point(p.X, p.Y).U32(ColorRef(a[2])));
        } else if (op == "TextOut" && has(2)) {
            const TPoint p = Dev(a[0], a[1]);
            Text(call, p.X, p.Y, 0, std::nullopt, call.Text);
        } else if (op == "TextRect" && has(6)) {
            const TPoint p = Dev(a[4], a[5]);
            // A clear brush leaves the box unfilled; any other style fills it with the background
            // colour.
            const std::uint32_t opaque = canvas_.Brush().Style() == bsClear ? 0 : kEtoOpaque;
            Text(call, p.X, p.Y, kEtoClipped | opaque, DevRect(a, 0), call.Text);
        } else if ((op == "DrawText" || op == "TextRect") && has(5)) {
            LaidOutText(call, DevRect(a, 0), unsigned(a[4]));
        } else if (op == "StretchBlt" || op == "TransparentBlt" || op == "MaskedStretchBlt") {
            // Width and height may be negative, so the corners are ordered before the area is
            // stored.
            if (has(4))
                pending_ = Normalized(Dev(a[0], a[1]), Dev(a[0] + a[2], a[1] + a[3]));
        } else if ((op == "GradientFillRect" || op == "FrameRect" || op == "DrawFocusRect") && has(4)) {
            pending_ = DevRect(a, 0);
        } else if (op == "FillRegion") {
            // The region's shape is unknown here, so the clip box or the whole canvas is captured.
            pending_ = canvas_.HasClip() ? ClipBox() : Whole();
        }
    }

    // Captures the last pending area, then moves the records out; call it once, after painting.
    std::vector<std::vector<std::uint8_t>> Finish() {
        CapturePending();
        return std::move(records_);
    }

private:
    void Emit(EmfRecord record) { records_.push_back(record.Done()); }

    // Maps logical to device coordinates by adding the viewport origin.
    TPoint Dev(int x, int y) const {
        const TPoint org = canvas_.ViewportOrg();
        return {Clamped(std::int64_t(x) + org.X), Clamped(std::int64_t(y) + org.Y)};
    }
    TRect DevRect(const std::vector<int>& a, std::size_t at) const {
        const TPoint tl = Dev(a[at], a[at + 1]), br = Dev(a[at + 2], a[at + 3]);
        return {tl.X, tl.Y, br.X, br.Y};
    }
    static TRect Normalized(TPoint a, TPoint b) {
        return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
    }
    // Right and bottom are the canvas size, one past the last pixel.
    TRect Whole() const { return {0, 0, canvas_.Width(), canvas_.Height()}; }
    // The clip box in device pixels.
    TRect ClipBox() const {
        const TRect logical = canvas_.ClipRect();
        const TPoint org = canvas_.ViewportOrg();
        return {logical.Left + org.X, logical.Top + org.Y, logical.Right + org.X, logical.Bottom + org.Y};
    }

    // Resets the clip by copying an empty region, then intersects it with the box when there is
    // one; nothing is written while the clip is unchanged.
    void SyncClip() {
        const std::optional<TRect> clip = canvas_.HasClip() ? std::optional<TRect>(ClipBox()) : std::nullopt;
        if (clip == clip_)
            return;
        clip_ = clip;
        Emit(EmfRecord(kEmrExtSelectClipRgn).U32(0).U32(kRgnCopy));
        if (clip)
            Emit(EmfRecord(kEmrIntersectClipRect).Box(*clip));
    }

    void SyncPen(TColor color) {
        const PenState pen{color, canvas_.Pen().Width(), canvas_.Pen().Style()};
        // The gaps of a thin dashed pen are painted by the background mode, so the background is
        // synced even when the pen is unchanged.
        if (pen.width <= 1 && pen.style >= psDash && pen.style <= psDashDotDot)
            SyncBackground();
        if (pen_ && *pen_ == pen)
            return;
        const bool first = !pen_;
        pen_ = pen;
        // Styles past psInsideFrame are written as 0, a negative width is written as 0, and the
        // second width field is always 0.
        const std::uint32_t style = pen.style <= psInsideFrame ? std::uint32_t(pen.style) : 0;
        Replace(first, kPenHandle,
                EmfRecord(kEmrCreatePen)
                    .U32(kPenHandle)
                    .U32(style)
                    .I32(std::max(pen.width, 0))
                    .I32(0)
                    .U32(ColorRef(pen.color)));
    }

    void SyncBrush(TColor color) {
        const BrushState brush{color, canvas_.Brush().Style()};
        // Hatched styles fill between their lines according to the background mode.
        if (brush.style >= bsHorizontal)
            SyncBackground();
        if (brush_ && *brush_ == brush)
            return;
        const bool first = !brush_;
        brush_ = brush;
        // Solid, hollow, or hatched with the hatch of the style.
        const std::uint32_t style = brush.style == bsSolid ? 0 : brush.style == bsClear ? 1 : 2;
        // The hatch index is the style's distance from bsHorizontal, so bsHorizontal gives 0; the
        // hatched TBrushStyle values must keep the format's hatch order.
        const std::uint32_t hatch = style == 2 ? std::uint32_t(brush.style - bsHorizontal) : 0;
        Replace(first, kBrushHandle,
                EmfRecord(kEmrCreateBrushIndirect)
                    .U32(kBrushHandle)
                    .U32(style)
                    .U32(ColorRef(brush.color))
                    .U32(hatch));
    }

    void SyncFont() {
        const TFont& f = canvas_.Font();
        FontState font{f.Name(), f.Height(), f.Style(), f.Charset(), f.Orientation()};
        if (font_ && *font_ == font)
            return;
        const bool first = !font_;
        EmfRecord record(kEmrExtCreateFontIndirectW);
        // Logical-font fields: height, zero width, escapement and orientation both set from the
        // canvas orientation, weight 700 for bold and 400 otherwise, then the italic, underline,
        // strike-out and charset bytes and four zero bytes.
        record.U32(kFontHandle)
            .I32(font.height)
            .I32(0)
            .I32(font.orientation)
            .I32(font.orientation)
            .I32(font.style & fsBold ? 700 : 400)
            .U8(font.style & fsItalic ? 1 : 0)
            .U8(font.style & fsUnderline ? 1 : 0)
            .U8(font.style & fsStrikeOut ? 1 : 0)
            .U8(std::uint8_t(font.charset))
            .U8(0)
            .U8(0)
            .U8(0)
            .U8(0);
        // The face name is a fixed 32-unit field; truncating to 31 units leaves at least one
        // terminating zero.
        const QString face = QString::fromStdString(font.name).left(31);
        for (int i = 0; i < 32; ++i)
            record.U16(i < face.size() ? face[i].unicode() : 0);
        // The new state is stored before Replace, which only writes records.
        font_ = std::move(font);
        Replace(first, kFontHandle, std::move(record));
    }

    // Creates the object anew in its handle and selects it.
    void Replace(bool first, std::uint32_t handle, EmfRecord create) {
        // Deleting the old object frees the handle for the new one, and the first creation has
        // nothing to delete; the select makes the new object current for the records that follow.
        if (!first)
            Emit(EmfRecord(kEmrDeleteObject).U32(handle));
        Emit(std::move(create));
        Emit(EmfRecord(kEmrSelectObject).U32(handle));
    }

    // Writes font, text colour and background, each only when it has changed.
    void SyncText(TColor fontColor) {
        SyncFont();
        if (textColor_ != fontColor) {
            textColor_ = fontColor;
            Emit(EmfRecord(kEmrSetTextColor).U32(ColorRef(fontColor)));
        }
        SyncBackground();
    }

    // The background mode and colour: what fills behind text, between
    // dashes and between a hatch's lines.
    void SyncBackground() {
        const int mode = canvas_.BkMode();
        if (bkMode_ != mode) {
            bkMode_ = mode;
            Emit(EmfRecord(kEmrSetBkMode).U32(std::uint32_t(mode)));
        }
        const TColor bk = canvas_.BkColor();
        if (bkColor_ != bk) {
            bkColor_ = bk;
            Emit(EmfRecord(kEmrSetBkColor).U32(ColorRef(bk)));
        }
    }

    void Points(std::uint32_t type, const std::vector<int>& a) {
        // An odd last argument is dropped. The bounds start inverted so the first point sets them;
        // the callers' has(2) check ensures at least one point.
        const std::size_t count = a.size() / 2;
        TRect bounds{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        std::vector<TPoint> points;
        points.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const TPoint p = Dev(a[2 * i], a[2 * i + 1]);
            points.push_back(p);
            bounds = {std::min(bounds.Left, p.X), std::min(bounds.Top, p.Y), std::max(bounds.Right, p.X),
                      std::max(bounds.Bottom, p.Y)};
        }
        EmfRecord record(type);
        record.Box(bounds).U32(std::uint32_t(count));
        for (const TPoint& p : points)
            record.Point(p.X, p.Y);
        Emit(std::move(record));
    }

    // One run of text with its reference point at (x, y), each character's
    // advance given, clipped (and filled) to `box` when asked.
    void Text(const korvan::gfx::DrawCall& call, int x, int y, std::uint32_t options,
              const std::optional<TRect>& box, const std::string& text) {
        const QString chars = QString::fromStdString(text);
        // Empty text writes nothing, not even font or colour records.
        if (chars.isEmpty())
            return;
        SyncText(call.FontColor);
        // Without a box, the bounds run from the reference point by the text's width and height.
        const TRect bounds = box ? *box
                                 : TRect{x, y, Clamped(std::int64_t(x) + canvas_.TextWidth(text)),
                                         Clamped(std::int64_t(y) + canvas_.TextHeight(text))};
        const std::uint32_t count = std::uint32_t(chars.size());
        const std::uint32_t fixed = 76; // the record's fields before the string
        // The UTF-16 string is padded to four bytes: three characters take 6 bytes, rounded to 8,
        // so the advances start at offset 84.
        const std::uint32_t stringBytes = (count * 2 + 3) & ~3u;
        EmfRecord record(kEmrExtTextOutW);
        record.Box(bounds).U32(kGmCompatible).U32(0).U32(0); // no scaling
        // The inverted rectangle {0, 0, −1, −1} is written when there is no box.
        record.Point(x, y).U32(count).U32(fixed).U32(options).Box(box ? *box : TRect{0, 0, -1, -1});
        record.U32(fixed + stringBytes);
        for (const QChar c : chars)
            record.U16(c.unicode());
        record.Pad();
        int previous = 0;
        // Each advance is the width of the first i characters minus that of the first i − 1, so
        // the advances add up to the whole text's width: prefix widths 7, 14, 20 give 7, 7, 6.
        for (qsizetype i = 1; i <= chars.size(); ++i) {
            const int upTo = canvas_.TextWidth(chars.left(i).toStdString());
            record.I32(upTo - previous);
            previous = upTo;
        }
        Emit(std::move(record));
    }

    // The lines of a formatted text placed in `box` as the canvas places
    // them: broken at line ends and, when asked, between words; aligned
    // across by the flags, and down when the text is one line.
    void LaidOutText(const korvan::gfx::DrawCall& call, const TRect& box, unsigned flags) {
        std::vector<QString> lines;
        // Single-line text ignores line ends and word breaks.
        const bool single = flags & DT_SINGLELINE;
        const QString all = QString::fromStdString(call.Text);
        for (const QString& paragraph : single ? QStringList{all} : all.split(u'\n')) {
            if (!(flags & DT_WORDBREAK) || single) {
                lines.push_back(paragraph);
                continue;
            }
            QString line;
            for (const QString& word : paragraph.split(u' ')) {
                const QString tried = line.isEmpty() ? word : line + u' ' + word;
                // Greedy wrapping starts a new line only when the current line already holds a
                // word, so a word wider than the box sits alone on its own line.
                if (!line.isEmpty() && canvas_.TextWidth(tried.toStdString()) > box.Width()) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = tried;
                }
            }
            lines.push_back(line);
        }
        // Line height is the height of "0", at least 1 so lines never stack on each other.
        const int lineHeight = std::max(canvas_.TextHeight("0"), 1);
        int y = box.Top;
        // Vertical centring and bottom alignment apply only to a single line: a box with top 0 and
        // height 30 and a 10-high line gives y = 10 when centred. Several lines always start at
        // the top.
        if (lines.size() == 1 && (flags & DT_VCENTER))
            y = box.Top + (box.Height() - lineHeight) / 2;
        else if (lines.size() == 1 && (flags & DT_BOTTOM))
            y = box.Bottom - lineHeight;
        const std::uint32_t clip = flags & DT_NOCLIP ? 0 : kEtoClipped;
        for (const QString& line : lines) {
            const std::string text = line.toStdString();
            const int width = canvas_.TextWidth(text);
            // Right alignment takes precedence over centring; a 40-wide line in a 100-wide box
            // starting at 0 is centred at x = 30.
            const int x = flags & DT_RIGHT    ? box.Right - width
                          : flags & DT_CENTER ? box.Left + (box.Width() - width) / 2
                                              : box.Left;
            // Each line is clipped to the whole box, not to its own line.
            Text(call, x, y, clip, box, text);
            y = Clamped(std::int64_t(y) + lineHeight);
        }
    }

    // The pixels a copying call left, taken once it has drawn (the
    // canvas records each call before drawing it).
    void CapturePending() {
        if (!pending_)
            return;
        TRect r = *pending_;
        pending_.reset();
        // The area is cut to the clip, or to the canvas, and then to the canvas bounds, so the
        // copy never reads outside the image.
        const TRect limit = canvas_.HasClip() ? ClipBox() : Whole();
        r = {std::max({r.Left, limit.Left, 0}), std::max({r.Top, limit.Top, 0}),
             std::min({r.Right, limit.Right, canvas_.Width()}),
             std::min({r.Bottom, limit.Bottom, canvas_.Height()})};
        // Nothing is written for an empty area or for a canvas without an image.
        if (r.Right <= r.Left || r.Bottom <= r.Top || !canvas_.Image())
            return;
        // The copy is placed by device pixels: the clip is left off for it.
        if (clip_) {
            // Clearing clip_ makes the next SyncClip write the clip again before any drawing
            // record.
            clip_.reset();
            Emit(EmfRecord(kEmrExtSelectClipRgn).U32(0).U32(kRgnCopy));
        }
        records_.push_back(
            StretchDIBitsRecord(canvas_.Image()->copy(r.Left, r.Top, r.Width(), r.Height()), r.Left, r.Top));
    }

    TCanvas& canvas_;
    std::vector<std::vector<std::uint8_t>> records_;
    // Stays empty until the object is first created, which tells Replace not to delete anything.
    std::optional<PenState> pen_;
    std::optional<BrushState> brush_;
    std::optional<FontState> font_;
    // Empty at first, so the first text or background sync always writes its value.
    std::optional<TColor> textColor_, bkColor_;
    std::optional<int> bkMode_;
    std::optional<TRect> clip_;
    // The area a copying call will fill, captured once that call has drawn.
    std::optional<TRect> pending_;
};

} // namespace

TRecordedMetaFile RecordMetaFile(int width, int height, const std::function<void(TCanvas&)>& paint,
                                 const std::string& creator, const std::string& title) {
    // The bitmap is at least 1 × 1, at 24 bits, the same depth the bitmap records are written in.
    TBitmap bitmap(std::max(width, 1), std::max(height, 1));
    bitmap.SetPixelFormat(pf24bit);
    TCanvas& canvas = bitmap.Canvas();
    Recorder recorder(canvas);
    canvas.SetRecorder(&recorder);
    // The recorder is detached before the exception propagates, so the canvas keeps no pointer to
    // the local recorder.
    try {
        paint(canvas);
    } catch (...) {
        canvas.SetRecorder(nullptr);
        throw;
    }
    canvas.SetRecorder(nullptr);
    TRecordedMetaFile result;
    // Finish captures the last call's pixels before the records are encoded with the four handles.
    result.Bytes =
        EncodeMetaFileRecords(bitmap.Width(), bitmap.Height(), recorder.Finish(), kHandles, creator, title);
    // The picture is the bitmap as painted, separate from the records.
    result.Picture = bitmap.ToImage().convertToFormat(QImage::Format_RGB32);
    return result;
}

} // namespace korvan::plot
