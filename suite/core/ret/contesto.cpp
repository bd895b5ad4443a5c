#include "ret/contesto.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <string_view>

#include "base/release.h"
#include "kel32/kel32.h"
#include "ret/contesto_730.h"
#include "ret/dichiarazione.h"

namespace {

std::array<char, strdich::Lunghezza> g_dich{};
std::map<std::string, std::unique_ptr<std::array<char, strproc::Lunghezza>>> g_proc;
std::array<char, strquadro::Lunghezza> g_enum{};
char g_flagUsoCrediti = 'X';
int g_flagStudio = 0;
std::array<char, 7> g_maggiorazione{};
int g_modalita = 0;
contesto::Dati730 g_dati730;

// An open declarant on the current return, or nullptr.
Dichiarazione* ConDichiarante() {
    Dichiarazione* d = Dichiarazione::Corrente();
    return d && d->DichiaranteAperto() ? d : nullptr;
}

void Testo(char* dst, int larghezza, std::string_view s) {
    std::memset(dst, ' ', static_cast<size_t>(larghezza));
    std::memcpy(dst, s.data(), std::min<size_t>(s.size(), static_cast<size_t>(larghezza)));
}

// NUL-terminated within `larghezza` bytes (cut to larghezza - 1).
void TestoC(char* dst, int larghezza, std::string_view s) {
    std::memset(dst, 0, static_cast<size_t>(larghezza));
    std::memcpy(dst, s.data(), std::min<size_t>(s.size(), static_cast<size_t>(larghezza - 1)));
}

// Into a caller's buffer of unknown size: only the text and its NUL are written.
void CopiaC(char* dst, int massimo, std::string_view s) {
    size_t n = std::min<size_t>(s.size(), static_cast<size_t>(massimo - 1));
    std::memcpy(dst, s.data(), n);
    dst[n] = '\0';
}

void Intero4(char* dst, long v) { stlong(v, dst); }

// A key given by a library: up to its NUL, at most `massimo` characters, trailing blanks off.
std::string Chiave(const char* p, size_t massimo) {
    if (!p) return {};
    size_t n = 0;
    while (n < massimo && p[n] != '\0') ++n;
    std::string s(p, n);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string ProceduraCorrente(Dichiarazione& d) {
    if (!d.ProceduraSelezionata().empty()) return d.ProceduraSelezionata();
    if (!d.QuadroAttivo().empty())
        if (auto* q = d.TrovaQuadro(d.QuadroAttivo())) return q->KeyProcedura();
    if (auto* p = d.Procedure(1)) return p->Chiave();
    return {};
}

// A part of a structure that a fill writes: cleared first, or laid whole by the fill itself.
struct Parte {
    int inizio;
    int fine;
    bool posata = false;
};
// What a fill finds before it writes its parts: every byte of the structure outside them zero, as
// on the first fill. A library may have written anywhere through the pointer it keeps, so the
// bytes between the parts are cleared again, but only where they are not zero already (they
// almost always are: they make most of the structure). The parts, in order of offset.
void Prepara(char* s, int lunghezza, std::initializer_list<Parte> parti) {
    static const std::array<char, strproc::Lunghezza> kZeri{};
    static_assert(strproc::Lunghezza >= strdich::Lunghezza);
    const auto ripulisci = [s](int da, int a) {
        const auto n = static_cast<size_t>(a - da);
        if (n > 0 && std::memcmp(s + da, kZeri.data(), n) != 0) std::memset(s + da, 0, n);
    };
    int da = 0;
    for (const Parte& p : parti) {
        ripulisci(da, p.inizio);
        if (!p.posata) std::memset(s + p.inizio, 0, static_cast<size_t>(p.fine - p.inizio));
        da = p.fine;
    }
    ripulisci(da, lunghezza);
}

// The office options' places in the office record, found by name once for the record and its
// layout: every computation fills the return structure, and the names would be looked up again
// each time. Kept while the return keeps that very record (its loading makes a new one) with that
// layout and as many fields (a field added in code could be the one named).
struct CampiStudio {
    std::weak_ptr<const Record> record;
    const LayoutDescrittore* layout = nullptr;
    int campi = -1;
    int usoCrediti = -1;     // REDCOMPCREDACC, -1 when the record has none
    int maggiorazione = -1;  // REDPERCMAGG740
    ::Field* Campo(Record& st, int i) const { return i < 0 ? nullptr : &st.Fields().Item(i); }
};

int IndiceCampo(Record& st, std::string_view nome) {
    ::Fields& campi = st.Fields();
    if (::Field* f = campi.Trova(nome))
        for (int i = 0; i < campi.Count(); ++i)
            if (&campi.Item(i) == f) return i;
    return -1;
}

const CampiStudio& CampiDelloStudio(const std::shared_ptr<Record>& st) {
    static CampiStudio c;
    const bool stesso = !c.record.owner_before(st) && !st.owner_before(c.record) && !c.record.expired();
    if (!stesso || c.layout != st->Layout() || c.campi != st->Fields().Count()) {
        c.record = st;
        c.layout = st->Layout();
        c.campi = st->Fields().Count();
        c.usoCrediti = IndiceCampo(*st, "REDCOMPCREDACC");
        c.maggiorazione = IndiceCampo(*st, "REDPERCMAGG740");
    }
    return c;
}

void RiempiDichiarazione() {
    char* s = g_dich.data();
    Prepara(s, strdich::Lunghezza,
            {{strdich::CodiceModello, strdich::Nome + 25},
             {strdich::BloccoDichiarante, strdich::BloccoDichiarante + strdich::LunghezzaBloccoDichiarante},
             {strdich::CodiceFiscaleAlternativo, strdich::FlagCodiceFiscaleAlternativo + 1},
             {strdich::FlagUsoCrediti, strdich::PercentualeMaggiorazione + 7}});
    Testo(s + strdich::CodiceFiscale, 16, "");
    Testo(s + strdich::Cognome, 40, "");
    Testo(s + strdich::Nome, 25, "");
    Testo(s + strdich::BloccoDichiarante, strdich::LunghezzaBloccoDichiarante, "");
    Testo(s + strdich::CodiceFiscaleAlternativo, 16, "");
    s[strdich::FlagCodiceFiscaleAlternativo] = ' ';
    s[strdich::FlagUsoCrediti] = g_flagUsoCrediti;
    Intero4(s + strdich::AnnoImposta, rilascio::AnnoImposta);
    Intero4(s + strdich::FlagStudio, g_flagStudio);
    std::memcpy(s + strdich::PercentualeMaggiorazione, g_maggiorazione.data(), 7);

    Dichiarazione* d = Dichiarazione::Corrente();
    if (!d || !d->Aperta()) return;
    // The office options, where office record 0 holds them.
    if (auto st = d->RecordStudio(0)) {
        const CampiStudio& campi = CampiDelloStudio(st);
        if (::Field* f = campi.Campo(*st, campi.usoCrediti); f && !f->IsEmpty()) {
            std::string v = f->Testo();
            s[strdich::FlagUsoCrediti] = (v == "X" || v == "S") ? 'X' : ' ';
        }
        if (::Field* f = campi.Campo(*st, campi.maggiorazione);
            f && f->Tipo() == 5 && f->Length() == 7 && !f->IsEmpty()) {
            Intero4(s + strdich::FlagStudio, 1);
            std::memcpy(s + strdich::PercentualeMaggiorazione, st->buffer().data() + f->Start(), 7);
        }
    }
    TestoC(s + strdich::CodiceModello, strdich::LunghezzaCodiceModello, d->Chiave());
    TestoC(s + strdich::ChiaveProcedura, strdich::LunghezzaChiaveProcedura, ProceduraCorrente(*d));
    if (!d->DichiaranteAperto()) return;

    long azienda = d->Dichiarante().CodiceAzienda();
    const std::string& cf = d->Dichiarante().CodiceFiscale();
    // Read in place from the general record, which stays held until the fill ends.
    const std::shared_ptr<Record> g = d->RecordGenerale();
    std::string_view cognome, nome;
    if (g && g->buffer().size() >= 84) {
        const std::string_view b = g->buffer();
        cognome = b.substr(strproc::G_Cognome, 40);
        nome = b.substr(strproc::G_Nome, 25);
    }
    Intero4(s + strdich::InteroChiave, 0);
    Testo(s + strdich::CodiceFiscale, 16, cf);
    Testo(s + strdich::Cognome, 40, cognome);
    Testo(s + strdich::Nome, 25, nome);
    char* b = s + strdich::BloccoDichiarante;
    b[strdich::BloccoTipo] = 'A';
    stint(static_cast<int>(azienda), b + strdich::BloccoCodiceAzienda);
    Testo(b + strdich::BloccoCodiceFiscale, 16, cf);
    Testo(b + strdich::BloccoCognome, 40, cognome);
    Testo(b + strdich::BloccoNome, 25, nome);
}

char* StrutturaProcedura(const std::string& chiave) {
    auto& p = g_proc[chiave];
    if (!p) p = std::make_unique<std::array<char, strproc::Lunghezza>>();
    return p->data();
}

// Fills `s`, the structure of procedure `chiave`; true when the return has it and a declarant is
// open.
bool RiempiProcedura(const std::string& chiave, char* s) {
    // The declarant's record is blank wherever the procedure's record does not fill it.
    char* rec = s + strproc::RecordDichiarante;
    const auto bianco = [rec](size_t da) { std::memset(rec + da, ' ', strproc::LunghezzaRecordDichiarante - da); };
    Prepara(s, strproc::Lunghezza,
            {{strproc::Chiave, strproc::Dich730CodiceFiscale2 + 16},
             {strproc::PresenzaRecord, strproc::PresenzaRecord + 4},
             {strproc::RecordDichiarante, strproc::RecordDichiarante + strproc::LunghezzaRecordDichiarante, true}});
    TestoC(s + strproc::Chiave, strproc::LunghezzaChiave, chiave);
    Testo(s + strproc::Dich730CodiceFiscale2, 16, "");
    Testo(s + strproc::Con730CodiceFiscale, 16, "");
    Dichiarazione* d = ConDichiarante();
    if (!d) {
        bianco(0);
        return false;
    }
    if (chiave == "730_DICH") {
        Intero4(s + strproc::Dich730SecondoDichiarante, g_dati730.secondoDichiarante);
        Testo(s + strproc::Dich730CodiceFiscale2, 16, g_dati730.codiceFiscale2);
    } else if (chiave == "730_CON") {
        Testo(s + strproc::Con730CodiceFiscale, 16, g_dati730.codiceConiuge);
    }
    ProceduraDichiarazione* p = d->Procedure(chiave);
    if (!p) {
        bianco(0);
        return false;
    }
    std::shared_ptr<Record> r = p->RecordProcedura();
    if (!r) r = d->RecordGenerale();
    size_t copiati = 0;
    if (r) {
        const std::string& b = r->buffer();
        copiati = std::min<size_t>(b.size(), strproc::LunghezzaRecordDichiarante);
        std::memcpy(rec, b.data(), copiati);
        Intero4(s + strproc::PresenzaRecord, 1);
    }
    bianco(copiati);
    return true;
}

void RiempiQuadro(DescrittoreQuadro& q, char* s) {
    std::memset(s, 0, strquadro::Lunghezza);
    TestoC(s + strquadro::Chiave, 32, q.Chiave());
    TestoC(s + strquadro::ChiavePadre, 32, q.Keypadre());
    TestoC(s + strquadro::ChiaveProcedura, 20, q.KeyProcedura());
    TestoC(s + strquadro::Descrittore, 32, q.NomeDescrittore());
    TestoC(s + strquadro::DefinizioneChiave, 32, q.DefinizioneChiave());
    TestoC(s + strquadro::Vista, 32, q.Vista());
    Intero4(s + strquadro::Layout, q.LayoutPrimoRecord());
    Intero4(s + strquadro::Archivio, q.Definizione().haArchivio ? q.ArchivioRecord() : -1);
    TestoC(s + strquadro::DescrizioneBreve, 60, q.DescrizioneBreve());
    TestoC(s + strquadro::Descrizione, 200, q.Descrizione());
    const StatoQuadro& st = q.Stato();
    int32_t w = 0;
    if (st.Compilato()) w |= strquadro::BitCompilato;
    if (st.CompilatoOriginale()) w |= strquadro::BitCompilatoOriginale;
    if (st.Stampato()) w |= strquadro::BitStampato;
    if (st.Confermato()) w |= strquadro::BitConfermato;
    if (st.Escluso()) w |= strquadro::BitEscluso;
    if (st.FlagAusiliario()) w |= strquadro::BitAusiliario;
    if (st.Definitivo()) w |= strquadro::BitDefinitivo;
    if (!st.Abilitato()) w |= strquadro::BitNonAbilitato;
    Intero4(s + strquadro::StatoQuadro, w);
}

DescrittoreQuadro* QuadroDi(const char* chiave) {
    Dichiarazione* d = ConDichiarante();
    if (!d) return nullptr;
    std::string k = Chiave(chiave, strquadro::LunghezzaChiave);
    if (k.empty()) return nullptr;
    if (DescrittoreQuadro* q = d->TrovaQuadro(k)) return q;
    // A key without the model ("CC") names the quadro of the open return's model ("740_CC").
    return k.find('_') == std::string::npos ? d->TrovaQuadro(d->Chiave() + "_" + k) : nullptr;
}

}  // namespace

namespace contesto {

void ImpostaFlagUsoCrediti(char flag) { g_flagUsoCrediti = flag; }

void ImpostaStudio(int flag, const char* percentuale) {
    g_flagStudio = flag;
    if (percentuale)
        std::memcpy(g_maggiorazione.data(), percentuale, 7);
    else
        g_maggiorazione.fill(0);
}

int Modalita() { return g_modalita; }

void Aggiorna() {
    RiempiDichiarazione();
    for (auto& [k, v] : g_proc) RiempiProcedura(k, v->data());
}

void ImpostaDati730(const Dati730& dati) { g_dati730 = dati; }
void AzzeraDati730() { g_dati730 = Dati730{}; }

}  // namespace contesto

int WGetStructDichiarazione(char** lp) {
    RiempiDichiarazione();
    if (lp) *lp = g_dich.data();
    return ConDichiarante() ? 0 : -1;
}

char* WGetStructDichiarazione() {
    WGetStructDichiarazione(nullptr);
    return g_dich.data();
}

int WGetStructProcedura(char* chiaveProcedura, char** lp, char** lpDati) {
    std::string k = Chiave(chiaveProcedura, strproc::LunghezzaChiave);
    if (k.empty()) {
        if (Dichiarazione* d = Dichiarazione::Corrente(); d && d->Aperta()) k = ProceduraCorrente(*d);
        if (chiaveProcedura) CopiaC(chiaveProcedura, strproc::LunghezzaChiave + 1, k);
    }
    char* s = StrutturaProcedura(k);
    bool ok = RiempiProcedura(k, s);
    if (lp) *lp = s;
    if (lpDati) *lpDati = s + strproc::RecordDichiarante;
    return ok ? 0 : -1;
}

int WGetStructProcedura(char* chiaveProcedura, char** lp) {
    return WGetStructProcedura(chiaveProcedura, lp, nullptr);
}

int WGetQuadroAttivo(char* nome) {
    Dichiarazione* d = Dichiarazione::Corrente();
    std::string k = d ? d->QuadroAttivo() : std::string();
    if (nome) CopiaC(nome, 100, k);
    return k.empty() ? 0 : 1;
}

int WGetQuadro(const char* nome, char* descrittore) {
    Dichiarazione* d = Dichiarazione::Corrente();
    if (!d || !d->Aperta() || !descrittore) return 0;
    std::string k = Chiave(nome, 100);
    DescrittoreQuadro* q = k.empty() ? nullptr : d->TrovaQuadro(k);
    if (!q) return 0;
    RiempiQuadro(*q, descrittore);
    return 1;
}

int WSetModalita(int modo) {
    g_modalita = modo;
    return 0;
}

int WIsCompilato(const char* chiave) {
    DescrittoreQuadro* q = QuadroDi(chiave);
    return q && q->Stato().Compilato() ? 1 : 0;
}

int WIsDefinitivo(const char* chiave) {
    DescrittoreQuadro* q = QuadroDi(chiave);
    return q && q->Stato().Definitivo() ? 1 : 0;
}

int WAggiornaFlag(const char* chiave, int valore) {
    DescrittoreQuadro* q = QuadroDi(chiave);
    if (!q) return -1;
    Dichiarazione* d = ConDichiarante();
    std::string k = q->Chiave();
    long r = 0;
    if (valore < 0) {
        d->AggiornaStatoQuadro(k, true, true, r);
    } else {
        if (!d->ImpostaCompilato(k, valore ? 1 : 0)) return -1;
        d->AggiornaStatoQuadro(k, false, true, r);
    }
    return r == 0 ? 0 : -1;
}

int WDisattivaQuadro(const char* chiave) {
    DescrittoreQuadro* q = QuadroDi(chiave);
    if (!q) return -1;
    if (!ConDichiarante()->DisattivaQuadro(q->Chiave())) return -1;
    // To be confirmed again means no longer definitive: the patches test both.
    q->Stato().Definitivo(false);
    return 0;
}

int WAggiornaDichiarante() {
    Dichiarazione* d = ConDichiarante();
    if (!d) return -1;
    int esito = 0;
    d->AggiornaDichiarante(esito);
    contesto::Aggiorna();
    return esito == 0 ? 0 : -1;
}

int WApriDichiarante(const char* codiceFiscale, long codiceAzienda) {
    Dichiarazione* d = Dichiarazione::Corrente();
    std::string cf = Chiave(codiceFiscale, 16);
    if (!d || !d->Aperta() || cf.empty()) return 0;
    d->Dichiarante().CodiceFiscale(cf);
    d->Dichiarante().CodiceAzienda(codiceAzienda);
    long azienda = codiceAzienda;
    bool ok = d->ApriDichiarante(cf, azienda);
    contesto::Aggiorna();
    return ok ? 1 : 0;
}

int WChiudiDichiarante() {
    Dichiarazione* d = Dichiarazione::Corrente();
    if (!d) return -1;
    d->Chiudi();
    // Closed as the shell closes one: no declarant stays named on the return, so a library that
    // walked declarants leaves the frame with none open rather than with the last one walked.
    d->Dichiarante().CodiceFiscale("");
    d->Dichiarante().CodiceAzienda(0);
    contesto::Aggiorna();
    return 0;
}

int WStartEnumQuadri(const char* procedura, CallbackEnumQuadri callback, intptr_t dato) {
    Dichiarazione* d = ConDichiarante();
    if (!d) return -1;
    ProceduraDichiarazione* p = d->Procedure(Chiave(procedura, strproc::LunghezzaChiave));
    if (!p) return -1;
    // A copy of the list: the callback may change states (WAggiornaFlag) while we walk.
    std::vector<DescrittoreQuadro*> quadri = p->Quadri();
    int n = 0;
    for (DescrittoreQuadro* q : quadri) {
        RiempiQuadro(*q, g_enum.data());
        ++n;
        if (callback && callback(g_enum.data(), dato) != 0) break;
    }
    return n;
}

int WMemorizzaStatoQuadri(const char* procedura) {
    Dichiarazione* d = ConDichiarante();
    if (!d) return -1;
    return d->MemorizzaStatoQuadri(Chiave(procedura, strproc::LunghezzaChiave)) ? 0 : -1;
}

int WAggiornaStudio() {
    Dichiarazione* d = Dichiarazione::Corrente();
    if (!d || !d->Aperta()) return -1;
    d->AggiornaStudio();
    return 0;
}
