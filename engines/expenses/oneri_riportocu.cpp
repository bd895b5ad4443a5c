// The carry of the employer's Certificazione Unica (CU) amounts into the prospects of quadro RP
// (E in the 730): the rows and records that came from the CU follow its amounts, missing ones are
// added on request, large CU medical amounts set the instalment options, and before saving the
// prospects are compared with the CU. The CU totals are those the open hook read into RecTotaliCU
// (layout "RD4LAV01" offsets); the prospect descriptor table says, for each prospect, where its
// CU amounts and its carried mark lie.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engines/expenses/campi_cu.h"
#include "engines/campi/rp.h"
#include "engines/expenses/oneri_calcolo.h"
#include "isam/isam.h"

namespace ONERI_NS {

using namespace calcolo;

namespace {

// ---- the descriptions of the CU entries -------------------------------------------------------------
// By the prospect's position, in the order of the descriptor table; what follows the prefix.
struct TestoCU {
    int posizione;
    const char* testo;
};
const TestoCU kTestiCU[] = {
    {.posizione = 41, .testo = "C (Certificazione Unica cod 1)"},
    {.posizione = 25, .testo = "C (Certificazione Unica cod 1)"},
    {.posizione = 33, .testo = "C (Certificazione Unica cod 2)"},
    {.posizione = 49, .testo = "C (Certificazione Unica cod 3)"},
    {.posizione = 57, .testo = "C (Certificazione Unica codice 4)"},
    {.posizione = 73, .testo = "C (Certificazione Unica codice 5)"},
    {.posizione = 667, .testo = "C (Certificazione Unica codice 6 - Anno "},
    {.posizione = 82, .testo = "C (Certificazione Unica codice 6 - Anno "},
    {.posizione = 615, .testo = "C (Certificazione Unica codice 6 - Anno "},
    {.posizione = 91, .testo = "C (Certificazione Unica codice 7)"},
    {.posizione = 346, .testo = "C (Certificazione Unica codice 48)"},
    {.posizione = 99, .testo = "C (Certificazione Unica codice 8)"},
    {.posizione = 107, .testo = "C (Certificazione Unica codice 9)"},
    {.posizione = 115, .testo = "C (Certificazione Unica codice 10)"},
    {.posizione = 1373, .testo = "C (Certificazione Unica codice 46)"},
    {.posizione = 123, .testo = "C (Certificazione Unica codice 11)"},
    {.posizione = 1423, .testo = "C (Certificazione Unica codice 47)"},
    {.posizione = 1347, .testo = "C (Certificazione Unica codice 12)"},
    {.posizione = 139, .testo = "C (Certificazione Unica codice 13)"},
    {.posizione = 147, .testo = "C (Certificazione Unica codice 14)"},
    {.posizione = 735, .testo = "C (Certificazione Unica codice 15)"},
    {.posizione = 762, .testo = "C (Certificazione Unica codice 16)"},
    {.posizione = 772, .testo = "C (Certificazione Unica codice 17)"},
    {.posizione = 780, .testo = "C (Certificazione Unica codice 18)"},
    {.posizione = 811, .testo = "C (Certificazione Unica codice 20)"},
    {.posizione = 173, .testo = "C (Certificazione Unica codice 21)"},
    {.posizione = 181, .testo = "C (Certificazione Unica codice 22)"},
    {.posizione = 197, .testo = "C ( Certificazione Unica codice 24)"},
    {.posizione = 205, .testo = "C (Certificazione Unica cod 25)"},
    {.posizione = 213, .testo = "C (Certificazione Unica codice 26)"},
    {.posizione = 221, .testo = "C (Certificazione Unica codice 27)"},
    {.posizione = 229, .testo = "C (Certificazione Unica cod 28)"},
    {.posizione = 244, .testo = "C (Certificazione Unica codice 29)"},
    {.posizione = 252, .testo = "C (Certificazione Unica codice 30)"},
    {.posizione = 753, .testo = "C (Certificazione Unica codice 31)"},
    {.posizione = 827, .testo = "C (Certificazione Unica codice 32)"},
    {.posizione = 743, .testo = "C (Certificazione Unica codice 33)"},
    {.posizione = 803, .testo = "C (Certificazione Unica codice 35)"},
    {.posizione = 1707, .testo = "C (Certificazione Unica codice 36)"},
    {.posizione = 1722, .testo = "C (Certificazione Unica codice 38)"},
    {.posizione = 1737, .testo = "C (Certificazione Unica codice 39)"},
    {.posizione = 189, .testo = "C (Certificazione Unica codice 40)"},
    {.posizione = 1271, .testo = "C (Certificazione Unica codice 43)"},
    {.posizione = 1323, .testo = "C (Certificazione Unica codice 44)"},
    {.posizione = 1305, .testo = "C (Certificazione Unica codice 45)"},
    {.posizione = 260, .testo = "C (Certificazione Unica codice 99)"},
    {.posizione = 165, .testo = "C (Certificazione Unica codice 61)"},
    {.posizione = 157, .testo = "C (Certificazione Unica codice 62)"},
    {.posizione = 1331, .testo = "C (Certificazione Unica codice 71)"},
    {.posizione = 1339, .testo = "C (Certificazione Unica codice 76)"},
    {.posizione = 1365, .testo = "C (Certificazione Unica codice 81)"},
    {.posizione = 513, .testo = "C - Detrazione borsa di studio|Importo da quadro "},
};
constexpr const char* PrefissoCU = "Importo da quadro ";
constexpr const char* SecondoTesto45 = "C - Detrazione Ospedale Galliera";
constexpr int TipoRigo45 = 45;
constexpr int ModoTestoIntero = 0;
constexpr int ModoQualunqueProspetto = 1000;

// The year of a medical-instalment entry (one more in a simulation).
int AnnoRateizzazione(int posizione) {
    const int anno = posizione == 82 ? 2020 : posizione == 615 ? 2019 : posizione == 667 ? 2021 : 0;
    return anno ? anno + Simulazione() : 0;
}

const TestoCU* TestoDi(int posizione) {
    for (const auto& t : kTestiCU)
        if (t.posizione == posizione) return &t;
    return nullptr;
}

// ---- rows and records -------------------------------------------------------------------------------
// The row of the rows archive.
constexpr int RigaTipo = quadri::rp::multiriga::RRSOTTO;  // 2-byte integer: the row type (the code of the 'A' prospect)
constexpr int RigaNumero = quadri::rp::multiriga::RRNUMERO;  // 2-byte integer, 1 for the first row of a type
constexpr int RigaModulo = quadri::rp::multiriga::RRMODULO;  // 2-byte integer, the main record's module number
constexpr int RigaLettera = quadri::rp::multiriga::RRTIPO;  // 'A'
constexpr int RigaDescrizione = quadri::rp::multiriga::RRDESCRIZIONE;
constexpr int LunghezzaDescrizione = 80;
constexpr int RigaSottoCodice = quadri::rp::multiriga::RRSOTTOCODICE;
constexpr int RigaSecondaSpunta = quadri::rp::multiriga::RRMARCA;  // row type 17: the halving of code 25 applies
constexpr int TipoCodice25 = 17;

// The instalment years of the medical expenses of earlier years.
struct AnnoRate {
    int opzione;  // the option byte, also the entry's position
    int spunta;   // the instalment mark
    int importo;  // the prospect amount
    int cu;       // the CU amount
};
constexpr AnnoRate kAnniRate[] = {
    {quadri::rp::RP6Anno2020ProspettoRateizzazione, quadri::rp::RP6Anno2020TotaleRiportatoCertificazioneUnica, quadri::rp::RP6Anno2020TotaleSpeseSanitarieRateizzate, campi_cu::SpeseSanitarieRateAnno1},
    {quadri::rp::RP6Anno2019ProspettoRateizzazione, quadri::rp::RP6Anno2019TotaleRiportatoCertificazioneUnica, quadri::rp::RP6Anno2019TotaleSpeseSanitarieRateizzate, campi_cu::SpeseSanitarieRateAnno2},
    {quadri::rp::RP6Anno2021ProspettoRateizzazione, quadri::rp::RP6Anno2021TotaleRiportatoCertificazioneUnica, quadri::rp::RP6Anno2021TotaleSpeseSanitarieRateizzate, campi_cu::SpeseSanitarieRateAnno3},
};

bool Interessi(char l) { return TraLettere(l, "34567C"); }
const char* CU(int offset) { return RecTotaliCU + offset; }

// The form's rows archive: the one the descriptor set publishes after the quadro (the archive of
// 256-byte rows), else one opened for the call.
class ArchiviCU {
public:
    ArchiviCU() : righe_(RigheDelModulo() ? nullptr : ArchivioRigheOneri, "u") {}
    int Quadro() const { return HandleQuadro(); }
    int Righe() const { return RigheDelModulo() ? HandleSecondo() : righe_.Handle(); }

private:
    static bool RigheDelModulo() { return isam::LunghezzaRecord(HandleSecondo()) == LunghezzaRiga; }
    ArchivioTemporaneo righe_;
};

void Riscrivi(int h, const char* r, const char* errore, int& modifiche) {
    if (isamrw(h, r) != 0) errdisp(2, errore);
    ++modifiche;
}
void Cancella(int h, const char* r, int& modifiche) {
    if (isamdr(h, r) != 0) errdisp(2, "cancellazione elem cud");
    ++modifiche;
}

// The kind's recomputation after its amount was set. The guide dogs' row is recomputed from the
// amount itself: no field of that record starts between RPCI0101 and RPCI0108, and a copy of the
// amount seven bytes wide laid over their boundary brought the carried amount to zero.
void RicalcolaRecord(char* r) {
    const char l = r[OffLettera];
    if (Interessi(l)) {
        sbCalcInteressiPassivi(r);
    } else if (l == 'Q') {
        sbRigoVeicoli(r);
    } else if (l == 'T') {
        sbRigoCaniGuida(r, quadri::rp::cani::RPCI0101);
    }
}

// The i-th part of a text split at '|'.
std::string Parte(const std::string& testo, int i) {
    size_t inizio = 0;
    for (int k = 0; k < i; ++k) {
        const size_t bar = testo.find('|', inizio);
        if (bar == std::string::npos) return "";
        inizio = bar + 1;
    }
    return testo.substr(inizio, testo.find('|', inizio) - inizio);
}

// Steps 2-3 of the carry for a multi-row entry of kind 'A'.
void RiportaRighe(char* principale, const OneriDescrittoreProspetto& d, int righe, bool opzioni, int& modifiche) {
    const bool importo2 = d.CampoCU2 >= 0;
    int riga1 = 0, riga2 = 0, ultima = 0;
    std::string b(static_cast<size_t>(std::max(isam::LunghezzaRecord(righe), LunghezzaRiga)), ' ');
    movebyte(b.data(), principale, 17);
    stint(d.TipoRigo, b.data() + RigaTipo);
    stint(0, b.data() + RigaNumero);
    stint(0, b.data() + RigaModulo);
    b[RigaLettera] = 'A';
    auto aggiorna = [&](const char* cu, const char* errore) {
        if (TestCampo(cu, 0, 7, 5) == 0) {
            Cancella(righe, b.data(), modifiche);
            return;
        }
        if (Uguale(b.data() + d.CampoRiporto, cu)) return;
        movebyte(b.data() + d.CampoRiporto, cu, 7);
        if (d.TipoRigo == TipoCodice25 && b[RigaSecondaSpunta] == 'X') sbRicalcolaElemSoggRegVincol(b.data(), righe);
        Riscrivi(righe, b.data(), errore, modifiche);
    };
    // The scan goes on from the row just handled, wherever the follow-up left the handle.
    auto riprendi = [&] {
        std::string k = b;
        isamrk(righe, k.data(), 0);
    };
    if (isam::Aperto(righe) && isamrg(righe, b.data(), 0) == 0) {
        do {
            if (bytecmp(b.data(), principale, 17) != 0 || b[RigaLettera] != 'A' || ldint(b.data() + RigaTipo) != d.TipoRigo)
                break;
            ultima = ldint(b.data() + RigaNumero);
            if (b[d.CampoSpuntaCU] != 'X') continue;
            if (riga1 == 0 && b[RigaSottoCodice] == d.SottoCodice1) {
                riga1 = ultima;
                aggiorna(CU(d.CampoCU1), "scrittura elem cud");
                riprendi();
            } else if (importo2 && riga2 == 0 && b[RigaSottoCodice] == d.SottoCodice2) {
                riga2 = ultima;
                aggiorna(CU(d.CampoCU2), "scrittura elem 2 cud");
                riprendi();
            }
            if (riga1 != 0 && (!importo2 || riga2 != 0)) break;
        } while (isamrn(righe, b.data(), 0) == 0);
    }
    // 3. The rows the CU asks for and the prospect lacks.
    if (!opzioni || (riga1 != 0 && (!importo2 || riga2 != 0))) return;
    char descrizioni[1001] = {};
    const int n = WFnDescProspRipCud_Oneri(d.Posizione, descrizioni, ModoTestoIntero);
    for (int i = 1; i <= n && i <= 2; ++i) {
        const bool prima = i == 1;
        const int gia = prima ? riga1 : riga2;
        const char* cu = CU(prima ? d.CampoCU1 : d.CampoCU2);
        if (gia != 0 || (!prima && !importo2) || TestCampo(cu, 0, 7, 5) <= 0) continue;
        std::string nuova(static_cast<size_t>(b.size()), ' ');
        movebyte(nuova.data(), g_RecordVuotoRigo, LunghezzaRiga);
        movebyte(nuova.data(), principale, 17);
        stint(d.TipoRigo, nuova.data() + RigaTipo);
        ultima = ultima + 1;
        stint(ultima, nuova.data() + RigaNumero);
        movebyte(nuova.data() + RigaModulo, principale + OffRiga, 2);
        nuova[RigaLettera] = 'A';
        nuova[d.CampoSpuntaCU] = 'X';
        nuova[RigaSottoCodice] = prima ? d.SottoCodice1 : d.SottoCodice2;
        movebyte(nuova.data() + d.CampoRiporto, cu, 7);
        const std::string testo = Parte(descrizioni, i - 1);
        ststring(testo.c_str(), nuova.data() + RigaDescrizione, LunghezzaDescrizione);
        if (isamwa(righe, nuova.data()) != 0) errdisp(2, "scrittura elem cud");
        ++modifiche;
    }
}

// Steps 4-5 of the carry for an entry of one record per kind. The records are read first: the
// recomputation of a record may scan the archive itself.
void RiportaRecord(char* principale, const OneriDescrittoreProspetto& d, int quadro, bool opzioni, int& modifiche) {
    const char* cu = CU(d.CampoCU1);
    bool riportato = false;
    int ultimo = 0;
    std::vector<std::string> records;
    ScorriTipo(principale, d.Lettera, quadro, [&](char* r) {
        ultimo = ldint(r + OffNumero);
        if (r[d.CampoSpuntaCU] == 'X') records.emplace_back(r, LunghezzaLavoro);
        return true;
    });
    for (auto& r : records) {
        riportato = true;
        if (!Pieno(r.data(), d.CampoDestinazione)) {
            if (isamdr(quadro, r.data()) != 0) errdisp(2, "cancellazione elem cud");
        } else if (!Uguale(r.data() + d.CampoDestinazione, cu)) {
            movebyte(r.data() + d.CampoDestinazione, cu, 7);
            RicalcolaRecord(r.data());
            if (isamrw(quadro, r.data()) != 0) errdisp(2, "scrittura elem cud");
        }
        ++modifiche;
    }
    if (!opzioni || riportato || TestCampo(cu, 0, 7, 5) <= 0) return;
    std::string nuovo(static_cast<size_t>(LunghezzaLavoro), ' ');
    if (Interessi(d.Lettera)) {
        movebyte(nuovo.data(), g_RecordVuotoInteressi, LunghezzaRecord);
        nuovo[quadri::rp::mutui::FlagCalcoloInteressi] = 'N';
    } else if (d.Lettera == 'Q') {
        movebyte(nuovo.data(), g_RecordVuotoVeicoli, LunghezzaRecord);
    } else if (d.Lettera == 'T') {
        movebyte(nuovo.data(), g_RecordVuotoCaniGuida, LunghezzaRecord);
    }
    movebyte(nuovo.data(), principale, OffLettera);
    stint(d.Lettera == 'T' ? d.TipoRigo : ultimo + 1, nuovo.data() + OffNumero);
    nuovo[OffLettera] = d.Lettera;
    nuovo[d.CampoSpuntaCU] = 'X';
    movebyte(nuovo.data() + d.CampoDestinazione, cu, 7);
    RicalcolaRecord(nuovo.data());
    if (isamwa(quadro, nuovo.data()) != 0) errdisp(2, "scrittura elem cud");
    ++modifiche;
}

// The carry (sbRiportaImportiCU): every entry of the descriptor table, in order.
void sbRiportaImportiCU(char* principale, int righe, int quadro, bool opzioni) {
    for (int i = 0; g_TabellaProspetti[i].Lettera != ' '; ++i) {
        const OneriDescrittoreProspetto& d = g_TabellaProspetti[i];
        // 1. Only the entries with a carried mark and a CU amount; the medical years apart.
        if (d.CampoSpuntaCU < 0 || d.Lettera == 'M' || (d.CampoCU1 < 0 && d.CampoCU2 < 0)) continue;
        int modifiche = 0;
        if (d.MultiRiga == 1) {
            if (d.TipoRigo <= 0) continue;
            RiportaRighe(principale, d, righe, opzioni, modifiche);
        } else {
            RiportaRecord(principale, d, quadro, opzioni, modifiche);
        }
        if (modifiche > 0) principale[d.Posizione] = 'S';
    }
}

// ---- the pre-save comparison ----------------------------------------------------------------------------
// The names of an entry's two amounts from the host's description: "label|name1#name2".
struct Nomi {
    std::string primo, secondo;
};
Nomi NomiVoce(int posizione) {
    std::string testo;
    if (g_fnDescrizioneCampo) {
        // The host writes at most the buffer; whatever it leaves, the text ends within it.
        char buffer[1001] = {};
        g_fnDescrizioneCampo(posizione, 1000, buffer);
        buffer[1000] = '\0';
        testo.assign(buffer, strnlen(buffer, 1000));
    } else {
        testo = std::to_string(posizione);
    }
    const size_t bar = testo.find('|');
    if (bar == std::string::npos) return {testo, testo};
    const std::string etichetta = testo.substr(0, bar);
    const size_t cancelletto = testo.find('#', bar + 1);
    if (cancelletto == std::string::npos) return {etichetta, etichetta};
    return {etichetta + " " + testo.substr(bar + 1, cancelletto - bar - 1), etichetta + " " + testo.substr(cancelletto + 1)};
}

std::string Intestazione(int voci, const char* una, const char* piu) { return voci == 1 ? una : piu; }

}  // namespace

int WFnDescProspRipCud_Oneri(int posizione, char* uscita, int modo) {
    const TestoCU* t = TestoDi(posizione);
    if (!t) return 0;
    const OneriDescrittoreProspetto d = Descrittore(posizione);
    const bool rosso = Modello740();
    std::string testo = std::string(PrefissoCU) + (rosso ? "R" : "") + t->testo;
    if (d.Lettera == 'M') testo += Testo("%4.4d)", AnnoRateizzazione(posizione));
    if (d.Lettera == 'A' && d.TipoRigo == TipoRigo45) testo += std::string(rosso ? "R" : "") + SecondoTesto45;
    const int esito = d.Lettera == 'A' && d.MultiRiga == 1 ? (d.TipoRigo == TipoRigo45 ? 2 : 1) : 0;
    if (!uscita) return esito;
    // Copied without a terminating zero: the caller passes a cleared buffer.
    if (modo == ModoQualunqueProspetto || (esito != 0 && modo == ModoTestoIntero)) {
        std::memcpy(uscita, testo.data(), testo.size());
    } else if (esito != 0) {
        for (int i = 0; i < esito; ++i) {
            const std::string parte = Parte(testo, i);
            std::memcpy(uscita + LunghezzaRiga * i + RigaDescrizione, parte.data(), parte.size());
        }
    }
    return esito;
}

int WRiportoAutomaticoCUD(char* principale, int ricalcolo, int riporto) {
    if (!principale) return 0;
    ArchiviCU a;
    const bool opzioni = riporto != 0;
    sbRiportaImportiCU(principale, a.Righe(), a.Quadro(), opzioni);
    // 1-2. The medical expenses of earlier years that the CU asks to spread over instalments.
    if (opzioni)
        for (const auto& y : kAnniRate) {
            if (cfcmp(CU(y.cu), fnSogliaRateizzazioneCU(), 5, 7) >= 0) {
                principale[y.opzione] = 'S';
                principale[y.spunta] = 'X';
            } else {
                principale[y.spunta] = ' ';
            }
        }
    for (const auto& y : kAnniRate) {
        if (principale[y.spunta] != 'X') continue;
        movebyte(principale + y.importo, CU(y.cu), 7);
        Euro(principale, y.importo);
        fnRateizzazioneAnniPrecedenti(principale, y.importo);
    }
    if (ricalcolo) {
        sbCalcolaOneriDetraz(principale, a.Quadro(), 0);
        sbCalcolaOneriDeducibili(principale, a.Quadro(), 0);
        if (Modello740()) {
            if (principale[OffCalcolo] == 'N') sbTotalizzaRP18(principale);
            sbCalcolaTotaleOneriDeducibili(principale);
        }
    }
    return 0;
}

void sbControlloRiportoCU(char* principale) {
    if (!principale) return;
    std::string righi, codici;
    int nRighi = 0, nCodici = 0;
    for (int i = 0; g_TabellaProspetti[i].Lettera != ' '; ++i) {
        const OneriDescrittoreProspetto& d = g_TabellaProspetti[i];
        if (d.CampoCU1 < 0 && d.CampoCU2 < 0) continue;
        const Nomi nomi = NomiVoce(d.Posizione);
        if (d.Lettera == 'M' && d.CampoCU1 >= 0) movebyte(RecOneriDaCU + d.CampoCU1, principale + d.CampoRiporto, 7);
        const int campi[2] = {d.CampoCU1, d.CampoCU2};
        const std::string* nome[2] = {&nomi.primo, &nomi.secondo};
        for (int k = 0; k < 2; ++k) {
            if (campi[k] < 0) continue;
            const char* cu = CU(campi[k]);
            const char* prospetti = RecOneriDaCU + campi[k];
            if (d.CampoSpuntaCU >= 0) {
                if (TestCampo(cu, 0, 7, 5) != 0 && !Uguale(cu, prospetti)) {
                    righi += *nome[k] + "\n";
                    ++nRighi;
                }
            } else if (Maggiore(cu, prospetti)) {
                codici += *nome[k] + "\n";
                ++nCodici;
            }
        }
    }
    const bool m730 = Modello730();
    const char* rc = m730 ? "C" : "RC";
    const char* rp = m730 ? "E" : "RP";
    if (nRighi > 0)
        Log(Notizia, Intestazione(nRighi, "Per il seguente rigo: \n", "Per i seguenti righi: \n") + righi +
                         Testo(" I valori presenti nel prospetto \"Oneri detraibili e deducibili\", del quadro %s non "
                               "coincidono quelli inseriti all'interno dei prospetti del quadro %s.\n Si consiglia di "
                               "eseguire il \"Riporto automatico oneri detraibili da quadro %s \" o di ricontrollare "
                               "valori presenti nei prospetti del quadro %s.",
                               rc, rp, rc, rp));
    if (nCodici > 0)
        Log(Notizia, Intestazione(nCodici, "Per il seguente codice: \n", "Per i seguenti codici: \n") + codici +
                         Testo("I valori presenti, nei corrispondenti prospetti, del quadro \"%s\" risultano di valore "
                               "inferiore a quelli inseriti all'interno del prospetto \"Oneri detraibili e deducibili\", "
                               "del quadro \"%s\".\n Verificare, all'interno del corrispondente prospetto analitico, "
                               "del quadro \"%s\" gli oneri detraibili, riportati dal quadro \"%s\".",
                               rp, rc, rp, rc));
}

}  // namespace ONERI_NS
