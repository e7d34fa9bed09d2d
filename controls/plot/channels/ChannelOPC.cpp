/*
 * Binds a channel to OPC data through an owned TiOPCManager and a list of OPC items. The item
 * list's host reports the designing state and new data through the caller's events. The
 * constructor forwards the manager's after-group-update to the matching event and seeds the list
 * with two items reading the property "Data". AddOwnGroup replaces the manager's groups with one
 * group named from the manager's own address, which uses item 0's connection settings. Free
 * helpers turn an OPC value into a double and tell whether an owner is in design mode.
 */
#include "controls/plot/channels/ChannelOPC.h"

#include "controls/plot/core/Component.h"
#include "platform/text/FloatText.h"

#include <cstdio>

namespace {

// Only the designing and newData callbacks are copied into the item list's host.
korvan::plot::OPCItemListHost ItemHost(const TiChannelOPCBinding::Events& events) {
    korvan::plot::OPCItemListHost host;
    host.getDesigning = events.designing;
    host.newData = events.newData;
    return host;
}

} // namespace

// ItemHost reads the member events_, because the parameter has already been moved from.
TiChannelOPCBinding::TiChannelOPCBinding(Events events)
    : events_(std::move(events)), manager_(std::make_unique<TiOPCManager>(nullptr)),
      items_(ItemHost(events_)) {
    // Sender and group name are ignored, and an unset afterGroupUpdate is simply skipped.
    manager_->OnAfterGroupUpdate = [this](TObject*, const std::string&) {
        if (events_.afterGroupUpdate)
            events_.afterGroupUpdate();
    };
    // Both items read the property "Data", so Item(0) exists for AddOwnGroup.
    for (int i = 0; i < 2; ++i)
        items_.Item(items_.Add()).SetPropertyName("Data");
}

TiChannelOPCBinding::~TiChannelOPCBinding() = default;

TiOPCItem& TiChannelOPCBinding::Item(int index) const {
    return items_.Item(index);
}

// The computer name is written out only when it differs from "Local".
bool TiChannelOPCBinding::OPCComputerNameStored() const {
    return OPCComputerName() != "Local";
}

std::string TiChannelOPCBinding::AddOwnGroup() {
    // The address of this channel's manager names a group no other channel
    // has.
    char name[32];
    // The manager's address is formatted with %p into a 32-byte buffer, which snprintf truncates
    // rather than overruns.
    std::snprintf(name, sizeof name, "%p", static_cast<const void*>(manager_.get()));
    // The groups are cleared first, so repeated calls leave exactly one group.
    manager_->GroupClear();
    manager_->GroupAdd(name, Item(0).ComputerName(), Item(0).ServerName(), Item(0).UpdateRate());
    return name;
}

// A true bool gives -1 and false gives 0. An int64 is converted to double, and a string is parsed
// with StrToFloat. Any other alternative gives 0.
double OPCValueToDouble(const TiOPCValue& value) {
    if (const auto* b = std::get_if<bool>(&value))
        return *b ? -1 : 0;
    if (const auto* i = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&value))
        return *d;
    if (const auto* s = std::get_if<std::string>(&value))
        return StrToFloat(*s);
    return 0;
}

// A TiComponent answers through GetDesigning. Any other owner is checked for the csDesigning
// state, and a null owner counts as not designing.
bool korvan::plot::OwnerDesigning(TComponent* owner) {
    if (const auto* component = dynamic_cast<const TiComponent*>(owner))
        return component->GetDesigning();
    return owner != nullptr && owner->HasState(csDesigning);
}
