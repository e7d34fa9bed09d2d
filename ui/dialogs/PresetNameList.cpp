/*
 * Draws and drives a two-column list held as key=value text lines. Rows splits that text on every
 * paint, the title sits above, and data row n (from 1) is drawn at n * RowHeight. Clicks and
 * navigation keys move current_ through MoveTo, which keeps it within the data rows. Pick reports
 * a column and row through OnSelectCell. The current row is highlighted only while the control has
 * focus, so entering and leaving the control repaint it.
 */
#include "ui/dialogs/PresetNameList.h"

#include "platform/forms/VirtualKeys.h"

#include <algorithm>
#include <utility>

namespace korvan {

namespace {
constexpr TColor GridLine = clSilver;
constexpr TColor TitleFace = clBtnFace;
constexpr int TextIndent = 2;
} // namespace

PresetNameList::PresetNameList(TComponent* owner) : TCustomControl(owner) {
    SetBounds(0, 0, 200, 200);
}

void PresetNameList::SetText(const std::string& text) {
    text_ = text;
    Invalidate();
}

void PresetNameList::SetTitleCaptions(std::string key, std::string value) {
    keyTitle_ = std::move(key);
    valueTitle_ = std::move(value);
    Invalidate();
}

void PresetNameList::SetColumnWidths(int key, int value) {
    keyWidth_ = key;
    valueWidth_ = value;
    Invalidate();
}

std::vector<PresetNameList::Row> PresetNameList::Rows() const {
    std::vector<Row> rows;
    std::size_t start = 0;
    // A trailing line end adds no empty row. An empty line in the middle yields a row with empty
    // key and value.
    while (start < text_.size()) {
        std::size_t end = text_.find('\n', start);
        if (end == std::string::npos)
            end = text_.size();
        std::string line = text_.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        start = end + 1;
        const std::size_t equals = line.find('=');
        const std::string key = line.substr(0, equals);
        const std::size_t keyStart = key.find_first_not_of(' ');
        // The key loses only its leading blanks. The value is everything after the first '=', so a
        // name holding '=' stays whole, and a line without '=' is all key.
        rows.push_back({keyStart == std::string::npos ? std::string() : key.substr(keyStart),
                        equals == std::string::npos ? std::string() : line.substr(equals + 1)});
    }
    return rows;
}

int PresetNameList::RowAt(int y) const {
    if (y < RowHeight)
        return 0;
    const int row = y / RowHeight;
    // The title band and any point below the last data row give 0, which callers treat as no row.
    return row <= DataRowCount() ? row : 0;
}

void PresetNameList::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomControl::MouseDown(button, shift, x, y);
    if (button != mbLeft)
        return;
    if (CanFocus())
        SetFocus();
    if (const int row = RowAt(y); row > 0)
        Pick(x < keyWidth_ ? 0 : 1, row);
}

bool PresetNameList::WantSpecialKey(std::uint16_t key) const {
    return key == VK_RETURN;
}

void PresetNameList::KeyDown(std::uint16_t& key, TShiftState shift) {
    TCustomControl::KeyDown(key, shift);
    // A page is the number of rows that fit below the title, and at least 1.
    const int page = std::max(1, ClientHeight() / RowHeight - 1);
    switch (key) {
    case VK_UP:
        MoveTo(current_ - 1);
        break;
    case VK_DOWN:
        MoveTo(current_ + 1);
        break;
    case VK_PRIOR:
        MoveTo(current_ - page);
        break;
    case VK_NEXT:
        MoveTo(current_ + page);
        break;
    case VK_HOME:
        MoveTo(1);
        break;
    case VK_END:
        MoveTo(DataRowCount());
        break;
    case VK_RETURN:
    case VK_SPACE:
        if (current_ <= DataRowCount())
            Pick(1, current_);
        break;
    default:
        return;
    }
    // Handled keys are cleared so the form does not act on them too. Unhandled keys return earlier
    // and keep their code.
    key = 0;
}

void PresetNameList::MoveTo(int row) {
    // With no data rows the range is 1..1, so current_ becomes 1 although no row 1 exists. Enter
    // then picks nothing, because 1 > 0.
    const int to = std::clamp(row, 1, std::max(1, DataRowCount()));
    if (to == current_)
        return;
    current_ = to;
    Invalidate();
}

void PresetNameList::Pick(int column, int row) {
    MoveTo(row);
    if (OnSelectCell)
        OnSelectCell(column, row);
}

void PresetNameList::DoEnter() {
    TCustomControl::DoEnter();
    Invalidate();
}

void PresetNameList::DoExit() {
    TCustomControl::DoExit();
    Invalidate();
}

void PresetNameList::Paint() {
    TCanvas& c = Canvas();
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(clWindow);
    c.FillRect(TRect{0, 0, Width(), Height()});
    c.Font().SetColor(clWindowText);
    const int valueRight = keyWidth_ + 1 + valueWidth_;
    auto cell = [&](int left, int right, int top, const std::string& text, TColor face) {
        const TRect r{left, top, right, top + RowHeight - 1};
        c.Brush().SetColor(face);
        c.FillRect(r);
        c.TextRect(r, left + TextIndent, top + 2, text);
    };
    cell(0, keyWidth_, 0, keyTitle_, TitleFace);
    cell(keyWidth_ + 1, valueRight, 0, valueTitle_, TitleFace);
    int top = RowHeight;
    int number = 1;
    for (const Row& row : Rows()) {
        const bool marked = number++ == current_ && Focused();
        cell(0, keyWidth_, top, row.key, TitleFace);
        c.Font().SetColor(marked ? clHighlightText : clWindowText);
        cell(keyWidth_ + 1, valueRight, top, row.value, marked ? clHighlight : clWindow);
        c.Font().SetColor(clWindowText);
        top += RowHeight;
    }
    c.Pen().SetColor(GridLine);
    // Draws one line under the title and under each data row. The cells stop a pixel short of the
    // next row, so these lines show between them.
    for (int y = RowHeight - 1; y <= top; y += RowHeight) {
        c.MoveTo(0, y);
        c.LineTo(valueRight, y);
    }
    c.MoveTo(keyWidth_, 0);
    c.LineTo(keyWidth_, top);
    c.MoveTo(valueRight, 0);
    c.LineTo(valueRight, top);
}

} // namespace korvan
