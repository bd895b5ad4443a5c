#include "outside/KelRd4ser02W32/kelrd4ser02w32.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "base/testo.h"
#include "isam/isam.h"
#include "isam/lotto.h"
#include "kel32/kel32.h"
#include "ret/childapp.h"

namespace kelrd4ser02w32 {

using outside::NessunCaso;

namespace {

constexpr const char* Anagrafica = "/usr/diz4/anag4";
constexpr int LunghezzaAnagrafica = 2048;
constexpr int TipoRecord = 0;        // 1: "A" for a declarant
constexpr int CodiceDichiarante = 17;  // 2-byte integer
constexpr int Cognome = 19;            // 40, followed by the first name (25)
constexpr int LunghezzaCognome = 40;
constexpr int LunghezzaNome = 65;      // surname and first name
constexpr int LunghezzaSelezione = 512;
constexpr int CodiceSelezione = 0;     // 2-byte integer
constexpr int IndiceProgressivo = 1;   // the selection archive's index of the order of writing

std::string SenzaBlanchiFinali(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
}

using testo::Maiuscolo;

std::map<std::string, LavoroDichiarante>& Lavori() {
    static std::map<std::string, LavoroDichiarante> m;
    return m;
}

class AvanzamentoMuto : public Avanzamento {
public:
    void Apri(const std::string&, int) override {}
    bool Avanza(int, int, const std::string&) override { return true; }
    void Chiudi() override {}
};

std::shared_ptr<Avanzamento>& AvanzamentoInstallato() {
    static std::shared_ptr<Avanzamento> a;
    return a;
}

// The text of a buffer up to its first zero byte or its length.
std::string TestoBuffer(const char* b, int32_t l) {
    if (!b || l <= 0) return {};
    return std::string(b, b + l);
}

// Every declarant record of the register that `scelto` keeps, in the register's order of codes.
// False when the register does not open.
bool LeggiDichiaranti(const std::function<bool(const std::string&)>& scelto, std::vector<std::string>& out) {
    const int h = isamoo(Anagrafica, "r", "m");
    if (h < 0) return false;
    isamkey(h, 3);
    std::string rec(LunghezzaAnagrafica, ' ');
    for (int r = isamrf(h, rec.data(), 0); r == 0; r = isamrn(h, rec.data(), 0))
        if (rec[TipoRecord] == 'A' && scelto(rec)) out.push_back(rec);
    isamcl(h);
    return true;
}

Percorso& Ultimo() {
    static Percorso p;
    return p;
}

// A choice function starts: the last walk is forgotten.
void NuovoPercorso(const std::string& nomeLavoro) {
    Ultimo() = Percorso{};
    Ultimo().lavoro = nomeLavoro;
}

// One declarant's outcome, kept and told to the progress window.
void Registra(Avanzamento& avanzamento, EsitoDichiarante esito) {
    Ultimo().esiti.push_back(esito);
    avanzamento.Esito(Ultimo().esiti.back());
}

// The walk itself: one common batch per declarant, the progress window before each one.
int32_t Percorri(const std::vector<std::string>& dichiaranti, const std::string& nomeLavoro) {
    const auto it = Lavori().find(Maiuscolo(nomeLavoro));
    const LavoroDichiarante lavoro = it == Lavori().end() ? LavoroDichiarante{} : it->second;
    auto& avanzamento = AvanzamentoCorrente();
    const int totale = static_cast<int>(dichiaranti.size());
    Ultimo().aperto = true;
    avanzamento.Apri("Elaborazione dichiaranti", totale);
    int fatti = 0;
    for (const auto& rec : dichiaranti) {
        const std::string nome = SenzaBlanchiFinali(SenzaBlanchiFinali(rec.substr(Cognome, LunghezzaCognome)) + " " +
                                                    rec.substr(Cognome + LunghezzaCognome, LunghezzaNome - LunghezzaCognome));
        EsitoDichiarante esito{ldint(rec.data() + CodiceDichiarante), nome, StatoDichiarante::NonElaborato};
        if (Ultimo().interrotto || !avanzamento.Avanza(fatti, totale, nome)) {
            // the declarants after a Stop are listed too, untouched
            Ultimo().interrotto = true;
            Registra(avanzamento, esito);
            continue;
        }
        if (!lavoro) {
            ++fatti;
            esito.stato = StatoDichiarante::SenzaLavoro;
            Registra(avanzamento, esito);
            continue;
        }
        isam::LottoComune lotto;
        if (!lotto.Aperto()) {
            esito.stato = StatoDichiarante::NonRiuscito;
            Registra(avanzamento, esito);
            continue;
        }
        bool riuscito = false;
        try {
            riuscito = lavoro(rec);
        } catch (...) {
            // one declarant's failure drops that declarant's batch only; the walk goes on
            riuscito = false;
        }
        if (riuscito && lotto.Conferma() == 0) {
            ++fatti;
            esito.stato = StatoDichiarante::Elaborato;
        } else {
            if (isam::LottoComuneAperto()) lotto.Annulla();
            esito.stato = StatoDichiarante::NonRiuscito;
        }
        Registra(avanzamento, esito);
    }
    avanzamento.Chiudi();
    return fatti;
}

}  // namespace

outside::Libreria& Registro() {
    static outside::Libreria l("KelRd4ser02W32");
    return l;
}

void RegistraLavoro(const std::string& nomeLavoro, LavoroDichiarante lavoro) {
    if (lavoro)
        Lavori()[Maiuscolo(nomeLavoro)] = std::move(lavoro);
    else
        Lavori().erase(Maiuscolo(nomeLavoro));
}

int Percorso::Conta(StatoDichiarante s) const {
    return static_cast<int>(std::count_if(esiti.begin(), esiti.end(), [s](const auto& e) { return e.stato == s; }));
}

bool Percorso::Completo() const {
    return aperto && !interrotto && Conta(StatoDichiarante::NonRiuscito) == 0 &&
           Conta(StatoDichiarante::NonElaborato) == 0;
}

const Percorso& UltimoPercorso() { return Ultimo(); }

void InstallaAvanzamento(std::shared_ptr<Avanzamento> a) { AvanzamentoInstallato() = std::move(a); }

Avanzamento& AvanzamentoCorrente() {
    static AvanzamentoMuto muto;
    auto& a = AvanzamentoInstallato();
    return a ? *a : static_cast<Avanzamento&>(muto);
}

int32_t WfnSceltaTraLimiti(char* tipo, int32_t lTipo, char* limite1, int32_t lLimite1, char* limite2,
                           int32_t lLimite2, char* sellimit, int32_t lSellimit, char* lavoro, int32_t lLavoro) {
    const std::string kind = outside::Testo(TestoBuffer(tipo, lTipo).c_str());
    const std::string l1 = TestoBuffer(limite1, lLimite1), l2 = TestoBuffer(limite2, lLimite2);
    const std::string nomeLavoro = outside::Testo(TestoBuffer(lavoro, lLavoro).c_str());
    NuovoPercorso(nomeLavoro);
    std::vector<std::string> scelti;
    bool aperto = true;
    if (kind == "0102") {
        const std::string da = l1.substr(0, LunghezzaNome), a = l2.substr(0, LunghezzaNome);
        aperto = LeggiDichiaranti(
            [&](const std::string& r) {
                const std::string n = r.substr(Cognome, LunghezzaNome);
                return n >= da && (SenzaBlanchiFinali(a).empty() || n <= a);
            },
            scelti);
    } else {
        const int da = l1.size() >= 2 ? ldint(l1.data()) : 0, a = l2.size() >= 2 ? ldint(l2.data()) : 0;
        aperto = LeggiDichiaranti(
            [&](const std::string& r) {
                const int c = ldint(r.data() + CodiceDichiarante);
                return c >= da && (a == 0 || c <= a);
            },
            scelti);
    }
    const int32_t fatti = aperto ? Percorri(scelti, nomeLavoro) : -1;
    return Registro().Esegui(__func__, NessunCaso, fatti,
                             {{tipo, lTipo}, {limite1, lLimite1}, {limite2, lLimite2}, {sellimit, lSellimit},
                              {lavoro, lLavoro}},
                             {});
}

int32_t WfnSceltaSelettiva(char* archivio, int32_t lArchivio, char* lavoro, int32_t lLavoro) {
    const std::string nome = outside::Testo(TestoBuffer(archivio, lArchivio).c_str());
    const std::string nomeLavoro = outside::Testo(TestoBuffer(lavoro, lLavoro).c_str());
    NuovoPercorso(nomeLavoro);
    int32_t fatti = -1;
    const bool semplice = !nome.empty() && nome.find("..") == std::string::npos &&
                          std::none_of(nome.begin(), nome.end(), [](unsigned char c) {
                              return c < 32 || c == '/' || c == '\\' || c == ':' || c == '|';
                          });
    if (semplice) {
        std::vector<int> codici;
        const std::string percorso = ChildApp().PathUtente() + nome;
        const int h = isamoo(percorso.c_str(), "r", "m");
        if (h >= 0) {
            isamkey(h, IndiceProgressivo);
            std::string rec(LunghezzaSelezione, ' ');
            for (int r = isamrf(h, rec.data(), 0); r == 0; r = isamrn(h, rec.data(), 0))
                codici.push_back(ldint(rec.data() + CodiceSelezione));
            isamcl(h);
            std::vector<std::string> tutti;
            if (LeggiDichiaranti([](const std::string&) { return true; }, tutti)) {
                std::vector<std::string> scelti;
                for (int c : codici)
                    for (const auto& r : tutti)
                        if (ldint(r.data() + CodiceDichiarante) == c) scelti.push_back(r);
                fatti = Percorri(scelti, nomeLavoro);
            }
        }
    }
    return Registro().Esegui(__func__, NessunCaso, fatti, {{archivio, lArchivio}, {lavoro, lLavoro}});
}

void WsbCreaRH() { Registro().Esegui(__func__, NessunCaso, 0, {}); }

int32_t WfnRinumerazione(char* argomento, int32_t lunghezza) {
    return Registro().Esegui(__func__, NessunCaso, 1, {{argomento, lunghezza}});
}

int32_t WfnAggiornaFabbricatiTerreni(char* argomento, int32_t lunghezza) {
    return Registro().Esegui(__func__, NessunCaso, 0, {{argomento, lunghezza}});
}

int32_t WfnControllaVE1RV(char* percorso, int32_t lunghezza) {
    return Registro().Esegui(__func__, NessunCaso, 0, {{percorso, lunghezza}});
}

void WSbFunzioneDopoLetturaRecordRD(char* record, int32_t lRecord, char* nome, int32_t lNome) {
    Registro().Esegui(__func__, NessunCaso, 0, {{record, lRecord}, {nome, lNome}});
}

int32_t WFnChiamate(char* record, int32_t lRecord, char* nome, int32_t lNome) {
    return Registro().Esegui(__func__, NessunCaso, 0, {{record, lRecord}, {nome, lNome}});
}

int32_t WSbRegistra(char* record, int32_t lRecord, char* nome, int32_t lNome, int32_t stato) {
    return Registro().Esegui(__func__, NessunCaso, 1, {{record, lRecord}, {nome, lNome}}, {stato});
}

int32_t WFnCancellaRecord(char* record, int32_t lRecord) {
    return Registro().Esegui(__func__, NessunCaso, 1, {{record, lRecord}});
}

void WSbVistaRdPersProc(char* record, int32_t lRecord, char* vista, int32_t lVista, char* nome, int32_t lNome,
                        int32_t verso) {
    Registro().Esegui(__func__, NessunCaso, 0, {{record, lRecord}, {vista, lVista}, {nome, lNome}}, {verso});
}

int32_t WfnDopoCasePersProc(char* record, int32_t lRecord, int32_t campo, int32_t caso, char* nome, int32_t lNome) {
    return Registro().Esegui(__func__, caso, -1, {{record, lRecord}, {nome, lNome}}, {campo, caso});
}

int32_t WfnSaltaCampiPersProc(char* record, int32_t lRecord, int32_t campo, int32_t caso, char* nome,
                              int32_t lNome) {
    return Registro().Esegui(__func__, caso, 0, {{record, lRecord}, {nome, lNome}}, {campo, caso});
}

}  // namespace kelrd4ser02w32
