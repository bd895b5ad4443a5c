#include "panels/common/dati760.h"

#include "base/release.h"
#include "base/resolver.h"
#include "records/records.h"
#include "ret/paesi_demo.h"

namespace dati760 {

namespace {

// The subjects of the registry: the demo companies, the companies of their group and one person.
struct Soggetto {
    const char* codiceFiscale;
    const char* cognome;
    const char* nome;
    const char* dataNascita;  // YYYYMMDD or empty
    const char* sesso;
};
const Soggetto kSoggetti[] = {
    {.codiceFiscale = "01234567897", .cognome = "ALFA NAVIGAZIONE SPA", .nome = "", .dataNascita = "", .sesso = ""},
    {.codiceFiscale = "09876543217", .cognome = "ASSOCIAZIONE BETA", .nome = "", .dataNascita = "", .sesso = ""},
    {.codiceFiscale = "02468135799", .cognome = "GAMMA TRASPORTI SRL", .nome = "", .dataNascita = "", .sesso = ""},
    {.codiceFiscale = "01357924685", .cognome = "DELTA HOLDING SPA", .nome = "", .dataNascita = "", .sesso = ""},
    {.codiceFiscale = "RSSMRA80A01H501U", .cognome = "ROSSI", .nome = "MARIO", .dataNascita = "19800101", .sesso = "M"},
};

// Activity codes that the studies table knows for the tax year.
struct Attivita {
    const char* codice;
    const char* isa;
    const char* descrizione;
};
const Attivita kAttivita[] = {
    {.codice = "501000", .isa = "AG90U", .descrizione = "Trasporto marittimo e costiero di passeggeri"},
    {.codice = "502000", .isa = "AG90U", .descrizione = "Trasporto marittimo e costiero di merci"},
    {.codice = "620100", .isa = "AG63U", .descrizione = "Produzione di software non connesso all'edizione"},
    {.codice = "702209", .isa = "AK25U", .descrizione = "Altre attività di consulenza imprenditoriale"},
};

bool Apri(Pds& p, const char* descrittore, int archivio, std::string* errore) {
    if (p.Load(descrittore) && p.ApriArchivio(archivio) >= 0) return true;
    if (errore) *errore = std::string("Impossibile aprire ") + descrittore + ": " + p.UltimoErrore();
    return false;
}

bool Scrivi(Record& r, const char* archivio, std::string* errore) {
    if (r.Save(1) == 0) return true;
    if (errore) *errore = std::string("SCRITTURA: ") + std::to_string(r.Iserrno()) + " - " + archivio;
    return false;
}

// Puts the data root (and level 0) in place for the laying and restores them afterwards.
class RadiceTemporanea {
public:
    explicit RadiceTemporanea(const std::filesystem::path& r)
        : radice_(suite::RadiceDati()), livello_(suite::LivelloSimulazione()) {
        suite::ImpostaRadiceDati(r);
        suite::ImpostaLivelloSimulazione(0);
    }
    ~RadiceTemporanea() {
        suite::ImpostaRadiceDati(radice_);
        suite::ImpostaLivelloSimulazione(livello_);
    }

private:
    std::filesystem::path radice_;
    int livello_;
};

bool PosaStudi(std::string* errore) {
    Pds p;
    if (!Apri(p, "redstuat", 0, errore)) return false;
    auto r = p.Record(0);
    if (r->MoveFirst() == 0) return true;  // the office's table is there: left as it is
    for (const auto& a : kAttivita) {
        r->Clear();
        r->Field("STAANNO").SetValue(rilascio::AnnoImposta);
        r->Field("STACODATT").SetValue(a.codice);
        r->Field("STACODISA").SetValue(a.isa);
        r->Field("STADESCR").SetValue(a.descrizione);
        if (!Scrivi(*r, "/usr/base/stuatt07", errore)) return false;
    }
    return true;
}

bool PosaSocieta(std::string* errore) {
    Pds anag;
    if (!Apri(anag, "rd6anag6", 0, errore)) return false;
    for (const auto& s : SocietaDemo()) {
        auto r = anag.Record(0);
        r->Clear();
        r->Field("D6TR").SetValue("A");
        r->Field("D6COFI").SetValue(s.codiceFiscale);
        r->Field("D6CODICE").SetValue(s.codice);
        r->Field("D6RAGSOC").SetValue(s.ragioneSociale);
        r->Field("D6TISO").SetValue(s.tipoSoggetto);
        r->Field("D6PARTIVA").SetValue(s.codiceFiscale);
        r->Field("D6ANNO").SetValue(rilascio::AnnoImposta);
        if (!Scrivi(*r, "/usr/red6/anag6", errore)) return false;
    }
    Pds op;
    if (!Apri(op, "rd6quaop", 2, errore)) return false;
    for (const auto& s : kSoggetti) {
        auto r = op.Record(1);
        r->Clear();
        r->Field("ANCOFI").SetValue(s.codiceFiscale);
        r->Field("ANCOGNO").SetValue(s.cognome);
        r->Field("ANNOME").SetValue(s.nome);
        r->Field("ANDATNAS").SetValue(s.dataNascita);
        r->Field("ANSESSO").SetValue(s.sesso);
        if (!Scrivi(*r, "/usr/base/anacom", errore)) return false;
    }
    return true;
}

// Quadri RJ and RV of the first demo company: two ship rows, one RV section-1 module and one
// extraordinary operation with its two companies.
bool PosaQuadri(std::string* errore) {
    const Societa& s = SocietaDemo().front();
    Pds rj;
    if (!Apri(rj, "rd6quarj", 0, errore)) return false;
    const struct {
        int numero;
        const char* nome;
        int giorni;
    } navi[] = {{1, "ARGO", 300}, {2, "CALIPSO", 120}};
    for (const auto& n : navi) {
        auto r = rj.Record(1);
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(s.codiceFiscale);
        r->Field("QRT1TRSEZ").SetValue("2");
        r->Field("QUNUQUA").SetValue(n.numero);
        r->Field("QRT1CODIC").SetValue(s.codice);
        r->Field("QRT1DEFINI").SetValue("S");
        r->Field("QRT1CALMAN").SetValue("N");
        r->Field("QRT1NOMENAVE").SetValue(n.nome);
        r->Field("QRT1NUMGIORNI").SetValue(n.giorni);
        if (!Scrivi(*r, "/usr/red6/qrj", errore)) return false;
    }
    Pds rv;
    if (!Apri(rv, "rd6quaro", 0, errore)) return false;
    auto r = rv.Record(0);
    r->Clear();
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(s.codiceFiscale);
    r->Field("QQTRSEZ").SetValue("1");
    r->Field("QUNUQUA").SetValue(1);
    r->Field("QRLFISSO").SetValue(1);
    r->Field("QRLCODIC").SetValue(s.codice);
    r->Field("QRLSTAMSN").SetValue("N");
    r->Field("QRLDEFINI").SetValue("S");
    r->Field("QRLCALCMA").SetValue("N");
    r->Field("QRLDAADEGUAMENT").SetValue("N");
    r->Field("QRL1TIPOBENI").SetValue("IMMOBILIZZAZIONI MATERIALI");
    r->Field("QRLCAUSA").SetValue("2");
    r->Field("QRLIAS").SetValue("1");
    if (!Scrivi(*r, "/usr/red6/qro", errore)) return false;
    // One extraordinary operation of quadro RV, section 2: a demerger.
    Pds op;
    if (!Apri(op, "rd6quarv2", 0, errore)) return false;
    auto o = op.Record(0);
    o->Clear();
    o->Field("RO1TR").SetValue("A");
    o->Field("RO1COFI").SetValue(s.codiceFiscale);
    o->Field("QQTRSEZ").SetValue("2");
    o->Field("RONUMOPER").SetValue(1);
    o->Field("RO1NUMELE").SetValue(1);
    o->Field("RO1CODIC").SetValue(s.codice);
    o->Field("RO1QUASTA").SetValue("N");
    o->Field("RO1DEFIN").SetValue("S");
    o->Field("RO1UTILIZZO").SetValue("1");
    o->Field("RO1TIPOPER").SetValue("2");
    o->Field("RO1CODFISOCB").SetValue("07654321094");
    o->Field("RO1DENOM").SetValue("GAMMA TRASPORTI SRL");
    o->Field("RO1NUMSOG").SetValue("2");
    if (!Scrivi(*o, "/usr/red6/qro", errore)) return false;
    // Its two beneficiary companies, with their data (section V) and their activity (section VI).
    const struct {
        int numero;
        const char* codiceFiscale;
        const char* denominazione;
        const char* attivita;
    } societa[] = {{1, "07654321094", "GAMMA TRASPORTI SRL", "TRASPORTO MARITTIMO DI MERCI"},
                   {2, "01234567897", "ALFA NAVIGAZIONE SPA", "TRASPORTO MARITTIMO DI PASSEGGERI"}};
    const struct {
        const char* descrittore;
        const char* prefisso;
        const char* sezione;
        const char* stampato;
        const char* archivio;
    } sezioni[] = {{"rd6quarv3", "RO2", "3", "RO2QUASTA", "/usr/red6/qro"},
                   {"rd6quarv4", "RO3", "4", "RO3STANPATO", "/usr/red6/qro4"}};
    for (const auto& z : sezioni) {
        Pds d;
        if (!Apri(d, z.descrittore, 0, errore)) return false;
        const std::string p = z.prefisso;
        for (const auto& c : societa) {
            auto e = d.Record(0);
            e->Clear();
            e->Field(p + "TR").SetValue("A");
            e->Field(p + "COFI").SetValue(s.codiceFiscale);
            e->Field(p + "TRSEZ").SetValue(z.sezione);
            e->Field("RONUMOPER").SetValue(1);
            e->Field(p + "NUMELE").SetValue(c.numero);
            e->Field(p + "CODIC").SetValue(s.codice);
            e->Field(z.stampato).SetValue("N");
            e->Field(p + "DEFIN").SetValue("S");
            e->Field(p + "CODFISS").SetValue(c.codiceFiscale);
            e->Field(p + "DENOM").SetValue(c.denominazione);
            e->Field(p + "DESCRATTIV").SetValue(c.attivita);
            if (!Scrivi(*e, z.archivio, errore)) return false;
        }
    }
    return true;
}

}  // namespace

bool PosaQuadriDemo(const std::filesystem::path& radice, std::string* errore) {
    if (radice.empty()) {
        if (errore) *errore = "Cartella dei dati non indicata";
        return false;
    }
    RadiceTemporanea rt(radice);
    return PosaQuadri(errore);
}

const std::vector<Societa>& SocietaDemo() {
    static const std::vector<Societa> s{
        {.codiceFiscale = "01234567897", .codice = 21, .ragioneSociale = "ALFA NAVIGAZIONE SPA", .tipoSoggetto = "C"},
        {.codiceFiscale = "09876543217", .codice = 22, .ragioneSociale = "ASSOCIAZIONE BETA", .tipoSoggetto = "E"},
    };
    return s;
}

bool PosaDati760(const std::filesystem::path& radice, bool demo, std::string* errore) {
    if (radice.empty()) {
        if (errore) *errore = "Cartella dei dati non indicata";
        return false;
    }
    RadiceTemporanea rt(radice);
    if (!PosaStudi(errore)) return false;
    // The foreign states of the flag list of the quadro RJ ship rows: the suite's one table.
    if (suite::PosaPaesiDemo({}, errore) < 0) return false;
    return !demo || PosaSocieta(errore);
}

}  // namespace dati760
