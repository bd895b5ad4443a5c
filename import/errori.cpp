/*
 * Turns an error into report text and routes it to a message box or to the process-wide error
 * list, depending on the interactive switch. fnSegnalaErrore counts the report, gives it to the
 * run's report if one is open, and passes the text to MostraSegnalazione, which picks the
 * destination. The switch, the list pointer and the counter share one mutex.
 */
#include "import/errori.h"

#include <mutex>
#include <optional>

#include "base/cp1252.h"
#include "import/rapporto.h"
#include "services/messaggi.h"

namespace {

std::mutex g_mutex;
bool g_interattivo = false;
std::shared_ptr<cErrori> g_errori;
long g_segnalazioni = 0;

suite::Pulsanti PulsantiDi(int stile) {
    // The low three bits choose the buttons; 0, 6 and 7 fall to OK. Style 20 (16 + 4) gives SiNo
    // here and Critico in IconaDi.
    switch (stile & 7) {
        case 1: return suite::Pulsanti::OKAnnulla;
        case 2: return suite::Pulsanti::InterrompiRiprovaIgnora;
        case 3: return suite::Pulsanti::SiNoAnnulla;
        case 4: return suite::Pulsanti::SiNo;
        case 5: return suite::Pulsanti::RiprovaAnnulla;
        default: return suite::Pulsanti::OK;
    }
}

suite::Icona IconaDi(int stile) {
    switch (stile & 0x70) {
        case 16: return suite::Icona::Critico;
        case 32: return suite::Icona::Domanda;
        case 48: return suite::Icona::Esclamazione;
        case 64: return suite::Icona::Informazione;
        default: return suite::Icona::Nessuna;
    }
}

}  // namespace

std::shared_ptr<cErrori> cErrore::cErrori() { return lista_.Leggi(); }

std::shared_ptr<cErrore> cErrori::Add(std::string_view key, std::string_view testo,
                                      const std::shared_ptr<cErrori>& lista, std::string_view title,
                                      std::string_view before, std::string_view after) {
    auto e = std::make_shared<cErrore>();
    e->DescErrori = std::string(testo);
    e->Title = std::string(title);
    e->Key = std::string(key);
    // Without a list given, the entry refers to this one. weak_from_this().lock() yields null
    // instead of throwing when no shared_ptr owns the list.
    e->cErrori(lista ? lista : weak_from_this().lock());
    if (voci_.Inserisci(key, e, before, after) != importazione::CollezioneChiavi<cErrore>::Esito::Inserito)
        return nullptr;
    return e;
}

void ImpostaInterattivo(bool interattivo) {
    std::lock_guard l(g_mutex);
    g_interattivo = interattivo;
}

bool Interattivo() {
    std::lock_guard l(g_mutex);
    return g_interattivo;
}

std::shared_ptr<cErrori> ErroriImportazione() {
    std::lock_guard l(g_mutex);
    // The caller gets its own reference, so a list in use survives AzzeraErroriImportazione.
    return g_errori;
}

void AzzeraErroriImportazione() {
    std::lock_guard l(g_mutex);
    g_errori.reset();
}

long NumeroSegnalazioni() {
    std::lock_guard l(g_mutex);
    return g_segnalazioni;
}

void ContaSegnalazione() {
    std::lock_guard l(g_mutex);
    ++g_segnalazioni;
}

std::string TestoSegnalazione(int numero, std::string_view descrizione, std::string_view testo) {
    std::string s;
    if (numero > 0) s += "Code: " + std::to_string(numero);
    // Only this part is converted; the description is already UTF-8 and is appended as it is.
    // Number 53, text "Riga: 4" and description "X" give "Code: 53 - Riga: 4", then "Description:
    // X" on the next line.
    if (!testo.empty()) s += " - " + suite::Cp1252ToUtf8(testo);
    if (!descrizione.empty()) {
        s += "\r\n";
        if (numero > 0) s += "Description: ";
        s += descrizione;
    }
    return s;
}

int MostraSegnalazione(const std::string& s, int stile, const std::string& titolo) {
    if (Interattivo()) {
        // Bits 8 and 9 hold the default button from zero: 256 gives 1, 512 gives 2.
        int predefinito = (stile >> 8) & 3;
        return suite::MostraMessaggio(s, PulsantiDi(stile), IconaDi(stile), titolo, predefinito);
    }
    std::shared_ptr<cErrori> lista;
    {
        // The mutex is not recursive, so Interattivo() must have returned before this lock is
        // taken.
        std::lock_guard l(g_mutex);
        if (!g_errori) g_errori = std::make_shared<cErrori>();
        lista = g_errori;
    }
    lista->Add(std::to_string(lista->Count() + 1), s, lista, titolo);
    return 0;
}

int fnSegnalaErrore(int numero, std::string_view descrizione, int stile, const std::string& titolo,
                    std::string_view testo) {
    ContaSegnalazione();
    if (importazione::RapportoAperto()) {
        // Called before the switch is tested, so the run's report gets its line in both modes.
        const std::optional<std::string> prima = importazione::SegnalazioneNelRapporto(numero, descrizione, titolo, testo);
        // The error list takes every report, as it always did; a box only the first of its cause.
        if (!Interattivo()) return MostraSegnalazione(TestoSegnalazione(numero, descrizione, testo), stile, titolo);
        // An empty optional means no box, and the caller receives 0 as its answer.
        return prima ? MostraSegnalazione(*prima, stile, titolo) : 0;
    }
    return MostraSegnalazione(TestoSegnalazione(numero, descrizione, testo), stile, titolo);
}

int fnSegnalaErrore(const Errore& errore, int stile, const std::string& titolo, std::string_view testo) {
    return fnSegnalaErrore(errore.Numero(), errore.Descrizione(), stile, titolo, testo);
}
