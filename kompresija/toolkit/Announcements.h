#pragma once
// The one way by which the layer tells assistive tools what changed: the
// events go to Qt's accessibility bridge, or, in tests, to a recorder (Qt
// drops them unless a platform with accessibility is active, which the
// offscreen one never is).

class QAccessibleEvent;

#include <functional>

namespace toolkit {

// Whether anyone hears the events: an assistive tool or a recorder. Work
// that only serves the events is skipped otherwise.
bool AnyoneListens();
void Announce(QAccessibleEvent& event);

// Test seam: receives every event instead of the bridge while installed;
// answers the recorder it replaces (an empty one for none).
using AnnouncementRecorder = std::function<void(QAccessibleEvent&)>;
AnnouncementRecorder SetAnnouncementRecorder(AnnouncementRecorder recorder);

}  // namespace toolkit
