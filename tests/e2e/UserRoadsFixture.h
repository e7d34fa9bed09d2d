#pragma once
// A user's roads through the editor: the real windows as the program builds
// them, the simulated unit on 127.0.0.1 behind the network link, and every
// step a press, a move, a wheel turn or a key that enters through the window
// system. A road reads its outcome from the unit's state and from files.
//
// Steps that a modal window interrupts are queued as reactions before the
// input that opens the window: each fires once, from inside whatever loop
// runs, when its window is up.

#include "platform/forms/VirtualKeys.h"
#include "tests/support/gui/WindowSystem.h"
#include "tests/ui/main/MainWindowFixture.h"
#include "ui/curves/MyPEQType8.h"
#include "ui/dialogs/FAbout.h"
#include "ui/dialogs/FChNameList.h"
#include "ui/dialogs/FChannelName.h"
#include "ui/dialogs/FCopy.h"
#include "ui/dialogs/FExit.h"
#include "ui/dialogs/FLinkSel.h"
#include "ui/dialogs/FLockSetup.h"
#include "ui/dialogs/FNetworkSetup.h"
#include "ui/dialogs/FRecallPreset.h"
#include "ui/dialogs/FRs232CodeEnglish.h"
#include "ui/dialogs/FStoreName.h"
#include "ui/dialogs/FStorePreset.h"
#include "ui/dialogs/FTest.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvan::test {

// Counts the showings of the window it is made for (its parent).
class ShowCount : public QObject {
public:
    explicit ShowCount(QWidget* window) : QObject(window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Show)
            ++count;
        return false;
    }
};

// The toolkit's own message boxes and file dialogs stand in for the
// scripted ones: a road answers them with keys as a user does.
class UserRoadsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        toolkitDialogs_ = std::make_unique<forms::ScopedDialogService>(forms::MakeQtDialogService());
        // Every message box: its text noted, then Return for its default
        // button.
        // A box is answered once: until it has gone, a later turn must not
        // press Return again, or the key reaches the window beneath.
        pump.reactions.push_back([this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                answered_ = false;
                return;
            }
            // Claimed before the keyboard check, whose flush may turn the
            // pump: a turn nested in it must not answer the box as well.
            if (answered_)
                return;
            answered_ = true;
            if (!HasKeyboard(box)) {
                answered_ = false;
                return;
            }
            boxes.push_back(box->text().toStdString());
            PressKey(Qt::Key_Return, "\r");
        });
        // A road that went wrong leaves a window up: past the road's bound
        // every window is closed, so that the test ends and reports. The
        // watch runs on real time, in whatever loop runs.
        watchdog_ = std::make_unique<QTimer>();
        QObject::connect(watchdog_.get(), &QTimer::timeout, [this] {
            if (std::chrono::steady_clock::now() < roadBound_)
                return;
            if (!overran_) {
                std::string up;
                for (TCustomForm* form : RoadWindows())
                    if (form != nullptr && form->Visible())
                        up += " " + form->Name();
                ADD_FAILURE() << "the road overran its bound with a window up:" << up;
            }
            overran_ = true;
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
            for (TCustomForm* form : RoadWindows())
                if (form != nullptr && form->Visible())
                    CloseWindow(form);
        });
        watchdog_->start(100);
    }
    void TearDown() override {
        pump.reactions.clear();
        watchdog_.reset();
        toolkitDialogs_.reset();
        MainWindowTest::TearDown();
    }

    static std::vector<TCustomForm*> RoadWindows() {
        return {fmStoreName,    fmStorePreset, fmRecallPreset, fmLockSetup,   fmNetworkSetup,
                fmTest,         fmChNameList,  fmChannelName,  fmCopy,        fmLinkSel,
                fmLockPassWord, fmNetwork,     fmProcess,      fmInformation, fmRs232CodeEnglish,
                fmAbout,        fmExit};
    }

    static bool HasKeyboard(QWidget* window) {
        testing::windowsystem::Flush();
        return QGuiApplication::focusWindow() != nullptr &&
               QGuiApplication::focusWindow() == window->windowHandle();
    }

    // The window is on screen: the window system has shown (exposed) it, so
    // a user sees it and can click into it. A window only asked to show
    // takes no clicks yet.
    static bool Up(TCustomForm* form) {
        if (form == nullptr || !form->Visible())
            return false;
        QWindow* window = form->Window()->windowHandle();
        return window != nullptr && window->isExposed();
    }
    // The keyboard to the form's window: where the window system left it
    // elsewhere, a click on the form's frame brings it.
    void Focus(TCustomForm* form) {
        if (!HasKeyboard(form->Window()))
            input.Activate(form);
        EXPECT_TRUE(HasKeyboard(form->Window())) << form->Name();
    }

    // A click on the menu bar's title over `item` and then on `item` in the
    // menu that drops down; an item of the bar itself (one without a menu
    // of its own) acts on the click of its title.
    void ClickMenu(TMenuItem* item) {
        TMenuItem* top = item->Parent();
        ASSERT_NE(top, nullptr);
        QMenuBar* bar = fmMain->MainMenu->Bar();
        ASSERT_NE(bar, nullptr);
        const bool onBar = top->Parent() == nullptr;
        TMenuItem* title = onBar ? item : top;
        const QRect titleAt = bar->actionGeometry(title->Action());
        ASSERT_FALSE(titleAt.isEmpty()) << title->Caption() << " is not on the menu bar";
        ClickAt(bar, titleAt.center());
        testing::windowsystem::Flush();
        if (onBar)
            return;
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << top->Caption() << " dropped nothing down";
        const QRect at = menu->actionGeometry(item->Action());
        ASSERT_FALSE(at.isEmpty()) << item->Caption() << " is not in the menu";
        ClickAt(menu, at.center());
    }

    // A press and release at a point of a widget, through its window.
    void ClickAt(QWidget* widget, QPoint point) {
        QWidget* top = widget->window();
        QWindow* window = top->windowHandle();
        ASSERT_NE(window, nullptr);
        const QPoint local = widget->mapTo(top, point);
        const QPoint global = top->mapToGlobal(local);
        time_ += 700;
        testing::windowsystem::ActivateForClick(window, global);
        testing::windowsystem::Mouse(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                     QEvent::MouseButtonPress, Qt::NoModifier, time_);
        time_ += 20;
        testing::windowsystem::Mouse(window, local, global, Qt::NoButton, Qt::LeftButton,
                                     QEvent::MouseButtonRelease, Qt::NoModifier, time_);
    }

    // A click on data row `row` (1-based) of a preset list.
    void ClickRow(PresetListForm* list, int row) {
        PresetNameList* rows = list->vledPresetName;
        for (int y = 0; y < rows->ClientHeight(); y += PresetNameList::RowHeight / 2)
            if (rows->RowAt(y) == row) {
                input.Click(rows, rows->ClientWidth() / 2, y + 2);
                return;
            }
        ADD_FAILURE() << "row " << row << " is not on screen";
    }

    // A preset list opened by `button` of the preset strip, row `row` picked
    // and, for a store, `name` typed, then OK.
    void RunPresetList(TRzBmpButton* button, PresetListForm* list, int row, const std::string& name = {}) {
        const std::size_t kept = pump.reactions.size();
        bool named = false;
        When([list] { return Up(list); }, [this, list, row] { ClickRow(list, row); });
        // The name window shows over the list's modal loop without one of
        // its own.
        WhenSeen(fmStoreName, [this, name, &named] {
            named = true;
            Focus(fmStoreName);
            if (!name.empty())
                input.Type(fmStoreName->edName, name);
            input.Click(fmStoreName->btnOK);
        });
        input.Click(button);
        EXPECT_TRUE(named);
        pump.reactions.resize(kept);
    }

    static QFileDialog* FileDialogUp() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
    }
    // Once the file dialog is up: `path` typed into its name field, then
    // Return (again while the name field's completion list takes it) until
    // the dialog has gone. `typed` notes that it happened.
    void TypeIntoFileDialog(const std::string& path, bool& typed) {
        When([] { return FileDialogUp() != nullptr && HasKeyboard(FileDialogUp()); },
             [this, path, &typed] {
                 QFileDialog* dialog = FileDialogUp();
                 auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                 ASSERT_NE(name, nullptr);
                 if (QApplication::focusWidget() != name)
                     ClickAt(name, name->rect().center());
                 ASSERT_EQ(QApplication::focusWidget(), name);
                 for (char ch : path)
                     PressKey(QChar(ch).toUpper().unicode(), QString(QChar(ch)));
                 for (int presses = 0; presses < 4 && FileDialogUp() != nullptr; ++presses)
                     PressKey(Qt::Key_Return, "\r");
                 typed = FileDialogUp() == nullptr;
             });
    }
    // A key pressed and released in the window that has the keyboard.
    static void PressKey(int key, const QString& text) {
        testing::windowsystem::Flush();
        QWindow* window = QGuiApplication::focusWindow();
        ASSERT_NE(window, nullptr);
        testing::windowsystem::Key(window, QEvent::KeyPress, key, Qt::NoModifier, text);
        if (QWindow* still = QGuiApplication::focusWindow())
            testing::windowsystem::Key(still, QEvent::KeyRelease, key, Qt::NoModifier, text);
    }

    // The link button, clicked while off line, scans and reads the unit
    // again.
    void Reconnect() {
        ASSERT_FALSE(fmMain->Connection().Online);
        const std::size_t before = unit.ReceivedCount();
        input.Click(fmMain->rzbMenuLink);
        ASSERT_TRUE(pump.RunUntil([&] {
            return fmMain->Connection().Online && fmMain->rzbMenuLink->Enabled() && !fmNetwork->Visible() &&
                   LinkIdle() && unit.ReceivedCount() >= before + 5 + 20 + 29 + 1;
        }));
        EXPECT_EQ(fmMain->rzbMenuLink->Caption(), "OnLine");
    }

    // The unit hangs up at the request after it received `count` more
    // requests, or `count` more of `code` (the unit itself counts, so the
    // point is exact however fast it answers); the scan window that reports
    // the broken link is closed by its close request once it offers its
    // buttons again (the request is refused while they are still off, as
    // during a scan). Notes whether the progress window was still up then.
    void DropLinkAfterRequests(std::size_t count, std::optional<std::uint8_t> code = {}) {
        dropped = reported = false;
        progressAtReport = true;
        SimFaults drop;
        drop.dropLink = true;
        unit.SetFaultsAfter(count, drop, code);
        const std::size_t hangUps = unit.HangUps();
        pump.reactions.push_back([this, hangUps] {
            dropped = dropped || unit.HangUps() > hangUps;
            if (dropped && !reported && Up(fmNetwork) && fmNetwork->btnExit->Enabled()) {
                reported = true;
                progressAtReport = fmProcess->Visible();
                input.CloseRequest(fmNetwork);
            }
        });
    }

    template <class T = TControl> T* Control(const std::string& name) {
        return korvan::testing::Find<T>(fmMain, name);
    }
    void OpenPage(const std::string& page) { input.Click(Control("rzbMenu" + page)); }
    // Clicks into a field, empties it by keys and types `text`.
    void Retype(TWinControl* field, const std::string& text) {
        input.Click(field);
        input.Key(field, VK_END);
        for (std::size_t i = field->Text().size(); i > 0; --i)
            input.Key(field, VK_BACK, 0, "\b");
        input.Type(field, text);
    }
    // Notes the text of every showing of the information box and answers
    // it with a click on OK, once. The keyboard check and the click flush
    // the window system's events, which may turn the pump (a loaded machine
    // makes the next turn due meanwhile), and the box stays up until its
    // modal loop has unwound: the showing is claimed before either, so that
    // no turn nested inside them, nor one before the box has gone, notes or
    // clicks it again.
    void AnswerInformationBoxes(std::vector<std::string>& informed) {
        auto* shows = new ShowCount(fmInformation->Window()); // owned by the window
        auto answered = std::make_shared<int>(0);
        pump.reactions.push_back([this, &informed, shows = QPointer<ShowCount>(shows), answered] {
            if (!shows || !Up(fmInformation) || *answered == shows->count)
                return;
            const int before = *answered;
            *answered = shows->count;
            if (!HasKeyboard(fmInformation->Window())) {
                *answered = before;
                return;
            }
            informed.push_back(fmInformation->lbMessage->Caption());
            input.Click(fmInformation->btnOK);
        });
    }
    // The name channel ch carries at the unit, as its eight bytes.
    std::string UnitName(int ch) const {
        const Bytes image = unit.Image();
        return std::string(image.begin() + std::ptrdiff_t(sim_image::Channel(ch)),
                           image.begin() + std::ptrdiff_t(sim_image::Channel(ch) + 8));
    }

    // Nothing strands the editor: the link button disconnects (when on
    // line), scans and connects again; a PEQ gain typed on InA reaches the
    // unit; a preset stored in `slot` arrives under its name.
    void ExpectScanConnectEditStore(int slot) {
        if (fmMain->Connection().Online) {
            input.Click(fmMain->rzbMenuLink);
            ASSERT_TRUE(pump.RunUntil(
                [&] { return !fmMain->Connection().IsLinkOpen() && fmMain->rzbMenuLink->Enabled(); }));
        }
        Reconnect();

        OpenPage("InA");
        TWinControl* gain = Control<TMyPEQType8>("peqPeqInA")->GainEdit(1);
        const std::uint16_t before = fmMain->Model().GetPeqBand(0, 1).gain;
        Retype(gain, "-5");
        input.Key(gain, VK_RETURN, 0, "\r");
        const std::size_t band = sim_image::PeqBand(0, 1);
        ASSERT_TRUE(pump.RunUntil([&] {
            const auto& model = fmMain->Model().GetImage().bytes;
            const Bytes image = unit.Image();
            return LinkIdle() &&
                   std::equal(image.begin() + std::ptrdiff_t(band), image.begin() + std::ptrdiff_t(band + 8),
                              model.begin() + std::ptrdiff_t(band));
        }));
        EXPECT_NE(fmMain->Model().GetPeqBand(0, 1).gain, before);

        RunPresetList(fmMain->bStore, fmStorePreset, slot, "Still Here");
        ASSERT_TRUE(pump.RunUntil([&] { return JobEnded(); }));
        ASSERT_TRUE(unit.IsSlotUsed(slot));
        EXPECT_EQ(NameIn(unit.StoredImage(slot)), "Still Here    ");
    }

    bool JobEnded() {
        return LinkIdle() && fmMain->Connection().JobState == JobIdle && !fmProcess->Visible() &&
               fmMain->Connection().IsLevelPollRunning();
    }
    // The preset name a unit image carries.
    static std::string NameIn(const Bytes& image) {
        return std::string(image.begin() + sim_image::PresetName,
                           image.begin() + sim_image::PresetName + sim_image::NameLength);
    }

    // The message boxes shown, in order.
    std::vector<std::string> boxes;
    bool answered_ = false;

private:
    std::unique_ptr<forms::ScopedDialogService> toolkitDialogs_;
    std::chrono::steady_clock::time_point roadBound_ =
        std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool overran_ = false;
    std::unique_ptr<QTimer> watchdog_;
    unsigned long time_ = 50000000;
};

} // namespace korvan::test
