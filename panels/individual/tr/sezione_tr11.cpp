/*
 * Builds and runs the form of one TR11 element and decides whether an element, or the whole
 * section, may be deleted while TR12-TR20 rows still point to it. Every walk over a section
 * follows one pattern: ChiaveSezioneTR prepares the key, Requery reads, and MoveNext goes on while
 * the status is 0 and InSezioneTR holds. The host reaches the two deletion checks by their
 * registered names, and both end in a message titled with the shared gTitoloQuadro, which
 * SincronizzaAmbiente sets. The TR12 panel uses the same key, mark and refusal functions, so a
 * change to them affects both panels.
 */
#include "sezione_tr11.h"

#include "forma_tr.h"
#include "panels/common/supporto/moduli.h"
#include "panels/common/redditi.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ui/logmessaggi.h"
#include "ui/vistalib.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// Strips spaces at both ends, so that a tax code padded to its field's width compares equal to the
// bare one. A string of spaces only comes back empty.
std::string Rifilato(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

// The state table as the panel reads it: the code and the description beside it.
constexpr int OffsetCodiceStato = 0, LunghezzaCodiceStato = 3;
// Byte 3 belongs to neither field: the code takes bytes 0 to 2 and the description bytes 4 to 33.
constexpr int OffsetDescrizioneStato = 4, LunghezzaDescrizioneStato = 30;

}  // namespace

// Needs a declaration that is not null. Number 0 starts the walk ahead of the numbered elements of
// the section.
void ChiaveSezioneTR(Record& r, Dichiarazione* d, char sezione) {
    r.Clear();
    r.Field("QQTR").SetValue("A");
    r.Field("QQCOFI").SetValue(Rifilato(d->Dichiarante().CodiceFiscale()));
    r.Field("QQTRSEZ").SetValue(std::string(1, sezione));
    r.Field("QUNUQUA").SetValue(0);
}

// The end test of a walk: MoveNext can succeed on a record of the next section or of another
// declarant, so the status alone does not stop the loop.
bool InSezioneTR(Record& r, Dichiarazione* d, char sezione) {
    return r.Field("QQTR").Testo() == "A" && Rifilato(r.Field("QQCOFI").Testo()) == Rifilato(d->Dichiarante().CodiceFiscale()) &&
           r.Field("QQTRSEZ").Testo() == std::string(1, sezione);
}

// The macro given to each control is the name of the record field it shows and edits.
ucSezioneTR11::ucSezioneTR11(const ParametriTR& parametri) : ucSezioneTR(parametri) {
    RegistraMetodo("ControllaCancellazione",
                   [this](Argomenti& a) { return ControllaCancellazione(Argomento(a, 0).Testo()); });
    RegistraMetodo("ControllaCancellaSezione",
                   [this](Argomenti& a) { return Variante(ControllaCancellaSezione(Argomento(a, 0).Elementi())); });
    DimensioniCorpo(12000, 2900);
    Registra(NuovoCheckTR(FraCorpo, 0, "QTRDEFINI", QStringLiteral("Definitivo"), QStringLiteral("S"),
                          QStringLiteral("N"), 120, 840, 1500));
    QGroupBox* f = RiquadroTR(FraCorpo, QStringLiteral("TR11"), 120, 1200, 11800, 1600);
    RigoTR(f, QStringLiteral("Monitoraggio - Codice identificativo"), 900, 250);
    auto input = [&](int indice, const char* macro, const char* caption, const char* colonna, int left, int width) {
        auto* c = Registra(NuovoControlloTR<KelInput>(f, indice, macro, left, 900, width, 315));
        DidascaliaTR(f, QString::fromUtf8(caption), c);
        ColonnaTR(f, QString::fromUtf8(colonna), c);
        return c;
    };
    input(0, "QTRCODIDENT", "Codice identificativo", "1", 450, 2200);
    input(1, "QTRDENOMIN", "Denominazione", "2", 2900, 3000);
    auto* stato = input(2, "QTRSTATO", "Stato estero", "3", 6150, 700);
    stato->setKelAzioni(QStringLiteral("F5;Lista Paesi esteri;F5;True|"));
    Registra(NuovoControlloTR<KelDisplay>(f, 1, "QTRDESCSTATO", 6900, 900, 1900, 315));
    // The field's name comes from the parameters, and an unticked box stands for an empty value,
    // not for "N" as in the definitive flag.
    auto* accordo = Registra(NuovoCheckTR(f, 1, p_.campoAccordo, QStringLiteral("Accordo preventivo"), QStringLiteral("X"),
                                          QString(), 9000, 900, 2600));
    ColonnaTR(f, QStringLiteral("4"), accordo);
}

void ucSezioneTR11::SincronizzaAmbiente() {
    ucSezioneTR::SincronizzaAmbiente();
    // Without a declaration the title keeps its earlier text.
    if (Dichiarazione()) gTitoloQuadro = fnCaptionQuadro(Dichiarazione());
}

void ucSezioneTR11::sbControlli(Record& r, Log& log) {
    // The identification code decides whether the element counts as filled in: without it the two
    // other columns are not asked for, even when one of them has a value.
    if (r.Field("QTRCODIDENT").IsEmpty()) return;
    if (r.Field("QTRDENOMIN").IsEmpty())
        log.AddMessaggio(2, QString::fromUtf8("Non è stato compilato il rigo TR11 col.2"), QStringLiteral("QTRDENOMIN"));
    if (r.Field("QTRSTATO").IsEmpty())
        log.AddMessaggio(2, QString::fromUtf8("Non è stato compilato il rigo TR11 col.3"), QStringLiteral("QTRSTATO"));
}

void ucSezioneTR11::DopoCarica() {
    // Only a stored element has its state looked up again. On a new one the description follows
    // when the user enters or picks a state.
    if (statoRecord_ == 1) {
        sbDefinitivoScaricato();
        sbDescrizioneStatoTR11();
    }
    // A state emptied on display does not make the element changed.
    m_oRecord->setChanged(false);
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
}

// The lookup runs before the parent is told, so the parent finds the state and its description
// already settled. The change is accepted in every case: an unknown state is emptied, not refused.
bool ucSezioneTR11::DopoModifica(KelControlloBase& c) {
    if (c.KelMacro() == "QTRSTATO") sbDescrizioneStatoTR11();
    AvvisaPadre();
    return false;
}

void ucSezioneTR11::sbDescrizioneStatoTR11() {
    Record& r = *m_oRecord;
    if (r.Field("QTRSTATO").IsEmpty()) {
        r.Field("QTRDESCSTATO").SetValue("");
        return;
    }
    FileIsam f;
    // When the table cannot be opened, the state and its description stay as they are.
    if (!f.Open(p_.archivioPaesi, 1, 1) || f.Handle() < 0) return;
    Record paese;
    // Both fields are laid over the raw table record with the same offsets that the F5 list uses;
    // the two places must change together.
    paese.Fields().Add("CODICE", 0, OffsetCodiceStato, LunghezzaCodiceStato, LunghezzaCodiceStato, 0);
    paese.Fields().Add("DESCRIZIONE", 0, OffsetDescrizioneStato, LunghezzaDescrizioneStato, LunghezzaDescrizioneStato, 0);
    paese.Attach(f);
    paese.Clear();
    paese.Field("CODICE").SetValue(r.Field("QTRSTATO").Testo());
    if (paese.Leggi(false) != 0) {
        suite::MostraMessaggio("Paese estero inesistente", suite::Pulsanti::OK, suite::Icona::Esclamazione, gTitoloQuadro);
        r.Field("QTRSTATO").SetValue("");
        r.Field("QTRDESCSTATO").SetValue("");
    } else {
        r.Field("QTRDESCSTATO").SetValue(paese.Field("DESCRIZIONE").Testo());
    }
    f.Close();
}

void ucSezioneTR11::AzioneControllo(KelControlloBase& c, const QString& azione) {
    if (c.KelMacro() != "QTRSTATO" || azione != QLatin1String("F5") || !m_oRecord) return;
    // The list takes its starting key from this text and gives the picked line back in it. The
    // blank text is long enough for the code and the description to be cut out at their offsets.
    std::string testo(2048, ' ');
    testo.replace(0, LunghezzaCodiceStato, m_oRecord->Field("QTRSTATO").RawValue());
    ListaVista lista;
    // Any answer other than 0 leaves the element untouched.
    if (lista.Mostra(p_.vistaPaesi, testo, "", -1) != 0) return;
    m_oRecord->Field("QTRSTATO").SetValue(testo.substr(OffsetCodiceStato, LunghezzaCodiceStato));
    m_oRecord->Field("QTRDESCSTATO").SetValue(testo.substr(OffsetDescrizioneStato, LunghezzaDescrizioneStato));
}

// Reads the TR11 elements through the set's second handle, then asks for each number whether a row
// uses it; the first one in use ends the walk. A missing handle or declaration counts as not in
// use.
bool fnElementiTR11InUso(Pds& pds, Dichiarazione* d, const ParametriTR& p) {
    auto r = pds.Record(0);
    const int h = pds.Handle(1);
    if (h < 0 || !d) return false;
    r->fdArchivio(h);
    ChiaveSezioneTR(*r, d, p.sezioneTR11);
    int stato = r->Requery();
    while (stato == 0 && InSezioneTR(*r, d, p.sezioneTR11)) {
        if (fnElementoUsatoSezioneG(pds, d, static_cast<short>(r->Field("QUNUQUA").Intero()))) return true;
        stato = r->MoveNext();
    }
    return false;
}

// The first item with the key decides. With "A|X@B|", key "A" gives true, "B" gives false because
// its mark is empty, and a key that is not listed gives false too.
bool fnSezioneMarcata(const std::string& voci, const std::string& chiave) {
    for (const QString& v : QString::fromStdString(voci).split(QLatin1Char('@')))
        if (v.section(QLatin1Char('|'), 0, 0).toStdString() == chiave) return v.section(QLatin1Char('|'), 1, 1) == QLatin1String("X");
    return false;
}

Variante ucSezioneTR11::ControllaCancellazione(const std::string& BufferRigo) {
    if (!Dichiarazione()) return Variante();
    Pds pds;
    // The set of the TR12-TR20 quadro is loaded, because the rows that may refer to the element
    // belong to it.
    if (!pds.Load(Dichiarazione()->Quadro(p_.chiaviSezioni[3])->NomeDescrittore())) return Variante();
    auto r = pds.Record(0);
    // Only decodes the number of the row to be deleted out of the host's buffer; nothing is read
    // from the archive for it.
    r->setBuffer(BufferRigo);
    const auto n = static_cast<short>(r->Field("QUNUQUA").Intero());
    if (!fnElementoUsatoSezioneG(pds, Dichiarazione(), n)) return Variante();
    suite::MostraMessaggio(TestoElementiCollegati(p_), suite::Pulsanti::OK, suite::Icona::Critico, gTitoloQuadro);
    return Variante(1);
}

// Needs a declaration that is not null; both panels test theirs before calling. `avvisa` changes
// only whether the message is shown, never the answer.
bool fnRifiutaCancellazioneTR11(Dichiarazione* d, const ParametriTR& p, bool avvisa) {
    Pds pds;
    if (!pds.Load(d->Quadro(p.chiaviSezioni[3])->NomeDescrittore())) return false;
    if (!fnElementiTR11InUso(pds, d, p)) return false;
    if (avvisa) suite::MostraMessaggio(TestoElementiCollegati(p), suite::Pulsanti::OK, suite::Icona::Critico, gTitoloQuadro);
    return true;
}

bool ucSezioneTR11::ControllaCancellaSezione(const std::vector<Variante>& Param) {
    if (!Dichiarazione() || Param.size() < 3) return false;
    const bool marcata = fnSezioneMarcata(Param[1].Testo(), p_.chiaviSezioni[3]);
    // Rows that are marked for deletion too cannot be left without their element, so the search is
    // made only when the flag is set and the TR12-TR20 section is not marked.
    if (!Param[2].Booleano() || marcata) return false;
    return fnRifiutaCancellazioneTR11(Dichiarazione(), p_, Param[0].Booleano());
}

// QTRMODULO is an element's place in the section, not its number, so a deletion moves the later
// ones up. With elements 1, 3 and 5, deleting 3 takes a row of element 5 from module 3 to 2, while
// a row of element 1 keeps 1. QTRELEM itself does not change.
void ucSezioneTR11::DopoCancellazioneSezione(Pds& pds, Record& r) {
    const long long n = r.Field("QUNUQUA").Intero();
    auto riga = pds.Record(0);
    riga->fdArchivio(pds.Handle(0));
    ChiaveSezioneTR(*riga, Dichiarazione(), p_.sezioneTR12);
    int stato = riga->Requery();
    while (stato == 0 && InSezioneTR(*riga, Dichiarazione(), p_.sezioneTR12)) {
        if (riga->Field("QTRELEM").Intero() > n) {
            riga->Field("QTRMODULO").SetValue(riga->Field("QTRMODULO").Intero() - 1);
            riga->Save(1);
        }
        stato = riga->MoveNext();
    }
}

}  // namespace PANNELLI_NS
