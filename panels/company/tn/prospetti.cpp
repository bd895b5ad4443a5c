/*
 * Builds, for one declarant, the list of credit or expense rows with a partner's share worked out
 * for each, and makes the prospect classes creatable by name. The base class owns the sequence:
 * keep the key, empty the rows, settle the share, read the source archive. The subclasses supply
 * the source, the row layout and the copying through virtual methods. One class also runs that
 * same computation company by company to gather a second list, so its current rows and key change
 * while it does. Rows are shared records, so a caller and the list see the same object.
 */
#include "prospetti.h"

#include "com/registro.h"
#include "pannellitn.h"
#include "kel32/kel32.h"

#include <stdexcept>

namespace PANNELLI_NS {

namespace {

// Field kinds passed to Fields().Add; the two numbers after the kind are the field's start and its
// stored size.
constexpr int Testo = 0, Intero = 1, Importo = 5;

// The share of an amount: the product first, then the division (the amount field rounds the
// result to its whole units).
double Parte(double quota, double importo) { return quota * importo / 100; }

// The 1-based position of a collection; null when there is no such row.
std::shared_ptr<::Record> Posizione(const std::vector<std::shared_ptr<::Record>>& c, short i) {
    // The test for i < 1 comes first, so a negative position is never turned into a huge unsigned
    // one. With 3 rows, position 3 gives c[2], while 0 and 4 give null.
    if (i < 1 || static_cast<std::size_t>(i) > c.size()) return nullptr;
    return c[static_cast<std::size_t>(i - 1)];
}

// The R6 summary source of the three expense prospects: layout 5 of "RD6RIEP1".
constexpr const char* ArchivioQTN = "\\USR\\RED6\\QTN";

}  // namespace

// ---- the common contract ------------------------------------------------------------------------

ProspettoBase::ProspettoBase() = default;

// Each concrete class gets this from a constructor, its own or its base's. The handlers keep the
// raw this pointer, so they are usable only while the object lives; the virtual steps they reach
// are resolved at call time, when the object is complete.
void ProspettoBase::RegistraMembri() {
    RegistraMetodo("CalcolaProspettoCorrenteManutenzione", [this](Argomenti& a) {
        CalcolaProspettoCorrenteManutenzione(Argomento(a, 0).Testo(), static_cast<short>(Argomento(a, 1).Intero()),
                                             Argomento(a, 2).Doppio());
        return Variante();
    });
    RegistraLettura("Count", [this] { return Variante(static_cast<long long>(Count())); });
    RegistraMetodo("FnPtr", [this](Argomenti& a) { return Variante(static_cast<long long>(FnPtr(static_cast<int32_t>(Argomento(a, 0).Intero())))); });
    RegistraMetodo("Serialize", [this](Argomenti& a) {
        return Variante(Serialize(Argomento(a, 0).Testo(), static_cast<short>(Argomento(a, 1).Intero())));
    });
}

// The old rows go before anything is read, so a failed lookup or open leaves an empty list and not
// the previous declarant's rows.
void ProspettoBase::CalcolaProspettoCorrenteManutenzione(const std::string& mystrDichiarante, short mynNumeroElemento,
                                                         double mydQuota) {
    dichiarante_ = mystrDichiarante;
    numero_ = mynNumeroElemento;
    quota_ = mydQuota;
    SvuotaRighe();
    sbCalcolaProspetto();
}

void ProspettoBase::sbCalcolaProspetto() {
    // The share found replaces the 0, so Quota() afterwards reports the value really used, -999
    // included. A negative share passed by the caller skips the lookup and yields no rows.
    if (quota_ == 0) quota_ = fnLeggiQuotaSocio();
    if (quota_ > 0) sbCaricaRighe();
}

// Looks for one exact element using the declarant and number already stored, so both must be set
// before the call. Every failure gives the same negative value, which the caller's test for a
// share above 0 turns into an empty prospect.
double ProspettoBase::fnLeggiQuotaSocio() const {
    Pds p;
    if (!p.Load("RD6TN202")) return QuotaNonTrovata;
    auto r = p.Record(0);
    FileIsam f;
    if (!f.Open("/USR/RED6/QTN", 1, 1) || f.Handle() < 0) return QuotaNonTrovata;
    r->fdArchivio(f.Handle());
    // The element by kind, declarant, section and number: the index without the company code.
    r->SetKey(3);
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(dichiarante_);
    r->Field("QQTRSEZ").SetValue("2");
    r->Field("QUNUQUA").SetValue(numero_);
    // The number is taken out of the record while the archive is still open; a nonzero result from
    // Reposition counts as not found.
    const double quota = r->Reposition(false) == 0 ? r->Field("TN2PARTUTIL").Numero() : QuotaNonTrovata;
    f.Close();
    return quota;
}

// Runs only with a share above 0 and appends to a list already emptied. A descriptor or archive
// that can't be opened leaves it empty.
void ProspettoBase::sbCaricaRighe() {
    const Sorgente s = Fonte();
    Pds p;
    if (!p.Load(s.descrittore)) return;
    auto r = p.Record(s.layout);
    FileIsam f;
    if (!f.Open(s.archivio, 1, 1) || f.Handle() < 0) return;
    r->fdArchivio(f.Handle());
    r->Field(s.campoTipo).SetValue("A");
    r->Field(s.campoCodice).SetValue(dichiarante_);
    r->Field(s.campoSezione).SetValue(s.sezione);
    // The element number stays blank here: numero_ serves only to find the share, and doesn't
    // narrow the rows listed.
    r->Field(s.campoNumero).SetValue("");
    r->SetVista(s.vista);
    // A nonzero result ends the loop, whether it means the end of the records or an error; the
    // rows read until then stay.
    for (int esito = r->MoveFirst(); esito == 0; esito = r->MoveNext()) {
        // Each row is a record of its own, so a pointer handed out by Item outlives the next
        // computation. The fields must be declared before Clear and Riempi, which work on them by
        // name.
        auto riga = std::make_shared<::Record>();
        DichiaraCampi(*riga);
        riga->Clear();
        Riempi(*riga, *r, quota_);
        righe_.push_back(std::move(riga));
    }
    f.Close();
}

std::shared_ptr<::Record> ProspettoBase::Item(short vntIndexKey) const { return Posizione(righe_, vntIndexKey); }

// Works on a second object, so this one's key, share and rows are left as they were. The 0 passed
// as share forces the lookup from the element.
std::string ProspettoBase::Serialize(const std::string& mystrDichiarante, short mynNumeroElemento) const {
    auto altro = Nuovo();
    altro->CalcolaProspettoCorrenteManutenzione(mystrDichiarante, mynNumeroElemento, 0);
    // The string must already hold its two characters, because stint writes straight into its
    // buffer.
    std::string t(2, '\0');
    stint(altro->Count(), t.data());
    for (const auto& riga : altro->righe_)
        for (int i = 0; i < riga->Fields().Count(); ++i) t += riga->Fields().Item(i).RawValue();
    return t;
}

// ---- cAbruzzo -------------------------------------------------------------------------------------

ProspettoBase::Sorgente cAbruzzo::Fonte() const {
    return {"RD6QRS06", 0, "\\USR\\RED6\\QA1", "QQTR", "QQCOFI", "QQTRSEZ", "QUNUQUA", "D", "RD6QRS6V"};
}

// Each start is the previous start plus the previous size: 19 + 11 = 30, and the last field ends
// at 52 + 2 = 54. Changing a size moves all the later starts, and changing the order alters what
// Serialize returns.
void cAbruzzo::DichiaraCampi(::Record& riga) const {
    auto& f = riga.Fields();
    f.Add("IMPPROF", Testo, 0, 1, 1, 0);
    f.Add("CODFISC", Testo, 1, 16, 16, 0);
    f.Add("RATEAZI", Intero, 17, 2, 4, 0);
    f.Add("TOTCRED", Importo, 19, 11, 18, 0);
    f.Add("QUOTANN", Importo, 30, 11, 18, 0);
    f.Add("QUOSOCI", Importo, 41, 11, 18, 0);
    f.Add("NUMRATA", Intero, 52, 2, 4, 0);
}

void cAbruzzo::Riempi(::Record& riga, ::Record& fonte, double quota) const {
    riga.Field("IMPPROF").SetValue(fonte.Field("D6RSABIMP_PROF").Value());
    riga.Field("CODFISC").SetValue(fonte.Field("D6RSABCODFISC").Value());
    riga.Field("RATEAZI").SetValue(fonte.Field("D6RSABRATEAZION").Value());
    riga.Field("TOTCRED").SetValue(fonte.Field("D6RSABTOTCREDIT").Value());
    riga.Field("QUOTANN").SetValue(fonte.Field("D6RSABQUOTAANNU").Value());
    // Only this field is scaled; TOTCRED and QUOTANN keep the full amounts. A share of 25 on an
    // annual quota of 1000 gives 25 * 1000 / 100 = 250.
    riga.Field("QUOSOCI").SetValue(Parte(quota, fonte.Field("D6RSABQUOTAANNU").Numero()));
    riga.Field("NUMRATA").SetValue(fonte.Field("D6RSABNUMRATA").Value());
}

// Adds the shares as the rows hold them, already rounded: three rows of 33.4, each stored as 33,
// total 99 and not 100. With no rows the total is 0.
double cAbruzzo::TotaleQuoteSoci() const {
    double somma = 0;
    for (const auto& r : righe_) somma += r->Field("QUOSOCI").Numero();
    return somma;
}

// ---- cRisparmioEnergetico, cZoneSismiche, cBarriere -----------------------------------------------

ProspettoBase::Sorgente cRisparmioEnergetico::Fonte() const {
    // The three classes below read the same descriptor, layout and key fields; only the section
    // letter and the view tell them apart.
    return {"RD6RIEP1", 5, ArchivioQTN, "R6TR", "R6COFI", "R6TRSEZ", "R6NUQUA", "A", "RD6RIEV2"};
}

// cBarriere inherits this layout, so a change here changes its rows too.
void cRisparmioEnergetico::DichiaraCampi(::Record& riga) const {
    auto& f = riga.Fields();
    f.Add("TIPOLOGIA", Intero, 0, 2, 4, 0);
    f.Add("ANNO", Intero, 2, 2, 4, 0);
    f.Add("TIPO", Intero, 4, 2, 4, 0);
    f.Add("SPESA", Importo, 6, 11, 18, 0);
    f.Add("SPESASOST", Importo, 17, 11, 18, 0);
    f.Add("QUOTASPESA", Importo, 28, 11, 18, 0);
}

void cRisparmioEnergetico::Riempi(::Record& riga, ::Record& fonte, double quota) const {
    riga.Field("TIPOLOGIA").SetValue(fonte.Field("R6RISENERTIPO2").Value());
    riga.Field("ANNO").SetValue(fonte.Field("R6RISENERANNO").Value());
    riga.Field("TIPO").SetValue(fonte.Field("R6RISENERPERIO2").Value());
    riga.Field("SPESA").SetValue(fonte.Field("R6RISENERSPETOT").Value());
    riga.Field("SPESASOST").SetValue(fonte.Field("R6RISENERSPES").Value());
    // The share is taken on SPESASOST, not on SPESA: with share 10, SPESA 20000 and SPESASOST
    // 5000, the result is 500.
    riga.Field("QUOTASPESA").SetValue(Parte(quota, fonte.Field("R6RISENERSPES").Numero()));
}

ProspettoBase::Sorgente cZoneSismiche::Fonte() const {
    return {"RD6RIEP1", 5, ArchivioQTN, "R6TR", "R6COFI", "R6TRSEZ", "R6NUQUA", "B", "Rd6RieV5"};
}

// Starts begin at 1 here, so the last field ends at 27 + 11 = 38. There is no TIPOLOGIA field, and
// Riempi must not set one.
void cZoneSismiche::DichiaraCampi(::Record& riga) const {
    auto& f = riga.Fields();
    f.Add("ANNO", Intero, 1, 2, 4, 0);
    f.Add("TIPO", Intero, 3, 2, 4, 0);
    f.Add("SPESA", Importo, 5, 11, 18, 0);
    f.Add("SPESASOST", Importo, 16, 11, 18, 0);
    f.Add("QUOTASPESA", Importo, 27, 11, 18, 0);
}

void cZoneSismiche::Riempi(::Record& riga, ::Record& fonte, double quota) const {
    riga.Field("ANNO").SetValue(fonte.Field("R6RISENERANNO").Value());
    riga.Field("TIPO").SetValue(fonte.Field("R6RISENERPERIO2").Value());
    riga.Field("SPESA").SetValue(fonte.Field("R6RISENERSPETOT").Value());
    riga.Field("SPESASOST").SetValue(fonte.Field("R6RISENERSPES").Value());
    riga.Field("QUOTASPESA").SetValue(Parte(quota, fonte.Field("R6RISENERSPES").Numero()));
}

// The base constructor has already registered the common members, so only the extra method is
// added.
cBarriere::cBarriere() {
    RegistraMetodo("EstraiDescrizioneTipo", [](Argomenti& a) { return Variante(EstraiDescrizioneTipo(Argomento(a, 0).Testo())); });
}

ProspettoBase::Sorgente cBarriere::Fonte() const {
    // cAbruzzo also uses section "D", but in another archive and with other key fields.
    return {"RD6RIEP1", 5, ArchivioQTN, "R6TR", "R6COFI", "R6TRSEZ", "R6NUQUA", "D", "RD6RIEVB"};
}

void cBarriere::Riempi(::Record& riga, ::Record& fonte, double quota) const {
    // TIPOLOGIA is declared but stays empty: the barriers have no kind of intervention there.
    riga.Field("ANNO").SetValue(fonte.Field("R6RISENERANNO").Value());
    riga.Field("TIPO").SetValue(fonte.Field("R6RISENERPERIO2").Value());
    riga.Field("SPESA").SetValue(fonte.Field("R6RISENERSPETOT").Value());
    riga.Field("SPESASOST").SetValue(fonte.Field("R6RISENERSPES").Value());
    riga.Field("QUOTASPESA").SetValue(Parte(quota, fonte.Field("R6RISENERSPES").Numero()));
}

// Matches the code exactly, so "01" or " 1" gives an empty text just as an unknown code does.
std::string cBarriere::EstraiDescrizioneTipo(const std::string& myTipo) {
    if (myTipo == "1") return "1 - interventi fino a 50.000 euro";
    if (myTipo == "2") return "2 - interventi fino a 40.000 euro";
    if (myTipo == "3") return "3 - interventi fino a 30.000 euro";
    return "";
}

// ---- cRicaricaVeicoli --------------------------------------------------------------------------------

cRicaricaVeicoli::cRicaricaVeicoli() {
    // The common members are registered here because the direct base, ProspettoBase, doesn't do it
    // in its own constructor.
    RegistraMembri();
    RegistraLettura("CountSoci", [this] { return Variante(static_cast<long long>(CountSoci())); });
    RegistraMetodo("ElencoSocitaPartecipate", [this](Argomenti& a) {
        ElencoSocitaPartecipate(Argomento(a, 0).Testo(), Argomento(a, 1).Booleano(), Argomento(a, 2).Booleano());
        return Variante();
    });
    RegistraMetodo("EstraiDescrizioneTipo", [](Argomenti& a) { return Variante(EstraiDescrizioneTipo(Argomento(a, 0).Testo())); });
    RegistraMetodo("EstraiDescrizioneAliquota", [](Argomenti& a) {
        return Variante(EstraiDescrizioneAliquota(static_cast<int32_t>(Argomento(a, 0).Intero())));
    });
}

ProspettoBase::Sorgente cRicaricaVeicoli::Fonte() const {
    return {"RD6RIEP1", 5, ArchivioQTN, "R6TR", "R6COFI", "R6TRSEZ", "R6NUQUA", "C", "Rd6RieV7"};
}

// Serves both lists. CODFIS_SOC is added last so that the first six fields have the same positions
// in both; ElencoSocitaPartecipate copies them by index.
void cRicaricaVeicoli::sbImpostaCampiRiga(::Record& riga, bool bSocio) {
    auto& f = riga.Fields();
    f.Add("ANNO", Intero, 1, 2, 4, 0);
    f.Add("TIPO", Intero, 3, 2, 4, 0);
    f.Add("CODFIS", Testo, 5, 16, 16, 0);
    f.Add("SPESASOST", Importo, 21, 11, 18, 0);
    f.Add("QUOTASPESA", Importo, 32, 11, 18, 0);
    f.Add("ALIQUOTA", Intero, 43, 2, 4, 0);
    if (bSocio) f.Add("CODFIS_SOC", Testo, 45, 16, 16, 0);
}

void cRicaricaVeicoli::sbSvuotaCollezione(std::vector<std::shared_ptr<::Record>>& c) {
    while (!c.empty()) c.pop_back();
}

// Empties righe_ only. ElencoSocitaPartecipate triggers this once per company while it fills
// soci_, so clearing soci_ here would lose the companies already gathered.
void cRicaricaVeicoli::SvuotaRighe() { sbSvuotaCollezione(righe_); }

void cRicaricaVeicoli::Riempi(::Record& riga, ::Record& fonte, double quota) const {
    riga.Field("ANNO").SetValue(fonte.Field("R6RISENERANNO").Value());
    riga.Field("TIPO").SetValue(fonte.Field("R6RISENERPERIO2").Value());
    riga.Field("CODFIS").SetValue(fonte.Field("R6RISENERCODFIS").Value());
    riga.Field("SPESASOST").SetValue(fonte.Field("R6RISENERSPES").Value());
    riga.Field("ALIQUOTA").SetValue(fonte.Field("R6RISENERALIQ").Value());
    riga.Field("QUOTASPESA").SetValue(Parte(quota, fonte.Field("R6RISENERSPES").Numero()));
}

// Reads the list left by the last ElencoSocitaPartecipate, independent of the rows that Item
// returns.
std::shared_ptr<::Record> cRicaricaVeicoli::ItemSoci(short vntIndexKey) const { return Posizione(soci_, vntIndexKey); }

// Walks the partner's elements, computes each company's prospect into righe_ and moves its rows
// into soci_, merged or not. Without AccorpaSocPart every row stays separate and SommaAnni has no
// effect. Afterwards righe_, the key and the share are those of the last company computed.
void cRicaricaVeicoli::ElencoSocitaPartecipate(const std::string& CodiceFiscaleSocio, bool AccorpaSocPart, bool SommaAnni) {
    sbSvuotaCollezione(soci_);
    // Declared outside the try block so that the Close at the end can still reach it after an
    // exception.
    FileIsam f;
    try {
        Pds p;
        if (!p.Load("RD6TN202")) return;
        auto r = p.Record(0);
        if (!f.Open("/USR/RED6/QTN", 1, 1, 2) || f.Handle() < 0) return;
        // The second key: kind, section, partner, company, element.
        f.SetKey(2);
        r->fdArchivio(f.Handle());
        // Clear has to come before the key fields, or it would wipe them. The index keeps a
        // partner's records together, so the first record that differs in kind, partner or section
        // ends the scan.
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("TN2CODFIS").SetValue(CodiceFiscaleSocio);
        r->Field("QQTRSEZ").SetValue("2");
        // A read that fails ends the listing as the end of the archive does: the scan goes on
        // only while the last read succeeded.
        for (int esito = r->Requery(); esito == 0 && !r->Eof(); esito = r->MoveNext()) {
            // The stored code as it stands, all of its 16 characters.
            if (r->Field("QQTR").Testo() != "A" || r->Field("TN2CODFIS").RawValue() != CodiceFiscaleSocio ||
                r->Field("QQTRSEZ").Testo() != "2")
                break;
            const std::string societa = r->Field("QQCOFI").Testo();
            // Replaces righe_ with this company's rows. A stored share of 0 makes the computation
            // look the share up again from the element; a negative one gives no rows to add.
            CalcolaProspettoCorrenteManutenzione(societa, static_cast<short>(r->Field("QUNUQUA").Intero()),
                                                 r->Field("TN2PARTUTIL").Numero());
            for (const auto& corrente : righe_) {
                // Stays null when merging is off or no row matches, and a new row is then made.
                // Take one company with 1000 in 2021 and 500 in 2022: with SommaAnni they become
                // one row of 1500, without it two rows.
                std::shared_ptr<::Record> gruppo;
                if (AccorpaSocPart)
                    for (const auto& s : soci_)
                        if (s->Field("CODFIS_SOC").Testo() == societa &&
                            (SommaAnni || s->Field("ANNO").Intero() == corrente->Field("ANNO").Intero())) {
                            gruppo = s;
                            break;
                        }
                if (gruppo) {
                    // Only the two amounts are added up. ANNO, TIPO, CODFIS and ALIQUOTA stay
                    // those of the first row merged, even where later rows differ.
                    gruppo->Field("SPESASOST").SetValue(gruppo->Field("SPESASOST").Numero() + corrente->Field("SPESASOST").Numero());
                    gruppo->Field("QUOTASPESA").SetValue(gruppo->Field("QUOTASPESA").Numero() + corrente->Field("QUOTASPESA").Numero());
                    continue;
                }
                // 32767 is the highest position a short can give to ItemSoci. The exception is
                // caught below, so the listing ends there with the rows it has.
                if (soci_.size() >= 32767) throw std::length_error("righe");
                auto nuova = std::make_shared<::Record>();
                sbImpostaCampiRiga(*nuova, true);
                nuova->Clear();
                // Indexes 0 to 5 are ANNO to ALIQUOTA, in the order of sbImpostaCampiRiga; a field
                // added there before CODFIS_SOC needs this limit raised too.
                for (int i = 0; i < 6; ++i) nuova->Fields().Item(i).SetValue(corrente->Fields().Item(i).Value());
                nuova->Field("CODFIS_SOC").SetValue(societa);
                soci_.push_back(std::move(nuova));
            }
        }
    } catch (...) {
        // Any error ends the listing quietly with the rows gathered so far.
    }
    f.Close();
}

// The codes have their own meaning here: "2" isn't the text cBarriere gives for "2".
std::string cRicaricaVeicoli::EstraiDescrizioneTipo(const std::string& myTipo) {
    if (myTipo == "1") return "1 - interventi con detrazione del 50%  fino a 3.000 euro";
    if (myTipo == "2") return "2 - interventi con detrazione del 110% (o 90%) fino a 3.000 euro";
    if (myTipo == "3") return "3 - interventi con detrazione del 110% (o 90%) fino a 2.000 euro";
    if (myTipo == "4") return "4 - interventi con detrazione del 110% (o 90%) fino a 1.500 euro";
    if (myTipo == "5") return "5 - interventi con detrazione del 110% (o 90%) fino a 1.200 euro";
    return "";
}

// Takes the code, not the percentage: 2 gives "2 - 90%", while 90 gives an empty text.
std::string cRicaricaVeicoli::EstraiDescrizioneAliquota(int32_t myTipo) {
    switch (myTipo) {
        case 1: return "1 - 50%";
        case 2: return "2 - 90%";
        case 3: return "3 - 110%";
        default: return "";
    }
}

}  // namespace PANNELLI_NS

namespace PANNELLI_NS {

// Makes the classes available in two ways, as shared objects by full name and as uniquely owned
// ones for the TN2 panel. A new prospect class has to be added to both lists.
void RegistraProspettiTN() {
    suite::RegistraClasse("KelRd6Man4Ctl.cAbruzzo", [] { return std::make_shared<cAbruzzo>(); });
    suite::RegistraClasse("KelRd6Man4Ctl.cRisparmioEnergetico", [] { return std::make_shared<cRisparmioEnergetico>(); });
    suite::RegistraClasse("KelRd6Man4Ctl.cZoneSismiche", [] { return std::make_shared<cZoneSismiche>(); });
    suite::RegistraClasse("KelRd6Man4Ctl.cBarriere", [] { return std::make_shared<cBarriere>(); });
    suite::RegistraClasse("KelRd6Man4Ctl.cRicaricaVeicoli", [] { return std::make_shared<cRicaricaVeicoli>(); });
    ImpostaProspettiTN2(
        [](const std::string& classe) -> std::unique_ptr<ProspettoDetrazione> {
            // Here the names carry no prefix and must match exactly, case included; an unknown
            // name gives null, which the caller has to expect.
            if (classe == "cAbruzzo") return std::make_unique<cAbruzzo>();
            if (classe == "cRisparmioEnergetico") return std::make_unique<cRisparmioEnergetico>();
            if (classe == "cZoneSismiche") return std::make_unique<cZoneSismiche>();
            if (classe == "cRicaricaVeicoli") return std::make_unique<cRicaricaVeicoli>();
            if (classe == "cBarriere") return std::make_unique<cBarriere>();
            return nullptr;
        },
        [](QWidget* pannello) {
            // A null pointer or a panel of another type fails the cast and is ignored.
            if (auto* p = dynamic_cast<ucRd6ManTn2*>(pannello)) p->sbCaricaGriglieProspetti();
        });
}

}  // namespace PANNELLI_NS
