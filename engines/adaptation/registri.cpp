// The base work of steps 0 and 1: the conversion of the suite's declarant register and the
// update of the base anagraphic register from the register of subjects.
#include <cstring>
#include <iterator>
#include <string>

#include "engines/adaptation/adeg_interno.h"
#include "engines/adaptation/campi_registri.h"
#include "isam/isam.h"
#include "isam/lotto.h"
#include "kel32/kel32.h"
#include "ret/contesto_pds.h"
#include "services/archivi_copia.h"
#include "services/kelmessaggi.h"

namespace adeg {
namespace {

// ---- the declarant register "/usr/red/reddit" --------------------------------------------------

constexpr const char* Registro = "/usr/red/reddit";
constexpr const char* RegistroVuoto = "/usr/red/idx/reddit";
constexpr const char* RegistroTemporaneo = "/usr/red/temp";

// ---- "/usr/base/anagra" and "/usr/base/unica" ----------------------------------------------------
constexpr int LunghezzaAnagra = 256;
constexpr int LunghezzaMinimaUnica = 989;  // the last field read is 4 bytes at 985

struct Tratto {
    int da, a, lunghezza;
};
// unica -> anagra, the address groups and the fields every record takes.
constexpr Tratto PrimoGruppo[] = {
    {.da = unica::Cap1, .a = anagra::Cap, .lunghezza = 5},
    {.da = unica::Indirizzo1, .a = anagra::Indirizzo, .lunghezza = 30},
    {.da = unica::Provincia1, .a = anagra::Provincia, .lunghezza = 2},
    {.da = unica::Comune1, .a = anagra::Comune, .lunghezza = 25},
    {.da = unica::CodiceComune1, .a = anagra::CodiceComune, .lunghezza = 4},
    {.da = unica::Telefono1, .a = anagra::Telefono, .lunghezza = 9},
};
constexpr Tratto SecondoGruppo[] = {
    {.da = unica::Cap2, .a = anagra::Cap, .lunghezza = 5},
    {.da = unica::Indirizzo2, .a = anagra::Indirizzo, .lunghezza = 30},
    {.da = unica::Provincia2, .a = anagra::Provincia, .lunghezza = 2},
    {.da = unica::Comune2, .a = anagra::Comune, .lunghezza = 25},
    {.da = unica::CodiceComune2, .a = anagra::CodiceComune, .lunghezza = 4},
    {.da = unica::Telefono2, .a = anagra::Telefono, .lunghezza = 9},
};
constexpr Tratto CampiNuovo[] = {
    {.da = unica::PartitaIva, .a = anagra::PartitaIva, .lunghezza = 11},
    {.da = unica::Campo167, .a = anagra::Campo189, .lunghezza = 25},
    {.da = unica::Campo192, .a = anagra::Campo219, .lunghezza = 2},
    {.da = unica::Data163, .a = anagra::Data, .lunghezza = anagra::LunghezzaData},
    {.da = unica::Campo84, .a = anagra::Campo225, .lunghezza = 1},
};
constexpr Tratto CampiAggiornati[] = {
    {.da = unica::Campo167, .a = anagra::Campo189, .lunghezza = 25},
    {.da = unica::Campo192, .a = anagra::Campo219, .lunghezza = 2},
    {.da = unica::Data163, .a = anagra::Data, .lunghezza = anagra::LunghezzaData},
    {.da = unica::Campo84, .a = anagra::Campo225, .lunghezza = 1},
};
// Cleared in the first pass, unless the record is marked "*" (the first three).
constexpr Tratto Azzerati[] = {{.da = 0, .a = anagra::Campo184, .lunghezza = 5},
                               {.da = 0, .a = anagra::Campo189, .lunghezza = 30},
                               {.da = 0, .a = anagra::Campo219, .lunghezza = 2}};

void Copia(const char* da, char* a, const Tratto& c) { std::memcpy(a + c.a, da + c.da, static_cast<size_t>(c.lunghezza)); }

bool Vuoto(const char* p, int n) {
    for (int i = 0; i < n; ++i)
        if (p[i] != ' ' && p[i] != '\0') return false;
    return true;
}

// First pass: every record not handled yet loses the fields the register of subjects gives again.
void PreparaAnagra(int ha, char* ra) {
    isam::Lotto lotto(ha);
    for (int rc = isamrf(ha, ra, 0); rc == 0; rc = isamrn(ha, ra, 0)) {
        sbMostraCodiceFiscale(ra + anagra::CodiceFiscale);
        if (ra[anagra::Marca] == '@') continue;
        if (ra[anagra::Marca] != '*')
            for (const auto& c : Azzerati) cfinit(ra, c.a, c.lunghezza, 0);
        cfinit(ra, anagra::Data, anagra::LunghezzaData, 6);
        cfinit(ra, anagra::Campo225, 1, 0);
        ra[anagra::Marca] = '@';
        if (isamrw(ha, ra) != 0) errdisp(2, "Anagra: aggiornamento");
    }
    if (lotto.Aperto() && lotto.Conferma() != 0) errdisp(2, "Anagra: aggiornamento");
}

// Second pass: every subject of the register brought into anagra, added or updated.
void AggiornaDaUnica(int ha, char* ra, int hu, char* ru) {
    isam::Lotto lotto(ha);
    for (int rc = isamrf(hu, ru, 0); rc == 0; rc = isamrn(hu, ru, 0)) {
        if (Vuoto(ru + unica::CodiceFiscale, LunghezzaCodice)) continue;
        std::memset(ra, ' ', LunghezzaAnagra);
        std::memcpy(ra + anagra::CodiceFiscale, ru + unica::CodiceFiscale, LunghezzaCodice);
        if (isamrk(ha, ra, 0) != 0) {
            std::memset(ra, ' ', LunghezzaAnagra);
            sbPulisciRecordQuadro(ra, LunghezzaAnagra);
            std::memcpy(ra + anagra::CodiceFiscale, ru + unica::CodiceFiscale, LunghezzaCodice);
            std::memcpy(ra + anagra::Cognome, ru + unica::Cognome, 40);
            std::memcpy(ra + anagra::Nome, ru + unica::Nome, 25);
            const bool primo = !Vuoto(ru + unica::PrimoIndirizzo, unica::LunghezzaPrimoIndirizzo);
            const Tratto* gruppo = primo ? PrimoGruppo : SecondoGruppo;
            for (size_t i = 0; i < std::size(PrimoGruppo); ++i) Copia(ru, ra, gruppo[i]);
            for (const auto& c : CampiNuovo) Copia(ru, ra, c);
            ra[anagra::Marca] = '@';
            if (isamwa(ha, ra) != 0) errdisp(2, "Anagra: inserimento");
        } else {
            for (const auto& c : CampiAggiornati) Copia(ru, ra, c);
            if (isamrw(ha, ra) != 0) errdisp(2, "Anagra: aggiornamento");
        }
        sbMostraCodiceFiscale(ru + unica::CodiceFiscale);
    }
    if (lotto.Aperto() && lotto.Conferma() != 0) errdisp(2, "Anagra: aggiornamento");
}

}  // namespace

void sbConvertiRegistroDichiaranti() {
    // The empty register copied as the new one (its ".dat" and ".idx" are one archive here).
    if (MCopy2(RegistroVuoto, RegistroTemporaneo) == 0) {
        int ht = isamoo(RegistroTemporaneo, "u", "m");
        if (ht >= 0) {
            int cambiati = 0;
            bool scritto = true;
            int hr = isamoo(Registro, "r", "m");
            if (hr >= 0) {
                std::string r(static_cast<size_t>(isam::LunghezzaRecord(hr)), ' ');
                isam::Lotto lotto(ht);
                for (int rc = isamrf(hr, r.data(), 0); rc == 0; rc = isamrn(hr, r.data(), 0)) {
                    if (r.size() > reddit::Marca && r[reddit::Procedura] == reddit::Procedura740) {
                        stint(AnnoPrecedente, r.data() + reddit::Anno);
                        r[reddit::Marca] = 'X';
                        ++cambiati;
                    }
                    if (isamwa(ht, r.data()) != 0) scritto = false;
                }
                if (lotto.Aperto() && lotto.Conferma() != 0) scritto = false;
                isamcl(hr);
            }
            isamcl(ht);
            // The register is replaced only by a whole new one, in one transaction: a failure
            // leaves it as it was.
            if (cambiati > 0) {
                if (!scritto || _MCCopy(RegistroTemporaneo, Registro) != 0) errdisp(2, Registro);
            }
        }
    }
    isam::Elimina(RegistroTemporaneo);
}

int PassoAnagraficaBase() {
    if (CaricaLayout(LayoutAnagra) < 1) {
        errdisp(99, "loadrecord Anagra");
        return -1;
    }
    int ha = isamoo("/usr/base/anagra", "u", "m");
    char* ra = ha >= 0 ? AllocIsRecs(ha) : nullptr;
    int hu = ra ? isamoo("/usr/base/unica", "r", "m") : -1;
    char* ru = hu >= 0 ? AllocIsRecs(hu) : nullptr;
    if (ra && ru && isam::LunghezzaRecord(ha) >= LunghezzaAnagra && isam::LunghezzaRecord(hu) >= LunghezzaMinimaUnica) {
        PreparaAnagra(ha, ra);
        AggiornaDaUnica(ha, ra, hu, ru);
    }
    if (ru) KelGlobalFree(ru);
    if (ra) KelGlobalFree(ra);
    if (hu >= 0) isamcl(hu);
    if (ha >= 0) isamcl(ha);
    return 0;
}

}  // namespace adeg
