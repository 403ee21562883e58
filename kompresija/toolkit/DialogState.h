#pragma once
// What a toolkit::Dialog keeps besides its template id. Internal to the layer.

#include "Dialog.h"
#include "DialogWindow.h"

#include <functional>
#include <map>
#include <memory>

namespace toolkit {

struct Dialog::State {
    std::map<int, std::function<void()>> commands;
    std::unique_ptr<DialogWindow> window;
    SystemMenu systemMenu;
    int iconId = 0;
    int result = 0;
    bool ended = false;
    bool inModalLoop = false;
};

}  // namespace toolkit
