// The ISA sheet: creation, Init, CaricaScheda, ClearAll, Termina and the simple properties.
#include "isa/sheet/schedaisa.h"

#include <cctype>
#include <charconv>

#include "base/env.h"
#include "base/errore.h"
#include "base/release.h"
#include "isa/offline/coffline.h"
#include "isa/percorsi.h"
#include "isa/testo.h"
#include "isa/sheet/schedaisa_interno.h"
#include "isa/window/modstudi.h"
#include "services/campi_unica.h"
#include "services/servizisuite.h"

namespace scheda {

std::string Intero(long v) { return std::to_string(v); }

// The number before the first dot: "3.12" gives 3 and "12b.4" gives 12, as reading stops at the
// first character that is not a digit. Empty text, text that starts with a letter and a number too
// large for int all give 0.
int VersionePrincipale(std::string_view versione) {
    // Without a dot, find returns npos and substr keeps the whole text.
    std::string_view t = versione.substr(0, versione.find('.'));
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    int v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc() ? v : 0;
}

}  // namespace scheda

namespace {

// KEY is left out: Init neither blanks it nor resets its changed flag.
constexpr const char* Chiavi[] = {"G", "E", "C", "N", "EC"};

// The context's folder without its trailing separator, joined with the year's folder; "\" is
// turned into "/".
std::string Cartella(std::string base, const char* sotto) {
    while (!base.empty() && (base.back() == '/' || base.back() == '\\')) base.pop_back();
    // For example "D:\dati\" with "/STUDI/" becomes "D:/dati/STUDI/", then the year and "/".
    // Callers append a file name directly, so the final slash must stay.
    return isa::Barre(base + sotto + std::to_string(rilascio::AnnoImposta) + "/");
}

}  // namespace

// Only the ChildApp exists from the start; the records and folders come with Init, the layout with
// CaricaScheda.
cSchedaISA::cSchedaISA() : m_ChildApp(std::make_unique<ChildApp>()) {}

cSchedaISA::~cSchedaISA() {
    // The release of Termina, without its event: by the end of the object its listeners may be
    // gone already.
    try {
        // This also detaches the field handlers, which hold a bare pointer to this sheet. A record
        // kept alive by another owner would otherwise call into a destroyed object.
        ClearAll();
    } catch (...) {
        // the end of the object must not throw; nothing it holds could be lost
    }
}

// Made at the first call and kept, with a pointer back to this sheet, so the reference must not be
// used after the sheet has gone.
cOffline& cSchedaISA::Offline() {
    if (!m_Offline) {
        m_Offline = std::make_unique<cOffline>();
        m_Offline->schedaisa = this;
    }
    return *m_Offline;
}

// ---- simple properties -------------------------------------------------------------------

std::int16_t cSchedaISA::anno() const { return Caricata() ? static_cast<std::int16_t>(G().Field("STUANNO").Intero()) : m_Anno; }
// Most properties here live twice: in a member, and in a field of "G" that the getter prefers once
// a sheet is loaded. For the year, the member takes the program's tax year whatever the argument
// is; the argument goes only into the field.
void cSchedaISA::anno(std::int16_t v) {
    m_Anno = rilascio::AnnoImposta;
    if (Caricata()) G().Field("STUANNO").SetValue(v);
}
std::int16_t cSchedaISA::ANNOMODELLO() const {
    return Caricata() ? static_cast<std::int16_t>(G().Field("STDANNOMODELLO").Intero()) : m_AnnoModello;
}
void cSchedaISA::ANNOMODELLO(std::int16_t) {
    m_AnnoModello = rilascio::AnnoDichiarazione;
    if (Caricata()) G().Field("STDANNOMODELLO").SetValue(rilascio::AnnoDichiarazione);
}
void cSchedaISA::AnnoArchivi(std::int16_t) { m_AnnoArchivi = rilascio::AnnoImposta; }
// The procedure is kept in the record as text, so the getter parses it and the setter writes
// decimal text; the two must change together.
long cSchedaISA::Procedura() const {
    return Caricata() ? static_cast<long>(ModStudi::ValTesto(G().Field("STUPROCEDURA").Testo())) : m_Procedura;
}
void cSchedaISA::Procedura(long v) {
    m_Procedura = v;
    if (Caricata()) G().Field("STUPROCEDURA").SetValue(scheda::Intero(v));
}
std::int16_t cSchedaISA::Mese() const { return Caricata() ? static_cast<std::int16_t>(G().Field("STUMESE").Intero()) : m_Mese; }
void cSchedaISA::Mese(std::int16_t v) {
    m_Mese = v;
    if (Caricata()) G().Field("STUMESE").SetValue(v);
}
std::string cSchedaISA::CodiceFiscale() const { return Caricata() ? G().Field("STUCODFISC").Testo() : m_CodiceFiscale; }
void cSchedaISA::CodiceFiscale(std::string_view v) {
    m_CodiceFiscale = std::string(v);
    if (Caricata()) G().Field("STUCODFISC").SetValue(m_CodiceFiscale);
}
std::int16_t cSchedaISA::NumeroElemento() const {
    return Caricata() ? static_cast<std::int16_t>(G().Field("STUNUELE").Intero()) : m_NumeroElemento;
}
void cSchedaISA::NumeroElemento(std::int16_t v) {
    m_NumeroElemento = v;
    if (Caricata()) G().Field("STUNUELE").SetValue(v);
}
long cSchedaISA::QuadroImpresa() const { return Caricata() ? static_cast<long>(G().Field("STUMODDICH").Intero()) : m_QuadroImpresa; }
void cSchedaISA::QuadroImpresa(long v) {
    m_QuadroImpresa = v;
    if (Caricata()) G().Field("STUMODDICH").SetValue(v);
}
// The income type belongs to the layout, so a sheet loaded without one gives 0.
long cSchedaISA::TipoReddito() const { return m_bSchedaCaricata && m_LST ? m_LST->TipoReddito() : 0; }
std::string cSchedaISA::CodiceIsa() const { return Caricata() ? G().Field("STUCODSTUDIO").Testo() : m_CodiceIsa; }
// The test is for the record "G", not for a loaded sheet, so the code reaches the record already
// after Init. The getter goes on using the member until the sheet is loaded.
void cSchedaISA::CodiceIsa(std::string_view v) {
    m_CodiceIsa = std::string(v);
    if (m_RecordS && m_RecordS->Esiste("G")) G().Field("STUCODSTUDIO").SetValue(m_CodiceIsa);
}
std::string cSchedaISA::codiceAttivita() const { return Caricata() ? G().Field("STUCODATT").Testo() : m_codiceAttivita; }
void cSchedaISA::codiceAttivita(std::string_view v) {
    m_codiceAttivita = std::string(v);
    if (Caricata()) G().Field("STUCODATT").SetValue(m_codiceAttivita);
}
std::int16_t cSchedaISA::AnnoApprovazione() const {
    return Caricata() ? static_cast<std::int16_t>(G().Field("STUANNOAPPROVAZ").Intero()) : 0;
}
// There is no member behind this value: without a loaded sheet the year is dropped and the getter
// gives 0. TipoPrecompilato works the same way.
void cSchedaISA::AnnoApprovazione(std::int16_t v) {
    if (Caricata()) G().Field("STUANNOAPPROVAZ").SetValue(v);
}
long cSchedaISA::TipoPrecompilato() const {
    return Caricata() ? static_cast<long>(ModStudi::ValTesto(G().Field("IFU00101").Testo())) : 0;
}
void cSchedaISA::TipoPrecompilato(long v) {
    if (Caricata()) G().Field("IFU00101").SetValue(scheda::Intero(v));
}
// The business name wins when it is not blank, otherwise the surname is given. Pulito serves only
// for the blank test; the text returned is the field's own.
std::string cSchedaISA::CognomeDichiarante() const {
    if (!m_RecordS || !m_RecordS->Esiste("G")) return "";
    const std::string r = scheda::Pulito(G().Field("STDRAGSOC").Testo());
    return r.empty() ? G().Field("STDCOGNOME").Testo() : G().Field("STDRAGSOC").Testo();
}
std::string cSchedaISA::NomeDichiarante() const {
    if (!m_RecordS || !m_RecordS->Esiste("G")) return "";
    return scheda::Pulito(G().Field("STDNOME").Testo());
}
// The letters match the start of the carry fields, such as F0100203 and H0102101.
std::string cSchedaISA::QuadroElementiContabili() const {
    switch (TipoReddito()) {
        case 1: return "F";
        case 2: return "H";
        default: return "";
    }
}
bool cSchedaISA::RiportoInDichiarazione() const { return !ModStudi::fnCausaEsclusioneBloccante(CauseEsclusione()); }

// ---- state fields of "G" -------------------------------------------------------------------

bool cSchedaISA::SchedaCalcolata() const {
    return m_RecordS && m_RecordS->Esiste("G") && G().Field("STUCALCOLATO").Testo() == "X";
}
void cSchedaISA::SchedaCalcolata(bool v) {
    if (m_RecordS && m_RecordS->Esiste("G")) G().Field("STUCALCOLATO").SetValue(v ? "X" : " ");
}
std::string cSchedaISA::NomeFileEsitoXML() const {
    return m_RecordS && m_RecordS->Esiste("G") ? G().Field("STUCALCFILENAME").Testo() : "";
}
// Unlike SchedaCalcolata, this does not test for the record first, so "G" must exist; the same
// holds for RiportoInDichiarazione and NeedCalcolo, which also read it directly.
std::int16_t cSchedaISA::CauseEsclusione() const { return static_cast<std::int16_t>(G().Field("CAUSEESCLUSIONE").Intero()); }
void cSchedaISA::CauseEsclusione(std::int16_t v) { G().Field("CAUSEESCLUSIONE").SetValue(v); }
bool cSchedaISA::NeedCalcolo() const { return G().Field("NEEDCALCOLO").Testo() == "1"; }
bool cSchedaISA::IsMultiattivita() const {
    try {
        return G().Field("FLAGMULTI").Testo() == "1";
    } catch (...) {
        return false;  // a sheet without the field has no multi-activity
    }
}
// The environment is read again at each call and a leading "1" wins over the record, even if it
// was set after Init stored its own answer in the field.
std::string cSchedaISA::Provenienza() const {
    auto v = suite::AmbienteLeggi("DATICONTABILIDASIM");
    if (v && !v->empty() && v->substr(0, 8)[0] == '1') return "S";
    return G().Field("STDRIPCOPIASIM").Testo();
}

// ---- lifecycle ---------------------------------------------------------------------------------

void cSchedaISA::CollegaGestori() {
    // Detaching first makes a repeated call harmless: no handler is ever attached twice by this
    // method.
    ScollegaGestori();
    struct Gestore {
        const char* chiave;
        void (cSchedaISA::*metodo)(Field&);
    };
    const Gestore gestori[] = {{"EC", &cSchedaISA::oRecordEC_FieldChange},
                               {"E", &cSchedaISA::oRecordE_FieldChange},
                               {"G", &cSchedaISA::oRecordG_FieldChange},
                               {"C", &cSchedaISA::oRecordC_FieldChange},
                               {"N", &cSchedaISA::oRecordN_FieldChange}};
    if (!m_RecordS) return;
    for (const auto& g : gestori) {
        auto r = m_RecordS->Condiviso(g.chiave);
        if (!r) continue;
        auto metodo = g.metodo;
        // The member pointer is copied into the lambda because the table is local and ends with
        // this call. The record is stored beside its token as a shared pointer, so the handler can
        // still be detached after the collection has let the record go.
        const std::size_t t = r->FieldChange.Collega([this, metodo](Field& f) { (this->*metodo)(f); });
        m_Gestori.emplace_back(r, t);
    }
}

void cSchedaISA::ScollegaGestori() {
    for (auto& [r, t] : m_Gestori) r->FieldChange.Scollega(t);
    m_Gestori.clear();
}

// Prepares an empty sheet and leaves it not loaded; CaricaScheda then fills it, using the year and
// work folder set here. The two unnamed arguments have no effect.
void cSchedaISA::Init(long Procedura, std::int16_t, std::int16_t Mese, std::string_view CodiceFiscale, std::int16_t) {
    m_AnnoArchivi = rilascio::AnnoImposta;
    m_KelLog = std::make_shared<suite::RegistroMessaggi>();
    if (m_bSchedaCaricata) {
        ClearAll();
        m_bSchedaCaricata = false;
    }
    m_Mese = Mese;
    m_Anno = rilascio::AnnoImposta;
    m_AnnoModello = rilascio::AnnoDichiarazione;
    m_CodiceFiscale = std::string(CodiceFiscale);
    m_QuadroImpresa = 0;
    m_NumeroElemento = -1;
    m_codiceAttivita.clear();
    m_CodiceIsa.clear();
    m_bGeneraleLetto = false;
    m_bNumeroAssegnato = false;
    m_bConversioneMancata = false;
    m_sAvvisoConversione.clear();

    // The work folder must be known and admitted to Pds before the descriptor is loaded from it
    // further down.
    m_CartellaLavoro = Cartella(m_ChildApp->PathProgramma(), "/WSTU/");
    m_CartellaDati = Cartella(m_ChildApp->PathDati(), "/STUDI/");
    // The sheet descriptors live in the program's work folder, outside the data root.
    if (auto lavoro = isa::PercorsoIsa(m_CartellaLavoro)) Pds::AmmettiCartella(*lavoro);
    m_Procedura = Procedura;

    // ClearAll ran only if a sheet was loaded. After an earlier Init alone, the old records still
    // have handlers, which must go before the collection is replaced.
    ScollegaGestori();
    m_RecordS = std::make_unique<CollezioneRecord>();
    m_Pds = std::make_unique<Pds>();
    auto file = isa::PercorsoIsa(m_CartellaLavoro + "StuIsa.x");
    if (file && m_Pds->Load(file->string())) {
        struct Voce {
            const char* chiave;
            int layout;
        };
        // The number is the layout's index in the descriptor: KEY, E and C share layout 0, while
        // G, N and EC have their own.
        const Voce voci[] = {{"KEY", 0}, {"G", 1}, {"E", 0}, {"C", 0}, {"EC", 3}, {"N", 2}};
        for (const auto& v : voci) {
            auto r = m_Pds->Record(v.layout);
            if (std::string_view(v.chiave) != "KEY") sbSvuotaRecord(*r);
            m_RecordS->Add(r, v.chiave);
        }
    }
    // Blanking the records must not count as a change by the user, so the flags are reset before
    // the handlers are attached.
    for (const char* k : Chiavi) m_RecordS->Item(k).setChanged(false);
    CollegaGestori();

    // A value that starts with "1" stores "S"; a missing or empty variable, or any other start,
    // stores "D".
    auto sim = suite::AmbienteLeggi("DATICONTABILIDASIM");
    const std::string v = sim ? sim->substr(0, 8) : "";
    G().Field("STDRIPCOPIASIM").SetValue(!v.empty() && v[0] == '1' ? "S" : "D");
}

// Replaces the current sheet with that of an ISA code. False covers several cases: an empty code,
// no business quadro, a sheet of the same code already loaded, and a layout without panels. A
// missing descriptor throws instead, after the old sheet has been cleared.
bool cSchedaISA::CaricaScheda(std::string_view codiceAttivita, std::string_view sCodiceScheda, long QuadroImpresa,
                              bool bCaricaLST) {
    const std::string codice(sCodiceScheda);
    const bool generale = codice == "STUDI";
    const std::string file = m_CartellaLavoro + (generale ? std::string("STUISA.x") : codice + ".x");
    if (codice.empty()) return false;
    // The code, quadro and activity are kept in members before ClearAll, which leaves them alone
    // while it drops the records.
    m_CodiceIsa = codice;
    if (QuadroImpresa == 0 && m_QuadroImpresa == 0) return false;
    m_QuadroImpresa = QuadroImpresa;
    m_codiceAttivita = std::string(codiceAttivita);
    // False here means that there was nothing to do: the loaded sheet stays as it is, with its
    // records and handlers.
    if (m_bSchedaCaricata && m_RecordS && m_RecordS->Esiste("G") &&
        scheda::Pulito(G().Field("STUCODSTUDIO").Testo()) == scheda::Pulito(codice))
        return false;

    // The guard lasts until the function ends, by return or by exception, so it spans the clearing
    // as well as the loading.
    GuardiaCaricamento guardia(*this);
    ClearAll();
    m_RecordS = std::make_unique<CollezioneRecord>();
    m_bGeneraleLetto = false;
    m_bConversioneMancata = false;
    m_Pds = fnCaricaRecordScheda(*m_RecordS, file);
    // Without the ISA code's descriptor the records cannot be made: the call ends with an error to
    // the caller that names the code, not with the missing general record's.
    if (!m_RecordS->Esiste("G"))
        throw Errore(ErroreTracciatoIsaMancante, "Il tracciato della scheda ISA " + codice +
                                                     " non è tra quelli del programma: la scheda non può essere compilata.");

    // Written before the layout is judged, so even a sheet that ends up not loaded carries its
    // code and activity.
    G().Field("STUCODSTUDIO").SetValue(codice);
    G().Field("STUCODATT").SetValue(m_codiceAttivita);
    fnDescrizioneAttivita();

    // When no layout is asked for, or for the general sheet "STUDI", the records alone are enough
    // and m_LST stays null.
    bool caricata = true;
    if (bCaricaLST && !generale) {
        m_LST = std::make_unique<LayoutIsa>();
        m_LST->Load(m_Anno, codice, codice, QuadroImpresa, 0, 0);
        caricata = m_LST->Pannelli().Count() >= 1 && m_Pds;
        // These are the codes that have RF sources in the prospect catalogue. For them F0100203,
        // the field that ProspF0201 is carried into, is enabled and BUTTONF02 is disabled and
        // hidden, except for the G40U codes. A panel or field missing from the layout is passed
        // over.
        const bool quadroRF = QuadroImpresa == 2 || QuadroImpresa == 5 || QuadroImpresa == 7 || QuadroImpresa == 9;
        if (caricata && quadroRF && codice.find("G40U") == std::string::npos) {
            if (PannelloIsa* f01 = m_LST->Pannelli().Trova("F01")) {
                if (CampoIsa* c = f01->Campi.Trova("F0100203")) c->Abilitato = true;
                if (CampoIsa* b = f01->Campi.Trova("BUTTONF02")) {
                    b->Abilitato = false;
                    b->Visibile = false;
                }
            }
        }
    }
    // Set before the steps below, because TipoReddito answers 0 as long as the flag is false.
    m_bSchedaCaricata = caricata;

    if (caricata) {
        Record& g = G();
        // These two get "N" only when blank, so a stored state survives the load. STUADEGUATA and
        // STDONLYEC, further down, go back to "0" at every load.
        for (const char* s : {"STUSTAMPATO", "STUDEFINITIVO"})
            if (scheda::Pulito(g.Field(s).Testo()).empty()) g.Field(s).SetValue("N");
        g.Field("STUMODDICH").SetValue(QuadroImpresa);
        g.Field("STUCODSTUDIO").SetValue(codice);
        g.Field("STUCODATT").SetValue(m_codiceAttivita);
        g.Field("STUANNOAPPROVAZ").SetValue(ModStudi::fnAnnoApprovazioneISA(m_codiceAttivita, codice, m_Anno));
        TipoPrecompilato(tpNonPresente);
        // A load without a layout object has no income type to give.
        if (ModStudi::fnTipoReddito(&g) == 0 && m_LST) g.Field("STDTIPOREDDITO").SetValue(scheda::Intero(m_LST->TipoReddito()));
        g.Field("STUADEGUATA").SetValue("0");
        g.Field("STDONLYEC").SetValue("0");
        if (g.Field("STUINICESSATTIV").IsEmpty()) g.Field("STUINICESSATTIV").SetValue("0");
        // Must come after STUMODDICH is written, since several prospect types choose their source
        // column by that field; the declarant's names depend on it too.
        sbCreaProspetti();
        sbCaricaAnagraficaDichiarante();
        QuadroImpresaFieldChanged(QuadroImpresa, nullptr, "");
        CaricataScheda(codice);
        if (!generale) sbApplicaPrecompilato();
    }
    // Attached last, so the defaults written above do not pass through these handlers, and
    // attached also when the result is false.
    CollegaGestori();
    return caricata;
}

// Reads the declarant from the master record by the tax code in KEY and stores the names in "G".
// The first name field serves two purposes: for codes up to 3 it is a surname, above that a
// business name. With code 2 STDCOGNOME and STDNOME are filled; with code 5 only STDRAGSOC.
void cSchedaISA::sbCaricaAnagraficaDichiarante() {
    // The result of the read is not tested. The buffer starts as spaces at full record length, so
    // the fixed positions can be cut out even if nothing was written, and the names are then
    // blank.
    std::string b(unica::LunghezzaRecord, ' ');
    const std::string cf = m_RecordS->Item("KEY").Field("STUCODFISC").Testo();
    fnLeggiUnicaxKeyW32(-1, cf.c_str(), nullptr, nullptr, b.data(), 1, b.size());
    const std::string primo = scheda::Maiuscolo(b.substr(unica::AUCOGNO, unica::LarCognome));
    const std::string secondo = scheda::Maiuscolo(b.substr(unica::AUNOME, unica::LarNome));
    Record& g = G();
    if (g.Field("STUMODDICH").Intero() <= 3) {
        g.Field("STDCOGNOME").SetValue(primo);
        g.Field("STDNOME").SetValue(secondo);
        g.Field("STDRAGSOC").SetValue("");
    } else {
        // The unused fields are emptied because CognomeDichiarante prefers any business name it
        // finds; one left over would hide the surname.
        g.Field("STDRAGSOC").SetValue(primo);
        g.Field("STDCOGNOME").SetValue("");
        g.Field("STDNOME").SetValue("");
    }
}

// Drops what belongs to the loaded sheet but keeps the year, codes, folders and log object, which
// CaricaScheda and Init rely on. Each pointer is tested or simply reset, so it may be called twice
// or before Init.
void cSchedaISA::ClearAll() {
    m_BufferC.clear();
    m_BufferG.clear();
    m_BufferE.clear();
    m_BufferEC.clear();
    m_BufferN.clear();
    // Must precede the removal of the records, so that no handler runs while the sheet is half
    // cleared.
    ScollegaGestori();
    if (m_RecordS)
        while (m_RecordS->Count() > 0) m_RecordS->RemovePrimo();
    m_RecordS.reset();
    m_LST.reset();
    m_Pds.reset();
    m_bSchedaCaricata = false;
    // Prospect rows share ownership of their records, so a record used by a row lives on until
    // this point.
    m_Prospetti.Clear();
    if (m_KelLog) m_KelLog->Clear();
}

// The event comes last and with an empty code, so its listeners find the sheet already cleared.
// The log is released here too, and only Init makes a new one in this code.
void cSchedaISA::Termina() {
    ClearAll();
    m_KelLog.reset();
    m_LST.reset();
    CaricataScheda(std::string());
}
