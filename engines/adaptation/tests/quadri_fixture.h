#pragma once
// The quadro steps run one by one on the demo root: a declarant of their own in last year's
// register (so that the current archives hold nothing of it), records built field by field, the
// three modes, and readers of what a step wrote.
#include <optional>

#include "adeg_fixture.h"
#include "base/clock.h"
#include "engines/adaptation/quadri.h"

namespace prova {

// A declarant of the tests: in last year's register and in the register of subjects, with no
// record in the current archives.
inline constexpr const char* kProva = "TSTPRV80A01H501A";
inline constexpr const char* kSecondo = "TSTSEC81B02H501B";

class Passi : public RadiceAdeguamento {
protected:
    void SetUp() override {
        RadiceAdeguamento::SetUp();
        for (const char* cf : {kProva, kSecondo}) {
            std::string a = RecordQuadro(cf, ' ', 0, 2048);
            stint(90, a.data() + 17);
            std::memcpy(a.data() + 19, "PROVA", 5);
            stint(0, a.data() + 372);  // no change of residence
            stint(0, a.data() + 374);
            Metti("/usr/red422/anag4", a);
            std::string u(2048, ' ');
            u[0] = 'A';
            stint(90, u.data() + 1);
            std::memcpy(u.data() + 3, cf, 16);
            Metti("/usr/base/unica", u);
        }
        ASSERT_EQ(adeg::fnInitAmbienteAdeg(adeg::SetLayout), 0);
        adeg::Ctx().flagRichiesta = 'N';
    }
    void TearDown() override {
        suite::FissaOrologio(std::nullopt);
        RadiceAdeguamento::TearDown();
    }

    // A step of the dispatcher: 0 done, -1 failed.
    int Passo(int n, const char* opzioni = nullptr) { return WfnAdeguaQuadriRd4(n, opzioni); }
    void SecondoSet() { ASSERT_EQ(adeg::fnInitAmbienteAdeg(adeg::SetLayoutRL), 0); }
    void UnDichiarante(const char* cf) { suite::AmbienteImposta("ADEDICH", cf); }
    void Ripresa(const char* cf) {
        UnDichiarante(cf);
        suite::AmbienteImposta("SIMRIP", "1");
        adeg::Ctx().flagSelezione = 'N';
    }
    // Simulation 1 active (the create's environment), its 740 folder made.
    void InSimulazione(const char* cf) {
        ASSERT_EQ(WfnCreaStrutturaSimulazione("740", 1), 0);
        WfnSetLivelloSimulazione(1);
        UnDichiarante(cf);
    }

    // The simulation's archive of a current name, empty, made like the return's own (while the
    // simulation level is active).
    void CreaInSimulazione(const char* archivio) {
        const std::string proprio = std::string(archivio) + "|S_0";
        int h = RED_isamoo(proprio.c_str(), "r", "m");
        ASSERT_GE(h, 0) << archivio;
        const DefinizioneArchivio def = *isam::Definizione(h);
        isamcl(h);
        if (int s = RED_isamoo(archivio, "r", "m"); s >= 0) {
            isamcl(s);
            return;
        }
        ASSERT_EQ(ais_build(archivio, def), 0) << archivio;
    }

    // The record of the archive by its first bytes laid in `chiave` (exact primary key).
    std::string Leggi(const char* archivio, const std::string& chiave) { return Trova(archivio, chiave); }
    // The records of the archive holding the tax code at 1, in key order.
    std::vector<std::string> Di(const char* archivio, const char* cf) { return RecordsDi(archivio, cf); }

    static std::string Testo(const std::string& r, int off, int n) {
        std::string t = r.substr(static_cast<size_t>(off), static_cast<size_t>(n));
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t;
    }
    static int Intero(const std::string& r, int off) { return ldint(r.data() + off); }
    static std::string Valore(const std::string& r, int off) {
        char t[40] = {};
        cfload(t, r.data(), off, 7, 5, 13, 2);
        return t;
    }
    static std::string Data(const std::string& r, int off) {
        char t[16] = {};
        lddata(r.data() + off, t);
        return t;
    }
    static void MettiData(std::string& r, int off, const char* d) { ASSERT_EQ(stdata(d, r.data() + off, 8), 0) << d; }
    static void MettiTesto(std::string& r, int off, const std::string& t) { r.replace(static_cast<size_t>(off), t.size(), t); }
    static void MettiIntero(std::string& r, int off, int v) { stint(v, r.data() + off); }

    // A quadro record: kind, tax code, subtype, module at 18 and (when given) the number at 20;
    // the other integer key fields zero.
    static std::string Quadro(char tipo, const char* cf, char sottotipo, int modulo, int secondo = 0, int lunghezza = 2048) {
        std::string r = RecordQuadro(cf, sottotipo, modulo, lunghezza, tipo);
        stint(secondo, r.data() + 20);
        return r;
    }
};

}  // namespace prova
