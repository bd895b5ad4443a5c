#pragma once
// The panels of quadro OP of the partnership return (750):
//   ucRd5op    the main panel: no record of its own, one multi-record control per section;
//   ucRd5op1   section I, tonnage tax (rows OP1-OP5), multi-record key "750_OP1";
//   ucRd5op2   section II, patent box (row OP21), multi-record key "750_OP2".
// Each element is one record of "/usr/red5/qop" (descriptor rd5quaop, layout 0). The section's
// choices live in its option record (layout 2: kind "A" for section I, "B" for section II,
// section "0", module 0), copied into every element shown and written back after every element
// saved: the element first, then the option record, each write's failure shown as "SCRITTURA:"
// + code and answered False (the skeleton of panels/common/supporto/sottopannello.h).
#include <array>
#include <string>
#include <vector>

#include "panels/common/supporto/pannello_principale.h"
#include "panels/common/supporto/sottopannello.h"
#include "ui/ucredquadrimul.h"

namespace PANNELLI_NS {

inline constexpr const char* ProgIdOP750 = "KelRd5man3Ctl.ucRd5op";
inline constexpr const char* ProgIdOP1_750 = "KelRd5man3Ctl.ucRd5op1";
inline constexpr const char* ProgIdOP2_750 = "KelRd5man3Ctl.ucRd5op2";

inline constexpr const char* MessaggioOP1_750 =
    "Rigo OP1 - Indicare il tipo di comunicazione che si intende presentare selezionando la casella \"Opzione\" o "
    "\"Revoca\"";
inline constexpr const char* MessaggioBeniRS750 =
    "I contribuenti che hanno optato/comunicato l'adesione al regime agevolativo, di cui all'art. 6 del decreto (Patent "
    "box), sono tenuti a compilare il N. dei beni presenti nell'apposita sezione del quadro RS (Righi RS530, RS531 e "
    "RS532)";
inline constexpr const char* MessaggioRuling750 =
    "Risulta compilata la col.4 \"Identificativo ruling\". In tale condizione bisogna selezionare la col.3 "
    "\"Comunicazione\"";

class ucRd5op : public ucPannelloPrincipaleBase {
public:
    ucRd5op();
    std::string NomeClasse() const override { return "ucRd5op"; }
    suite::ui::ucRedQuadriMul* ucRedQuadriMul1(int i) const { return i >= 0 && i < 2 ? mul_[i] : nullptr; }

protected:
    bool Carica() override;
    void Concludi() override;
    void Rilascia() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Posiziona(int i);
    std::array<suite::ui::ucRedQuadriMul*, 2> mul_{};
};

// What the two sections share: the option record's place and key, the printed flag, the option
// record kept after a deletion.
class ucSezioneOP750 : public ucSottoPannelloBase {
protected:
    int LayoutTestata() const override { return 2; }
    void ChiaveTestata(Record& t) override;
    bool CancellaTestataVuota() const override { return false; }
    // The option record's kind: "A" for section I, "B" for section II.
    virtual const char* TipoTestata() const = 0;
};

class ucRd5op1 : public ucSezioneOP750 {
public:
    ucRd5op1();
    std::string NomeClasse() const override { return "ucRd5op1"; }

protected:
    std::string TitoloSezione() override { return "Sezione I - Tonnage tax (art. 155 del TUIR)"; }
    const char* CampoCodiceDitta() const override { return "D5OP1CODDIC"; }
    const char* CampoDefinitivo() const override { return "D5OP1DEFINI"; }
    const char* CampoStampato() const override { return "D5OPSTAMSN"; }
    const char* TipoTestata() const override { return "A"; }
    std::vector<CampoCondiviso> CampiCondivisi() const override;
    void sbControlli(Record& r, suite::ui::Log& log) override;
    bool fnCampoDisabilitato(const suite::ui::KelControlloBase& c) override;
    bool fnReazioneCampo(const std::string& macro) override;
    void AzioneControllo(suite::ui::KelControlloBase& c, const QString& azione) override;
};

class ucRd5op2 : public ucSezioneOP750 {
public:
    ucRd5op2();
    std::string NomeClasse() const override { return "ucRd5op2"; }
    // The assets of the declarant's quadro RS section "F" rows ("\usr\red5\qp", descriptor
    // RD5QRS11): RD5QS_NUMBENI1-3 summed over every such row; 0 when the archive or the descriptor
    // cannot be opened, the total reached so far when a read fails.
    static long long fnNumeroBeniRS(const std::string& sCodiceFiscale);

protected:
    std::string TitoloSezione() override { return "Sezione II - Patent Box"; }
    const char* CampoCodiceDitta() const override { return "D5OP2CODDIC"; }
    const char* CampoDefinitivo() const override { return "D5OP2DEFINI"; }
    const char* CampoStampato() const override { return "D5OP2STAMSN"; }
    const char* TipoTestata() const override { return "B"; }
    std::vector<CampoCondiviso> CampiCondivisi() const override;
    void sbControlli(Record& r, suite::ui::Log& log) override;
    void DopoTestata() override;
};

// Registers the three classes under their ProgIDs and the quadro keys "750_OP", "750_OP1",
// "750_OP2".
void RegistraPannelliOP750();

}  // namespace PANNELLI_NS
