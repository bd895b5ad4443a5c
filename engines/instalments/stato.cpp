// The plan in static state, the buffer exchange with the window, the archives the back end
// opens by name, the record layouts of the window's descriptor set, and the declarant's data.
#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/release.h"
#include "base/resolver.h"
#include "engines/instalments/rat02_interno.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto_pds.h"

namespace rat02 {

Stato::Stato() {
    // Records never read or laid out hold blanks, as the suite's records do.
    std::memset(lavoroIVS, ' ', sizeof lavoroIVS);
    std::memset(movimentoIVS, ' ', sizeof movimentoIVS);
}

Stato& S() {
    static Stato s;
    return s;
}

char* Slot(int k) { return S().rate[k - 1]; }
char* SlotIniziale(int k) { return S().rateIniziali[k - 1]; }
int NumeroDebiti() { return S().numeroDebiti; }

// ---- archives ------------------------------------------------------------------------------------

int HandleRate() { return lpPds ? lpPds[pds::SlotArchivioQuadro] : pds::NessunHandle; }
int ContestoDebiti1() { return HandleRate(); }
int ContestoDebiti2() { return lpPds ? lpPds[pds::SlotLayout(0)] : 0; }

std::string Archivio::Buffer(char riempimento) const {
    const int n = Lunghezza();
    return std::string(static_cast<size_t>(n > 0 ? n : LunghezzaRecord), riempimento);
}

std::string ChiaveQuadro(const Archivio& a, const char* riepilogo, char sezione, int numero, char riempimento) {
    std::string r = a.Buffer(riempimento);
    std::memcpy(r.data(), riepilogo, LunghezzaChiave);
    if (sezione) r[Lettera] = sezione;
    if (numero >= 0) stint(numero, r.data() + Modulo);
    return r;
}

bool Leggi(int h, std::string& r) { return h >= 0 && isamrk(h, r.data(), 0) == 0; }

bool CampiTracciato(int32_t layout, const int32_t* contesto, std::vector<CampoTracciato>& campi) {
    std::vector<int> o(pds::MassimoCampiLayout), l(pds::MassimoCampiLayout), t(pds::MassimoCampiLayout);
    const int n = AdeguaLoadrecord(layout, o.data(), l.data(), t.data(), nullptr, nullptr, contesto);
    if (n < 0) return false;
    campi.clear();
    for (int i = 0; i < n; ++i) campi.push_back({o[i], l[i], t[i]});
    return true;
}

bool AzzeraDaTracciato(char* rec, int32_t layout, const int32_t* contesto, bool fermaOltre) {
    std::vector<CampoTracciato> campi;
    if (!CampiTracciato(layout, contesto, campi)) return false;
    for (const auto& c : campi) {
        if (c.offset + c.lunghezza > LunghezzaRecord) {
            if (fermaOltre) break;
            continue;
        }
        cfinit(rec, c.offset, c.lunghezza, c.tipo);
    }
    return true;
}

// ---- buffer exchange -------------------------------------------------------------------------------

void sbScambiaBufferRecord(char* buffer, int modo) {
    if (!buffer) return;
    const char lettera = buffer[Lettera];
    char* copia = nullptr;
    size_t n = 0;
    if (lettera == LetteraRiepilogo) {
        copia = S().riepilogo;
        n = LunghezzaRiepilogo;
    } else if (lettera >= LetteraPrima(1) && lettera <= LetteraPrima(NumeroRate)) {
        copia = Slot(lettera - 'A');
        n = LunghezzaRata;
    } else {
        return;
    }
    if (modo == 1) {
        if (std::memcmp(copia, buffer, n) != 0) S().modificato = 1;
        std::memcpy(copia, buffer, n);
    } else {
        std::memcpy(buffer, copia, n);
    }
}

void sbPreparaSlotRate(const char* rata) {
    for (int k = 1; k <= NumeroRate; ++k) {
        char* s = Slot(k);
        std::memcpy(s, rata, LunghezzaRata);
        s[Lettera] = LetteraPrima(k);
        s[rata::LetteraSecondaRecord] = LetteraSeconda(k);
    }
    S().ratePreparate = true;
}

// ---- the declarant -----------------------------------------------------------------------------------

namespace {

constexpr const char* kAnagraficaIva = "/usr/iva/aniva11";
// Its presence says the VAT archives of the year are the ones to look in.
constexpr const char* kMarcatoreIva = "/usr/iva/IVAOLD23";

bool fnEsisteArchivioIvaCorrente() {
    auto p = suite::RisolviPercorso(kMarcatoreIva);
    if (!p) return false;
    std::ifstream f(*p);
    return f.is_open();
}

}  // namespace

int fnTitolarePartitaIva(const char* riepilogo) {
    const char* g = S().lpDatiProcedura;
    if (g && TestCampo(g, strproc::G_PartitaIva, 11, 0) != 0) return 1;
    Archivio iva(kAnagraficaIva, "r");
    if (!iva.Aperto() || !fnEsisteArchivioIvaCorrente()) return 0;
    // The VAT master keeps the subject's tax code after its kind under its primary index.
    std::string r = iva.Buffer(' ');
    r[0] = 'A';
    std::memcpy(r.data() + 1, riepilogo + CodiceFiscale, 16);
    return isamkey(iva.Handle(), 0) == 0 && Leggi(iva.Handle(), r) ? 1 : 0;
}

int AnnoRiferimento() {
    if (S().annoStudio > 0) return S().annoStudio;
    const char* d = S().lpDichiarazione;
    const long anno = d ? ldlong(d + strdich::AnnoImposta) : 0;
    return anno > 0 ? static_cast<int>(anno) : rilascio::AnnoImposta;
}

}  // namespace rat02
