#include "panels/common/redditi.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "base/errore.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "records/stati.h"
#include "ret/dichiarazione.h"
#include "services/servizisuite.h"
#include "settings/kelutility.h"
#include "settings/utilita.h"

namespace {

std::string Rifila(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return std::string(s);
}

std::string Maiuscolo(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// D6TISO of the general record, upper-cased; empty when it cannot be read.
std::string TipoSoggetto(Dichiarazione* d) {
    if (!d) return "";
    try {
        auto g = d->RecordFDGeneraleAssoluto();
        if (!g) return "";
        Field* f = g->Fields().Trova("D6TISO");
        if (!f) return "";
        return Maiuscolo(f->Testo());
    } catch (...) {
        return "";
    }
}

}  // namespace

std::string fnApplicazioneAttiva() {
    char buf[128] = {};
    if (GetKelActiveApplication(buf, sizeof buf) != 0) return "";
    return Rifila(Utilita::TroncaAlNull(std::string_view(buf, sizeof buf)));
}

bool fnSoggettoTipoE(Dichiarazione* oDichiarazione) { return TipoSoggetto(oDichiarazione) == "E"; }
bool fnSoggettoTipoC(Dichiarazione* oDichiarazione) { return TipoSoggetto(oDichiarazione) == "C"; }

short fnIndiceModello(Dichiarazione* oDichiarazione) {
    if (!oDichiarazione) return ModelloIgnoto;
    try {
        const std::string k = oDichiarazione->Chiave();
        static const struct {
            const char* chiave;
            short modello;
        } tabella[] = {{"730", 4},  {"740", 0},  {"750", 1},  {"760", 2},       {"770", 8},
                       {"Delega", 11}, {"DEL", 11}, {"IVA", 7}, {"RIA", 12},     {"SSP", 13},
                       {"CSO", 16}, {"CMU", 17}, {"BSF", 14}, {"IRI", 15},      {"CONT_IND", 10},
                       {"CUR", 18}, {"TSS", 19}, {"IVP", 20}, {"DFE", 21}};
        for (const auto& t : tabella)
            if (k == t.chiave) {
                if (t.modello == 2) return fnSoggettoTipoE(oDichiarazione) ? ModelloSCE : ModelloSC;
                return t.modello;
            }
        return ModelloIgnoto;
    } catch (...) {
        return ModelloIgnoto;
    }
}

std::string fnTitoloQuadro(const std::string& sBreve, const std::string& sDescrizione) {
    // A short description that already reads "Quadro ..." is not given the word twice.
    const bool conParola = sBreve.size() >= 7 && (sBreve.compare(0, 7, "Quadro ") == 0 || sBreve.compare(0, 7, "QUADRO ") == 0);
    return (conParola ? sBreve : "Quadro " + sBreve) + " - " + sDescrizione;
}

std::string fnCaptionQuadro(Dichiarazione* oDichiarazione) {
    if (!oDichiarazione) return "";
    DescrittoreQuadro* q = oDichiarazione->Quadro(oDichiarazione->QuadroAttivo());
    std::string breve = q->DescrizioneBreve();
    if (!q->Keypadre().empty()) breve = oDichiarazione->Quadro(q->Keypadre())->DescrizioneBreve();
    return fnTitoloQuadro(breve, q->Descrizione());
}

int fnAnnoStudio(Dichiarazione* oDichiarazione) {
    if (!oDichiarazione) return 0;
    const int a = WfnGetAnnoStudio(oDichiarazione->Chiave().c_str());
    return a < 0 ? 0 : a;
}

namespace {

// The office record and field of a model kind; false when the kind has none.
bool CampoStudio(short modello, bool definitivo, int& record, const char*& campo) {
    if (definitivo) {
        switch (modello) {
            case 0: record = 0; campo = "REDDEFQOV"; return true;
            case 1: record = 0; campo = "REDDEFUSP"; return true;
            case 2:
            case 3: record = 0; campo = "REDDEFUSC_ENC"; return true;
            case 4: record = 0; campo = "REDDEF730"; return true;
            case 7: record = 1; campo = "IVADEF"; return true;
            case 8: record = 2; campo = "STDEF770"; return true;
            default: return false;
        }
    }
    switch (modello) {
        case 7: record = 1; campo = "IVAANNOCO"; return true;
        case 8: record = 2; campo = "STCOO2LP"; return true;
        case 10: record = 5; campo = "STCICOO2LP"; return true;
        case 11: record = 4; campo = "DELSTUANNO"; return true;
        case 16: record = 8; campo = "CSOANNO"; return true;
        case 18: record = 9; campo = "CURSTUANNO"; return true;
        case 19: record = 10; campo = "TSSSTUANNO"; return true;
        default: return false;
    }
}

Field& FieldStudio(Dichiarazione* d, int record, const char* campo) {
    auto r = d->RecordStudio(record);
    if (!r) throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
    return r->Field(campo);  // an unknown field raises Errore 9
}

}  // namespace

int fnAnnoRiferimento(Dichiarazione* oDichiarazione) {
    const short m = fnIndiceModello(oDichiarazione);
    int record = 0;
    const char* campo = nullptr;
    if (oDichiarazione && CampoStudio(m, false, record, campo))
        return static_cast<short>(FieldStudio(oDichiarazione, record, campo).Intero());
    return fnAnnoStudio(oDichiarazione);
}

bool fnDefinitivoPredefinito(Dichiarazione* oDichiarazione) {
    if (!oDichiarazione) return false;
    int record = 0;
    const char* campo = nullptr;
    if (!CampoStudio(fnIndiceModello(oDichiarazione), true, record, campo)) return false;
    return FieldStudio(oDichiarazione, record, campo).Testo() == "X";
}

namespace {

void SostituisciTutto(std::string& t, const std::string& da, const std::string& a) {
    if (da.empty()) return;
    size_t p = 0;
    while ((p = t.find(da, p)) != std::string::npos) {
        t.replace(p, da.size(), a);
        p += a.size();
    }
}

}  // namespace

std::string fnSostituisciAnno(std::string sTesto, int nAnno, std::string_view sToken) {
    const std::string k(sToken);
    if (k.empty()) return sTesto;
    const int base = k.size() == 2 ? 2000 : 0;
    for (char segno : {'+', '-'}) {
        const std::string forma = k + segno;
        size_t p = 0;
        while ((p = sTesto.find(forma, p)) != std::string::npos) {
            const size_t q = p + forma.size();
            const std::string c = q < sTesto.size() ? sTesto.substr(q, 1) : std::string();
            const int d = (!c.empty() && std::isdigit(static_cast<unsigned char>(c[0]))) ? c[0] - '0' : 0;
            const int valore = segno == '+' ? nAnno + d - base : nAnno - d - base;
            SostituisciTutto(sTesto, forma + c, std::to_string(valore));
            p = 0;  // the text changed: look again from its start
        }
    }
    SostituisciTutto(sTesto, k, std::to_string(nAnno - base));
    return sTesto;
}

std::string fnPrimoElemento(std::string_view sTesto, std::string_view sDelimitatore) {
    if (sTesto.empty()) return "";
    if (sDelimitatore.empty()) return Rifila(sTesto);
    const size_t p = sTesto.find(sDelimitatore);
    return Rifila(p == std::string_view::npos ? sTesto : sTesto.substr(0, p));
}

void sbTroncaDecimali(double& dValore, short nDecimali) {
    long long s = 1;
    for (int i = 0; i < nDecimali; ++i) {
        s *= 10;
        if (s > 2147483647LL) throw Errore(6, "Overflow");
    }
    const double c = dValore * static_cast<double>(s);
    dValore = c;
    if (c >= -1 && c <= 1) {
        dValore = 0;
        return;
    }
    char testo[64];
    std::snprintf(testo, sizeof testo, "%.15g", c);
    dValore = std::floor(std::strtod(testo, nullptr));
    if (dValore != 0) dValore = dValore / static_cast<double>(s);
}

double fnArrotondaEuro(double dImporto, short nModo, short, short) {
    sbTroncaDecimali(dImporto, 3);
    Record r;
    Field& f = r.Fields().Add("APP", 5, 0, 11, 18, 3);
    f.SetValue(dImporto);
    std::string grezzo = f.RawValue();
    RedArrotEuro(grezzo.data(), 11, nModo);
    f.SetRawValue(grezzo);
    return f.Numero();
}

short fnFineRecord(Record& oRecord) {
    if (oRecord.State() != records::StatoFatto) return 2;
    return (oRecord.Eof() || oRecord.Bof()) ? 1 : 0;
}

void sbApriArchivioAdeguato(FileIsam* oFile, std::string_view sArchivio, short nModo1,
                            short nModo2, short nModo3) {
    if (!oFile) return;
    char buf[261] = {};
    const std::string nome(sArchivio);
    RED_NomeArcAdeg(nome.c_str(), buf, 260);
    oFile->Open(Rifila(buf), nModo1, nModo2, nModo3);
}

void sbSalvaImpostazione(std::string_view sSezione, std::string_view sChiave,
                         std::string_view sValore, const std::string& sSuffisso) {
    const std::string percorso = fnApplicazioneAttiva() + sSuffisso + "\\" + std::string(sSezione);
    Utilita::Istanza().SalvaImpostazione(percorso, sChiave, sValore);
}

int fnProssimoNumeroModulo(Record& oRecord, Pds& oPds) {
    bool fallita = false;
    const int n = fnProssimoNumeroModulo(oRecord, oPds, fallita);
    if (n > std::numeric_limits<std::int16_t>::max()) throw Errore(ErroreOverflow, "Overflow");
    return n;
}

int fnProssimoNumeroModulo(Record& oRecord, Pds& oPds, bool& bLetturaFallita) {
    bLetturaFallita = true;
    auto r = oPds.Record(0);
    const int h = oPds.Handle(1);
    if (h < 0) return 1;
    r->fdArchivio(h);
    r->SetKey(oRecord.Key());
    r->Clear();
    for (const char* k : {"QQTR", "QQCOFI", "QQTRSEZ"}) {
        Field* da = oRecord.Fields().Trova(k);
        Field* a = r->Fields().Trova(k);
        if (da && a) a->SetRawValue(da->RawValue());
    }
    // The section's highest module number among the records with the same type, tax code and
    // section (bytes 0-17).
    const long n = cerca_last(r->buffer().c_str(), h);
    if (n < 1) return 1;
    bLetturaFallita = false;
    return static_cast<int>(n);
}
