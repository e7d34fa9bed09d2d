#include "ui/main/editors/RouteLines.h"

#include "device/model/LUnitControl.h"
#include "platform/gfx/Canvas.h"
#include "ui/main/form/PageNames.h"

#include <array>

namespace korvan::editors {

namespace {

// Where the lines start (inputs A to D) and end (outputs 1 to 8) within
// the matrix's paint box.
struct MatrixRowOffsets {
    static constexpr std::array<int, 4> InputStarts = {16, 76, 138, 199};
    static constexpr std::array<int, 8> OutputEnds = {0, 31, 61, 91, 121, 156, 182, 209};
};
constexpr int FirstOutputChannel = 4;
constexpr int LineWidth = 2;

// The rows are placed on the block diagram and the paint box moves down
// with them by a ninth of the extra height: a row's line moves by its
// block's share less the box's. The input blocks take fifths (input i
// moves by (i + 1) fifths), the output blocks ninths (output j by j + 1).
int BoxShift(int extraHeight) {
    return extraHeight / 9;
}

} // namespace

int RouteStartY(int input, int extraHeight) {
    return MatrixRowOffsets::InputStarts[std::size_t(input)] + extraHeight / 5 * (input + 1) -
           BoxShift(extraHeight);
}

int RouteEndY(int output, int extraHeight) {
    return MatrixRowOffsets::OutputEnds[std::size_t(output)] + extraHeight / 9 * (output + 1) -
           BoxShift(extraHeight);
}

void DrawMatrixRoutes(TCanvas& canvas, int width, int extraHeight, const LUnitControl& model) {
    canvas.Pen().SetWidth(LineWidth);
    for (int i = 0; i < int(MatrixRowOffsets::InputStarts.size()); ++i) {
        canvas.Pen().SetColor(mainform::OverlayColour(i));
        for (int j = 0; j < int(MatrixRowOffsets::OutputEnds.size()); ++j) {
            if (((model.GetSourceMask(FirstOutputChannel + j) >> i) & 1u) == 0)
                continue;
            canvas.MoveTo(0, RouteStartY(i, extraHeight));
            canvas.LineTo(width, RouteEndY(j, extraHeight));
        }
    }
}

} // namespace korvan::editors
