// A window at the top right of the test screen whose whole area drags the file named on the
// command line as a file manager does (text/uri-list), for the end-to-end tests of dropping a file
// on the app's window with the pointer.
#include <gtk/gtk.h>

namespace {

void giveUri(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint, gpointer uri) {
  char* uris[] = {static_cast<char*>(uri), nullptr};
  gtk_selection_data_set_uris(data, uris);
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  if (argc != 2) return 2;
  g_autoptr(GFile) file = g_file_new_for_commandline_arg(argv[1]);
  g_autofree char* uri = g_file_get_uri(file);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "quillbarn drag source");
  gtk_window_set_default_size(GTK_WINDOW(window), 120, 120);
  gtk_window_move(GTK_WINDOW(window), 1300, 0);
  GtkWidget* area = gtk_event_box_new();
  gtk_container_add(GTK_CONTAINER(window), area);
  gtk_drag_source_set(area, GDK_BUTTON1_MASK, nullptr, 0, GDK_ACTION_COPY);
  gtk_drag_source_add_uri_targets(area);
  g_signal_connect(area, "drag-data-get", G_CALLBACK(giveUri), uri);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
