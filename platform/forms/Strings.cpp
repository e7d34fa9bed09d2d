/*
 * Implements the string list classes. TStrings builds its search, name=value, text, comma-text,
 * file, move and stream operations on a few item primitives (Get, GetObject, Put, PutObject,
 * Insert, Delete, Count, Clear) that a subclass supplies. TStringList stores each string with an
 * object pointer in a vector and keeps it sorted when asked, using binary search to place new
 * items. It may own and delete those objects. Nested BeginUpdate/EndUpdate calls share a counter,
 * so a batch of edits raises one OnChange at the end instead of one per item.
 */
#include "platform/forms/Strings.h"

#include "platform/forms/Filer.h"
#include "platform/sys/FileIo.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"
#include "platform/text/StrUtils.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

// Built once, on the first call, and chained to the parent class's info; TStringList's info below
// chains to this one in turn.
const TClassInfo& TStrings::StaticClassInfo() {
    static const TClassInfo info =
        korvan::forms::ClassBuilder<TStrings>("TStrings", &TPersistent::StaticClassInfo()).Build();
    return info;
}

const TClassInfo& TStringList::StaticClassInfo() {
    static const TClassInfo info =
        korvan::forms::ClassBuilder<TStringList>("TStringList", &TStrings::StaticClassInfo()).Build();
    return info;
}

// Always throws, so callers that check bounds and then index the vector never reach the access
// with a bad index.
void TStrings::IndexError(int index) const {
    throw EStringListError(Format("List index out of bounds (%d)", {index}));
}

// The generic replace keeps the item's object by deleting the item and inserting it again at the
// same index.
void TStrings::Put(int index, const std::string& s) {
    TObject* object = GetObject(index);
    Delete(index);
    InsertObject(index, s, object);
}

void TStrings::InsertObject(int index, const std::string& s, TObject* object) {
    Insert(index, s);
    PutObject(index, object);
}

int TStrings::Add(const std::string& s) {
    const int index = Count();
    Insert(index, s);
    return index;
}

int TStrings::AddObject(const std::string& s, TObject* object) {
    const int index = Add(s);
    PutObject(index, object);
    return index;
}

// Compares without regard to case and returns the first match, or -1 when none matches or the list
// is empty.
int TStrings::IndexOf(std::string_view s) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(Get(i), s))
            return i;
    return -1;
}

// Objects are added as the same pointers, not copies; inside the update, a TStringList holds back
// its per-item OnChange and raises one OnChange after EndUpdate.
void TStrings::AddStrings(const TStrings& strings) {
    BeginUpdate();
    for (int i = 0; i < strings.Count(); ++i)
        AddObject(strings.Get(i), strings.GetObject(i));
    EndUpdate();
}

// A line counts only if it contains the separator; its name is the text before the first
// separator, compared without case.
int TStrings::IndexOfName(std::string_view name) const {
    for (int i = 0; i < Count(); ++i) {
        const std::string s = Get(i);
        const size_t p = s.find(nameValueSeparator_);
        if (p != std::string::npos && SameText(std::string_view(s).substr(0, p), name))
            return i;
    }
    return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
    for (int i = 0; i < Count(); ++i)
        if (GetObject(i) == object)
            return i;
    return -1;
}

// Both strings and both objects are read before anything is written, so the second pair of writes
// still sees the original values.
void TStrings::Exchange(int index1, int index2) {
    const std::string s1 = Get(index1), s2 = Get(index2);
    TObject* o1 = GetObject(index1);
    TObject* o2 = GetObject(index2);
    Put(index1, s2);
    PutObject(index1, o2);
    Put(index2, s1);
    PutObject(index2, o1);
}

// The target index is applied after the removal: Move(0, 2) on [a, b, c] deletes a to leave [b,
// c], then inserts it at 2, giving [b, c, a].
void TStrings::Move(int from, int to) {
    if (from == to)
        return;
    const std::string s = Get(from);
    TObject* o = GetObject(from);
    BeginUpdate();
    Delete(from);
    InsertObject(to, s, o);
    EndUpdate();
}

// Splits at the first separator only: with '=' as separator, "a=b=c" gives the name "a", and
// ValueFromIndex gives "b=c"; a line without the separator gives empty strings.
std::string TStrings::Names(int index) const {
    const std::string s = Get(index);
    const size_t p = s.find(nameValueSeparator_);
    return p == std::string::npos ? std::string() : s.substr(0, p);
}

std::string TStrings::ValueFromIndex(int index) const {
    const std::string s = Get(index);
    const size_t p = s.find(nameValueSeparator_);
    return p == std::string::npos ? std::string() : s.substr(p + 1);
}

std::string TStrings::Values(std::string_view name) const {
    const int i = IndexOfName(name);
    return i < 0 ? std::string() : ValueFromIndex(i);
}

// An empty value removes the pair if it exists. Otherwise an existing line for the name is
// replaced in place, or "name", separator and value are appended as a new line.
void TStrings::SetValue(std::string_view name, const std::string& value) {
    const int i = IndexOfName(name);
    if (value.empty()) {
        if (i >= 0)
            Delete(i);
        return;
    }
    const std::string line = std::string(name) + nameValueSeparator_ + value;
    if (i < 0)
        Add(line);
    else
        Put(i, line);
}

// Every line, the last one included, ends with CR LF; an empty list gives an empty string.
std::string TStrings::Text() const {
    std::string text;
    for (int i = 0; i < Count(); ++i)
        text += Get(i) + "\r\n";
    return text;
}

// CR, LF and CR LF each end a line, and a final break adds no empty line. "a\r\n\nb" gives "a",
// "", "b"; an empty text leaves the list empty.
void TStrings::SetText(std::string_view text) {
    BeginUpdate();
    Clear();
    size_t i = 0;
    while (i < text.size()) {
        size_t j = i;
        while (j < text.size() && text[j] != '\r' && text[j] != '\n')
            ++j;
        Add(std::string(text.substr(i, j - i)));
        if (j < text.size() && text[j] == '\r')
            ++j;
        if (j < text.size() && text[j] == '\n')
            ++j;
        i = j;
    }
    EndUpdate();
}

// An item is quoted when it is empty or holds a space, comma, double quote or tab, and inner
// quotes are doubled: [a, b c, ""] gives a,"b c","".
std::string TStrings::CommaText() const {
    std::string out;
    for (int i = 0; i < Count(); ++i) {
        const std::string s = Get(i);
        if (i > 0)
            out += ',';
        const bool quote = s.empty() || s.find_first_of(" ,\"\t") != std::string::npos;
        if (!quote) {
            out += s;
            continue;
        }
        out += '"';
        for (char c : s)
            out += c == '"' ? std::string("\"\"") : std::string(1, c);
        out += '"';
    }
    return out;
}

// Any character up to ' ' acts as a blank. An unquoted item ends at a comma or a blank, so "a b"
// gives two items. A quoted item keeps its blanks, reads "" as one quote and runs to the end if
// unclosed.
void TStrings::SetCommaText(std::string_view text) {
    BeginUpdate();
    Clear();
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ')
            ++i;
    };
    skipBlanks();
    while (i < text.size()) {
        std::string item;
        if (text[i] == '"') {
            ++i;
            while (i < text.size()) {
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        item += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            while (i < text.size() && text[i] != ',' && static_cast<unsigned char>(text[i]) > ' ')
                item += text[i++];
        }
        Add(item);
        skipBlanks();
        if (i < text.size() && text[i] == ',') {
            ++i;
            skipBlanks();
            // A comma followed only by blanks yields a final empty item: ` a, "x""y" ,` gives a,
            // x"y and "".
            if (i == text.size())
                Add("");
        }
    }
    EndUpdate();
}

// The size check fails early for a file that is too large. If the size can't be read, the check is
// skipped and the bounded read decides instead.
void TStrings::LoadFromFile(const std::string& fileName) {
    const auto tooLarge = [&] {
        return EReadError("File \"" + fileName + "\" is too large (more than " +
                          std::to_string(MaxFileBytes >> 20) + " MB)");
    };
    std::error_code error;
    if (const std::uintmax_t size = std::filesystem::file_size(fileName, error);
        !error && size > MaxFileBytes)
        throw tooLarge();
    // One byte more than the bound shows a file that grew since.
    const auto bytes = korvan::sys::ReadFileBytes(fileName, MaxFileBytes + 1);
    if (!bytes)
        throw EFOpenError("Cannot open file \"" + fileName + "\"");
    if (bytes->size() > MaxFileBytes)
        throw tooLarge();
    std::string text(bytes->begin(), bytes->end());
    // A leading UTF-8 byte order mark is dropped, so it does not become part of the first line.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    SetText(text);
}

// Writes Text() byte for byte, with CR LF breaks and no byte order mark. Checking the stream after
// close catches a failed open, write or flush alike.
void TStrings::SaveToFile(const std::string& fileName) const {
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    const std::string text = Text();
    out.write(text.data(), std::streamsize(text.size()));
    out.close();
    if (!out)
        throw EFCreateError("Cannot create file \"" + fileName + "\"");
}

// Only the outermost BeginUpdate changes the update state; nested calls just count.
void TStrings::BeginUpdate() {
    if (updateCount_++ == 0)
        SetUpdateState(true);
}

// Extra EndUpdate calls at zero are ignored rather than driving the counter negative.
void TStrings::EndUpdate() {
    if (updateCount_ > 0 && --updateCount_ == 0)
        SetUpdateState(false);
}

// A source that isn't a string list goes to the base Assign. Otherwise the separator and the items
// are copied in one update, with the objects shared as pointers.
void TStrings::Assign(TPersistent* source) {
    auto* other = dynamic_cast<TStrings*>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    BeginUpdate();
    Clear();
    nameValueSeparator_ = other->nameValueSeparator_;
    AddStrings(*other);
    EndUpdate();
}

void TStrings::DefineProperties(TFiler& filer) {
    filer.DefineProperty(
        "Strings",
        [this](TReader& reader) {
            // The whole list is read before the strings change, so a bad
            // stream leaves them as they were.
            std::vector<std::string> strings;
            reader.ReadListBegin();
            while (!reader.EndOfList())
                strings.push_back(reader.ReadString());
            reader.ReadListEnd();
            // If Add throws, for example on a sorted list set to reject duplicates, EndUpdate
            // still runs so the counter stays balanced; the list may then be partly loaded.
            BeginUpdate();
            try {
                Clear();
                for (const std::string& s : strings)
                    Add(s);
            } catch (...) {
                EndUpdate();
                throw;
            }
            EndUpdate();
        },
        [this](TWriter& writer) {
            writer.WriteListBegin();
            for (int i = 0; i < Count(); ++i)
                writer.WriteString(Get(i));
            writer.WriteListEnd();
        },
        Count() > 0);
}

std::vector<std::string> TStrings::ToVector() const {
    std::vector<std::string> v;
    for (int i = 0; i < Count(); ++i)
        v.push_back(Get(i));
    return v;
}

// The handlers are dropped first, and the objects are deleted only when the list owns them.
TStringList::~TStringList() {
    OnChange = nullptr;
    OnChanging = nullptr;
    if (ownsObjects_)
        for (auto& item : items_)
            delete item.object;
}

void TStringList::Changed() {
    if (!updating_ && OnChange)
        OnChange(this);
}

void TStringList::Changing() {
    if (!updating_ && OnChanging)
        OnChanging(this);
}

// When the outermost update ends, Changed raises a single OnChange for the whole batch.
void TStringList::SetUpdateState(bool updating) {
    updating_ = updating;
    if (updating)
        Changing();
    else
        Changed();
}

std::string TStringList::Get(int index) const {
    if (index < 0 || index >= Count())
        IndexError(index);
    return items_[size_t(index)].s;
}

TObject* TStringList::GetObject(int index) const {
    if (index < 0 || index >= Count())
        IndexError(index);
    return items_[size_t(index)].object;
}

// A sorted list refuses the write because a replaced string could break the order. This version
// changes only the string and leaves the object slot alone.
void TStringList::Put(int index, const std::string& s) {
    if (sorted_)
        throw EStringListError("Operation not allowed on sorted list");
    if (index < 0 || index >= Count())
        IndexError(index);
    Changing();
    items_[size_t(index)].s = s;
    Changed();
}

// An owned object is deleted only when a different pointer replaces it, so storing the same object
// again keeps it alive.
void TStringList::PutObject(int index, TObject* object) {
    if (index < 0 || index >= Count())
        IndexError(index);
    Changing();
    if (ownsObjects_ && items_[size_t(index)].object != object)
        delete items_[size_t(index)].object;
    items_[size_t(index)].object = object;
    Changed();
}

// Does no checks: InsertObject validates the index, and AddObject takes it from the end of the
// list or from Find.
void TStringList::InsertItem(int index, const std::string& s, TObject* object) {
    Changing();
    items_.insert(items_.begin() + index, Item{s, object});
    Changed();
}

void TStringList::Insert(int index, const std::string& s) {
    InsertObject(index, s, nullptr);
}

void TStringList::InsertObject(int index, const std::string& s, TObject* object) {
    if (sorted_)
        throw EStringListError("Operation not allowed on sorted list");
    // An index equal to Count is allowed and appends.
    if (index < 0 || index > Count())
        IndexError(index);
    InsertItem(index, s, object);
}

int TStringList::Add(const std::string& s) {
    return AddObject(s, nullptr);
}

// An unsorted list appends. A sorted list inserts where Find points: [a, c] plus b goes in at
// index 1. For an equal string, dupIgnore returns the existing index without adding anything and
// dupError throws, while dupAccept inserts.
int TStringList::AddObject(const std::string& s, TObject* object) {
    int index = Count();
    if (sorted_ && Find(s, index)) {
        if (duplicates_ == dupIgnore)
            return index;
        if (duplicates_ == dupError)
            throw EStringListError("String list does not allow duplicates");
    }
    InsertItem(index, s, object);
    return index;
}

void TStringList::Delete(int index) {
    if (index < 0 || index >= Count())
        IndexError(index);
    Changing();
    TObject* object = items_[size_t(index)].object;
    items_.erase(items_.begin() + index);
    if (ownsObjects_)
        delete object;
    Changed();
}

// An empty list raises no events; otherwise the items are swapped out before their objects are
// deleted.
void TStringList::Clear() {
    if (items_.empty())
        return;
    Changing();
    std::vector<Item> old;
    old.swap(items_);
    if (ownsObjects_)
        for (auto& item : old)
            delete item.object;
    Changed();
}

int TStringList::CompareStrings(std::string_view a, std::string_view b) const {
    return caseSensitive_ ? CompareStr(a, b) : CompareText(a, b);
}

// Assumes the list is ordered by CompareStrings. When nothing matches, index is the insertion
// point: for b in [a, c], low becomes 1 and high 0, so index is 1. With dupAccept the search keeps
// moving left to the first equal string; with other settings it stops at the first equal string it
// lands on.
bool TStringList::Find(std::string_view s, int& index) const {
    int low = 0, high = Count() - 1;
    bool found = false;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const int c = CompareStrings(items_[size_t(mid)].s, s);
        if (c < 0) {
            low = mid + 1;
        } else {
            high = mid - 1;
            if (c == 0) {
                found = true;
                // Keep going left to the first equal string, so a duplicate
                // goes before its equals.
                if (duplicates_ != dupAccept)
                    low = mid;
            }
        }
    }
    index = low;
    return found;
}

// Uses the case-sensitivity setting, unlike the base IndexOf, which always ignores case.
int TStringList::IndexOf(std::string_view s) const {
    if (!sorted_) {
        for (int i = 0; i < Count(); ++i)
            if (CompareStrings(items_[size_t(i)].s, s) == 0)
                return i;
        return -1;
    }
    int index = 0;
    return Find(s, index) ? index : -1;
}

void TStringList::Sort() {
    CustomSort([](const TStringList& list, int a, int b) {
        return list.CompareStrings(list.items_[size_t(a)].s, list.items_[size_t(b)].s);
    });
}

// The items stay unmoved until the final swap, so the compare function's indexes always refer to
// the unsorted list. A list with fewer than two items raises no events.
void TStringList::CustomSort(const std::function<int(const TStringList&, int, int)>& compare) {
    if (Count() < 2)
        return;
    Changing();
    // Sort a permutation so the compare function sees indexes of the
    // unsorted list; a stable sort keeps equal strings in their order.
    std::vector<int> order(items_.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(*this, a, b) < 0; });
    std::vector<Item> sorted;
    for (int i : order)
        sorted.push_back(items_[size_t(i)]);
    items_.swap(sorted);
    Changed();
}

// The list is sorted before the flag is set, so it is never flagged sorted while out of order;
// switching sorting off keeps the current order.
void TStringList::SetSorted(bool sorted) {
    if (sorted == sorted_)
        return;
    if (sorted)
        Sort();
    sorted_ = sorted;
}

// A sorted list is sorted again because its order depends on how strings compare.
void TStringList::SetCaseSensitive(bool value) {
    if (value == caseSensitive_)
        return;
    caseSensitive_ = value;
    if (sorted_)
        Sort();
}
