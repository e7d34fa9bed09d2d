#include "controls/plot/core/MetaFilePlayer.h"

#include "controls/plot/core/MetaFile.h"
#include "controls/plot/core/MetaFileBytes.h"
#include "controls/plot/core/MetaFileCanvas.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/PenDashes.h"

#include <QPointF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace korvan::plot {

namespace {

constexpr std::uint32_t kEmrSelectClipPath = 67;

// Stock objects: a handle with the top bit set names one of these.
constexpr std::uint32_t kStockObject = 0x80000000;
constexpr std::uint32_t kWhiteBrush = 0, kNullBrush = 5, kWhitePen = 6, kBlackPen = 7, kNullPen = 8;
constexpr std::uint32_t kFirstStockFont = 10, kLastStockFont = 17, kDefaultPalette = 15;

constexpr std::uint32_t kRgnCopy = 5;
constexpr std::uint32_t kEtoOpaque = 2, kEtoClipped = 4;

// Canvas coordinates stay well inside the int range, where the canvas's own
// arithmetic cannot overflow; nothing that far out shows on any image.
constexpr double kCoordinateLimit = double(1 << 28);
constexpr int kMaxPenWidth = 4096;
// Texts longer than this are set as one run rather than placed character
// by character: the placing costs a drawing call a character.
constexpr std::uint32_t kMaxPlacedChars = 1024;

struct Pen {
    TPenStyle style = psSolid;
    std::int32_t width = 1; // in the metafile's pixels
    TColor color = clBlack;
};

struct Brush {
    TBrushStyle style = bsSolid;
    TColor color = clWhite;
};

struct Font {
    std::string name = TFont().Name();
    std::int32_t height = TFont().Height(); // in the metafile's pixels
    std::int32_t escapement = 0;
    TFontStyles style = 0;
    int charset = DEFAULT_CHARSET;
};

using Object = std::variant<Pen, Brush, Font>;

TColor FromColorRef(std::uint32_t colorRef) {
    return TColor(colorRef & 0xFFFFFF);
}

struct Box {
    std::int64_t left, top, right, bottom;
};

Box ReadBox(const MetaFileBytes& r, std::size_t at) {
    return {r.I32(at), r.I32(at + 4), r.I32(at + 8), r.I32(at + 12)};
}

Box Normalized(Box b) {
    return {std::min(b.left, b.right), std::min(b.top, b.bottom), std::max(b.left, b.right),
            std::max(b.top, b.bottom)};
}

int ToCanvas(double v) {
    return int(std::lround(std::clamp(v, -kCoordinateLimit, kCoordinateLimit)));
}

// The state of the drawing as the records leave it, and the canvas it is
// drawn on. The canvas's tools are set from the state before each drawing
// call, so that nothing depends on what the canvas held before; its state
// is saved while the player draws, with the clip cut to the target.
class Player {
public:
    Player(TCanvas& canvas, const TRect& target, const Box& bounds, std::uint16_t handles)
        : canvas_(canvas), objects_(handles) {
        outer_ = canvas_.SaveDC();
        canvas_.SetPolyFillMode(ALTERNATE);
        canvas_.IntersectClipRect(target);
        base_ = canvas_.SaveDC();
        left_ = target.Left;
        top_ = target.Top;
        boundsLeft_ = bounds.left;
        boundsTop_ = bounds.top;
        sx_ = double(std::int64_t(target.Right) - target.Left) / double(bounds.right - bounds.left + 1);
        sy_ = double(std::int64_t(target.Bottom) - target.Top) / double(bounds.bottom - bounds.top + 1);
        penScale_ = (sx_ + sy_) / 2;
        // Text taller than twice the target is never read, and costs
        // the more the taller it is.
        const std::int64_t side =
            std::max(std::int64_t(target.Right) - target.Left, std::int64_t(target.Bottom) - target.Top);
        maxFontHeight_ = int(std::clamp<std::int64_t>(2 * side, 16, 4096));
    }
    ~Player() { canvas_.RestoreDC(outer_); }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void Play(std::uint32_t type, std::span<const std::uint8_t> record) {
        const MetaFileBytes r(record);
        const std::size_t size = record.size();
        switch (type) {
        case kEmrMoveToEx:
            if (size >= 16)
                position_ = {r.I32(8), r.I32(12)};
            break;
        case kEmrLineTo:
            if (size >= 16) {
                const QPoint to(r.I32(8), r.I32(12));
                Stroke({Centre(position_.x(), position_.y()), Centre(to.x(), to.y())}, false);
                position_ = to;
            }
            break;
        case kEmrPolyline:
        case kEmrPolygon:
        case kEmrPolyBezier:
            Points(type, r, size);
            break;
        case kEmrRectangle:
            if (size >= 24)
                Rectangle(ReadBox(r, 8));
            break;
        case kEmrEllipse:
            if (size >= 24) {
                UseTools();
                const TRect b = ShapeBox(ReadBox(r, 8));
                canvas_.Ellipse(b.Left, b.Top, b.Right, b.Bottom);
            }
            break;
        case kEmrRoundRect:
            if (size >= 32) {
                UseTools();
                const TRect b = ShapeBox(ReadBox(r, 8));
                canvas_.RoundRect(b.Left, b.Top, b.Right, b.Bottom, ToCanvas(r.I32(24) * sx_),
                                  ToCanvas(r.I32(28) * sy_));
            }
            break;
        case kEmrArc:
        case kEmrChord:
        case kEmrPie:
            if (size >= 40)
                ArcShape(type, r);
            break;
        case kEmrSetPixelV:
            if (size >= 20)
                Pixel(r.I32(8), r.I32(12), FromColorRef(r.U32(16)));
            break;
        case kEmrExtTextOutW:
            Text(r, size);
            break;
        case kEmrStretchDIBits:
            Bitmap(record);
            break;
        case kEmrCreatePen:
            if (size >= 28)
                Store(r.U32(8), PenOf(r));
            break;
        case kEmrCreateBrushIndirect:
            if (size >= 24)
                Store(r.U32(8), BrushOf(r));
            break;
        case kEmrExtCreateFontIndirectW:
            if (size >= 104)
                Store(r.U32(8), FontOf(r));
            break;
        case kEmrSelectObject:
            if (size >= 12)
                Select(r.U32(8));
            break;
        case kEmrDeleteObject:
            // What is selected stays in use, as a copy.
            if (size >= 12 && r.U32(8) < objects_.size())
                objects_[r.U32(8)].reset();
            break;
        case kEmrSetTextColor:
            if (size >= 12)
                textColor_ = FromColorRef(r.U32(8));
            break;
        case kEmrSetBkColor:
            if (size >= 12)
                bkColor_ = FromColorRef(r.U32(8));
            break;
        case kEmrSetBkMode:
            if (size >= 12 && (r.U32(8) == TRANSPARENT || r.U32(8) == OPAQUE))
                bkMode_ = int(r.U32(8));
            break;
        case kEmrIntersectClipRect:
            if (size >= 24) {
                const Box b = Normalized(ReadBox(r, 8));
                canvas_.IntersectClipRect({EdgeX(b.left), EdgeY(b.top), EdgeX(b.right), EdgeY(b.bottom)});
            }
            break;
        case kEmrExtSelectClipRgn:
            // Only the reset to the whole picture (no region data).
            if (size >= 16 && r.U32(8) == 0 && r.U32(12) == kRgnCopy)
                ResetClip();
            break;
        case kEmrSelectClipPath:
            // Metafiles this program wrote before stored their clip resets
            // under this record's number, with the reset's own fields.
            if (size == 16 && r.U32(8) == 0 && r.U32(12) == kRgnCopy)
                ResetClip();
            break;
        default:
            break;
        }
    }

private:
    void ResetClip() {
        canvas_.RestoreDC(base_);
        base_ = canvas_.SaveDC();
    }

    // Metafile pixels to canvas coordinates: a pixel's edges, and a pixel's
    // centre (where lines run: a line through pixel x of the metafile runs
    // through the middle of its scaled cell).
    double EdgeXd(std::int64_t x) const { return left_ + double(x - boundsLeft_) * sx_; }
    double EdgeYd(std::int64_t y) const { return top_ + double(y - boundsTop_) * sy_; }
    int EdgeX(std::int64_t x) const { return ToCanvas(EdgeXd(x)); }
    int EdgeY(std::int64_t y) const { return ToCanvas(EdgeYd(y)); }
    QPointF Centre(std::int64_t x, std::int64_t y) const {
        return {left_ + (double(x - boundsLeft_) + 0.5) * sx_ - 0.5,
                top_ + (double(y - boundsTop_) + 0.5) * sy_ - 0.5};
    }
    static TPoint OnCanvas(const QPointF& p) { return {ToCanvas(p.x()), ToCanvas(p.y())}; }

    // The box to give the canvas for a shape of box b: with a pen, the
    // outline runs through the centres of the scaled edge pixels; without
    // one, the filled area (one pixel short on the right and bottom) is the
    // scaled filled area.
    TRect ShapeBox(Box b) const {
        b = Normalized(b);
        TRect out;
        if (pen_.style != psClear) {
            const QPointF tl = Centre(b.left, b.top), br = Centre(b.right - 1, b.bottom - 1);
            out = {ToCanvas(tl.x()), ToCanvas(tl.y()), ToCanvas(br.x()) + 1, ToCanvas(br.y()) + 1};
        } else {
            out = {EdgeX(b.left), EdgeY(b.top), EdgeX(b.right - 1) + 1, EdgeY(b.bottom - 1) + 1};
        }
        out.Right = std::max(out.Right, out.Left);
        out.Bottom = std::max(out.Bottom, out.Top);
        return out;
    }

    int CanvasPenWidth() const {
        const double width = double(std::max(pen_.width, 1)) * penScale_;
        return int(std::clamp(std::lround(std::min(width, double(kMaxPenWidth))), 1L, long(kMaxPenWidth)));
    }

    // A one-pixel dashed pen drawn wider than a pixel: the canvas draws
    // wide pens solid, so the player lays the dashes itself.
    bool DashedWide() const {
        return pen_.width <= 1 && !korvan::gfx::DashRuns(pen_.style).empty() && CanvasPenWidth() > 1;
    }

    void UsePen(TColor color, TPenStyle style) {
        TPen& pen = canvas_.Pen();
        pen.SetMode(pmCopy);
        pen.SetColor(color);
        pen.SetStyle(style);
        pen.SetWidth(CanvasPenWidth());
    }

    void UseBrush(TColor color, TBrushStyle style) {
        TBrush& brush = canvas_.Brush();
        if (!brush.Bitmap().isNull())
            brush.SetBitmap(QImage());
        brush.SetColor(color);
        brush.SetStyle(style);
        // A brush change resets the canvas's background: set it after.
        canvas_.SetBkMode(bkMode_);
        canvas_.SetBkColor(bkColor_);
    }

    void UseTools() {
        UsePen(pen_.color, pen_.style);
        UseBrush(brush_.color, brush_.style);
    }

    void Stroke(const std::vector<QPointF>& points, bool closed) {
        if (points.size() < 2 || pen_.style == psClear)
            return;
        UseTools();
        if (!DashedWide()) {
            std::vector<TPoint> onCanvas;
            onCanvas.reserve(points.size() + 1);
            for (const QPointF& p : points)
                onCanvas.push_back(OnCanvas(p));
            if (closed)
                onCanvas.push_back(onCanvas.front());
            canvas_.Polyline(onCanvas);
            return;
        }
        if (bkMode_ == OPAQUE) {
            UsePen(bkColor_, psSolid);
            StrokeRuns(points, closed, {});
        }
        UsePen(pen_.color, psSolid);
        StrokeRuns(points, closed, korvan::gfx::DashRuns(pen_.style));
    }

    // Draws the on runs of the dash pattern (scaled as the pen is) along
    // the lines with the canvas's solid pen; the whole lines when there is
    // no pattern. The pattern runs on across corners. Only the part of
    // each line near the clip box is laid out: the rest cannot show.
    void StrokeRuns(const std::vector<QPointF>& points, bool closed, std::span<const int> runs) {
        std::vector<double> lengths;
        for (const int run : runs)
            lengths.push_back(std::max(double(run) * penScale_, 1.0));
        if (lengths.empty())
            lengths.push_back(std::numeric_limits<double>::infinity());
        const TRect clip = canvas_.ClipRect();
        const double margin = CanvasPenWidth();
        const double x0 = clip.Left - margin, y0 = clip.Top - margin;
        const double x1 = clip.Right + margin, y1 = clip.Bottom + margin;
        std::size_t run = 0;
        double left = lengths[0]; // of the current run
        const std::size_t count = closed ? points.size() : points.size() - 1;
        for (std::size_t i = 0; i < count; ++i) {
            const QPointF a = points[i], b = points[(i + 1) % points.size()];
            const double dx = b.x() - a.x(), dy = b.y() - a.y();
            const double length = std::hypot(dx, dy);
            if (!(length > 0))
                continue;
            // The stretch [from, to] of the line (in lengths from a) that
            // lies in the clip box.
            double from = 0, to = 1;
            const auto cut = [&](double p, double q) {
                if (p == 0)
                    return q >= 0;
                const double t = q / p;
                if (p < 0)
                    from = std::max(from, t);
                else
                    to = std::min(to, t);
                return true;
            };
            if (!cut(-dx, a.x() - x0) || !cut(dx, x1 - a.x()) || !cut(-dy, a.y() - y0) ||
                !cut(dy, y1 - a.y()) || from > to) {
                Advance(lengths, run, left, length);
                continue;
            }
            // Laid out from the stretch's start: its length is that of a
            // line across the clip box, whatever the line's.
            const double start = from * length, span = (to - from) * length;
            const auto along = [&](double d) {
                return QPointF(a.x() + dx * (start + d) / length, a.y() + dy * (start + d) / length);
            };
            Advance(lengths, run, left, start);
            for (double at = 0; at < span;) {
                const double step = std::min(left, span - at);
                if (run % 2 == 0)
                    canvas_.Polyline({OnCanvas(along(at)), OnCanvas(along(at + step))});
                at += step;
                Advance(lengths, run, left, step);
            }
            Advance(lengths, run, left, length - start - span);
        }
    }

    // Moves the pattern on by distance.
    static void Advance(const std::vector<double>& lengths, std::size_t& run, double& left, double distance) {
        if (std::isinf(left))
            return;
        double period = 0;
        for (const double l : lengths)
            period += l;
        distance = std::fmod(distance, period);
        while (distance >= left) {
            distance -= left;
            run = (run + 1) % lengths.size();
            left = lengths[run];
        }
        left -= distance;
    }

    void Points(std::uint32_t type, const MetaFileBytes& r, std::size_t size) {
        if (size < 28)
            return;
        const std::uint64_t count = r.U32(24);
        if (count > (size - 28) / 8)
            return;
        std::vector<QPointF> points;
        points.reserve(std::size_t(count));
        for (std::size_t i = 0; i < count; ++i)
            points.push_back(Centre(r.I32(28 + 8 * i), r.I32(32 + 8 * i)));
        if (type == kEmrPolyline) {
            Stroke(points, false);
            return;
        }
        std::vector<TPoint> onCanvas;
        onCanvas.reserve(points.size());
        for (const QPointF& p : points)
            onCanvas.push_back(OnCanvas(p));
        if (type == kEmrPolyBezier) {
            UseTools();
            canvas_.PolyBezier(onCanvas);
            return;
        }
        if (!DashedWide()) {
            UseTools();
            canvas_.Polygon(onCanvas);
            return;
        }
        UseTools();
        canvas_.Pen().SetStyle(psClear);
        canvas_.Polygon(onCanvas);
        Stroke(points, true);
    }

    void Rectangle(const Box& box) {
        UseTools();
        if (!DashedWide()) {
            const TRect b = ShapeBox(box);
            canvas_.Rectangle(b.Left, b.Top, b.Right, b.Bottom);
            return;
        }
        const Box n = Normalized(box);
        if (n.right <= n.left || n.bottom <= n.top)
            return;
        const TRect b = ShapeBox(box);
        canvas_.Pen().SetStyle(psClear);
        canvas_.Rectangle(b.Left + 1, b.Top + 1, b.Right, b.Bottom);
        Stroke({Centre(n.left, n.top), Centre(n.right - 1, n.top), Centre(n.right - 1, n.bottom - 1),
                Centre(n.left, n.bottom - 1)},
               true);
    }

    void ArcShape(std::uint32_t type, const MetaFileBytes& r) {
        UseTools();
        const TRect b = ShapeBox(ReadBox(r, 8));
        const TPoint start = OnCanvas(Centre(r.I32(24), r.I32(28)));
        const TPoint end = OnCanvas(Centre(r.I32(32), r.I32(36)));
        if (type == kEmrArc)
            canvas_.Arc(b.Left, b.Top, b.Right, b.Bottom, start.X, start.Y, end.X, end.Y);
        else if (type == kEmrChord)
            canvas_.Chord(b.Left, b.Top, b.Right, b.Bottom, start.X, start.Y, end.X, end.Y);
        else
            canvas_.Pie(b.Left, b.Top, b.Right, b.Bottom, start.X, start.Y, end.X, end.Y);
    }

    // The pixel's scaled cell, at least one pixel.
    void Pixel(std::int64_t x, std::int64_t y, TColor color) {
        const int left = EdgeX(x), top = EdgeY(y);
        UseBrush(color, bsSolid);
        canvas_.FillRect({left, top, std::max(EdgeX(x + 1), left + 1), std::max(EdgeY(y + 1), top + 1)});
    }

    void UseFont() {
        TFont& font = canvas_.Font();
        font.SetName(font_.name);
        const double limit = maxFontHeight_;
        int height = int(std::lround(std::clamp(double(font_.height) * sy_, -limit, limit)));
        if (height == 0 && font_.height != 0)
            height = font_.height < 0 ? -1 : 1;
        font.SetHeight(height);
        font.SetStyle(font_.style);
        font.SetCharset(font_.charset);
        font.SetOrientation(font_.escapement);
        font.SetQuality(fqDefault);
        font.SetColor(textColor_);
    }

    // One run of text: its reference point (the top left of its first
    // character's cell), its characters and their advances, the box it is
    // clipped to and filled with the background when asked.
    void Text(const MetaFileBytes& r, std::size_t size) {
        if (size < 76)
            return;
        const std::int64_t x = r.I32(36), y = r.I32(40);
        const std::uint32_t chars = r.U32(44), offString = r.U32(48), options = r.U32(52);
        const Box box = Normalized(ReadBox(r, 56));
        const std::uint32_t offDx = r.U32(72);
        if (offString > size || chars > (size - offString) / 2)
            return;
        const bool advances = offDx >= 76 && offDx <= size && chars <= (size - offDx) / 4;
        QString text;
        text.reserve(qsizetype(chars));
        for (std::uint32_t i = 0; i < chars; ++i)
            text += QChar(char16_t(r.U16(offString + 2 * std::size_t(i))));

        const TRect rect{EdgeX(box.left), EdgeY(box.top), EdgeX(box.right), EdgeY(box.bottom)};
        if (options & kEtoOpaque) {
            UseBrush(bkColor_, bsSolid);
            canvas_.FillRect(rect);
        }
        if (text.isEmpty())
            return;
        UseBrush(brush_.color, brush_.style);
        UseFont();
        const int saved = options & kEtoClipped ? canvas_.SaveDC() : 0;
        if (saved)
            canvas_.IntersectClipRect(rect);
        const bool unscaled = sx_ == 1 && sy_ == 1;
        if (unscaled || !advances || chars > kMaxPlacedChars || font_.escapement != 0) {
            canvas_.TextOut(EdgeX(x), EdgeY(y), text.toStdString());
        } else {
            // Each character where the metafile put it: the scaled font's
            // own advances differ from the scaled ones by its hinting.
            std::int64_t at = x;
            for (qsizetype i = 0; i < text.size();) {
                qsizetype n = 1;
                if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                    ++n;
                while (i + n < text.size() && text[i + n].isMark())
                    ++n;
                canvas_.TextOut(EdgeX(at), EdgeY(y), text.mid(i, n).toStdString());
                for (qsizetype k = 0; k < n; ++k)
                    at += r.I32(offDx + 4 * std::size_t(i + k));
                i += n;
            }
        }
        if (saved)
            canvas_.RestoreDC(saved);
    }

    // A stored bitmap stretched into its scaled destination.
    void Bitmap(std::span<const std::uint8_t> record) {
        if (record.size() < 80)
            return;
        const MetaFileBytes r(record);
        QImage picture = StretchDIBitsPicture(record);
        if (picture.isNull())
            return;
        const std::int64_t x = r.I32(24), y = r.I32(28), cx = r.I32(72), cy = r.I32(76);
        const std::int64_t srcX = r.I32(32), srcY = r.I32(36), srcW = r.I32(40), srcH = r.I32(44);
        // Source rows count from the bottom of a bottom-up picture (its
        // header lies within the record: the picture was read from it).
        const bool bottomUp = r.I32(std::size_t(r.U32(48)) + 8) > 0;
        const std::int64_t top = bottomUp ? picture.height() - srcY - srcH : srcY;
        if (srcW <= 0 || srcH <= 0 || srcX < 0 || top < 0 || srcX + srcW > picture.width() ||
            top + srcH > picture.height())
            return;
        const int left = EdgeX(x), destTop = EdgeY(y);
        TCanvas source(&picture);
        canvas_.StretchBlt(left, destTop, EdgeX(x + cx) - left, EdgeY(y + cy) - destTop, &source, int(srcX),
                           int(top), int(srcW), int(srcH), r.U32(68));
    }

    Pen PenOf(const MetaFileBytes& r) const {
        Pen pen;
        const std::uint32_t style = r.U32(12) & 0xF;
        pen.style = style <= psInsideFrame ? TPenStyle(style) : psSolid;
        pen.width = r.I32(16);
        pen.color = FromColorRef(r.U32(24));
        return pen;
    }

    static Brush BrushOf(const MetaFileBytes& r) {
        Brush brush;
        const std::uint32_t style = r.U32(12), hatch = r.U32(20);
        brush.color = FromColorRef(r.U32(16));
        brush.style = style == 1                 ? bsClear
                      : style == 2 && hatch <= 5 ? TBrushStyle(bsHorizontal + int(hatch))
                                                 : bsSolid;
        return brush;
    }

    static Font FontOf(const MetaFileBytes& r) {
        Font font;
        font.height = r.I32(12);
        font.escapement = r.I32(20) % 3600;
        const TFontStyles bold = fsBold, italic = fsItalic, underline = fsUnderline, strikeOut = fsStrikeOut;
        font.style = (r.I32(28) >= 600 ? bold : 0u) | (r.U8(32) ? italic : 0u) | (r.U8(33) ? underline : 0u) |
                     (r.U8(34) ? strikeOut : 0u);
        font.charset = r.U8(35);
        QString face;
        for (std::size_t i = 0; i < 32; ++i) {
            const char16_t c = r.U16(40 + 2 * i);
            if (c == 0)
                break;
            face += QChar(c);
        }
        if (!face.isEmpty())
            font.name = face.toStdString();
        return font;
    }

    // Handle 0 is the metafile's own; the others hold what was created in
    // them until deleted.
    void Store(std::uint32_t handle, Object object) {
        if (handle == 0 || handle >= objects_.size())
            return;
        objects_[handle] = std::move(object);
    }

    void Select(std::uint32_t handle) {
        if (handle & kStockObject) {
            const std::uint32_t stock = handle & ~kStockObject;
            if (stock <= kNullBrush) {
                // White, light grey, grey, dark grey, black, hollow.
                static constexpr std::uint8_t greys[] = {255, 192, 128, 64, 0};
                brush_ = stock == kNullBrush ? Brush{bsClear, clWhite}
                                             : Brush{bsSolid, RGB(greys[stock], greys[stock], greys[stock])};
            } else if (stock == kWhitePen || stock == kBlackPen || stock == kNullPen) {
                pen_ = stock == kNullPen ? Pen{psClear, 1, clBlack}
                                         : Pen{psSolid, 1, stock == kWhitePen ? clWhite : clBlack};
            } else if (stock >= kFirstStockFont && stock <= kLastStockFont && stock != kDefaultPalette) {
                font_ = Font();
            }
            return;
        }
        if (handle >= objects_.size() || !objects_[handle])
            return;
        if (const auto* pen = std::get_if<Pen>(&*objects_[handle]))
            pen_ = *pen;
        else if (const auto* brush = std::get_if<Brush>(&*objects_[handle]))
            brush_ = *brush;
        else
            font_ = std::get<Font>(*objects_[handle]);
    }

    TCanvas& canvas_;
    int outer_ = 0, base_ = 0;
    double left_ = 0, top_ = 0, sx_ = 1, sy_ = 1, penScale_ = 1;
    std::int64_t boundsLeft_ = 0, boundsTop_ = 0;
    int maxFontHeight_ = 16;
    std::vector<std::optional<Object>> objects_;
    Pen pen_;
    Brush brush_;
    Font font_;
    TColor textColor_ = clBlack, bkColor_ = clWhite;
    int bkMode_ = OPAQUE;
    QPoint position_;
};

} // namespace

bool PlayMetaFile(std::span<const std::uint8_t> data, TCanvas& canvas, const TRect& target) {
    const std::optional<std::uint32_t> headerSize = MetaFileHeaderSize(data);
    if (!headerSize)
        return false;
    const MetaFileBytes r(data);
    const Box bounds = ReadBox(r, 8);
    if (bounds.right < bounds.left || bounds.bottom < bounds.top || target.Right <= target.Left ||
        target.Bottom <= target.Top)
        return true;

    Player player(canvas, target, bounds, r.U16(56));
    std::size_t at = *headerSize;
    while (r.Has(at, 8)) {
        const std::uint32_t type = r.U32(at), size = r.U32(at + 4);
        if (size < 8 || size % 4 != 0 || !r.Has(at, size) || type == kEmrEof)
            break;
        player.Play(type, data.subspan(at, size));
        at += size;
    }
    return true;
}

} // namespace korvan::plot
