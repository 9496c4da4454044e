#include "platform/message_window.h"

#include <gtk/gtk.h>

#include <string>

#include "platform/gtk_session.h"

namespace vm {

void showMessageWindow(std::string_view title, std::string_view text) {
    if (!gtkReady()) return;
    const std::string titleText(title);
    const std::string bodyText(text);
    // The title heads the text too: without a window manager there is no title bar.
    GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_CLOSE,
                                               "%s", titleText.c_str());
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", bodyText.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), titleText.c_str());
    gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_CLOSE);
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    pumpGtkEvents();
}

}  // namespace vm
