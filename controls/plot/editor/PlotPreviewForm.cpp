/*
 * Shows a plot's print page in a preview form: a top panel with print, settings and close buttons
 * sits over a paint box that fills the rest. Each paint draws into an off-screen bitmap and then
 * copies it to the paint box. The bitmap gets the page, its shadow and the plot's snapshot fitted
 * into the printable area. The settings button edits margins, orientation, document name and paper
 * size in a modal form; on OK it copies all but the paper size to the plot and repaints.
 * iComponent may be null; then the preview paints only the background, and printing does nothing.
 */
#include "controls/plot/editor/PlotPreviewForm.h"

#include "controls/plot/component/PlotComponent.h"
#include "controls/plot/core/PlotObject.h"
#include "controls/plot/editor/EditorChoices.h"
#include "controls/plot/editor/EditorEdit.h"
#include "controls/plot/editor/EditorFrames.h"
#include "controls/plot/editor/FormTranslation.h"
#include "controls/plot/editor/PlotPreviewSettingsForm.h"
#include "controls/plot/editor/PrinterGlyph.h"
#include "controls/plot/master/PlotKinds.h"
#include "platform/forms/Application.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/LoadScope.h"
#include "platform/forms/TypeInfo.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Pictures.h"

#include <QWidget>

#include <algorithm>
#include <memory>

using korvan::forms::ClassBuilder;
namespace kind = korvan::plot::kind;

namespace {

// Smallest form size. SetBounds clamps every size up to it, and the constructor turns it into the
// window's minimum.
constexpr int kMinWidth = 500;
constexpr int kMinHeight = 300;

// The plot's first toolbar stays out of the picture while the preview
// paints; it shows again as it was, also when painting fails.
class FirstToolBarHidden {
public:
    // Takes the toolbar at index 0 only when the plot has one, and remembers its visibility before
    // hiding it. When there is no toolbar, construction and destruction do nothing.
    explicit FirstToolBarHidden(TiPlotComponent& plot)
        : toolBar_(plot.ToolBarCount() > 0 ? plot.KindObject(kind::ToolBar, 0) : nullptr),
          visible_(toolBar_ && toolBar_->Visible()) {
        if (toolBar_)
            toolBar_->SetVisible(false);
    }
    ~FirstToolBarHidden() {
        if (toolBar_)
            toolBar_->SetVisible(visible_);
    }
    FirstToolBarHidden(const FirstToolBarHidden&) = delete;
    FirstToolBarHidden& operator=(const FirstToolBarHidden&) = delete;

private:
    TiPlotObject* toolBar_;
    bool visible_;
};

} // namespace

const TClassInfo& TiPlotPreviewForm::StaticClassInfo() {
    static const TClassInfo info =
        ClassBuilder<TiPlotPreviewForm>("TiPlotPreviewForm", &TForm::StaticClassInfo()).Build();
    return info;
}

// Every child control is placed through the LoadScope, which is finished only after all controls
// and handlers are set. The SetBounds call here is this class's own, so the initial size is
// already clamped.
TiPlotPreviewForm::TiPlotPreviewForm(TComponent* owner) : TForm(owner) {
    korvan::forms::LoadScope scope(this);
    SetName("iPlotPreviewForm");
    SetCaption("Tashel Plot Preview");
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 836, 563);
    // The window minimum is the form minimum less FrameExtra on each axis; with a cx of 16, for
    // example, the minimum width is 500 - 16 = 484.
    Window()->setMinimumSize(kMinWidth - FrameExtra().cx, kMinHeight - FrameExtra().cy);

    // The 41-pixel top panel holds the three buttons; the paint box placed below it takes the
    // remaining client area through alClient.
    Panel2 = scope.Place<TPanel>(this, "Panel2", 0, 0, 828, 41);
    Panel2->SetAlign(alTop);
    CloseButton = scope.Place<TSpeedButton>(Panel2, "CloseButton", 135, 8, 75, 28);
    CloseButton->SetCaption("Close");
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    PrintButton = scope.Place<TSpeedButton>(Panel2, "PrintButton", 8, 8, 28, 28);
    PrintButton->SetGlyph(korvan::plot::PrinterGlyph());
    PrintButton->OnClick = [this](TObject* s) { PrintButtonClick(s); };
    Preview = scope.Place<TiPaintBox>(this, "Preview", 0, 41, 828, 488);
    Preview->SetAlign(alClient);
    Preview->OnPaint = [this](TObject* s) { PreviewPaint(s); };
    SettingsButton = scope.Place<TButton>(Panel2, "SettingsButton", 48, 8, 75, 28);
    SettingsButton->SetCaption("Settings");
    SettingsButton->OnClick = [this](TObject* s) { SettingsButtonClick(s); };
    scope.Finish();
}

// Only width and height are clamped; left and top pass through. SetBounds(0, 0, 400, 200) gives a
// 500 by 300 form.
void TiPlotPreviewForm::SetBounds(int left, int top, int width, int height) {
    TForm::SetBounds(left, top, std::max(width, kMinWidth), std::max(height, kMinHeight));
}

// The bitmap is at least 1 by 1 even for a zero-sized paint box. It is cleared to button face and
// copied to the paint box in one Draw, so the box never shows a half-drawn page.
void TiPlotPreviewForm::PreviewPaint(TObject* /*sender*/) {
    const int width = Preview->Width(), height = Preview->Height();
    TBitmap bitmap(std::max(width, 1), std::max(height, 1));
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen().SetStyle(psSolid);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(clBlack);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect(Rect(0, 0, bitmap.Width(), bitmap.Height()));
    // Without a plot only the cleared background is shown, and no print events fire.
    if (!iComponent) {
        Preview->Canvas().Draw(0, 0, bitmap);
        return;
    }
    // The print's end is told, the toolbar shown again first, also when a
    // step fails.
    const auto afterPrint = [this] {
        if (iComponent->OnAfterPrint)
            iComponent->OnAfterPrint(this);
    };
    // OnBeforePrint runs once the toolbar is hidden. The guard ends with the try block, before
    // OnAfterPrint runs on either path, and a failure is rethrown only after OnAfterPrint.
    try {
        const FirstToolBarHidden hidden(*iComponent);
        if (iComponent->OnBeforePrint)
            iComponent->OnBeforePrint(this);
        // DrawPage gets the paint box's own size rather than the bitmap's, so a 0-wide box fills
        // nothing even though its bitmap is 1 wide.
        DrawPage(canvas, width, height);
        Preview->Canvas().Draw(0, 0, bitmap);
    } catch (...) {
        afterPrint();
        throw;
    }
    afterPrint();
}

// PreviewPageOf turns the box size, paper size, orientation and the plot's four margins into the
// page rectangle and the printable area's origin and size. The page is drawn white over a black
// copy shifted 7 right and 7 down. The snapshot is then stretched into the area at the size
// FitPicture returns.
void TiPlotPreviewForm::DrawPage(TCanvas& canvas, int width, int height) {
    TiPlotComponent& plot = *iComponent;
    const korvan::plot::TiPreviewPage page = korvan::plot::PreviewPageOf(
        width, height, PrintSize, PrintOrientation,
        {plot.PrintMarginLeft(), plot.PrintMarginTop(), plot.PrintMarginRight(), plot.PrintMarginBottom()});
    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect(Rect(0, 0, width, height));
    const TRect shadow = page.Page.Offset(7, 7);
    canvas.Brush().SetColor(clBlack);
    canvas.Rectangle(shadow);
    canvas.Brush().SetColor(clWhite);
    canvas.Rectangle(page.Page);
    TPicture* snapShot = plot.GetSnapShotPicture();
    const TSize size =
        korvan::plot::FitPicture(page.AreaWidth, page.AreaHeight, snapShot->Width(), snapShot->Height());
    // A fitted size with either side zero or less skips the draw and leaves the white page empty.
    if (size.cx > 0 && size.cy > 0)
        canvas.StretchDraw(Bounds(page.AreaOrigin.X, page.AreaOrigin.Y, size.cx, size.cy),
                           *snapShot->Graphic());
}

// Does nothing without a plot; otherwise it prints through the plot and repaints the preview.
void TiPlotPreviewForm::PrintButtonClick(TObject* /*sender*/) {
    if (!iComponent)
        return;
    iComponent->PrintChart();
    Preview->Repaint();
}

// Ends a modal showing of this form with mrOk.
void TiPlotPreviewForm::CloseButtonClick(TObject* /*sender*/) {
    SetModalResult(mrOk);
}

// Replaces the fixed caption set at construction with the document name followed by " (Preview)".
void TiPlotPreviewForm::ShowDocumentName() {
    SetCaption(PrintDocumentName + " (Preview)");
}

// Created with Application as its owner and held in a unique_ptr, so it is deleted on either
// return path.
void TiPlotPreviewForm::SettingsButtonClick(TObject* /*sender*/) {
    const auto settings = std::make_unique<TiPlotPreviewSettingsForm>(Application);
    settings->PrintMarginLeftEdit->SetAsFloat(PrintMarginLeft);
    settings->PrintMarginTopEdit->SetAsFloat(PrintMarginTop);
    settings->PrintMarginRightEdit->SetAsFloat(PrintMarginRight);
    settings->PrintMarginBottomEdit->SetAsFloat(PrintMarginBottom);
    // Orientation goes in as its enum's integer. On the way back only index 1 maps to poLandscape;
    // every other index maps to poPortrait.
    settings->PrintOrientationRadioGroup->SetAsInteger(int(PrintOrientation));
    settings->PrintDocumentNameEdit->SetAsString(PrintDocumentName);
    settings->PrintPaperSizeComboBox->SetAsInteger(PrintSize);
    // The settings form is translated through the plot master only when there is a plot.
    if (iComponent)
        korvan::plot::TranslateForm(*iComponent->Master(), settings.get());
    // Any result other than mrOk leaves every setting unchanged.
    if (settings->ShowModal() != mrOk)
        return;
    PrintMarginLeft = settings->PrintMarginLeftEdit->AsFloat();
    PrintMarginTop = settings->PrintMarginTopEdit->AsFloat();
    PrintMarginRight = settings->PrintMarginRightEdit->AsFloat();
    PrintMarginBottom = settings->PrintMarginBottomEdit->AsFloat();
    PrintOrientation = settings->PrintOrientationRadioGroup->AsInteger() == 1 ? poLandscape : poPortrait;
    PrintDocumentName = settings->PrintDocumentNameEdit->AsString();
    PrintSize = settings->PrintPaperSizeComboBox->AsInteger();
    // The paper size stays with this form; the margins, orientation and document name are copied
    // to the plot.
    if (iComponent) {
        iComponent->SetPrintMarginLeft(PrintMarginLeft);
        iComponent->SetPrintMarginTop(PrintMarginTop);
        iComponent->SetPrintMarginRight(PrintMarginRight);
        iComponent->SetPrintMarginBottom(PrintMarginBottom);
        iComponent->SetPrintOrientation(PrintOrientation);
        iComponent->SetPrintDocumentName(PrintDocumentName);
    }
    ShowDocumentName();
    Preview->Repaint();
}

// Translates this form through the plot's master; nothing happens without a plot.
void TiPlotPreviewForm::DoTranslation() {
    if (iComponent)
        korvan::plot::TranslateForm(*iComponent->Master(), this);
}
