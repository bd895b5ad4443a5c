// Who entitles the detractions for children's sports, nurseries and music conservatories: the
// person of the record (the declarant, or the spouse of a joint return) by age, or a member of
// the family quadro FA by age and kind. Three flags stay set while nobody entitles the
// detraction; the pre-save checks of the main record report a flag still set.
#include <string>

#include "engines/expenses/oneri_calcolo.h"
#include "ret/contesto.h"

namespace ONERI_NS {

using namespace calcolo;

namespace {

// 1 while no member entitles the detraction.
int g_bNoSport = 0;
int g_bNoAsili = 0;
int g_bNoConservatori = 0;

// The family record kept from quadro FA (g_RecordFA, read when the family data are linked).
constexpr int MembriFA = 30;
constexpr int FaTipo = 125;             // + i: kind of member, blank = none
constexpr int FaCodiceFiscale = 155;    // + 16 i
constexpr int FaMesi1 = 1325, FaMesi2 = 1385;  // + 2 i, month counts
constexpr int IndiceConiuge = 0;        // the spouse is the first member, of kind 'C'

// The ages that entitle, by birth year (one year later in a simulation).
bool EtaSport(int anno) { return anno >= 2003 + Simulazione() && anno <= 2017 + Simulazione(); }
bool EtaAsilo(int anno) { return anno > 2014 + Simulazione(); }

const char* CodiceMembro(int i) { return g_RecordFA + FaCodiceFiscale + 16 * i; }

// The member counts: a kind, a valid tax code and a month of dependency.
bool MembroValido(int i) {
    if (!Segnato(g_RecordFA[FaTipo + i])) return false;
    if (TestCampo(CodiceMembro(i), 0, 16, 0) == 0 || cod_fis(CodiceMembro(i)) != 0) return false;
    return ldint(g_RecordFA + FaMesi1 + 2 * i) != 0 || ldint(g_RecordFA + FaMesi2 + 2 * i) != 0;
}

// The birth year of the record's person: the declarant's from the return's tax code, the
// spouse's from the family data; 0 when the tax code is empty or not valid.
int AnnoPersona(const char* record) {
    if (record[0] == 'C') return fnAnnoNascitaPartner();
    if (record[0] == 'A' && g_StructDichiarazione)
        return fnAnnoNascitaCodiceFiscale(g_StructDichiarazione + strdich::CodiceFiscale);
    return 0;
}

struct Controllo {
    char tipo;
    int* flag;
    const char* dichiarante;
    const char* coniuge;
    const char* campo;
};

}  // namespace

int fnAnnoNascitaPartner() {
    if (!g_bQuadroFA || g_RecordFA[FaTipo + IndiceConiuge] != 'C') return 0;
    return fnAnnoNascitaCodiceFiscale(CodiceMembro(IndiceConiuge));
}

void sbFlagFamiliari(char* record) {
    if (!record) return;
    g_bNoSport = g_bNoAsili = g_bNoConservatori = 1;
    const int anno = AnnoPersona(record);
    if (anno != 0) {
        if (EtaAsilo(anno)) g_bNoAsili = 0;
        if (EtaSport(anno)) g_bNoSport = g_bNoConservatori = 0;
    }
    if (!g_bQuadroFA) return;
    for (int i = 0; i < MembriFA && (g_bNoSport || g_bNoAsili || g_bNoConservatori); ++i) {
        if (!MembroValido(i)) continue;
        const int nascita = fnAnnoNascitaCodiceFiscale(CodiceMembro(i));
        if (EtaSport(nascita)) g_bNoSport = g_bNoConservatori = 0;
        if (i > 0 && TraLettere(g_RecordFA[FaTipo + i], "DFIP") && EtaAsilo(nascita)) g_bNoAsili = 0;
    }
}

void sbControlloFamiliari(char* record, char tipo) {
    if (!record) return;
    const Controllo controlli[] = {
        {'r', &g_bNoSport,
         "Dai dati presenti nel quadro FA, relativo ai familiari a carico, ed in relazione all'età del dichiarante, non "
         "spetta la detrazione per attività sportive praticate dai ragazzi. Controllare i dati immessi.",
         "Dai dati presenti nel quadro FA, relativo ai familiari a carico, ed in relazione all'età del coniuge, non "
         "spetta la detrazione per attività sportive praticate dai ragazzi. Controllare i dati immessi.",
         "REDATTSPORTRAG"},
        {'e', &g_bNoAsili,
         "Dai dati presenti nel quadro FA, relativo ai familiari a carico o in relazione all'età del dichiarante, non "
         "spetta la detrazione per le spese sostenute dai genitori per pagare le rette relative alla frequenza degli "
         "asili nido. Controllare i dati immessi.",
         "Dai dati presenti nel quadro FA, relativo ai familiari a carico o in relazione all'età del coniuge, non "
         "spetta la detrazione per le spese sostenute dai genitori per pagare le rette relative alla frequenza degli "
         "asili nido. Controllare i dati immessi.",
         "REDASILI_IMP"},
        {'B', &g_bNoConservatori,
         "Dai dati presenti nel quadro FA, relativo ai familiari a carico, ed in relazione all'età del dichiarante, non "
         "spetta la detrazione per le spese di iscrizione dei ragazzi ai conservatori e agli AFAM. Controllare i dati "
         "immessi.",
         "Dai dati presenti nel quadro FA, relativo ai familiari a carico, ed in relazione all'età del coniuge, non "
         "spetta la detrazione per le spese di iscrizione dei ragazzi ai conservatori e agli AFAM. Controllare i dati "
         "immessi.",
         "REDIMPCONS_AFAM"},
    };
    for (const auto& c : controlli) {
        if (c.tipo != tipo || *c.flag == 0) continue;
        Log(Errore, record[0] == 'C' ? c.coniuge : c.dichiarante, record[OffLettera] == 'M' ? c.campo : "");
        return;
    }
}

}  // namespace ONERI_NS
