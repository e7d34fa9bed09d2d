// The plot on paper, on the clipboard, as a snapshot and as an image file:
// each paints the plot through its own paint routine into another canvas.

#include "controls/plot/axes/XYAxes.h"
#include "controls/plot/component/PlotComponent.h"
#include "controls/plot/core/ErrorPrefix.h"
#include "controls/plot/core/ImageExport.h"
#include "controls/plot/core/MetaFileGraphic.h"
#include "controls/plot/core/MetaFilePlayer.h"
#include "controls/plot/core/ObjectManager.h"
#include "controls/plot/core/PropertyFiles.h"
#include "controls/plot/dialogs/PackDialogs.h"
#include "controls/plot/editor/PlotPreviewForm.h"
#include "controls/plot/master/MasterManager.h"
#include "controls/plot/master/PlotKinds.h"
#include "platform/forms/Application.h"
#include "platform/forms/Clipboard.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Printer.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Pictures.h"
#include "platform/text/Exception.h"
#include "platform/text/Rounding.h"
#include "platform/text/StrUtils.h"

#include <algorithm>
#include <cmath>

namespace kind = korvan::plot::kind;

namespace {

// Metafile descriptions of the clipboard's picture and of the snapshot.
constexpr const char* kClipboardTitle = "Strip Chart";
// Used as the snapshot metafile's description in GetSnapShotPicture.
constexpr const char* kSnapShotTitle = "iPlot";
// Save chooses an entry by the default format's ordinal plus one, so the entries' order has to
// follow the order of that format's values.
constexpr const char* kSaveFilter =
    "Bitmap (*.bmp)|*.bmp|Enhanced Metafile (*.emf)|*.emf|JPEG File (*.jpg)|*.jpg|PNG (*.png)|*.png";

TBitmap PaintedBitmap(TiPlotComponent& plot) {
    // The bitmap is at least 1×1 even when the control has no size.
    TBitmap bitmap(std::max(plot.Width(), 1), std::max(plot.Height(), 1));
    plot.PaintImageTo(bitmap.Canvas());
    return bitmap;
}

} // namespace

// A picture shows neither toolbars nor the user's selections.
class TiPlotComponent::PictureScope {
public:
    // update_ is declared before toolBarShown_, so the update block is taken before the toolbars
    // are hidden. It is released only after the destructor body has shown them again. Selections
    // cleared here are not restored.
    explicit PictureScope(TiPlotComponent& plot)
        : plot_(plot), update_(plot), toolBarShown_(plot.ToolBarShown()) {
        plot_.ShowToolBars(false);
        plot_.Master()->DeSelectAll();
    }
    ~PictureScope() { plot_.ShowToolBars(toolBarShown_); }
    PictureScope(const PictureScope&) = delete;
    PictureScope& operator=(const PictureScope&) = delete;

private:
    TiPlotComponent& plot_;
    korvan::plot::UpdateBlockScope update_;
    bool toolBarShown_;
};

// Only the first toolbar's visibility decides. No toolbar manager, or no toolbars at all, reads as
// not shown.
bool TiPlotComponent::ToolBarShown() const {
    const TiPlotObjectManagerCustom* toolBars = Kind(kind::ToolBar);
    return toolBars && toolBars->Count() > 0 && toolBars->Items(0)->Visible();
}

void TiPlotComponent::ShowToolBars(bool show) {
    master_->ShowToolBars(show);
}

// --- clipboard, snapshot, image files ---

void TiPlotComponent::CopyToClipBoard() {
    // The scope covers the whole switch, so every format is drawn without toolbars or selections.
    // A format value outside the three cases copies nothing.
    PictureScope scope(*this);
    switch (copyToClipBoardFormat_) {
    case ipefMetaFile: {
        // The clipboard gets the metafile bytes together with a bitmap rendering of the same
        // recorded picture.
        const korvan::plot::TRecordedMetaFile recorded = korvan::plot::RecordImage(*this, kClipboardTitle);
        TBitmap picture;
        picture.AssignImage(recorded.Picture);
        korvan::forms::ClipboardSetMetaFile(recorded.Bytes, picture);
        break;
    }
    case ipefBitmap:
        korvan::forms::ClipboardSetBitmap(PaintedBitmap(*this));
        break;
    case ipefJPEG: {
        const std::vector<std::uint8_t> jpeg = korvan::plot::GetBytesJPEG(*this, 100, false);
        // JPEG bytes are made at quality 100. An empty result leaves the clipboard untouched.
        if (!jpeg.empty())
            korvan::forms::ClipboardSetJpeg(jpeg);
        break;
    }
    }
}

TPicture* TiPlotComponent::GetSnapShotPicture() {
    // The picture object is made once and kept by the component. Each call replaces its graphic
    // with a fresh recording, so an earlier returned pointer shows the new image.
    if (!snapShotPicture_)
        snapShotPicture_ = std::make_unique<TPicture>();
    // The snapshot is the plot as it stands: toolbars and selections stay.
    snapShotPicture_->SetGraphic(
        std::make_unique<TiMetaFileGraphic>(korvan::plot::RecordImage(*this, kSnapShotTitle)));
    return snapShotPicture_.get();
}

void TiPlotComponent::Save() {
    // The dialog is made on first use and reused; the directory, filter, name and filter index are
    // reset on every call.
    if (!saveDialog_)
        saveDialog_ = new TiSaveDialog(this);
    saveDialog_->SetDefaultDir(defaultSaveImageDirectory_);
    saveDialog_->SetFilter(kSaveFilter);
    saveDialog_->SetFileName("Untitled");
    saveDialog_->SetFilterIndex(int(defaultSaveImageFormat_) + 1);
    // Cancelling writes nothing and leaves the selections as they were.
    if (!saveDialog_->Execute())
        return;
    Master()->DeSelectAll();
    SaveImageAs(saveDialog_->FileName());
}

void TiPlotComponent::SaveImageAs(const std::string& fileName) {
    // The extension in any letter case; ".jpeg" is a JPEG file too.
    const std::size_t dot = fileName.find_last_of('.');
    const std::string ext = dot == std::string::npos ? std::string() : LowerCase(fileName.substr(dot + 1));
    // "Plot.JPEG" gives "jpeg" and is written as JPEG at quality 100; "plot" has no dot, gives an
    // empty extension and writes nothing. PNG is written at compression level 9.
    if (ext == "bmp")
        korvan::plot::SaveImageToBitmap(*this, fileName);
    else if (ext == "emf")
        korvan::plot::SaveImageToMetaFile(*this, fileName);
    else if (ext == "jpg" || ext == "jpeg")
        korvan::plot::SaveImageToJPEG(*this, fileName, 100, true);
    else if (ext == "png")
        korvan::plot::SaveImageToPNG(*this, fileName, 9);
    // Any other ending writes nothing.
}

// --- printing ---

void TiPlotComponent::ReadPaper(TPrinter& printer) {
    // Paper size is stored in three units. For example 8.5 inches wide at 600 dpi gives 21.59 cm
    // and 5100 pixels.
    paperWidthInches_ = printer.PaperWidthInches();
    paperHeightInches_ = printer.PaperHeightInches();
    paperWidthCentimeters_ = paperWidthInches_ * 2.54;
    paperHeightCentimeters_ = paperHeightInches_ * 2.54;
    paperWidthPixels_ = int(Round(paperWidthInches_ * printer.DpiX()));
    paperHeightPixels_ = int(Round(paperHeightInches_ * printer.DpiY()));
}

void TiPlotComponent::PrintChart() {
    TPrinter& printer = Printer();
    // A print job still running is ended before the new one is set up.
    if (printer.Printing())
        printer.EndDoc();
    printer.SetOrientation(printOrientation_);
    printer.SetTitle(printDocumentName_);
    if (printShowDialog_) {
        const std::vector<std::string> printers = printer.Printers();
        // The index comes from a second look at the installed printers,
        // which may have changed since the list was taken.
        const int current = printer.PrinterIndex();
        const std::string currentName = current >= 0 && std::size_t(current) < printers.size()
                                            ? printers[std::size_t(current)]
                                            : std::string();
        const std::optional<std::string> chosen =
            korvan::forms::Dialogs().ChoosePrinter(printers, currentName);
        // Cancelling the printer choice returns before anything is printed.
        if (!chosen)
            return;
        printer.SelectPrinter(*chosen);
    }
    // Errors come back with the "Error Printing : " prefix. The range printed is X axis 0's
    // current view: with Min 10 and Span 5, the start is 10 and the stop is 15.
    korvan::plot::RaisePrefixed("Error Printing : ", [&] {
        korvan::plot::UpdateBlockScope update(*this);
        const TiPlotXAxis& axis = *XAxis(0);
        printXStart_ = axis.Min();
        printXStop_ = axis.Min() + axis.Span();
        PrintPages(printer);
    });
}

void TiPlotComponent::PrintPages(TPrinter& printer) {
    // A non-blank printer name replaces any printer just chosen in the dialog.
    if (!Trim(printerName_).empty())
        printer.SelectPrinter(Trim(printerName_));
    ReadPaper(printer);
    TiPlotXAxis& axis = *XAxis(0);
    // Whatever happens, the plot is left as the user saw it.
    struct Restore {
        TiPlotComponent& plot;
        TPrinter& printer;
        TiPlotXAxis& axis;
        bool toolBarShown = plot.ToolBarShown();
        double min = axis.Min(), span = axis.Span();
        int width = plot.Width(), height = plot.Height();
        ~Restore() {
            if (printer.Printing())
                printer.EndDoc();
            axis.SetMinSpan(min, span);
            plot.SetBounds(plot.Left(), plot.Top(), width, height);
            plot.ShowToolBars(toolBarShown);
        }
    };
    printer.BeginDoc();
    Restore restore{*this, printer, axis};
    Master()->DeSelectAll();
    ShowToolBars(false);
    if (OnBeforePrint)
        OnBeforePrint(this);
    int page = 1;
    axis.SetMin(printXStart_);
    // Each page shows one axis span. With a start of 10, a stop of 25 and a span of 5, the pages
    // cover 10–15, 15–20 and 20–25.
    while (axis.Min() < printXStop_) {
        // The second argument tells the handler whether this page reaches the stop, which marks
        // the last page.
        if (OnBeforePrintPage)
            OnBeforePrintPage(page, axis.Min() + axis.Span() >= printXStop_);
        // The larger of the two scales that fits the printable area keeps the aspect ratio. For
        // example 5100 pixels of paper, less 1 + 1 inch margins at 600 dpi, leaves 3900; a control
        // 780 wide then gives 5.0, and the smaller of this and the height's scale is used.
        const double scale =
            std::min((paperWidthPixels_ - (printMarginLeft_ + printMarginRight_) * printer.DpiX()) /
                         std::max(Width(), 1),
                     (paperHeightPixels_ - (printMarginTop_ + printMarginBottom_) * printer.DpiY()) /
                         std::max(Height(), 1));
        // The margin is converted to device pixels, less the printer's physical offset.
        const int left = int(Round(printMarginLeft_ * printer.DpiX() - printer.PhysicalOffsetX()));
        const int top = int(Round(printMarginTop_ * printer.DpiY() - printer.PhysicalOffsetY()));
        const TRect target =
            Rect(left, top, left + int(Round(Width() * scale)), top + int(Round(Height() * scale)));
        // The layout is redone for this page's axis range before it is recorded.
        ReCalcLayout();
        // The drawing itself, played at the printer's resolution: lines
        // and text as sharp as the paper takes them.
        korvan::plot::PlayMetaFile(korvan::plot::RecordImage(*this).Bytes, printer.Canvas(), target);
        const double min = axis.Min();
        const double max = min + axis.Span();
        // A span that isn't positive would never move the axis forward, so it ends the loop, as
        // does a page that reaches the stop.
        if (!(max > min) || max >= printXStop_)
            break;
        printer.NewPage();
        ++page;
        // The next page starts where this one ended.
        axis.SetMin(min + axis.Span());
    }
    if (OnAfterPrint)
        OnAfterPrint(this);
}

void TiPlotComponent::PreviewChart() {
    // The form is owned here and freed once its modal run ends.
    const auto preview = std::make_unique<TiPlotPreviewForm>(Application);
    preview->iComponent = this;
    preview->PrintMarginLeft = printMarginLeft_;
    preview->PrintMarginTop = printMarginTop_;
    preview->PrintMarginRight = printMarginRight_;
    preview->PrintMarginBottom = printMarginBottom_;
    preview->PrintOrientation = printOrientation_;
    preview->PrintDocumentName = printDocumentName_;
    preview->SetCaption(printDocumentName_ + " (Preview)");
    preview->DoTranslation();
    preview->ShowModal();
}

void TiPlotComponent::PrintSizeToFillPage() {
    // The paper is read from the current printer only when its size isn't yet known.
    if (paperWidthInches_ <= 0 || paperHeightInches_ <= 0)
        ReadPaper(Printer());
    // Keeps the width and gives the control the paper's proportions. A width of 800 on 8.5 × 11
    // inch paper gives 800 × 11 / 8.5 = 1035.29, truncated to 1035.
    SetBounds(Left(), Top(), Width(), int(Trunc(Width() * paperHeightInches_ / paperWidthInches_)));
    ReCalcLayout();
}

void TiPlotComponent::PrintAdjustXSpanToMinutesPerMillimeter(double minutesPerMillimeter) {
    if (paperWidthInches_ <= 0 || paperHeightInches_ <= 0)
        ReadPaper(Printer());
    // The layout is refreshed first so the axis's pixel ends are current.
    ReCalcLayout();
    TiPlotXAxis& axis = *XAxis(0);
    const double printable = paperHeightInches_ - printMarginTop_ - printMarginBottom_;
    const double inches =
        std::abs(double(axis.MaxPixels() - axis.MinPixels())) * printable / std::max(Height(), 1);
    // The axis length on paper is found from the printable paper height over the control's height,
    // then turned into millimetres, then minutes, then divided by 1440 minutes a day. For example
    // 500 pixels, 9 printable inches and a 600 pixel height give 7.5 inches, or 190.5 mm; at 2
    // minutes per mm that is 381 minutes, a span of 0.2646.
    axis.SetSpan(inches * 25.4 * minutesPerMillimeter / 1440);
}
