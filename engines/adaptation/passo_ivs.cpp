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
constexpr int kImportiRipresa[] = {ivs::DedottoMinimale,       ivs::DedottoEccedenza,
                                   ivs::CreditoMinimaleUsato,  ivs::CreditoRimborso,
                                   ivs::EccedenzaVersamentoSaldo, ivs::QuoteAssociative};
// Carried as they stand: offset and width.
struct Campo {
    int offset, lunghezza;
};
constexpr Campo kRiportati[] = {{ivs::Posizione, 1},          {ivs::TipoIscritto, 1},     {ivs::Riduzione35Acconti, 1},
                                {ivs::Riduzione35Saldo, 1},   {ivs::PosizioneInps, 2},    {ivs::CodiceAzienda, 7},
                                {ivs::MassimaleFisso, 1},     {ivs::SedeInps, 4},         {ivs::Categoria, 2}};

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
    if (s[MinimaleNonDovuto] != '3') t[MinimaleNonDovuto] = s[MinimaleNonDovuto];
    if (t[Posizione] == 'C') std::memcpy(t + CodiceFiscaleTitolare, s + CodiceFiscaleTitolare, 16);
    std::memcpy(t + CodiceInpsSaldo, s + CodiceInpsAcconti, 20);
    t[Riduzione50Saldo] = s[Riduzione50Acconti];
    t[Riduzione50Acconti] = s[Riduzione50Acconti];
    t[Minore21] = s[Minore21Acconti];
    t[Compie21] = s[Compie21Acconti];
    // Last year's contributions, to the whole euro.
    char* precedenti = t + AccontiAnnoImposta;
    piu_dec(OAltro(s, PrimoAccontoVersato, PrimoAcconto), OAltro(s, SecondoAccontoVersato, SecondoAcconto), precedenti);
    RedArrotEuro(precedenti, 7, 1);
    std::memcpy(t + AccontiVersati, precedenti, 7);

    t[Creazione] = Ctx().flagRichiesta;
    t[Manuale] = 'N';
    t[TipoIscritto] = t[Posizione] == 'T' ? '1' : '2';
    t[PrimoAccontoDovuto] = 'S';
    t[VariazioneCategoria] = 'N';
    t[RateManuali] = 'N';
    t[SecondoAccontoDovuto] = 'S';
    ImpostaMesi(t, PeriodoDa, 1);
    ImpostaMesi(t, PeriodoA, 12);
    ImpostaMesi(t, AccontiDa, 1);
    ImpostaMesi(t, AccontiA, 12);
    ImpostaMesi(t, MesiAccOrd, 12);
    ImpostaMesi(t, MesiAccF2Ord, 12);
    if (t[Riduzione50Saldo] == 'X') {
        for (int o : {Mesi50, MesiF2_50, MesiRiduzione, RiduzioneA}) ImpostaMesi(t, o, 12);
        ImpostaMesi(t, RiduzioneDa, 1);
        std::memcpy(t + EtichettaSaldoF1_50, "50%", 3);
        std::memcpy(t + EtichettaSaldoF2_50, "50%", 3);
        t[CodiceRiduzione] = 'A';
    } else {
        ImpostaMesi(t, t[Minore21] == 'X' ? MesiU21 : MesiOrd, 12);
        ImpostaMesi(t, MesiF2Ord, 12);
    }
    if (s[MinimaleNonDovuto] != ' ') cfstore("7", t, MaternitaPerc, 7, 5, 0, 2);
    if (t[Posizione] == 'T') t[SegnoTitolare] = 'X';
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
