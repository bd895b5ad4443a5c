/*
 * Turns the suite's C-style calls, the environment variables and the settings store into small
 * functions returning plain values. The settings helpers build their path in Sezione, which asks
 * for the active application on each call, so the section addressed changes as soon as the
 * application does. fnHwndPrincipale goes another way: it joins the path itself and reads under
 * the registry root. Error handling differs between functions: some answer false, 0 or an empty
 * string, while fnQuadroAttivo730 throws on a null return and an error while reading or saving a
 * setting reaches the caller.
 */
#include "impostazioni.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QIcon>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

#include "base/errore.h"
#include "com/interfacce.h"
#include "frame.h"
#include "frame_risorse.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "services/servizisuite.h"
#include "settings/impostazioni.h"
#include "settings/kelutility.h"
#include "settings/utilita.h"
#include "ui/fuoco.h"

namespace {

// The suffix belongs to the application name and so stands before the backslash. With no active
// application the path begins with the suffix, or with the backslash when that is empty too.
std::string Sezione(std::string_view sezione, std::string_view suffisso) {
    return fnApplicazioneAttiva() + std::string(suffisso) + "\\" + std::string(sezione);
}

// The variable read into a fixed buffer of `buffer` characters: a value that does not fit counts
// as unset.
std::string VariabileInBuffer(const char* nome, std::size_t buffer) {
    const char* v = std::getenv(nome);
    if (!v) return {};
    std::string s(v);
    // One place is kept for the terminator: with a buffer of 8, "1234567" is accepted and
    // "12345678" is dropped whole, not cut.
    if (s.size() >= buffer) return {};
    return s;
}

// The whole text must be a decimal number once its outer blanks are gone: " 120 " gives 120, while
// "12a", "+5", an empty text and a value beyond 32 bits give 0. Callers therefore cannot tell a
// stored 0 from a bad text.
std::int32_t ComeLong(const std::string& s) {
    std::string t = s;
    auto inizio = t.find_first_not_of(' ');
    if (inizio == std::string::npos) return 0;
    t = t.substr(inizio);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    std::int32_t v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return 0;
    return v;
}

}  // namespace

std::string fnTroncaAlNull(std::string_view testo) { return Utilita::TroncaAlNull(testo); }

std::string qov::fnApplicazioneAttiva() {
    char buf[128] = {};
    // A nonzero result counts as no active application, whatever the buffer holds by then.
    if (GetKelActiveApplication(buf, sizeof buf) != 0) return {};
    return fnTroncaAlNull(std::string_view(buf, sizeof buf));
}

std::string fnRadiceRegistro() {
    char buf[256] = {};
    GetRegistryRoot(buf, sizeof buf);
    return fnTroncaAlNull(std::string_view(buf, sizeof buf));
}

std::int32_t fnHwndPrincipale() {
    std::int32_t h = 0;
    try {
        std::string radice = fnRadiceRegistro();
        std::string app = fnApplicazioneAttiva();
        h = ComeLong(suite::LeggiImpostazione(radice, app + "\\General", "hwnd", "0"));
        if (app == "740" && h == 0)
            h = ComeLong(suite::LeggiImpostazione(radice, app + "_rid\\General", "hwnd", "0"));
    } catch (...) {
        // an unreadable setting gives no window handle, as a missing one does
    }
    return h;
}

std::string fnLeggiImpostazione(std::string_view sezione, std::string_view chiave,
                                std::string_view predefinito, std::string_view suffisso) {
    return Utilita::Istanza().LeggiImpostazione(Sezione(sezione, suffisso), chiave, predefinito);
}

void sbSalvaImpostazione(std::string_view sezione, std::string_view chiave, std::string_view valore,
                         std::string_view suffisso) {
    Utilita::Istanza().SalvaImpostazione(Sezione(sezione, suffisso), chiave, valore);
}

void sbCancellaImpostazione(std::string_view sezione, std::string_view chiave,
                            std::string_view suffisso) {
    try {
        Utilita::Istanza().CancellaImpostazione(Sezione(sezione, suffisso), chiave);
    } catch (...) {
        // a setting that cannot be removed is left as it is: removing one that is gone is no failure
    }
}

bool fnDebugAttivo() {
    std::string v = VariabileInBuffer("KELDEBUG", 8);
    return !v.empty() && v[0] == '1';
}

bool fnModalitaInterna() {
    std::string v = VariabileInBuffer("KEL", 255);
    // Compares at most three characters, so an unset variable or "KE" is simply unequal and
    // nothing is thrown.
    return v.compare(0, 3, "KEL") == 0;
}

// The names are compared with their case: "Stu" gives 503 but "STU" falls to 505, as does an empty
// name.
int fnNumeroIconaApplicazione() {
    const std::string a = fnApplicazioneAttiva();
    if (a == "Stu" || a == "ContOrd" || a == "CONT_IND") return 503;
    if (a == "Sub" || a == "Pag") return 507;
    for (const char* c : {"DFE", "ICT", "IFT", "IVP", "TSS", "CUR", "CMU", "CSO"})
        if (a == c) return 509;
    return 505;
}

QIcon fnIconaApplicazione() {
    RisorseSuite risorse;
    return risorse.Icona(fnNumeroIconaApplicazione());
}

::Dichiarazione* fnDichiarazioneDaContenitore(IAppContainer& contenitore) {
    return DichiarazioneDaContenitore(contenitore);
}

// The answer depends on the active quadro's KeyProcedura. Callers must hold a return: null throws
// here, whereas fnSoggettoTipoE answers false to it.
bool fnQuadroAttivo730(::Dichiarazione* d) {
    if (!d) throw Errore(91, "Variabile oggetto non impostata");
    return d->quadro(d->QuadroAttivo())->KeyProcedura() == "730_DICH";
}

bool qov::fnSoggettoTipoE(::Dichiarazione* d) {
    try {
        if (!d) return false;
        auto r = d->RecordFDGeneraleAssoluto();
        if (!r) return false;
        std::string v = r->Field("D6TISO").Value().Testo();
        std::transform(v.begin(), v.end(), v.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        // The field must be this one letter and nothing more; the folding above lets "e" count
        // too.
        return v == "E";
    } catch (...) {
        // a return without the general record is not a non-commercial body's
        return false;
    }
}

// Without a return the year is asked for with an empty key. A negative answer becomes 0, so
// callers should be ready for year 0.
std::int16_t qov::fnAnnoStudio(::Dichiarazione* d) {
    std::string chiave = d ? d->Chiave() : std::string();
    int a = WfnGetAnnoStudio(chiave.c_str());
    return static_cast<std::int16_t>(a < 0 ? 0 : a);
}

bool fnEsistonoModuliAttivi() {
    auto* f = frmMdiDravonWindows::Istanza();
    if (!f || !f->m_Modules) return false;
    // Holders without a module object are skipped, and the walk stops at the first active module.
    for (const auto& h : f->m_Modules->Elenco())
        if (h && h->icGest && h->icGest->IsActive()) return true;
    return false;
}

std::int16_t fnStatoCopia() { return static_cast<std::int16_t>(WIsInCopia()); }

bool fnInCopia() { return fnStatoCopia() != 0; }

void sbAbilitaPulsante(QAbstractButton* pulsante, bool abilita) {
    if (!pulsante) return;
    pulsante->setEnabled(abilita);
    // Only a flat push button or an auto-raise tool button counts as graphical; other buttons keep
    // their palette.
    bool grafico = false;
    if (auto* p = qobject_cast<QPushButton*>(pulsante)) grafico = p->isFlat();
    if (auto* t = qobject_cast<QToolButton*>(pulsante)) grafico = t->autoRaise();
    if (!grafico) return;
    QPalette pal = pulsante->palette();
    // The colour is taken from the application's palette and not from the button's, so repeated
    // calls do not build on a colour set earlier.
    pal.setColor(QPalette::Button, QApplication::palette().color(abilita ? QPalette::ToolTipBase
                                                                         : QPalette::Button));
    // A flat button normally leaves its background unpainted, so without this the new colour would
    // not show.
    pulsante->setAutoFillBackground(true);
    pulsante->setPalette(pal);
}

std::int32_t sbInviaKillFocus() { return suite::ui::InviaKillFocus(); }

// In this key notation the percent sign is Alt and the braces enclose a key name.
void sbInviaAltF4() { Utilita::Istanza().SendKeys("%{F4}"); }
