/*
 * Walks the section rows of quadro RU and adds a message to the caller's log where they disagree
 * with the F24 uses, the accounting archive or the quadro's totals. The walks share one pattern:
 * DalPrimo positions a work record on the section's first row, and NellaSezione ends the loop once
 * a row falls outside it. Both lean on the module state oRecordQuadroRU, which must be set first
 * or the walk does not start. The F24 check goes the other way, from the rows of oCatalogoCrediti
 * to section I, and runs the accounting reminder before its own work.
 */
#include "panels/credits/controlli_ru.h"

#include <cstdio>
#include <memory>

#include "base/release.h"
#include "panels/common/redditi.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/dopocase.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/messaggi_ru.h"
#include "panels/credits/ordine.h"
#include "panels/credits/sezioni_campi.h"
#include "panels/credits/statoru.h"
#include "records/descrittore.h"
#include "records/records.h"
#include "ret/dichiarazione.h"

using namespace ru;

namespace {

constexpr const char* AcapoRU = "\r\n";

// Layout of the accounting credits archive as the checks read it: its key, nothing more.
struct CampoContabile {
    const char* nome;
    int tipo, offset, dimensione, cifre;
};
// The three fields lie end to end, each offset being the previous offset plus its size: 0, then
// 0+1 = 1, then 1+2 = 3, so the key takes 7 bytes. A changed size moves the offsets after it.
const CampoContabile kCampiCntcre[] = {
    {.nome = "CNTCRETIPRECORD", .tipo = TipoTesto, .offset = 0, .dimensione = 1, .cifre = 1},
    {.nome = "CNTCREANNO", .tipo = TipoIntero, .offset = 1, .dimensione = 2, .cifre = 4},
    {.nome = "CNTPROGRESSIVO", .tipo = TipoLungo, .offset = 3, .dimensione = 4, .cifre = 7},
};

// These codes are handled as one slot whose uses are read from position 12 of the RU1UTIOLDP and
// RU1UTINEWP fields, whatever slot count the catalogue row has.
bool SeiSlot(std::string_view c) { return c == "3L" || c == "2L" || c == "L3"; }

// A work record of the layout on the lookup archive, on the RU main record's declarant's first
// record of the section; nullptr without a main record.
std::shared_ptr<Record> DalPrimo(Pds& pds, int layout, const DescrittoreQuadro& quadro, const char* sezione) {
    if (!oRecordQuadroRU) return nullptr;
    auto r = fnRecordSezioneRU(pds, layout, ArchivioRicercaRU, *oRecordQuadroRU, sezione, quadro.Vista());
    r->Requery();
    return r;
}

// Dereferences oRecordQuadroRU without a test, so call it only after DalPrimo has returned a
// record, which proves that the main record exists.
bool NellaSezione(Record& r, const char* sezione) { return fnInSezioneRU(r, *oRecordQuadroRU, sezione); }

// The F24 tax code an entry of the missing-codes list shows for slot i.
std::string TributoVoce(const cCodiceCredito& k, int slot, int i, int modello) {
    const std::string& c = k.sCodiceCredito;
    // These three come before the slot test because the caller gives them slot 1, and that branch
    // would print the catalogue's nCodiceTributo instead of their own tax code.
    if (c == "L3") return "6935";
    if (c == "2L") return "6936";
    if (c == "3L") return "6937";
    if (slot == 1) return std::to_string(k.nCodiceTributo);
    return fnCodiceTributoCredito(c, i, modello, 1);
}

// Whether the accounting archive holds a record of the type for the reference year or the next.
bool CreditoContabile(Record& r, const char* tipo) {
    // The key is filled with the type, the reference year and progressive 0, then the record found
    // is compared again, since it may belong to another type or a later year. With reference year
    // 2023, a record of 2023 or 2024 is accepted and one of 2025 is not.
    const int anno = nAnnoRiferimentoRU;
    r.Clear();
    r.Field("CNTCRETIPRECORD").SetValue(tipo);
    r.Field("CNTCREANNO").SetValue(anno);
    r.Field("CNTPROGRESSIVO").SetValue(0);
    if (r.Requery() != 0) return false;
    return Testo(r, "CNTCRETIPRECORD") == tipo && r.Field("CNTCREANNO").Intero() <= anno + 1;
}

}  // namespace

std::string fnArchivioCreditiContabiliRU(long nCodiceAzienda) {
    // The range test also protects the buffer: five digits and the terminator fit in its 8
    // characters. Company 42 gives "/usr/cont/00042/cntcre".
    if (nCodiceAzienda < 0 || nCodiceAzienda > 99999) return "";
    char codice[8];
    std::snprintf(codice, sizeof codice, "%05ld", nCodiceAzienda);
    return std::string("/usr/cont/") + codice + "/cntcre";
}

void sbAvvisoBeniStrumentaliContabiliRU(cRaccoltaMessaggiRU& oLog, Pds& oPds, Dichiarazione* d,
                                        const DescrittoreQuadro& oQuadro) {
    // 1. carried over from the accounting modules: nothing to remind
    if (!oRecordQuadroRU || !Vuoto(*oRecordQuadroRU, "RU2RIPCONT")) return;
    // 2. a capital-goods credit in section I
    bool beni = false;
    // The walk stops at the first capital-goods code, as one is enough for the reminder.
    if (auto e = DalPrimo(oPds, LayoutSezione1RU, oQuadro, "1"))
        for (; !beni && NellaSezione(*e, "1"); e->MoveNext())
            beni = Uno(Testo(*e, "RU1CODCRED"), {"H4", "2H", "3H", "L3", "2L", "3L"});
    if (!beni || !d) return;
    // 3. the company's accounting credits
    const std::string archivio = fnArchivioCreditiContabiliRU(d->Dichiarante().CodiceAzienda());
    if (archivio.empty()) return;
    FileIsam file;
    file.Open(archivio, 1, 1);
    if (file.Handle() <= 0) {
        file.Close();
        return;
    }
    // 4.-5. a type "A" record, else a type "B" one
    bool trovato = false;
    {
        // The record works on the file's handle, so the inner block ends its life before
        // file.Close() below.
        Record r;
        r.fdArchivio(file.Handle());
        r.setEventi(false);
        for (const auto& c : kCampiCntcre) r.Fields().Add(c.nome, c.tipo, c.offset, c.dimensione, c.cifre, 0);
        // Type "B" is looked up only when type "A" gives nothing.
        trovato = CreditoContabile(r, "A") || CreditoContabile(r, "B");
    }
    // 6. the archive closed, then the reminder
    file.Close();
    if (trovato)
        oLog.AddMessaggio(
            1,
            "E' stata rilevata la presenza di Crediti Beni Strumentali nei moduli contabili per il "
            "periodo di imposta specificato. Per tali crediti è necessario effettuare la ripresa da "
            "moduli contabili, si ricorda infatti che caso di inserimento manuale potrebbero "
            "generarsi delle errate compensazioni nel quadro UCC e delle anomalie in fase di "
            "aggiornamento del credito utilizzato dei Beni Strumentali in contabilità.");
}

void sbAvvisoCodiciF24MancantiRU(cRaccoltaMessaggiRU& oLog, Pds& oPds, Dichiarazione* d,
                                 const DescrittoreQuadro& oQuadro) {
    // 1. the capital-goods reminder
    sbAvvisoBeniStrumentaliContabiliRU(oLog, oPds, d, oQuadro);
    // Tested after the reminder, which does not need the catalogue and so still runs without one.
    if (!oCatalogoCrediti) return;
    // 2. one work record for the walk, never stored
    auto lavoro = oPds.Record(LayoutSezione1RU);
    lavoro->setEventi(false);
    lavoro->Clear();
    lavoro->Field("QQTR").SetValue("A");
    // The tax code comes from the return when there is one, else from the RU main record; with
    // neither it stays empty.
    std::string cf = d ? d->Dichiarante().CodiceFiscale() : std::string();
    if (cf.empty() && oRecordQuadroRU) cf = Testo(*oRecordQuadroRU, "QQCOFI");
    lavoro->Field("QQCOFI").SetValue(cf);
    const int modello = fnIndiceModello(d);

    // 3. the section-I codes with F24 tax codes
    std::string elenco;
    bool trovato = false;
    for (const auto& riga : *oCatalogoCrediti) {
        const cCodiceCredito& k = *riga;
        if (k.nSezione != 1 || k.nCodiceTributo <= 0) continue;
        const std::string& codice = k.sCodiceCredito;
        // nCodiceTributo is either a tax code or a slot count: 6900 gives one slot, 2 gives slots
        // 1 and 2.
        const int slot = (SeiSlot(codice) || k.nCodiceTributo >= 1000) ? 1 : k.nCodiceTributo;
        auto Uso = [&](int i) { return SeiSlot(codice) ? 12 : i; };
        // The uses of the code before are not this code's.
        for (int i = 1; i <= 12; ++i) {
            Svuota(*lavoro, "RU1UTIOLDP", i);
            Svuota(*lavoro, "RU1UTINEWP", i);
        }
        for (int i = 1; i <= slot; ++i) lavoro->Field(Nome("RU1F24P", i)).SetValue("X");
        sbRiportaUtilizziF24RU(*lavoro, "", k);
        // A slot counts as used when either period's field is filled, in the reference year or
        // after it.
        auto Usato = [&](int i) { return !Vuoto(*lavoro, "RU1UTIOLDP", Uso(i)) || !Vuoto(*lavoro, "RU1UTINEWP", Uso(i)); };
        bool usato = false;
        for (int i = 1; i <= slot && !usato; ++i) usato = Usato(i);
        if (!usato) continue;
        std::string elemento;
        if (fnCercaCodiceSezione1RU(*lavoro, codice, oPds, elemento, oQuadro.Vista(), false)) continue;
        for (int i = 1; i <= slot; ++i) {
            // A code with two slots of which only the second is used gets a single entry, with the
            // second slot's tax code.
            if (!Usato(i)) continue;
            if (!elenco.empty() && elenco.find(codice) == std::string::npos) elenco += std::string("; ") + AcapoRU;
            elenco += " - " + codice + " " + k.sDescrizioneCredito + " (" + TributoVoce(k, slot, i, modello) + ")";
            trovato = true;
        }
    }
    // 4. one message listing them
    if (trovato)
        oLog.AddMessaggio(3, std::string("Nella procedura F24 è presente un utilizzo relativo ai seguenti codici credito: ") +
                                 AcapoRU + AcapoRU + elenco + ". " + AcapoRU + AcapoRU +
                                 "Si ricorda di inserire i suddetti codici credito nella sezione I del presente quadro.");
}

void sbControlloImpresaFamiliareRU(cRaccoltaMessaggiRU& oLog, Pds& oPds, const DescrittoreQuadro& oQuadro,
                                   Dichiarazione* d) {
    // A null return has model kind 5, so it leaves here before d is dereferenced below.
    if (fnIndiceModello(d) != ModelloPF) return;
    if (DescrittoreQuadro* cifp = d->TrovaQuadro("740_CIFP"); cifp && cifp->Stato().Compilato()) return;
    auto r = DalPrimo(oPds, LayoutRighe3RU, oQuadro, "8");
    if (!r) return;
    for (; NellaSezione(*r, "8"); r->MoveNext()) {
        if (Testo(*r, "RU3FLIMPCON") != "X") continue;
        oLog.AddMessaggio(1,
                          "Esistono elementi in cui è selezionato il check \"Impresa familiare e "
                          "coniugale\", tuttavia il rigo RS6 non risulta compilato. Controllare i dati "
                          "immessi.");
        // One message is enough, however many rows carry the flag.
        return;
    }
}

void sbControlliRU150(cRaccoltaMessaggiRU& oLog, Pds& oPds, const DescrittoreQuadro& oQuadro) {
    auto r = DalPrimo(oPds, LayoutRighe3RU, oQuadro, "9");
    // Passing this test also guarantees the main record that the RU151 sums dereference further
    // down.
    if (!r) return;
    // 1. what the section "9" rows show
    const int annoRU151 = rilascio::AnnoImposta;
    bool col12 = false, col3 = false, l1 = false, anno = false;
    // The four findings are gathered over all the rows, so they may come from different ones, and
    // the walk ends early once all are true. An empty section leaves them false and the rules
    // below still run.
    for (; NellaSezione(*r, "9") && !(col12 && col3 && l1 && anno); r->MoveNext()) {
        col12 = col12 || Flag(*r, "RU3FLANNO1") || Flag(*r, "RU3FLANNO2");
        col3 = col3 || Flag(*r, "RU3FLANNO3");
        l1 = l1 || Testo(*r, "RU3CODCRED") == "L1";
        anno = anno || r->Field("RU3ANNORIF").Intero() == annoRU151;
    }
    // 2. row RU150, outside the individual return
    if (oQuadro.Chiave().substr(0, 3) != "740") {
        const auto& t = TotaliRU150;
        const bool spettante = t.dCredSpettF7 > 0 || t.dCredSpettL1 > 0 || t.dCredSpettL3 > 0 ||
                               t.dCredSpett2L > 0 || t.dCredSpett3L > 0;
        // F7 counts for the credit granted in the period but not for the previous residue, which
        // looks at four codes only.
        const bool residuo = t.dResPrecL1 > 0 || t.dResPrecL3 > 0 || t.dResPrec2L > 0 || t.dResPrec3L > 0;
        if (spettante && !col3)
            oLog.AddMessaggio(1, "In presenza del rigo RU5 col.3, per i codici F7, L1, L3, 2L E 3L, il rigo RU150 col.3 deve essere selezionato.",
                              "RU3FLANNO3");
        if (!spettante && col3)
            oLog.AddMessaggio(1, "In assenza del rigo RU5 col.3, per i codici F7, L1, L3, 2L E 3L, il rigo RU150 col.3 non deve essere selezionato.",
                              "RU3FLANNO3");
        // Column 1 or column 2 alone satisfies the rule, so the message names no single field to
        // go to.
        if (residuo && !col12)
            oLog.AddMessaggio(1, "In presenza del rigo RU2,  per i codici L1, L3, 2L E 3L, il rigo RU150 col.1 e/o RU150 col.2 deve essere selezionato.");
        if (!residuo && col12)
            oLog.AddMessaggio(1, "In assenza del rigo RU2, per i codici L1, L3, 2L E 3L, RU150 col.1 e RU150 col.2  non devono essere selezionati.");
    }
    // 3. row RU151: section IV expenses above their calculation bases
    Record& q = *oRecordQuadroRU;
    const double spese = Num(q, "RU4TOTSPERS") + Num(q, "RU4TOTSPEIT") + Num(q, "RU4TOTSPE3IT") +
                         Num(q, "RU4TOTSPE2IT") + Num(q, "RU4TOTSPEIE");
    const double basi = Num(q, "RU4BASCALRS") + Num(q, "RU4BASCALIT") + Num(q, "RU4BASCAL3IT") +
                        Num(q, "RU4BASCAL2IT") + Num(q, "RU4BASCALIE");
    // Equal sums pass: expenses of 1000 on bases of 1000 end here, while 1200 on 1000 goes on to
    // require both code L1 and the year. The five pairs are compared as totals, so a surplus in
    // one can be covered by another.
    if (spese <= basi) return;
    if (!l1)
        oLog.AddMessaggio(1, "RU151 col.1 - In base alla compilazione dei righi da RU100 a RU102, deve essere indicato il codice L1.");
    if (!anno)
        oLog.AddMessaggio(1, "RU151 col.2 - In base alla compilazione dei righi da RU100 a RU102, deve essere indicato il valore " +
                                 std::to_string(annoRU151) + ".");
}
