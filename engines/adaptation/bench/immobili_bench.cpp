// The IVS, VE and buildings steps of the year adaptation over 2,000 declarants (one IVS record,
// one VE instalment with its second part and one building with its second half each), beside
// the bare carry: reading the same source records and adding as many target records straight
// through the ISAM layer in batches. Each adapted record is cleared by its layout, carried field
// by field and checked against last year's register, hence the target of three times the bare
// carry. The ratio is printed beside its target; the exit code is 1 only when a record was not
// carried.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engines/adaptation/adeg_interno.h"
#include "engines/adaptation/immobili.h"
#include "engines/adaptation/kelrd4adeg.h"
#include "engines/sections/ivs.h"
#include "engines/common/misura_bench.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"

namespace fs = std::filesystem;
namespace im = adeg::immobili;

namespace {

constexpr int kDichiaranti = 2000;
constexpr int kRipetizioni = 3;
constexpr double kRapportoMassimo = 3.0;
constexpr int kPassoFabbricati = 6;
constexpr int kPassoVE = 14;
constexpr int kPassoIVS = 17;

std::string CodiceFiscale(int i) { return misura::CodiceFiscale("BNCLRA80A41H", i); }

// A record of the adaptation set's layout, cleared field by field.
std::string Pulito(int layout, int lunghezza) {
    std::string r(static_cast<size_t>(lunghezza), ' ');
    if (adeg::CaricaLayout(layout) > 0) adeg::sbPulisciRecordQuadro(r.data(), lunghezza);
    return r;
}

void Chiave(std::string& r, char tipo, const std::string& cf) {
    r[0] = tipo;
    std::memcpy(r.data() + 1, cf.data(), 16);
}

struct Sorgenti {
    int anag = -1, ivs = -1, ve = -1, qb = -1;
};

bool Posa(std::string& errore) {
    Pds prec, imm, cur;
    Pds ivs, ve, rb, note, notePrec, tabb1;
    if (!prec.Load("rd4adeap") || !imm.Load("rd4apimm") || !cur.Load("rd4apive") || !ivs.Load("rd4quaiv") ||
        !ve.Load("rd4quave") || !rb.Load("rd4redrb") || !note.Load("rd4gnote") || !tabb1.Load("redtabb1")) {
        errore = "descrittori non trovati";
        return false;
    }
    Sorgenti s{prec.ApriArchivio(0), cur.ApriArchivio(0), cur.ApriArchivio(1), imm.ApriArchivio(1)};
    if (s.anag < 0 || s.ivs < 0 || s.ve < 0 || s.qb < 0 || prec.ApriArchivio(1) < 0 || cur.ApriArchivio(2) < 0 ||
        ivs.ApriArchivio(0) < 0 || ve.ApriArchivio(0) < 0 || rb.ApriArchivio(0) < 0 || note.ApriArchivio(0) < 0 ||
        tabb1.ApriArchivio(0) < 0) {
        errore = "archivi non creati";
        return false;
    }
    if (adeg::fnInitAmbienteAdeg(adeg::SetLayout) != 0) {
        errore = "layout dell'adeguamento non caricati";
        return false;
    }
    for (int h : {s.anag, s.ivs, s.ve, s.qb}) isam::InizioLotto(h);
    std::string a(2048, ' '), v(4096, ' ');
    const std::string fabbricato = Pulito(im::LayoutFabbricato, adeg::LunghezzaCoppia);
    bool ok = true;
    for (int i = 0; ok && i < kDichiaranti; ++i) {
        const std::string cf = CodiceFiscale(i);
        std::memset(a.data(), ' ', a.size());
        Chiave(a, 'A', cf);
        ok = isamwa(s.anag, a.data()) == 0;
        // IVS: a holder with last year's contributions.
        std::memset(v.data(), ' ', v.size());
        Chiave(v, 'A', cf);
        v[ivs::Posizione] = 'T';
        for (int o : {ivs::PrimoAcconto, ivs::SecondoAcconto, ivs::PrimoAccontoVersato, ivs::SecondoAccontoVersato})
            cfstore("1250.40", v.data(), o, 7, 5, 0, 2);
        ok = ok && isamwa(s.ivs, v.data()) == 0;
        // VE: instalment 1 and its second part.
        std::string r(2048, ' '), p(2048, ' ');
        Chiave(r, 'A', cf);
        Chiave(p, 'a', cf);
        for (int k = 0; k < 71; ++k) {
            for (int c : {19, 600, 1181}) cfstore("100", r.data(), c + 7 * k, 7, 5, 0, 2);
            cfstore("50", p.data(), 19 + 7 * k, 7, 5, 0, 2);
        }
        ok = ok && isamwa(s.ve, r.data()) == 0 && isamwa(s.ve, p.data()) == 0;
        // A building of the tax year with one IMU period, and its second half.
        std::string l = fabbricato;
        Chiave(l, 'A', cf);
        stint(1, l.data() + im::Numero);
        std::memcpy(l.data() + im::fab::Comune1Codice, "H501", 4);
        std::memcpy(l.data() + im::fab::Comune2Codice, "H501", 4);
        std::memcpy(l.data() + im::fab::Categoria, "A/2 ", 4);
        std::memcpy(l.data() + im::fab::Utilizzo, "9 ", 2);
        l[im::fab::ConversioneImu] = 'S';
        stdata("20220101", l.data() + im::fab::ImuInizio, 8);
        stdata("20221231", l.data() + im::fab::ImuFine, 8);
        stint(12, l.data() + im::fab::ImuMesi);
        cfstore("120.50", l.data(), im::fab::ImuRata3320, 11, 5, 0, 2);
        std::string t(l, 0, 2048);
        t[0] = 'S';
        t.replace(128, 1920, l, 2176, 1920);
        ok = ok && isamwa(s.qb, l.data()) == 0 && isamwa(s.qb, t.data()) == 0;
    }
    if (!ok) errore = std::string("scrittura: ") + isam::DescrizioneErrore(get_iserrno());
    for (int h : {s.anag, s.ivs, s.ve, s.qb}) ok = isam::ConfermaLotto(h) == 0 && ok;
    return ok;
}

const char* const kBersagli[] = {"/usr/diz4/qivs", "/usr/diz4/qve", "/usr/diz4/qb"};

// This year's archives emptied for the next round.
bool Svuota() {
    for (const char* nome : kBersagli)
        if (!misura::Svuota(nome)) return false;
    return true;
}

int Contati(const char* nome) { return misura::Contati(nome); }

// What the steps write, per source record, under the new letters: IVS "A" -> "E", "B", "A";
// VE "A" -> "L", "a" -> "l"; a building's halves "A", "S" and its summary "E".
void CopiaDiretta() {
    struct Copia {
        const char* da;
        const char* a;
        std::vector<std::pair<char, std::string>> lettere;  // source letter, new letters
    };
    const Copia copie[] = {{"/usr/red422/qivs", "/usr/diz4/qivs", {{'A', "EBA"}}},
                           {"/usr/red422/qve", "/usr/diz4/qve", {{'A', "L"}, {'a', "l"}}},
                           {"/usr/red422/qb", "/usr/diz4/qb", {{'A', "AE"}, {'S', "S"}}}};
    for (const auto& c : copie) {
        int hs = RED_isamoo(c.da, "r", "m");
        int ht = isamoo(c.a, "u", "m");
        std::string r(static_cast<size_t>(isam::LunghezzaRecord(hs)), ' ');
        isam::InizioLotto(ht);
        for (int rc = isamrf(hs, r.data(), 0); rc == 0; rc = isamrn(hs, r.data(), 0))
            for (const auto& [da, nuove] : c.lettere)
                if (r[0] == da)
                    for (char x : nuove) {
                        std::string t = r;
                        t[0] = x;
                        isamwa(ht, t.data());
                    }
        isam::ConfermaLotto(ht);
        isamcl(ht);
        isamcl(hs);
    }
}

}  // namespace

int main() {
    const auto temporanea = misura::RadiceTemporanea("immobili_bench");
    if (!temporanea) return 1;
    const fs::path radice = *temporanea;
    std::string errore;
    int esito = 1;
    if (!Posa(errore)) {
        std::fprintf(stderr, "immobili_bench: %s\n", errore.c_str());
    } else {
        const double diretta = misura::Migliore(kRipetizioni, Svuota, CopiaDiretta);
        const int attese[] = {3 * kDichiaranti, 2 * kDichiaranti, 3 * kDichiaranti};
        auto tutti = [&] {
            bool ok = true;
            for (int i = 0; i < 3; ++i) ok = Contati(kBersagli[i]) == attese[i] && ok;
            return ok;
        };
        const bool copiati = tutti();
        const double passi = misura::Migliore(kRipetizioni, Svuota, [] {
            for (int p : {kPassoIVS, kPassoVE, kPassoFabbricati}) WfnAdeguaQuadriRd4(p, nullptr);
        });
        const bool portati = tutti();
        const double rapporto = diretta > 0 ? passi / diretta : 0;
        std::printf("passi IVS, VE e fabbricati dell'adeguamento, %d dichiaranti\n", kDichiaranti);
        misura::Riepilogo("copia diretta", diretta, "passi", passi, rapporto, kRapportoMassimo,
                          copiati && portati ? "tutti i record portati" : "record mancanti",
                          "fuori obiettivo: passi IVS, VE e fabbricati");
        // A benchmark is not a test: a slow run is printed, not failed; a wrong outcome is.
        esito = copiati && portati && diretta > 0 && passi >= 0 ? 0 : 1;
    }
    adeg::RilasciaAmbiente();
    std::error_code ec;
    fs::remove_all(radice, ec);
    return esito;
}
