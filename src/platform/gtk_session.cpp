#include "platform/gtk_session.h"

#include <gtk/gtk.h>

namespace vm {

bool gtkReady() {
    static const bool ready = [] {
        gtk_disable_setlocale();
        return gtk_init_check(nullptr, nullptr) != FALSE;
    }();
    return ready;
}

void pumpGtkEvents() {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

}  // namespace vm
