#include "engines/adaptation/posa_quadri.h"

#include <cstring>

#include "engines/adaptation/adeg_interno.h"
#include "engines/adaptation/campi_fa.h"
#include "engines/adaptation/campi_fd.h"
#include "engines/adaptation/campi_qfc.h"
#include "engines/campi/rc.h"
#include "engines/totals/campi_cr.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/dichiarazione.h"

namespace adeg {
namespace {

namespace cr = ::rn::cr2;

constexpr const char* ArchivioAnagrafico = "/usr/red422/anag4";
constexpr const char* ArchivioFamiglia = "/usr/red422/qfam";
constexpr const char* ArchivioCrediti = "/usr/red422/qfc";
constexpr const char* ArchivioLavoro = "/usr/red422/qc";

class Posa {
public:
    explicit Posa(std::string* errore) : errore_(errore) {}
    bool Scrivi(const char* archivio, const std::string& r) {
        int h = RED_isamoo(archivio, "u", "m");
        const bool ok = h >= 0 && (isamwa(h, r.data()) == 0 || isamrw(h, r.data()) == 0);
        if (h >= 0) isamcl(h);
        if (!ok && errore_) *errore_ = std::string("scrittura di ") + archivio + ": " + isam::DescrizioneErrore(get_iserrno());
        if (ok) ++scritti_;
        return ok;
    }
    // The record of the archive with the key laid in `r`, read back into it.
    bool Leggi(const char* archivio, std::string& r) {
        int h = RED_isamoo(archivio, "r", "m");
        const bool ok = h >= 0 && isamrk(h, r.data(), 0) == 0;
        if (h >= 0) isamcl(h);
        if (!ok && errore_) *errore_ = std::string("lettura di ") + archivio;
        return ok;
    }
    int Scritti() const { return scritti_; }

private:
    std::string* errore_;
    int scritti_ = 0;
};

// A record of kind and tax code; with a subtype, the subtype and the module at 18.
std::string Record(char tipo, const std::string& cf, char sottotipo = '\0', int modulo = 0) {
    std::string r(LunghezzaQuadro, ' ');
    r[TipoRecord] = tipo;
    std::memcpy(r.data() + CodiceFiscale, cf.data(), LunghezzaCodice);
    if (sottotipo == '\0') return r;
    r[Sottotipo] = sottotipo;
    stint(modulo, r.data() + NumeroModulo);
    return r;
}
void Testo(std::string& r, int off, const char* t) { std::memcpy(r.data() + off, t, std::strlen(t)); }
void Importo(std::string& r, int off, const char* v) { cfstore(v, r.data(), off, 7, 5, 13, 2); }
void Data(std::string& r, int off, const char* v) { stdata(v, r.data() + off, 8); }
void Intero(std::string& r, int off, int v) { stint(v, r.data() + off); }

const std::string& Codice(size_t i) { return suite::DichiarantiDemo().at(i).codiceFiscale; }

// Frontispieces: Rossi a whole year with the flag block set afresh and a change of residence,
// Bianchi a period across two years with some flags of the block; Rossi's record "G".
bool Frontespizi(Posa& p) {
    // Every frontispiece without a change of residence holds zero month and year.
    for (const auto& d : suite::DichiarantiDemo()) {
        std::string r = Record('A', d.codiceFiscale);
        if (!p.Leggi(ArchivioAnagrafico, r)) return false;
        Intero(r, fd::MeseResidenza, 0);
        Intero(r, fd::AnnoResidenza, 0);
        if (!p.Scrivi(ArchivioAnagrafico, r)) return false;
    }
    std::string a = Record('A', Codice(0));
    if (!p.Leggi(ArchivioAnagrafico, a)) return false;
    Data(a, fd::PeriodoDa, "20210101");
    Data(a, fd::PeriodoA, "20211231");
    a[fd::FlagBlocco] = 'X';
    Intero(a, fd::MeseResidenza, 5);
    Intero(a, fd::AnnoResidenza, 2021);
    Testo(a, fd::PrefissoTelefono, "RM");
    Testo(a, fd::Telefono, "0012345678");
    if (!p.Scrivi(ArchivioAnagrafico, a)) return false;

    std::string b = Record('A', Codice(1));
    if (!p.Leggi(ArchivioAnagrafico, b)) return false;
    Data(b, fd::PeriodoDa, "20210301");
    Data(b, fd::PeriodoA, "20220228");
    b[fd::FlagBlocco777] = 'S';
    b[fd::FlagBlocco796] = 'S';  // not among the flags carried
    if (!p.Scrivi(ArchivioAnagrafico, b)) return false;

    // The representative's record: its office code 1 (a legal representative) and no dates, as
    // the frontispiece carries them (the office code into this year's record, the dates too).
    std::string g = Record('G', Codice(0));
    Testo(g, fd_g::Nominativo, "ROSSI GIOVANNI");
    Testo(g, fd_g::CodiceFiscale, "RSSGNN50A01H501X");
    Intero(g, fd_g::CodiceCarica, 1);
    for (int data : {fd_g::DataDecesso, fd_g::DataCarica, fd_g::DataInizioProcedura}) cfinit(g.data(), data, 4, 6);
    return p.Scrivi(ArchivioAnagrafico, g);
}

// Rossi's dependants: the spouse (Bianchi) all year, a child who turns three in June of the tax
// year, an older child at 100%; Verdi: a row without relation letter (not carried).
bool Familiari(Posa& p) {
    std::string f = Record('F', Codice(0));
    Intero(f, fa::CodiceAzienda, 7);
    Testo(f, fa::Cognome, "ROSSI");
    Testo(f, fa::Nome, "MARIO");
    f[fa::Relazione] = 'C';
    Testo(f, fa::CodiceFiscale, Codice(1).c_str());
    Intero(f, fa::Mesi2, 12);
    f[fa::Relazione + 1] = 'F';
    Testo(f, fa::CodiceFiscale + 16, "RSSLCU19H10H501K");
    Intero(f, fa::Mesi1 + 2, 12);
    Intero(f, fa::MesiMinore3 + 2, 12);
    Importo(f, fa::Percentuale + 7, "50");
    f[fa::Relazione + 2] = 'F';
    Testo(f, fa::CodiceFiscale + 2 * 16, "RSSGLI06M52H501Q");
    Intero(f, fa::Mesi1 + 2 * 2, 12);
    Importo(f, fa::Percentuale + 2 * 7, "100");
    if (!p.Scrivi(ArchivioFamiglia, f)) return false;
    std::string v = Record('F', Codice(2));
    Testo(v, fa::Cognome, "VERDI");
    Testo(v, fa::CodiceFiscale, "VRDNNA10A41L219X");  // a tax code without its relation letter
    Intero(v, fa::Mesi1, 12);
    return p.Scrivi(ArchivioFamiglia, v);
}

// FC: Rossi's counter 3, Bianchi's 4; CR instalments: Rossi kind "1" at 19 and at 20 (the last),
// Bianchi kind "2" over five (at 4) and over ten (at 9) instalments.
bool Crediti(Posa& p) {
    std::string rossi = Record('A', Codice(0), '1', 1);
    Intero(rossi, fc::SecondoNumero, 0);
    Intero(rossi, fc::Contatore, 3);
    Importo(rossi, fc::Importo1905, "1200");
    Importo(rossi, fc::Importo1336, "300");
    if (!p.Scrivi(ArchivioCrediti, rossi)) return false;
    std::string bianchi = Record('A', Codice(1), '1', 1);
    Intero(bianchi, fc::SecondoNumero, 0);
    Intero(bianchi, fc::Contatore, 4);
    if (!p.Scrivi(ArchivioCrediti, bianchi)) return false;
    struct Rata {
        size_t dichiarante;
        int modulo;
        char tipo;
        char piano;
        int contatore;
        const char* importo;
    };
    const Rata rate[] = {
        {0, 1, '1', ' ', 19, "20000"}, {0, 2, '1', ' ', 20, "8000"},
        {1, 1, '2', '1', 4, "5000"},   {1, 2, '2', '2', 9, "10000"},
    };
    for (const Rata& x : rate) {
        std::string r = Record('B', Codice(x.dichiarante), '3', x.modulo);
        Intero(r, cr::SecondoNumero, 1);
        Intero(r, cr::TerzoNumero, 0);
        r[cr::Tipo] = x.tipo;
        r[cr::Piano] = x.piano;
        Intero(r, cr::Contatore, x.contatore);
        Importo(r, cr::Importo, x.importo);
        if (!p.Scrivi(ArchivioCrediti, r)) return false;
    }
    return true;
}

// RC: Rossi one employment of kind "1", Bianchi one of kind "2", Verdi two, Neri one of kind "2".
bool Lavori(Posa& p) {
    struct Lavoro {
        size_t dichiarante;
        int modulo;
        char tipo;
    };
    const Lavoro lavori[] = {{0, 1, '1'}, {1, 1, '2'}, {2, 1, '1'}, {2, 2, '2'}, {3, 1, '2'}};
    for (const Lavoro& x : lavori) {
        std::string r = Record('A', Codice(x.dichiarante), '1', x.modulo);
        Intero(r, quadri::rc::SecondoNumero, 0);
        Testo(r, quadri::rc::Dati, "DATORE DI LAVORO SPA");
        r[quadri::rc::TipoReddito] = x.tipo;
        Intero(r, quadri::rc::Giorni1, 300);
        if (!p.Scrivi(ArchivioLavoro, r)) return false;
    }
    return true;
}

}  // namespace

int PosaQuadriAnnoPrecedenteDemo(std::string* errore) {
    if (suite::DichiarantiDemo().size() < 4) return 0;
    Posa p(errore);
    if (!Frontespizi(p) || !Familiari(p) || !Crediti(p) || !Lavori(p)) return -1;
    return p.Scritti();
}

}  // namespace adeg
