// Last year's IVS, VE, land and buildings records of the demo declarants, and the demo rows of
// the coefficient and IMU-rate tables, so that a year adaptation of the demo root shows each
// carry of those quadri.
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "base/radice_temporanea.h"
#include "engines/sections/ivs.h"
#include "engines/adaptation/campi_ve.h"
#include "engines/adaptation/immobili.h"
#include "engines/adaptation/posa_adeguamento.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto_pds.h"
#include "ret/dichiarazione.h"

namespace fs = std::filesystem;

namespace adeg {
namespace {

using namespace immobili;

// A record of the layout, blank and then cleared field by field, as the programs leave a new one.
std::string Pulito(const char* set, int layout, int lunghezza) {
    std::string r(static_cast<size_t>(lunghezza), ' ');
    int32_t* contesto = pds::CreaContesto();
    std::string errore;
    if (pds::CaricaNelContesto(contesto, set, false, 0, errore)) {
        TabellaLayout t;
        const int n = AdeguaLoadrecord(layout, t.offset, t.lunghezza, t.tipo, t.cifre, t.decimali, contesto);
        for (int i = 0; i < n; ++i)
            if (t.offset[i] + t.lunghezza[i] <= lunghezza) cfinit(r.data(), t.offset[i], t.lunghezza[i], t.tipo[i]);
    }
    RilasciaPds(contesto);
    return r;
}

void Testo(std::string& r, int off, const std::string& t, int larghezza) {
    std::string v = t.substr(0, static_cast<size_t>(larghezza));
    v.resize(static_cast<size_t>(larghezza), ' ');
    r.replace(static_cast<size_t>(off), static_cast<size_t>(larghezza), v);
}
void Importo(std::string& r, int off, const char* valore, int lunghezza) {
    cfstore(valore, r.data(), off, lunghezza, 5, 0, 4);
}
void Importo11(std::string& r, int off, const char* valore) { Importo(r, off, valore, LunghezzaImporto); }
void Data(std::string& r, int off, const char* yyyymmdd) { stdata(yyyymmdd, r.data() + off, 8); }
void Intero(std::string& r, int off, int v) { stint(v, r.data() + off); }
void Chiave(std::string& r, char tipo, const std::string& cf, int numero) {
    r[TipoRecord] = tipo;
    Testo(r, CodiceFiscale, cf, LunghezzaCodice);
    Intero(r, Numero, numero);
}

class Posa {
public:
    explicit Posa(std::string* errore) : errore_(errore) {}
    int scritti = 0;
    bool Scrivi(const char* archivio, const std::string& r) {
        int h = RED_isamoo(archivio, "u", "m");
        const bool ok = h >= 0 && (isamwa(h, r.data()) == 0 || isamrw(h, r.data()) == 0);
        if (h >= 0) isamcl(h);
        if (!ok) {
            if (errore_) *errore_ = std::string("scrittura di ") + archivio + ": " + isam::DescrizioneErrore(get_iserrno());
            return false;
        }
        ++scritti;
        return true;
    }
    // Writes a table row only into a table without rows: an office's own table is never touched.
    bool ScriviTabella(const char* archivio, const std::vector<std::string>& righe) {
        int h = RED_isamoo(archivio, "r", "m");
        if (h < 0) return true;
        std::string primo(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
        const bool vuota = isamrf(h, primo.data(), 0) != 0;
        isamcl(h);
        if (!vuota) return true;
        for (const auto& r : righe)
            if (!Scrivi(archivio, r)) return false;
        return true;
    }

private:
    std::string* errore_;
};

// ---- IVS and VE -------------------------------------------------------------------------------
// Rossi, a holder (category "T") whose contributions are halved, with the prospect and movement
// records; Bianchi, a collaborator of his.
bool PosaIvs(Posa& p, const std::string& titolare, const std::string& collaboratore) {
    const char* archivio = "/usr/red422/qivs";
    std::string a = Pulito("rd4quaiv", 2, 4096);
    Chiave(a, 'A', titolare, 0);
    Testo(a, ivs::SottoChiave, "", 2);
    a[ivs::Posizione] = 'T';
    a[ivs::TipoIscritto] = '1';
    a[ivs::MinimaleNonDovuto] = '1';
    a[ivs::Riduzione50Acconti] = 'X';
    Testo(a, ivs::CodiceInpsAcconti, "ARTIGIANO", 17);
    Importo(a, ivs::PrimoAcconto, "3850.45", 7);
    Importo(a, ivs::SecondoAcconto, "999", 7);
    Importo(a, ivs::SecondoAccontoVersato, "1200.30", 7);
    Intero(a, campi_ve::IvsRate1, 3);  // instalments of the VE rows 42 and 62
    Intero(a, campi_ve::IvsRate2, 2);
    if (!p.Scrivi(archivio, a)) return false;
    for (char tipo : {'B', '1', '2'}) {
        std::string b = a;
        b[TipoRecord] = tipo;
        if (!p.Scrivi(archivio, b)) return false;
    }
    std::string c = Pulito("rd4quaiv", 2, 4096);
    Chiave(c, 'A', collaboratore, 0);
    Testo(c, ivs::SottoChiave, "", 2);
    c[ivs::Posizione] = 'C';
    c[ivs::MinimaleNonDovuto] = '3';
    Testo(c, ivs::CodiceFiscaleTitolare, titolare, 16);
    Importo(c, ivs::PrimoAccontoVersato, "800", 7);
    Importo(c, ivs::SecondoAcconto, "150.50", 7);
    return p.Scrivi(archivio, c);
}

// Rossi's instalments "A" to "D" with their second parts and his "H", with the instalment plan:
// row 0 in 3 instalments, row 1 in 7, rows 42 and 62 by the IVS counts; Bianchi's "A" without a
// plan.
bool PosaVe(Posa& p, const std::string& rossi, const std::string& bianchi) {
    std::string piano = Pulito("rd4qrx01", 0, 2048);
    piano[TipoRecord] = 'A';
    Testo(piano, CodiceFiscale, rossi, LunghezzaCodice);
    piano[campi_ve::PianoSezione] = 'A';
    Intero(piano, campi_ve::PianoNumero, 1);
    Intero(piano, campi_ve::RateRiga(0), 3);
    Intero(piano, campi_ve::RateRiga(1), 7);
    if (!p.Scrivi("/usr/red422/qrx", piano)) return false;
    auto rata = [&](char tipo, const std::string& cf, int n) {
        std::string r = Pulito("rd4quave", 0, 2048);
        r[TipoRecord] = tipo;
        Testo(r, CodiceFiscale, cf, LunghezzaCodice);
        for (int riga : {0, 1, 42, 62}) {
            const std::string v = std::to_string(100 * n + riga);
            for (int c : {quadri::ve::Colonna1, quadri::ve::Colonna2, quadri::ve::Colonna3})
                Importo(r, quadri::ve::Riga(c, riga), v.c_str(), 7);
        }
        if (!p.Scrivi("/usr/red422/qve", r)) return false;
        if (tipo == 'H') return true;
        std::string s = Pulito("rd4quave", 0, 2048);
        s[TipoRecord] = static_cast<char>(tipo - 'A' + 'a');
        Testo(s, CodiceFiscale, cf, LunghezzaCodice);
        for (int riga : {0, 1, 42, 62})
            Importo(s, quadri::ve::Riga(quadri::ve::Colonna1, riga), std::to_string(100 * n + riga + 50).c_str(), 7);
        return p.Scrivi("/usr/red422/qve", s);
    };
    return rata('A', rossi, 1) && rata('B', rossi, 2) && rata('C', rossi, 3) && rata('D', rossi, 4) &&
           rata('H', rossi, 8) && rata('A', bianchi, 1);
}

// ---- land -------------------------------------------------------------------------------------
// Rossi's land: 1 in Valfondo (absorbed in the tax year), of particular case "1"; 2 without its
// companion; 3 in Borgofondo (absorbed the year after), with two IMU periods, the second closing
// the year.
bool PosaTerreni(Posa& p, const std::string& cf) {
    const std::string archivio = NomePrecedente("/qa");
    auto terreno = [&](int numero, const char* comune, const char* nome) {
        std::string r = Pulito("rd4adegu", LayoutTerreno, 2048);
        Chiave(r, 'A', cf, numero);
        Testo(r, ter::Comune1Codice, comune, 4);
        Testo(r, ter::Comune1Nome, nome, 40);
        Testo(r, ter::Comune1Provincia, "BO", 2);
        Testo(r, ter::Comune2Codice, comune, 4);
        Testo(r, ter::Comune2Nome, nome, 40);
        Testo(r, ter::Comune2Provincia, "BO", 2);
        Testo(r, ter::Titolo, "1", 2);
        r[ter::ConversioneImu] = 'N';
        Importo11(r, ter::Importo217, "215.40");
        Importo11(r, ter::Importo239, "180.20");
        Importo11(r, ter::Importo349, "96.50");
        Intero(r, ter::Giorni, 365);
        return r;
    };
    auto compagno = [&](const std::string& t) {
        std::string c = Pulito("rd4adegu", LayoutCompagnoTerreno, 2048);
        c[TipoRecord] = ter::Compagno(t[TipoRecord]);
        c.replace(CodiceFiscale, teri::Comune + 4 - CodiceFiscale, t, CodiceFiscale, teri::Comune + 4 - CodiceFiscale);
        Importo11(c, teri::TotalePrec1775, "40.25");
        Importo11(c, teri::TotalePrec1797, "41.75");
        return c;
    };
    std::string t1 = terreno(1, "M999", "VALFONDO");
    t1[ter::CasoParticolare] = '1';
    std::string t2 = terreno(2, "A944", "BOLOGNA");
    std::string t3 = terreno(3, "M997", "BORGOFONDO");
    t3[ter::ConversioneImu] = 'S';
    Data(t3, ter::ImuInizio, "20220101");
    Data(t3, ter::ImuFine, "20220531");
    Intero(t3, ter::ImuMesi, 5);
    Data(t3, ter::ImuInizio + 4, "20220601");
    Data(t3, ter::ImuFine + 4, "20221231");
    Intero(t3, ter::ImuMesi + 2, 7);
    Importo11(t3, ter::ImuImporto + 11, "230");
    Testo(t3, ter::ImuTitolo + 2, "2", 2);
    return p.Scrivi(archivio.c_str(), t1) && p.Scrivi(archivio.c_str(), compagno(t1)) &&
           p.Scrivi(archivio.c_str(), t2) && p.Scrivi(archivio.c_str(), t3) && p.Scrivi(archivio.c_str(), compagno(t3));
}

// ---- buildings --------------------------------------------------------------------------------
// Bianchi's buildings, each with one IMU period of the tax year unless said: 1 her main dwelling
// in Rome (A/1, first instalment and balance due) with its monthly grid; 2 an A/2 held at
// disposal in Rome, with a lease contract; 3 a D/1 in Borgofondo with its IMU costs; 4 built
// for sale, in Valfondo; 5, 6, 7 with two IMU periods, the second closing the year, and the end
// of IMU possession on 15 and 16 June of the year after for 6 and 7; and her declarant's record.
// Verdi has a building "C" only.
bool PosaFabbricati(Posa& p, const std::string& cf, const std::string& altro) {
    const std::string archivio = NomePrecedente("/qb");
    auto scriviFabbricato = [&](const std::string& l) {
        std::string s = l.substr(0, LunghezzaQuadro);
        std::string t = l.substr(0, LunghezzaQuadro);
        t[TipoRecord] = fab::Compagno(l[TipoRecord]);
        t.replace(fab::TestaSecondaMeta, LunghezzaQuadro - fab::TestaSecondaMeta, l,
                  fab::SecondaMeta + fab::TestaSecondaMeta, LunghezzaQuadro - fab::TestaSecondaMeta);
        return p.Scrivi(archivio.c_str(), s) && p.Scrivi(archivio.c_str(), t);
    };
    auto fabbricato = [&](int numero, const char* comune, const char* nome, const char* provincia,
                          const char* categoria, const char* uso) {
        std::string l = Pulito("rd4adegu", LayoutFabbricato, LunghezzaCoppia);
        Chiave(l, 'A', cf, numero);
        for (auto [n, c, pr] : {std::tuple{fab::Comune1Nome, fab::Comune1Codice, fab::Comune1Provincia},
                                std::tuple{fab::Comune2Nome, fab::Comune2Codice, fab::Comune2Provincia}}) {
            Testo(l, n, nome, 40);
            Testo(l, c, comune, 4);
            Testo(l, pr, provincia, 2);
        }
        Testo(l, fab::Categoria, categoria, 4);
        Testo(l, fab::VarCategoria, categoria, 4);
        Testo(l, fab::Utilizzo, uso, 2);
        Testo(l, fab::ImuUtilizzo, uso, 2);
        Importo11(l, fab::Rendita, "850.40");
        Importo11(l, fab::VarRendita, "850.40");
        Intero(l, fab::Giorni, 365);
        l[fab::ConversioneImu] = 'S';
        Data(l, fab::ImuInizio, "20220101");
        Data(l, fab::ImuFine, "20221231");
        Intero(l, fab::ImuMesi, 12);
        Importo11(l, fab::ImuImporto, "100");
        Importo11(l, fab::ImuRata3320, "120.50");
        Importo11(l, fab::ImuRata3540, "120.50");
        return l;
    };
    std::string f1 = fabbricato(1, "H501", "ROMA", "RM", "A/1 ", "1 ");
    f1[fab::ImuAbitazione] = 'A';
    std::string f2 = fabbricato(2, "H501", "ROMA", "RM", "A/2 ", "9 ");
    f2[fab::Contratto] = 'X';
    std::string f3 = fabbricato(3, "M997", "BORGOFONDO", "BO", "D/1 ", "9 ");
    std::string f4 = fabbricato(4, "M999", "VALFONDO", "BO", "A/3 ", "9 ");
    f4[fab::PerLaVendita] = 'X';
    std::vector<std::string> f = {f1, f2, f3, f4};
    for (int n = 5; n <= 7; ++n) {
        std::string l = fabbricato(n, "F205", "MILANO", "MI", "A/3 ", "3 ");
        Data(l, fab::ImuFine, "20220630");
        Intero(l, fab::ImuMesi, 6);
        Data(l, fab::ImuInizio + 4, "20220701");
        Data(l, fab::ImuFine + 4, "20221231");
        Intero(l, fab::ImuMesi + 2, 6);
        Importo11(l, fab::ImuImporto + 11, "140");
        Testo(l, fab::ImuUtilizzo + 2, "3 ", 2);
        if (n == 6) Data(l, fab::FinePossessoImu, "20230615");
        if (n == 7) Data(l, fab::FinePossessoImu, "20230616");
        f.push_back(l);
    }
    for (const auto& l : f)
        if (!scriviFabbricato(l)) return false;

    // The monthly grid of the main dwelling: two cells of code 1 and one of code 2.
    std::string g = Pulito(SetFabbricati, RecordGriglia, LunghezzaQuadro);
    Chiave(g, griglia::Tipo('A'), cf, 1);
    for (int s = 0; s < griglia::Celle; ++s) Intero(g, griglia::CodiciPrecedenti + 2 * s, s < 2 ? 1 : s == 2 ? 2 : 0);
    Importo11(g, griglia::Importo139, "75");
    // The IMU costs of the D/1: 41 yearly amounts.
    std::string c = Pulito("rd4adegu", LayoutCostoImu, LunghezzaQuadro);
    Chiave(c, fabcosto::Tipo('A'), cf, 3);
    for (int i = 0; i < fabap::Costi; ++i)
        Importo11(c, fabcosto::CostoPrecedente + 22 * i, std::to_string(1000 + 10 * i).c_str());
    // The declarant's record.
    std::string x(LunghezzaQuadro, ' ');
    Chiave(x, fabdich::Tipo('A'), cf, 0);
    x[fabdich::Flag68] = 'S';
    // A lease contract of the declarant.
    std::string k = Pulito("rd4redrb", 1, LunghezzaQuadro);
    k[TipoRecord] = 'A';
    Testo(k, contratto::CodiceFiscale, cf, LunghezzaCodice);
    Intero(k, contratto::Numero1, 2);
    Intero(k, contratto::Numero2, 1);
    // Verdi's building "C", which starts his report and is not carried.
    std::string v = fabbricato(1, "L219", "TORINO", "TO", "A/3 ", "3 ");
    Chiave(v, 'C', altro, 1);
    return p.Scrivi(archivio.c_str(), g) && p.Scrivi(archivio.c_str(), c) && p.Scrivi(archivio.c_str(), x) &&
           p.Scrivi(NomePrecedente("/fabmul").c_str(), k) && scriviFabbricato(v);
}

// ---- tables -----------------------------------------------------------------------------------
// The coefficients of D/1 (1 + 0.01 a year) and two IMU rates of Rome.
bool PosaTabelle(Posa& p) {
    std::string d = Pulito("redtabb1", 0, 1024);
    Testo(d, 0, "D/1 ", 4);
    Testo(d, 4, "OPIFICI", 40);
    for (int i = 0; i < fabap::Costi; ++i) {
        const std::string v = "1." + std::string(i < 10 ? "0" : "") + std::to_string(i);
        Importo(d, tabb1::OffsetCoefficiente(i), v.c_str(), tabb1::LunghezzaCoefficiente);
    }
    auto aliquota = [&](int codice, const char* descrizione) {
        std::string r = Pulito("redalimu", 0, 256);
        Testo(r, alimu::Comune, "H501", 4);
        r[alimu::LetteraP] = 'P';
        r[alimu::LetteraM] = 'M';
        Intero(r, alimu::Codice, codice);
        Testo(r, alimu::Descrizione, descrizione, alimu::LunghezzaDescrizione);
        return r;
    };
    return p.ScriviTabella(TabellaCoefficienti, {d}) &&
           p.ScriviTabella(TabellaAliquoteImu, {aliquota(1, "non strumentale"), aliquota(2, "Cat.D vers.com.")});
}

}  // namespace

bool PosaAnnoPrecedenteIvsImmobili(const fs::path& radice, int& scritti, std::string* errore) {
    suite::RadiceTemporanea rt(radice);
    const auto& demo = suite::DichiarantiDemo();
    if (demo.size() < 3) return true;
    const std::string rossi = demo[0].codiceFiscale, bianchi = demo[1].codiceFiscale, verdi = demo[2].codiceFiscale;
    Posa p(errore);
    if (!PosaIvs(p, rossi, bianchi) || !PosaVe(p, rossi, bianchi) || !PosaTerreni(p, rossi) ||
        !PosaFabbricati(p, bianchi, verdi) || !PosaTabelle(p))
        return false;
    scritti += p.scritti;
    return true;
}

}  // namespace adeg
