// Published events in stored forms: written as the name of the root's
// method they call, bound again to that method on reading.

#include "platform/forms/Filer.h"
#include "platform/forms/FormText.h"
#include "platform/forms/Method.h"
#include "platform/text/Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using TIndexEvent = std::function<void(int index)>;

// A component with two events of different signatures.
class TEventSource : public TComponent {
    // OnPick sits inside the nested Group struct, so the class info reaches it through an accessor
    // lambda instead of a member pointer.
    KORVAN_CLASS(TEventSource)
public:
    using TComponent::TComponent;
    TNotifyEvent OnPing;
    struct {
        TIndexEvent OnPick;
    } Group;
};

// Registers a creator and both events by name. Each event is given with its declared type name.
const TClassInfo& TEventSource::StaticClassInfo() {
    static const TClassInfo info =
        korvan::forms::ClassBuilder<TEventSource>("TEventSource", &TComponent::StaticClassInfo())
            .Creator<TEventSource>()
            .Event("OnPing", &TEventSource::OnPing, "TNotifyEvent")
            .Event(
                "OnPick", [](TEventSource& s) -> TIndexEvent& { return s.Group.OnPick; }, "TIndexEvent")
            .Build();
    return info;
}

// The form that holds the handlers.
class TEventForm : public TComponent {
    // Root whose published methods are the handlers. OtherPick stores the negated index, so a test
    // can tell which method ran.
    KORVAN_CLASS(TEventForm)
public:
    using TComponent::TComponent;
    void SourcePing(TObject* sender) { pinged = sender; }
    void SourcePick(int index) { picked = index; }
    void OtherPick(int index) { picked = -index; }
    TObject* pinged = nullptr;
    int picked = 0;
};

const TClassInfo& TEventForm::StaticClassInfo() {
    static const TClassInfo info =
        korvan::forms::ClassBuilder<TEventForm>("TEventForm", &TComponent::StaticClassInfo())
            .Method("SourcePing", &TEventForm::SourcePing)
            .Method("SourcePick", &TEventForm::SourcePick)
            .Method("OtherPick", &TEventForm::OtherPick)
            .Build();
    return info;
}

class EventStream : public ::testing::Test {
protected:
    // Registration lets reading create a TEventSource from the class name given in the text.
    void SetUp() override { RegisterClass(TEventSource::StaticClassInfo()); }
};

// Each handler is written as the name of the root's method it calls. Reading binds that name to
// the reading root's own method. Because of that binding, writing the read form again yields
// exactly the same text.
TEST_F(EventStream, WritesTheMethodNamesAndReadsThemBackAsBoundHandlers) {
    TEventForm form(nullptr);
    form.SetName("Form1");
    auto* source = new TEventSource(&form);
    source->SetName("Source1");
    source->OnPing = korvan::forms::Method(&form, &TEventForm::SourcePing);
    source->Group.OnPick = korvan::forms::Method(&form, &TEventForm::SourcePick);
    const std::string text = korvan::forms::WriteComponentText(&form);
    EXPECT_NE(text.find("OnPing = SourcePing"), std::string::npos) << text;
    EXPECT_NE(text.find("OnPick = SourcePick"), std::string::npos) << text;

    TEventForm read(nullptr);
    korvan::forms::ReadComponentText(text, &read);
    auto* copy = dynamic_cast<TEventSource*>(read.FindComponent("Source1"));
    ASSERT_NE(copy, nullptr);
    // Bound to the reading form's methods, so a writer finds them again.
    EXPECT_TRUE(korvan::forms::CallsMethod(copy->OnPing, &read, &TEventForm::SourcePing));
    copy->OnPing(copy);
    copy->Group.OnPick(7);
    EXPECT_EQ(read.pinged, copy);
    EXPECT_EQ(read.picked, 7);
    EXPECT_EQ(korvan::forms::WriteComponentText(&read), text);
}

// A plain lambda and a method bound to a component other than the root both have no method name on
// the root to write, so both events are left out.
TEST_F(EventStream, EventsWithoutAPublishedMethodOfTheRootAreNotWritten) {
    TEventForm form(nullptr);
    form.SetName("Form1");
    TEventForm other(nullptr);
    auto* source = new TEventSource(&form);
    source->SetName("Source1");
    source->OnPing = [](TObject*) {};
    source->Group.OnPick = korvan::forms::Method(&other, &TEventForm::SourcePick);
    const std::string text = korvan::forms::WriteComponentText(&form);
    EXPECT_EQ(text.find("OnPing"), std::string::npos) << text;
    EXPECT_EQ(text.find("OnPick"), std::string::npos) << text;
}

TEST_F(EventStream, ReadingRefusesUnknownAndUnfittingMethodsAndClearsOnNil) {
    // Builds form text with the single property line `value` inside Source1, reads it into `form`
    // and returns Source1.
    const auto read = [](const std::string& value, TEventForm& form) {
        korvan::forms::ReadComponentText("object Form1: TEventForm\n  object Source1: TEventSource\n    " +
                                             value + "\n  end\nend\n",
                                         &form);
        return dynamic_cast<TEventSource*>(form.FindComponent("Source1"));
    };
    struct Case {
        const char* line;
        const char* error; // null: read without error
    } cases[] = {
        {"OnPick = NoSuchMethod", "Method NoSuchMethod of Form1 does not exist"},
        // A notify handler for an index event.
        {"OnPick = SourcePing", "Method SourcePing does not fit the event OnPick"},
        {"OnPick = 'SourcePick'", "Invalid property value"},
        {"OnPick = sourcepick", nullptr},
    };
    for (const Case& c : cases) {
        TEventForm form(nullptr);
        form.SetName("Form1");
        try {
            TEventSource* source = read(c.line, form);
            EXPECT_EQ(c.error, nullptr) << c.line;
            ASSERT_NE(source, nullptr);
            source->Group.OnPick(3);
            EXPECT_EQ(form.picked, 3);
        } catch (const Exception& e) {
            // Reaching this catch is only allowed for rows that expect an error, and the message
            // must contain that row's text.
            ASSERT_NE(c.error, nullptr) << c.line << ": " << e.Message();
            EXPECT_NE(e.Message().find(c.error), std::string::npos) << e.Message();
        }
    }
    // Here Source1 already exists in the form before reading. Reading "nil" must clear the handler
    // on that same component, which was bound to OtherPick.
    TEventForm form(nullptr);
    form.SetName("Form1");
    auto* source = new TEventSource(&form);
    source->SetName("Source1");
    source->Group.OnPick = korvan::forms::Method(&form, &TEventForm::OtherPick);
    read("OnPick = nil", form);
    EXPECT_FALSE(source->Group.OnPick);
}

} // namespace
