// A channel's Tag, the user's own value: published as a variant that keeps
// the kind it was given, kept by stored forms, and left out of the
// property-line files, which never held a variant.

#include "controls/plot/plots/PlotClasses.h"
#include "controls/plot/plots/XYPlot.h"
#include "platform/forms/FormText.h"
#include "platform/forms/Strings.h"
#include "tests/controls/plot/PlotTestSupport.h"
#include "tests/support/gui/GuiApplicationEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using korvan::testing::ScratchDir;

// One value of every kind a user may give, null included.
const TVariant kTags[] = {
    TVariant(42),      TVariant(std::int64_t{1} << 40),
    TVariant(-2.5),    TVariant(3.0),
    TVariant(true),    TVariant(false),
    TVariant("seven"), TVariant("42"),
    TVariant::Null(),
};

std::string Shown(const TVariant& v) {
    return std::string(TVariant::KindName(v.Type())) + " " + v.Text();
}

std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ChannelTag, IsAPublishedVariantThatKeepsTheKindItWasGiven) {
    TiXYPlot plot(nullptr);
    TiXYPlotChannel* channel = plot.Channel(0);
    const ObjectRef ref = ObjectRefOf(channel);
    const TPropInfo* prop = GetPropInfo(ref, "Tag");
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->Kind, tkVariant);
    EXPECT_TRUE(GetVariantProp(ref, *prop).IsEmpty());
    for (const TVariant& tag : kTags) {
        channel->SetTag(tag);
        EXPECT_EQ(GetVariantProp(ref, *prop), tag) << Shown(tag);
        channel->SetTag(TVariant());
        SetVariantProp(ref, *prop, tag);
        EXPECT_EQ(channel->Tag(), tag) << Shown(tag);
        EXPECT_EQ(channel->Tag().Type(), tag.Type()) << Shown(tag);
    }
}

TEST(ChannelTag, AStoredPlotKeepsEachChannelsTagWithItsKind) {
    korvan::plot::RegisterPlotClasses();
    for (const TVariant& tag : kTags) {
        TiXYPlot plot(nullptr);
        plot.SetName("Plot1");
        plot.AddChannel();
        plot.Channel(0)->SetTag(tag);
        const std::string text = korvan::forms::WriteComponentText(&plot);

        TiXYPlot read(nullptr);
        korvan::forms::ReadComponentText(text, &read);
        ASSERT_EQ(read.ChannelCount(), 2) << text;
        EXPECT_EQ(read.Channel(0)->Tag(), tag) << Shown(tag) << " read as " << Shown(read.Channel(0)->Tag());
        // An empty tag is not written, and reads back empty.
        EXPECT_TRUE(read.Channel(1)->Tag().IsEmpty()) << Shown(read.Channel(1)->Tag());
        EXPECT_EQ(korvan::forms::WriteComponentText(&read), text);
    }
}

TEST(ChannelTag, PropertyLineFilesLeaveItOutAndIgnoreTheLineOldFilesHold) {
    ScratchDir dir;
    TiXYPlot plot(nullptr);
    TiXYPlotChannel* channel = plot.Channel(0);

    // The channel's own file.
    channel->SetTag(TVariant("kept"));
    const std::string channelFile = dir.Path("channel.txt");
    channel->SavePropertiesToFile(channelFile);
    EXPECT_EQ(ReadAll(channelFile).find("Tag"), std::string::npos) << ReadAll(channelFile);
    std::ofstream(channelFile, std::ios::binary)
        << "File Type = Plot Channel Config\r\nChannel.Tag = old\r\nChannel.MarkersSize = 4\r\n";
    channel->LoadPropertiesFromFile(channelFile);
    EXPECT_EQ(channel->MarkersSize(), 4);
    EXPECT_EQ(channel->Tag(), TVariant("kept")) << Shown(channel->Tag());

    // The plot's file, its channel sections among the rest.
    channel->SetTag(TVariant(5));
    channel->SetTitleText("Saved");
    const std::string plotFile = dir.Path("plot.cfg");
    plot.SavePropertiesToFile(plotFile);
    TStringList lines;
    lines.LoadFromFile(plotFile);
    for (int i = 0; i < lines.Count(); ++i)
        EXPECT_EQ(lines[i].find(".Tag"), std::string::npos) << lines[i];
    int firstChannelLine = 0;
    while (firstChannelLine < lines.Count() && lines[firstChannelLine].rfind("Channel0.", 0) != 0)
        ++firstChannelLine;
    ASSERT_LT(firstChannelLine, lines.Count());
    lines.Insert(firstChannelLine, "Channel0.Tag = old");
    lines.SaveToFile(plotFile);
    channel->SetTitleText("Changed");
    plot.LoadPropertiesFromFile(plotFile);
    // The load makes the plot's channels anew: the tag the file cannot
    // hold starts empty, whatever the old line said.
    EXPECT_EQ(plot.Channel(0)->TitleText(), "Saved");
    EXPECT_TRUE(plot.Channel(0)->Tag().IsEmpty()) << Shown(plot.Channel(0)->Tag());
}

} // namespace
