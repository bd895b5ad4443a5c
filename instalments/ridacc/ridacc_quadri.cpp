// The gathering of one tax's figures from the quadri archives of the open return.
#include <string>
#include <vector>

#include "records/records.h"
#include "ret/dichiarazione.h"
#include "ridacc.h"
#include "ridacc_tabelle.h"

namespace ridacc {

namespace {

// The row of the source table for tax n of the return, or nullptr when the model or the tax has
// none. For the Ires of the 760 it also sets RIDCN3, before any archive is opened.
const RigaQuadri* ScegliRiga(int n, Record& r, Dichiarazione* d, Modello modello) {
    const std::string& imposta = m_sImposte.at(static_cast<size_t>(n));
    if (modello == Modello::SC760 && imposta == "Ires") {
        if (fnConsolidante(d)) {
            r.Field("RIDCN3").SetValue("X");
            return TrovaRiga(11);
        }
        r.Field("RIDCN3").SetValue("");
        DescrittoreQuadro* act = d->TrovaQuadro("760_ACT");
        return TrovaRiga(act && act->Stato().Compilato() ? 13 : 12);
    }
    if (modello == Modello::SC760B && imposta == "IRAP") return TrovaRiga(fnNaturaGiuridica15o55() ? 21 : 22);
    for (const auto& riga : TabellaQuadri())
        if (riga.modello == modello && riga.imposta == imposta) return &riga;
    return nullptr;
}

// A record of a quadro archive keyed by kind, tax code, section and element numbers, laid out in
// code on a 2048-byte buffer.
void PreparaChiave(Record& q, const ChiaveArchivio& k, char tipo, const std::string& cf, char sezione,
                   bool unito) {
    q.setBuffer(std::string(LunghezzaQuadro, ' '));
    Fields& f = q.Fields();
    f.Add("TR", 0, 0, 1, 1, 0);
    f.Add("CF", 0, 1, 16, 16, 0);
    f.Add("TRSEZ", 0, k.offsetSezione, 1, 1, 0);
    if (k.offsetNumElem >= 0) f.Add("NUMELEM", 1, k.offsetNumElem, 2, 4, 0);
    if (k.offsetNumElemPr >= 0) f.Add("NUMELEMPR", 1, k.offsetNumElemPr, 2, 4, 0);
    if (unito) f.Add("EXTLEN", 0, LunghezzaQuadro, 1, 1, 0);
    q.Clear();
    q.Field("TR").SetValue(tipo);
    q.Field("CF").SetValue(cf);
    q.Field("TRSEZ").SetValue(sezione);
    if (k.offsetNumElem >= 0) q.Field("NUMELEM").SetValue(k.numElem);
    if (k.offsetNumElemPr >= 0) q.Field("NUMELEMPR").SetValue(k.numElemPr);
}

// The amount at `offset` of the record's buffer, defined as the field `nome`. An offset whose
// amount does not lie inside the buffer (the second record of a joined source is missing) counts
// 0: nothing is read past the buffer.
double Importo(Record& q, const std::string& nome, int offset, Modello m) {
    const int dimensione = DimensioneImporto(m);
    if (offset < 0 || static_cast<size_t>(offset + dimensione) > q.buffer().size()) return 0;
    ::Field* f = q.Fields().Trova(nome);
    if (!f) f = &q.Fields().Add(nome, 5, offset, dimensione, CifreImporto(m), 2);
    return f->Numero();
}

double Somma(Record& q, const char* lista, const std::vector<int>& offset, Modello m) {
    double s = 0;
    for (size_t i = 0; i < offset.size(); ++i) s += Importo(q, lista + std::to_string(i), offset[i], m);
    return s;
}

// Row 1: the base of section "A" of the same archive, when that record exists.
bool BaseSezioneA(FileIsam& file, const std::string& cf, int offset, Modello m, double& base) {
    Record a;
    PreparaChiave(a, ChiaveDi("\\usr\\diz4\\qn"), 'A', cf, SezioneBaseIrpef, false);
    a.Attach(file);
    if (a.Leggi(false) != 0) return false;
    base = Importo(a, "IMP0", offset, m);
    return true;
}

// 5. The fields of tax n from the main record.
void RiempiCampi(int n, Record& r, Record& q, const RigaQuadri& riga, Modello m, FileIsam& file,
                 const std::string& cf) {
    const ImportiRiga& I = riga.importi;
    double imponibile = 0;
    for (size_t i = 0; i < I.IMP.size(); ++i) {
        double v = Importo(q, "IMP" + std::to_string(i), I.IMP[i], m);
        if (i == 0 && riga.riga == RigaIrpef) BaseSezioneA(file, cf, I.IMP[0], m, v);
        imponibile += v;
    }
    imponibile -= Somma(q, "IMPNEG", I.IMPNEG, m);
    if (riga.riga == RigaCedolare) imponibile *= QuotaBaseCedolare;
    r.Field(NomeCampo("RIDIMPONIB", n)).SetValue(imponibile);
    r.Field(NomeCampo("RID1RATAACC", n)).SetValue(Somma(q, "1RATA", I.RATA1, m));
    r.Field(NomeCampo("RIDCOM1RATA", n)).SetValue(Somma(q, "COMP1RATA", I.COMP1RATA, m));
    r.Field(NomeCampo("RID2RATAACCL", n)).SetValue(Somma(q, "COMP2RATA", I.COMP2RATA, m));
    if (RigaIres(riga) && I.COMP2RATA.size() > 1)
        r.Field("RID2RATAACCLRK").SetValue(Importo(q, "COMP2RATA1", I.COMP2RATA[1], m));
    r.Field(NomeCampo("RIDCREORI", n))
        .SetValue(Somma(q, "CREORI", I.CREORI, m) - Somma(q, "CREORINEG", I.CREORINEG, m));
    r.Field(NomeCampo("RIDNOF24", n))
        .SetValue(Somma(q, "CRNUTIL", I.CRNUTIL, m) - Somma(q, "CRNUTILNEG", I.CRNUTILNEG, m));
    r.Field(NomeCampo("RIDPRESF24", n)).SetValue(Somma(q, "CREDF24", I.CREDF24, m));
}

// 2-5. The quadro record (joined with its second record where the row says so) and its figures;
// False when the archive does not open or the main record is missing.
bool LeggiQuadro(int n, Record& r, const RigaQuadri& riga, Modello m, const std::string& cf) {
    FileIsam file;
    if (!file.Open(riga.archivio, 1, 1) || file.Handle() < 0) return false;
    Record q;
    const bool unito = RigaUnita(riga);
    PreparaChiave(q, ChiaveDi(riga.archivio), 'A', cf, riga.sezione, unito);
    q.Attach(file);
    if (q.Leggi(false) != 0) {
        file.Close();
        return false;
    }
    if (unito) {
        Record s;
        PreparaChiave(s, ChiaveSecondaDi(riga.archivio), 'A', cf, riga.sezioneSeconda, false);
        s.Attach(file);
        if (s.Leggi(false) == 0)
            q.setBuffer(q.buffer().substr(0, LunghezzaQuadro) + s.buffer().substr(0, LunghezzaQuadro));
        else
            q.setBuffer(q.buffer().substr(0, LunghezzaQuadro));
    }
    RiempiCampi(n, r, q, riga, m, file, cf);
    file.Close();
    return true;
}

// 6. The consolidation credit, added to the credit not usable in F24 and the credit in F24.
void CreditoConsolidato(int n, Record& r, const std::string& cf) {
    FileIsam file;
    if (!file.Open(ArchivioCreditoConsolidato, 1, 1) || file.Handle() < 0) return;
    Record c;
    PreparaChiave(c, {.offsetSezione = 17, .offsetNumElem = 18, .numElem = NumElemCreditoConsolidato}, 'A', cf,
                  SezioneCreditoConsolidato, false);
    c.Attach(file);
    if (c.Leggi(false) == 0) {
        ::Field& nof24 = r.Field(NomeCampo("RIDNOF24", n));
        ::Field& presf24 = r.Field(NomeCampo("RIDPRESF24", n));
        nof24.SetValue(nof24.Numero() + Importo(c, "CRNUTIL", OffsetCreditoConsolidatoCrnutil, Modello::SC760));
        presf24.SetValue(presf24.Numero() + Importo(c, "CREDF24", OffsetCreditoConsolidatoCredf24, Modello::SC760));
    }
    file.Close();
}

// 7. The second instalment of the model's VE archive.
void SecondaRataVE(int n, Record& r, const RigaQuadri& riga, Modello m, const std::string& cf) {
    const ArchivioVE* ve = ArchivioVEDi(m);
    if (!ve) return;
    FileIsam file;
    if (!file.Open(ve->archivio, 1, 1) || file.Handle() < 0) return;
    Record v;
    v.setBuffer(std::string(LunghezzaQuadro, ' '));
    v.Fields().Add("TR", 0, 0, 1, 1, 0);
    v.Fields().Add("CF", 0, 1, 16, 16, 0);
    v.Clear();
    v.Field("TR").SetValue(ve->tipo);
    v.Field("CF").SetValue(cf);
    v.Attach(file);
    if (v.Leggi(false) == 0) r.Field(NomeCampo("RID2RATAVE2", n)).SetValue(Importo(v, "VE2", riga.offsetVE2, m));
    file.Close();
}

}  // namespace

bool fnNaturaGiuridica15o55() { return m_nCodiceSoggetto == 15 || m_nCodiceSoggetto == 55; }

void sbCaricaImportiQuadri(int n, Record& r, Dichiarazione* d) {
    if (!d || n < 1 || n > NumeroImposte) return;
    const std::int16_t k = IndiceModello(d);
    if (k < 0 || k > 3) return;
    const auto modello = static_cast<Modello>(k);
    // 1. The row.
    const RigaQuadri* riga = ScegliRiga(n, r, d, modello);
    if (!riga) return;
    const std::string cf = d->Dichiarante().CodiceFiscale();
    // Row 11 adds the consolidation credit to what the main record gives; without the main record
    // the two fields would grow at every call, so they start from 0 then.
    if (!LeggiQuadro(n, r, *riga, modello, cf) && riga->riga == 11) {
        r.Field(NomeCampo("RIDNOF24", n)).SetValue(0.0);
        r.Field(NomeCampo("RIDPRESF24", n)).SetValue(0.0);
    }
    if (riga->riga == 11) CreditoConsolidato(n, r, cf);
    SecondaRataVE(n, r, *riga, modello, cf);
}

}  // namespace ridacc
