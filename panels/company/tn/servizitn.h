#pragma once
// What the TN2 and PN2 panels reach outside their own frame, each behind a small interface that
// its owner fills:
//
//   dialogs      the foreign-income, controlled-companies and Abruzzo dialogs of the buttons
//                (frmCreditiImposta, frmImpPagataEstero, frmRedditiImpEstere, frmEccedenzeImposta,
//                frmAbruzzo). Until they are installed a button says so in a message box and
//                opens nothing.
//   prospects    the five detraction-prospect objects of TN2 (cAbruzzo, cRisparmioEnergetico,
//                cZoneSismiche, cRicaricaVeicoli, cBarriere) and the grids built from them. Until
//                they are installed no prospect is computed: no grid is filled and the Abruzzo
//                quota TN2QUOTABR keeps its value.
//   table lookup the suite's list window over a named table view ("redzfuv1", "Unitesv3",
//                "Unitesv4"): 0 and the chosen row in the buffer when a row is chosen; by default
//                the view library's list (suite/ui/vistalib.h).
#include <functional>
#include <memory>
#include <string>

class ChildApp;
class Dichiarazione;
class Record;
class QWidget;

namespace PANNELLI_NS {

// ---- dialogs ----
// Button index of the panels: 0 ceded credits, 1 foreign incomes, 2 controlled companies,
// 3 excess taxes, 4 Abruzzo quotas (TN2 only).
const char* NomeDialogoTN(int indice);

class ProspettoDetrazione;

struct RichiestaDialogo {
    int indice = 0;
    int layoutGriglia = 0;  // LoadSpread: 0 the TN layout, 1 the PN layout
    std::shared_ptr<::Record> record;     // Record
    std::shared_ptr<::Record> recordMan;  // RecordMan (index 2): the element record
    ProspettoDetrazione* abruzzo = nullptr;  // Abruzzo (index 4)
    std::shared_ptr<::ChildApp> childApp;
    ::Dichiarazione* dichiarazione = nullptr;
    int icona = 0;  // 505 for TN2, 0 (none of its own) for PN2
};
// Shows the dialog modally; False when no dialog could be created.
using ApriDialogo = std::function<bool(const RichiestaDialogo&)>;
void ImpostaDialoghiTN(ApriDialogo apri);
const ApriDialogo& DialoghiTN();

// ---- prospects ----
class ProspettoDetrazione {
public:
    virtual ~ProspettoDetrazione() = default;
    virtual void CalcolaProspettoCorrenteManutenzione(const std::string& sCodiceFiscale, short nNumeroModulo,
                                                      double dQuotaPartecipazione) = 0;
    // The sum of the partner's part of the annual quota (QUOSOCI) over the rows (cAbruzzo).
    virtual double TotaleQuoteSoci() const { return 0; }
};
// The prospect of a class name ("cAbruzzo", ...); nullptr when the classes are not installed.
using CreaProspetto = std::function<std::unique_ptr<ProspettoDetrazione>(const std::string& classe)>;
// The grids of the TN2 panel, rebuilt from the prospects at every element load.
using CaricaGriglie = std::function<void(QWidget* pannello)>;
void ImpostaProspettiTN2(CreaProspetto crea, CaricaGriglie griglie);
const CreaProspetto& ProspettiTN2();
const CaricaGriglie& GriglieTN2();

// ---- table lookup ----
using ConsultaTabella = std::function<int(const std::string& vista, std::string& buffer)>;
// Null restores the view library's list.
void ImpostaConsultaTabella(ConsultaTabella c);
int fnConsultaTabella(const std::string& vista, std::string& buffer);

}  // namespace PANNELLI_NS
