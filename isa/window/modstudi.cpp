// The helper module: its library-wide state, the declarant archives and the return.
#include "isa/window/modstudi.h"

#include <cctype>
#include <cmath>

#include "base/release.h"
#include "isa/engine/isaservices.h"
#include "isa/testi.h"
#include "isa/testo.h"
#include "isa/window/quadro_upre_vc.h"
#include "kel32/kel32.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"

namespace ModStudi {

std::string m_sArchivioDichiaranti;
// Changes together with m_sArchivioDichiaranti, and is needed beside it because types "6" and "7"
// share one archive.
std::string m_sTipoArchivio;
std::string m_sBufferDichiarante;
std::shared_ptr<ChildApp> m_oChildApp;
std::string m_sCodiceFiscaleCAF;
std::int16_t m_nAnnoStudi = 0;
std::int16_t m_nAnnoArchivio = 0;
std::shared_ptr<cISAServices> m_oISAServices;
std::int16_t m_nMeseSimulazione = 0;
std::int16_t m_nAnnoSimulazione = 0;
long m_lColoreScuro = 0, m_lColoreChiaro = 0, m_lColoreBase = 0, m_lColoreSfondo = 0;
std::string g_sTitoloISA;
bool g_bAdeguamentoInCorso = false;

namespace {

constexpr int LunghezzaBufferDichiarante = 2048;
constexpr const char* ArchivioBase = "\\usr\\base\\unica";
constexpr const char* ArchivioAnag4 = "\\usr\\diz4\\anag4";
constexpr const char* ArchivioAnag5 = "\\usr\\red5\\anag5";
constexpr const char* ArchivioAnag6 = "\\usr\\red6\\anag6";

// One procedure: the codes that select it, in upper case and null where unused, with its archive
// and type.
struct ArchivioProcedura {
    const char* codici[4];
    const char* archivio;
    const char* tipo;
};
const ArchivioProcedura kArchiviProcedura[] = {
    {.codici = {"STU", "0"}, .archivio = ArchivioBase, .tipo = "0"},
    {.codici = {"740", "QOV", "4"}, .archivio = ArchivioAnag4, .tipo = "4"},
    {.codici = {"750", "USP", "5"}, .archivio = ArchivioAnag5, .tipo = "5"},
    {.codici = {"760", "USC", "6"}, .archivio = ArchivioAnag6, .tipo = "6"},
    {.codici = {"760B", "UENC", "76B", "7"}, .archivio = ArchivioAnag6, .tipo = "7"},
};

using isa::Maiuscolo;

// Whether the declarant has a record "A" + tax code in the frontispiece descriptor's archive.
// The descriptor that does not load counts as no frontispiece; `d6tiso` receives D6TISO.
bool HaFrontespizio(const char* descrittore, std::string_view cf, std::string* d6tiso = nullptr) {
    Pds p;
    if (!p.Load(descrittore) || p.Handle(0) < 0) return false;
    auto r = p.Record(0);
    // The key buffer is as long as the archive's record and blank-filled; a tax code that would
    // not fit after the "A" is cut.
    std::string chiave(static_cast<size_t>(isam::LunghezzaRecord(p.Handle(0))), ' ');
    chiave.replace(0, 1, "A");
    chiave.replace(1, std::min<size_t>(cf.size(), chiave.size() - 1), cf.substr(0, chiave.size() - 1));
    r->setBuffer(chiave);
    const int stato = r->Reposition(false);
    const bool presente = stato == 0 || (stato == -2 && r->Iserrno() == records::ErrNonTrovato);
    // The field is looked up first because only some descriptors may have it; without it the
    // caller's text stays as it was.
    if (presente && d6tiso && fnEsisteCampo(r.get(), "D6TISO")) *d6tiso = r->Field("D6TISO").Testo();
    p.Chiudi();
    return presente;
}

// VB's Val: the leading number of a text, "." as decimal point; 0 when there is none.
double ValIniziale(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    // Blanks inside the number are skipped and a second point ends it: "1 234.5x" gives 1234.5 and
    // "1.2.3" gives 1.2.
    std::string n;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) n.push_back(s[i++]);
    bool punto = false;
    for (; i < s.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(s[i]))) n.push_back(s[i]);
        else if (s[i] == '.' && !punto) {
            punto = true;
            n.push_back('.');
        } else if (s[i] != ' ') {
            break;
        }
    }
    if (n.empty() || n == "+" || n == "-" || n == ".") return 0;
    return std::strtod(n.c_str(), nullptr);
}

}  // namespace

double ValTesto(std::string_view s) { return ValIniziale(s); }

void sbImpostaArchivioDichiaranti(std::string_view codice) {
    const std::string c = Maiuscolo(codice);
    for (const auto& a : kArchiviProcedura)
        for (const char* k : a.codici)
            if (k && c == k) {
                // The first match ends the search. With no match neither variable is touched, so
                // the earlier choice stays in force.
                m_sArchivioDichiaranti = a.archivio;
                m_sTipoArchivio = a.tipo;
                return;
            }
}

// The type picks the archive; an empty type or "0" takes the one set by
// sbImpostaArchivioDichiaranti, which must therefore have run before. Until then that name is
// empty, nothing is opened and the reading ends with the error message.
bool fnLeggiDichiarante(std::string_view codice, std::string_view tipoIn) {
    const std::string tipo = Maiuscolo(tipoIn);
    std::string archivio;
    if (tipo == "QOV" || tipo == "4") archivio = ArchivioAnag4;
    else if (tipo == "USP" || tipo == "5") archivio = ArchivioAnag5;
    else if (tipo == "USC" || tipo == "6" || tipo == "ENC" || tipo == "7") archivio = ArchivioAnag6;
    else if (tipo.empty() || tipo == "0") archivio = m_sArchivioDichiaranti;
    else return false;

    const bool base = tipo.empty() || tipo == "0";
    bool trovato = false;
    FileIsam f;
    if (!archivio.empty() && f.Open(archivio, 1, 1) && (!base || f.SetKey(1))) {
        std::string chiave(LunghezzaBufferDichiarante, ' ');
        // The base archive has two blanks between the "A" and the code, the others none: code "X1"
        // is sought as "A  X1" or as "AX1".
        const std::string k = (base ? std::string("A  ") : std::string("A")) + std::string(codice);
        chiave.replace(0, std::min(k.size(), chiave.size()), k.substr(0, chiave.size()));
        Record r;
        r.fdArchivio(f.Handle());
        r.setBuffer(chiave);
        if (r.Reposition(false) == 0) {
            // Written only when the record is found: after a failure the buffer still holds the
            // declarant read before, so callers must check the result. The resize gives it the
            // same length whatever the archive's record size.
            m_sBufferDichiarante = r.buffer();
            m_sBufferDichiarante.resize(LunghezzaBufferDichiarante, ' ');
            trovato = true;
        }
    }
    f.Close();
    // Also shown when the archive itself could not be opened.
    if (!trovato) suite::MostraMessaggio(testi::ErroreRicercaDichiarante);
    return trovato;
}

// The frontispieces are tried in the order 4, 5, 6 and the first one present decides, so a
// declarant with several gets the earliest. In the last one D6TISO separates "C" from "E"; any
// other value gives "".
std::string fnProceduraDichiarante(std::string_view codiceFiscale) {
    if (HaFrontespizio("rd4dic03", codiceFiscale)) return "QOV";
    if (HaFrontespizio("rd5dic02", codiceFiscale)) return "USP";
    std::string tiso;
    if (HaFrontespizio("rd6dic02", codiceFiscale, &tiso)) {
        if (tiso == "C") return "USC";
        if (tiso == "E") return "ENC";
    }
    return "";
}

bool fnDichiarazioneChiusa(Dichiarazione* dichiarazione, int procedura) {
    // Procedures 6 and 7 share the same field.
    const char* campo = procedura == 4 ? "D4DICHCOMPL"
                        : procedura == 5 ? "D5DICHCOMPL"
                        : (procedura == 6 || procedura == 7) ? "D6DICHCOMPL"
                                                               : nullptr;
    if (!campo || !dichiarazione) return false;
    auto g = dichiarazione->RecordGenerale();
    if (!fnEsisteCampo(g.get(), campo)) return false;
    return g->Field(campo).Testo() == "X";
}

std::int16_t fnTipoReddito(Record* record) {
    if (!fnEsisteCampo(record, "STDTIPOREDDITO")) return -1;
    // A half is rounded to the even neighbour in the default rounding mode: "2.5" gives 2 and
    // "3.5" gives 4. A text without a number gives 0, not -1.
    const double v = std::nearbyint(ValIniziale(record->Field("STDTIPOREDDITO").Testo()));
    // Checked before the cast, since a double outside the 16-bit range cannot be converted
    // meaningfully.
    if (v < -32768 || v > 32767) return -1;
    return static_cast<std::int16_t>(v);
}

std::int16_t fnAnnoPersonalizzazione(std::string_view cifraIn, std::string& buffer) {
    const std::string cifra = Maiuscolo(cifraIn);
    std::string studio(128, ' ');
    if (cifra == "0") {
        if (!fnLeggiStudioBase(studio)) return 0;
    } else {
        // The digit becomes a procedure code: "4" gives "740" and "5" gives "750", while "7"
        // stands for "760B" and needs its own case.
        const std::string chiave = cifra == "7" ? std::string("760B") : "7" + cifra + "0";
        RedLeggiStudioW32(chiave.c_str(), studio.data(), 1, studio.size());
    }
    // The buffer is also an input: a caller that does not want the office record passes the text
    // "NOBUFFERSTUDIO", and any other content is replaced.
    if (buffer != "NOBUFFERSTUDIO") buffer = studio;
    // 1-based places of the customisation year in the office record, by procedure digit.
    int posizione = 0;
    if (cifra == "3") posizione = 100;
    else if (cifra == "4") posizione = 98;
    else if (cifra == "5") posizione = 82;
    else if (cifra == "6" || cifra == "7") posizione = 96;
    constexpr int PosizioneUndiciPollici = 45;
    // This comes before the return for an unknown position, so the setting is updated for digit
    // "0" as well, once the base office record has been read.
    if (studio.size() >= static_cast<size_t>(PosizioneUndiciPollici))
        SetUndiciPollici(studio[PosizioneUndiciPollici - 1] == 'N');
    // The year takes two bytes, so the record must reach one character past its position. For
    // digit "4", position 98 means offsets 97 and 98.
    if (posizione == 0 || studio.size() < static_cast<size_t>(posizione + 1)) return 0;
    const int anno = ldint(studio.data() + posizione - 1);
    return static_cast<std::int16_t>(anno > 2050 ? 0 : anno);
}

bool fnLeggiStudioBase(std::string& buffer) {
    Pds p;
    if (!p.Load("stumain")) return false;
    FileIsam f;
    bool letto = false;
    if (f.Open("\\usr\\base\\studio", 1, 1)) {
        // The record supplies only the layout; its archive is replaced by the file opened here,
        // which must stay open until the read is done.
        auto r = p.Record(2);
        r->fdArchivio(f.Handle());
        if (fnEsisteCampo(r.get(), "STUSTTREC")) {
            // The key of the office record. The buffer is written only if that record is found, so
            // on failure the caller keeps its own content.
            r->Field("STUSTTREC").SetValue("stud");
            if (r->Reposition(false) == 0) {
                buffer = r->buffer();
                letto = true;
            }
        }
    }
    f.Close();
    return letto;
}

void sbImpostaCodiceFiscaleCAF(std::string_view stProcedura, std::string_view codiceFiscale) {
    // Must come first: the test on m_sTipoArchivio below relies on the type this call selects.
    sbImpostaArchivioDichiaranti(stProcedura);
    // Blank before each declarant: a declarant of the base archive, or one whose frontispiece is
    // missing, must not carry the previous declarant's CAF into its telematic lines.
    m_sCodiceFiscaleCAF = std::string(16, ' ');
    if (m_sTipoArchivio == "0") return;
    cQuadro_UPRE_VC frontespizio;
    // When the frontispiece cannot be read, the sixteen blanks set above remain.
    if (frontespizio.Leggi(codiceFiscale)) m_sCodiceFiscaleCAF = frontespizio.CodiceFiscaleCAF();
}

}  // namespace ModStudi
