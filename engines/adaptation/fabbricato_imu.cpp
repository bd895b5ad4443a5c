// The IMU rules of a building: the kind of dwelling of a period, the exemption code, the F24 tax
// code of a period.
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "engines/adaptation/immobili.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace adeg::immobili {
namespace {

using namespace fab;

std::string Campo(const char* r, int offset, int n) { return std::string(r + offset, static_cast<size_t>(n)); }

bool UtilizzoAbitazione(const std::string& u) { return u == "1 " || u == "11" || u == "12"; }
bool UtilizzoSenzaAbitazione(const std::string& u) { return u == "2 " || u == "9 " || u == "10" || u == "15"; }
bool CategoriaLusso(const std::string& c) { return c == "A/1 " || c == "A/8 " || c == "A/9 "; }
bool AbitazioneAC(char c) { return c >= 'A' && c <= 'C'; }

// The luxury main dwelling the appurtenance `r` belongs to: 3 when last year's building of number
// 2610 is of category A/1, A/8 or A/9 and a main dwelling in one of its periods, else 0.
int fnAbitazioneLussoCollegata(const char* r, int precedente) {
    char b[LunghezzaCoppia];
    if (!LeggiFabbricato(precedente, r[TipoRecord], r + CodiceFiscale, ldint(r + Pertinenza), b)) return 0;
    if (!CategoriaLusso(Campo(b, VarCategoria, 4))) return 0;
    for (int i = 0; i < Periodi; ++i)
        if (UtilizzoAbitazione(Campo(b, ImuUtilizzo + 2 * i, 2)) && AbitazioneAC(b[ImuAbitazione + i])) return 3;
    return 0;
}

// Another building of the declarant in the same municipality (107) is a main dwelling in one of
// its periods: a different number, no appurtenance link, a kind of dwelling other than 0.
bool fnAltraAbitazioneComune(const char* r, int precedente) {
    if (precedente < 0) return false;
    char b[LunghezzaQuadro];
    std::memset(b, ' ', sizeof b);
    b[TipoRecord] = r[TipoRecord];
    std::memcpy(b + CodiceFiscale, r + CodiceFiscale, LunghezzaCodice);
    stint(-32768, b + Numero);
    std::vector<int> numeri;
    for (int rc = isamrg(precedente, b, 0); rc == 0; rc = isamrn(precedente, b, 0)) {
        if (b[TipoRecord] != r[TipoRecord] || std::memcmp(b + CodiceFiscale, r + CodiceFiscale, LunghezzaCodice) != 0)
            break;
        numeri.push_back(ldint(b + Numero));
    }
    for (int n : numeri) {
        if (n == ldint(r + Numero)) continue;
        char l[LunghezzaCoppia];
        if (!LeggiFabbricato(precedente, r[TipoRecord], r + CodiceFiscale, n, l)) continue;
        if (std::memcmp(l + Comune2Codice, r + Comune2Codice, 4) != 0 || ldint(l + Pertinenza) != 0) continue;
        for (int i = 0; i < Periodi; ++i)
            if (fnTipoAbitazioneIMU(l, i, precedente) != 0) return true;
    }
    return false;
}

// The rate description of period j (municipality 107, "P", "M", the rate code 2963), blank when
// the table has none; compared without regard to case.
std::string fnTipoAliquotaIMU(const char* r, int j, int aliquote) {
    if (aliquote < 0) return "";
    char k[256];
    std::memset(k, ' ', sizeof k);
    if (isam::LunghezzaRecord(aliquote) > static_cast<int>(sizeof k)) return "";
    std::memcpy(k + alimu::Comune, r + Comune2Codice, 4);
    k[alimu::LetteraP] = 'P';
    k[alimu::LetteraM] = 'M';
    stint(ldint(r + ImuAliquota + 2 * j), k + alimu::Codice);
    if (isamrk(aliquote, k, 0) != 0) return "";
    std::string d(k + alimu::Descrizione, alimu::LunghezzaDescrizione);
    while (!d.empty() && d.back() == ' ') d.pop_back();
    for (auto& c : d) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return d;
}

bool Uguale(const std::string& descrizione, const char* testo) {
    std::string t(testo);
    for (auto& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return descrizione == t;
}

// The kind of rate of a period of the higher rate ("M"): 5 the State's share of group D, 4 not
// instrumental, 2 any other.
int fnTipoTributoIMU(const char* r, int j, int aliquote) {
    const std::string d = fnTipoAliquotaIMU(r, j, aliquote);
    if (r[VarCategoria] == 'D') return Uguale(d, "Cat.D vers.com.") ? 5 : 2;
    return Uguale(d, "non strumentale") || Uguale(d, "Cat.D vers.com.") ? 4 : 2;
}

}  // namespace

int fnTipoAbitazioneIMU(const char* r, int i, int precedente) {
    const std::string uso = Campo(r, ImuUtilizzo + 2 * i, 2);
    if (ldint(r + Pertinenza) != 0) return fnAbitazioneLussoCollegata(r, precedente) == 3 && uso == "5 " ? 2 : 0;
    const char a = r[ImuAbitazione + i];
    return UtilizzoAbitazione(uso) && (a == ' ' || AbitazioneAC(a)) ? 3 : 0;
}

void sbCodiceEsenzioneIMU(char* r, int i, int precedente) {
    const std::string categoria = Campo(r, VarCategoria, 4);
    if (ldint(r + Pertinenza) != 0) {
        if ((categoria == "C/2 " || categoria == "C/6 " || categoria == "C/7 ") && fnTipoAbitazioneIMU(r, i, precedente) == 2)
            r[EsenzioneImu] = '2';
        return;
    }
    if (categoria[0] == 'A' && categoria != "A/10" && UtilizzoSenzaAbitazione(Campo(r, ImuUtilizzo + 2 * i, 2)) &&
        fnAltraAbitazioneComune(r, precedente))
        r[EsenzioneImu] = '3';
    const int v = fnTipoAbitazioneIMU(r, i, precedente);
    if (CategoriaLusso(categoria) ? v != 0 : v == 2) r[EsenzioneImu] = '2';
}

int fnCodiceTributoIMU(const char* r, int j, int aliquote) {
    if (r[PerLaVendita] == 'X') return TributoInVendita;
    if (r[ImuAbitazione + j] != ' ') return TributoAbitazionePrincipale;
    const bool maggiorata = r[ImuMaggiorata + j] == 'M';
    const bool gruppoD = r[VarCategoria] == 'D';
    if (!maggiorata) return gruppoD ? TributoGruppoDComune : TributoAltriFabbricati;
    switch (fnTipoTributoIMU(r, j, aliquote)) {
        case 4: return TributoAltriFabbricati;
        case 5: return TributoGruppoDStato;
        default: return TributoRuraliStrumentali;
    }
}

}  // namespace adeg::immobili
