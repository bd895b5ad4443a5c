// Step 6: last year's buildings (quadro RB) carried into the new year, declarant by declarant,
// with their notes, the records that hang on them and the adaptation report.
#include <cstdio>
#include <cstring>
#include <string>

#include "engines/adaptation/immobili.h"
#include "engines/adaptation/passi_immobili.h"
#include "engines/adaptation/passo_comune.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace adeg {
namespace {

using namespace immobili;

// The report texts of the use (the two characters at 310) and of the particular case (312).
struct TestoCodice {
    const char* codice;
    const char* testo;
};
constexpr TestoCodice kUtilizzi[] = {
    {"1 ", "U.I. adibita ad abitazione principale. "}, {"2 ", "U.I. tenuta a disposizione.            "},
    {"3 ", "U.I. locata                            "}, {"4 ", "U.I. locata in regime legale (equocan.)"},
    {"5 ", "U.I. di pertinenza dell'abitaz. princ. "}, {"6 ", "U.I. come abit. principale e strument. "},
    {"8 ", "U.I. conc. locazione comune alta dens. "}, {"9 ", "U.I. che non rientra nei casi da 1 a 15"},
    {"10", "U.I. concessa in uso gratuito a famil. "}, {"11", "U.I. parzialmente locata a libero merc."},
    {"12", "U.I. parzialmente locata a can. conven."}, {"14", "U.I. locata in Abruzzo dopo il sisma   "},
    {"15", "U.I. comodato in Abruzzo dopo il sisma "},
};
constexpr TestoCodice kCasi[] = {
    {"1", "Distrutto/Inagibile                    "}, {"3", "Revisione Rendita                      "},
    {"4", "Morosita' del conduttore               "}, {"5", "Comproprieta e locazione a compropriet."},
    {"6", "Locato a soggetti in condizioni disag. "},
};
constexpr RegoleVariazione kRegole = {'B', fab::MarcaVariazioneImu, fab::NumeroOrigine, fnEsisteVariazioneDaFabbricato,
                                      fnRiportaDaOrigineControllo, fnEsisteVariazioneSuccessiva};

// Last year's fields the report line shows besides the use and the case.
constexpr int Numero289 = 289;  // 2-byte integer

template <size_t N>
const char* TestoDi(const TestoCodice (&tabella)[N], const std::string& codice) {
    for (const auto& t : tabella)
        if (codice == t.codice) return t.testo;
    return nullptr;
}

// One line of the report, from last year's building: its number, use, particular case, rent and
// two numbers, and the texts of the use and the case.
void sbStampaFabbricato(ReportPasso& report, const char* s) {
    const std::string uso(s + fab::Utilizzo, 2);
    char riga[LarghezzaRigaEform + 1];
    std::snprintf(riga, sizeof riga, "%4d %2.2s %c %14s %4d %4d", ldint(s + Numero), uso.c_str(), s[fab::CasoParticolare],
                  TestoImporto(s, fab::Canone, LunghezzaImporto).c_str(), ldint(s + Numero289), ldint(s + fab::Numero948));
    std::string testo = riga;
    if (const char* x = TestoDi(kUtilizzi, uso)) testo += std::string(" ") + x;
    if (const char* x = TestoDi(kCasi, std::string(1, s[fab::CasoParticolare]))) testo += std::string(" ") + x;
    report.Riga(testo);
}

}  // namespace

int fnAdeguaFabbricati(const char* opzioni) {
    const std::string o = OpzioniPasso(opzioni);
    StatoPasso passo;
    passo.modo = o[0] == '1' ? 1 : 0;
    const bool soloRecenti = o[1] == '1';

    ReportPasso report(ModuloReportFabbricati);
    if (!report.Apri()) return -1;
    ArchiviImmobili a(NomePrecedente("/qb"), FabbricatiCorrente, NotePrecedente, NoteCorrente);
    Archivio coefficienti(TabellaCoefficienti, "r");
    if (!coefficienti.Aperto() || !a.Pronti(LunghezzaQuadro)) return 0;
    auto& [giro, ricerche, corrente, notePrecedenti, noteCorrenti] = a;
    // The lease contracts, the linked entries and the rates: a building is carried without them
    // when they are missing.
    const std::string contratti = NomePrecedente("/fabmul");
    Archivio contrattiPrecedenti(contratti.c_str(), "r"), contrattiCorrenti(ContrattiCorrente, "u");
    Archivio unica(RegistroUnica, "r"), aliquote(TabellaAliquoteImu, "r");
    if (unica.Aperto() && isamkey(unica.Handle(), immobili::unica::IndiceNumero) == 0) passo.unica = unica.Handle();
    passo.precedente = ricerche.Handle();
    passo.corrente = corrente.Handle();
    passo.coefficienti = coefficienti.Handle();
    passo.aliquote = aliquote.Handle();
    passo.contrattiPrecedenti = contrattiPrecedenti.Handle();
    passo.contrattiCorrenti = contrattiCorrenti.Handle();
    Lotto lottoFabbricati(corrente.Handle(), "qb"), lottoNote(noteCorrenti.Handle(), "annot"),
        lottoContratti(contrattiCorrenti.Handle(), "fabmul");

    const auto codice = CodiceAdedich();
    char s[LunghezzaCoppia];
    ChiaveInizialeImmobili(s, LunghezzaCoppia, codice);
    std::string dichiarante;
    for (int rc = isamrg(giro.Handle(), s, 0); rc == 0; rc = isamrn(giro.Handle(), s, 0)) {
        if (codice && std::memcmp(s + CodiceFiscale, codice->data(), LunghezzaCodice) != 0) continue;
        if (Ctx().flagSelezione == 'N' && fnRitornaZero(s) != 0) continue;
        sbMostraDichiarante(s);
        if (soloRecenti && DataImpostata(s, fab::FinePossesso) && Anno(s, fab::FinePossesso) < AnnoPrecedente) continue;
        char compagno[LunghezzaQuadro];
        if (!LeggiRecord(ricerche.Handle(), fab::Compagno(s[TipoRecord]), s + CodiceFiscale, ldint(s + Numero), compagno))
            continue;
        std::memcpy(s + fab::SecondaMeta, compagno, LunghezzaQuadro);
        const std::string cf(s + CodiceFiscale, LunghezzaCodice);
        if (cf != dichiarante) {
            passo.prossimoNumero = fnProssimaRigaQuadro(s, ricerche.Handle());
            report.Intestazione(cf.c_str());
            dichiarante = cf;
        }
        if (s[TipoRecord] != 'A') continue;
        const int periodo = passo.modo == 1 ? fnFabbricatoConVariazioni(s) : 0;
        if (!RiportaConNote(s, periodo, passo.modo, ricerche.Handle(), notePrecedenti.Handle(), noteCorrenti.Handle(),
                            kRegole))
            continue;
        char t[LunghezzaCoppia];
        // A layout that does not load stops the step; what was written stays.
        if (fnAdeguaFabbricato(s, 'A', passo, t) != 0) return -1;
        sbStampaFabbricato(report, s);
        sbMostraDichiarante(s);
    }
    return 0;
}

}  // namespace adeg
