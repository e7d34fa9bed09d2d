/*
 * Builds a preset list window whose rows depend on the kind passed in. With a factory row there
 * are 21 rows keyed F00 and U01..U20; without one there are 20 rows keyed U01..U20. Rows live as
 * text lines in the PresetNameList, and NameRange finds a row's name in that text, so SetPresetRow
 * and RowName edit and read it in place. Picking a row fills the shared name window and shows it
 * over this list. Hiding the list closes the name window too.
 */
#include "ui/dialogs/PresetListForm.h"

#include "platform/forms/LoadScope.h"
#include "ui/dialogs/FStoreName.h"
#include "ui/dialogs/ModalWindows.h"

#include <cstdio>
#include <utility>

namespace korvan {

namespace {
constexpr int StoredRows = 20;
constexpr int KeyWidth = 69;
constexpr int ValueWidth = 126;
constexpr int Margin = 12;
constexpr int ListTop = 36;
constexpr int ButtonHeight = 30;
constexpr int ButtonWidth = 90;
} // namespace

PresetListForm::PresetListForm(TComponent* owner, WindowHost& host, const PresetListKind& kind)
    : HostedForm(owner, host), kind_(kind) {
    forms::LoadScope scope(this);
    SetName(kind.formName);
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    const int rows = StoredRows + (kind.factoryRow ? 1 : 0);
    const int listWidth = KeyWidth + ValueWidth + 3;
    // Adds one row height for the title row plus one pixel; with a factory row this is (21 + 1) *
    // RowHeight + 1.
    const int listHeight = (rows + 1) * PresetNameList::RowHeight + 1;
    SetClientWidth(listWidth + 2 * Margin);
    SetClientHeight(ListTop + listHeight + 2 * Margin + ButtonHeight);
    SetCaption("Preset Select");
    lPresetSelect = scope.Place<TLabel>(this, "lPresetSelect", Margin, 10, listWidth, 20);
    lPresetSelect->SetCaption(kind.storedTitle);
    vledPresetName =
        scope.Place<PresetNameList>(this, "vledPresetName", Margin, ListTop, listWidth, listHeight);
    vledPresetName->SetTabStop(false);
    vledPresetName->SetTitleCaptions(" Number", "         Name");
    vledPresetName->SetColumnWidths(KeyWidth, ValueWidth);
    std::string text;
    // Every key is three characters, so every line has the same prefix before the name. NameRange
    // skips a fixed PresetNameOffset from each line start.
    for (int r = 0; r < rows; ++r)
        text += "     " + RowKey(r) + "=  Default Preset\r\n";
    vledPresetName->SetText(text);
    vledPresetName->OnSelectCell = [this](int column, int row) { vledPresetNameSelectCell(column, row); };
    bnCancel = scope.Place<TButton>(this, "bnCancel", (ClientWidth() - ButtonWidth) / 2,
                                    ListTop + listHeight + Margin, ButtonWidth, ButtonHeight);
    bnCancel->SetCaption("Cancel");
    bnCancel->SetCancel(true);
    bnCancel->OnClick = [this](TObject* s) { bnCancelClick(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    // The name window belongs to the row picked here: however the list
    // goes (OK, Cancel, its close box), the name window goes with it.
    OnHide = [](TObject*) { CloseWindow(fmStoreName); };
    scope.Finish();
}

std::string PresetListForm::RowKey(int r) const {
    // Without a factory row, r is shifted by one, so row 0 shows U01. With a factory row, row 0
    // shows F00 and row 1 shows U01.
    const int slot = kind_.factoryRow ? r : r + 1;
    char key[8];
    std::snprintf(key, sizeof key, slot == 0 ? "F%02d" : "U%02d", slot);
    return key;
}

// Rows are found by their line ends, so a name holding characters of more
// than one byte keeps every later row in place.
std::optional<std::pair<std::size_t, std::size_t>> PresetListForm::NameRange(int r) const {
    const std::string text = vledPresetName->Text();
    std::size_t start = 0;
    // Each pass moves start past the next line feed. A row beyond the last line leaves start at
    // npos.
    for (int i = 0; i < r && start != std::string::npos; ++i) {
        start = text.find('\n', start);
        if (start != std::string::npos)
            ++start;
    }
    if (r < 0 || start == std::string::npos || start + PresetNameOffset > text.size())
        return std::nullopt;
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos)
        end = text.size();
    // The length runs to the CR before the line feed, or to the end of the text for a last line
    // without one.
    return std::make_pair(start + PresetNameOffset, end - start - PresetNameOffset);
}

void PresetListForm::SetPresetRow(int r, const std::string& name) {
    const auto range = NameRange(r);
    if (!range)
        return;
    std::string text = vledPresetName->Text();
    text.replace(range->first, range->second, name);
    vledPresetName->SetText(text);
}

std::string PresetListForm::RowName(int r) const {
    const auto range = NameRange(r);
    return range ? vledPresetName->Text().substr(range->first, range->second) : std::string();
}

void PresetListForm::FormShow(TObject* /*Sender*/) {
    const std::string title = Tr(kind_.titleKey);
    SetCaption(title);
    lPresetSelect->SetCaption(title);
    bnCancel->SetCaption(Tr("SID_CANCEL"));
    vledPresetName->SetTitleCaptions(Tr("SID_PST_NUM"), Tr("SID_PST_NAME"));
    // The keyboard starts in the list: the arrow keys pick a row at once.
    SetActiveControl(vledPresetName);
}

void PresetListForm::vledPresetNameSelectCell(int /*column*/, int row) {
    // The row counts from 1 because row 0 is the title. The list row, preset number and key all
    // use row - 1.
    if (fmStoreName == nullptr || row < 1 || row > vledPresetName->DataRowCount())
        return;
    fmStoreName->SetNameText(RowName(row - 1));
    fmStoreName->SetPresetNumber(row - 1);
    fmStoreName->lTitle->SetCaption(RowKey(row - 1) + " : ");
    // Mode 1 stores into a user slot; a list with a factory row recalls instead.
    fmStoreName->SetStoreMode(kind_.factoryRow ? 0 : 1);
    // The list waits on, behind the name window, for OK or Cancel there.
    fmStoreName->ShowOverModal();
}

void PresetListForm::bnCancelClick(TObject* /*Sender*/) {
    if (vledPresetName->CanFocus())
        vledPresetName->SetFocus();
    CloseWindow(this);
}

} // namespace korvan
