#include "app/StartupReport.h"

#include "platform/forms/Application.h"
#include "platform/sys/ProcessMemory.h"
#include "ui/dialogs/FNetWorkScan.h"
#include "ui/dialogs/ModalWindows.h"
#include "ui/main/FirstPaint.h"
#include "ui/main/MainWindow.h"

#include <QPointer>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>

namespace korvan {

namespace {

using Steady = std::chrono::steady_clock;

double MsSince(Steady::time_point start) {
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

// A moment on the steady clock, as another process reads it.
double ClockMs(Steady::time_point at) {
    return std::chrono::duration<double, std::milli>(at.time_since_epoch()).count();
}

} // namespace

// Watches for the first paint inside the main window and polls for the end
// of the connect read; both only while a report is asked for.
struct StartupReport::Probe : QObject {
    Probe(std::string path, Steady::time_point mainStarted) : path_(std::move(path)) {
        // Clock readings run to millions of ms: six digits would round
        // them to tens of ms.
        report_ << std::fixed << std::setprecision(3);
        report_ << "main_clock_ms " << ClockMs(mainStarted) << "\n";
        report_ << "windows_clock_ms " << ClockMs(start_) << "\n";
        painted_ = WatchFirstPaint(fmMain->Widget(), [self = QPointer<Probe>(this)] {
            // Runs once the paint (children included) has ended.
            if (self)
                QTimer::singleShot(0, self.data(), [probe = self.data()] {
                    probe->report_ << "first_paint_ms " << MsSince(probe->start_) << "\n";
                    probe->report_ << "first_paint_clock_ms " << MsSince(Steady::time_point{}) << "\n";
                });
        });
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
        poll_.start();
    }

    void Poll() {
        const bool enabled = fmMain->rzbMenuLink->Enabled();
        if (!enabled)
            connecting_ = true;
        if (!connecting_ || !*painted_)
            return;
        if (ScanGaveUp()) {
            report_ << "scan_gave_up_ms " << MsSince(start_) << "\n";
            korvan::CloseWindow(fmNetwork);
            End();
            return;
        }
        if (!enabled || !fmMain->Connection().Online || (fmNetwork && fmNetwork->Visible()))
            return;
        report_ << "connect_read_ms " << MsSince(start_) << "\n";
        report_ << "rss_kb " << sys::ResidentKiB() << "\n";
        End();
    }

    // The scan window is up with its buttons given back and no candidate's
    // watchdog running: no unit was found, or the link broke.
    static bool ScanGaveUp() {
        return fmNetwork && fmNetwork->Visible() && fmNetwork->btnOK->Enabled() &&
               !fmNetwork->tmWatchDog->Enabled();
    }

    void End() {
        poll_.stop();
        std::ofstream(path_) << report_.str();
        Application->Terminate();
    }

    std::string path_;
    Steady::time_point start_ = Steady::now();
    std::ostringstream report_;
    QTimer poll_;
    std::shared_ptr<const bool> painted_;
    bool connecting_ = false;
};

StartupReport::StartupReport(Steady::time_point mainStarted) {
    const char* path = std::getenv("KORVAN_STARTUP_REPORT");
    if (path && *path && fmMain)
        probe_ = std::make_unique<Probe>(path, mainStarted);
}

StartupReport::~StartupReport() = default;

} // namespace korvan
