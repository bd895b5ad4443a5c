#include "panels/credits/catalogo.h"

#include <cctype>
#include <charconv>

#include "panels/common/redditi.h"
#include "panels/credits/lookup_ru.h"
#include "ret/dichiarazione.h"

namespace {

std::string Maiuscolo(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// An index "reads as a number" when all of it, blanks around allowed, is a decimal number.
bool ComeNumero(std::string_view s, long long& n) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (s.empty()) return false;
    std::string_view t = s;
    if (t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return false;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    return ec == std::errc() && p == t.data() + t.size();
}

}  // namespace

std::string cCodiciCredito::Chiave(std::string_view indice) {
    long long n = 0;
    if (ComeNumero(indice, n)) return Chiave(n);
    return Maiuscolo(std::string(indice));
}

std::string cCodiciCredito::Chiave(long long indice) { return "A" + std::to_string(indice); }

cCodiciCredito::Riga cCodiciCredito::Trova(const std::string& chiave) const {
    for (size_t i = 0; i < chiavi_.size(); ++i)
        if (chiavi_[i] == chiave) return righe_[i];
    return nullptr;
}

cCodiciCredito::Riga cCodiciCredito::Aggiungi(std::string chiave) {
    if (auto r = Trova(chiave)) return r;
    auto r = std::make_shared<cCodiceCredito>();
    righe_.push_back(r);
    chiavi_.push_back(std::move(chiave));
    return r;
}

cCodiciCredito::Riga cCodiciCredito::Add(std::string_view vntIndex) { return Aggiungi(Chiave(vntIndex)); }
cCodiciCredito::Riga cCodiciCredito::Add(long long vntIndex) { return Aggiungi(Chiave(vntIndex)); }

cCodiciCredito::Riga cCodiciCredito::Item(std::string_view vntIndex) const { return Trova(Chiave(vntIndex)); }
cCodiciCredito::Riga cCodiciCredito::Item(long long vntIndex) const { return Trova(Chiave(vntIndex)); }
bool cCodiciCredito::Exist(std::string_view vntIndex) const { return Item(vntIndex) != nullptr; }
bool cCodiciCredito::Exist(long long vntIndex) const { return Item(vntIndex) != nullptr; }

std::string fnChiaveCodiceCredito(std::string_view sCodiceCredito) {
    return "CC " + std::string(sCodiceCredito);
}

std::shared_ptr<cCodiceCredito> fnRigaCatalogoRU(std::string_view sCodiceCredito) {
    if (!oCatalogoCrediti) return nullptr;
    return oCatalogoCrediti->Item(fnChiaveCodiceCredito(sCodiceCredito));
}

void sbInizializzaCatalogoCrediti(Dichiarazione* oDichiarazione, ChildApp* clsChild) {
    oCatalogoCrediti = std::make_shared<cCodiciCredito>();
    oUtilizziF24 = std::make_shared<cUtilizziF24>();
    std::string quadro = oDichiarazione ? oDichiarazione->QuadroAttivo() : std::string();
    oUtilizziF24->Inizializza(oDichiarazione, clsChild, quadro, 0);
    switch (fnIndiceModello(oDichiarazione)) {
        case 0: sbCatalogoCrediti740(oDichiarazione, clsChild); break;
        case 1: sbCatalogoCrediti750(oDichiarazione, clsChild); break;
        case 2: sbCatalogoCrediti760(oDichiarazione, clsChild); break;
        case 3: sbCatalogoCrediti760B(oDichiarazione, clsChild); break;
        default: break;
    }
}

namespace {

// "L3", "2L", "3L", "H3", "H8", "C4" use one F24 tax code for all their slots.
const char* TributoFisso(std::string_view k) {
    if (k == "L3") return "6935";
    if (k == "2L") return "6936";
    if (k == "3L") return "6937";
    if (k == "H3") return "6916";
    if (k == "H8") return "6920";
    if (k == "C4") return "6869";
    return nullptr;
}

bool AnniPerColonna(std::string_view k) { return k == "C4" || k == "H3" || k == "H8"; }
bool AnniDal2020(std::string_view k) { return k == "2H" || k == "H4" || k == "3H" || k == "L1"; }

// A bit of a table row and the catalogue flag it sets.
struct BitFlag {
    unsigned bit;
    int cCodiceCredito::*campo;
};

// The use bits.
const BitFlag kFlagUsi[] = {
    {credito::Precedente, &cCodiceCredito::nfPrecedenteDich},
    {credito::Ricevuto, &cCodiceCredito::nfRicevuto},
    {credito::Spettante, &cCodiceCredito::nfConcessoNelPeriodo},
    {credito::DiCui1, &cCodiceCredito::nfConcessoDiCui1},
    {credito::UsoDopo, &cCodiceCredito::nfCompAnnoCor},
    {credito::UsoEntro, &cCodiceCredito::nfCompPImposta},
    {credito::Ritenute, &cCodiceCredito::nfRitenute},
    {credito::Iva, &cCodiceCredito::nfIVA},
    {credito::Imposta, &cCodiceCredito::nfImposta},
    {credito::Sostitutiva, &cCodiceCredito::nfSostitutiva},
    {credito::Irap, &cCodiceCredito::nfIRAP},
    {credito::Riversato, &cCodiceCredito::nfRiversato},
    {credito::Ceduto1, &cCodiceCredito::nfCeduto1},
    {credito::Ceduto2, &cCodiceCredito::nfCeduto2},
    {credito::Trasferito, &cCodiceCredito::nfTrasferito},
    {credito::Rimborso, &cCodiceCredito::nfRimborso},
    {credito::Residuo, &cCodiceCredito::nfResiduo},
};

// The "of which" columns of RU5 column 2, from the highest packed value down.
const BitFlag kFlagDiCui[] = {
    {credito::DiCuiE2, &cCodiceCredito::nfConcessoDiCuiE2},
    {credito::DiCuiD2, &cCodiceCredito::nfConcessoDiCuiD2},
    {credito::DiCuiC2, &cCodiceCredito::nfConcessoDiCuiC2},
    {credito::DiCuiB2, &cCodiceCredito::nfConcessoDiCuiB2},
};

// The reference years of slot `i`'s use row: the slot's own year for the codes with a column a
// year, from 2020 to Y for the codes born in 2020, `da`-`a` for the others.
void AnniRiferimento(cRigaUtilizzoF24& u, std::string_view k, int i, int Y, int da, int a) {
    if (AnniPerColonna(k)) {
        u.nAnnoRiferimentoDa = u.nAnnoRiferimentoA = 2019 + i;
    } else if (AnniDal2020(k)) {
        u.nAnnoRiferimentoDa = 2020;
        u.nAnnoRiferimentoA = Y;
    } else {
        u.nAnnoRiferimentoDa = da;
        u.nAnnoRiferimentoA = a;
    }
}

long long ComeIntero(const std::string& s) {
    long long n = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    (void)p;
    return ec == std::errc() ? n : 0;
}

}  // namespace

void sbAggiungiCodiceCredito(const RigaCredito& riga) {
    if (!oCatalogoCrediti) return;
    const std::string k(riga.codice);
    auto r = oCatalogoCrediti->Add(fnChiaveCodiceCredito(k));
    r->sCodiceCredito = k;
    r->nSezione = riga.sezione;
    r->nAnnoInizio = riga.annoDa;
    r->nAnnoFine = riga.annoA;
    r->nAnnoNonCoincidente = riga.nonCoincidente;
    for (const auto& u : kFlagUsi) (*r).*u.campo = (riga.usi & u.bit) != 0 ? 1 : 0;
    // The "of which" columns from the highest; column 2 keeps what is left.
    int p = riga.colonna2;
    for (const auto& d : kFlagDiCui) {
        const int valore = static_cast<int>(d.bit);
        (*r).*d.campo = p >= valore ? 1 : 0;
        if (p >= valore) p -= valore;
    }
    r->nfConcessoDiCui2 = p;
    r->nCodiceTributo = riga.tributo;
    r->nAnnoInizioRateizzazione = riga.rateDa;
    r->nAnnoFineRateizzazione = riga.rateA;
    r->nRate = riga.rate;
    r->nAnnoInizioEccedenza = riga.eccedenzaDa;
    r->nAnnoFineEccedenza = riga.eccedenzaA;
    r->sDescrizioneCredito = fnDescrizioneCodiceCredito(k);

    const int nSezione = riga.sezione;
    const int nCodiceTributo = riga.tributo;
    if (nSezione == 6) return;  // no section of its own: no F24 use
    if (!oUtilizziF24) return;

    int n;
    if (k == "L3" || k == "2L" || k == "3L" || nCodiceTributo >= 1000)
        n = 1;
    else
        n = nCodiceTributo;
    const int Y = nAnnoRiferimentoRU;
    const long ordine = fnOrdineCodiceCredito(k);
    const std::string s = std::to_string(nSezione);
    const std::string P = (nSezione == 1 || nSezione == 5) ? "P" : "";
    const std::string rigo = fnRigoRUCodice(k);

    for (int i = 1; i <= n; ++i) {
        std::string t;
        if (const char* f = TributoFisso(k))
            t = f;
        else if (n == 1)
            t = std::to_string(nCodiceTributo);
        else
            t = fnCodiceTributoCredito(k, i, riga.modello, 1);
        const int c = fnVerificaTributoCotribu(static_cast<int>(ComeIntero(t)));
        const std::string x = n > 1 ? P + std::to_string(i) : std::string();

        if (r->nfCompPImposta != 0) {
            auto u = std::make_shared<cRigaUtilizzoF24>();
            u->nOrdine = ordine;
            u->nIndice = 2 * i - 1;
            u->sCodiceTributo = t;
            if (k == "23") {
                u->sCampiResiduo = "RU2RESPREC1|RU2RESPREC2";
                u->sCampiUtilizzo = "RU2UTIOLD1|RU2UTIOLD2";
            } else {
                if (AnniPerColonna(k) && i == n)
                    u->sCampiResiduo = "RU" + s + "TUIR" + x + "|RU" + s + "CREDSPETT" + x;
                else
                    u->sCampiResiduo = "RU" + s + "RESPREC" + x;
                u->sCampiUtilizzo = "RU" + s + "UTIOLD" + x;
            }
            u->nAnnoPagamentoDa = Y;
            u->nAnnoPagamentoA = Y;
            AnniRiferimento(*u, k, i, Y, Y - 1, Y);
            u->sTipo = k == "06" ? "CR" : "SF";
            u->sDescrizione = "RU" + rigo + " Cod. " + k + " " + std::to_string(Y);
            oUtilizziF24->AggiungiRiga(u, true);
        }
        if (r->nfCompAnnoCor != 0) {
            auto u = std::make_shared<cRigaUtilizzoF24>();
            u->nOrdine = ordine;
            u->nIndice = 2 * i;
            u->sCodiceTributo = t;
            if (k == "23") {
                u->sCampiResiduo = "RU2RESPREC1|RU2RESSUCC2";
                u->sCampiUtilizzo = "RU2UTINEW1|RU2UTINEW2";
            } else {
                u->sCampiResiduo = "RU" + s + "RESSUCC" + x;
                u->sCampiUtilizzo = "RU" + s + "UTINEW" + x;
            }
            u->nAnnoPagamentoDa = Y + 1;
            u->nAnnoPagamentoA = Y + 2;
            AnniRiferimento(*u, k, i, Y, Y - c, Y + 1);
            u->nUlteriore = 4;
            u->sTipo = "SF";
            u->sDescrizione = "RU" + rigo + " Cod. " + k + " " + std::to_string(Y + 1);
            oUtilizziF24->AggiungiRiga(u, true);
        }
        if (k == "99" && i == n - 2) break;  // the last two slots are column labels
    }
}
