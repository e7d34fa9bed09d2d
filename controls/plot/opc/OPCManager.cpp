/*
 * Keeps a manager's OPC groups and, when the client library is loaded, mirrors each one there by
 * storing the library's group handle in the group object. Within this manager, library groups are
 * made only in GroupAdd and released only in GroupDelete, and clearing, stream reading and
 * destruction all go through those two. The library's before- and after-update calls come in
 * through the callback object and reach GroupUpdate, which maps the handle back to a group name
 * for the events. The list is streamed as the "Groups" property through a plain carrier object.
 * Reading replaces the whole list and registers every group with the library again.
 */
#include "controls/plot/opc/OPCManager.h"

#include "controls/plot/core/PackForms.h"
#include "controls/plot/opc/OPCExplorerForm.h"
#include "controls/plot/opc/OPCLibrary.h"
#include "controls/plot/opc/OPCPictures.h"
#include "platform/forms/Filer.h"
#include "platform/forms/GuiThread.h"
#include "platform/gfx/ImageList.h"
#include "platform/text/Exception.h"
#include "platform/text/StrUtils.h"

using korvan::forms::ClassBuilder;
using korvan::plot::opc::OPC;
using korvan::plot::opc::OPCLibraryMissing;

namespace {

// The fixed side in pixels, used by the constructor, by SetBounds and as the Width and Height
// defaults.
constexpr int kManagerSize = 28;

using GroupCallback = korvan::plot::opc::OPCCallbackObject<KorvanOpcGroupCallback>;

// The last two entries are the library's update calls. Method 0 is before and method 1 is after;
// the constructor's lambda turns method == 1 into after = true.
const KorvanOpcGroupCallbackTable kGroupTable = {
    &GroupCallback::QueryInterface, &GroupCallback::AddRef, &GroupCallback::Release,
    [](KorvanOpcGroupCallback* self, std::int32_t handle) { GroupCallback::Fire(self, 0, handle); },
    [](KorvanOpcGroupCallback* self, std::int32_t handle) { GroupCallback::Fire(self, 1, handle); }};

} // namespace

// ------------------------------------------------------------------- groups

const TClassInfo& TiOPCGroupObject::StaticClassInfo() {
    using T = TiOPCGroupObject;
    // Only UpdateRate has a setter here, and it reaches the library, which is why streaming goes
    // through TiOPCGroupStream instead.
    static const TClassInfo info = ClassBuilder<T>("TiOPCGroupObject", &TPersistent::StaticClassInfo())
                                       .Property("Name", &T::Name)
                                       .Property("ComputerName", &T::ComputerName)
                                       .Property("OPCServerName", &T::OPCServerName)
                                       .Property("UpdateRate", &T::UpdateRate, &T::SetUpdateRate)
                                       .Build();
    return info;
}

// The handle starts at 0 and keeps that value when the group is added while the library is
// missing; GroupDelete reads 0 as having no library group.
TiOPCGroupObject::TiOPCGroupObject(std::string name, std::string computerName, std::string opcServerName,
                                   int updateRate)
    : name_(std::move(name)), computerName_(std::move(computerName)),
      opcServerName_(std::move(opcServerName)), updateRate_(updateRate) {}

// A group's own commands go straight to the library: without it they raise
// "Tashel OPC DLL Not Found.", unlike the quiet operations of the items.
void TiOPCGroupObject::SetUpdateRate(int value) {
    // Setting the rate it already has makes no library call.
    if (updateRate_ == value)
        return;
    // The new rate is kept even if the library call below raises.
    updateRate_ = value;
    OPC().GroupSetUpdateRate(dllGroupHandle_, value);
}

// Passes the stored handle as it is, which is still 0 for a group added while the library was
// missing.
void TiOPCGroupObject::Resume() {
    OPC().GroupResume(dllGroupHandle_);
}

void TiOPCGroupObject::Suspend() {
    OPC().GroupSuspend(dllGroupHandle_);
}

const TClassInfo& TiOPCGroupStream::StaticClassInfo() {
    using T = TiOPCGroupStream;
    // Every property has a plain setter, so a reader can fill all four without touching the
    // library.
    static const TClassInfo info = ClassBuilder<T>("TiOPCGroupStream", &TPersistent::StaticClassInfo())
                                       .Property("Name", &T::Name, &T::SetName)
                                       .Property("ComputerName", &T::ComputerName, &T::SetComputerName)
                                       .Property("OPCServerName", &T::OPCServerName, &T::SetOPCServerName)
                                       .Property("UpdateRate", &T::UpdateRate, &T::SetUpdateRate)
                                       .Build();
    return info;
}

// ------------------------------------------------------------------ manager

const TClassInfo& TiOPCManager::StaticClassInfo() {
    using T = TiOPCManager;
    // The defaults match what the constructor sets: hidden, 28 by 28.
    static const TClassInfo info =
        ClassBuilder<T>("TiOPCManager", &TCustomControl::StaticClassInfo())
            .Creator()
            .Property("Visible", &T::Visible, &T::SetVisible)
            .Default(false)
            .Property("Width", &T::Width, &T::SetWidth)
            .Default(kManagerSize)
            .Property("Height", &T::Height, &T::SetHeight)
            .Default(kManagerSize)
            .Event("OnBeforeGroupUpdate", &T::OnBeforeGroupUpdate, "TGroupUpdateEvent")
            .Event("OnAfterGroupUpdate", &T::OnAfterGroupUpdate, "TGroupUpdateEvent")
            .Build();
    return info;
}

// alive_ is declared before callback_, so the token exists by the time the callback object is
// built with it. firstInstance_ decides whether the destructor reports ManagerDestroyed.
TiOPCManager::TiOPCManager(TComponent* owner)
    : TCustomControl(owner), firstInstance_(OPC().ManagerCreated()),
      imageList_(std::make_unique<TImageList>(24, 24)),
      callback_(
          new GroupCallback(&kGroupTable, korvan::plot::opc::kGroupCallbackGuid, korvan::forms::Gui(), alive_,
                            [this](int method, std::int32_t handle) { GroupUpdate(method == 1, handle); })) {
    controlStyle_ = csCaptureMouse | csClickEvents | csDoubleClicks | csReplicatable;
    // Goes through the override, which forces 28 x 28 whatever size is asked.
    SetBounds(Left(), Top(), kManagerSize, kManagerSize);
    SetVisible(false);
    // White is the transparent colour; this picture is index 0, the one Paint draws.
    imageList_->AddMasked(korvan::plot::opc::OPCManagerPicture(), clWhite);
}

void TiOPCManager::ExplorerShow() {
    korvan::plot::opc::ShowSharedOPCExplorer();
}

// The asked width and height are ignored, so resizing at design time or from a stream cannot
// change the size.
void TiOPCManager::SetBounds(int left, int top, int, int) {
    TCustomControl::SetBounds(left, top, kManagerSize, kManagerSize);
}

// Highlight on the left and top edges and shadow on the right and bottom give the raised look; the
// picture sits 2 pixels in, and the enabled state is passed to the draw.
void TiOPCManager::Paint() {
    TCanvas& canvas = Canvas();
    const int right = Width() - 1;
    const int bottom = Height() - 1;
    canvas.Pen().SetColor(clBtnHighlight);
    canvas.MoveTo(0, bottom);
    canvas.LineTo(0, 0);
    canvas.LineTo(right, 0);
    canvas.Pen().SetColor(clBtnShadow);
    canvas.LineTo(right, bottom);
    canvas.LineTo(-1, bottom);
    imageList_->Draw(canvas, 2, 2, 0, Enabled());
}

void TiOPCManager::DefineProperties(TFiler& filer) {
    TCustomControl::DefineProperties(filer);
    // The groups are written only while DoWriteToStream is true, that is, while there is at least
    // one group.
    filer.DefineProperty(
        "Groups", [this](TReader& reader) { ReadFromStream(reader); },
        [this](TWriter& writer) { WriteToStream(writer); }, DoWriteToStream());
}

// GroupClear must run first so the library groups are deleted while the library is still in use;
// exceptions are swallowed because a destructor must not throw.
TiOPCManager::~TiOPCManager() {
    try {
        GroupClear();
        if (firstInstance_)
            OPC().ManagerDestroyed();
    } catch (...) {
        // The library failing at the end leaves nothing to report to.
    }
}

// The group is appended even without the library, then only holds values. The return value is the
// new index: with 2 groups already present, it returns 2. Duplicate names are allowed, and
// GetGroupIndex finds the first.
int TiOPCManager::GroupAdd(const std::string& name, const std::string& computerName,
                           const std::string& opcServerName, int updateRate) {
    groups_.push_back(std::make_unique<TiOPCGroupObject>(name, computerName, opcServerName, updateRate));
    if (!OPCLibraryMissing())
        groups_.back()->SetDLLGroupHandle(
            OPC().GroupAdd(name, computerName, opcServerName, updateRate, callback_->Interface()));
    return GroupCount() - 1;
}

TiOPCGroupObject& TiOPCManager::Groups(int index) {
    // Valid indices run from 0 to GroupCount() - 1; for example, index 3 with 3 groups raises
    // "List index out of bounds (3)".
    if (index < 0 || index >= GroupCount())
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    return *groups_[static_cast<std::size_t>(index)];
}

void TiOPCManager::GroupDelete(int index) {
    // The bounds check in Groups raises before anything changes.
    TiOPCGroupObject& group = Groups(index);
    if (group.DLLGroupHandle() != 0 && !OPCLibraryMissing())
        OPC().GroupDelete(group.DLLGroupHandle());
    // Later groups shift down by one, so indices held by callers move.
    groups_.erase(groups_.begin() + index);
}

void TiOPCManager::GroupClear() {
    // Always deleting index 0 works because each erase shifts the rest down.
    while (!groups_.empty())
        GroupDelete(0);
}

// Linear search from the front; the comparison ignores letter case.
int TiOPCManager::GetGroupIndex(const std::string& name) const {
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (SameText(groups_[i]->Name(), name))
            return static_cast<int>(i);
    return -1;
}

void TiOPCManager::CloseAllServerConnections() {
    OPC().CloseAllServerConnections();
}

// The count is read once, then each name is fetched by index from 0 to count - 1.
std::vector<std::string> TiOPCManager::ServerConnectionNames() {
    std::vector<std::string> names;
    const std::int32_t count = OPC().ServerConnectionGetCount();
    for (std::int32_t i = 0; i < count; ++i)
        names.push_back(OPC().ServerConnectionGetName(i));
    return names;
}

// Runs from the callback for each update call. An unknown handle leaves the name empty, and the
// event still fires.
void TiOPCManager::GroupUpdate(bool after, std::int32_t groupHandle) {
    std::string name;
    for (const auto& group : groups_)
        if (group->DLLGroupHandle() == groupHandle) {
            name = group->Name();
            break;
        }
    const TGroupUpdateEvent& event = after ? OnAfterGroupUpdate : OnBeforeGroupUpdate;
    if (event)
        event(this, name);
}

// Writes a collection marker, then each group as one list of the carrier's stored properties, then
// a closing list end.
void TiOPCManager::WriteToStream(TWriter& writer) const {
    writer.WriteValue(vaCollection);
    for (const auto& group : groups_) {
        TiOPCGroupStream carrier;
        carrier.SetName(group->Name());
        carrier.SetComputerName(group->ComputerName());
        carrier.SetOPCServerName(group->OPCServerName());
        carrier.SetUpdateRate(group->UpdateRate());
        writer.WriteListBegin();
        korvan::plot::WriteStoredProperties(writer, &carrier);
        writer.WriteListEnd();
    }
    writer.WriteListEnd();
}

// Clearing first means a read replaces the groups rather than appending to them. When the first
// value is not a collection, the read stops there and the manager has no groups.
void TiOPCManager::ReadFromStream(TReader& reader) {
    GroupClear();
    if (reader.ReadValue() != vaCollection)
        return;
    while (!reader.EndOfList()) {
        TiOPCGroupStream carrier;
        reader.ReadListBegin();
        while (!reader.EndOfList())
            reader.ReadProperty(&carrier);
        reader.ReadListEnd();
        // Goes through GroupAdd, so each group read is registered with the library when it is
        // loaded.
        GroupAdd(carrier.Name(), carrier.ComputerName(), carrier.OPCServerName(), carrier.UpdateRate());
    }
    reader.ReadListEnd();
}
