// The page switch, the block diagram that leads to the pages, and the
// handlers they are given by name.

#include "ui/main/MainWindow.h"

#include "controls/panels/BmpButton.h"
#include "platform/forms/Method.h"
#include "ui/curves/LMyFFTDrawHpLp6dB.h"
#include "ui/main/form/FormTable.h"
#include "ui/main/form/PageNames.h"

namespace {

using namespace korvan::mainform;

// Null when no component has that name or it is not a T.
template <class T = TControl> T* Named(TComponent& root, const std::string& name) {
    return dynamic_cast<T*>(root.FindComponent(name));
}

// Non-controls give -1, which every caller rejects as out of range.
int TagOf(TObject* sender) {
    auto* control = dynamic_cast<TControl*>(sender);
    return control ? control->Tag() : -1;
}

// The channel whose groups show channel page u: u itself when it has a
// link mask, else the first channel of its kind whose mask claims u; -1
// when none does.
template <class LinkOf> int ShowingChannel(int u, LinkOf linkOf) {
    if (linkOf(u) != 0)
        return u;
    // Input and output links are separate: an input's mask is searched only among inputs, an
    // output's only among outputs.
    const bool input = u < InputCount;
    const int first = input ? 0 : InputCount;
    const int last = input ? InputCount : ChannelCount;
    // For example, output u = InputCount + 2 gives first = InputCount and bit = 4. The
    // lowest-numbered output whose mask has bit 2 set shows u.
    const int bit = 1 << (u - first);
    for (int c = first; c < last; ++c)
        if (linkOf(c) & bit)
            return c;
    return -1;
}

// The block-diagram labels: the names (over their channels) and what a
// click on them opens (a function page, the channel's own page, or the
// channel-name dialog).
enum class Opens { ChannelName, ChannelPage, Delay, Comp, Limit, Gate, Geq };
struct DiagramBlock {
    const char* name;
    Over over;
    Opens opens;
};
// "<c>" is expanded once for each channel of the row's Over set, and labels the form lacks are
// skipped.
constexpr DiagramBlock DiagramBlocks[] = {
    {"lbMatrixChName<c>", Over::Channels, Opens::ChannelName},
    {"lbMatrixGain<c>", Over::Channels, Opens::ChannelPage},
    {"lbMatrixHpLp<c>", Over::Inputs, Opens::ChannelPage},
    {"lbMatrixPeq<c>", Over::Channels, Opens::ChannelPage},
    {"lbMatrixXover<c>", Over::Outputs, Opens::ChannelPage},
    {"lbMatrixMute<c>", Over::Outputs, Opens::ChannelPage},
    {"lbMatrixDelay<c>", Over::Channels, Opens::Delay},
    {"lbMatrixComp<c>", Over::Outputs, Opens::Comp},
    {"lbMatrixPhase<c>", Over::Outputs, Opens::Limit},
    {"lbMatrixGate<c>", Over::Inputs, Opens::Gate},
    {"lbMatrixGeq<c>", Over::Inputs, Opens::Geq},
};

} // namespace

// The mask comes straight from the model's unit control, not from the dialog.
int TfmMain::GetChannelLink(int channel) {
    return connection_.UnitControl->GetLinkMask(channel);
}

// Every page button gets the same handler, which tells the pages apart by the button's tag.
void TfmMain::AttachPageHandlers() {
    for (int p = 0; p < PageCount; ++p)
        if (auto* button = Named(*this, "rzbMenu" + PageSuffix(p)))
            button->OnClick = korvan::forms::Method(this, &TfmMain::rzbMenuInAClick);
    for (const DiagramBlock& block : DiagramBlocks) {
        const Family family{.kind = Kind::Existing, .name = block.name, .parent = "", .over = block.over};
        for (const Instance& at : Instances(family)) {
            auto* label = Named(*this, Expand(block.name, at));
            if (label == nullptr)
                continue;
            // Every label gets the hand cursor, whatever its click opens.
            label->OnMouseMove = korvan::forms::Method(this, &TfmMain::lbMatrixChNameInAMouseMove);
            label->OnMouseLeave = korvan::forms::Method(this, &TfmMain::lbMatrixChNameInAMouseLeave);
            switch (block.opens) {
            case Opens::ChannelName:
                label->OnClick = korvan::forms::Method(this, &TfmMain::lbMatrixChNameInAClick);
                break;
            case Opens::ChannelPage:
                label->OnClick = korvan::forms::Method(this, &TfmMain::lbMatrixHpLpInAClick);
                break;
            case Opens::Delay:
                label->OnClick = korvan::forms::Method(this, &TfmMain::lbMatrixDelayInAClick);
                break;
            case Opens::Comp:
                label->OnClick = korvan::forms::Method(this, &TfmMain::lbMatrixCompOut1Click);
                break;
            case Opens::Limit:
                label->OnClick = korvan::forms::Method(this, &TfmMain::lbMatrixPhaseOut1Click);
                break;
            case Opens::Gate:
                label->OnClick = korvan::forms::Method(this, &TfmMain::lbMatrixGateInAClick);
                break;
            case Opens::Geq:
                label->OnClick = korvan::forms::Method(this, &TfmMain::lbMatrixGeqInAClick);
                break;
            }
        }
    }
}

// A block shows the hand while the mouse is over it.
void TfmMain::lbMatrixChNameInAMouseMove(TObject* Sender, TShiftState /*Shift*/, int /*X*/, int /*Y*/) {
    if (auto* label = dynamic_cast<TControl*>(Sender))
        label->SetCursor(crHandPoint);
}

void TfmMain::lbMatrixChNameInAMouseLeave(TObject* Sender) {
    if (auto* label = dynamic_cast<TControl*>(Sender))
        label->SetCursor(crDefault);
}

void TfmMain::rzbMenuInAClick(TObject* Sender) {
    const int u = TagOf(Sender);
    // A click on the current page or with a tag outside 0..PageCount-1 changes nothing.
    if (u == CurrentPage || u < 0 || u >= PageCount)
        return;
    if (connection_.ComLink)
        connection_.ComLink->SetForcedResend(1);

    const int m = CurrentPage;
    auto* oldButton = Named(*this, "rzbMenu" + PageSuffix(m));
    if (oldButton == nullptr)
        return;
    oldButton->Font().SetColor(clWhite);

    // A function page (u >= ChannelCount) shows on its own groups. A channel page shows on the
    // groups of the channel that ShowingChannel picks.
    int groups = u;
    if (u < ChannelCount) {
        groups = ShowingChannel(u, [this](int ch) { return GetChannelLink(ch); });
        if (groups < 0)
            return; // nothing shows this channel: the old page stays
        // The showing channel's plot redraws its total curve in u's overlay colour, so a linked
        // page plots the channel it stands for.
        if (Plot* plot = Plots[std::size_t(groups)].get()) {
            plot->RemoveCurve(Plot::TotalSection);
            plot->DrawSectionCurve(Plot::TotalSection, OverlayColour(u));
            if (plot->Display)
                plot->Display->UpdateCurvePage();
        }
        auto* channelLabel = Named(*this, "lbFftChannel" + ChannelSuffix(groups));
        auto* gainName = Named(*this, "lbGainName" + ChannelSuffix(groups));
        if (!channelLabel || !gainName)
            return;
        // The borrowed groups' labels are renamed to u, so a linked channel's page reads as its
        // own.
        channelLabel->SetCaption(ChannelSuffix(u));
        gainName->SetCaption(ChannelSuffix(u));
    }
    auto* newFft = Named(*this, "rzgFft" + PageSuffix(groups));
    auto* newParam = Named(*this, "rzgParam" + PageSuffix(groups));
    auto* newButton = Named(*this, "rzbMenu" + PageSuffix(u));
    if (!newFft || !newParam || !newButton)
        return;

    newButton->Font().SetColor(clLime);
    // The groups that show the old page: a linked channel's page shows on
    // another channel's groups, which must go as well.
    for (const int shown : {m, shownGroups_}) {
        for (const char* prefix : {"rzgParam", "rzgFft"})
            if (auto* group = Named(*this, prefix + PageSuffix(shown));
                group && group != newFft && group != newParam)
                group->SetVisible(false);
    }
    newParam->SetVisible(true);
    newFft->SetVisible(true);
    newParam->BringToFront();
    newFft->BringToFront();
    // shownGroups_ remembers whose groups are visible, so the next switch can hide them even when
    // they differ from CurrentPage.
    shownGroups_ = groups;
    CurrentPage = u;
    // The editors are told the groups' index, which differs from u on a linked channel's page.
    editors_->ShowPage(groups);
}

// --- block diagram -----------------------------------------------------------------

void TfmMain::OpenPageFromDiagram(TObject* Sender, int function) {
    const int ch = TagOf(Sender);
    // The label's Tag is its channel. Tags outside 0..ChannelCount-1 are ignored.
    if (ch < 0 || ch >= ChannelCount)
        return;
    // A negative function means the channel's own page. Any other value is a function page number.
    const int page = function >= 0 ? function : ch;
    if (auto* button = Named<TRzBmpButton>(*this, "rzbMenu" + PageSuffix(page))) {
        // The switch goes through the page button's click, so it follows every rule of
        // rzbMenuInAClick. The matrix button is then released.
        button->Click();
        button->SetDown(true);
    }
    if (auto* matrix = Named<TRzBmpButton>(*this, "rzbMenuMatrix"))
        matrix->SetDown(false);
}

void TfmMain::lbMatrixHpLpInAClick(TObject* Sender) {
    OpenPageFromDiagram(Sender, -1);
}

void TfmMain::lbMatrixDelayInAClick(TObject* Sender) {
    OpenPageFromDiagram(Sender, DelayPage);
}

void TfmMain::lbMatrixCompOut1Click(TObject* Sender) {
    OpenPageFromDiagram(Sender, CompPage);
}

void TfmMain::lbMatrixPhaseOut1Click(TObject* Sender) {
    OpenPageFromDiagram(Sender, LimitPage);
}

void TfmMain::lbMatrixGateInAClick(TObject* Sender) {
    OpenPageFromDiagram(Sender, GatePage);
}

void TfmMain::lbMatrixGeqInAClick(TObject* Sender) {
    OpenPageFromDiagram(Sender, GeqPage);
    const int ch = TagOf(Sender);
    // Only input channels have a GEQ selector. For outputs, only the page switch happens.
    if (ch < 0 || ch >= InputCount)
        return;
    if (auto* selector = Named<TRzBmpButton>(*this, "rzbGeqSelIn" + ChannelShort(ch))) {
        selector->Click();
        selector->SetDown(true);
    }
}
