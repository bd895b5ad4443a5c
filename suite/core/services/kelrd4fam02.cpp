#include "services/kelrd4fam02.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "kel32/kel32.h"

namespace suite {
namespace {

std::vector<ChiamataFamiglia> g_chiamate;

inline constexpr int PrimoCodice = 155;  // tax code of row j at 155 + 16 j
inline constexpr int PrimiMesiMinore3 = 1712;
inline constexpr int Righe = 30;

// A digit of the tax code, also in its substitution letters (L M N P Q R S T U V for 0-9).
int Cifra(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    static const char sostituzioni[] = "LMNPQRSTUV";
    const char* p = std::strchr(sostituzioni, std::toupper(static_cast<unsigned char>(c)));
    return p && *p ? static_cast<int>(p - sostituzioni) : -1;
}

int Mese(char c) {
    static const char mesi[] = "ABCDEHLMPRST";
    const char* p = std::strchr(mesi, std::toupper(static_cast<unsigned char>(c)));
    return p && *p ? static_cast<int>(p - mesi) + 1 : 0;
}

// Year and month of birth from a personal tax code; false when it does not tell them. Two-digit
// years above the year of the rule belong to the previous century.
bool Nascita(const char* cf, int annoRegola, int& anno, int& mese) {
    const int d1 = Cifra(cf[6]), d2 = Cifra(cf[7]);
    mese = Mese(cf[8]);
    if (d1 < 0 || d2 < 0 || mese == 0) return false;
    const int yy = d1 * 10 + d2;
    anno = (yy <= annoRegola % 100 ? 2000 : 1900) + yy;
    return true;
}

void Registra(const char* f, int riga, int anno) { g_chiamate.push_back({f, riga, anno}); }

}  // namespace

const std::vector<ChiamataFamiglia>& ChiamateFamiglia() { return g_chiamate; }
void AzzeraFamiglia() { g_chiamate.clear(); }

}  // namespace suite

void WsbSettaAmbienteQOVFam02() { suite::Registra("WsbSettaAmbienteQOVFam02", 0, 0); }

void sbControlliMinore3W32_QOV(char* record, int riga, int anno) {
    suite::Registra("sbControlliMinore3W32_QOV", riga, anno);
    if (!record || riga < 1 || riga > suite::Righe) return;
    const int j = riga - 1;
    const int annoRegola = std::abs(anno);
    int annoNascita = 0, meseNascita = 0;
    if (!suite::Nascita(record + suite::PrimoCodice + 16 * j, annoRegola, annoNascita, meseNascita)) return;
    // Under three until the month of the third birthday, that month included.
    int mesi = 0;
    if (annoNascita + 3 > annoRegola) mesi = 12;
    else if (annoNascita + 3 == annoRegola) mesi = meseNascita;
    stint(mesi, record + suite::PrimiMesiMinore3 + 2 * j);
}

void sbControlliMaggiore21W32_RPF(char*, int riga, int anno) { suite::Registra("sbControlliMaggiore21W32_RPF", riga, anno); }
