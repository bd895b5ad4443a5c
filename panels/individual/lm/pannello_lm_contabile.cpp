// The accounting side of the LM main panel: the amounts record handed to the bus, the link
// state of the fields that accounting rows feed, the regime and the business or self-employed
// flags that the rows give, and the carry-over button.
#include <QPushButton>

#include <cstdio>
#include <optional>

#include "tables/attivita/attivita.h"
#include "com/colbus.h"
#include "com/registro.h"
#include "outside/KelRd4Qcm02W32/kelrd4qcm02.h"
#include "panels/common/modimpcon.h"
#include "panels/individual/tr/forma_tr.h"
#include "panels/common/redditi.h"
#include "pannello_lm.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

const QString kRiporto = QString::fromUtf8("RiportoContabilità");

// "LM", the row in 4 digits, the column in 3, the module in 3.
std::string ChiaveRigo(int rigo, int colonna, int modulo) {
    // The result has 12 characters plus the terminator: row 22, column 1, module 2 gives
    // "LM0022001002". Lookups compare the whole key, so the zero padding has to match that of the
    // bus rows.
    char t[16];
    std::snprintf(t, sizeof t, "LM%04d%03d%03d", rigo, colonna, modulo);
    return t;
}

// Gives the first row with the key, or null. The pointer refers into the caller's vector, so that
// vector must be a named one that outlives the use, not a temporary.
const RigoContabile* Rigo(const std::vector<RigoContabile>& righi, const std::string& chiave) {
    for (const auto& r : righi)
        if (r.Key == chiave) return &r;
    return nullptr;
}

// Accepts null, so the result of Rigo can be passed straight in. A negative amount counts as
// present, since just zero is excluded.
bool ConImporto(const RigoContabile* r) { return r && r->TipoCampo == 1 && r->importo != 0; }

const char* const kSezione1Regime2[] = {"QCMCONPREV1", "QCMCOMNEG2", "QCMCOMNEG1", "QCMRMFINAP", "QCMCOMPOS2"};

}  // namespace

// Builds the layout by hand. A field name is row, column and module in two digits each, so
// "220301" is row 22, column 3, module 1; sbCompilaModuloAttivitaLM composes the same names to
// read the amounts back.
void ucRd4qlm01::sbCreaRecordImportiLM() {
    m_oRecordImporti = std::make_shared<Record>();
    ::Fields& f = m_oRecordImporti->Fields();
    for (int r = 22; r <= 27; ++r) {
        // A row takes 54 bytes: 6 + 7 + 7 + 7 = 27 for module 1 and the same again for module 2.
        // Row 23 therefore starts at 54, and row 27 runs from 270 to 323.
        const int base = 54 * (r - 22);
        const std::string p = std::to_string(r);
        f.Add(p + "0101", 0, base + 0, 6, 6, 0);
        f.Add(p + "0201", 5, base + 6, 7, 12, 2);
        f.Add(p + "0301", 5, base + 13, 7, 12, 2);
        f.Add(p + "0401", 5, base + 20, 7, 12, 2);
        f.Add(p + "0102", 0, base + 27, 6, 6, 0);
        f.Add(p + "0202", 5, base + 33, 7, 12, 2);
        f.Add(p + "0302", 5, base + 40, 7, 12, 2);
        f.Add(p + "0402", 5, base + 47, 7, 12, 2);
    }
    // The position in this list fixes the offset of a field, and the loop bound repeats the length
    // of the list, so both must be kept in step when a name is added.
    const char* const importi[] = {"332001", "332002", "332201", "332202", "332301", "332302", "332701",
                                   "332702", "332801", "332802", "332401", "332402", "350101", "350102"};
    // 324 is the first byte after the six rows (6 * 54). The last name, at index 13, starts at 324
    // + 91 = 415 and ends the record at 422 bytes.
    for (int n = 0; n < 14; ++n) f.Add(importi[n], 5, 324 + 7 * n, 7, 12, 2);
    m_oRecordImporti->Clear();
}

// Gives the controls one of three link states: "1" for a row with an amount, "2" for a zero amount
// or for rows that come from no elaboration, "0" for no link. The regime is read from the record,
// so QCMREGIME must be up to date before the call.
void ucRd4qlm01::ImpostatoStatoCollegamento(const std::vector<RigoContabile>& righi, bool trovato) {
    if (!m_oRecord) return;
    const std::string regime = m_oRecord->Field("QCMREGIME").Testo();
    // Fields of the section that the regime leaves out are forced to "0" even when a row feeds
    // them. Regime "2" compares whole names, while regime "1" also matches a part of the name;
    // other regimes exclude nothing.
    auto escluso = [&](const std::string& macro) {
        const std::string m = Maiuscolo(macro);
        if (regime == "2")
            for (const char* c : kSezione1Regime2)
                if (m == c) return true;
        if (regime == "1") return m == "QCMCONPREV1F" || m == "QCMNUOVAATT" || m.find("QCMCOMPPOS") != std::string::npos;
        return false;
    };
    for (KelControlloBase* c : controlli_) {
        auto* in = dynamic_cast<suite::ui::KelInput*>(c);
        // Display controls are left out even when they also pass as KelInput.
        if (!in || dynamic_cast<KelDisplay*>(c)) continue;
        for (const RigoContabile& r : righi) {
            // The state is cleared before the comparison, so an input that no row matches ends at
            // "0". With an empty row list the loop does not run and the inputs keep the state they
            // had.
            in->setKelAzioni(QStringLiteral("*") + kRiporto + QStringLiteral("*0"));
            if (Maiuscolo(r.MacroF) != Maiuscolo(in->KelMacro())) continue;
            // With an elaboration, a matching row whose TipoCampo is not 1 leaves the state at
            // "0". The first matching row decides, because the loop stops there.
            QString stato = QStringLiteral("0");
            if (!trovato) stato = QStringLiteral("2");
            else if (r.TipoCampo == 1) stato = r.importo != 0 ? QStringLiteral("1") : QStringLiteral("2");
            if (escluso(in->KelMacro())) stato = QStringLiteral("0");
            in->setKelAzioni(QStringLiteral("*") + kRiporto + QStringLiteral("*") + stato);
            break;
        }
    }
    // The grid is walked by row rather than by cell, so when several rows name the same cell the
    // later one prevails, unlike the inputs above. Rows whose field is not in the grid are
    // skipped.
    for (const RigoContabile& r : righi) {
        KelCellaGriglia* cella = griglia_->Field(r.MacroF);
        if (!cella) continue;
        if (regime == "2") {
            if (!trovato) cella->setKelControlProperty(kRiporto, QStringLiteral("2"));
            else if (r.TipoCampo == 1) cella->setKelControlProperty(kRiporto, r.importo != 0 ? QStringLiteral("1") : QStringLiteral("2"));
        } else {
            // Grid cells carry a link under regime "2" alone; with any other value, an empty
            // regime included, they are reset.
            cella->setKelControlProperty(kRiporto, QStringLiteral("0"));
        }
    }
    griglia_->KelRefresh();
}

int ucRd4qlm01::fnRegimeDaContabilitaLM(const std::vector<RigoContabile>& righi) {
    bool sezione1 = false, sezione2 = false;
    // Row 2 counts on its amount alone, whatever its TipoCampo, whereas the other rows go through
    // ConImporto.
    if (const RigoContabile* r = Rigo(righi, "LM0002000000"); r && r->importo != 0) sezione1 = true;
    sezione1 = sezione1 || ConImporto(Rigo(righi, ChiaveRigo(3, 0, 0))) || ConImporto(Rigo(righi, ChiaveRigo(7, 1, 0)));
    for (int c = 0; c <= 4; ++c) sezione1 = sezione1 || ConImporto(Rigo(righi, ChiaveRigo(5, c, 0)));
    for (int m = 1; m <= 2; ++m) {
        for (int rigo = 22; rigo <= 27; ++rigo)
            for (int c = 1; c <= 3; ++c) sezione2 = sezione2 || ConImporto(Rigo(righi, ChiaveRigo(rigo, c, m)));
        sezione2 = sezione2 || ConImporto(Rigo(righi, ChiaveRigo(35, 1, m)));
    }
    return (sezione1 ? 1 : 0) + (sezione2 ? 2 : 0);
}

// First lists the row keys that belong to the record, then takes the module bits from the matching
// rows. QQTRSEZ and, for section II, QCMNUOVAATT must already be set in the record, since they
// choose the keys.
void ucRd4qlm01::sbFlagTipoContabilitaLM(cColBus& bus, Record& r) {
    const std::string sezione = r.Field("QQTRSEZ").Testo();
    std::vector<std::string> chiavi;
    if (sezione == "1") {
        chiavi = {"LM0002000000", "LM0003000000", "LM0005000000", "LM0005001000",
                  "LM0005002000", "LM0005003000", "LM0005004000", "LM0007001000"};
    } else {
        // An empty QCMNUOVAATT stands for accounting module 1, a filled one for module 2, as in
        // sbCompilaModuloAttivitaLM.
        const int modulo = r.Field("QCMNUOVAATT").IsEmpty() ? 1 : 2;
        for (int rigo = 22; rigo <= 27; ++rigo)
            for (int c = 1; c <= 3; ++c) chiavi.push_back(ChiaveRigo(rigo, c, modulo));
    }
    int bits = 0;
    for (const RigoContabile& rg : bus.Quadri(bus.KeyQuadro).Righi) {
        bool delRecord = false;
        for (const auto& k : chiavi) delRecord = delRecord || rg.Key == k;
        // Rows without bit 2 or bit 8 are ignored. The bits are replaced and not merged, so the
        // last qualifying row decides; with none they stay 0 and the flags are not touched.
        if (delRecord && rg.ModuliElaborati > 0 && (rg.ModuliElaborati & (8 | 2))) bits = rg.ModuliElaborati;
    }
    sbImpostaFlagImpresaAutonomoLM(bus, bits, r);
}

void ucRd4qlm01::sbImpostaFlagImpresaAutonomoLM(cColBus& bus, int bits, Record& r) {
    // Unless amounts are to be overwritten, a flag already present in the main record stops the
    // update.
    if (!bus.ElabUnico().SovrascriviImporti &&
        !(m_oRecord->Field("QCMFLAGIMP").IsEmpty() && m_oRecord->Field("QCMFLAGAUT").IsEmpty()))
        return;
    const std::string sezione = r.Field("QQTRSEZ").Testo();
    // Both names are null for a section other than "1" or "2", so testing one of them is enough.
    const char* imp = sezione == "1" ? "QCMFLAGIMP" : sezione == "2" ? "QCMFLAGIMP2" : nullptr;
    const char* aut = sezione == "1" ? "QCMFLAGAUT" : sezione == "2" ? "QCMFLAGAUT2" : nullptr;
    if (!imp) return;
    // Bit 2 is tested first: a value of 10, with both bits set, gives the business flag. Setting
    // one flag blanks the other, so the two are not left ticked together.
    if (bits & 2) {
        r.Field(imp).SetValue("X");
        r.Field(aut).SetValue(" ");
    } else if (bits & 8) {
        r.Field(imp).SetValue(" ");
        r.Field(aut).SetValue("X");
    }
}

// The pointer stays owned by the panel and may be null when no bus exists. It should not be kept
// across a load or a carry-over, which can change the bus in force.
cColBus* ucRd4qlm01::fnBusContabileLM() const {
    return m_bBusCM && m_oBusContabileCM ? m_oBusContabileCM.get() : m_oBusContabile.get();
}

void ucRd4qlm01::sbDettaglioContabile(const std::string& campo) {
    cColBus* bus = fnBusContabileLM();
    if (!cmdContab_->isEnabled() || !bus) return;
    bus->ShowDettaglioElaborazione(std::nullopt, campo);
}

namespace {

// A field of the general record as an integer or text; 0 or "" when the record lacks it.
long long InteroGenerale(Dichiarazione* d, const char* campo) {
    std::shared_ptr<Record> g = d ? d->RecordGenerale() : nullptr;
    ::Field* f = g ? g->Fields().Trova(campo) : nullptr;
    return f ? f->Intero() : 0;
}
std::string TestoGenerale(Dichiarazione* d, const char* campo) {
    std::shared_ptr<Record> g = d ? d->RecordGenerale() : nullptr;
    ::Field* f = g ? g->Fields().Trova(campo) : nullptr;
    return f ? f->Testo() : std::string();
}

}  // namespace

// Fills in what identifies the elaboration, so it must run before ElabUnico().Find.
void ucRd4qlm01::sbPreparaBus(cColBus& bus, bool bSimulazioneDaGenerale) {
    bus.Anno = fnAnnoRiferimento(Dichiarazione());
    bus.TipoModello = 64;
    bus.KeyQuadro = QuadroLM;
    bus.CodiceDichiarante = Dichiarazione()->Dichiarante().CodiceAzienda();
    // Outside simulation the month, the reference year and the tax period are left as the bus has
    // them.
    if (!m_bSimulazione) return;
    bus.SimulazioneImposte = true;
    // With false the caller must supply month and year itself, as sbAggiornaCollegamentoLM does
    // from the loaded record.
    if (bSimulazioneDaGenerale) {
        bus.Mese = static_cast<int>(InteroGenerale(Dichiarazione(), "D4SIM_MESE"));
        bus.ElabUnico().AnnoRiferimento = static_cast<int>(InteroGenerale(Dichiarazione(), "D4SIM_ANNO"));
    }
    bus.ElabUnico().PeriodoImpostaDal = TestoGenerale(Dichiarazione(), "D4DATDAL");
    bus.ElabUnico().PeriodoImpostaAl = TestoGenerale(Dichiarazione(), "D4DATAL");
}

// The after-load link of a record carried from accounting: a bus of its own for "740_CM", the
// link state of the fields from its elaboration (or from the model when there is none), the
// sub-panel told. Errors of the bus are passed over.
void ucRd4qlm01::sbAggiornaCollegamentoLM() {
    if (statoRecord_ != 1 || !cmdContab_->isEnabled() || !m_oBusContabile) return;
    // "B" is the mark sbRiportoContabileLM writes on a carry-over; a record without it has no link
    // to restore.
    if (m_oRecord->Field("QCMAGGCONTFLAG").Testo() != "B") return;
    try {
        m_oBusContabileCM = std::dynamic_pointer_cast<cColBus>(suite::CreaOggetto(suite::ProgIdColBus));
        if (!m_oBusContabileCM) return;
        sbPreparaBus(*m_oBusContabileCM, false);
        // The month stays unset outside simulation, so the lookup gets no month rather than month
        // 0.
        std::optional<int> mese;
        int anno = m_oBusContabile->Anno;
        if (m_bSimulazione) {
            // The loaded period is remembered here because sbVerificaPeriodoSimulazioneLM later
            // compares it with the period in the record being saved.
            m_nAnnoSimCaricato = static_cast<int>(m_oRecord->Field("QCMANNO_SIM").Intero());
            m_nMeseSimCaricato = static_cast<int>(m_oRecord->Field("QCMMESE_SIM").Intero());
            m_oBusContabileCM->Mese = m_nMeseSimCaricato;
            m_oBusContabileCM->ElabUnico().AnnoRiferimento = m_nAnnoSimCaricato;
            anno = m_nAnnoSimCaricato;
            mese = m_nMeseSimCaricato;
        }
        const bool trovato = m_oBusContabileCM->ElabUnico().Find(m_oBusContabile->TipoModello, m_oBusContabile->KeyQuadro, anno,
                                                                mese, m_oBusContabileCM->CodiceDichiarante);
        if (trovato) {
            // The elaboration is run before its rows are read for the link state.
            m_oBusContabileCM->ElabUnico().Elabora(2);
            ImpostatoStatoCollegamento(m_oBusContabileCM->Quadri(m_oBusContabileCM->KeyQuadro).Righi, true);
        } else {
            ImpostatoStatoCollegamento(
                m_oBusContabileCM->GetModello(m_oBusContabileCM->Anno, m_oBusContabileCM->TipoModello, m_oBusContabileCM->KeyQuadro)
                    .Righi,
                false);
        }
        mul_->Execute("Contabilita-SettaBusCol", true);
        // Set only once the link state has been applied and the sub-panel told; an exception
        // before this point leaves the flag as it was.
        m_bBusCM = true;
        std::string avviso;
        if (m_oBusContabile->ElabUnico().GetMessageVersioneTabella(false, avviso) && !avviso.empty())
            suite::MostraMessaggio(avviso, suite::Pulsanti::OK, suite::Icona::Informazione, gTitoloQuadro);
    } catch (...) {
        // the accounting link is the bus's: a failing step leaves the fields as they were
    }
}

int ucRd4qlm01::fnCodiceCoefficienteLM(double dPercentuale) {
    const double coefficienti[] = {40, 54, 62, 67, 78, 86};
    for (int i = 0; i < 6; ++i)
        if (dPercentuale == coefficienti[i]) return i + 1;
    return 0;
}

void ucRd4qlm01::sbModuliConImportiLM(bool& bModulo1, bool& bModulo2, cColBus& bus) {
    bModulo1 = bModulo2 = false;
    // Rigo returns pointers into this local copy, which lives until the end of the method.
    const std::vector<RigoContabile> righi = bus.Quadri(bus.KeyQuadro).Righi;
    for (int m = 1; m <= 2; ++m)
        for (int rigo = 22; rigo <= 27; ++rigo)
            for (int c = 1; c <= 3; ++c)
                if (ConImporto(Rigo(righi, ChiaveRigo(rigo, c, m)))) (m == 1 ? bModulo1 : bModulo2) = true;
}

// Copies the amounts of one accounting module into a section II record, has the library compute it
// and writes it. sbCreaRecordImportiLM must have run before, because the amounts record is used
// without a null test.
void ucRd4qlm01::sbCompilaModuloAttivitaLM(Record& modulo, cColBus& bus) {
    const std::string nuova = modulo.Field("QCMNUOVAATT").Testo();
    // "X" selects module 2 and an empty value module 1. Any other value gives 0, for which the
    // amounts record has no fields, so nothing is copied, though the record is still computed and
    // written.
    const int m = nuova == "X" ? 2 : nuova.empty() ? 1 : 0;
    Record& imp = *m_oRecordImporti;
    auto fonte = [&](int rigo, int colonna) -> ::Field* {
        char nome[8];
        // With row 22, column 3 and module 2 the name is "220302": six characters and the
        // terminator, within the eight available.
        std::snprintf(nome, sizeof nome, "%02d%02d%02d", rigo, colonna, m);
        return imp.Fields().Trova(nome);
    };
    const bool sovrascrivi = bus.ElabUnico().SovrascriviImporti;
    for (int i = 1; i <= 6; ++i) {
        // Activities 1 to 6 correspond to rows 22 to 27.
        const int r = 21 + i;
        const std::string d = std::to_string(i);
        auto copia = [&](int colonna, const std::string& campo, bool coefficiente) {
            ::Field* f = fonte(r, colonna);
            // An empty source does not blank the target, even when overwriting; without
            // overwriting, a target that already has a value is kept.
            if (!f || f->IsEmpty()) return;
            if (!sovrascrivi && !modulo.Field(campo).IsEmpty()) return;
            // The amounts record holds the percentage, the module its code: 78 is stored as "5",
            // and a percentage outside the list as "0".
            if (coefficiente) modulo.Field(campo).SetValue(std::to_string(fnCodiceCoefficienteLM(f->Numero())));
            else modulo.Field(campo).SetValue(f->Value());
        };
        copia(1, "QCMCOATT" + d, false);
        copia(2, "QCMCOEFFREDD" + d, true);
        copia(3, "QCMTOTCOMPPOS" + d, false);
        // Column 4, like row 35 below, is carried only when overwriting is on, so otherwise the
        // module keeps its own values.
        if (sovrascrivi) copia(4, "QCMDIRAUTCOR" + d, false);
    }
    if (sovrascrivi)
        if (::Field* f = fonte(35, 1); f && !f->IsEmpty()) modulo.Field("QCMCONPREV1F").SetValue(f->Value());
    modulo.Field("QCMSUSSIST").SetValue("X");
    modulo.Field("QCMASSENZA").SetValue("X");
    // The library works in place on a buffer of BufferLM bytes, so the record is padded with
    // blanks for the call and then cut back to its own length before it is stored again.
    std::string b = modulo.buffer();
    const std::size_t n = b.size();
    b.resize(BufferLM, ' ');
    kelrd4qcm02::WsbCalcolaQuadroCM_MUL(b.data(), BufferLM);
    modulo.setBuffer(b.substr(0, n));
    // A failed write is reported but not returned, so the scan in sbRiportaAttivitaLM goes on with
    // the next module.
    if (modulo.Save(1) != 0)
        suite::MostraMessaggio("SCRITTURA:" + std::to_string(modulo.Iserrno()), suite::Pulsanti::OK, suite::Icona::Nessuna,
                               gTitoloQuadro);
}

// Prepares an empty record in the caller's descriptor and leaves the writing to
// sbCompilaModuloAttivitaLM. The archive must therefore still be open.
void ucRd4qlm01::sbNuovoModuloAttivitaLM(Record& modulo, int m, cColBus& bus) {
    modulo.Clear();
    modulo.Field("QQTR").SetValue("A");
    // Tax code and QCMCODIC are copied raw, so their bytes equal those of the main record; the
    // scan in sbRiportaAttivitaLM compares the tax code in the same raw form.
    modulo.Field("QQCOFI").SetRawValue(m_oRecord->Field("QQCOFI").RawValue());
    modulo.Field("QCMCODIC").SetRawValue(m_oRecord->Field("QCMCODIC").RawValue());
    modulo.Field("QQTRSEZ").SetValue("2");
    modulo.Field("QCMSTAMSN").SetValue("N");
    modulo.Field("QCMDEFINI").SetValue("N");
    modulo.Field("QCMCALCMAN").SetValue("N");
    modulo.Field("QCMNUOVAATT").SetValue("");
    modulo.Field("QUNUQUA").SetValue(attivita::fnProssimoModuloLM(modulo, *m_oPds));
    // Must come before the two calls below, as both read QCMNUOVAATT to choose the accounting
    // module.
    if (m == 2) modulo.Field("QCMNUOVAATT").SetValue("X");
    sbFlagTipoContabilitaLM(bus, modulo);
    sbCompilaModuloAttivitaLM(modulo, bus);
}

// Updates the declarant's existing section II modules first, then adds those still lacking. If the
// archive cannot be opened it returns without a message and the rest of the carry-over continues.
void ucRd4qlm01::sbRiportaAttivitaLM(cColBus& bus) {
    FileIsam f;
    if (!f.Open("/USR/DIZ4/QCM", 3, 1) || f.Handle() < 0) return;
    std::shared_ptr<Record> modulo = m_oPds->Record(3);
    modulo->fdArchivio(f.Handle());
    modulo->Clear();
    modulo->Field("QQTR").SetValue("A");
    modulo->Field("QQCOFI").SetRawValue(m_oRecord->Field("QQCOFI").RawValue());
    modulo->Field("QQTRSEZ").SetValue("2");
    // Module number 0 places the start of the scan before the first numbered module.
    modulo->Field("QUNUQUA").SetValue(0);
    bool esistenti = false, nuove = false;
    for (int s = modulo->Requery(); s == 0; s = modulo->MoveNext()) {
        // The scan follows the key, so the first record of another section or tax code marks the
        // end of the declarant's modules.
        if (modulo->Field("QQTRSEZ").Testo() != "2" || modulo->Field("QQCOFI").RawValue() != m_oRecord->Field("QQCOFI").RawValue())
            break;
        if (modulo->Field("QCMNUOVAATT").IsEmpty()) esistenti = true;
        if (modulo->Field("QCMNUOVAATT").Testo() == "X") nuove = true;
        sbFlagTipoContabilitaLM(bus, *modulo);
        sbCompilaModuloAttivitaLM(*modulo, bus);
        modulo->Reposition(false);
    }
    bool m1 = false, m2 = false;
    sbModuliConImportiLM(m1, m2, bus);
    // A module is created only when its rows have amounts and the scan met none of its kind. With
    // amounts for both and just an "X" module on file, only the one for module 1 is added.
    if (m1 && !esistenti) sbNuovoModuloAttivitaLM(*modulo, 1, bus);
    if (m2 && !nuove) sbNuovoModuloAttivitaLM(*modulo, 2, bus);
    // The new modules are written through this handle too, so it is closed only after them.
    f.Close();
    // The rows were written directly to the archive, so the section II control has to be refreshed
    // to show them.
    mul_->Refresh();
}

void ucRd4qlm01::sbCancellaRiportoLM() {
    // In copy mode the removal is delegated to the import routine, without looking at
    // QCMAGGCONTFLAG. The text joins year, quadro, company code and a final "3" with bars.
    if (WIsInCopia() != 0) {
        const std::string testo = std::to_string(fnAnnoStudio(Dichiarazione())) + "|740_CM|" +
                                  std::to_string(Dichiarazione()->Dichiarante().CodiceAzienda()) + "|3";
        modimpcon::fnImportaContabilita(m_oBusContabile.get(), ChildApp().get(), Dichiarazione(), 2, testo);
        return;
    }
    if (!m_oRecord || m_oRecord->Field("QCMAGGCONTFLAG").Testo() != "B") return;
    try {
        auto bus = std::dynamic_pointer_cast<cColBus>(suite::CreaOggetto(suite::ProgIdColBus));
        if (!bus) return;
        sbPreparaBus(*bus, true);
        std::optional<int> mese;
        int anno = bus->Anno;
        // In simulation the elaboration is looked up by the simulated year and month of the
        // general record instead of the reference year.
        if (m_bSimulazione) {
            anno = static_cast<int>(InteroGenerale(Dichiarazione(), "D4SIM_ANNO"));
            mese = static_cast<int>(InteroGenerale(Dichiarazione(), "D4SIM_MESE"));
        }
        if (bus->ElabUnico().Find(bus->TipoModello, bus->KeyQuadro, anno, mese, bus->CodiceDichiarante)) {
            bus->ElabUnico().Elabora(2);
            bus->ElabUnico().Delete();
            // The rows are passed as not coming from an elaboration, so linked inputs fall back to
            // state "2", or "0" where the regime excludes them.
            ImpostatoStatoCollegamento(bus->Quadri(bus->KeyQuadro).Righi, false);
        }
    } catch (...) {
        // after a deletion the bus's errors are passed over step by step
    }
}

void ucRd4qlm01::sbVerificaPeriodoSimulazioneLM(const std::string& sCampoAnno, const std::string& sCampoMese, Record& r) {
    // Month 0 means that no simulated period was loaded, so there is nothing to compare.
    if (m_nMeseSimCaricato == 0) return;
    // Either a different year or a different month is enough. If 6/2024 was loaded and the record
    // now holds 9/2024, the elaboration of 6/2024 is removed.
    if (r.Field(sCampoAnno).Intero() != m_nAnnoSimCaricato || r.Field(sCampoMese).Intero() != m_nMeseSimCaricato)
        sbCancellaElaborazioneLM(m_nAnnoSimCaricato, m_nMeseSimCaricato, "64", QuadroLM);
}

// Sets up its own bus in simulation mode, with the period given by the caller rather than that of
// the general record. sModello must be numeric, since std::stoi throws otherwise.
void ucRd4qlm01::sbCancellaElaborazioneLM(int nAnno, int nMese, const std::string& sModello, const std::string& sQuadro) {
    auto bus = std::dynamic_pointer_cast<cColBus>(suite::CreaOggetto(suite::ProgIdColBus));
    if (!bus) return;
    bus->Anno = fnAnnoRiferimento(Dichiarazione());
    bus->TipoModello = std::stoi(sModello);
    bus->KeyQuadro = sQuadro;
    bus->CodiceDichiarante = Dichiarazione()->Dichiarante().CodiceAzienda();
    bus->SimulazioneImposte = true;
    bus->Mese = nMese;
    bus->ElabUnico().AnnoRiferimento = nAnno;
    bus->ElabUnico().PeriodoImpostaDal = TestoGenerale(Dichiarazione(), "D4DATDAL");
    bus->ElabUnico().PeriodoImpostaAl = TestoGenerale(Dichiarazione(), "D4DATAL");
    // The lookup uses the period loaded, so that its elaboration, and not the one just carried
    // over, is removed.
    if (bus->ElabUnico().Find(bus->TipoModello, bus->KeyQuadro, nAnno, nMese, bus->CodiceDichiarante)) {
        bus->ElabUnico().Elabora(2);
        bus->ElabUnico().Delete();
    }
}

// Carries the accounting data into the record in a fixed order: the regime is set before the link
// state that reads it, and the section II modules are handled before the main record gets its type
// flags.
void ucRd4qlm01::sbRiportoContabileLM() {
    const int anno = fnAnnoRiferimento(Dichiarazione());
    // 1. No carry-over without the accounting link.
    if (!cmdContab_->isEnabled() || !m_oBusContabile) {
        const std::string testo =
            anno > 2008 ? "Per l'anno " + std::to_string(anno) +
                              " il riporto attraverso l’utilizzo del piano dei conti blindato non è gestito."
                        : std::string("Il riporto attraverso l'utilizzo del piano dei conti blindato è gestito a partire dal 2009.");
        suite::MostraMessaggio(testo, suite::Pulsanti::OK, suite::Icona::Informazione, "Attenzione!");
        return;
    }
    // 2. The accounting rows, imported in copy mode or chosen in the bus window.
    bool ottenuto = false;
    if (WIsInCopia() != 0) {
        // The last part of the text is "5" in simulation and "1" otherwise; sbCancellaRiportoLM
        // builds the same text with "3".
        const std::string testo = std::to_string(fnAnnoStudio(Dichiarazione())) + "|740_CM|" +
                                  std::to_string(Dichiarazione()->Dichiarante().CodiceAzienda()) + "|" +
                                  (WfnIsSimulazione() != 0 ? "5" : "1");
        ottenuto = modimpcon::fnImportaContabilita(m_oBusContabile.get(), ChildApp().get(), Dichiarazione(), 1, testo,
                                                   m_oRecord.get(), m_oRecordImporti.get());
    } else {
        ottenuto = m_oBusContabile->Show();
    }
    // When the rows are not obtained, the link flag, the regime and the modules are left alone.
    if (!ottenuto) return;
    // 3.-5. The link flag, the simulated period, the elaboration saved.
    m_bBusCM = false;
    m_oRecord->Field("QCMAGGCONTFLAG").SetValue("B");
    if (m_bSimulazione) {
        m_oRecord->Field("QCMMESE_SIM").SetValue(InteroGenerale(Dichiarazione(), "D4SIM_MESE"));
        m_oRecord->Field("QCMANNO_SIM").SetValue(InteroGenerale(Dichiarazione(), "D4SIM_ANNO"));
    }
    m_oBusContabile->ElabUnico().Save();
    // 6. The regime the rows give.
    const std::vector<RigoContabile> righi = m_oBusContabile->Quadri(m_oBusContabile->KeyQuadro).Righi;
    const int regime = fnRegimeDaContabilitaLM(righi);
    if (regime == 3)
        suite::MostraMessaggio("I dati di riporto dai moduli contabili  sono relativi sia al Regime di vantaggio per "
                               "l’imprenditoria giovanile, sia al Regime Forfetario. Verificare i dati riportati.",
                               suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione!!!");
    // The regime is replaced by the one found, "0" included when no row has an amount.
    m_oRecord->Field("QCMREGIME").SetValue(std::to_string(regime));
    // 7.-8. The activity carried into the record and into the section II modules.
    if (!m_oRecord->Field("QCMREGIME").IsEmpty() && !m_oRecord->Field("QCMCOATTADEG").IsEmpty()) {
        m_oRecord->Field("QCMCOATT").SetValue(m_oRecord->Field("QCMCOATTADEG").Testo());
        std::int16_t no = 0;
        attivita::fnLeggiAttivita(m_oRecord->Field("QCMCOATT").Testo(), *m_oRecord, "", "QCMCOATT", "",
                                  static_cast<std::int16_t>(fnAnnoStudio(Dichiarazione())), Dichiarazione()->QuadroAttivo(),
                                  "QCMCODSTU", "QCMDESATT", "", no);
    }
    // Must precede the type flags of the main record: without overwriting,
    // sbImpostaFlagImpresaAutonomoLM stops once those are filled, and the modules would get no
    // flags.
    sbRiportaAttivitaLM(*m_oBusContabile);
    // 9.-12. The type flags, the link state, section II told, the record computed and shown.
    sbFlagTipoContabilitaLM(*m_oBusContabile, *m_oRecord);
    ImpostatoStatoCollegamento(righi, true);
    mul_->Execute("Contabilita-SettaBusCol", true);
    // The after-field follow-up runs once all carried values are in the record; the controls are
    // reloaded last so that they show its results.
    fnDopoModificaCampo("QCMCALCMAN", 1040);
    for (KelControlloBase* c : controlli_) c->AggiornaDaRecord();
}

}  // namespace PANNELLI_NS
