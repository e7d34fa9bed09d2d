/*
 * Keeps a list of original and replacement string pairs and looks translations up by exact
 * original text. Each pair reports its own creation and destruction through the insert and remove
 * handlers it is given, and the manager keeps its list in step through NotificationInsert and
 * NotificationRemove. The list is held newest first, so writing reverses it to store pairs in the
 * order they were added. Pairs can be saved to and loaded from component streams and from text
 * files of translation lines.
 */
#include "controls/plot/objects/TranslationManager.h"

#include "controls/plot/core/ErrorPrefix.h"
#include "controls/plot/objects/TranslationFile.h"
#include "platform/forms/Filer.h"
#include "platform/forms/Strings.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"

#include <algorithm>
#include <memory>

using korvan::forms::ClassBuilder;

const TClassInfo& TiPlotTranslationObject::StaticClassInfo() {
    using T = TiPlotTranslationObject;
    static const TClassInfo info =
        ClassBuilder<T>("TiPlotTranslationObject", &TPersistent::StaticClassInfo())
            .Property("OriginalString", &T::OriginalString, &T::SetOriginalString)
            .Property("ReplacementString", &T::ReplacementString, &T::SetReplacementString)
            .Build();
    return info;
}

// The insert notice fires from inside the constructor, so whoever receives it sees a pair whose
// strings are still unset.
TiPlotTranslationObject::TiPlotTranslationObject(TNotifyEvent onInsert, TNotifyEvent onRemove)
    : onInsert_(std::move(onInsert)), onRemove_(std::move(onRemove)) {
    if (onInsert_)
        onInsert_(this);
}

TiPlotTranslationObject::~TiPlotTranslationObject() {
    if (onRemove_)
        onRemove_(this);
}

// ---------------------------------------------------------------- manager

TiPlotTranslationManager::TiPlotTranslationManager(TNotifyEvent onInsert, TNotifyEvent onRemove) {
    // Both handlers are required, because the manager announces itself on creation and again from
    // its destructor.
    if (!onInsert)
        throw Exception("OnInsert event handler can not be null");
    if (!onRemove)
        throw Exception("OnRemove event handler can not be null");
    onInsert_ = std::move(onInsert);
    onRemove_ = std::move(onRemove);
    onInsert_(this);
}

TiPlotTranslationManager::~TiPlotTranslationManager() {
    Clear();
    // Runs only after Clear, so every pair has sent its own removal notice before the manager's.
    onRemove_(this);
}

void TiPlotTranslationManager::Clear() {
    // Each pair leaves the list before it is freed, so clearing ends
    // whether or not its removal notice comes back here.
    while (!list_.empty())
        Delete(0);
}

void TiPlotTranslationManager::Delete(int index) {
    TiPlotTranslationObject* pair = Items(index);
    // Items throws on a bad index before anything changes. Erasing before delete means the removal
    // notice from the pair's destructor finds nothing left to erase.
    list_.erase(list_.begin() + index);
    delete pair;
}

TiPlotTranslationObject* TiPlotTranslationManager::CreateObject() {
    auto pair = std::make_unique<TiPlotTranslationObject>(onInsert_, onRemove_);
    // Listed by the master's notice; kept here when no notice reached us.
    if (std::find(list_.begin(), list_.end(), pair.get()) == list_.end())
        list_.insert(list_.begin(), pair.get());
    // Ownership passes to the list; the pair is freed by Delete.
    return pair.release();
}

int TiPlotTranslationManager::Add() {
    CreateObject();
    // Both listing paths insert at the front, so a new pair's index is always 0.
    return 0;
}

int TiPlotTranslationManager::Add(const std::string& originalString, const std::string& replacementString) {
    TiPlotTranslationObject* pair = CreateObject();
    pair->SetOriginalString(originalString);
    pair->SetReplacementString(replacementString);
    return 0;
}

TiPlotTranslationObject* TiPlotTranslationManager::Items(int index) const {
    if (index < 0 || index >= Count())
        throw EListError(Format("List index out of bounds (%d)", {index}));
    return list_[std::size_t(index)];
}

std::string TiPlotTranslationManager::FindReplacement(std::string_view originalString) const {
    // Searches front to back, so of two pairs with the same original, the most recently added one
    // wins. With no match, the original text is returned unchanged.
    for (const TiPlotTranslationObject* pair : list_)
        if (pair->OriginalString() == originalString)
            return pair->ReplacementString();
    return std::string(originalString);
}

void TiPlotTranslationManager::NotificationInsert(TObject* sender) {
    auto* pair = dynamic_cast<TiPlotTranslationObject*>(sender);
    // Senders that are not pairs and pairs already listed are ignored, so a duplicate notice adds
    // nothing.
    if (pair && std::find(list_.begin(), list_.end(), pair) == list_.end())
        list_.insert(list_.begin(), pair);
}

void TiPlotTranslationManager::NotificationRemove(TObject* sender) {
    const auto it = std::find(list_.begin(), list_.end(), sender);
    if (it != list_.end())
        list_.erase(it);
}

std::vector<TiPlotTranslationObject*> TiPlotTranslationManager::InsertionOrder() const {
    // Reverses the newest-first list: adding A then B gives list B, A and insertion order A, B.
    return {list_.rbegin(), list_.rend()};
}

// ---------------------------------------------------------------- streams

void TiPlotTranslationManager::WriteToStream(TWriter& writer) const {
    writer.WriteValue(vaCollection);
    for (TiPlotTranslationObject* pair : InsertionOrder()) {
        writer.WriteListBegin();
        writer.WriteProperties(pair);
        writer.WriteListEnd();
    }
    writer.WriteListEnd();
}

void TiPlotTranslationManager::ReadFromStream(TReader& reader) {
    // Existing pairs are cleared before the check, so a stream that holds no collection leaves the
    // manager empty.
    Clear();
    if (reader.ReadValue() != vaCollection)
        return;
    while (!reader.EndOfList()) {
        // Each item is created before its properties are read, so it is listed even if reading
        // stops partway.
        TiPlotTranslationObject* pair = CreateObject();
        reader.ReadListBegin();
        reader.ReadProperties(pair);
        reader.ReadListEnd();
    }
    reader.ReadListEnd();
}

void TiPlotTranslationManager::SaveToFile(const std::string& fileName) const {
    korvan::plot::RaisePrefixed("Error Saving Translation Data - ", [&] {
        TStringList lines;
        for (const TiPlotTranslationObject* pair : InsertionOrder())
            lines.Add(korvan::plot::TranslationLine({pair->OriginalString(), pair->ReplacementString()}));
        lines.SaveToFile(fileName);
    });
}

void TiPlotTranslationManager::LoadFromFile(const std::string& fileName) {
    korvan::plot::RaisePrefixed("Error Loading Data - ", [&] {
        TStringList lines;
        lines.LoadFromFile(fileName);
        // The file is read before clearing, so a load that fails there keeps the current pairs. A
        // failure while adding lines leaves only the pairs read so far.
        Clear();
        korvan::plot::ReadTranslationLines(
            lines.ToVector(), [this](const korvan::plot::TiTranslationPair& p) { Add(p.first, p.second); });
    });
}
