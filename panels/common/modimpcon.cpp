#include "panels/common/modimpcon.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "com/colbus.h"
#include "panels/common/redditi.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/dproxy.h"
#include "services/servizisuite.h"
#include "settings/impostazioni.h"

namespace modimpcon {

namespace fs = std::filesystem;

namespace {

// The children this link started: the carry-over's (waited for) and the removal's (left to run).
std::unique_ptr<suite::EsecutoreProcesso> g_copiatore;
std::unique_ptr<suite::EsecutoreProcesso> g_rimozione;

void Pausa(int ms) {
    if (fnPausaCopiaContabilita) fnPausaCopiaContabilita(ms);
    else std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string Rifila(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\n' || s.back() == '\t')) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return s.substr(i);
}

bool Intero(const std::string& t, long& v) {
    const std::string s = Rifila(t);
    if (s.empty() || s.size() > 9) return false;
    std::size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    long n = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        n = n * 10 + (s[i] - '0');
    }
    v = s[0] == '-' ? -n : n;
    return true;
}

// An amount in the regional form (grouping dots, decimal comma) or in the plain one.
bool Importo(const std::string& t, double& v) {
    std::string s = Rifila(t);
    if (s.empty()) return false;
    const bool virgola = s.find(',') != std::string::npos;
    std::string n;
    for (char c : s) {
        if (virgola && c == '.') continue;
        n += (c == ',') ? '.' : c;
    }
    try {
        std::size_t fine = 0;
        v = std::stod(n, &fine);
        return fine == n.size();
    } catch (...) {
        return false;
    }
}

bool ChiaveRecord(const std::string& n) {
    for (const char* k : {"QQTR", "QQCOFI", "QRCODIC", "QRTRSEZ", "QUNUQUA"})
        for (const char* s : {"", "2", "3"})
            if (n == std::string(k) + s) return true;
    return false;
}

std::string Sezione(int nCopia) { return "DRVRedditi" + std::to_string(nCopia); }

// A folder given by a setting: absolute and existing, else empty.
fs::path Cartella(const std::string& s) {
    if (s.empty()) return {};
    fs::path p(s);
    std::error_code ec;
    if (!p.is_absolute() || !fs::is_directory(p, ec)) return {};
    auto c = fs::weakly_canonical(p, ec);
    return ec ? fs::path() : c;
}

std::string CampoGenerale(Dichiarazione* d, const char* nome) {
    auto g = d ? d->RecordFDGeneraleAssoluto() : nullptr;
    if (!g) return "";
    ::Field* f = g->Fields().Trova(nome);
    return f ? f->Testo() : "";
}

// Starts the copier with the command text; the child's runner, or nullptr.
std::unique_ptr<suite::EsecutoreProcesso> Avvia(const std::string& comando) {
    const std::string programma = fnPercorsoCopiatore();
    const fs::path archivi = Cartella(fnLeggiPercorsoProdotto("PathArc"));
    if (programma.empty()) return nullptr;
    suite::AvvioProcesso a;
    a.programma = programma;
    a.argomenti = {comando};
    a.cartella = archivi.string();
    a.ambiente = fnVariabiliAmbienteCopia();
    suite::DProxy proxy;
    return proxy.DSendMessageWO(suite::MessaggioAvvio, a);
}

}  // namespace

std::string fnLeggiPercorsoProdotto(const std::string& sChiave) {
    for (const char* p : Prodotti) {
        std::string v = suite::LeggiImpostazione(p, "General", sChiave, "");
        if (!v.empty()) return v;
    }
    return "";
}

std::string fnPercorsoCopiatore() {
    const fs::path exe = Cartella(fnLeggiPercorsoProdotto("PathEXE"));
    if (exe.empty()) return "";
    // The program of the platform build, or the same name without the extension.
    const std::string nomi[2] = {ProgrammaCopiatore, fs::path(ProgrammaCopiatore).stem().string()};
    for (const auto& n : nomi) {
        std::error_code ec;
        const fs::path p = fs::weakly_canonical(exe / "bin" / n, ec);
        if (ec || !fs::is_regular_file(p, ec)) continue;
        // Still inside the program folder once links are followed.
        const auto rel = p.lexically_relative(exe);
        if (rel.empty() || *rel.begin() == "..") continue;
        return p.string();
    }
    return "";
}

std::vector<std::pair<std::string, std::string>> fnVariabiliAmbienteCopia() {
    const std::string sezione = Sezione(WIsInCopia());
    const std::string exe = suite::LeggiImpostazione(sezione, "General", "PathExe", "");
    const std::string arc = suite::LeggiImpostazione(sezione, "General", "PathArc", "");
    const std::string server = suite::LeggiImpostazione(sezione, "General", "PathSERVER", "");
    const char* p = std::getenv("PATH");
    std::string path = p ? p : "";
    if (!exe.empty()) {
        const std::string bin = (fs::path(exe) / "bin").string();
        bool presente = false;
        std::size_t i = 0;
        while (i <= path.size()) {
            const std::size_t j = path.find(':', i);
            if (path.substr(i, j == std::string::npos ? std::string::npos : j - i) == bin) presente = true;
            if (j == std::string::npos) break;
            i = j + 1;
        }
        if (!presente) path = path.empty() ? bin : bin + ":" + path;
    }
    return {{"WPATHRTOOLS", exe}, {"PATHARC", arc}, {"PATHEXE", exe}, {"PATHSERVER", server}, {"PATH", path}};
}

bool fnCopiaInCorso() { return g_copiatore && g_copiatore->Stato() == suite::StatoProcesso::InEsecuzione; }

bool sbTerminaCopiaContabilita() {
    const bool c = fnCopiaInCorso();
    // The runner that goes away ends its child, by that child's own process.
    if (c) {
        g_copiatore.reset();
        bCopiaContabilitaTerminata = true;
    }
    return c;
}

void sbScriviValoreCopia(int nTipo, const std::string& sCampo, double dImporto, bool bSostituisci, Record* r1,
                         Record* r2) {
    Record* r = nTipo == 0 ? r1 : nTipo == 1 ? r2 : nullptr;
    if (!r || ChiaveRecord(sCampo)) return;
    ::Field* f = r->Fields().Trova(sCampo);
    if (!f) return;
    if (bSostituisci || f->IsEmpty()) f->SetValue(dImporto);
}

bool sbApplicaRisultatoCopia(cColBus* bus, const std::string& sRiga1, const std::string& sRiga2, Record* r1,
                             Record* r2) {
    long modo = 0;
    if (!Intero(sRiga1, modo)) return false;
    const bool sostituisci = modo == 1;
    if (bus) bus->ElabUnico().ModalitaRipresa = sostituisci ? 2 : 4;
    if (!r1 && !r2) return true;
    const std::string sep = "\xC2\xA7";  // "§"
    std::size_t i = 0;
    while (true) {
        const std::size_t j = sRiga2.find(sep, i);
        if (j == std::string::npos) break;  // the text after the last "§" is ignored
        const std::string voce = sRiga2.substr(i, j - i);
        i = j + sep.size();
        const std::size_t a = voce.find('|');
        const std::size_t b = a == std::string::npos ? a : voce.find('|', a + 1);
        if (b == std::string::npos) continue;
        long tipo = 0;
        double importo = 0;
        if (!Intero(voce.substr(0, a), tipo) || !Importo(voce.substr(b + 1), importo) || importo == 0) continue;
        sbScriviValoreCopia(static_cast<int>(tipo), Rifila(voce.substr(a + 1, b - a - 1)), importo, sostituisci, r1,
                            r2);
    }
    return true;
}

bool fnImportaContabilita(cColBus* bus, ChildApp* contesto, Dichiarazione* d, int nModo, const std::string& sComando,
                          Record* r1, Record* r2) {
    const fs::path exe = Cartella(fnLeggiPercorsoProdotto("PathEXE"));
    const fs::path arc = Cartella(fnLeggiPercorsoProdotto("PathArc"));
    switch (nModo) {
        case ModoVerifica: {
            std::error_code ec;
            return !exe.empty() && fs::is_regular_file(exe / "etc" / "cnt.mew", ec);
        }
        case ModoRiporto: {
            bCopiaContabilitaTerminata = false;
            if (!bus || arc.empty()) return false;
            std::string comando = sComando + "|" + (contesto ? contesto->PathDati() : ChildApp().PathDati());
            const bool simulazione = WfnIsSimulazione() != 0;
            if (simulazione) {
                auto& e = bus->ElabUnico();
                comando += "|" + std::to_string(bus->Mese) + "|" + std::to_string(e.AnnoRiferimento) + "|" +
                           e.PeriodoImpostaDal + "|" + e.PeriodoImpostaAl;
            }
            // Only a file that this run writes counts.
            const fs::path risultato = arc / FileRisultato;
            std::error_code ec;
            fs::remove(risultato, ec);
            if (fs::exists(risultato, ec)) return false;
            const auto inizio = fs::file_time_type::clock::now();
            g_copiatore = Avvia(comando);
            if (!g_copiatore) return false;
            Pausa(1000);
            int atteso = 1000;
            while (!bCopiaContabilitaTerminata && fnCopiaInCorso()) {
                if (atteso >= nAttesaMassimaCopiaMs) {
                    sbTerminaCopiaContabilita();
                    return false;
                }
                Pausa(1000);
                atteso += 1000;
            }
            if (bCopiaContabilitaTerminata) return false;
            g_copiatore.reset();
            if (!fs::is_regular_file(risultato, ec)) return false;
            if (fs::last_write_time(risultato, ec) < inizio - std::chrono::seconds(2) || ec) return false;
            std::string riga1, riga2;
            {
                std::ifstream in(risultato, std::ios::binary);
                std::getline(in, riga1);
                std::getline(in, riga2);
            }
            fs::remove(risultato, ec);
            if (!sbApplicaRisultatoCopia(bus, riga1, riga2, r1, r2)) return false;
            auto& e = bus->ElabUnico();
            bool trovata = false;
            if (simulazione)
                trovata = e.Find(bus->TipoModello, bus->KeyQuadro, e.AnnoRiferimento, bus->Mese, bus->CodiceDichiarante);
            else
                trovata = e.Find(bus->TipoModello, bus->KeyQuadro, bus->Anno, std::nullopt, bus->CodiceDichiarante);
            // Without the processing the bus has nothing to resume: nothing is carried.
            if (!trovata) return false;
            e.SilentMode = true;
            e.Elabora(2);
            e.Riprendi();
            if (WfnIsSimulazione() == 1) WfnSetLivelloSimulazione(1);
            return true;
        }
        case ModoAvvio: {
            ChildApp nuovo;
            std::string comando = sComando;
            std::string dati = (contesto ? contesto->PathDati() : nuovo.PathDati());
            if (WfnIsSimulazione() != 0) {
                // The operation "3" is sent as "6"; nothing else changes.
                const std::size_t p = comando.rfind('|');
                if (p != std::string::npos && comando.substr(p + 1) == "3") comando = comando.substr(0, p + 1) + "6";
                const short m = fnIndiceModello(d);
                const char* campi[4] = {"D6SIM_MESE", "D6SIM_ANNO", "D6DATM1", "D6DATM2"};
                if (m == ModelloPF) campi[0] = "D4SIM_MESE", campi[1] = "D4SIM_ANNO", campi[2] = "D4DATDAL",
                                    campi[3] = "D4DATAL";
                if (m == ModelloSP) campi[0] = "D5SIM_MESE", campi[1] = "D5SIM_ANNO", campi[2] = "D5DAIM1",
                                    campi[3] = "D5DAIM2";
                comando += "|" + dati;
                for (const char* c : campi) comando += "|" + CampoGenerale(d, c);
            } else {
                comando += "|" + dati;
            }
            g_rimozione = Avvia(comando);
            return false;
        }
        default:
            return false;
    }
}

}  // namespace modimpcon
