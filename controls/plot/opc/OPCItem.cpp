/*
 * Binds one property of a component to an item on an OPC server through a subscription handle from
 * a shared OPC library, where handle 0 means no subscription. DoActivate checks the names, drops
 * any earlier subscription and subscribes with a callback object. The library fires that callback
 * when new data arrives, and ReceiveNewData then reads the value, time stamp and quality, scales
 * good values and passes the item to its manager. Setters that change the subscription's
 * parameters resubscribe only when the item is already active. Loaded and SetAutoConnect decide
 * when an item connects without an explicit Activate.
 */
#include "controls/plot/opc/OPCItem.h"

#include "controls/plot/core/Component.h"
#include "controls/plot/opc/OPCItemManager.h"
#include "controls/plot/opc/OPCLibrary.h"
#include "platform/forms/GuiThread.h"
#include "platform/text/Rounding.h"
#include "platform/text/StrUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

using korvan::forms::ClassBuilder;
using korvan::plot::opc::OPC;
using korvan::plot::opc::OPCLibraryMissing;

namespace korvan::plot::opc {

namespace {

bool IsIntegerType(std::uint16_t type) {
    // Accepts the two named types plus every code from kOpcVtI1 through kOpcVtI8.
    return type == kOpcVtI2 || type == kOpcVtI4 || (type >= kOpcVtI1 && type <= kOpcVtI8);
}

bool IsFloatType(std::uint16_t type) {
    return type == kOpcVtR4 || type == kOpcVtR8;
}

// round(value) held inside the 32-bit range an item's integers have.
std::int64_t RoundInto32(double value) {
    // NaN would have no defined integer result, so it becomes 0. Values beyond the range saturate:
    // 3e9 becomes 2147483647.
    if (std::isnan(value))
        return 0;
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    return Round(std::clamp(value, low, high));
}

double AsDouble(const TiOPCValue& value) {
    // Non-numeric values count as 0.
    if (const auto* i = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&value))
        return *d;
    return 0;
}

} // namespace

TiOPCValue ScaleOPCValue(std::uint16_t type, const TiOPCValue& value, double scalar, double offset) {
    // Scaling applies only when the declared type and the stored alternative agree; anything else,
    // text included, passes through untouched.
    const bool integer = IsIntegerType(type) && std::holds_alternative<std::int64_t>(value);
    const bool real = IsFloatType(type) && std::holds_alternative<double>(value);
    if (!integer && !real)
        return value;
    TiOPCValue result = value;
    // A zero scalar means no scaling, not a multiply by zero, and a zero offset is skipped as
    // well.
    if (scalar != 0) {
        const double scaled = AsDouble(result) * scalar;
        // Integers are rounded after each step. With 10, scalar 0.14 and offset 0.3, 1.4 rounds to
        // 1 and then 1.3 rounds to 1, where rounding once would give 1.7 and then 2.
        result = integer ? TiOPCValue(RoundInto32(scaled)) : TiOPCValue(scaled);
    }
    if (offset != 0) {
        const double moved = AsDouble(result) + offset;
        result = integer ? TiOPCValue(RoundInto32(moved)) : TiOPCValue(moved);
    }
    return result;
}

} // namespace korvan::plot::opc

namespace {

using korvan::plot::opc::OPCCallbackObject;
using ItemCallback = OPCCallbackObject<KorvanOpcItemCallback>;

// The fourth entry fires with id 0 and passes the reserved value on; the item's handler ignores
// both and calls ReceiveNewData.
const KorvanOpcItemCallbackTable kItemTable = {
    &ItemCallback::QueryInterface, &ItemCallback::AddRef, &ItemCallback::Release,
    [](KorvanOpcItemCallback* self, std::int32_t reserved) { ItemCallback::Fire(self, 0, reserved); }};

} // namespace

const TClassInfo& TiOPCItem::StaticClassInfo() {
    using T = TiOPCItem;
    // UpdateSuspended is published without a setter, and its value is read from the library.
    static const TClassInfo info = ClassBuilder<T>("TiOPCItem", &TPersistent::StaticClassInfo())
                                       .Property("PropertyName", &T::PropertyName, &T::SetPropertyName)
                                       .Property("GroupName", &T::GroupName, &T::SetGroupName)
                                       .Property("ComputerName", &T::ComputerName, &T::SetComputerName)
                                       .Property("ServerName", &T::ServerName, &T::SetServerName)
                                       .Property("ItemName", &T::ItemName, &T::SetItemName)
                                       .Property("Scalar", &T::Scalar, &T::SetScalar)
                                       .Property("Offset", &T::Offset, &T::SetOffset)
                                       .Property("UpdateRate", &T::UpdateRate, &T::SetUpdateRate)
                                       .Property("UpdateSuspended", &T::UpdateSuspended)
                                       .Property("AutoConnect", &T::AutoConnect, &T::SetAutoConnect)
                                       .Property("AutoError", &T::AutoError, &T::SetAutoError)
                                       .Build();
    return info;
}

TiOPCItem::TiOPCItem(TiOPCItemManager* owner)
    : owner_(owner),
      callback_(new ItemCallback(&kItemTable, korvan::plot::opc::kItemCallbackGuid, korvan::forms::Gui(),
                                 alive_, [this](int, std::int32_t) { ReceiveNewData(); })) {}

TiOPCItem::~TiOPCItem() {
    // Drops the subscription so the library holds no handle for a freed item, and keeps the
    // destructor from throwing.
    try {
        Deactivate();
    } catch (...) {
        // A library failing while the item goes leaves nothing to report to.
    }
}

bool TiOPCItem::CanTalk() const {
    // Nothing talks to the library while the owner is being designed, has no manager or lacks the
    // library.
    return !OPCLibraryMissing() && owner_ != nullptr && !owner_->IsDesigning();
}

void TiOPCItem::Activate() {
    DoActivate(false);
}

void TiOPCItem::ActivateSuspend() {
    DoActivate(true);
}

void TiOPCItem::DoActivate(bool suspended) {
    if (!CanTalk())
        return;
    // The error display is refreshed against the current subscription before it is dropped.
    if (autoError_)
        UpdateErrorDisplay();
    if (signalHandle_ != 0)
        Deactivate();
    // Each early return below leaves the item with no subscription, because any earlier one was
    // already removed.
    if (Trim(propertyName_).empty())
        return;
    if (Trim(groupName_).empty() && Trim(serverName_).empty())
        return;
    if (Trim(itemName_).empty())
        return;
    if (Active())
        Deactivate();
    // Properties of string types ask the server for string data; every other type requests
    // kOpcVtEmpty.
    const bool text = propertyType_ == tkLString || propertyType_ == tkWString || propertyType_ == tkUString;
    const std::uint16_t requested = text ? kOpcVtString : kOpcVtEmpty;
    signalHandle_ = OPC().SignalAdd(computerName_, serverName_, itemName_, groupName_, updateRate_, suspended,
                                    requested, callback_->Interface());
}

void TiOPCItem::Deactivate() {
    if (!CanTalk())
        return;
    // The library is told also for handle 0 (no subscription), which it
    // takes as nothing to remove.
    OPC().SignalRemove(signalHandle_);
    signalHandle_ = 0;
}

bool TiOPCItem::Active() const {
    if (!CanTalk())
        return false;
    // Without a usable library or owner, an item is never active, whatever its handle.
    return OPC().SignalGetActive(signalHandle_);
}

bool TiOPCItem::UpdateSuspended() const {
    // With no handle there is nothing to ask, so the answer is false.
    if (OPCLibraryMissing() || signalHandle_ == 0)
        return false;
    return OPC().SignalGetUpdateSuspended(signalHandle_);
}

void TiOPCItem::UpdateResume() {
    if (!OPCLibraryMissing())
        OPC().SignalResume(signalHandle_);
}

void TiOPCItem::UpdateSuspend() {
    if (!OPCLibraryMissing())
        OPC().SignalSuspend(signalHandle_);
}

void TiOPCItem::SetData(const TiOPCValue& value) {
    if (!OPCLibraryMissing())
        OPC().SignalSendData(signalHandle_, value);
}

void TiOPCItem::ReadFromLibrary(bool scale) {
    const korvan::plot::opc::OPCTypedValue received = OPC().SignalGetData(signalHandle_);
    timeStamp_ = OPC().SignalGetTimeStamp(signalHandle_);
    quality_ = OPC().SignalGetQuality(signalHandle_);
    // Raw data is kept when scaling is off or quality is bad, so a bad reading is never scaled.
    data_ = scale && QualityGood()
                ? korvan::plot::opc::ScaleOPCValue(received.type, received.value, scalar_, offset_)
                : received.value;
}

// Forces an immediate read and returns the unscaled value. Without the library it returns an empty
// value and leaves quality untouched.
TiOPCValue TiOPCItem::GetDataNow(std::uint16_t& quality) {
    if (OPCLibraryMissing())
        return {};
    OPC().SignalGetDataNow(signalHandle_);
    ReadFromLibrary(false);
    quality = quality_;
    return data_;
}

void TiOPCItem::ReceiveNewData() {
    if (OPCLibraryMissing())
        return;
    // Data is stored before the error display and the manager run, so both see the new value and
    // quality.
    ReadFromLibrary(true);
    if (autoError_)
        UpdateErrorDisplay();
    if (owner_ != nullptr)
        owner_->NewData(*this);
}

void TiOPCItem::UpdateErrorDisplay() {
    // Only an active item whose manager's owner is a TiComponent changes that component's error
    // flag, which is on while quality is not good.
    if (owner_ == nullptr || !Active())
        return;
    if (auto* component = dynamic_cast<TiComponent*>(owner_->Owner()))
        component->SetErrorActive(!QualityGood());
}

void TiOPCItem::Loaded() {
    try {
        if (autoError_)
            UpdateErrorDisplay();
        // Items in design mode are loaded but never connected.
        if (autoConnect_ && !(owner_ != nullptr && owner_->IsDesigning()))
            Activate();
    } catch (...) {
        // A server that cannot be reached after loading is not the form's
        // failure: the item stays unconnected.
    }
}

// ------------------------------------------------------------------ setters

void TiOPCItem::SetPropertyName(const std::string& value) {
    propertyName_ = value;
    // Only the cached type changes; a live subscription keeps its requested data type until the
    // next Activate.
    if (owner_ != nullptr)
        propertyType_ = owner_->PropertyType(propertyName_);
}

void TiOPCItem::SetGroupName(const std::string& value) {
    groupName_ = value;
    // Reconnects only when already active, so naming the group of an idle item does not connect
    // it.
    if (Active())
        Activate();
}

void TiOPCItem::SetComputerName(const std::string& value) {
    computerName_ = value;
    Resubscribe();
}

void TiOPCItem::SetServerName(const std::string& value) {
    serverName_ = value;
    Resubscribe();
}

void TiOPCItem::SetItemName(const std::string& value) {
    itemName_ = value;
    Resubscribe();
}

void TiOPCItem::SetUpdateRate(int value) {
    updateRate_ = value;
    Resubscribe();
}

void TiOPCItem::Resubscribe() {
    // Reactivating replaces the subscription with one that uses the new settings; an idle item
    // stays idle.
    if (!OPCLibraryMissing() && Active())
        Activate();
}

void TiOPCItem::SetAutoConnect(bool value) {
    autoConnect_ = value;
    // Turning auto-connect off leaves an existing subscription in place.
    if (OPCLibraryMissing() || owner_ == nullptr || owner_->Owner() == nullptr || !autoConnect_)
        return;
    TComponent* component = owner_->Owner();
    const auto* pack = dynamic_cast<TiComponent*>(component);
    // While the owning component is loading, connection waits for Loaded, so a half-read item does
    // not subscribe early.
    const bool loading = pack != nullptr ? pack->IsLoading() : component->HasState(csLoading);
    if (!loading)
        Activate();
}

void TiOPCItem::SetAutoError(bool value) {
    // Turning it off leaves the component's error flag as it was last set.
    if (autoError_ == value)
        return;
    autoError_ = value;
    if (autoError_)
        UpdateErrorDisplay();
}
