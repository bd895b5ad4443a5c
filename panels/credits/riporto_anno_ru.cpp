#include "panels/credits/riporto_anno_ru.h"

#include <memory>

#include "base/release.h"
#include "panels/common/redditi.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/dopocase.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/scrittura_ru.h"
#include "panels/credits/statoru.h"
#include "records/records.h"
#include "records/stati.h"
#include "ret/dichiarazione.h"

namespace {

// An element's buffer is three records of this length end to end: its own at 0 and the linked ones
// at Parte and 2 * Parte.
constexpr std::size_t Parte = LunghezzaRecordRU;

std::string Rifila(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

// The result has exactly Parte characters, whatever the input. A start beyond the end gives
// blanks, where substr would throw, so pieces can be joined without shifting the offsets.
std::string Pezzo(const std::string& b, std::size_t da) {
    std::string s = b.size() > da ? b.substr(da, Parte) : std::string();
    s.resize(Parte, ' ');
    return s;
}

// The two digits of the previous return year: the folders of last year's archives.
std::string SiglaPrecedente() { return std::to_string(rilascio::AnnoDichiarazionePrecedente % 100); }

bool Esiste(Record& r, const std::string& n) { return r.Fields().Trova(n) != nullptr; }

// Copies a field of the previous element into the current one when both layouts have it.
void Copia(Record& da, const std::string& nDa, Record& a, const std::string& nA) {
    if (!Esiste(da, nDa) || !Esiste(a, nA)) return;
    // The characters go over unconverted, so source and target must store the value in the same
    // form.
    a.Field(nA).SetRawValue(da.Field(nDa).RawValue());
}

// The number of last year's slots to visit, which for some codes is below the catalogue's count: 6
// indexes give 4 for 3L, 2L and L3. A result of 1 also means field names without suffix, see
// Suffisso.
int SlotRiportati(const cCodiceCredito& k) {
    const int n = k.nCodiceTributo;
    if (n < 1 || n > 1000) return 1;
    const std::string& c = k.sCodiceCredito;
    if (c == "3L" || c == "2L" || c == "L3") return n - 2;
    if (c == "C4") return 1;
    if (c == "H8" || c == "H3") return n - 1;
    return n;
}

// Source slot i of the previous element lands in slot t of the current one.
int SlotDestinazione(const std::string& codice, int i) {
    // Slots 1, 2, 3 and 4 land in 1, 2, 4 and 5, so slot 3 receives nothing from the previous
    // year.
    if ((codice == "3L" || codice == "2L") && (i == 3 || i == 4)) return i + 1;
    return i;
}

// Slot 2 of several gives "P2"; a single slot gives the bare name, as in RU1RESSUCC. n must be the
// count from SlotRiportati, not the catalogue's.
std::string Suffisso(int slot, int n) { return n == 1 ? std::string() : "P" + std::to_string(slot); }

// The declarant's key record of a section, read on handle h.
std::shared_ptr<Record> Cursore(Pds& pds, int layout, int h, const std::string& cf, const char* sezione) {
    auto r = pds.Record(layout);
    r->setEventi(false);
    r->fdArchivio(h);
    r->Clear();
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(cf);
    r->Field("QRTRSEZ").SetValue(sezione);
    // Module 0 puts the key ahead of module 1, so a walk begun with Requery starts at the
    // section's first element. RiportaQuadro sets 1 instead, to read that one record.
    r->Field("QUNUQUA").SetValue(0);
    return r;
}

// The end condition of the walks: they stop at the first record of another declarant or section,
// or when a read fails. cf has to be trimmed already, since the field is trimmed before the
// comparison.
bool DelDichiarante(Record& r, const std::string& cf, const char* sezione) {
    return r.State() == records::StatoFatto && r.Field("QQTR").Testo() == "A" && Rifila(r.Field("QQCOFI").Testo()) == cf &&
           r.Field("QRTRSEZ").Testo() == sezione;
}

// Reads by key, on handle h, the record whose key the 2048 characters give; blanks when missing.
std::string LeggiParte(int h, const std::string& chiave) {
    Record parte;
    parte.setEventi(false);
    parte.fdArchivio(h);
    parte.setBuffer(chiave);
    // Any nonzero result counts as missing. The blanks keep the full length, so the joined buffer
    // still has each part at its offset.
    if (parte.Leggi(false) != 0) return std::string(Parte, ' ');
    return Pezzo(parte.buffer(), 0);
}

// The previous element's whole buffer: its record and its linked records of sections "2", "6".
std::string BufferPrecedente(Pds& pds, Record& elemento, int h2) {
    // The linked keys are worked out on a scratch record, because elemento is the cursor of the
    // running walk and must not change.
    auto chiavi = pds.Record(LayoutSezione1RU);
    chiavi->setEventi(false);
    chiavi->setBuffer(elemento.buffer());
    sbImpostaChiaviCollegateRU(*chiavi);
    const std::string& k = chiavi->buffer();
    return Pezzo(elemento.buffer(), 0) + LeggiParte(h2, Pezzo(k, Parte)) + LeggiParte(h2, Pezzo(k, 2 * Parte));
}

// Whether the declarant's first element of the code in the year-named archive bears a mark.
bool MarcatoNellAnnoPrecedente(Pds& pds, int h, const std::string& cf, const std::string& codice) {
    // The year-named archive is optional; without it no mark is found. The first element with the
    // code settles the answer, and later ones are not looked at.
    if (h < 0) return false;
    auto r = Cursore(pds, LayoutSezione1RU, h, cf, "1");
    for (r->Requery(); DelDichiarante(*r, cf, "1"); r->MoveNext())
        if (Rifila(r->Field("RU1CODCRED").Testo()) == codice) return !r->Field("RU1RIPCONT").IsEmpty();
    return false;
}

// The instalment quotas of slot i of the previous element moved one year forward into slot t.
void SpostaRate(Record& p, Record& e, const std::string& codice, int i, int t) {
    // Row q moves to row q - 1, and last year's row 1 drops out. For some slots the rows from 3 up
    // move by two, so row 5 lands in row 3. For 2L and 3L the target slots are then 2 and 5, the
    // ones whose row 3 sbCalcolaRateSezione1RU starts in column 2.
    const std::string si = std::to_string(i), st = std::to_string(t);
    const bool doppi = codice == "3L" || codice == "2L";
    for (int q = 2; q <= 5; ++q) {
        if (codice == "L3") Copia(p, "RU1UNICAQUOT" + std::to_string(q) + "_" + si, e,
                                  "RU1UNICAQUOT" + std::to_string(q - 1) + "_" + st);
        const bool salto = q > 2 && ((doppi && (i == 2 || i == 4)) || (codice == "L3" && (i == 3 || i == 4)));
        const int f = salto ? q - 2 : q - 1;
        Copia(p, "RU1CSRAT" + std::to_string(q) + "_" + si, e, "RU1CSRAT" + std::to_string(f) + "_" + st);
        const int g = (q > 2 && doppi && (i == 2 || i == 4)) ? q - 2 : q - 1;
        // Row q stops at column 5 - q. Column 6 - q was last year's current period and, one row
        // lower, has become the previous period, whose used part sbCalcolaRateSezione1RU works out
        // again from the uses.
        for (int k = 1; k <= 5 - q; ++k)
            Copia(p, "RU1CCRAT" + std::to_string(q) + std::to_string(k) + "_" + si, e,
                  "RU1CCRAT" + std::to_string(g) + std::to_string(k) + "_" + st);
    }
}

// A slot counts when it has a closing residual or, for a credit with a plan, an amount in rows 2
// to 5. Row 1 is not asked, since it has no row to move to.
bool SlotRiportato(Record& p, const cCodiceCredito& k, int i, int n) {
    const std::string r = "RU1RESSUCC" + Suffisso(i, n);
    if (Esiste(p, r) && !p.Field(r).IsEmpty()) return true;
    if (k.nAnnoInizioRateizzazione <= 0) return false;
    for (int q = 2; q <= 5; ++q) {
        const std::string c = "RU1CSRAT" + std::to_string(q) + "_" + std::to_string(i);
        if (Esiste(p, c) && !p.Field(c).IsEmpty()) return true;
    }
    return false;
}

// Shared by the steps of one run. The references and handles are borrowed from
// fnRiportoAnnoPrecedenteRU, whose local files own the previous archives, so it must not outlive
// that call. A handle of -1 means not open, and s1 may be null.
struct Contesto {
    Pds& pds;
    Dichiarazione* d;
    Record& quadro;
    std::string cf{};
    long ditta = 0;
    int h1 = -1, h2 = -1, hAnno = -1;
    std::string chiaveS1{};
    DescrittoreQuadro* s1 = nullptr;
};

void RiportaElemento(Contesto& c, Record& precedente) {
    const std::string codice = Rifila(precedente.Field("RU1CODCRED").Testo());
    auto k = fnRigaCatalogoRU(codice);
    // Codes the catalogue lacks, or does not mark as coming from the previous return, are skipped
    // without a message.
    if (!k || k->nfPrecedenteDich != 1) return;
    auto p = c.pds.Record(LayoutSezione1RU);
    p->setEventi(false);
    p->setBuffer(BufferPrecedente(c.pds, precedente, c.h2));
    const int n = SlotRiportati(*k);
    std::shared_ptr<Record> e;
    std::string prima;
    bool riportato = false;
    for (int i = 1; i <= n; ++i) {
        if (!SlotRiportato(*p, *k, i, n)) continue;
        // The current element is fetched or built at the first slot that has something to carry.
        // An element with nothing to carry therefore creates no record.
        if (!e) {
            e = c.pds.Record(LayoutSezione1RU);
            e->setEventi(false);
            e->fdArchivio(c.pds.Handle(ArchivioScritturaRU));
            std::string trovato;
            // An element of this code already in the current return is updated in place; a new one
            // is built only when the search finds none.
            if (fnCercaCodiceSezione1RU(c.quadro, codice, c.pds, trovato, c.s1 ? c.s1->Vista() : std::string(),
                                        false)) {
                trovato = Pezzo(trovato, 0);
                // Blanks for the two linked parts, so that nothing from the search buffer remains
                // in them when the linked records are handled.
                trovato.resize(3 * Parte, ' ');
                e->setBuffer(trovato);
                sbRecordCollegatiRU(*e, c.pds, 0);
            } else {
                // Without the section's quadro there is no module number to give: nothing is
                // written rather than a stored element overwritten.
                if (!c.s1) return;
                e->Clear();
                e->Field("QQTR").SetValue("A");
                e->Field("QQCOFI").SetValue(c.cf);
                e->Field("QRTRSEZ").SetValue("1");
                // The declarant and section fields are set before this call, which receives the
                // record, and the linked keys are derived after it, from the completed key.
                e->Field("QUNUQUA").SetValue(fnProssimoModuloRU(*e, c.pds, *c.s1));
                e->Field("QRCODIC").SetValue(c.ditta);
                e->Field("RUCALMAN").SetRawValue(c.quadro.Field("RUCALMAN").RawValue());
                sbImpostaChiaviCollegateRU(*e);
                sbInizializzaElementoRU(*e, k.get(), c.d);
            }
            // The image before the carried values go in; fnScriviElementoRU receives it beside the
            // updated record.
            prima = e->buffer();
        }
        riportato = true;
        const int t = SlotDestinazione(codice, i);
        // For 3L, slot 3 copies RU1RESSUCCP3 into RU1RESPRECP4.
        Copia(*p, "RU1RESSUCC" + Suffisso(i, n), *e, "RU1RESPREC" + Suffisso(t, n));
        Copia(*p, "RU1BENNINT", *e, "RU1BENNINT");
        if (k->nAnnoInizioRateizzazione > 0) SpostaRate(*p, *e, codice, i, t);
    }
    if (!riportato) return;
    // Either source is enough for the mark: the element in the fixed archive, or the one of the
    // same code in the year-named archive.
    if (!p->Field("RU1RIPCONT").IsEmpty() || MarcatoNellAnnoPrecedente(c.pds, c.hAnno, c.cf, codice))
        e->Field("RU1RIPCONT").SetValue("Y");
    // The recalculation comes after the last copied field and before the write, so the stored
    // totals reflect the carried amounts.
    fnDopoCaseRU(*e, &c.pds, 0, "", k.get(), c.d, nullptr);
    const bool allinea = c.quadro.Field("RURIPTELEM").IsEmpty();
    fnScriviElementoRU(*e, c.pds, *k, prima, c.d, c.chiaveS1, allinea);
}

void RiportaQuadro(Contesto& c) {
    auto p = Cursore(c.pds, 1, c.h1, c.cf, "3");
    p->Field("QUNUQUA").SetValue(1);
    // No quadro for this declarant last year means nothing to carry, and the current fields stay
    // as they are.
    if (p->Leggi(false) != 0) return;
    auto chiavi = c.pds.Record(1);
    chiavi->setEventi(false);
    chiavi->setBuffer(p->buffer());
    const std::string b = Pezzo(p->buffer(), 0) + LeggiParte(c.h1, Pezzo(chiavi->buffer(), Parte)) +
                          LeggiParte(c.h1, Pezzo(chiavi->buffer(), 2 * Parte));
    p->setBuffer(b);
    // A closing residual feeds an opening one, and the column numbers need not match: column 2 of
    // RU2 goes to column 1.
    Copia(*p, "RU2RESSUCC2", c.quadro, "RU2RESPREC1");
    Copia(*p, "RU3RESSUCC1", c.quadro, "RU3RESPREC1");
    Copia(*p, "RU3RESSUCC2", c.quadro, "RU3RESPREC2");
    // The catalogue row gives the number of RU5 pairs; without it they are not carried.
    if (auto k = fnRigaCatalogoRU("99"))
        for (int i = 1; i <= k->nCodiceTributo; ++i)
            Copia(*p, "RU5RESSUCCP" + std::to_string(i), c.quadro, "RU5RESPRECP" + std::to_string(i));
}

// The current archive already holds an excess row of that year, code and amount.
bool EccedenzaPresente(Contesto& c, Record& nuova) {
    // Year, code and amount together identify a row. The amount is compared as stored characters,
    // so the new row must already hold its final value.
    auto r = fnRecordSezioneRU(c.pds, LayoutRighe3RU, ArchivioRicercaRU, c.quadro, "E");
    for (r->Requery(); fnInSezioneRU(*r, c.quadro, "E"); r->MoveNext())
        if (r->Field("RU3ANNOECC").Intero() == nuova.Field("RU3ANNOECC").Intero() &&
            Rifila(r->Field("RU3CODCRED").Testo()) == Rifila(nuova.Field("RU3CODCRED").Testo()) &&
            r->Field("RU3IMPRICEVUTO").RawValue() == nuova.Field("RU3IMPRICEVUTO").RawValue())
            return true;
    return false;
}

void RiportaEccedenze(Contesto& c) {
    const std::string k = c.chiaveS1.substr(0, c.chiaveS1.size() - 1) + "5";
    DescrittoreQuadro* s5 = c.d->TrovaQuadro(k);
    if (!s5) return;
    auto p = Cursore(c.pds, LayoutRighe3RU, c.h1, c.cf, "E");
    for (p->Requery(); DelDichiarante(*p, c.cf, "E"); p->MoveNext()) {
        auto r = c.pds.Record(LayoutRighe3RU);
        r->setEventi(false);
        r->fdArchivio(c.pds.Handle(ArchivioScritturaRU));
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetRawValue(p->Field("QQCOFI").RawValue());
        r->Field("QRCODIC").SetValue(c.ditta);
        r->Field("QRTRSEZ").SetValue("E");
        for (const char* f : {"RU3IMPRICEVUTO", "RU3CREDUTIL", "RU3CREDRES", "RU3ANNORIF", "RU3CODCRED", "RU3ANNOECC",
                              "RU3CODTRIBUTO"})
            Copia(*p, f, *r, f);
        if (auto kc = fnRigaCatalogoRU(Rifila(r->Field("RU3CODCRED").Testo())))
            r->Field("RU3DESCSEZ").SetValue(kc->sDescrizioneCredito);
        // A row of the year just before the reference year opens with its full amount as residual.
        // An older row starts again from what was left: 1000 received, 300 used and 700 left
        // become 700 received, 0 used and 700 left.
        if (r->Field("RU3ANNOECC").Intero() == nAnnoRiferimentoRU - 1) {
            r->Field("RU3CREDRES").SetRawValue(r->Field("RU3IMPRICEVUTO").RawValue());
        } else {
            r->Field("RU3IMPRICEVUTO").SetRawValue(r->Field("RU3CREDRES").RawValue());
            r->Field("RU3CREDUTIL").SetValue(0.0);
        }
        // Comes after the adjustment above because the stored row holds the adjusted amount;
        // comparing the original 1000 with a stored 700 would add the row again on a second run.
        if (EccedenzaPresente(c, *r)) continue;
        r->Field("QUNUQUA").SetValue(fnProssimoModuloRU(*r, c.pds, *s5));
        // The first failed write ends the step with a message. Rows saved before it stay in the
        // archive.
        if (r->Save(1) != 0) {
            sbMostraErroreScritturaRU(r->Iserrno());
            return;
        }
    }
}

}  // namespace

// The folder ends with the two digits of the previous return year: 2022 would give
// "/usr/red522/qs". An unknown model gives an empty path.
std::string fnArchivioPrecedenteFissoRU(short m) {
    const std::string yy = SiglaPrecedente();
    switch (m) {
        case ModelloPF: return std::string(rilascio::CartellaPrecedente740) + "/qu";
        case ModelloSP: return "/usr/red5" + yy + "/qs";
        case ModelloSC:
        case ModelloSCE: return "/usr/red6" + yy + "/qr";
        default: return "";
    }
}

// Differs from the fixed path for ModelloPF alone. This archive is consulted just for the
// RU1RIPCONT mark.
std::string fnArchivioPrecedenteAnnoRU(short m) {
    const std::string yy = SiglaPrecedente();
    switch (m) {
        case ModelloPF: return "/usr/diz4" + yy + "/qu";
        case ModelloSP: return "/usr/red5" + yy + "/qs";
        case ModelloSC:
        case ModelloSCE: return "/usr/red6" + yy + "/qr";
        default: return "";
    }
}

// False means the run could not start: no return, a model out of range, or the previous or current
// archive not open. Once started it returns true, even if nothing was found to carry or a row
// could not be written.
bool fnRiportoAnnoPrecedenteRU(Record& oQuadro, Pds& oPds, Dichiarazione* d, short nModello) {
    if (!d || nModello < ModelloPF || nModello > ModelloSCE) return false;
    FileIsam fisso1, fisso2, anno;
    sbApriArchivioAdeguato(&fisso1, fnArchivioPrecedenteFissoRU(nModello), 1, 1, 0);
    // The same archive opened a second time, so that linked records can be read without disturbing
    // the position of the walk on the first handle.
    sbApriArchivioAdeguato(&fisso2, fnArchivioPrecedenteFissoRU(nModello), 1, 1, 0);
    sbApriArchivioAdeguato(&anno, fnArchivioPrecedenteAnnoRU(nModello), 1, 1, 0);
    const int corrente = oPds.Handle(ArchivioScritturaRU);
    if (fisso1.Handle() < 0 || corrente < 0) return false;
    Contesto c{oPds, d, oQuadro};
    c.cf = Rifila(d->Dichiarante().CodiceFiscale());
    c.ditta = d->Dichiarante().CodiceAzienda();
    c.h1 = fisso1.Handle();
    // Falls back to the walk's handle when the second opening failed.
    c.h2 = fisso2.Handle() >= 0 ? fisso2.Handle() : fisso1.Handle();
    c.hAnno = anno.Handle();
    c.chiaveS1 = fnChiaveQuadroSezione1RU(d);
    // May be null. Elements already present are then still updated, but new ones are not created.
    c.s1 = d->TrovaQuadro(c.chiaveS1);
    {
        auto p = Cursore(oPds, LayoutSezione1RU, c.h1, c.cf, "1");
        // The walk reads the previous archive on its own record; each element is written before
        // the next is read.
        for (p->Requery(); DelDichiarante(*p, c.cf, "1"); p->MoveNext()) RiportaElemento(c, *p);
    }
    RiportaQuadro(c);
    // Recalculates the quadro once its opening residuals are in place.
    fnDopoCaseRU(oQuadro, &oPds, 0, "", nullptr, d, nullptr);
    RiportaEccedenze(c);
    return true;
}
