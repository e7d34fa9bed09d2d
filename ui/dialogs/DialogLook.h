#pragma once
// The secondary windows' own pictures: the background stretched over a
// window, the message boxes' icons and the bitmap buttons' up, hot and down
// faces. Each picture is decoded once and every control that shows it
// shares its pixels.

class TImage;
class TRzBmpButton;

namespace korvan::dialogs {

enum class DialogIcon { Information, Question };

// The background picture, stretched over the image.
void ShowBackground(TImage& image);
// The plate behind a column title of a dark grid, stretched over the image.
void ShowColumnHead(TImage& image);
// The icon, see-through around its disc.
void ShowIcon(TImage& image, DialogIcon icon);
// The button's faces, stretched to the button, and no focus frame.
void ShowButtonFaces(TRzBmpButton& button);

} // namespace korvan::dialogs
