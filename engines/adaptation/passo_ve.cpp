// Step 14: the payments quadro VE. Last year's records are carried under the letters of the new
// year with their second parts; the instalment rows the plan does not cover are cleared, and the
// suite's VE library fills last year's totals.
#include <cctype>
#include <cstring>

#include "engines/adaptation/campi_ve.h"
#include "engines/adaptation/passi_immobili.h"
#include "engines/adaptation/passo_comune.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/librerie.h"

namespace adeg {
namespace {

using namespace campi_ve;
using namespace quadri::ve;

// Last year's letters "A" to "H" and the new year's; "A" to "G" are the instalments 1 to 7.
constexpr char kDa[] = "ABCDEFGH";
constexpr char kA[] = "LMNOPQRS";
constexpr int Rate = 7;
constexpr int LunghezzaIvs = 4096;

constexpr const char* LibreriaVE = "KelRd4Qve02W32.dll";
constexpr const char* FunzioneTotali = "sbCalcolaTotaliAnnoPrec";
using TotaliAnnoPrec = void (*)(char*);

void sbAzzeraRigaVE(char* coppia, int riga) {
    for (int c : kColonne) cfinit(coppia, Riga(c, riga), 7, 5);
}

// Clears the rows of instalment `rata` (1 to 7) that the plan does not cover.
void sbAzzeraRateNonDovute(char* coppia, int rata, int piano, int ivs) {
    char p[LunghezzaQuadro];
    std::memset(p, ' ', sizeof p);
    p[TipoRecord] = 'A';
    std::memcpy(p + CodiceFiscale, coppia + CodiceFiscale, LunghezzaCodice);
    p[PianoSezione] = 'A';
    stint(1, p + PianoNumero);
    const bool conPiano = piano >= 0 && isam::LunghezzaRecord(piano) == LunghezzaQuadro && isamrk(piano, p, 0) == 0;
    char v[LunghezzaIvs];
    std::memset(v, ' ', sizeof v);
    v[TipoRecord] = 'A';
    std::memcpy(v + CodiceFiscale, coppia + CodiceFiscale, LunghezzaCodice);
    const bool conIvs = ivs >= 0 && isam::LunghezzaRecord(ivs) == LunghezzaIvs && isamrk(ivs, v, 0) == 0;
    if (conIvs) {
        std::memcpy(p + RateRiga(RigaIvs1), v + IvsRate1, 2);
        std::memcpy(p + RateRiga(RigaIvs2), v + IvsRate2, 2);
    }
    if (conPiano) {
        for (int i = 0; i < Righe; ++i)
            if (ldint(p + RateRiga(i)) < rata) sbAzzeraRigaVE(coppia, i);
    } else if (conIvs) {
        for (int i : {RigaIvs1, RigaIvs2})
            if (ldint(p + RateRiga(i)) < rata) sbAzzeraRigaVE(coppia, i);
    }
}

// The suite's VE library, loaded for the step and freed at its end.
class LibreriaTotali {
public:
    LibreriaTotali() : libreria_(CaricaLibreria(LibreriaVE)) {
        if (!libreria_) {
            errdisp(99, "Errore nel caricamento della KelRd4Qve02W32.dll");
            return;
        }
        totali_ = reinterpret_cast<TotaliAnnoPrec>(CercaFunzione(libreria_, FunzioneTotali));
        if (!totali_) errdisp(99, "Errore nel caricamento della funzione di calcolo quadro UVE QOV");
    }
    ~LibreriaTotali() {
        if (libreria_) LiberaLibreria(libreria_);
    }
    LibreriaTotali(const LibreriaTotali&) = delete;
    LibreriaTotali& operator=(const LibreriaTotali&) = delete;
    bool Caricata() const { return libreria_ != nullptr; }
    TotaliAnnoPrec Totali() const { return totali_; }

private:
    suite::LibreriaCaricata* libreria_;
    TotaliAnnoPrec totali_ = nullptr;
};

}  // namespace

int fnAdeguaQuadroVE(const char*) {
    Archivio origine("/usr/red422/qve", "r"), piano("/usr/red422/qrx", "r"), seconde("/usr/red422/qve", "r");
    Archivio destinazione("/usr/diz4/qve", "u");
    if (!origine.Aperto() || !piano.Aperto() || !seconde.Aperto() || !destinazione.Aperto() ||
        origine.Lunghezza() != LunghezzaQuadro || destinazione.Lunghezza() != LunghezzaQuadro)
        return 0;
    const auto codice = CodiceAdedich();
    char* s = Ctx().origine;
    char* t = Ctx().destinazione;
    std::memset(s, ' ', LunghezzaQuadro);
    s[TipoRecord] = 'A';
    if (codice) std::memcpy(s + CodiceFiscale, codice->data(), LunghezzaCodice);
    int rc = isamrg(origine.Handle(), s, 0);
    if (rc != 0) return 0;
    LibreriaTotali libreria;
    Archivio ivs("/usr/red422/qivs", "r");
    Lotto lotto(destinazione.Handle(), "qve");
    for (; rc == 0; rc = isamrn(origine.Handle(), s, 0)) {
        const char* posizione = std::strchr(kDa, s[TipoRecord]);
        if (s[TipoRecord] == '\0' || !posizione) continue;
        if (codice && std::memcmp(s + CodiceFiscale, codice->data(), LunghezzaCodice) != 0) continue;
        if (fnVerificaDichiaranteAnnoPrec(s) == -1) continue;
        sbMostraDichiarante(s);
        const int rata = static_cast<int>(posizione - kDa) + 1;
        std::memcpy(t, s, LunghezzaQuadro);
        t[TipoRecord] = kA[rata - 1];
        // The second part goes with its record whether or not the library is there: without it
        // only the rows and the totals are left as they were.
        bool conSeconda = false;
        std::memset(t + SecondaParte, ' ', LunghezzaQuadro);
        if (rata <= Rate) {
            char* seconda = t + SecondaParte;
            std::memcpy(seconda, s, LunghezzaQuadro);
            seconda[TipoRecord] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[TipoRecord])));
            conSeconda = isamrk(seconde.Handle(), seconda, 0) == 0;
            if (conSeconda) seconda[TipoRecord] = static_cast<char>(std::tolower(static_cast<unsigned char>(t[TipoRecord])));
            else std::memset(seconda, ' ', LunghezzaQuadro);
            if (libreria.Caricata()) {
                sbAzzeraRateNonDovute(t, rata, piano.Handle(), ivs.Handle());
                if (libreria.Totali()) libreria.Totali()(t);
            }
        }
        if (isamwa(destinazione.Handle(), t) != 0) errdisp(2, "Scrittura Quadro VE");
        if (conSeconda && isamwa(destinazione.Handle(), t + SecondaParte) != 0) errdisp(2, "Scrittura Quadro VE-II");
    }
    return 0;
}

}  // namespace adeg
