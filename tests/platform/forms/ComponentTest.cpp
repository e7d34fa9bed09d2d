/*
 * Tests the component framework's ownership, naming and notification rules, then its collection
 * and string list classes. An owner keeps its components in creation order, finds them by name
 * ignoring letter case, and frees those still in its list when it is destroyed. Components hear of
 * each other's removal through their shared owner or a FreeNotification link, and hear of
 * insertions only after asking with HearInsertNotices. The recording subclasses call the base
 * Notification first and then append to a list, so tests can check the order in which notices
 * arrived.
 */
#include "platform/forms/Component.h"
#include "platform/forms/Collection.h"
#include "platform/forms/Strings.h"
#include "platform/text/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Records the notifications it receives.
class TWatcher : public TComponent {
public:
    // Asks only in the constructor body, after the base constructor has already placed it in its
    // owner, so it never hears of its own insertion.
    explicit TWatcher(TComponent* owner) : TComponent(owner) { HearInsertNotices(); }
    std::vector<std::pair<TComponent*, TOperation>> seen;

protected:
    // Every notice is appended in arrival order, and the tests read entries by position.
    void Notification(TComponent* c, TOperation op) override {
        TComponent::Notification(c, op);
        seen.emplace_back(c, op);
    }
};

TEST(Component, OwnerFindsByNameIgnoringCaseAndFreesItsComponents) {
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* a = new TComponent(owner.get());
    a->SetName("isGainInA");
    auto* b = new TComponent(owner.get());
    b->SetName("isGainOut3");
    EXPECT_EQ(owner->FindComponent("ISGAININA"), a);
    EXPECT_EQ(owner->FindComponent("isgainout3"), b);
    EXPECT_EQ(owner->FindComponent("isGainInB"), nullptr);
    EXPECT_EQ(owner->FindComponent(""), nullptr);
    // b was created second, so it sits at index 1 of the owner's list.
    EXPECT_EQ(b->ComponentIndex(), 1);
    // Clashes are found ignoring case, a leading digit or a space makes a name invalid, and each
    // rejected rename throws EComponentError.
    EXPECT_THROW(b->SetName("ISGAININA"), EComponentError);
    EXPECT_THROW(b->SetName("1abc"), EComponentError);
    EXPECT_THROW(b->SetName("a b"), EComponentError);
    b->SetName("IsGainOut3"); // only the letter case changes
    delete a;                 // leaves its owner's list first
    EXPECT_EQ(owner->ComponentCount(), 1);
    EXPECT_EQ(owner->FindComponent("isGainInA"), nullptr);
    owner.reset(); // frees b; a leak checker would see it otherwise
}

TEST(Component, FindingFollowsRenamesMovesAndTheFirstOfASharedName) {
    // An owner whose own rename rule lets two components share a name.
    class TLenient : public TComponent {
    public:
        using TComponent::TComponent;

    protected:
        // Raising nothing here accepts every rename, so first and second can both end up named
        // twin.
        void ValidateRename(TComponent*, const std::string&, const std::string&) override {}
    };
    TComponent owner(nullptr), other(nullptr);
    auto* a = new TComponent(&owner);
    a->SetName("lbGainInA");
    a->SetName("lbGainInB"); // renamed: the old name finds nothing
    EXPECT_EQ(owner.FindComponent("lbGainInA"), nullptr);
    EXPECT_EQ(owner.FindComponent("LBGAININB"), a);
    // Inserting into another owner takes a out of its first owner's list, as the next two checks
    // show.
    other.InsertComponent(a); // moved to another owner
    EXPECT_EQ(owner.FindComponent("lbGainInB"), nullptr);
    EXPECT_EQ(other.FindComponent("lbGainInB"), a);
    a->SetName(""); // unnamed: found by no name
    EXPECT_EQ(other.FindComponent("lbGainInB"), nullptr);

    TLenient lenient(nullptr);
    auto* first = new TComponent(&lenient);
    auto* second = new TComponent(&lenient);
    second->SetName("Twin");
    first->SetName("TWIN");
    // Lookup walks the list in creation order, so first wins although it took the name after
    // second.
    EXPECT_EQ(lenient.FindComponent("twin"), first); // the first in creation order
    delete first;
    EXPECT_EQ(lenient.FindComponent("twin"), second);
    second->SetName("Single");
    EXPECT_EQ(lenient.FindComponent("twin"), nullptr);
    EXPECT_EQ(lenient.FindComponent("single"), second);
}

TEST(Component, FreeNotificationTellsOfTheOthersEnd) {
    TComponent formA(nullptr), formB(nullptr);
    auto* watcher = new TWatcher(&formA);
    auto* other = new TComponent(&formB);
    watcher->FreeNotification(other);
    delete other;
    // Exactly one entry: other was inserted into formB, so formA's watcher heard nothing of it
    // until other was freed.
    ASSERT_EQ(watcher->seen.size(), 1u);
    EXPECT_EQ(watcher->seen[0].second, opRemove);
    // Components of one owner hear of each other through the owner.
    auto* sibling = new TComponent(&formA);
    delete sibling;
    EXPECT_EQ(watcher->seen.back(), std::make_pair(sibling, opRemove));
    // Because TWatcher asked for insert notices, sibling's creation sits just before its removal.
    EXPECT_EQ(watcher->seen[watcher->seen.size() - 2], std::make_pair(sibling, opInsert));
}

// New siblings are told only to components that ask, also to one that asks
// before it has an owner and one moved to another owner; the removal of a
// sibling is told to every component.
TEST(Component, InsertNoticesGoOnlyToComponentsThatAsk) {
    class TRecorder : public TComponent {
    public:
        TRecorder(TComponent* owner, bool ask) : TComponent(owner) {
            if (ask)
                HearInsertNotices();
        }
        std::vector<std::pair<TComponent*, TOperation>> seen;

    protected:
        void Notification(TComponent* c, TOperation op) override {
            TComponent::Notification(c, op);
            seen.emplace_back(c, op);
        }
    };
    TComponent form(nullptr), other(nullptr);
    auto* deaf = new TRecorder(&form, false);
    // Asks while it has no owner; the request still counts once it is inserted below.
    auto* asking = new TRecorder(nullptr, true);
    form.InsertComponent(asking);
    auto* sibling = new TComponent(&form);
    // It hears of its own arrival too, as every component heard before.
    EXPECT_EQ(asking->seen, (std::vector{std::make_pair<TComponent*>(asking, opInsert),
                                         std::make_pair(sibling, opInsert)}));
    // deaf never asked, so it heard no insertions.
    EXPECT_TRUE(deaf->seen.empty());
    delete sibling;
    // A removal reaches every sibling, including one that never asked.
    EXPECT_EQ(deaf->seen, (std::vector{std::make_pair(sibling, opRemove)}));
    other.InsertComponent(asking);
    auto* newcomer = new TComponent(&form);
    const auto heard = [&](TComponent* c) {
        return std::count_if(asking->seen.begin(), asking->seen.end(), [&](auto& e) { return e.first == c; });
    };
    // After the move, asking hears only other's insertions, shown by there being the last entry.
    EXPECT_EQ(heard(newcomer), 0); // moved away: no longer hears form's inserts
    auto* there = new TComponent(&other);
    EXPECT_EQ(asking->seen.back(), std::make_pair(there, opInsert));
    delete newcomer;
}

TEST(Component, AWatchedSiblingFreedByTheOwnerIsToldToTheWatcher) {
    // The watcher keeps what it hears in a list that outlives it.
    class TOutliving : public TComponent {
    public:
        TOutliving(TComponent* owner, std::vector<TComponent*>& removed)
            : TComponent(owner), removed_(removed) {}

    protected:
        void Notification(TComponent* c, TOperation op) override {
            TComponent::Notification(c, op);
            if (op == opRemove)
                removed_.push_back(c);
        }

    private:
        // The vector is declared before the owner, so it is still alive when the owner frees the
        // watcher.
        std::vector<TComponent*>& removed_;
    };
    std::vector<TComponent*> removed;
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* watcher = new TOutliving(owner.get(), removed);
    auto* sibling = new TComponent(owner.get()); // the owner frees from the end: this one first
    // Only sibling is recorded, and only once: the owner frees sibling while the watcher still
    // lives, and nothing is recorded for the watcher's own removal.
    sibling->FreeNotification(watcher);
    owner.reset();
    EXPECT_EQ(removed, std::vector<TComponent*>{sibling});
}

TEST(Component, AssignWithoutSupportRaisesTheFrameworkError) {
    TComponent a(nullptr), b(nullptr);
    try {
        a.Assign(&b);
        FAIL();
    } catch (const EConvertError& e) {
        // The message names the source class first and then the destination class, as the
        // TStringList case below confirms.
        EXPECT_EQ(e.Message(), "Cannot assign a TComponent to a TComponent");
    }
    TStringList list;
    try {
        list.Assign(&a);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Cannot assign a TComponent to a TStringList");
    }
}

TEST(Component, DesigningIsNeverSetAndLoadedEndsLoading) {
    TComponent c(nullptr);
    c.SetLoadingState(true);
    EXPECT_TRUE(c.HasState(csLoading));
    // Turning on the loading state does not also turn on csDesigning.
    EXPECT_FALSE(c.HasState(csDesigning));
    c.Loaded();
    EXPECT_FALSE(c.HasState(csLoading));
}

// Counts Update calls and records each Notify as an item ID with its action.
class TCountingCollection : public TCollection {
public:
    TCountingCollection() : TCollection(ItemClass<TCollectionItem>()) {}
    int updates = 0;
    std::vector<std::pair<int, TCollectionNotification>> notes;
    void Update(TCollectionItem*) override { ++updates; }
    void Notify(TCollectionItem* item, TCollectionNotification action) override {
        notes.emplace_back(item->ID(), action);
    }
};

TEST(Collection, UpdateBracketsReportOnceAndItemsNotify) {
    TCountingCollection c;
    c.Add();
    EXPECT_EQ(c.updates, 1);
    c.BeginUpdate();
    c.BeginUpdate();
    c.Add();
    c.Add();
    c.EndUpdate();
    // With two nested BeginUpdate calls, closing the inner bracket reports nothing; closing the
    // outer one sends a single Update for both adds, bringing the count to 2.
    EXPECT_EQ(c.updates, 1);
    c.EndUpdate();
    EXPECT_EQ(c.updates, 2);
    // Item IDs are 0, 1 and 2; moving ID 2 to the front gives the order 2, 0, 1.
    c.Items(2)->SetIndex(0);
    EXPECT_EQ(c.Items(0)->ID(), 2);
    EXPECT_EQ(c.Items(1)->Index(), 1);
    c.notes.clear();
    // Index 1 now holds ID 0, which is deleting first and then extracting.
    c.Delete(1);
    EXPECT_EQ(c.notes,
              (std::vector<std::pair<int, TCollectionNotification>>{{0, cnDeleting}, {0, cnExtracting}}));
    EXPECT_THROW(c.Items(5), EListError);
    // Leaves IDs 2 and 1; deleting ID 2 leaves only ID 1.
    delete c.Items(0); // an item deleted on its own leaves the collection
    EXPECT_EQ(c.Count(), 1);
    EXPECT_EQ(c.FindItemID(1), c.Items(0));
}

TEST(StringList, SortedDuplicatesGoBeforeEqualKeys) {
    TStringList list;
    list.SetSorted(true);
    list.SetDuplicates(dupAccept);
    TObject first, second, third;
    list.AddObject("b", &first);
    list.AddObject("a", nullptr);
    list.AddObject("B", &second); // equal key ignoring case
    list.AddObject("b", &third);
    // Each new equal key goes before the earlier ones: third, then second, then first follow "a".
    EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"a", "b", "B", "b"}));
    EXPECT_EQ(list.GetObject(1), &third);
    EXPECT_EQ(list.GetObject(2), &second);
    EXPECT_EQ(list.GetObject(3), &first);
    int index = -1;
    // Find reports the first of the equal keys, at index 1.
    EXPECT_TRUE(list.Find("B", index));
    EXPECT_EQ(index, 1);
    // A sorted list refuses an insert at an explicit position.
    EXPECT_THROW(list.Insert(0, "x"), EStringListError);

    TStringList unique;
    unique.SetSorted(true);
    unique.Add("x");
    // Under dupIgnore, Add returns the index of the existing equal key and adds nothing.
    EXPECT_EQ(unique.Add("X"), 0); // dupIgnore keeps the first
    unique.SetDuplicates(dupError);
    // Under dupError a duplicate throws, and the list keeps its single entry.
    EXPECT_THROW(unique.Add("x"), EStringListError);
    EXPECT_EQ(unique.Count(), 1);
}

TEST(StringList, TextValuesAndEvents) {
    TStringList list;
    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };
    // Lines split on both CRLF and a bare LF.
    list.SetText("SID_A=Alpha\r\nSID_B=Beta\nlast");
    EXPECT_EQ(changes, 1); // one change for the whole text
    EXPECT_EQ(list.Count(), 3);
    // Names are matched ignoring case.
    EXPECT_EQ(list.Values("sid_b"), "Beta");
    EXPECT_EQ(list.Names(0), "SID_A");
    EXPECT_EQ(list.IndexOf("LAST"), 2);
    // Setting an empty value removes the whole name=value line.
    list.SetValue("SID_A", "");
    // Text joins the lines with CRLF and ends with a CRLF.
    EXPECT_EQ(list.Text(), "SID_B=Beta\r\nlast\r\n");
    list.SetCommaText("a, \"b c\",\"d\"\"e\",");
    // A space after a comma is skipped, a quoted item keeps its space, a doubled quote becomes one
    // quote, and a trailing comma adds an empty item.
    EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"a", "b c", "d\"e", ""}));
    // Items holding a space or a quote are quoted, and an empty item is written as "".
    EXPECT_EQ(list.CommaText(), "a,\"b c\",\"d\"\"e\",\"\"");
    // The list has four items, so index 4 is out of range.
    EXPECT_THROW(list.Get(4), EStringListError);
    EXPECT_THROW(list.Delete(-1), EStringListError);
}

} // namespace
