#include "platform/mesaj_kutusu.hpp"

#include <gtk/gtk.h>

namespace platform {

namespace {

GtkWidget* kutu_olustur(const MesajKutusu& kutu) {
  GtkMessageType tur = GTK_MESSAGE_INFO;
  if (kutu.simge == KutuSimgesi::uyari) tur = GTK_MESSAGE_WARNING;
  if (kutu.simge == KutuSimgesi::hata) tur = GTK_MESSAGE_ERROR;
  GtkWindow* sahip = kutu.sahip ? GTK_WINDOW(kutu.sahip) : nullptr;
  // "%s" keeps a path with "%" in it from being read as a format.
  GtkWidget* w = gtk_message_dialog_new(sahip, GTK_DIALOG_DESTROY_WITH_PARENT, tur, GTK_BUTTONS_OK, "%s",
                                        kutu.metin.c_str());
  gtk_window_set_title(GTK_WINDOW(w), "Drovalis D Ezadez");
  return w;
}

}  // namespace

MesajKutusu mesaj_penceresi(std::string metin, KutuSimgesi simge) { return {std::move(metin), simge, nullptr}; }

void mesaji_bekleyerek_goster(const MesajKutusu& kutu) {
  // Shown before the shell exists, so GTK may not be up yet; without a display the text goes
  // to standard error instead.
  if (!gtk_init_check(nullptr, nullptr)) {
    g_printerr("%s\n", kutu.metin.c_str());
    return;
  }
  GtkWidget* w = kutu_olustur(kutu);
  gtk_dialog_run(GTK_DIALOG(w));
  gtk_widget_destroy(w);
}

void mesaji_ayri_gosterilir(const MesajKutusu& kutu) {
  // GTK widgets belong to the main thread, so the box cannot get a thread of its own; shown
  // non-modal and answered by a signal, it leaves the window and the loop running meanwhile.
  GtkWidget* w = kutu_olustur(kutu);
  gtk_window_set_modal(GTK_WINDOW(w), FALSE);
  g_signal_connect(w, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
  gtk_widget_show(w);
}

}  // namespace platform
