// The records that hang on a building carried into the new year: its monthly grid, its lease
// contracts, its IMU cost, its previous-year summary and its linked entries of the register.
#include <cstring>
#include <string>

#include "engines/adaptation/immobili.h"
#include "engines/adaptation/passo_comune.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto_pds.h"
#include "services/kelmessaggi.h"

namespace adeg::immobili {
namespace {

using namespace fab;

// A blank record of the kind, with the building's tax code, number and module bytes.
void Chiave(char* r, char tipo, const char* p) {
    // Writes the key fields and nothing else, so the callers here blank or clear the buffer
    // beforehand; a skipped clear would leave stray bytes in the key or the record.
    r[TipoRecord] = tipo;
    std::memcpy(r + CodiceFiscale, p + CodiceFiscale, LunghezzaCodice);
    std::memcpy(r + Numero, p + Numero, 2);
    std::memcpy(r + Moduli, p + Moduli, 2);
}

// A record cleared by the layout just loaded (blank first, so that nothing of an earlier record
// is left between the fields).
void Pulito(char* r) {
    // sbPulisciRecordQuadro is given no layout, so the CaricaLayout that fits `r` must be the last
    // one made before this call.
    std::memset(r, ' ', LunghezzaQuadro);
    sbPulisciRecordQuadro(r, LunghezzaQuadro);
}

// The amount a cell of the grid adds to its row's total.
const char* QuotaCella(int codice) {
    // Codes other than 1 and 2 have no quota: their cells stay in the grid but add nothing to the
    // total.
    if (codice == 1) return griglia::QuotaCodice1;
    if (codice == 2) return griglia::QuotaCodice2;
    return nullptr;
}

// The grid of the new record from last year's codes, and its totals.
void sbCalcolaRecordIL(const char* p, char* n) {
    using namespace griglia;
    // One code per column is spread over both code lists and over every row of both grids: the
    // code of column 3 lands at 2 * 3 = 6 bytes into each row. A zero code leaves the column as
    // the loaded record had it.
    for (int s = 0; s < Celle; ++s) {
        const int codice = ldint(p + CodiciPrecedenti + 2 * s);
        if (codice == 0) continue;
        stint(codice, n + Codici1 + 2 * s);
        stint(codice, n + Codici2 + 2 * s);
        for (int r = 0; r < Righe; ++r) {
            stint(codice, n + Griglia1 + PassoRiga * r + 2 * s);
            stint(codice, n + Griglia2 + PassoRiga * r + 2 * s);
        }
    }
    // Reads the cells back from `n`, so the grids must be filled first.
    for (int r = 0; r < Righe; ++r) {
        for (auto [griglia, totale] : {std::pair{Griglia1, Totali1}, std::pair{Griglia2, Totali2}}) {
            char* t = n + totale + LunghezzaImporto * r;
            // The total is both operand and result of NCalcola below, so it has to start from a
            // valid zero.
            cfinit(t, 0, LunghezzaImporto, 5);
            for (int s = 0; s < Celle; ++s)
                if (const char* q = QuotaCella(ldint(n + griglia + PassoRiga * r + 2 * s)))
                    NCalcola(0, t, LunghezzaImporto, DecConst(q, LunghezzaImporto), LunghezzaImporto, t, LunghezzaImporto);
        }
    }
    // Last year's Importo139 feeds both fields; the Importo128 of `p` is not read.
    std::memcpy(n + Importo128, p + Importo139, LunghezzaImporto);
    std::memcpy(n + Importo139, p + Importo139, LunghezzaImporto);
}

// The first test looks at one character, so "8 " and "81" both pass, while "1 " passes just with
// the 'X' mark.
bool ContrattiRiportati(const char* p) {
    const std::string uso(p + Utilizzo, 2);
    return uso[0] == '8' || uso == "12" || uso == "14" || p[Contratto] == 'X';
}

}  // namespace

// Returns -1 only when the blank grid record cannot be loaded. No archive, no grid last year and a
// failed write all give 0, the last after a message.
int fnRiportaRecordIL(const char* p, StatoPasso& passo) {
    char n[LunghezzaQuadro];
    if (WfnLoadRecordLite(SetFabbricati, RecordGriglia, n, LunghezzaQuadro) != 0) {
        errdisp(99, "loadrecord RB - IL");
        return -1;
    }
    char v[LunghezzaQuadro];
    std::memset(v, ' ', sizeof v);
    Chiave(v, griglia::Tipo(p[TipoRecord]), p);
    if (passo.precedente < 0 || isamrk(passo.precedente, v, 0) != 0) return 0;
    // Both ends of a range are included: from 10 to 12 copies 3 bytes. The copy comes before
    // sbCalcolaRecordIL, so computed values prevail wherever the two touch the same bytes.
    for (const auto& t : griglia::Copiati) std::memcpy(n + t.da, v + t.da, static_cast<size_t>(t.a - t.da + 1));
    sbCalcolaRecordIL(v, n);
    if (!AggiungiORiscrivi(passo.corrente, n)) errdisp(2, "Aggiornamento Quadro B - IL");
    return 0;
}

void fnRiportaContrattiFabbricato(const char* p, StatoPasso& passo) {
    if (!ContrattiRiportati(p) || passo.contrattiPrecedenti < 0 || passo.contrattiCorrenti < 0) return;
    const int lunghezza = isam::LunghezzaRecord(passo.contrattiPrecedenti);
    // Records pass unchanged from one archive to the other, so the lengths must agree, and the
    // buffer must reach the end of Numero2, which is written below.
    if (lunghezza < contratto::Numero2 + 2 || lunghezza != isam::LunghezzaRecord(passo.contrattiCorrenti)) return;
    std::string c(static_cast<size_t>(lunghezza), ' ');
    c[TipoRecord] = p[TipoRecord];
    std::memcpy(c.data() + contratto::CodiceFiscale, p + CodiceFiscale, LunghezzaCodice);
    // With both numbers at 0 the walk starts from the low end of this taxpayer's contracts.
    stint(0, c.data() + contratto::Numero1);
    stint(0, c.data() + contratto::Numero2);
    for (int rc = isamrg(passo.contrattiPrecedenti, c.data(), 0); rc == 0;
         rc = isamrn(passo.contrattiPrecedenti, c.data(), 0)) {
        // The comparison uses `p` because each read overwrites `c`. The building's number is not
        // compared: one call carries the contracts of the whole taxpayer, and a second building of
        // the same taxpayer writes them again through AggiungiORiscrivi.
        if (c[TipoRecord] != p[TipoRecord] ||
            std::memcmp(c.data() + contratto::CodiceFiscale, p + CodiceFiscale, LunghezzaCodice) != 0)
            break;
        if (!AggiungiORiscrivi(passo.contrattiCorrenti, c.data())) errdisp(2, "Aggiornamento Quadro B - Contratti");
    }
}

// Writes this year's cost record and fills `costo`, which fnScriviAnnoPrecFabbricato takes as
// input, so this runs first. `costo` needs LunghezzaQuadro bytes; on -1 it has not been touched.
int fnScriviCostoIMUFabbricato(const char* p, StatoPasso& passo, char* costo) {
    char f[LunghezzaQuadro];
    if (CaricaLayout(LayoutCostoImu) < 1) {
        errdisp(99, "loadrecord RB - D");
        return -1;
    }
    Pulito(f);
    if (CaricaLayout(LayoutAnnoPrecFabbricato) < 1) {
        errdisp(99, "loadrecord RB - ANNO PRECEDENTE - COSTO IMU");
        return -1;
    }
    // Cleared before the group D test, so a building outside the group still hands back a clean
    // record.
    Pulito(costo);
    const bool categoriaD = p[Categoria] == 'D';
    const bool variazioneD = p[VarCategoria] == 'D';
    if (!categoriaD && !variazioneD) return 0;
    Chiave(f, fabcosto::Tipo(p[TipoRecord]), p);
    char v[LunghezzaQuadro];
    // The read replaces its key buffer with the record found; working on a copy keeps `f` clean
    // for the new year.
    std::memcpy(v, f, sizeof v);
    if (passo.precedente >= 0 && isamrk(passo.precedente, v, 0) == 0) {
        // The simulation changes the source for `costo` alone; `f` takes CostoPrecedente in either
        // case. Costs lie 22 bytes apart, so the one with i = 2 starts 44 bytes in.
        const int origine = InSimulazione() ? fabcosto::Costo : fabcosto::CostoPrecedente;
        for (int i = 0; i < fabap::Costi; ++i) {
            if (categoriaD) std::memcpy(costo + fabap::Costo + 22 * i, v + origine + 22 * i, LunghezzaImporto);
            if (variazioneD)
                std::memcpy(f + fabcosto::Costo + 22 * i, v + fabcosto::CostoPrecedente + 22 * i, LunghezzaImporto);
        }
    }
    // Reached also when last year had no cost record; the costs then stay as Pulito left them.
    if (isamwa(passo.corrente, f) != 0) errdisp(2, "Scrittura Quadro B Costo IMU");
    return 0;
}

int fnScriviAnnoPrecFabbricato(const char* p, StatoPasso& passo, const char* costo) {
    if (CaricaLayout(LayoutAnnoPrecFabbricato) < 1) {
        errdisp(99, "loadrecord RB - F8");
        return -1;
    }
    char e[LunghezzaQuadro];
    Pulito(e);
    Chiave(e, fabap::Tipo(p[TipoRecord]), p);
    for (int k = 0; k < Periodi; ++k) {
        // These three sources have no period index. With amounts in periods 0 and 2, the slots at
        // 275 and 275 + 22 receive the same Imu2343 and the slot between stays cleared.
        if (ImportoImpostato(p, ImuImporto + 11 * k)) {
            std::memcpy(e + fabap::Importo330, p + Imu2414, LunghezzaImporto);
            std::memcpy(e + fabap::Importo275 + 11 * k, p + Imu2343, LunghezzaImporto);
            e[fabap::Flag385 + k] = p[Imu2298];
        }
        std::memcpy(e + fabap::Importo220 + 11 * k, p + ImuImporto3043 + 11 * k, LunghezzaImporto);
        std::memcpy(e + fabap::Mesi + 2 * k, p + ImuMesi + 2 * k, 2);
        std::memcpy(e + fabap::ImuImporto + 11 * k, p + ImuImporto + 11 * k, LunghezzaImporto);
        e[fabap::Esente + k] = p[ImuEsente1 + k];
        e[fabap::Flag215 + k] = p[ImuFlag2873 + k];
    }
    e[fabap::FinePrimaDellAnno] = p[FinePrimaDellAnno];
    std::memcpy(e + fabap::Categoria, p + Categoria, 4);
    std::memcpy(e + fabap::Rendita, p + Rendita, LunghezzaImporto);
    std::memcpy(e + fabap::Giorni, p + Giorni, 2);
    std::memcpy(e + fabap::Importo189, p + Importo189, LunghezzaImporto);
    e[fabap::CasoParticolare] = p[CasoParticolare];
    std::memcpy(e + fabap::Utilizzo, p + Utilizzo, 2);
    std::memcpy(e + fabap::Canone, p + Canone, LunghezzaImporto);

    // Group D: the yearly costs revalued by the coefficients of the category.
    char t[1024];
    std::memset(t, ' ', sizeof t);
    std::memcpy(t, p + Categoria, 4);
    // The length is tested before the read because `t` holds 1024 bytes. If the category has no
    // coefficients, the costs, the total and the quota all stay cleared, since even the plain
    // costs are copied inside this block.
    if (p[Categoria] == 'D' && passo.coefficienti >= 0 && isam::LunghezzaRecord(passo.coefficienti) <= 1024 &&
        isamrk(passo.coefficienti, t, 0) == 0) {
        char* totale = e + fabap::TotaleRivalutato;
        cfinit(totale, 0, LunghezzaImporto, 5);
        for (int i = 0; i < fabap::Costi; ++i) {
            char* c = e + fabap::Costo + 22 * i;
            char* r = e + fabap::CostoRivalutato + 22 * i;
            std::memcpy(c, costo + fabap::Costo + 22 * i, LunghezzaImporto);
            dec_t a{}, b{}, x{};
            lddecimal(c, LunghezzaImporto, &a);
            lddecimal(t + tabb1::OffsetCoefficiente(i), tabb1::LunghezzaCoefficiente, &b);
            decmul(&a, &b, &x);
            stdecimal(&x, r, LunghezzaImporto);
            // Rounding comes before the sum, so the total agrees with the revalued amounts as
            // stored.
            RedArrotEuro(r, LunghezzaImporto, 1);
            Somma11(totale, r, totale);
        }
        dec_t a{}, d{}, q{};
        lddecimal(totale, LunghezzaImporto, &a);
        deccvint(fabap::Divisore, &d);
        decdiv(&a, &d, &q);
        stdecimal(&q, e + fabap::Quota, LunghezzaImporto);
        RedArrotEuro(e + fabap::Quota, LunghezzaImporto, 1);
    }
    char x[LunghezzaQuadro];
    std::memset(x, ' ', sizeof x);
    Chiave(x, fabdich::Tipo(p[TipoRecord]), p);
    // Must follow Chiave, which has just put the building's number there; this record is looked up
    // under number 0.
    stint(0, x + Numero);
    if (passo.precedente >= 0 && isamrk(passo.precedente, x, 0) == 0) e[fabap::Dichiarante73] = x[fabdich::Flag68];
    if (!AggiungiORiscrivi(passo.corrente, e)) errdisp(2, "Aggiornamento Quadro B Anno Precedente");
    return 0;
}

void sbRiportaEntiUnicaFabbricato(const char* p, char* n, int unica) {
    if (unica < 0) return;
    const int lunghezza = isam::LunghezzaRecord(unica);
    if (lunghezza < unica::CodiceFiscale + LunghezzaCodice) return;
    std::string u(static_cast<size_t>(lunghezza), ' ');
    for (int k = 0; k < Periodi; ++k) {
        const int numero = ldint(p + EnteNumero + 2 * k);
        if (numero == 0) continue;
        // The previous read left a whole record in `u`, so it is blanked before the next key is
        // built.
        u.assign(u.size(), ' ');
        u[TipoRecord] = 'A';
        stint(numero, u.data() + unica::Numero);
        // The register entry is tested for existence only; the values carried come from `p`. When
        // it is missing, the period's fields in `n` are left alone.
        if (isamrk(unica, u.data(), 0) != 0) continue;
        n[EnteFlag + k] = p[EnteFlag + k];
        stint(numero, n + EnteNumero + 2 * k);
        Copia(n, p, EnteCodiceFiscale + 16 * k, 16);
        Copia(n, p, EnteImporto + 11 * k, LunghezzaImporto);
        Copia(n, p, Ente542 + 2 * k, 2);
        Copia(n, p, Ente702 + 2 * k, 2);
        Copia(n, p, Ente717 + 2 * k, 2);
        // The days are set to 365 whatever `p` holds.
        stint(365, n + EnteGiorni + 2 * k);
    }
}

}  // namespace adeg::immobili
