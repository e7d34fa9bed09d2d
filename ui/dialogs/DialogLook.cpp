#include "ui/dialogs/DialogLook.h"

#include "controls/panels/BmpButton.h"
#include "platform/forms/ExtCtrls.h"
#include "resources/faces/FacePictures.h"

#include <QImage>
#include <map>
#include <stdexcept>
#include <string>

namespace korvan::dialogs {

namespace {

// Decoded on first use and kept for the program's life.
const QImage& Picture(const std::string& name) {
    static std::map<std::string, QImage, std::less<>> decoded;
    if (auto it = decoded.find(name); it != decoded.end())
        return it->second;
    const auto bytes = faces::FacePicture(name);
    QImage image;
    if (bytes.empty() || !image.loadFromData(bytes.data(), int(bytes.size()), "PNG"))
        throw std::runtime_error("no picture \"" + name + "\" in the resources");
    return decoded.emplace(name, image.convertToFormat(QImage::Format_RGB32)).first->second;
}

} // namespace

void ShowBackground(TImage& image) {
    image.Picture().Bitmap().Image() = Picture("dialog-base");
    image.SetStretch(true);
    image.Invalidate();
}

void ShowColumnHead(TImage& image) {
    image.Picture().Bitmap().Image() = Picture("dialog-column-head");
    image.SetStretch(true);
    image.Invalidate();
}

void ShowIcon(TImage& image, DialogIcon icon) {
    TBitmap& bitmap = image.Picture().Bitmap();
    bitmap.Image() = Picture(icon == DialogIcon::Information ? "icon-info" : "icon-question");
    // Its bottom-left colour is see-through, so the frame shows around it.
    bitmap.SetTransparent(true);
    image.Invalidate();
}

void ShowButtonFaces(TRzBmpButton& button) {
    button.SetButtonSize(bszStretchToButton);
    // No focus frame across the caption: the faces are the whole look.
    button.SetShowFocus(false);
    // Assigning the image itself shares its pixels.
    button.Bitmaps()->Up()->Image() = Picture("dialog-button-up");
    button.Bitmaps()->Hot()->Image() = Picture("dialog-button-hot");
    button.Bitmaps()->Down()->Image() = Picture("dialog-button-down");
    button.Invalidate();
}

} // namespace korvan::dialogs
