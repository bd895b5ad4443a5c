/*
 * Builds the form of section II and checks its patent-box flags against the assets declared in
 * quadro RS. The count is read from the RS archive once the option record is in place, kept in
 * that record's D5OP2RSNUMBENI, and consulted there by the checks, which therefore do not reopen
 * the archive. A change made in quadro RS afterwards shows only when the count is taken again.
 */
#include "records/records.h"
#include "sezioniop750.h"
#include "ui/logmessaggi.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

constexpr const char* kArchivioRS = "\\usr\\red5\\qp";
constexpr const char* kDescrittoreRS = "RD5QRS11";

// Drops trailing blanks, so that a tax code padded to its field's width equals the bare one, and
// an identifier made of spaces counts as empty.
std::string Rifilato(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

ucRd5op2::ucRd5op2() {
    DimensioniCorpo(9585, 4530);
    QWidget* c = Corpo();
    NuovoCheck(c, 3, "D5OP2STAMSN", QStringLiteral("Quadro stampato"), QStringLiteral("S"), QStringLiteral("N"), 240, 840, 1500, 225);
    NuovoCheck(c, 0, "D5OP2DEFINI", QStringLiteral("Definitivo"), QStringLiteral("S"), QStringLiteral("N"), 3000, 840, 1125, 225);
    QGroupBox* op21 = NuovoRiquadro(c, QStringLiteral("OP21"), 90, 1680, 9315, 2535);
    // `indice` and `colonna` are separate numberings: "Comunicazione" has control index 4 but is
    // column 3 on the form.
    const struct {
        int indice;
        const char* campo;
        const char* caption;
        const char* colonna;
        int x;
        int larghezza;
    } flag[] = {{1, "D5OP2OPZIONE", "Opzione", "1", 600, 1200},
                {2, "D5OP2POSSDOCU", "Possesso documentazione", "2", 2970, 2600},
                {4, "D5OP2COMUNIC", "Comunicazione", "3", 6330, 1700}};
    for (const auto& f : flag) {
        NumeroColonna(op21, QString::fromLatin1(f.colonna), f.x - 210, 660);
        NuovoCheck(op21, f.indice, f.campo, QString::fromLatin1(f.caption), QStringLiteral("X"), QString(), f.x, 660,
                   f.larghezza, 225);
    }
    NumeroColonna(op21, QStringLiteral("4"), 390, 1500 + 255);
    KelInput* ruling = NuovoInput(op21, 0, "D5OP2IDRULING", 600, 1500 + 255, 3600, 315);
    NuovaEtichetta(op21, QStringLiteral("Identificativo ruling"), ruling, 600, 1500, 3600, 255);
}

std::vector<ucSottoPannelloBase::CampoCondiviso> ucRd5op2::CampiCondivisi() const {
    return {{"D5OP2OPZIONE", "D5OPM2OPZIONE"}, {"D5OP2POSSDOCU", "D5OPM2POSSDOCU"}, {"D5OP2COMUNIC", "D5OPM2COMUNIC"}};
}

// Static, so it can be called without a panel. It gives 0 when the archive does not open or the
// descriptor does not load.
long long ucRd5op2::fnNumeroBeniRS(const std::string& sCodiceFiscale) {
    long long totale = 0;
    FileIsam file;
    try {
        if (!file.Open(kArchivioRS, 1, 1) || file.Handle() < 0) return 0;
        Pds rs;
        if (rs.Load(kDescrittoreRS)) {
            auto r = rs.Record(0);
            r->Attach(file);
            r->Clear();
            r->Field("QQTR").SetValue("A");
            r->Field("QQCOFI").SetValue(sCodiceFiscale);
            r->Field("QQTRSEZ").SetValue("F");
            // Module 0 comes before the first row, numbered 1, so the read starts at the beginning
            // of the declarant's section "F".
            r->Field("QUNUQUA").SetValue(0);
            const std::string cf = Rifilato(sCodiceFiscale);
            int stato = r->Requery();
            // Moving on can run into another section or declarant, so the key is compared again on
            // each row; the first row outside it ends the sum.
            while (stato == 0 && r->Field("QQTR").Testo() == "A" && Rifilato(r->Field("QQCOFI").Testo()) == cf &&
                   r->Field("QQTRSEZ").Testo() == "F") {
                for (const char* campo : {"RD5QS_NUMBENI1", "RD5QS_NUMBENI2", "RD5QS_NUMBENI3"})
                    totale += r->Field(campo).Intero();
                stato = r->MoveNext();
            }
        }
    } catch (...) {
        // the count ends here: the total reached so far stands
    }
    // Outside the `try`, so the archive is closed after a read that threw as well.
    if (file.Handle() >= 0) file.Close();
    return totale;
}

// The asset count lives in the option record and is written with it at the next save.
void ucRd5op2::DopoTestata() {
    // Zeroed first: should the next line throw, the field holds 0 and not the figure of an earlier
    // save.
    m_oRecordQuadro->Field("D5OP2RSNUMBENI").SetValue(0);
    m_oRecordQuadro->Field("D5OP2RSNUMBENI").SetValue(fnNumeroBeniRS(m_oRecordQuadro->Field("QQCOFI").Testo()));
}

void ucRd5op2::sbControlli(Record& r, Log& log) {
    // A missing option record counts as no assets. The two checks are independent: with a count of
    // 0, "Opzione" ticked and an identifier without "Comunicazione", both messages are logged.
    const bool beniAssenti = !m_oRecordQuadro || m_oRecordQuadro->Field("D5OP2RSNUMBENI").Intero() == 0;
    if (beniAssenti && (r.Field("D5OP2COMUNIC").Testo() == "X" || r.Field("D5OP2OPZIONE").Testo() == "X"))
        log.AddMessaggio(3, QString::fromUtf8(MessaggioBeniRS750), QString());
    if (!Rifilato(r.Field("D5OP2IDRULING").Testo()).empty() && r.Field("D5OP2COMUNIC").Testo() != "X")
        log.AddMessaggio(1, QString::fromUtf8(MessaggioRuling750), QStringLiteral("D5OP2COMUNIC"));
}

}  // namespace PANNELLI_NS
