// Every template as a bare dialog, without the class that runs it: the
// layout of the resources unit at a glance.

#include "Screenshots.h"

#include "Resource.h"

#include <string>

namespace {

const bool registered = screenshots::Register("templates", [] {
    using namespace resource;
    for (const int id : {IDD_ABOUTBOX, IDD_KOMPRESIJA_DIALOG, IDD_LZ78K, IDD_DATOTEKE, IDD_LZW, IDD_INIT_TABLE, IDD_LZ78D,
                         IDD_LZWD, IDD_LZ77K, IDD_LZ77D}) {
        toolkit::Dialog dialog(id);
        guitest::ModalScripts scripts;
        scripts.When(id, [id](toolkit::Dialog& running) {
            screenshots::Snap(running, "template-" + std::to_string(id));
            running.EndDialog(toolkit::IDCANCEL);
        });
        dialog.DoModal();
    }
});

}  // namespace
