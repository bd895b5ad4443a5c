// Step 17: the INPS contributions quadro IVS. Last year's records stay as history under other
// kind letters, and the new year's calculation record "A" and its prospect "B" are built from
// last year's "A". Also the resume of a simulation's IVS ("740_IVSP").
#include <cstdio>
#include <cstring>
#include <string>

#include "engines/adaptation/campi_ivs.h"
#include "engines/adaptation/passi_immobili.h"
#include "engines/adaptation/passo_comune.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto_pds.h"

namespace adeg {
namespace {

// The IVS record ("/usr/diz4/qivs", 4096 bytes): kind, tax code, bytes 17-18 of the key. Its
// layout is the sections library's calculation record (set "rd4quaiv", layout 2).
constexpr const char* SetIvs = "rd4quaiv";
constexpr int LayoutIvs = pds::SlotLayoutRsIvs - pds::PrimoLayout;
constexpr int LunghezzaIvs = 4096;
constexpr int Chiave17 = 17;  // 2

// Last year's kinds and the kinds they are kept under.
struct Storico {
    char da, a;
};
constexpr Storico kStorici[] = {{'1', '3'}, {'2', '4'}, {'A', 'E'}, {'B', 'F'}};

// Carried in a resume besides the rest.
constexpr int kImportiRipresa[] = {ivs::IV0216, ivs::IV0223, ivs::IV0819, ivs::IV1232, ivs::IV1884, ivs::IV1891};
// Carried as they stand: offset and width.
struct Campo {
    int offset, lunghezza;
};
constexpr Campo kRiportati[] = {{ivs::Posizione, 1}, {ivs::TipoIscritto, 1}, {ivs::Flag355, 1}, {ivs::Flag406, 1},
                                {ivs::Codice826, 2}, {ivs::Importo828, 7}, {ivs::Flag943, 1}, {ivs::Testo1253, 4},
                                {ivs::Testo1271, 2}};

// The field table of the IVS calculation record from the sections library's set.
int CaricaLayoutIvs() {
    int32_t* contesto = pds::CreaContesto();
    std::string errore;
    int n = -1;
    if (pds::CaricaNelContesto(contesto, SetIvs, false, 0, errore)) {
        TabellaLayout& t = Ctx().layout;
        n = AdeguaLoadrecord(LayoutIvs, t.offset, t.lunghezza, t.tipo, t.cifre, t.decimali, contesto);
        t.numero = n > 0 ? n : 0;
    }
    RilasciaPds(contesto);
    return n;
}

// The amount at `a` when it is not zero, else the one at `b`.
const char* OAltro(const char* s, int a, int b) { return TestCampo(s, a, 7, 5) != 0 ? s + a : s + b; }

void ImpostaMesi(char* t, int offset, int valore) { stint(valore, t + offset); }

// The new year's calculation record from last year's "A" (in `t`, cleared, with its key).
void NuovoCalcolo(const char* s, char* t, bool ripresa) {
    using namespace ivs;
    for (const auto& c : kRiportati) std::memcpy(t + c.offset, s + c.offset, static_cast<size_t>(c.lunghezza));
    if (s[Flag946] != '3') t[Flag946] = s[Flag946];
    if (t[Posizione] == 'C') std::memcpy(t + CodiceTitolare, s + CodiceTitolare, 16);
    std::memcpy(t + Testo1208, s + Testo1178, 20);
    t[Riduzione] = s[Flag1148];
    t[Flag1148] = s[Flag1148];
    t[Minore21] = s[Flag1149];
    t[Compie21] = s[Flag1150];
    // Last year's contributions, to the whole euro.
    char* precedenti = t + ContributiPrecedenti;
    piu_dec(OAltro(s, Versato1940, Dovuto1926), OAltro(s, Versato1947, Dovuto1933), precedenti);
    RedArrotEuro(precedenti, 7, 1);
    std::memcpy(t + Importo978, precedenti, 7);

    t[Creazione] = Ctx().flagRichiesta;
    t[Manuale] = 'N';
    t[TipoIscritto] = t[Posizione] == 'T' ? '1' : '2';
    t[Flag948] = 'S';
    t[Flag1143] = 'N';
    t[Flag1145] = 'N';
    t[Flag1146] = 'S';
    ImpostaMesi(t, PeriodoDa, 1);
    ImpostaMesi(t, PeriodoA, 12);
    ImpostaMesi(t, Mesi1119, 1);
    ImpostaMesi(t, Mesi1121, 12);
    ImpostaMesi(t, Mesi1303, 12);
    ImpostaMesi(t, Mesi1309, 12);
    if (t[Riduzione] == 'X') {
        for (int o : {Mesi1115, Mesi1117, Mesi1125, Mesi1129}) ImpostaMesi(t, o, 12);
        ImpostaMesi(t, Mesi1127, 1);
        std::memcpy(t + Percentuale1273, "50%", 3);
        std::memcpy(t + Percentuale1276, "50%", 3);
        t[Flag945] = 'A';
    } else {
        ImpostaMesi(t, t[Minore21] == 'X' ? MesiU21 : MesiOrd, 12);
        ImpostaMesi(t, MesiF2Ord, 12);
    }
    if (s[Flag946] != ' ') cfstore("7", t, Importo908, 7, 5, 0, 2);
    if (t[Posizione] == 'T') t[Titolare] = 'X';
    if (ripresa)
        for (int o : kImportiRipresa) std::memcpy(t + o, s + o, 7);
}

char Storicizzato(char tipo) {
    for (const auto& s : kStorici)
        if (s.da == tipo) return s.a;
    return '\0';
}

}  // namespace

int fnAdeguaQuadroIVS(const char*) {
    const int ripresa = fnModoRipresaSimulazione();
    char nome[64];
    std::snprintf(nome, sizeof nome, "/usr/%s/qivs|S_%d", rilascio::CartellaPrecedente740 + 5, ripresa);
    if (CaricaLayoutIvs() < 1) {
        errdisp(99, "loadrecord IVS");
        return -1;
    }
    Archivio origine(nome, "r");
    if (!origine.Aperto() || origine.Lunghezza() != LunghezzaIvs) return 0;
    Archivio destinazione("/usr/diz4/qivs", "u");
    if (!destinazione.Aperto() || destinazione.Lunghezza() != LunghezzaIvs) return 0;
    Lotto lotto(destinazione.Handle(), "qivs");

    const auto codice = CodiceAdedich();
    char* s = Ctx().origine;
    char* t = Ctx().destinazione;
    std::memset(s, ' ', LunghezzaIvs);
    s[TipoRecord] = '1';
    if (codice) std::memcpy(s + CodiceFiscale, codice->data(), LunghezzaCodice);
    for (int rc = isamrg(origine.Handle(), s, 0); rc == 0; rc = isamrn(origine.Handle(), s, 0)) {
        const char storico = Storicizzato(s[TipoRecord]);
        if (!storico) continue;
        if (codice && std::memcmp(s + CodiceFiscale, codice->data(), LunghezzaCodice) != 0) continue;
        const bool calcolo = s[TipoRecord] == 'A' || s[TipoRecord] == 'B';
        if (calcolo && fnVerificaDichiaranteAnnoPrec(s) == -1) continue;
        if (calcolo && Ctx().flagSelezione == 'S' && fnRitornaZero(s) != 0) continue;
        sbMostraDichiarante(s);
        std::memcpy(t, s, LunghezzaIvs);
        t[TipoRecord] = storico;
        if (!AggiungiORiscrivi(destinazione.Handle(), t)) errdisp(2, "Scrittura Quadro IVS - AP");
        if (s[TipoRecord] != 'A') continue;

        std::memset(t, ' ', LunghezzaIvs);
        sbPulisciRecordQuadro(t, LunghezzaIvs);
        t[TipoRecord] = 'B';
        std::memcpy(t + CodiceFiscale, s + CodiceFiscale, LunghezzaCodice);
        std::memcpy(t + Chiave17, s + Chiave17, 2);
        if (!AggiungiORiscrivi(destinazione.Handle(), t)) errdisp(2, "Scrittura Quadro IVS - B");
        t[TipoRecord] = 'A';
        NuovoCalcolo(s, t, ripresa > 0);
        if (!AggiungiORiscrivi(destinazione.Handle(), t)) errdisp(2, "Scrittura Quadro IVS - A");
    }
    return 0;
}

}  // namespace adeg
