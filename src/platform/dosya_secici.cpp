/*
 * Shows a GTK file dialog without blocking and hands the outcome to a callback once. Two signal
 * handlers share one heap state: "response" answers with the path or nothing and destroys the
 * dialog, and "destroy" answers with nothing if no answer was given yet. The state lives as long
 * as the "response" connection.
 */
#include "platform/dosya_secici.hpp"

#include <gtk/gtk.h>

#include <cctype>
#include <memory>

#include "platform/gnesne.hpp"

namespace platform {

namespace {

struct SeciciDurumu {
  std::function<void(std::optional<std::filesystem::path>)> bitti;
  bool cevaplandi = false;

  // The flag is set and the callback moved out before the call, so a callback that itself brings
  // the dialog down cannot be run again.
  void cevapla(std::optional<std::filesystem::path> yol) {
    if (cevaplandi) return;
    cevaplandi = true;
    auto f = std::move(bitti);
    if (f) f(std::move(yol));
  }
};

void yanit_geldi(GtkDialog* pencere, gint yanit, gpointer veri) {
  auto* durum = static_cast<SeciciDurumu*>(veri);
  std::optional<std::filesystem::path> yol;
  // Cancel, Escape and the window's close button all leave `yol` empty, as does an accept without
  // a local file name.
  if (yanit == GTK_RESPONSE_ACCEPT) {
    if (GMetin ad{gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(pencere))}) yol = std::filesystem::path(ad.get());
  }
  // Answer first: destroying the dialog emits "destroy", whose handler would otherwise answer with
  // nothing and lose the chosen path.
  durum->cevapla(std::move(yol));
  gtk_widget_destroy(GTK_WIDGET(pencere));
}

void yok_edildi(GtkWidget*, gpointer veri) { static_cast<SeciciDurumu*>(veri)->cevapla(std::nullopt); }

// Runs when GObject drops the "response" handler, which comes after "destroy" has been emitted, so
// `yok_edildi` still finds the state alive.
void durumu_sil(gpointer veri, GClosure*) { delete static_cast<SeciciDurumu*>(veri); }

}  // namespace

std::string harf_duyarsiz_desen(std::string_view uzanti) {
  std::string desen = "*.";
  // `unsigned char` because `isalpha` is undefined for negative values. "7z" becomes "*.7[zZ]",
  // and a glob sign such as "*" becomes "[*]" to match itself.
  for (unsigned char c : uzanti) {
    if (std::isalpha(c)) {
      desen += '[';
      desen += static_cast<char>(std::tolower(c));
      desen += static_cast<char>(std::toupper(c));
      desen += ']';
    } else if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\') {
      desen += '[';
      desen += static_cast<char>(c);
      desen += ']';
    } else {
      desen += static_cast<char>(c);
    }
  }
  return desen;
}

void dosya_secici_goster(void* sahip, const DosyaSeciciAyarlari& a,
                         std::function<void(std::optional<std::filesystem::path>)> bitti) {
  GtkWindow* ust = sahip ? GTK_WINDOW(sahip) : nullptr;
  GtkWidget* pencere = gtk_file_chooser_dialog_new(
      a.baslik.c_str(), ust, a.kaydet ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN, "_Vazgeç",
      GTK_RESPONSE_CANCEL, a.kaydet ? "_Kaydet" : "_Aç", GTK_RESPONSE_ACCEPT, nullptr);
  auto* secici = GTK_FILE_CHOOSER(pencere);
  gtk_dialog_set_default_response(GTK_DIALOG(pencere), GTK_RESPONSE_ACCEPT);
  gtk_file_chooser_set_local_only(secici, TRUE);
  gtk_file_chooser_set_select_multiple(secici, FALSE);
  if (ust) {
    gtk_window_set_modal(GTK_WINDOW(pencere), TRUE);
    gtk_window_set_destroy_with_parent(GTK_WINDOW(pencere), TRUE);
  }

  GtkFileFilter* suzgec = gtk_file_filter_new();
  gtk_file_filter_set_name(suzgec, a.suzgec_adi.c_str());
  for (const auto& u : a.uzantilar) gtk_file_filter_add_pattern(suzgec, harf_duyarsiz_desen(u).c_str());
  gtk_file_chooser_add_filter(secici, suzgec);  // takes the floating reference
  gtk_file_chooser_set_filter(secici, suzgec);

  if (a.baslangic_klasoru) gtk_file_chooser_set_current_folder(secici, a.baslangic_klasoru->c_str());
  if (a.kaydet) {
    // The dialog asks about an existing file itself, so an accept arrives only after the user has
    // agreed to replace it.
    gtk_file_chooser_set_do_overwrite_confirmation(secici, TRUE);
    gtk_file_chooser_set_current_name(secici, a.onerilen_ad.c_str());
  }

  auto* durum = new SeciciDurumu{std::move(bitti)};
  // Only this connection gets `durumu_sil`; giving it to the "destroy" one as well would free the
  // state twice.
  g_signal_connect_data(pencere, "response", G_CALLBACK(yanit_geldi), durum, durumu_sil, GConnectFlags(0));
  g_signal_connect(pencere, "destroy", G_CALLBACK(yok_edildi), durum);
  gtk_window_present(GTK_WINDOW(pencere));
}

}  // namespace platform
