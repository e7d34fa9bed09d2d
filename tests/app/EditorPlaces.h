#pragma once
// Where the user clicks in the editor's windows, from a client area's top
// left corner (the stored layout's places).

namespace korvan::test {

inline constexpr int StoreButtonX = 372, StoreButtonY = 661;   // the preset strip's Store
inline constexpr int RecallButtonX = 444, RecallButtonY = 661; // the preset strip's Recall
inline constexpr int RowFiveX = 123, RowFiveY = 135;           // U05 in the Store list
inline constexpr int RowTwelveY = 261;                         // U12 in the Store list, under the name window
inline constexpr int RowTwelveX = 61;                          // U12's key, under the name window's OK
inline constexpr int ListRowHeight = 18;                       // a row of the Store and Recall lists
inline constexpr int ListTitleX = 100, ListTitleY = 20;        // the Store list's title label
inline constexpr int ListCancelX = 111, ListCancelY = 460;     // the Store list's Cancel
inline constexpr int ScanButtonX = 66, ScanButtonY = 109;      // the scan window's scan button
inline constexpr int FreeMainX = 60, FreeMainY = 400;       // the main window's fader area, under no dialog
inline constexpr int MenuBarX = 18, MenuBarY = 10;          // the File title
inline constexpr int FileOpenX = 30, FileOpenY = 29;        // the File menu's Open
inline constexpr int HelpMenuX = 447;                       // the Help title
inline constexpr int CodeTableX = 470, CodeTableY = 29;     // the Help menu's RS232 Code Table
inline constexpr int AboutMenuX = 493;                      // the About title
inline constexpr int TitleBarY = -10;                       // above the client area: the frame's title
inline constexpr int CloseBoxFromRight = 12;                // the title bar's close box, from the right
inline constexpr int MatrixX = 595, MatrixY = 41;           // the Matrix page's button
inline constexpr int ChannelNameX = 61, ChannelNameY = 122; // InA's name label on the Matrix page

} // namespace korvan::test
