#include "panels/credits/griglione.h"

#include <memory>

#include "panels/common/redditi.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/dopocase.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/messaggi_ru.h"
#include "panels/credits/ordine.h"
#include "panels/credits/scrittura_ru.h"
#include "panels/credits/sezioni_campi.h"
#include "panels/credits/statoru.h"
#include "panels/credits/totali.h"
#include "records/descrittore.h"
#include "records/records.h"
#include "records/stati.h"

using namespace ru;
using namespace griglione;

std::string griglione::NomeRiga(std::string_view sPrefisso, int nRiga) { return Nome(sPrefisso, nRiga); }

std::string griglione::NomeCella(int nRiga, int nColonna) {
    return Nome("GRRUCELLA" + std::to_string(nRiga), nColonna);
}

namespace {

// The four columns: the quadro record's total, the fields behind a cell for a credit with one
// tax code, per use slot of section I and per use slot of section V ("" where none).
struct Colonna {
    const char* totale;
    const char* unico;
    const char* slot;
    const char* slot5;
};
const Colonna kColonne[Colonne] = {
    {.totale = "RU6RIPIRAP", .unico = "RU1IRAP", .slot = "", .slot5 = ""},
    {.totale = "RU6RIPRQ", .unico = "RU1IMPSOS", .slot = "RU1IMPSOSP", .slot5 = "RU5IMPSOSP"},
    {.totale = "RU6RIPRNAC", .unico = "RU1IRPEFACC", .slot = "RU1IRPEFACCP", .slot5 = "RU5IRPEFACCP"},
    {.totale = "RU6RIPRN", .unico = "RU1IRPEF", .slot = "RU1IRPEFP", .slot5 = "RU5IRPEFP"},
};

// The column is open to the code in the automatic compensation.
bool Aperta(const cCodiceCredito& k, int j) {
    switch (j) {
        case 1: return k.nfIRAP != 0;
        case 2: return k.nfSostitutiva != 0;
        default: return k.nfImposta != 0;
    }
}

// A credit has several tax codes when its nCodiceTributo is neither 0 nor above 1000.
bool PiuTributi(const cCodiceCredito& k) { return k.nCodiceTributo != 0 && k.nCodiceTributo <= 1000; }

Record& G() { return *oGriglioneRU; }
double Importo(const std::string& nome) { return Num(G(), nome); }
void Poni(const std::string& nome, double v) { Metti(G(), nome, v); }

// The smaller of the two; the second only when strictly smaller.
double Minore(double a, double b) { return b < a ? b : a; }

void AggiungiImporto(const std::string& nome, int offset) {
    G().Fields().Add(nome, TipoImporto, offset, LunghezzaImporto, CifreImporto, 0);
}

// The rows an element gives, with the cells it already holds.
void RigheElemento(Record& e, int modello) {
    auto k = fnRigaCatalogoRU(Testo(e, "RU1CODCRED"));
    // A code the catalogue lacks, or keeps in another section, gives no row.
    if (!k || k->nSezione != 1) return;
    if (!(k->nfSostitutiva || k->nfIRAP || (k->nfImposta && modello != ModelloSP))) return;
    const std::string& codice = k->sCodiceCredito;
    if (PiuTributi(*k)) {
        for (int i = 1; i <= k->nCodiceTributo; ++i) {
            const double importo = Minore(Num(e, "RU1UTIIMPP", i), Num(e, "RU1UTIIMPALLP", i));
            if (importo <= 0) continue;
            sbAggiungiRigaGriglioneRU(importo, 0, codice, fnCodiceTributoCredito(codice, i, modello, 1),
                                      static_cast<std::int16_t>(i));
            for (int j = 2; j <= Colonne; ++j)
                Poni(NomeCella(nRigheGriglioneRU, j), Num(e, kColonne[j - 1].slot, i));
        }
        return;
    }
    const double importo = Minore(Num(e, "RU1UTIIMP"), Num(e, "RU1UTIIMPALL"));
    if (importo <= 0) return;
    const std::string tributo = k->nCodiceTributo != 0 ? std::to_string(k->nCodiceTributo)
                                                       : Testo(e, "RU1CODTRIBU");
    sbAggiungiRigaGriglioneRU(importo, 0, codice, tributo, 1);
    for (int j = 1; j <= Colonne; ++j) Poni(NomeCella(nRigheGriglioneRU, j), Num(e, kColonne[j - 1].unico));
}

// The rows of code "99" of section V, from the quadro record, whatever its use flags.
void RigheSezione5(Record& q, int modello) {
    auto k = fnRigaCatalogoRU("99");
    if (!k) return;
    for (int i = 1; i <= k->nCodiceTributo; ++i) {
        const double importo = Minore(Num(q, "RU5UTIIMPP", i), Num(q, "RU5UTIIMPALLP", i));
        if (importo <= 0) continue;
        sbAggiungiRigaGriglioneRU(importo, 0, "99", fnCodiceTributoCredito("99", i, modello, 1),
                                  static_cast<std::int16_t>(i));
        for (int j = 2; j <= Colonne; ++j)
            Poni(NomeCella(nRigheGriglioneRU, j), Num(q, kColonne[j - 1].slot5, i));
    }
}

void AggiungiCoda(Record& q, bool conferma, double riportato) {
    const int b = nRigheGriglioneRU * LunghezzaRiga;
    for (int j = 1; j <= Colonne; ++j) {
        AggiungiImporto(Nome("GRRUDISPCOL", j), b + (j - 1) * PosColonna);
        AggiungiImporto(Nome("GRRUTOTCOL", j), b + (j - 1) * PosColonna + LunghezzaImporto);
        Svuota(G(), Nome("GRRUDISPCOL", j));
    }
    AggiungiImporto("GRRUTOTDISP", b + PosTotaleDisponibile);
    AggiungiImporto("GRRUOLDDISP", b + PosVecchioDisponibile);
    G().Fields().Add("GRRUISOK", TipoTesto, b + PosConferma, 1, 1, 0);
    G().Field("GRRUISOK").SetValue(conferma ? "X" : "");
    Poni("GRRUOLDDISP", riportato);
    double totale = 0;
    for (int n = 1; n <= nRigheGriglioneRU; ++n) totale += Importo(NomeRiga("GRRUTOTRIGA", n));
    Poni("GRRUTOTDISP", totale);
    for (int j = 1; j <= Colonne; ++j) Poni(Nome("GRRUTOTCOL", j), Num(q, kColonne[j - 1].totale));
}

std::shared_ptr<Record> ElementiDalPrimo(Pds& pds, int archivio, Record& q) {
    auto e = fnRecordSezioneRU(pds, LayoutSezione1RU, archivio, q, "1");
    e->Requery();
    return e;
}

// Writes row n into the first stored element of its code, unless that is the element being
// edited; then into the caller's buffer when it holds the code. False after a failed write.
bool RiportaSezione1(Record& q, Pds& pds, const cCodiceCredito& k, int n, Dichiarazione* d,
                     const std::string& quadroSez1, std::string& sBuffer) {
    const std::string codice = Testo(G(), NomeRiga("GRRUCODCRED", n));
    auto e = ElementiDalPrimo(pds, ArchivioScritturaRU, q);
    for (; fnInSezioneRU(*e, q, "1"); e->MoveNext()) {
        if (Testo(*e, "RU1CODCRED") != codice) continue;
        // The element being edited is saved by its own panel.
        if (e->buffer().compare(0, 20, sBuffer, 0, 20) == 0) break;
        sbRecordCollegatiRU(*e, pds, 0);
        e->Field("RUCALMAN").SetRawValue(q.Field("RUCALMAN").RawValue());
        const std::string prima = e->buffer();
        sbRiportaRigaGriglioneRU(*e, k, n, d);
        if (!fnScriviElementoRU(*e, pds, k, prima, d, quadroSez1, true)) return false;
        break;
    }
    if (!sBuffer.empty()) {
        e->setBuffer(sBuffer);
        if (Testo(*e, "RU1CODCRED") == codice) {
            sbRiportaRigaGriglioneRU(*e, k, n, d);
            sBuffer = e->buffer();
        }
    }
    return true;
}

}  // namespace

void sbAggiungiRigaGriglioneRU(double dTotale, std::int16_t nAnno, std::string_view sCodice,
                               std::string_view sTributo, std::int16_t nIndice) {
    if (!oGriglioneRU) return;
    const int n = ++nRigheGriglioneRU;
    const int b = (n - 1) * LunghezzaRiga;
    Fields& f = G().Fields();
    f.Add(NomeRiga("GRRUCODCRED", n), TipoTesto, b + PosCodice, 2, 2, 0).SetValue(sCodice);
    std::string tributo(sTributo);
    if (tributo == "Altri tributi")
        tributo = "Altri";
    else if (tributo == "Att. regolar.")
        tributo = "At.reg";
    else
        tributo = tributo.substr(0, LunghezzaTributo);
    f.Add(NomeRiga("GRRUCODTRIB", n), TipoTesto, b + PosTributo, LunghezzaTributo, LunghezzaTributo, 0)
        .SetValue(tributo);
    f.Add(NomeRiga("GRRUANNO", n), TipoIntero, b + PosAnno, 2, 4, 0).SetValue(nAnno);
    AggiungiImporto(NomeRiga("GRRUTOTRIGA", n), b + PosTotale);
    Poni(NomeRiga("GRRUTOTRIGA", n), dTotale);
    for (int j = 1; j <= Colonne; ++j) {
        AggiungiImporto(NomeCella(n, j), b + PosTotale + LunghezzaImporto * j);
        Svuota(G(), NomeCella(n, j));
    }
    AggiungiImporto(NomeRiga("GRRUDISPRIGA", n), b + PosDisponibile);
    Svuota(G(), NomeRiga("GRRUDISPRIGA", n));
    f.Add(NomeRiga("GRRUINDEX", n), TipoIntero, b + PosIndice, 2, 4, 0).SetValue(nIndice);
}

void sbCaricaGriglioneRU(Record& q, Dichiarazione* d, Pds& pds, std::string& sBuffer) {
    // 1. the confirmation state of the grid being replaced
    bool conferma = true;
    double riportato = 0;
    if (oGriglioneRU) {
        conferma = Testo(G(), "GRRUISOK") == "X";
        riportato = Importo(conferma ? "GRRUTOTDISP" : "GRRUOLDDISP");
        oGriglioneRU.reset();
    }
    // 2. a new, empty grid
    oGriglioneRU = std::make_shared<Record>();
    G().setEventi(false);
    nRigheGriglioneRU = 0;
    const int modello = fnIndiceModello(d);

    // 3. the section-I elements, the edited one in place of its stored copy or after them
    const bool conBuffer = !sBuffer.empty();
    const Field& modulo = q.Field("QUNUQUA");
    const std::string moduloBuffer =
        conBuffer ? sBuffer.substr(std::min<size_t>(sBuffer.size(), modulo.Start()), modulo.Length()) : "";
    bool oltre = false, usato = false, fine = true;
    auto e = ElementiDalPrimo(pds, ArchivioRicercaRU, q);
    while (e->State() == records::StatoFatto) {
        if (!fnInSezioneRU(*e, q, "1")) {
            if (usato) {
                fine = false;
                break;
            }
            oltre = true;
        }
        bool dalBuffer = false;
        if (conBuffer && (oltre || moduloBuffer == e->Field("QUNUQUA").RawValue())) {
            e->setBuffer(sBuffer);
            usato = dalBuffer = true;
        }
        if (!dalBuffer) {
            if (oltre) {
                fine = false;
                break;
            }
            sbRecordCollegatiRU(*e, pds, 0);
        }
        if (Vuoto(*e, "RU1CODCRED")) {
            fine = false;
            break;
        }
        RigheElemento(*e, modello);
        if (oltre) {
            fine = false;
            break;
        }
        e->MoveNext();
    }
    if (fine && conBuffer && !usato) {
        e->setBuffer(sBuffer);
        if (!Vuoto(*e, "RU1CODCRED")) RigheElemento(*e, modello);
    }
    // 5. code "99" of section V
    RigheSezione5(q, modello);
    // 6. the trailer
    AggiungiCoda(q, conferma, riportato);
}

void sbAggiornaDisponibileGriglioneRU() {
    if (!oGriglioneRU) return;
    for (int n = 1; n <= nRigheGriglioneRU; ++n) {
        double resto = Importo(NomeRiga("GRRUTOTRIGA", n));
        for (int j = 1; j <= Colonne; ++j) resto -= Importo(NomeCella(n, j));
        Poni(NomeRiga("GRRUDISPRIGA", n), resto);
    }
    for (int j = 1; j <= Colonne; ++j) {
        double resto = Importo(Nome("GRRUTOTCOL", j));
        for (int n = 1; n <= nRigheGriglioneRU; ++n) resto -= Importo(NomeCella(n, j));
        Poni(Nome("GRRUDISPCOL", j), resto);
    }
}

void sbCompensazioneAutomaticaRU() {
    if (!oGriglioneRU) return;
    double colonna[Colonne + 1] = {};
    for (int j = 1; j <= Colonne; ++j) colonna[j] = Importo(Nome("GRRUTOTCOL", j));
    for (int n = 1; n <= nRigheGriglioneRU; ++n) {
        double riga = Importo(NomeRiga("GRRUTOTRIGA", n));
        auto k = fnRigaCatalogoRU(Testo(G(), NomeRiga("GRRUCODCRED", n)));
        for (int j = 1; j <= Colonne; ++j) {
            double cella = 0;
            if (riga != 0 && k && Aperta(*k, j)) {
                if (colonna[j] > riga) {
                    cella = riga;
                    colonna[j] -= riga;
                    riga = 0;
                } else {
                    cella = colonna[j];
                    riga -= colonna[j];
                    colonna[j] = 0;
                }
            }
            Poni(NomeCella(n, j), cella);
        }
        Poni(NomeRiga("GRRUDISPRIGA", n), riga);
    }
    for (int j = 1; j <= Colonne; ++j) Poni(Nome("GRRUDISPCOL", j), colonna[j]);
}

void sbRiportaRigaGriglioneRU(Record& e, const cCodiceCredito& k, int n, Dichiarazione* d) {
    if (PiuTributi(k)) {
        const int i = static_cast<int>(G().Field(NomeRiga("GRRUINDEX", n)).Intero());
        for (int j = 2; j <= Colonne; ++j) Metti(e, kColonne[j - 1].slot, i, Importo(NomeCella(n, j)));
    } else {
        for (int j = 1; j <= Colonne; ++j) Metti(e, kColonne[j - 1].unico, Importo(NomeCella(n, j)));
    }
    fnDopoCaseRU(e, nullptr, 0, "", &k, d);
}

bool sbRiportaGriglioneRU(Record& q, Dichiarazione* d, Pds& pds, std::string& sBuffer) {
    if (!oGriglioneRU) return true;
    const std::string quadroSez1 = fnChiaveQuadroSezione1RU(d);
    for (int n = 1; n <= nRigheGriglioneRU; ++n) {
        auto k = fnRigaCatalogoRU(Testo(G(), NomeRiga("GRRUCODCRED", n)));
        if (!k) continue;  // a code the catalogue lacks: the row is passed over
        if (k->nSezione == 1) {
            if (!RiportaSezione1(q, pds, *k, n, d, quadroSez1, sBuffer)) return false;
        } else if (k->nSezione == 5) {
            const int i = static_cast<int>(G().Field(NomeRiga("GRRUINDEX", n)).Intero());
            for (int j = 2; j <= Colonne; ++j) Metti(q, kColonne[j - 1].slot5, i, Importo(NomeCella(n, j)));
            fnDopoCaseRU(q, &pds, 0, "", k.get(), d);
        }
    }
    sbCalcolaSezione6RU(q, d, pds);
    fnDopoCaseRU(q, &pds, 0, "", nullptr, d);
    return true;
}

void fnControllaGriglioneRU(cRaccoltaMessaggiRU& oLog, Dichiarazione* d) {
    if (!oGriglioneRU) return;
    const int modello = fnIndiceModello(d);
    const std::string T = modello == ModelloPF ? "IRPEF" : "IRES";
    const bool sp = modello == ModelloSP;
    const std::string fine = " non può eccedere il valore del campo Credito disponibile";
    const std::string nonCompensato = "E' stato riscontrato un importo non compensato in corrispondenza della colonna \"";
    const std::string oltreTotale = " non può essere superiore al totale riportato nella prima riga";
    const std::string colonnaTotale = "L'importo totale dei crediti indicati nella colonna ";
    bool errori = false;
    auto Errore = [&](const std::string& testo) {
        oLog.AddMessaggio(2, testo);
        errori = true;
    };

    // 1. rows that spend more than they have
    const std::string P = sp ? "" : "Utilizzato " + T + " e";
    const std::string Q = sp ? "" : "Utilizzato " + T + ",";
    const std::string R = modello == ModelloSC ? "e Utilizzato IRAP" : "";
    for (int n = 1; n <= nRigheGriglioneRU; ++n) {
        if (Importo(NomeRiga("GRRUDISPRIGA", n)) >= 0) continue;
        const std::string tributo = Testo(G(), NomeRiga("GRRUCODTRIB", n));
        if (tributo == "Altri")
            Errore("Altri Tributi - La somma dei campi " + P + " Utilizzato Imposta Sostitutiva" + fine);
        else if (tributo == "At.reg")
            Errore("Attività regolarizzate - La somma dei campi " + P + " Utilizzato Imposta Sostitutiva" + fine);
        else
            Errore("Tributo " + tributo + " - La somma dei campi " + Q + " Utilizzato Imposta Sostitutiva " + R + fine);
    }
    // 2.-5. columns left unspread or spread beyond their total: advance, balance, substitute
    // taxes, IRAP
    struct Controllo {
        int colonna;
        std::string nome;     // between the double quotes
        std::string oltre;    // after "colonna " in the over-total text
    };
    const Controllo controlli[] = {
        {3, "Utilizzato " + T + " Acconto", "Utilizzato " + T + " (Acconto)"},
        {4, "Utilizzato " + T + " Saldo", "Utilizzato " + T + " (Saldo)"},
        {2, "Utilizzato Imposta sostitutiva", "Utilizzato Imposta sostitutiva"},
        {1, "Utilizzato IRAP", "Utilizzato IRAP"},
    };
    for (const auto& c : controlli) {
        const double resto = Importo(Nome("GRRUDISPCOL", c.colonna));
        if (resto > 0) Errore(nonCompensato + c.nome + "\". Controllare i dati immessi");
        if (resto < 0) Errore(colonnaTotale + c.oltre + oltreTotale);
    }
    // 6. the available credit changed since it was last confirmed
    if (errori) return;
    bool totali = false;
    for (int j = 1; j <= Colonne; ++j) totali = totali || !Vuoto(G(), Nome("GRRUTOTCOL", j));
    if (!totali || Importo("GRRUTOTDISP") == Importo("GRRUOLDDISP")) return;
    const std::string U = sp ? "" : T + ",";
    const std::string V = modello == ModelloSC ? " e IRAP" : "";
    oLog.AddMessaggio(1, "Risulta variato il credito disponibile per la compensazione ai fini " + U +
                             " Imposta Sostitutiva" + V +
                             ". Confermare il prospetto \"Dettaglio compensazione\".");
    G().Field("GRRUISOK").SetValue("");
}
