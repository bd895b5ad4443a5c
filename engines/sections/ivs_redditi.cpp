// IVS: the contribution table and the income readers of the calculation record.
#include <cstring>

#include "engines/sections/campi_quadri.h"
#include "engines/sections/man03_interno.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace man03 {
namespace {

using namespace ivs;
namespace qr = quadri;

constexpr const char* ArchivioTabella = "/usr/diz4/tsal";

// The type of a record read from RG and RD: the prospect "B" reads the declarant's "A", "D" "C".
char TipoLetto(char tipo) { return tipo == 'B' ? 'A' : tipo == 'D' ? 'C' : tipo; }

// A percentage of a business income by the code of its reduction (50%, 30%, 10%).
Imp Ridotto(const Imp& q, char codice) {
    switch (codice) {
        case '1': return q.Perc(Imp::Da(50));
        case '2': return q.Perc(Imp::Da(30));
        case '4': return q.Perc(Imp::Da(10));
        default: return q;
    }
}

// The RH record of section "2", number 9999; true when read.
bool LeggiRH9999(Archivio& rh, const char* cf) {
    rh.Chiave('A', cf, '2', qr::rh2::ModuloTotali);
    return rh.Leggi();
}

// Quadro RF.
void LeggiRF(char* r) {
    const char* cf = r + CodiceFiscale;
    Archivio rf("/usr/diz4/qf");
    if (rf.Aperto()) {
        Azzera(r, RedditoRF);
        Azzera(r, ImportoRF);
        rf.Chiave('A', cf, '1', 1);
        if (rf.Leggi()) {
            const char* f = rf.Buf();
            Imp q = I(f, qr::rf::RedditoLordo) - I(f, qr::rf::Deduzioni) - I(f, qr::rf::Esclusi);
            q = Ridotto(q, f[qr::rf::CodiceRiduzione]);
            q = q - I(f, qr::rf::PerditePrimoGruppo) - I(f, qr::rf::PerditeSecondoGruppo) + I(f, qr::rf::Esclusi);
            Metti(r, ImportoRF, I(f, qr::rf::Percentuale));
            const Imp reddito = I(f, qr::rf::Reddito);
            Archivio rh("/usr/diz4/qh");
            if (rh.Aperto() && LeggiRH9999(rh, cf))
                Metti(r, RedditoRF, (reddito.Negativo() ? reddito : q) + I(rh.Buf(), qr::rh2::PerditeAnnoUsate));
            else
                Metti(r, RedditoRF, reddito.Negativo() ? reddito : q);
        }
    }
    Metti(r, CopiaRedditoRF, I(r, RedditoRF));
    if (Nullo(r, RedditoRF)) Azzera(r, ImportoRF);
}

// Quadro RG.
void LeggiRG(char* r) {
    const char* cf = r + CodiceFiscale;
    Imp q;
    bool trovato = false;
    Archivio rg("/usr/diz4/qg");
    if (rg.Aperto()) {
        Azzera(r, RedditoRG);
        Azzera(r, ImportoRG);
        rg.Chiave(TipoLetto(r[Tipo]), cf, '1', 1);
        trovato = rg.Leggi();
        if (trovato) {
            const char* g = rg.Buf();
            Metti(r, RedditoRG, I(g, qr::rg::RedditoLordo) - I(g, qr::rg::Deduzioni) - I(g, qr::rg::Esclusi));
            q = Ridotto(I(r, RedditoRG), g[qr::rg::CodiceRiduzione]);
            q = q - I(g, qr::rg::PerditePrimoGruppo) - I(g, qr::rg::PerditeSecondoGruppo) + I(g, qr::rg::Esclusi);
            Metti(r, CopiaRedditoRG, q);
            Metti(r, ImportoRG, I(g, qr::rg::Percentuale));
        }
    }
    Archivio rh("/usr/diz4/qh");
    if (rh.Aperto()) {
        const bool conRH = LeggiRH9999(rh, cf);
        if (trovato && conRH && q.Negativo()) Metti(r, RedditoRG, q + I(rh.Buf(), qr::rh2::PerditeAnnoUsate));
        else Metti(r, RedditoRG, q);
        Metti(r, CopiaRedditoRG, I(r, RedditoRG));
    }
    if (Nullo(r, RedditoRG)) {
        Azzera(r, ImportoRG);
        Azzera(r, CopiaRedditoRG);
    }
}

// Quadro RD.
void LeggiRD(char* r) {
    Archivio rd("/usr/diz4/qa1");
    if (!rd.Aperto()) return;
    Azzera(r, RedditoRD);
    Azzera(r, ImportoRD);
    Azzera(r, CopiaRedditoRD);
    rd.Chiave(TipoLetto(r[Tipo]), r + CodiceFiscale, '1', 1);
    if (rd.Leggi()) {
        Metti(r, RedditoRD, I(rd.Buf(), qr::rd::Reddito));
        Metti(r, ImportoRD, I(rd.Buf(), qr::rd::QuotaTitolare));
        Metti(r, CopiaRedditoRD, I(r, RedditoRD));
    }
    if (Nullo(r, RedditoRD)) Azzera(r, ImportoRD);
}

// Quadro RH: the participations of sections 1 and 3 marked "S", less the amounts of section 2.
void LeggiRH(char* r) {
    const char* cf = r + CodiceFiscale;
    Archivio rh("/usr/diz4/qh");
    if (!rh.Aperto()) return;
    Imp a, b;
    for (char sezione : {'1', '3'}) {
        rh.Chiave('A', cf, sezione, 0);
        char chiave[18];
        std::memcpy(chiave, rh.Buf(), sizeof chiave);
        for (bool ok = rh.DaChiave(); ok && StessoDichiarante(rh.Buf(), chiave, true); ok = rh.Prossimo()) {
            if (rh.Buf()[qr::rh::Segnata] != 'S') continue;
            a += I(rh.Buf(), qr::rh::Reddito);
            b += I(rh.Buf(), qr::rh::RedditoAlternativo);
        }
    }
    if (a.Positivo() && b.Positivo() && b > a) a = b;
    if (LeggiRH9999(rh, cf))
        a = a - I(rh.Buf(), qr::rh2::PerditeAnnoUsate) - I(rh.Buf(), qr::rh2::PerditeSecondoGruppo) -
            I(rh.Buf(), qr::rh2::PerditePrimoGruppo);
    Metti(r, RedditoRH, a);
    Metti(r, CopiaRedditoRH, a);
}

// A business of quadro LM's main record or of one of its module records.
bool ImpresaLM(const char* l, int impresa, int familiare) { return Segnato(l, impresa) || Segnato(l, familiare); }

// The holder's share of an LM business: the family business's percentage, the whole income
// when the business is not a family one (the share is then blank).
Imp QuotaLM(const char* l, int percentuale) {
    const Imp p = I(l, percentuale);
    return p.Zero() ? Imp::Da(100) : p;
}

// Quadro LM: the advantage regime's business on the main record and the flat-rate businesses of
// the module records of section 2, each less the prior-year losses it used, at the holder's share.
void LeggiLM(char* r) {
    const char* cf = r + CodiceFiscale;
    Archivio lm("/usr/diz4/qcm");
    if (!lm.Aperto()) return;
    for (int off : {IV1961, RedditoLMSaldo, PercLMSaldo, RedditoLMAcconti, PercLMAcconti}) Azzera(r, off);
    lm.Chiave('A', cf, '1', 1);
    if (lm.Leggi() && ImpresaLM(lm.Buf(), qr::lm::Impresa, qr::lm::ImpresaFamiliare)) {
        const char* l = lm.Buf();
        Metti(r, RedditoLMSaldo,
              I(l, qr::lm::Reddito) - I(l, qr::lm::PerditePiene) - I(l, qr::lm::PerditeLimitate));
        Metti(r, PercLMSaldo, QuotaLM(l, qr::lm::Percentuale));
        Metti(r, PercLMAcconti, QuotaLM(l, qr::lm::Percentuale));
        Metti(r, RedditoLMSaldo, I(r, RedditoLMSaldo).Perc(I(r, PercLMSaldo)).Arrotonda(0));
        Metti(r, RedditoLMAcconti, I(r, RedditoLMSaldo));
    }
    Imp somma;
    int righe = 0;
    lm.Chiave('A', cf, '2', 0);
    for (bool ok = lm.DaChiave(); ok && std::memcmp(lm.Buf() + CodiceFiscale, cf, 16) == 0; ok = lm.Prossimo()) {
        const char* l = lm.Buf();
        if (!ImpresaLM(l, qr::lm2::Impresa, qr::lm2::ImpresaFamiliare)) continue;
        const Imp x = I(l, qr::lm2::Reddito) - I(l, qr::lm2::Perdite);
        Metti(r, PercRigheLMSaldo, QuotaLM(l, qr::lm2::Percentuale));
        Metti(r, PercRigheLMAcconti, QuotaLM(l, qr::lm2::Percentuale));
        somma += x.Perc(I(r, PercRigheLMSaldo));
        ++righe;
    }
    Metti(r, RedditoRigheLM, somma.Arrotonda(0));
    if (righe > 1) {
        Azzera(r, PercRigheLMSaldo);
        Azzera(r, PercRigheLMAcconti);
    }
    Metti(r, RedditoRigheLMAcconti, I(r, RedditoRigheLM));
}

// Quadro RN.
void LeggiRN(char* r) {
    Archivio rn("/usr/diz4/qn");
    if (!rn.Aperto()) return;
    Azzera(r, RedditoRN);
    rn.Chiave('A', r + CodiceFiscale);
    stint(0, rn.Buf() + qr::rn::NumeroDichiarazione);  // the RN library's number of the return: 0
    rn.Buf()[qr::rn::CodiceRecord] = 'N';
    if (rn.Leggi()) Metti(r, RedditoRN, I(rn.Buf(), qr::rn::AgevolazioneData));
}

// Archive "/usr/diz4/qc": the records of section "1" with kind "3" at 142.
void LeggiQC(char* r) {
    Archivio qc("/usr/diz4/qc");
    if (!qc.Aperto()) return;
    Azzera(r, RedditoQC);
    qc.Chiave(r[Tipo], r + CodiceFiscale, '1', 0);
    Imp somma;
    for (bool ok = qc.DaChiave(); ok && StessoDichiarante(qc.Buf(), r, false); ok = qc.Prossimo())
        if (qc.Buf()[qr::chiave::Sezione] == '1' && qc.Buf()[qr::rc::Casella] == '3')
            somma += I(qc.Buf(), qr::rc::Reddito);
    Metti(r, RedditoQC, somma);
}

}  // namespace

int LeggiTabella(char categoria, char* tabella) {
    std::memset(tabella, ' ', tab::LunghezzaRecord);
    Archivio t(ArchivioTabella);
    if (!t.Aperto()) return -1;
    t.Chiave('B', "                ");
    t.Buf()[tab::Categoria] = categoria;
    t.Buf()[tab::DopoCategoria] = ' ';
    if (!t.Leggi()) return 0;
    std::memcpy(tabella, t.Buf(), tab::LunghezzaRecord);
    return 1;
}

int sbLeggiRedditiIVS(char* r) {
    // 1. the holder excluded: nothing is gathered
    if (!Vuoto(r, Escluso)) {
        sbAzzeraCalcoloIVS(r);
        return 0;
    }
    // 2. the credit compensated in F24 unless entered by hand
    if (Vuoto(r, Manuale1968)) Metti(r, CreditoPrecF24, I(r, CreditoPrecEccedenzaF24));
    // 3. the contribution table of the category
    std::memset(S().tabella, ' ', tab::LunghezzaRecord);
    if (!Vuoto(r, Categoria) && LeggiTabella(r[Categoria], S().tabella) != 1) return 0;
    // 4. the income of the other quadri
    LeggiRF(r);
    LeggiRG(r);
    LeggiRD(r);
    LeggiRH(r);
    LeggiLM(r);
    LeggiRN(r);
    LeggiQC(r);
    return 0;
}

}  // namespace man03
