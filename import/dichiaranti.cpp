// Declarant registration and VAT classification: a declaration added for each declarant the
// telematic reader meets, its VAT regime and settlement periodicity read from its "D" records
// (or the kind of an F24 supply), the group of an F24 "V" record, and the section letters of a
// return with several VAT activities.
#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "import/errori.h"
#include "import/importazione.h"
#include "import/interno.h"
#include "import/modcontr.h"
#include "import/routine_importazione.h"
#include "import/stato.h"
#include "import/testo.h"
#include "telem/kelredgesttelem.h"

namespace importazione {

namespace {

constexpr const char* kProceduraDeleghe = "DEL";
constexpr std::string_view kProceduraIva = "IVA";
// The income returns whose map 2 is the VAT return.
constexpr std::string_view kProcedureConIva[] = {"USP", "QOV", "USC", "ENC"};

// Columns of the records, from 1.
constexpr long ColonnaCodiceFiscale = 2;
constexpr long ColonnaModulo = 18;
constexpr long LarghezzaModulo = 8;
constexpr long ColonnaFornitura = 16;
constexpr long LarghezzaFornitura = 5;
constexpr long ColonnaTipoV = 90;
constexpr long ColonnaCodiceV = 109;

// VAT codes of the "D" records.
constexpr const char* kRegimeTrimestrale = "VF030008";
constexpr const char* kModuloUlteriore = "V1000001";
constexpr const char* kMensili[] = {"VH001", "VH002", "VH004", "VH005", "VH007", "VH008", "VH010", "VH011", "VH012"};
constexpr const char* kTrimestrali[] = {"VH003", "VH006", "VH009"};

constexpr const char* kFornituraEntiPubblici = "F24EP";
constexpr const char* kRegimeMultiattivita = "Q";
constexpr long NumeroLettere = 62;

template <size_t N>
bool UnoDi(std::string_view s, const char* const (&codici)[N]) {
    for (const char* c : codici)
        if (s == c) return true;
    return false;
}

// Which of the VAT codes a module's text holds anywhere. Every code begins with 'V', so one pass
// over the places of that letter answers them all, where a search for each would read the text
// once per code. No code holds a 'D' after its first letter, so none runs from one "D" record
// into the next: the records of a module are noted one at a time, as their joined text would be.
struct CodiciIva {
    bool ulteriore = false;    // kModuloUlteriore
    bool trimestrale = false;  // kRegimeTrimestrale
    bool mensile = false;      // one of kMensili
    bool trimestrali = false;  // one of kTrimestrali
    bool vo = false, va = false;

    void Nota(std::string_view testo) {
        for (size_t i = testo.find('V'); i != std::string_view::npos; i = testo.find('V', i + 1)) {
            const std::string_view da = testo.substr(i);
            if (da.size() < 2) break;
            switch (da[1]) {
                case 'O': vo = true; break;
                case 'A': va = true; break;
                case '1': ulteriore = ulteriore || da.substr(0, 8) == kModuloUlteriore; break;
                case 'F': trimestrale = trimestrale || da.substr(0, 8) == kRegimeTrimestrale; break;
                case 'H':
                    mensile = mensile || UnoDi(da.substr(0, 5), kMensili);
                    trimestrali = trimestrali || UnoDi(da.substr(0, 5), kTrimestrali);
                    break;
                default: break;
            }
        }
    }
};

void Classifica(const CodiciIva& c, long nModulo);

// The 1900-character records of a file, one at a time; Errore 53 when it cannot be opened. The
// file the scan is reading from memory is read there: every declarant met reads it whole.
class LetturaRecord {
public:
    explicit LetturaRecord(const std::string& percorso) : tenuto_(FileInLettura(percorso)) {
        if (tenuto_) return;
        in_.emplace(percorso, std::ios::binary);
        if (!*in_) throw Errore(ErrFileAssente, "Impossibile aprire il file " + percorso);
    }
    bool Prossimo(std::string& record) {
        record.assign(gesttelem::LunghezzaRecord, ' ');
        if (!tenuto_) return static_cast<bool>(in_->read(record.data(), gesttelem::LunghezzaRecord));
        // As a read of the file: what is left of a short last record, and false.
        const size_t resto = tenuto_->size() - letti_;
        const size_t n = std::min(resto, record.size());
        record.replace(0, n, *tenuto_, letti_, n);
        letti_ += n;
        return n == record.size();
    }
    // The same record as a view, good until the next call: into the bytes held, which every
    // declarant's check goes through again, without copying it out.
    bool Prossimo(std::string_view& record) {
        if (!tenuto_) {
            if (!Prossimo(copia_)) return false;
            record = copia_;
            return true;
        }
        constexpr auto kLunghezza = static_cast<size_t>(gesttelem::LunghezzaRecord);
        if (tenuto_->size() - letti_ < kLunghezza) {
            letti_ = tenuto_->size();
            return false;
        }
        record = std::string_view(*tenuto_).substr(letti_, kLunghezza);
        letti_ += kLunghezza;
        return true;
    }

    // The bytes held, when the file is read from memory.
    const std::shared_ptr<const std::string>& Tenuto() const { return tenuto_; }

private:
    std::shared_ptr<const std::string> tenuto_;
    size_t letti_ = 0;
    std::optional<std::ifstream> in_;  // only for a file not held: a stream costs to build
    std::string copia_;  // the record read from the file, for the view
};

// One declarant's "D" records, module by module: the codes of each module, in the order its
// classification takes them (a module is closed where the next one begins, the last at the end).
struct ModuliIva {
    long modulo = 1;
    CodiciIva codici;
    std::vector<std::pair<long, CodiciIva>> chiusi;

    void Record(std::string_view record) {
        const long m =
            ValInteroCifre(record.substr(static_cast<size_t>(ColonnaModulo - 1), static_cast<size_t>(LarghezzaModulo)));
        if (m != modulo) {
            chiusi.emplace_back(modulo, codici);
            modulo = m;
            codici = {};
        }
        codici.Nota(record);
    }
    void Fine() { chiusi.emplace_back(modulo, codici); }
};

std::string_view CodiceFiscaleDi(std::string_view record) {
    return record.substr(static_cast<size_t>(ColonnaCodiceFiscale - 1), static_cast<size_t>(LarghezzaCodiceFiscale));
}

// The modules of the declarants of the bytes held last. The first declarant asked of them has its
// own records read (most files hold one declarant); asking of another declarant of the same bytes
// works out every declarant's in one pass, for every declarant met in a file reads it whole. A run
// per quadro of the same declarant asks again of the same bytes. The bytes held never change; they
// are known again only as the same object, still alive (a new file, or the same one read again, is
// another).
struct HashCodice {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct IvaTenuta {
    std::weak_ptr<const std::string> tenuto;
    const std::string* indirizzo = nullptr;
    std::string codice;  // the first declarant asked of them
    ModuliIva moduli;    // its modules
    bool tutti = false;  // perCodice worked out
    std::unordered_map<std::string, ModuliIva, HashCodice, std::equal_to<>> perCodice;
};

template <class F>
void PerOgniRecordD(std::string_view tutto, F&& f) {
    constexpr auto kLunghezza = static_cast<size_t>(gesttelem::LunghezzaRecord);
    for (size_t i = 0; tutto.size() - i >= kLunghezza; i += kLunghezza) {
        const std::string_view record = tutto.substr(i, kLunghezza);
        if (record[0] == 'D') f(record);
    }
}

const std::vector<std::pair<long, CodiciIva>>* ModuliTenuti(const std::shared_ptr<const std::string>& tenuto,
                                                           const std::string& codiceFiscale) {
    thread_local IvaTenuta tenuta;
    IvaTenuta* const t = &tenuta;
    const std::string_view tutto(*tenuto);
    if (t->indirizzo != tenuto.get() || t->tenuto.lock() != tenuto) {
        t->tenuto = tenuto;
        t->indirizzo = tenuto.get();
        t->tutti = false;
        t->perCodice.clear();
        t->codice = codiceFiscale;
        t->moduli.modulo = 1;
        t->moduli.codici = {};
        t->moduli.chiusi.clear();
        PerOgniRecordD(tutto, [&](std::string_view record) {
            if (CodiceFiscaleDi(record) == codiceFiscale) t->moduli.Record(record);
        });
        t->moduli.Fine();
    }
    if (codiceFiscale == t->codice) return &t->moduli.chiusi;
    if (!t->tutti) {
        // A declarant's records come one after another: the entry of the record before is
        // looked at first.
        ModuliIva* ultimo = nullptr;
        std::string_view codiceUltimo;
        PerOgniRecordD(tutto, [&](std::string_view record) {
            const std::string_view cf = CodiceFiscaleDi(record);
            if (!ultimo || cf != codiceUltimo) {
                auto it = t->perCodice.find(cf);
                if (it == t->perCodice.end()) it = t->perCodice.emplace(std::string(cf), ModuliIva{}).first;
                ultimo = &it->second;
                codiceUltimo = cf;
            }
            ultimo->Record(record);
        });
        for (auto& [cf, moduli] : t->perCodice) moduli.Fine();
        t->tutti = true;
    }
    const auto it = t->perCodice.find(std::string_view(codiceFiscale));
    return it == t->perCodice.end() ? nullptr : &it->second.chiusi;
}

}  // namespace

bool AggiungiDichiarante(const std::string& sCodiceFiscale, const std::string& /*sRiga*/, const std::string& sPercorso) {
    try {
        DichiarazioneTelematica& d = Telematico().AggiungiDichiarazione(sCodiceFiscale);
        d.NumeroGruppiTrovati(0);
        if (Importazione().Procedura == kProceduraDeleghe) ControllaTipoF24(sPercorso);
        else ControllaIva(sCodiceFiscale, sPercorso);
        return true;
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, "frmProgress::AggiungiDichiarante");
        return false;
    }
}

void ControllaIva(const std::string& sCodiceFiscale, const std::string& sPercorso) {
    try {
        DichiarazioneTelematica& d = DichiarazioneCorrente();
        d.Regime("N");
        d.Liquidazione("T");
        // 2. - 4. The declarant's "D" records, module by module.
        LetturaRecord file(sPercorso);
        if (file.Tenuto()) {
            if (const auto* moduli = ModuliTenuti(file.Tenuto(), sCodiceFiscale))
                for (const auto& [modulo, codici] : *moduli) Classifica(codici, modulo);
            else
                Classifica(CodiciIva{}, 1);
            return;
        }
        ModuliIva moduli;
        std::string_view record;
        while (file.Prossimo(record))
            if (record[0] == 'D' && CodiceFiscaleDi(record) == sCodiceFiscale) moduli.Record(record);
        moduli.Fine();
        for (const auto& [modulo, codici] : moduli.chiusi) Classifica(codici, modulo);
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, "FrmProgress::ControllaIva");
    }
}

void ControllaRegime(const std::string& sRecord, long nModulo) {
    CodiciIva codici;
    codici.Nota(sRecord);
    Classifica(codici, nModulo);
}

namespace {

void Classifica(const CodiciIva& c, long nModulo) {
    try {
        // 1. Further modules count only with the code of a further activity.
        if (nModulo == 0 || (nModulo > 1 && !c.ulteriore)) return;
        DichiarazioneTelematica& d = DichiarazioneCorrente();
        if (nModulo == 1) {
            // 2. The regime first, then the periodicity: monthly codes win over quarterly ones.
            if (c.trimestrale) {
                d.Regime("T");
            } else if (c.vo && !c.va) {
                d.Regime("O");
                d.Liquidazione(" ");
            }
            if (c.mensile) d.Liquidazione("M");
            else if (c.trimestrali) d.Liquidazione("T");
        } else {
            d.Regime(kRegimeMultiattivita);
            d.Liquidazione("K");
        }
        d.RegimeModulo(nModulo, c.trimestrale ? "T" : "N");
        d.LiquidazioneModulo(nModulo, c.mensile ? "M" : "T");
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, "FrmProgress::ControllaRegime");
    }
}

}  // namespace

void ControllaTipoF24(const std::string& sPercorso) {
    try {
        LetturaRecord file(sPercorso);
        std::string testata;
        file.Prossimo(testata);
        DichiarazioneCorrente().Regime(Mid(testata, ColonnaFornitura, LarghezzaFornitura) == kFornituraEntiPubblici ? "D"
                                                                                                                  : "A");
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, "FrmProgress::ControllaIva");
    }
}

int ClassificaRecordV(const std::string& sRiga) {
    if (DichiarazioneCorrente().Regime() == "D") return 1;
    switch (Mid(sRiga, ColonnaTipoV, 1)[0]) {
        case 'A': return Trim(Mid(sRiga, ColonnaCodiceV, LarghezzaCodiceFiscale)).empty() ? 1 : 3;
        case 'B': return 2;
        case '8': return 4;
        default: return 0;
    }
}

bool SelectIVA_770(int nLista) {
    auto& r = Importazione();
    // Asked at every quadro of every declaration: the procedure matters for the two lists only.
    const std::string_view procedura = r.Procedura;
    auto conIva = [&] {
        for (const std::string_view p : kProcedureConIva)
            if (procedura == p) return true;
        return false;
    };
    r.ListaIva = (nLista == 1 && procedura == kProceduraIva) || (nLista == 2 && conIva());
    return true;
}

bool EsisteElementoIVA_770(bool& bEsiste, const std::string& /*sQuadro*/, const std::string& sGruppoRif) {
    auto& r = Importazione();
    auto& a = ModContr::Stato().ArchivioCorrente;
    try {
        DichiarazioneTelematica& d = DichiarazioneCorrente();
        const bool perAttivita = a.TipoArchivio == ArchivioMultiBlocco || a.TipoArchivio == ArchivioMulti ||
                                 a.TipoArchivio == ArchivioMultiNegativo;
        if (d.Regime() != kRegimeMultiattivita || !perAttivita || a.PosNumElemProsp != -1 || a.PosNumeroElemento != -1 ||
            !r.ListaIva)
            return true;
        // 1. - 2. The activity's letter becomes the section of its records.
        bEsiste = false;
        const long n = ValIntero(sGruppoRif);
        if (n < 1 || n > NumeroLettere)
            throw Errore(ErrIndice, "Numero di attività fuori dall'intervallo 1-62: " + Trim(sGruppoRif));
        const auto lettere = r.Lettere.size() > static_cast<size_t>(NumeroLettere) ? r.Lettere : LettereElementi();
        a.ValTipoRecordSezione = lettere[static_cast<size_t>(n)];
        std::string regime = d.Regime();
        if (ModContr::LeggiPrimoElemento(d.RecordAnagrafico().Field("AUCODFI").RawValue(), a, regime) &&
            ModContr::ControllaChiave(a.Record->buffer(), a, "", 0, regime) == 0)
            bEsiste = true;
        return true;
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, "frmProgress::EsisteElementoIVA_770");
        return false;
    }
}

}  // namespace importazione
