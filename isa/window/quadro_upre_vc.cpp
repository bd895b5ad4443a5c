/*
 * Reads two records of one taxpayer, the frontispiece and the master record, and keeps what the
 * ISA sheets need from them. A table row chosen by the archive type supplies the archive, layout
 * and field names, so the reading code is the same for each model. Leggi resets the members, finds
 * the row, then does both reads through LeggiRecord, which loads the layout, opens the archive and
 * looks up the key. The master read is tried even when the frontispiece is not found, but only the
 * frontispiece decides the result. The accessors answer from the members, so Leggi has to run
 * first.
 */
#include "isa/window/quadro_upre_vc.h"

#include "isa/window/modstudi.h"
#include "records/records.h"

namespace {

// The names of one return model ("" = that step is skipped for the model).
struct NomiModello {
    // Compared with the library's archive type to pick the row.
    const char* tipo;
    const char* archivioFrontespizio;
    const char* layoutFrontespizio;
    const char* omocodiceDichiarante;
    const char* omocodiceCaf;
    const char* omocodiceAttestazione;
    const char* compilatoManualmente;
    const char* assenzaF;
    // Empty for type "6", whose G flag therefore stays false after a read.
    const char* assenzaG;
    const char* cfAttestazione;
    const char* idDichiarazione;
    // A "Z" in this field means that no CAF code is taken from the record.
    const char* stampaCaf;
    const char* cfCaf;
    // Used when the cfCaf field is missing or empty.
    const char* cfCafAlternativo;
    const char* archivioAnagrafe;
    const char* layoutAnagrafe;
    // Read without an existence check, so each row must name a field that its master layout holds.
    const char* eventiEccezionali;
    const char* impresaSociale;
};
// Types "6" and "7" share the master archive and its layout and differ in the frontispiece. The
// initialisers must follow the order in which the members are declared.
const NomiModello kModelli[] = {
    {.tipo = "4", .archivioFrontespizio = "\\usr\\diz4\\qvc", .layoutFrontespizio = "rd4pre02",
     .omocodiceDichiarante = "NPREOMOCODDIC74", .omocodiceCaf = "NPREOMOCODCAF74", .omocodiceAttestazione = "PREFLGOMCOFIRE",
     .compilatoManualmente = "NPRECOMPMANU", .assenzaF = "NPREFLAGASSFSTU", .assenzaG = "NPREFLAGASSGSTU",
     .cfAttestazione = "PRED4COFICAAB", .idDichiarazione = "PREIDENTDICH", .stampaCaf = "PRESTAMPACF",
     .cfCaf = "PRECODFIS", .cfCafAlternativo = "PRECODFISPRO", .archivioAnagrafe = "\\usr\\diz4\\anag4",
     .layoutAnagrafe = "RD4DIC03", .eventiEccezionali = "D4EVENTIECC", .impresaSociale = ""},
    {.tipo = "5", .archivioFrontespizio = "\\usr\\red5\\qvc", .layoutFrontespizio = "rd5pre02",
     .omocodiceDichiarante = "NPREOMOCODDIC75", .omocodiceCaf = "NPREOMOCODCAF75", .omocodiceAttestazione = "PREFLGOMCOFIRE",
     .compilatoManualmente = "NPPRECONFSTUPA", .assenzaF = "NPREFLAGASSFSTU", .assenzaG = "NPREFLAGASSGSTU",
     .cfAttestazione = "PRED5COFICAAB", .idDichiarazione = "PREIDENTDICH", .stampaCaf = "PRESTSOST",
     .cfCaf = "PRECODFIS", .cfCafAlternativo = "PRECODFISPRO", .archivioAnagrafe = "\\usr\\red5\\anag5",
     .layoutAnagrafe = "RD5DIC02", .eventiEccezionali = "D5EVENTIECCN", .impresaSociale = "D5IMPRESA"},
    {.tipo = "6", .archivioFrontespizio = "\\usr\\red6\\qp3", .layoutFrontespizio = "rd6pre02",
     .omocodiceDichiarante = "PREOMOCODDIC76N", .omocodiceCaf = "PREOMOCODCAF76N", .omocodiceAttestazione = "PREFLGOMCOFIRE",
     .compilatoManualmente = "PREFLGCONFSTUPA", .assenzaF = "ASSTUFCO", .assenzaG = "",
     .cfAttestazione = "PRED6COFICAAB", .idDichiarazione = "PREIDENTDICH", .stampaCaf = "PRESTAMPACF",
     .cfCaf = "PRECODFIS", .cfCafAlternativo = "PRECODFISPRO", .archivioAnagrafe = "\\usr\\red6\\anag6",
     .layoutAnagrafe = "RD6DIC02", .eventiEccezionali = "D6EVENTECC", .impresaSociale = "D6IMPRESA"},
    {.tipo = "7", .archivioFrontespizio = "\\usr\\red6\\qvcb", .layoutFrontespizio = "RD6PRE2B",
     .omocodiceDichiarante = "PREOMOCODDIC76N", .omocodiceCaf = "PREOMOCODCAF76N", .omocodiceAttestazione = "PREFLGOMCOFIRE",
     .compilatoManualmente = "PREFLGCONFSTUPA", .assenzaF = "ASSTUFCO", .assenzaG = "ASSTUGCO",
     .cfAttestazione = "PRED6COFICAAB", .idDichiarazione = "PREIDENTDICH", .stampaCaf = "PRESTAMPACF",
     .cfCaf = "PRECODFIS", .cfCafAlternativo = "PRECODFISPRO", .archivioAnagrafe = "\\usr\\red6\\anag6",
     .layoutAnagrafe = "RD6DIC02", .eventiEccezionali = "D6EVENTECC", .impresaSociale = "D6IMPRESA"},
};

// Compares the text, not the pointers. The row returned lives as long as the program; null means a
// type without a row, such as "0".
const NomiModello* Modello(const std::string& tipo) {
    for (const auto& m : kModelli)
        if (tipo == m.tipo) return &m;
    return nullptr;
}

// A flag field counts as set when it holds "X"; a field the layout lacks is not set.
bool Segnato(Record& r, const char* nome) {
    // The order of the tests matters: the field is asked for only once its name is known to be
    // non-empty and in the layout.
    return *nome && ModStudi::fnEsisteCampo(&r, nome) && r.Field(nome).Testo() == "X";
}

// Reads the record of `chiave` (from position 1) through the layout of `layout`, from `archivio`.
bool LeggiRecord(const char* layout, const char* archivio, std::string_view chiave, Pds& p, FileIsam& f,
                 std::shared_ptr<Record>& r) {
    // The layout, file and record belong to the caller, so they outlive this call and the fields
    // can be read afterwards. On failure r may still be null, and the file may already be open.
    if (!p.Load(layout)) return false;
    r = p.Record(0);
    if (!f.Open(archivio, 1, 1) || f.Handle() < 0) return false;
    r->fdArchivio(f.Handle());
    std::string b(r->buffer().size(), ' ');
    // The key lies over a blank buffer of the record's full length, cut if longer, so the record
    // size never changes. It must be in place before Reposition, which searches by it.
    b.replace(0, std::min(chiave.size(), b.size()), chiave.substr(0, b.size()));
    r->setBuffer(b);
    return r->Reposition(false) == 0;
}

}  // namespace

bool cQuadro_UPRE_VC::Leggi(std::string_view CodiceFiscale) {
    const std::string& tipo = ModStudi::m_sTipoArchivio;
    if (tipo != "0") m_OmocodiceDichiarante = false;
    m_OmocodiceCaf = m_OmocodiceAttestazione = m_CompilatoManualmente = false;
    m_AssenzaStudiF = m_AssenzaStudiG = false;
    // This code and the identifier start as blanks of full width and stay so when no record is
    // found. The CAF code starts empty instead and becomes 16 blanks only once the record is
    // there.
    m_CodiceFiscaleAttestazione = std::string(16, ' ');
    m_IDDichiarazione = std::string(12, ' ');
    m_CodiceFiscaleCAF.clear();
    m_ImpresaSociale.clear();
    const NomiModello* m = Modello(tipo);
    if (!m) return false;

    bool esito = false;
    {
        // The inner block ends the life of these three objects before the master step creates its
        // own.
        Pds p;
        FileIsam f;
        std::shared_ptr<Record> r;
        // The leading "P" selects the frontispiece record; the master step uses "A" in the same
        // place.
        if (LeggiRecord(m->layoutFrontespizio, m->archivioFrontespizio, "P" + std::string(CodiceFiscale), p, f, r)) {
            m_OmocodiceDichiarante = Segnato(*r, m->omocodiceDichiarante);
            m_OmocodiceCaf = Segnato(*r, m->omocodiceCaf);
            m_OmocodiceAttestazione = Segnato(*r, m->omocodiceAttestazione);
            m_CompilatoManualmente = Segnato(*r, m->compilatoManualmente);
            m_AssenzaStudiF = Segnato(*r, m->assenzaF);
            m_AssenzaStudiG = Segnato(*r, m->assenzaG);
            if (ModStudi::fnEsisteCampo(r.get(), m->cfAttestazione))
                m_CodiceFiscaleAttestazione = r->Field(m->cfAttestazione).RawValue();
            if (ModStudi::fnEsisteCampo(r.get(), m->idDichiarazione))
                m_IDDichiarazione = r->Field(m->idDichiarazione).RawValue();
            m_CodiceFiscaleCAF = std::string(16, ' ');
            const bool stampaZ = ModStudi::fnEsisteCampo(r.get(), m->stampaCaf) && r->Field(m->stampaCaf).Testo() == "Z";
            // The main code wins when it is filled in, otherwise the alternative one is taken.
            // With "Z", or with neither field in the layout, the 16 blanks remain.
            if (!stampaZ) {
                if (ModStudi::fnEsisteCampo(r.get(), m->cfCaf) && !r->Field(m->cfCaf).IsEmpty())
                    m_CodiceFiscaleCAF = r->Field(m->cfCaf).Testo();
                else if (ModStudi::fnEsisteCampo(r.get(), m->cfCafAlternativo))
                    m_CodiceFiscaleCAF = r->Field(m->cfCafAlternativo).Testo();
            }
            esito = true;
        }
        // Closed on both outcomes, since a failed look-up leaves the archive open.
        f.Close();
    }

    m_EventiEccezionali = 0;
    Pds p;
    FileIsam f;
    std::shared_ptr<Record> r;
    if (LeggiRecord(m->layoutAnagrafe, m->archivioAnagrafe, "A" + std::string(CodiceFiscale), p, f, r)) {
        m_EventiEccezionali = static_cast<std::int32_t>(r->Field(m->eventiEccezionali).Intero());
        // Type "4" names no such field: the text stays empty and Impresa_Sociale() answers false.
        m_ImpresaSociale = *m->impresaSociale ? r->Field(m->impresaSociale).Testo() : "";
    }
    f.Close();
    return esito;
}

// "H" shares the flag of "G". The match is exact, so a small letter or an unlisted one gives
// false, just like a flag that is not set.
bool cQuadro_UPRE_VC::AssenzaStudiQuadroContabile(std::string_view LetteraQuadro) const {
    if (LetteraQuadro == "F") return m_AssenzaStudiF;
    if (LetteraQuadro == "G" || LetteraQuadro == "H") return m_AssenzaStudiG;
    return false;
}
