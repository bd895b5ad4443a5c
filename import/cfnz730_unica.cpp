// The shared register "\base\unica" filled from the subjects a 730 return names.
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/errore.h"
#include "import/cfnz730.h"
#include "import/cfnz730_interno.h"
#include "import/oneri_interno.h"
#include "isam/isam.h"
#include "records/records.h"
#include "services/servizi730.h"
#include "telem/kelredgesttelem.h"

namespace cfnz730 {

namespace {

constexpr const char* ArchivioUnica = "\\base\\unica";
constexpr int LayoutUnica = 0;
// Read keys of the register in this system's descriptor: "A" + tax code to use in place of the
// key's (AUCOFISST), tax code.
constexpr int ChiaveCfSostituto = 3;
constexpr int ChiaveCodiceFiscale = 1;
constexpr int NumeroMassimo = 16383;
constexpr int AnnoEuro = 2002;
constexpr int ErrTipoNonCorrispondente = 13;
constexpr int ErrOggettoMancante = 91;

constexpr const char* kAnniEuro[] = {"AUANNOEURO",     "AUANNOEURO_DEL",  "AUANNOEURO_770", "AUANNOEURO_PAG",
                                     "AUANNOEURO_IVA", "AUANNOEURO_REDD", "AUANNOEURO_FAT"};

void Prepara(Record& r) {
    r.Clear();
    // The image laid in a text of the thread that keeps its room: the register's record is long,
    // and each subject prepares it two or three times.
    struct Immagine {
        std::string testo;
    };
    std::string& b = ModImpTeOneri::DelFilo<Immagine>().testo;
    b.assign(r.buffer());
    b[0] = 'A';
    r.setBuffer(b);
}

// A birth date of the return file ("DDMMYYYY", or with separators) as the record layer's
// "YYYYMMDD"; an Errore when it is no date.
std::string DataRegistro(const std::string& testo) {
    std::string cifre;
    bool valida = true;
    for (char c : testo) {
        if (c >= '0' && c <= '9') cifre += c;
        else if (c != '/' && c != '-' && c != ' ') valida = false;
    }
    if (!valida || cifre.size() != 8) throw Errore(ErrTipoNonCorrispondente, "Data non valida: " + testo);
    const int g = std::stoi(cifre.substr(0, 2)), m = std::stoi(cifre.substr(2, 2)), a = std::stoi(cifre.substr(4, 4));
    static const int giorni[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisestile = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
    if (a < 1800 || m < 1 || m > 12 || g < 1 || g > giorni[m - 1] || (m == 2 && g == 29 && !bisestile))
        throw Errore(ErrTipoNonCorrispondente, "Data non valida: " + testo);
    return cifre.substr(4, 4) + cifre.substr(2, 2) + cifre.substr(0, 2);
}

// First 4 characters into one field, the rest from the 5th into the other.
void Dividi(::Field& prefisso, ::Field& numero, std::string_view valore) {
    prefisso.SetValue(valore.substr(0, 4));
    numero.SetValue(valore.size() > 4 ? valore.substr(4) : std::string_view());
}

void Compila(Record& r, const DatiUnica& d) {
    CAMPO_NOTO(r, "AUCOGNO").SetValue(d.Cognome);
    CAMPO_NOTO(r, "AUNOME").SetValue(d.Nome);
    CAMPO_NOTO(r, "AUSESSO").SetValue(d.Sesso);
    CAMPO_NOTO(r, "AUPIVA").SetValue(d.PartitaIva);
    CAMPO_NOTO(r, "AUEMAIL").SetValue(d.EMail);
    CAMPO_NOTO(r, "AULUONA").SetValue(d.ComuneNascita);
    CAMPO_NOTO(r, "AUPRONA").SetValue(d.ProvinciaNascita);
    if (!d.DataNascita.empty()) CAMPO_NOTO(r, "AUDATNA").SetValue(DataRegistro(d.DataNascita));
    CAMPO_NOTO(r, "AUINDSE").SetValue(d.IndirizzoResidenza);
    CAMPO_NOTO(r, "AULOCSE").SetValue(d.ComuneResidenza);
    CAMPO_NOTO(r, "AUPROSE").SetValue(d.ProvinciaResidenza);
    CAMPO_NOTO(r, "AUCAPSE").SetValue(d.CapResidenza);
    Dividi(CAMPO_NOTO(r, "AUPRATEL"), CAMPO_NOTO(r, "AUTELSE"), d.TelefonoResidenza);
    Dividi(CAMPO_NOTO(r, "AUPREFAX1"), CAMPO_NOTO(r, "AUNUMFAX1"), d.Fax1);
    CAMPO_NOTO(r, "AUINDFI").SetValue(d.IndirizzoDomicilio);
    CAMPO_NOTO(r, "AULOCFI").SetValue(d.ComuneDomicilio);
    CAMPO_NOTO(r, "AUPROFI").SetValue(d.ProvinciaDomicilio);
    CAMPO_NOTO(r, "AUCAPFI").SetValue(d.CapDomicilio);
    Dividi(CAMPO_NOTO(r, "AUPTELSE"), CAMPO_NOTO(r, "AUTELDF"), d.TelefonoDomicilio);
    Dividi(CAMPO_NOTO(r, "AUPREFAX2"), CAMPO_NOTO(r, "AUNUMFAX2"), d.Fax2);
}

// The numbers the register's subjects hold, read once and kept while the register is as it was
// read: a 730 import registers subjects one after the other, and reading the whole register for
// each would grow with the square of their number. The register has no index by subject number
// (one would change the archive's definition that every laid data root holds). What another
// process commits to the register, or a dropped batch takes back, changes its print, and the
// numbers are read again.
struct NumeriPresi {
    std::string archivio;
    isam::Impronta impronta;
    std::vector<bool> preso;
    // Every number below it is held: a search from the bottom starts here, not at 1 (the numbers
    // are taken from the bottom up, and going over all the held ones again for each new subject
    // would grow with their number).
    int primoLibero = 1;
};

NumeriPresi& Presi() {
    static NumeriPresi p;
    return p;
}
std::mutex& PresiMutex() {
    static std::mutex m;
    return m;
}

// The 730 import's descriptor, which describes the register.
constexpr const char* kDescrittore730 = "rd3imp01";

// The register's record laid out anew, from the layout `tracciato` names; `tenuto` keeps the
// last one for the next call (each subject of each declaration comes here).
std::shared_ptr<Record> RecordRegistro(TracciatoUnica tracciato, std::shared_ptr<Record>& tenuto) {
    if (tracciato == TracciatoUnica::SetDellImportazione) return RecordDelSetComeNuovo(LayoutUnica, tenuto);
    // Loaded by name at every subject: within a run the descriptor's reading is kept.
    Pds set;
    if (!set.Load(kDescrittore730) || set.NumeroLayout() <= LayoutUnica)
        throw Errore(ErrOggettoMancante, std::string("Descrittore ") + kDescrittore730 + " non caricato");
    tenuto = set.Record(LayoutUnica, tenuto);
    return tenuto;
}

// The numbers held by the subjects of the register, read in key order.
bool LeggiNumeri(std::vector<bool>& preso, TracciatoUnica tracciato) {
    ArchivioPasso a(ArchivioUnica, false);
    if (!a.Aperto()) return false;
    std::shared_ptr<Record> nuovo;
    auto r = RecordRegistro(tracciato, nuovo);
    Prepara(*r);
    r->Attach(a.File());
    r->SetKey(0);
    r->Field("AUTR").SetValue("A");
    preso.assign(NumeroMassimo + 1, false);
    for (int esito = r->Requery(); esito == 0 && r->Field("AUTR").Testo() == "A"; esito = r->MoveNext()) {
        const long long n = r->Field("AUCODNO").Intero();
        if (n >= 1 && n <= NumeroMassimo) preso[static_cast<std::size_t>(n)] = true;
    }
    return true;
}

// The lowest number from `da` that no subject of the register open on `registro` holds; 0 when
// all are taken or the search cannot be made (then no subject is created).
int NumeroLibero(ArchivioPasso& registro, int da, TracciatoUnica tracciato) {
    std::lock_guard<std::mutex> g(PresiMutex());
    NumeriPresi& p = Presi();
    const std::string archivio = isam::Percorso(registro.Handle());
    const isam::Impronta ora = isam::ImprontaArchivio(registro.Handle());
    if (!(p.archivio == archivio && p.impronta == ora)) {
        p.archivio.clear();
        if (!LeggiNumeri(p.preso, tracciato)) return 0;
        p.archivio = archivio;
        p.impronta = ora;
        p.primoLibero = 1;
    }
    const bool dalFondo = da <= p.primoLibero;
    for (int n = dalFondo ? p.primoLibero : da; n <= NumeroMassimo; ++n)
        if (!p.preso[static_cast<std::size_t>(n)]) {
            if (dalFondo) p.primoLibero = n;
            return n;
        }
    if (dalFondo) p.primoLibero = NumeroMassimo + 1;
    return 0;
}

// A new subject of number `numero` was written on `registro`: the kept numbers take it, with
// the register's print after the write.
void NumeroPreso(ArchivioPasso& registro, int numero) {
    std::lock_guard<std::mutex> g(PresiMutex());
    NumeriPresi& p = Presi();
    if (p.archivio != isam::Percorso(registro.Handle())) return;
    p.preso[static_cast<std::size_t>(numero)] = true;
    p.impronta = isam::ImprontaArchivio(registro.Handle());
}

// The record of a new subject numbered `numero` in the register `a`, laid out with the tax code,
// the euro years and, with a surname, what `d` tells of the subject (6.: the new record is then
// written once, filled).
void NuovoSoggetto(Record& r, ArchivioPasso& a, int numero, const DatiUnica& d) {
    Prepara(r);
    r.Attach(a.File());
    r.SetKey(ChiaveCodiceFiscale);
    CAMPO_NOTO(r, "AUCODNO").SetValue(numero);
    CAMPO_NOTO(r, "AUCODFI").SetValue(d.CodiceFiscaleSoggetto);
    thread_local std::vector<ModImpTeOneri::CampoNoto> anni(std::begin(kAnniEuro), std::end(kAnniEuro));
    for (auto& c : anni) c(r).SetValue(AnnoEuro);
    CAMPO_NOTO(r, "AUFLASCR").SetValue("N");
    if (!d.Cognome.empty()) Compila(r, d);
}

}  // namespace

int sbAggiornaUnica(const DatiUnica& d, TracciatoUnica tracciato) {
    // A blank tax code would find, or make, a subject without one.
    if (Spazi(d.CodiceFiscaleSoggetto).empty()) return 0;
    // 1. The register, opened for writing.
    ArchivioPasso a(ArchivioUnica, true);
    if (!a.Aperto()) return 0;
    // The register's record of the previous subject laid out again as a new one (each subject
    // of each declaration comes here); its fields kept by name as the expense routines keep theirs.
    struct Tenuto {
        std::shared_ptr<Record> record;
    };
    auto r = RecordRegistro(tracciato, ModImpTeOneri::DelFilo<Tenuto>().record);
    // 2. - 3. By the tax code to use, then by the tax code.
    Prepara(*r);
    CAMPO_NOTO(*r, "AUCOFISST").SetValue(d.CodiceFiscaleSoggetto);
    bool trovato = LeggiPerChiave(*r, a, ChiaveCfSostituto);
    if (!trovato) {
        Prepara(*r);
        CAMPO_NOTO(*r, "AUCODFI").SetValue(d.CodiceFiscaleSoggetto);
        trovato = LeggiPerChiave(*r, a, ChiaveCodiceFiscale);
    }
    if (!trovato) {
        // 4. - 5. A new subject with the lowest free number. The search and the write are two
        // steps that nothing locks together: a write refused as a duplicate means another
        // workstation wrote meanwhile, and the search goes on from the next number (unless the
        // subject itself is what was written).
        for (int da = 1;;) {
            const int numero = NumeroLibero(a, da, tracciato);
            if (numero == 0) return 0;
            NuovoSoggetto(*r, a, numero, d);
            if (r->Save(0) == 0) {
                // The next run of the declaration asks the register for the code just given.
                gesttelem::CodiceDittaAggiunto(a.Handle(), r->buffer());
                NumeroPreso(a, numero);
                a.Chiudi();
                if (!d.Cognome.empty()) WfnRedSyncNewUnica(3, numero, 0, 0);
                return numero;
            }
            if (r->Iserrno() != isam::ChiaveDuplicata) throw Errore(r->Iserrno(), "Scrittura non riuscita");
            Prepara(*r);
            CAMPO_NOTO(*r, "AUCODFI").SetValue(d.CodiceFiscaleSoggetto);
            if (LeggiPerChiave(*r, a, ChiaveCodiceFiscale)) return static_cast<int>(CAMPO_NOTO(*r, "AUCODNO").Intero());
            da = numero + 1;
        }
    }
    const int numero = static_cast<int>(CAMPO_NOTO(*r, "AUCODNO").Intero());
    // 6. A found subject is filled only when it has no surname yet.
    if (d.Cognome.empty() || !CAMPO_NOTO(*r, "AUCOGNO").IsEmpty()) return numero;
    Compila(*r, d);
    Scrivi(*r);
    // 7. - 8. The register closed and the new number synchronised.
    a.Chiudi();
    WfnRedSyncNewUnica(3, numero, 0, 0);
    return numero;
}

}  // namespace cfnz730
