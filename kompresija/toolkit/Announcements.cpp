/*
 * Sends each accessibility event to the installed recorder or else to Qt, never to both, through
 * one slot that the functions share.
 */
#include "Announcements.h"

#include <QAccessible>

#include <utility>

namespace toolkit {
namespace {

AnnouncementRecorder& Recorder() {
    static AnnouncementRecorder recorder;
    return recorder;
}

}  // namespace

bool AnyoneListens() { return Recorder() || QAccessible::isActive(); }

void Announce(QAccessibleEvent& event) {
    if (Recorder()) {
        Recorder()(event);
        return;
    }
    QAccessible::updateAccessibility(&event);
}

// Passing the answer back in later restores the former recorder.
AnnouncementRecorder SetAnnouncementRecorder(AnnouncementRecorder recorder) {
    return std::exchange(Recorder(), std::move(recorder));
}

}  // namespace toolkit
