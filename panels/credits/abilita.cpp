#include "panels/credits/abilita.h"

#include <cctype>
#include <string>

#include "panels/common/redditi.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/sezioni.h"
#include "panels/credits/sezioni_campi.h"
#include "panels/credits/statoru.h"
#include "records/records.h"
#include "ret/dichiarazione.h"

using namespace ru;

namespace {

// Raised inside the rule when it needs the current code and there is none.
struct SenzaCodiceCorrente {};

std::string Maiuscolo(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

bool Inizia(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// The leading decimal number of the name once the prefix is removed; 0 when nothing numeric is
// left (or the name does not begin with the prefix).
int NumeroSlot(std::string_view campo, std::string_view prefisso) {
    if (!Inizia(campo, prefisso)) return 0;
    int n = 0;
    for (char c : campo.substr(prefisso.size())) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        n = n * 10 + (c - '0');
        if (n > 100000) break;
    }
    return n;
}

class Regola {
public:
    Regola(Record& r, std::string_view campo, Dichiarazione* d)
        : r_(r), campo_(Maiuscolo(campo)), d_(d) {}

    bool Valuta(short caso);

private:
    const cCodiceCredito& C() const {
        if (!oCodiceCorrenteRU) throw SenzaCodiceCorrente{};
        return *oCodiceCorrenteRU;
    }
    const std::string& Cod() const { return C().sCodiceCredito; }
    int N() const { return C().nCodiceTributo; }
    bool Auto() const { return Automatico(r_); }
    short K() const { return fnIndiceModello(d_); }
    bool Campo(std::string_view nome) const { return campo_ == nome; }
    bool Set(std::string_view nome) const { return Flag(r_, nome); }

    // To clear and disable: the field named by the call loses its value.
    bool SvuotaEDisabilita() {
        Svuota(r_, campo_);
        return false;
    }

    // The half rule of "3L" and "2L" without the goods not interconnected: the second half of
    // the slots is closed. Empty when it does not apply.
    bool MetaApplica() const {
        return (Cod() == "3L" || Cod() == "2L") && Vuoto(r_, "RU1BENNINT");
    }
    bool Meta(std::string_view prefisso) const {
        if (!MetaApplica()) return true;
        return NumeroSlot(campo_, prefisso) <= N() / 2.0;
    }

    // A text field of the return's general record; empty when there is none.
    std::string Generale(std::string_view nome) const {
        if (!d_) return "";
        auto g = d_->RecordFDGeneraleAssoluto();
        if (!g) return "";
        ::Field* f = g->Fields().Trova(nome);
        return f ? f->Testo() : std::string();
    }

    bool Caso103();
    bool Caso7001();
    bool Caso7003();
    bool Caso503();
    bool Caso411();
    bool Caso413();
    bool Caso601();
    bool Caso9999();

    Record& r_;
    std::string campo_;
    Dichiarazione* d_;
};

bool Regola::Caso103() {
    int k = 0;
    bool vecchi = false;
    if (Inizia(campo_, "RU1UTIOLDP")) {
        k = NumeroSlot(campo_, "RU1UTIOLDP");
        vecchi = true;
    } else if (Inizia(campo_, "RU1UTINEWP")) {
        k = NumeroSlot(campo_, "RU1UTINEWP");
    } else {
        return true;
    }
    if (k == 1) return !Set("RU1F24P1");
    if (k >= 2 && k <= 6) {
        const bool seiSlot = Cod() == "L3" || Cod() == "3L" || Cod() == "2L";
        bool disabilitato;
        if (!seiSlot)
            disabilitato = Set(Nome("RU1F24P", k));
        else
            disabilitato = Set("RU1F24P1") && Vuoto(r_, vecchi ? "RU1UTIOLDP12" : "RU1UTINEWP12");
        if (disabilitato) return false;
        if (k >= 4 && MetaApplica()) return SvuotaEDisabilita();
        return true;
    }
    if (k >= 7 && k <= 12) return !Set(Nome("RU1F24P", k));
    return true;
}

bool Regola::Caso7001() {
    const bool ru1 = Inizia(campo_, "RU1");
    if (!Auto()) return ru1 ? Meta("RU1RESSUCCP") : true;
    if (!ru1) return false;
    const int n = N();
    const bool senzaSlot = n >= 1000 || n <= 0;
    const bool residuo =
        campo_.find("RU1RESSUCCP") != std::string::npos || (Campo("RU1RESSUCC") && senzaSlot);
    if (residuo && Set("RU1PERCRED")) return Meta("RU1RESSUCCP");
    return false;
}

bool Regola::Caso7003() {
    const short k = K();
    const bool ru1 = Inizia(campo_, "RU1");
    auto slotOltreMeta = [&] {
        return ru1 && MetaApplica() && NumeroSlot(campo_, "RU1CRTRACONP") > N() / 2.0;
    };
    if (k == 2) {
        const std::string cons = Generale("D6TIPOCONS");
        const std::string trust = Generale("D6RED_TRUST");
        if (cons != "1" && cons != "2" && Generale("D6TIPOTRASP") != "X" && trust != "2" &&
            trust != "3")
            return SvuotaEDisabilita();
        if (slotOltreMeta()) return false;
    } else if (k == 3) {
        const std::string trust = Generale("D6RED_TRUST");
        if (trust != "2" && trust != "3") return SvuotaEDisabilita();
        if (slotOltreMeta()) return false;
    }
    if (Auto()) {
        if (k == 1 && ru1) return !(Cod() == "H8" || C().nfCeduto1 == 0);
        if (k == 1 && Inizia(campo_, "RU5")) {
            auto riga99 = fnRigaCatalogoRU("99");
            if (!riga99) return true;
            // Only the last two section V columns stay open.
            return NumeroSlot(campo_, "RU5CRTRACONP") > riga99->nCodiceTributo - 2;
        }
        if (k == 0) return false;
    }
    return true;
}

bool Regola::Caso503() {
    int k = 0;
    if (Inizia(campo_, "RU5UTIOLDP"))
        k = NumeroSlot(campo_, "RU5UTIOLDP");
    else if (Inizia(campo_, "RU5UTINEWP"))
        k = NumeroSlot(campo_, "RU5UTINEWP");
    else
        return true;
    if (k < 1 || k > 14) return true;
    if (!Set(Nome("RU5F24P", k))) return true;
    if (k <= 8) return false;
    if (k <= 12) return K() == 3;
    return K() != 2;
}

bool Regola::Caso411() {
    const auto& t = TotaliRU150;
    if (t.dCredSpettF7 == 0 && t.dCredSpettL1 == 0 && t.dCredSpettL3 == 0 && t.dCredSpett2L == 0 &&
        t.dCredSpett3L == 0 && t.dResPrecF7 == 0 && t.dResPrecL1 == 0 && t.dResPrecL3 == 0 &&
        t.dResPrec2L == 0 && t.dResPrec3L == 0)
        return SvuotaEDisabilita();
    if (Uno(campo_, {"RU3COGNOME", "RU3NOME", "RU3DATANAS", "RU3STATOESTNAS"}))
        return Vuoto(r_, "RU3CFSOGGPART") ? true : SvuotaEDisabilita();
    if (Campo("RU3CFSOGGPART")) return Vuoto(r_, "RU3NOME") ? true : SvuotaEDisabilita();
    if (Uno(campo_, {"RU3INDCOMUNE", "RU3TIPOCOMUNE", "RU3CIVCOMUNE", "RU3FRAZCOMUNE"}))
        return Vuoto(r_, "RU3CODCOMUNE") ? SvuotaEDisabilita() : true;
    return true;
}

bool Regola::Caso413() {
    if (TotaliRU150.dCredSpettL1 == 0) return SvuotaEDisabilita();
    static constexpr const char* spese[][2] = {{"RU4NEOASSRS", "RU4SPENEOASSRS"},
                                                {"RU4NEOASSIT", "RU4SPENEOASSIT"},
                                                {"RU4NEOASS2IT", "RU4SPENEOASS2IT"},
                                                {"RU4NEOASS3IT", "RU4SPENEOASS3IT"},
                                                {"RU4NEOASSIE", "RU4SPENEOASSIE"},
                                                {"RU4OBIINNDIGIT", "RU4TOTSPE3IT"},
                                                {"RU4OBITRAECOIT", "RU4TOTSPE2IT"}};
    for (auto& s : spese)
        if (Campo(s[0])) return !Vuoto(r_, s[1]);
    if (Uno(campo_, {"RU4TOTSPERS", "RU4TOTSPEIT", "RU4TOTSPE2IT", "RU4TOTSPE3IT", "RU4TOTSPEIE"}))
        return !Auto();
    return true;
}

bool Regola::Caso601() {
    if (Campo("RU6ANNOPRECUI1") || Campo("RU6ANNOPRECUI2"))
        return Auto() && Num(r_, "RU6ANNOPRECTOT") <= SogliaLimiteRU ? SvuotaEDisabilita() : true;
    if (Campo("RU6ANNOPRECUTI"))
        return Auto() && Num(r_, "RU6ANNOPRECDIF") <= SogliaLimiteRU ? SvuotaEDisabilita() : true;
    if (Uno(campo_, {"RU6ANNOPRECDIF", "RU6ANNOPRECTOT", "RU6ANNOPRECLIM", "RU6ANNOPRECUIT",
                     "RU6ANNOPRECECC", "RU6UTIF24T", "RU6UTIRITT", "RU6UTIIVAT", "RU6UTIIRET",
                     "RU6TOTALE", "RU6TOTALEA", "RU6TOTALET", "RU6CREDECC"}))
        return !Auto();
    return true;
}

bool Regola::Caso9999() {
    if (!d_) return false;
    DescrittoreQuadro* q = d_->TrovaQuadro(d_->QuadroAttivo());
    return q && q->Stato().Compilato();
}

bool Regola::Valuta(short caso) {
    const auto& t = TotaliRU150;
    switch (caso) {
        case 102: {
            if (Uno(Cod(), {"H3", "C4", "H8"})) return !Campo(Nome("RU1RESPRECP", N()));
            if (MetaApplica()) return Meta("RU1RESPRECP");
            if (Campo("RU1RESPRECP1")) return !(Auto() && !Vuoto(r_, "RU1RESPRECP12"));
            return true;
        }
        case 107:
            if (Uno(Cod(), {"H3", "C4", "H8"})) return Campo(Nome("RU1CREDSPETTP", N()));
            return Meta("RU1CREDSPETTP");
        case 109:
            return Meta("RU1RIVERP");
        case 104:
        case 106: {
            const char* p = caso == 104 ? "RU1TUIRP" : "RU1CRTRACONP";
            const int g = Cod() == "L3" ? 3 : (Cod() == "3L" || Cod() == "2L") ? 2 : 1;
            if (Campo(Nome(p, g))) return !Auto();
            return Meta(p);
        }
        case 110: {
            static constexpr const char* cu[] = {"RU1CREDSPETTCU1", "RU1CREDSPETTCU2",
                                                 "RU1CREDSPETTCU3"};
            bool mio = false;
            for (const char* f : cu) mio = mio || Campo(f);
            if (!mio) return true;
            for (const char* f : cu)
                if (!Campo(f) && !Vuoto(r_, f)) return false;
            return true;
        }
        case 103:
            return Caso103();
        case 7000:
            return false;
        case 7001:
            return Caso7001();
        case 7003:
            return Caso7003();
        case 203:
            if (Campo("RU2UTIOLDP1") || Campo("RU2UTINEWP1")) return !Set("RU2F24P1");
            return true;
        case 303:
            if (Campo("RU3UTIOLDP1") || Campo("RU3UTINEWP1")) return !Set("RU3F24P1");
            if (Campo("RU3UTIOLDP2") || Campo("RU3UTINEWP2")) return !Set("RU3F24P2");
            return true;
        case 503:
            return Caso503();
        case 501:
            if (!Auto()) return true;
            return Campo(Nome("RU5TUIRP", N() - 1));
        case 411:
            return Caso411();
        case 412:
            return t.dCredSpettG5 == 0 ? SvuotaEDisabilita() : true;
        case 413:
            return Caso413();
        case 414:
            if (t.dCredSpettF7 == 0) return SvuotaEDisabilita();
            if (Campo("RU4TOTSPEFO")) return !Auto();
            return true;
        case 415:
            return t.dCredSpettL3 == 0 ? SvuotaEDisabilita() : true;
        case 416:
            return t.dCredSpett2L == 0 ? SvuotaEDisabilita() : true;
        case 417:
            return t.dCredSpett3L == 0 ? SvuotaEDisabilita() : true;
        case 418:
            return t.dCredSpettCU1L3 == 0 ? SvuotaEDisabilita() : true;
        case 419:
            if (t.dCredSpettCU12L == 0) return SvuotaEDisabilita();
            if (Campo("RU4INVEST1BS21")) return !(Auto() && Vuoto(r_, "RU2RIPCONT"));
            return true;
        case 420:
            return t.dCredSpettCU13L == 0 ? SvuotaEDisabilita() : true;
        case 421:
            return t.dCredSpettCU2L3 == 0 ? SvuotaEDisabilita() : true;
        case 422:
            if (t.dCredSpettCU22L == 0) return SvuotaEDisabilita();
            if (Campo("RU4INVEST1BS212")) return !(Auto() && Vuoto(r_, "RU2RIPCONT"));
            return true;
        case 423:
            return t.dCredSpettCU23L == 0 ? SvuotaEDisabilita() : true;
        case 424:
            if ((t.dCredSpettP562L == 0 && t.dCredSpettP563L == 0) || !t.bBenNInt)
                return SvuotaEDisabilita();
            return true;
        case 425:
            return t.bPresenteL3 ? true : SvuotaEDisabilita();
        case 426:
            return t.bPresente2L ? true : SvuotaEDisabilita();
        case 427:
            return t.bPresente3L ? true : SvuotaEDisabilita();
        case 601:
            return Caso601();
        case 9999:
            return Caso9999();
        default:
            return true;
    }
}

}  // namespace

bool fnAbilitaCampoRU(Record& oRecord, short nCaso, std::string_view sCampo,
                      Dichiarazione* oDichiarazione) {
    try {
        return Regola(oRecord, sCampo, oDichiarazione).Valuta(nCaso);
    } catch (const SenzaCodiceCorrente&) {
        // The callers keep the control's state as it was: enabled, nothing cleared.
        return true;
    }
}
