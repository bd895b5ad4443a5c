/*
 * Runs the yearly adaptation through the library's Wfn calls, then reads the archives back to tell
 * what became of each declarant. Adegua checks whether there is work, passes the library's own
 * checks and takes the entries of Passi in order until one fails. Dichiaranti belongs after the
 * run: it compares the tax codes of the two anagraphic archives and opens the declarants found in
 * both to list their quadri. What changes between calls lies outside this code, in the archives,
 * the marker file and the environment.
 */
#include "corsa_adeguamento.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>

#include "base/cp1252.h"
#include "base/env.h"
#include "base/release.h"
#include "base/resolver.h"
#include "isam/isam.h"
#include "records/records.h"
#include "ret/contesto.h"
#include "ret/dichiarazione.h"
#include "services/servizisuite.h"

namespace fs = std::filesystem;

namespace adeguamento {
namespace {

constexpr int PassoSecondoSet = -2;
constexpr int PassoRL = 18;

// The anagraphic archive of the two years, read through its descriptor.
constexpr const char* DescrittoreAnagrafico = "rd4anag4";
constexpr const char* AnagraficoPrecedente = "/usr/red422/anag4";
constexpr const char* AnagraficoCorrente = "/usr/diz4/anag4";
constexpr char StatoEscluso = '6';

const std::string MarcatoreAdeguato = std::string("diz4/rd4ok") + rilascio::SiglaAnnoDich;

bool Esiste(const std::string& relativo) {
    auto p = suite::RisolviPercorso(relativo);
    // The error_code overload keeps exists from throwing, so an unresolved path and a file system
    // error both read as absent.
    std::error_code ec;
    return p && fs::exists(*p, ec);
}

// ADEDICH names the one declarant only while the run lasts; a value inherited from the
// environment never reaches the library.
class DichiaranteUnico {
public:
    explicit DichiaranteUnico(const std::string& codice) {
        if (codice.empty())
            suite::AmbienteCancella("ADEDICH");
        else
            suite::AmbienteImposta("ADEDICH", codice);
    }
    ~DichiaranteUnico() { suite::AmbienteCancella("ADEDICH"); }
    DichiaranteUnico(const DichiaranteUnico&) = delete;
    DichiaranteUnico& operator=(const DichiaranteUnico&) = delete;
};

// The anagraphic records ("A") of one year's archive, laid out by the descriptor: `f(record)`
// for each, in tax-code order. False when the archive or the descriptor cannot be had.
template <typename F>
bool PerOgniAnagrafico(const char* archivio, F&& f) {
    Pds set;
    if (!set.Load(DescrittoreAnagrafico)) return false;
    auto r = set.Record(0);
    const int h = RED_isamoo(archivio, "r", "m");
    if (h < 0) return false;
    r->fdArchivio(h);
    // The search starts from a buffer of the archive's record length, blank but for the record
    // type in the first byte. max keeps at least one byte, so writing chiave[0] is valid even when
    // the length comes back as 0 or negative.
    std::string chiave(static_cast<size_t>(std::max(1, isam::LunghezzaRecord(h))), ' ');
    chiave[0] = 'A';
    r->setBuffer(chiave);
    // A nonzero code or the first record whose D4TR is not A ends the walk, so the loop relies on
    // the A records lying together in key order.
    for (int rc = r->Requery(); rc == 0 && r->Field("D4TR").Testo() == "A"; rc = r->MoveNext()) f(*r);
    isamcl(h);
    return true;
}

std::string Utf8(const std::string& cp1252) { return suite::Cp1252ToUtf8(cp1252); }

// The groups of the quadri compiled for the open declarant, in the dictionary's order.
std::vector<std::string> QuadriCompilati(::Dichiarazione& d) {
    std::vector<std::string> gruppi;
    auto aggiungi = [&](DescrittoreQuadro* q) {
        if (!q || !q->Stato().Compilato()) return;
        std::string g = q->Gruppo();
        // Without a group, the key after its first underscore serves instead: XX_RA gives RA, and
        // a key with no underscore is taken whole.
        if (g.empty()) {
            g = q->Chiave();
            if (const auto u = g.find('_'); u != std::string::npos) g = g.substr(u + 1);
        }
        // Several quadri can share a group; the linear search drops repeats while keeping the
        // order of first appearance, which a std::set would lose.
        if (std::find(gruppi.begin(), gruppi.end(), g) == gruppi.end()) gruppi.push_back(g);
    };
    aggiungi(d.QuadroGenerale());
    for (int i = 1; i <= d.NumeroProcedure(); ++i) {
        auto* p = d.Procedure(i);
        if (!p) continue;
        aggiungi(p->QuadroGenerale());
        for (DescrittoreQuadro* q : p->Quadri()) aggiungi(q);
    }
    return gruppi;
}

}  // namespace

StatoArchivi Stato() {
    // The library's answer comes first: a nonzero result means work to do even when the marker
    // exists. The marker only tells apart the two reasons for a zero.
    if (WfnControllaAdeguamento_SQ_740() != 0) return StatoArchivi::DaAdeguare;
    return Esiste(MarcatoreAdeguato) ? StatoArchivi::GiaAdeguati : StatoArchivi::NienteDaAdeguare;
}

int DichiarantiCorrenti() {
    int n = 0;
    // The result is ignored, so an archive that cannot be opened counts as 0 declarants.
    PerOgniAnagrafico(AnagraficoCorrente, [&](::Record&) { ++n; });
    return n;
}

const std::vector<Passo>& Passi() {
    // Static because Risultato::passoFallito points into this vector and is read after Adegua has
    // returned. Position and number part at the end: step 99 is the 25th entry, at index 24.
    static const std::vector<Passo> passi = {
        {0, "Frontespizio (FD) e registro dei dichiaranti"},
        {1, "Anagrafica di base"},
        {2, "Scelte della dichiarazione (PRE)"},
        {3, "Quadro AC"},
        {4, "Familiari a carico (FA)"},
        {5, "Terreni (RA)"},
        {6, "Fabbricati (RB)"},
        {7, "Quadro RC"},
        {8, "Quadro RD"},
        {9, "Quadro RE"},
        {10, "Quadro RF"},
        {11, "Quadro RG"},
        {12, "Quadro RH"},
        {13, "Quadro RP e prospetti delle spese"},
        {14, "Quadro VE"},
        {15, "Note dei dichiaranti"},
        {16, "Quadro CIF"},
        {17, "Quadro IVS"},
        {18, "Quadro RL"},
        {19, "Quadro RS"},
        {20, "Quadro FC"},
        {21, "Quadri RIP e CR"},
        {22, "Quadro CR"},
        {23, "Quadro RW"},
        {99, "Conclusione dell'adeguamento"},
    };
    return passi;
}

Risultato Adegua(const std::string& codiceFiscale, Osservatore& o) {
    Risultato r;
    const bool unDichiarante = !codiceFiscale.empty();
    DichiaranteUnico adedich(codiceFiscale);
    if (unDichiarante && WfnCtrlAdeDich740(codiceFiscale.c_str()) == 0) {
        r.esito = Esito::NienteDaAdeguare;
        return r;
    }
    if (!unDichiarante) {
        switch (Stato()) {
            case StatoArchivi::NienteDaAdeguare: r.esito = Esito::NienteDaAdeguare; return r;
            case StatoArchivi::GiaAdeguati: r.esito = Esito::GiaAdeguati; return r;
            case StatoArchivi::DaAdeguare: break;
        }
    }
    // 1-2. The library's own checks, then the request flags.
    if (WfnControllaAdeguamentoUnicoAP() != 0) return r;
    if (!unDichiarante && WfnControllaAdeguamentoUnico() != 0) {
        r.esito = Esito::GiaAdeguati;
        return r;
    }
    WfnRequest();
    // 3. The archive phases (or the deletion of the one declarant's data).
    switch (WfnInizioAdeguamento(o.fasi, o.dichiarante, o.elenco)) {
        case 0: break;
        case 1: r.esito = Esito::GiaAdeguati; return r;
        default: return r;
    }
    // 4-5. The steps, the message file open around them.
    WfnApriFileMessaggio();
    const auto& passi = Passi();
    r.esito = Esito::Eseguito;
    for (size_t i = 0; i < passi.size(); ++i) {
        const Passo& p = passi[i];
        if (o.passo) o.passo(static_cast<int>(i), static_cast<int>(passi.size()), p);
        // At step 18 the call for the second layout set goes first. If it fails, the || stops
        // there, step 18 itself is not called and the failure is reported under it. For any other
        // number the left side is false and just the step runs.
        const bool fallito = (p.numero == PassoRL && WfnAdeguaQuadriRd4(PassoSecondoSet, nullptr) != 0) ||
                             WfnAdeguaQuadriRd4(p.numero, nullptr) != 0;
        if (fallito) {
            r.esito = Esito::Interrotto;
            r.passoFallito = &p;
            // Leaves the loop rather than the method: after a failure the message file must still
            // be closed and WfnFineAdeguamento called.
            break;
        }
    }
    // 6. The message file closed and the outcome shown.
    WfnChiudiFileMessaggio();
    WfnFineAdeguamento();
    return r;
}

std::vector<DichiaranteAdeguato> Dichiaranti() {
    std::vector<DichiaranteAdeguato> v;
    PerOgniAnagrafico(AnagraficoPrecedente, [&](::Record& r) {
        DichiaranteAdeguato d;
        d.codice = static_cast<int>(r.Field("D4CODICE").Intero());
        d.codiceFiscale = r.Field("D4COFI").Testo();
        const std::string cognome = Utf8(r.Field("D4COGNOME").Testo());
        const std::string nome = Utf8(r.Field("D4NOME").Testo());
        d.denominazione = nome.empty() ? cognome : cognome + " " + nome;
        const std::string stato = r.Field("D4FLAGACC").Testo();
        d.escluso = !stato.empty() && stato[0] == StatoEscluso;
        v.push_back(std::move(d));
    });
    std::set<std::string> correnti;
    PerOgniAnagrafico(AnagraficoCorrente, [&](::Record& r) { correnti.insert(r.Field("D4COFI").Testo()); });
    // The match is by tax code, not by D4CODICE. If this year's archive cannot be read the set is
    // empty and no declarant counts as present.
    for (auto& d : v) d.presente = correnti.count(d.codiceFiscale) != 0;
    ::Dichiarazione* ritorno = ::Dichiarazione::Corrente();
    if (!ritorno || !ritorno->Aperta()) return v;
    for (auto& d : v) {
        // A declarant that does not open keeps an empty quadri list. The close below pairs with a
        // successful open, one declarant at a time, because all are read through the same return
        // object.
        if (!d.presente || WApriDichiarante(d.codiceFiscale.c_str(), d.codice) == 0) continue;
        d.quadri = QuadriCompilati(*ritorno);
        WChiudiDichiarante();
    }
    return v;
}

std::string MessaggiDellaCorsa(bool unDichiarante) {
    auto p = suite::RisolviPercorso(std::string("diz4/") +
                                    (unDichiarante ? "ADEDICH.TXT" : std::string("rd4ade") + rilascio::SiglaAnnoDich + ".txt"));
    if (!p) return {};
    // Binary mode leaves line ends and bytes as they are for the caller to decode. A file that
    // cannot be opened yields an empty string through the same expression.
    std::ifstream in(*p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace adeguamento
