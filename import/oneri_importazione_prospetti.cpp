// The expense routines by prospect kind, the typing of imported multi-row expense rows and the
// computations that go through the expenses library.
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/errore.h"
#include "import/cfnz730_interno.h"
#include "import/oneri_importazione.h"
#include "import/oneri_interno.h"
#include "records/records.h"

using namespace cfnz730;

namespace ModImpTeOneri {

namespace {

constexpr int ArrotondaCentesimi = 0;
constexpr int ArrotondaEuro = 1;
constexpr int AnnoArredoGiovani = 2016;
constexpr size_t LunghezzaBufferOneri = 2048;
// The engines' buffers: the main record with its work area, a prospect with its rows.
constexpr size_t LunghezzaPrincipale = 2648;
constexpr size_t LunghezzaProspetto = 4096;

void Azzera(Record& r, const char* campo) { r.Field(campo).SetValue(""); }

// f.SetValue(numero). For an amount field the image that write stores depends only on the value
// and on the field's width, digits and decimals (as the import's memo of amount copies takes
// it): the image a write gave is laid again through the same field write, without working the
// value's digits out again. The share of a family-share prospect is set so on every row.
void ImpostaImporto(::Field& f, double numero) {
    if (f.Tipo() != TipoImporto) {
        f.SetValue(numero);
        return;
    }
    struct Scritto {
        int lunghezza, cifre, decimali;
        double numero;
        std::string immagine;
    };
    thread_local std::vector<Scritto> scritti;
    constexpr std::size_t kMassimoScritti = 16;
    const int lunghezza = f.Length(), cifre = f.Cifre(), decimali = f.Decimali();
    for (const Scritto& s : scritti)
        if (s.lunghezza == lunghezza && s.cifre == cifre && s.decimali == decimali &&
            std::memcmp(&s.numero, &numero, sizeof numero) == 0) {
            f.SetRawValue(s.immagine);
            return;
        }
    if (!f.SetValue(numero)) return;
    if (scritti.size() >= kMassimoScritti) scritti.clear();
    scritti.push_back({lunghezza, cifre, decimali, numero, f.RawValue()});
}

// The main record of the quadro of a prospect record, read on an open handle: found or new (with
// the prospect's code). The one the expense rows hold is stored first, so that it is the one read.
std::shared_ptr<Record> Principale(Record& prospetto, int handle, int layout, bool& nuovo) {
    ScriviPrincipaleInSospeso();
    auto p = RecordDelSet(layout);
    p->fdArchivio(handle);
    p->SetKey(0);
    ChiavePrincipale(*p, prospetto);
    nuovo = p->Reposition(false) != 0;
    if (nuovo) ChiavePrincipale(*p, prospetto);
    return p;
}

}  // namespace

void MultiCodice_Oneri(Record& riga, int handle, int layoutPrincipale, int modello) {
    try {
        const std::string scelta = riga.Field("REDRIGA_CHKCMB").Testo();
        const char* campo = scelta == "3" ? "REDCREVACANZE" : scelta == "4" ? "REDCREVACANZEFR" : nullptr;
        if (!campo) return;
        bool nuovo = false;
        auto p = Principale(riga, handle, layoutPrincipale, nuovo);
        if (nuovo) {
            p->Field("REDCODIC").SetValue(riga.Field("REDRIGACODIC").Value());
            sbInizializzaFlag_Oneri(*p, modello);
        }
        p->Field(campo).SetValue(riga.Field("REDRIGA_IMPORTO").Value());
        if (p->Save(1) != 0) throw Errore(p->Iserrno(), "Scrittura del record principale non riuscita");
        riga.Clear();
    } catch (const Errore& e) {
        MostraErroreInterno("MultiCodice_Oneri ", e.Descrizione());
    }
}

void SpeseLeasing_Oneri(Record& r) {
    r.Field("RED_PERCENTUALE").SetValue(100.0);
    Copia(r, "REDSPESAB_LOCAZ", r, "REDSPESAD_LOCAZ");
    Copia(r, "REDINTAB_LOCAZ", r, "REDINTDET_LOCAZ");
}

void CaniGuida_Oneri(Record& p, Record& principale) {
    p.Field("RED_RATA2").SetValue(p.Field("RED_RATA1").Numero() / 4);
    Arrotonda(p, "RED_RATA2", ArrotondaEuro);
    const std::string opzione = p.Field("REDCMB_CANI").Testo();
    struct Opzione {
        const char* codice;
        const char* spesa;
        const char* importo;
        bool rata;  // the yearly quarter, not the whole expense
    };
    constexpr Opzione kOpzioni[] = {
        {"", "RED_SPESECANI", "REDIMPORTOCANI", false},  {"1", "RED_SPESECANI", "REDIMPORTOCANI", true},
        {"2", "REDSPESECANI3", "REDIMPORTOCANI3", true}, {"3", "REDSPESECANI2", "REDIMPORTOCANI2", true},
        {"4", "REDSPESECANI1", "REDIMPORTOCANI1", true},
    };
    for (const auto& o : kOpzioni) {
        if (opzione != o.codice) continue;
        Copia(p, "RED_RATA1", p, o.spesa);
        Copia(p, o.rata ? "RED_RATA2" : "RED_RATA1", p, o.importo);
        if (opzione == "1") p.Field("RED_CHKRATECANI").SetValue("X");
        break;
    }
    principale.Field("REDCMBCANIGUIDA").SetValue(p.Field("REDCMB_CANI").Value());
}

void DetrazArredamento_Oneri(Record& r, int modello, int annoFile) {
    r.Field("REDFLAGMAN").SetValue("X");
    if (r.Field("REDTRSEZ").Testo() == "*") {
        r.Field("RED_FAMPERDETR").SetValue(100.0);
        r.Field("REDANNORATA1").SetValue(AnnoArredoGiovani);
        if (r.Field("RED_COPPIA_35").Testo() == "X") SpesaArredoGiovani_Oneri(modello, r);
    } else {
        const int16_t anno = static_cast<int16_t>(annoFile + 1 - r.Field("REDNUMRIGA_FA").Intero());
        r.Field("REDANNORATA1").SetValue(anno);
    }
    int layoutRiga = 0;
    if (modello == Modello730) {
        r.Field("RED_IMPORTORATA").SetValue(r.Field("RED_SPESETOTALE").Numero() / 10);
        Copia(r, "RED_SPESETOTALE", r, "RED_SPESADETRAI");
        layoutRiga = 41;
    } else {
        Copia(r, "RED_SPESADETRAI", r, "RED_SPESETOTALE");
        layoutRiga = 116;
    }
    Copia(r, "RED_SPESETOTALE", r, "REDIMPORTOCUD1");
    RigoOneri(r, modello, layoutRiga, -1, 1);
}

void SpesaArredoGiovani_Oneri(int modello, Record& r) {
    try {
        const Modello* m = DatiModello(modello);
        if (!m) return;
        ArchivioPasso a(m->archivioQuadro, true);
        if (!a.Aperto()) return;
        bool nuovo = false;
        auto p = Principale(r, a.Handle(), m->layoutPrincipale, nuovo);
        if (nuovo) p->Field("REDCODIC").SetValue(r.Field("REDCODIC").Value());
        p->Field("REDSPESA_ARGIOE").SetValue("X");
        p->Save(1);
    } catch (const Errore&) {
        // the mark of the young couple is no reason to stop the furniture prospect
    }
}

void Detraz55_Oneri(Record& r) {
    // The fields of every energy-saving row, kept as CAMPO_NOTO keeps them: each is found once.
    ::Field& detraibile = CAMPO_NOTO(r, "REDSPEDET_ENERG");
    if (detraibile.IsEmpty()) return;
    ::Field& spese = CAMPO_NOTO(r, "REDSPESE_ENERG");
    Copia(detraibile, spese);
    CAMPO_NOTO(r, "REDIMPORTO_ENER").SetValue(spese.Numero() / 10);
}

void RateizzazionePrecedenti_Oneri(Record& r) {
    struct Coppia {
        const char* codice;
        const char* importo;
    };
    constexpr Coppia kCoppie[] = {{"REDCMBRATDIC03", "REDIMPRATDIC03"},
                                  {"REDCMBRATPREDIC", "REDRATPREDICTOT"},
                                  {"REDCMBRATDIC01", "REDIMPRATDIC01"}};
    constexpr const char* kCodici[] = {"2", "3", "4"};
    double posto[3] = {0, 0, 0};
    for (const auto& c : kCoppie) {
        const std::string codice = r.Field(c.codice).Testo();
        for (int i = 0; i < 3; ++i)
            if (codice == kCodici[i]) posto[i] = r.Field(c.importo).Numero();
    }
    for (int i = 0; i < 3; ++i) {
        if (posto[i] != 0) {
            r.Field(kCoppie[i].importo).SetValue(posto[i]);
            r.Field(kCoppie[i].codice).SetValue(kCodici[i]);
        } else {
            Azzera(r, kCoppie[i].importo);
            Azzera(r, kCoppie[i].codice);
        }
    }
}

void AbitazDateLocaz_Oneri(Record& r) {
    if (!r.Field("REDSPESAB_LOCAZ").IsEmpty()) Copia(r, "REDSPESAB_LOCAZ", r, "REDSPESAD_LOCAZ");
    if (!r.Field("REDINTDET_LOCAZ").IsEmpty()) {
        Copia(r, "REDINTDET_LOCAZ", r, "REDMUTUO_LOCAZ");
        Copia(r, "REDINTDET_LOCAZ", r, "REDINTAB_LOCAZ");
    }
    if (r.Field("RED_PERCENTUALE").IsEmpty()) r.Field("RED_PERCENTUALE").SetValue(100.0);
    Azzera(r, "REDRATA_LOCAZ");
    if (r.Field("REDSPESAB_LOCAZ").IsEmpty()) return;
    // A fifth of the cost over eight years, plus a fifth of the interest.
    r.Field("REDRATA_LOCAZ").SetValue(20 * r.Field("REDSPESAB_LOCAZ").Numero() / 100 / 8);
    Arrotonda(r, "REDRATA_LOCAZ", ArrotondaEuro);
    const double interessi = r.Field("REDINTDET_LOCAZ").IsEmpty() ? 0 : 20 * r.Field("REDINTDET_LOCAZ").Numero() / 100;
    r.Field("REDRATA_LOCAZ").SetValue(r.Field("REDRATA_LOCAZ").Numero() + interessi);
    Arrotonda(r, "REDRATA_LOCAZ", ArrotondaEuro);
}

std::string fnCampoGiorniLocazione(const std::string& lettera, int colonna) {
    struct Voce {
        const char* lettera;
        const char* colonne[3];
    };
    constexpr Voce kLocazioni[] = {
        {"h", {"REDGIORNILOCLAV", "REDPERCLOCLAV", ""}},
        {"x", {"REDGIORNILOCPRI", "REDPERCLOCPRI", ""}},
        {"g", {"REDGIORNILOCNOR", "REDPERCLOCNORM", ""}},
        {"y", {"REDGIORNILOCGIO", "REDPERCLOCGIOVA", "REDCANOLOCGIOVA"}},
    };
    if (colonna < 1 || colonna > 3) return {};
    for (const auto& v : kLocazioni)
        if (lettera == v.lettera) return v.colonne[colonna - 1];
    return {};
}

void SpeseHandicap_Oneri(Record& r) {
    Copia(r, "REDIMPORTOHAND", r, "REDSPESEHAND");
    Copia(r, "REDSPESEHAND", r, "REDSPESEDISPACQ");
    if (r.Field("RED_CMBRATEHAND").IsEmpty()) return;
    r.Field("RED_RATAHAND1").SetValue(r.Field("REDIMPORTOHAND").Numero() / 4);
    Arrotonda(r, "RED_RATAHAND1", ArrotondaCentesimi);
    Copia(r, "RED_RATAHAND1", r, "REDIMPORTOHAND");
    const long rata = r.Field("RED_CMBRATEHAND").Intero();
    if (rata <= 3) Copia(r, "RED_RATAHAND1", r, "RED_RATAHAND2");
    if (rata <= 2) Copia(r, "RED_RATAHAND1", r, "RED_RATAHAND3");
    if (rata == 1) Copia(r, "RED_RATAHAND1", r, "RED_RATAHAND4");
}

// ---- row typing ---------------------------------------------------------------------------------

bool fnRigaDaEscludere_Oneri(Record& r, char lettera, long riga) {
    constexpr long kEscluse[] = {9, 11, 16, 19, 20, 38, 39, 41, 45};
    if (lettera != 'A') return false;
    for (long n : kEscluse)
        if (riga == n) {
            r.Clear();
            return true;
        }
    return false;
}

namespace {
// r.Field(nome) for the code field of a multi-row record, kept by name for the two the quadro's
// members name: every such row is typed by it.
::Field& CampoCodice(Record& r, const std::string& nome) {
    if (nome == "REDCODTELE_MUL") return CAMPO_NOTO(r, "REDCODTELE_MUL");
    if (nome == "REDCODTELE_LOC") return CAMPO_NOTO(r, "REDCODTELE_LOC");
    return r.Field(nome);
}
}  // namespace

void AggiornaTipoRec_Oneri(Record& r, const std::string& sTipo, int layout, const std::string& campoCodice,
                           int modello, ArchivioPasso* quadro) {
    try {
        std::string chiave = "    ", risposta;
        int ricerca = 0;
        bool conversione = true;
        if (CAMPO_NOTO(r, "REDTRSEZ").IsEmpty()) {
            const std::string codice = CampoCodice(r, campoCodice).Testo();
            const size_t n = codice.size();
            // The library reads and answers the kind's letter alone (the first character).
            risposta.assign(1, ' ');
            if (sTipo == "Detraz") {
                if (n > 4) throw Errore(5, "Codice troppo lungo: " + codice);
                chiave = std::string(4 - n, ' ') + codice;
                ricerca = 1;
            } else if (sTipo == "Deduc") {
                if (n > 2) throw Errore(5, "Codice troppo lungo: " + codice);
                chiave = std::string(2 - n, ' ') + "Co" + codice;
                ricerca = 1;
            } else if (sTipo == "Locaz") {
                chiave = "Cod" + codice;
                ricerca = 1;
                conversione = false;
            }
        } else {
            risposta = CAMPO_NOTO(r, "REDTRSEZ").Testo();
            conversione = false;
        }
        long riga = 0, secondo = 0, casella = 0, importo = 0, importo2 = 0;
        sbInfoRigaMan_Oneri(modello, chiave, ricerca, risposta, riga, secondo, casella, importo, importo2);
        const char lettera = risposta.empty() ? ' ' : risposta[0];
        if (fnRigaDaEscludere_Oneri(r, lettera, riga)) return;
        if (lettera == ' ') return;
        if (riga != -1) {
            CAMPO_NOTO(r, "REDTRSEZ").SetValue(std::string(1, lettera));
            CAMPO_NOTO(r, "REDNUQUA").SetValue(riga);
            return;
        }
        const Modello* m = DatiModello(modello);
        if (!m) return;
        std::optional<ArchivioPasso> proprio;
        if (!quadro || !quadro->Aperto()) quadro = &proprio.emplace(m->archivioQuadro, false);
        ArchivioPasso& a = *quadro;
        if (!a.Aperto()) return;
        const std::optional<std::string> vuoto = SostituisciRigheNumerate(r, modello, std::string(1, lettera));
        CAMPO_NOTO(r, "REDTRSEZ").SetValue(std::string(1, lettera));
        const LibreriaOneri* l = Libreria(modello);
        if (l && l->fnCerca_Last_ProspW32) {
            // Just after the removal went over every stored prospect of the kind, the search
            // could only answer 1.
            const bool nessuno = vuoto && SenzaProspettiDelTipo(r, modello, *vuoto);
            // The prospect's image for the search in a text of the thread (a search at every row).
            struct Immagine {
                std::string testo;
            };
            std::string& b = DelFilo<Immagine>().testo;
            if (!nessuno) Buffer(r, LunghezzaBufferOneri, b);
            CAMPO_NOTO(r, "REDNUQUA").SetValue(nessuno ? 1 : l->fnCerca_Last_ProspW32(b.data(), a.Handle()));
        }
        if (conversione && (lettera == '6' || lettera == '7' || lettera == 'C' || lettera == '4')) {
            // Interest rows keep only their key, the interest and what the computations set.
            auto nuovo = RecordDelSet(layout);
            nuovo->Clear();
            for (const char* c : {"REDTR", "REDCOFI", "REDTRSEZ", "REDNUQUA"}) Copia(r, c, *nuovo, c);
            Copia(r, "REDIMPORTOCUD1", *nuovo, "REDINTPASDETINT");
            UlterioriCalcoli(*nuovo, modello, &r, a.Handle());
            r.setBuffer(nuovo->buffer());
        }
    } catch (const Errore& e) {
        MostraErroreInterno("AggiornaTipoRec_Oneri ", e.Descrizione());
    }
}

bool fnSezioneFamPerDetr(Record& r) {
    try {
        const std::string k = CAMPO_NOTO(r, "REDTRSEZ").Testo();
        return k == "e" || k == "r" || k == "p" || k == "v" || k == "B";
    } catch (const Errore&) {
        // a record without kind is no family-share prospect
        return false;
    }
}

void UlterioriCalcoli(Record& r, int modello, Record* secondo, int handle) {
    // The fields of the family-share kinds, kept by name as CAMPO_NOTO keeps them, in one object
    // of the thread: every such row goes through them.
    struct Campi {
        CampoNoto trsez{"REDTRSEZ"}, importo{"REDIMPORTOCUD1"}, totale{"RED_SPESETOTALE"},
            detraibile{"RED_SPESADETRAI"}, rata{"RED_IMPORTORATA"}, quota{"RED_FAMPERDETR"};
    };
    Campi& campi = DelFilo<Campi>();
    try {
        const std::string k = campi.trsez(r).Testo();
        // Every kind below is one character: the kind is one of them when it is that character
        // alone.
        const char u = k.size() == 1 ? k[0] : '\0';
        auto tra = [u](const char* lettere) { return u != '\0' && std::strchr(lettere, u) != nullptr; };
        if (tra("erpv<8B")) {
            if (!campi.importo(r).IsEmpty()) {
                // One after the other, as by name: each copy reads the amount as it stands then.
                ::Field& importo = campi.importo(r);
                const ::Field* prima = CopiaDopo(importo, campi.totale(r), nullptr);
                prima = CopiaDopo(importo, campi.detraibile(r), prima);
                CopiaDopo(importo, campi.rata(r), prima);
                // the family-share kinds (fnSezioneFamPerDetr), told from the kind already read
                if (tra("erpvB")) ImpostaImporto(campi.quota(r), 100.0);
            }
        } else if (tra("nL")) {
            if (!r.Field("REDIMPORTOCUD1").IsEmpty()) Copia(r, "REDIMPORTOCUD1", r, "RED_SPESETOTALE");
        } else if (tra("345C76")) {
            r.Field("REDCHKINSMANINT").SetValue("S");
            r.Field("REDPROV_INT").SetValue("T");
            if (k != "4") {
                r.Field("REDPERCSPETTINT").SetValue(100.0);
                Copia(r, "REDINTPASDETINT", r, "REDMAXINTPASINT");
            }
        } else if (tra("N%")) {
            if (!secondo) throw Errore(91, "Record principale assente");
            const LibreriaOneri* l = Libreria(modello);
            if (!l || !l->WFnSez_Calcola_Oneri) return;
            std::string principale = Buffer(*secondo, LunghezzaPrincipale);
            std::string prospetto = Buffer(r, LunghezzaProspetto);
            l->WFnSez_Calcola_Oneri(principale.data(), prospetto.data(), k == "N" ? 0 : 2, handle);
            r.setBuffer(prospetto);
            secondo->setBuffer(principale);
        }
    } catch (const Errore& e) {
        MostraErroreInterno("UlterioriCalcoli ", e.Descrizione());
    }
}

void SezioneEnergetica_Oneri(Record& riga, Record& principale, int modello) {
    const LibreriaOneri* l = Libreria(modello);
    if (!l || !l->WFnSez_Calcola_Oneri) return;
    std::string p = Buffer(principale, LunghezzaPrincipale);
    std::string b = Buffer(riga, LunghezzaProspetto);
    l->WFnSez_Calcola_Oneri(p.data(), b.data(), 1, -1);
    riga.setBuffer(b);
    principale.setBuffer(p);
}

}  // namespace ModImpTeOneri
