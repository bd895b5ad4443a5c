/*
 * Answers the late-bound calls of the accounting classes from one in-memory accounting shared by
 * the whole process. Each class registers its properties and methods by name in its constructor,
 * as lambdas over its own fields. Selections such as company, year and current item belong to the
 * object, while companies and activities come from ContabilitaCorrente at the moment of the call.
 * Attivita expects the company code, OpenArchivio, SetKey0 and Load in that order before its items
 * are read; VolumeAffari needs its selections set before CalcolaVolumeAffari.
 */
#include "ret/contabilita.h"

#include "base/errore.h"
#include "com/oggetto.h"
#include "com/registro.h"

namespace suite {

namespace {
// Each activity gives code, agricultural flag, turnover and whether its calculation fails. The
// year keeps its default, 2022, so other years find nothing.
Contabilita Demo() {
    Contabilita c;
    c.aziende[7] = {{"011100", true, 1000, false}, {"011200", true, 2500, false}};
    c.aziende[3] = {{"471100", false, 48000, false}};
    return c;
}
}  // namespace

// Built on the first call and shared from then on; callers get a reference, so a test can alter
// the data in place.
Contabilita& ContabilitaCorrente() {
    static Contabilita c = Demo();
    return c;
}
// Assigns into the same object, so references to the accounting stay valid, but those to its
// companies or activities do not. The year, the error switch and the log of reads are reset too.
void AzzeraContabilita() { ContabilitaCorrente() = Demo(); }

}  // namespace suite

namespace {

using suite::ContabilitaCorrente;

// An object with one writable flag Enabled (the progress bars of the accounting).
class Avanzamento : public Oggetto {
public:
    // The handlers capture `this`, so they act on the instance that registered them and must not
    // outlive it.
    Avanzamento() {
        RegistraLettura("Enabled", [this] { return Variante(enabled_); });
        RegistraScrittura("Enabled", [this](const Variante& v) { enabled_ = v.Booleano(); });
    }

private:
    bool enabled_ = true;
};

class Ambiente : public Oggetto {
public:
    Ambiente() {
        // Sixty-four bytes of 0xFF, the highest byte value; SetKey0 here does not look at its text
        // bounds.
        RegistraLettura("MAX_STRING", [] { return Variante(std::string(64, '\xff')); });
    }
};

class Aziende : public Oggetto {
public:
    std::string NomeClasse() const override { return "cCntBusAZIE"; }
    Aziende() {
        RegistraScrittura("OttimizzaCicli", [this](const Variante& v) { ottimizza_ = v.Booleano(); });
        RegistraLettura("OttimizzaCicli", [this] { return Variante(ottimizza_); });
        // The error is raised before the code is logged, so a failed read leaves no trace in
        // `letture`, while a company not found is logged and answers 1. With the demo data, 7
        // gives 0 and 5 gives 1.
        RegistraMetodo("ReadAzienda", [](Argomenti& a) {
            auto& c = ContabilitaCorrente();
            if (c.letturaInErrore) throw Errore(5, "Archivio aziende della contabilità non leggibile");
            const int codice = static_cast<int>(Argomento(a, 0).Intero());
            c.letture.push_back(codice);
            return Variante(c.aziende.count(codice) ? 0 : 1);
        });
        RegistraMetodo("CloseArchivio", [](Argomenti&) { return Variante(0); });
    }

private:
    bool ottimizza_ = false;
};

class Attivita : public Oggetto {
public:
    std::string NomeClasse() const override { return "cCntBusCNTIAT"; }
    // Both helpers are made once and live as long as this object, so repeated reads of Progress or
    // Env refer to the same ones.
    Attivita() : progress_(std::make_shared<Avanzamento>()), env_(std::make_shared<Ambiente>()) {
        RegistraLettura("Progress", [this] { return Variante(progress_); });
        RegistraLettura("Env", [this] { return Variante(env_); });
        RegistraScrittura("CodiceAzienda", [this](const Variante& v) { codice_ = static_cast<int>(v.Intero()); });
        RegistraLettura("CodiceAzienda", [this] { return Variante(codice_); });
        RegistraLettura("TipoRecordAttivita", [] { return Variante("A"); });
        // Tests the company code set beforehand and ignores its arguments; a later change of code
        // does not alter the open state until the next call.
        RegistraMetodo("OpenArchivio", [this](Argomenti&) {
            aperto_ = ContabilitaCorrente().aziende.count(codice_) > 0;
            return Variante(aperto_ ? 0 : -1);
        });
        // Only the second argument, the year, is used. Until this is called the year is 0, which
        // does not match the accounting's default.
        RegistraMetodo("SetKey0", [this](Argomenti& a) {
            anno_ = static_cast<int>(Argomento(a, 1).Intero());
            return Variante();
        });
        // The old list is dropped first, so a refused load leaves no stale items. A year other
        // than the accounting's still answers 0, with an empty list: company 7 gives two items for
        // 2022 and none for 2021.
        RegistraMetodo("Load", [this](Argomenti&) {
            elementi_.clear();
            if (!aperto_) return Variante(-1);
            auto& c = ContabilitaCorrente();
            if (anno_ == c.anno)
                for (const auto& att : c.aziende[codice_]) elementi_.push_back(att);
            return Variante(0);
        });
        // Hands out positions, not activities: two loaded items give 0 and 1, and the caller
        // assigns one back to Item to select it.
        RegistraLettura("Items", [this] {
            std::vector<Variante> v;
            for (std::size_t i = 0; i < elementi_.size(); ++i) v.emplace_back(static_cast<long>(i));
            return Variante(std::move(v));
        });
        // Stored unchecked; the Fld readers test the range. A negative value becomes a huge
        // unsigned one and so counts as out of range, giving 0 or an empty text.
        RegistraScrittura("Item", [this](const Variante& v) { corrente_ = static_cast<std::size_t>(v.Intero()); });
        RegistraLettura("FldRegimeAgricoltura", [this] {
            return Variante(corrente_ < elementi_.size() && elementi_[corrente_].regimeAgricolo ? 1 : 0);
        });
        RegistraLettura("FldAttivita", [this] {
            return Variante(corrente_ < elementi_.size() ? elementi_[corrente_].codice : std::string());
        });
        // The loaded items stay readable after closing; only a new Load is refused.
        RegistraMetodo("CloseArchivio", [this](Argomenti&) {
            aperto_ = false;
            return Variante(0);
        });
    }

private:
    std::shared_ptr<Avanzamento> progress_;
    std::shared_ptr<Ambiente> env_;
    int codice_ = 0, anno_ = 0;
    bool aperto_ = false;
    std::vector<suite::AttivitaContabile> elementi_;
    std::size_t corrente_ = 0;
};

class VolumeAffari : public Oggetto {
public:
    std::string NomeClasse() const override { return "cCntBusVolumeAffari"; }
    VolumeAffari() : progress_(std::make_shared<Avanzamento>()) {
        RegistraLettura("Progress", [this] { return Variante(progress_); });
        // These settings are accepted and kept by name, but the calculation below does not consult
        // them.
        for (const char* n : {"SelProvenienza", "IstanzaFondoPerduto137", "IstanzaFondoPerduto104",
                              "IstanzaFondoPerduto41_2021", "IstanzaFondoPerduto41_2021_BIS",
                              "SelConsideraOpFuoriCampoIVA", "SelMese", "SelTrimestre", "SelSemestre", "SelAnnuale"}) {
            std::string nome = n;
            RegistraScrittura(n, [this, nome](const Variante& v) { impostazioni_[nome] = v; });
        }
        RegistraMetodo("Init", [](Argomenti&) { return Variante(0); });
        RegistraScrittura("SelCodiceAzienda", [this](const Variante& v) { codice_ = static_cast<int>(v.Intero()); });
        RegistraScrittura("SelAnno", [this](const Variante& v) { anno_ = static_cast<int>(v.Intero()); });
        RegistraScrittura("SelAttivita", [this](const Variante& v) { attivita_ = v.Testo(); });
        RegistraMetodo("CalcolaVolumeAffari", [this](Argomenti&) {
            // Zeroed first, so after a failure ImportoVolumeAffari reads 0 and not the previous
            // result.
            importo_ = 0;
            auto& c = ContabilitaCorrente();
            // Looked up with find, since indexing the map would add the missing company.
            auto it = c.aziende.find(codice_);
            if (it == c.aziende.end() || anno_ != c.anno) return Variante(-1);
            for (const auto& att : it->second)
                if (att.codice == attivita_) {
                    // The first activity with the selected code decides. Company 7, year 2022,
                    // code 011200 gives 2500; a code the company does not have falls through to
                    // -1.
                    if (att.calcoloFallisce) return Variante(-1);
                    importo_ = att.volumeAffari;
                    return Variante(0);
                }
            return Variante(-1);
        });
        RegistraLettura("ImportoVolumeAffari", [this] { return Variante(importo_); });
    }

private:
    std::shared_ptr<Avanzamento> progress_;
    std::map<std::string, Variante> impostazioni_;
    int codice_ = 0, anno_ = 0;
    std::string attivita_;
    double importo_ = 0;
};

}  // namespace

// Each factory call makes a new object with its own selections, over the shared accounting.
void RegistraClassi_Contabilita() {
    suite::RegistraClasse("KelCntBusArc01Lib.cCntBusAZIE", [] { return std::make_shared<Aziende>(); });
    suite::RegistraClasse("KelCntBusArc01Lib.cCntBusCNTIAT", [] { return std::make_shared<Attivita>(); });
    suite::RegistraClasse("KelCntBusFunSv01Lib.cCntBusVolumeAffari", [] { return std::make_shared<VolumeAffari>(); });
}
