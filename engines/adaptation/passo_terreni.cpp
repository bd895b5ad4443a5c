// Step 5: last year's land (quadro RA) carried into the new year, declarant by declarant, with
// their notes and the adaptation report.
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

// The report texts of the possession title (the character at 204) and of the particular case
// (the character at 206).
struct TestoCodice {
    char codice;
    const char* testo;
};
constexpr TestoCodice kTitoli[] = {
    {'1', "Proprietario del terreno.              "}, {'2', "Terr. concesso in affitto  (R.A.= 0)   "},
    {'3', "Terr. condotto in affitto  (R.D.= 0)   "}, {'4', "Terr. condotto dal propr.o da altro    "},
    {'7', "Tit. dell'impresa agricola non imp. fam"}, {'8', "Tit. dell'impresa agricola impr. famil."},
    {'9', "Tit. dell'impresa agricola coniugale   "},
};
constexpr TestoCodice kCasi[] = {
    {'1', "Terr. non coltivato (R.D.=30%  R.A.=0) "}, {'2', "Terr. con perdita di almeno 30%        "},
    {'3', "Conduzione associata.                  "}, {'4', "Terreno concesso in affitto            "},
    {'5', "Se ricorrono le condizioni 1 e 4       "}, {'6', "Se ricorrono le condizioni 2 e 4       "},
    {'7', "Parco o giardino di pubblico interesse."},
};

constexpr RegoleVariazione kRegole = {'A', ter::MarcaVariazioneImu, ter::NumeroOrigine, fnEsisteVariazioneDaTerreno,
                                      fnTerrenoConMesiVariazione, fnEsisteVariazioneSuccessivaTerreno};

const char* TestoDi(const TestoCodice (&tabella)[7], char codice) {
    for (const auto& t : tabella)
        if (t.codice == codice) return t.testo;
    return nullptr;
}

// One line of the report, from last year's record: its number, title, particular case, amount
// and days, and the texts of the title and the case.
void sbStampaTerreno(ReportPasso& report, const char* s) {
    char riga[LarghezzaRigaEform + 1];
    std::snprintf(riga, sizeof riga, "%4d %c %c %14s %4d", ldint(s + Numero), s[ter::Titolo], s[ter::CasoParticolare],
                  TestoImporto(s, ter::Importo349, LunghezzaImporto).c_str(), ldint(s + ter::Giorni));
    std::string testo = riga;
    if (const char* x = TestoDi(kTitoli, s[ter::Titolo])) testo += std::string(" ") + x;
    if (const char* x = TestoDi(kCasi, s[ter::CasoParticolare])) testo += std::string(" ") + x;
    report.Riga(testo);
}

}  // namespace

int fnAdeguaTerreni(const char* opzioni) {
    const std::string o = OpzioniPasso(opzioni);
    StatoPasso passo;
    passo.modo = o[0] == '1' ? 1 : 0;
    const bool soloRecenti = o[1] == '1';

    ReportPasso report(ModuloReportTerreni);
    if (!report.Apri()) return -1;
    ArchiviImmobili a(NomePrecedente("/qa"), TerreniCorrente, NotePrecedente, NoteCorrente);
    if (!a.Pronti(LunghezzaQuadro)) return 0;
    auto& [giro, ricerche, corrente, notePrecedenti, noteCorrenti] = a;
    Archivio unica(RegistroUnica, "r");
    if (unica.Aperto() && isamkey(unica.Handle(), immobili::unica::IndiceNumero) == 0) passo.unica = unica.Handle();
    passo.precedente = ricerche.Handle();
    passo.corrente = corrente.Handle();
    Lotto lottoTerreni(corrente.Handle(), "qa"), lottoNote(noteCorrenti.Handle(), "annot");

    const auto codice = CodiceAdedich();
    char s[LunghezzaQuadro];
    ChiaveInizialeImmobili(s, LunghezzaQuadro, codice);
    std::string dichiarante;
    for (int rc = isamrg(giro.Handle(), s, 0); rc == 0; rc = isamrn(giro.Handle(), s, 0)) {
        if (s[TipoRecord] != 'A') break;
        // The records of one declarant lie together: past them there is nothing more of it.
        if (codice && std::memcmp(s + CodiceFiscale, codice->data(), LunghezzaCodice) != 0) break;
        if (Ctx().flagSelezione == 'N' && fnRitornaZero(s) != 0) continue;
        if (soloRecenti && DataImpostata(s, ter::FinePossesso) && Anno(s, ter::FinePossesso) < AnnoPrecedente) continue;
        char compagno[LunghezzaQuadro];
        if (!LeggiRecord(ricerche.Handle(), ter::Compagno(s[TipoRecord]), s + CodiceFiscale, ldint(s + Numero), compagno))
            continue;
        const std::string cf(s + CodiceFiscale, LunghezzaCodice);
        if (cf != dichiarante) {
            report.Intestazione(cf.c_str());
            passo.prossimoNumero = fnProssimaRigaQuadro(s, ricerche.Handle());
            dichiarante = cf;
        }
        const int periodo = passo.modo == 1 ? fnTerrenoConVariazioni(s, ricerche.Handle()) : 0;
        if (!RiportaConNote(s, periodo, passo.modo, ricerche.Handle(), notePrecedenti.Handle(), noteCorrenti.Handle(),
                            kRegole))
            continue;
        char t[LunghezzaQuadro];
        // A layout that does not load stops the step; what was written stays.
        if (fnAdeguaTerreno(s, compagno, passo, t) != 0) return -1;
        sbStampaTerreno(report, s);
        sbMostraDichiarante(s);
    }
    return 0;
}

}  // namespace adeg
