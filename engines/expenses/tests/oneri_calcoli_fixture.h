#pragma once
// The fixture of the quadro RP computations: the archives of quadro RP opened as the form
// engine publishes them, a main record with its flags laid as a new quadro has them, rows of the
// rows archive, the log read back, and the model switched to the 730 for a test.
#include <string>
#include <vector>

#include "oneri_fixture.h"

class CalcoliOneri : public RadiceOneri {
protected:
    void SetUp() override {
        RadiceOneri::SetUp();
        ApriArchiviRP();
        messaggi_->Pulisci();
        KelLog_Init();
    }

    // The main record of a new quadro: flags as sbInizializzaFlagW32 lays them, the 2-byte
    // integers that the computations count into at 0.
    static std::string Principale() {
        std::string m = Record('M', 1, ponte_rn::DimensioneRecordOneri);
        sbInizializzaFlagW32(m.data());
        for (int o : {148, 493, 503, 744, 851, 861, 1025, 1027, 1414, 2048}) stint(0, m.data() + o);
        m[24] = 'N';
        return m;
    }

    // A row of the rows archive: the declarant, the sub-kind (or the prospect's number) at 17, the
    // row number at 19, the prospect letter at 23, the amount at 24 and the selector at 172.
    static std::string Riga(int sottoTipo, int numero, char lettera, const char* importo, char selettore = ' ') {
        std::string r(256, ' ');
        r[0] = 'A';
        std::memcpy(r.data() + 1, kCF, 16);
        stint(sottoTipo, r.data() + 17);
        stint(numero, r.data() + 19);
        stint(0, r.data() + 21);
        r[23] = lettera;
        Importo(r.data(), 24, importo);
        r[172] = selettore;
        return r;
    }

    // A prospect record as the form engine holds it: the stored 2048 bytes, the work area after
    // them and room for four rows from 4096.
    static std::string Prospetto(char lettera, int numero) { return Record(lettera, numero, 4096 + 256 * 4); }

    static std::vector<suite::VoceLog> Log() { return suite::VociLog(); }
    static bool Registrato(const std::string& parte) {
        for (const auto& v : suite::VociLog())
            if (v.testo.find(parte) != std::string::npos) return true;
        return false;
    }
    static const suite::VoceLog* Voce(const std::string& parte) {
        static std::vector<suite::VoceLog> voci;
        voci = suite::VociLog();
        for (const auto& v : voci)
            if (v.testo.find(parte) != std::string::npos) return &v;
        return nullptr;
    }
};

// The open return's structure replaced for the life of the object by a copy with another model
// code or another declarant's tax code.
class StrutturaProva {
public:
    explicit StrutturaProva(const char* modello = nullptr, const char* codiceFiscale = nullptr)
        : prima_(oneri740::g_StructDichiarazione) {
        if (prima_) copia_.assign(prima_, prima_ + strdich::Lunghezza);
        copia_.resize(strdich::Lunghezza, '\0');
        if (modello) {
            std::memset(copia_.data() + strdich::CodiceModello, 0, strdich::LunghezzaCodiceModello);
            std::memcpy(copia_.data() + strdich::CodiceModello, modello, std::strlen(modello));
        }
        if (codiceFiscale) std::memcpy(copia_.data() + strdich::CodiceFiscale, codiceFiscale, 16);
        oneri740::g_StructDichiarazione = copia_.data();
    }
    ~StrutturaProva() { oneri740::g_StructDichiarazione = prima_; }
    StrutturaProva(const StrutturaProva&) = delete;
    StrutturaProva& operator=(const StrutturaProva&) = delete;

private:
    char* prima_;
    std::string copia_;
};

// The open return taken as a 730.
class ComeModello730 : public StrutturaProva {
public:
    ComeModello730() : StrutturaProva("730") {}
};

// A formally valid tax code: the fifteen characters given and their check character.
inline std::string CodiceFiscaleValido(const std::string& quindici) {
    static const int dispari[36] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21,  // 0-9
                                    1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16,
                                    10, 22, 25, 24, 23};  // A-Z
    int somma = 0;
    for (int i = 0; i < 15; ++i) {
        const char c = quindici[static_cast<size_t>(i)];
        const int k = c >= '0' && c <= '9' ? c - '0' : 10 + (c - 'A');
        const int pari = c >= '0' && c <= '9' ? c - '0' : c - 'A';
        somma += (i % 2 == 0) ? dispari[k] : pari;
    }
    return quindici + static_cast<char>('A' + somma % 26);
}
