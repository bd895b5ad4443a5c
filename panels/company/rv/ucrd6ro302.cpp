/*
 * Builds one data-entry panel in code: a single framed page with an identity part on top and a
 * group box for the activity data below. The constructor does the whole job, creating each control
 * through the NuovoCheck, NuovoCF and NuovoInput helpers with the name of the field it edits.
 * Captions are separate labels placed in the grid cells beside or above their inputs.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "sottopannellirv.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"

namespace PANNELLI_NS {

using namespace suite::ui;

ucrd6ro302::ucrd6ro302() : ucSottoPannelloRV("RO3", "760_RV4", "RO3STANPATO") {
    auto* esterno = new QVBoxLayout(this);
    esterno->setContentsMargins(0, 0, 0, 0);
    auto* f = new QWidget(this);
    f->setObjectName(QStringLiteral("FraTab0"));
    esterno->addWidget(f);
    // The stretch takes the spare height, so the page stays at the top when the panel grows.
    esterno->addStretch(1);
    // The captions hold accented letters in UTF-8, hence fromUtf8.
    auto etichetta = [](QWidget* padre, const char* testo) { return new QLabel(QString::fromUtf8(testo), padre); };
    auto* g = new QGridLayout(f);
    // The printed flag has no control here: it keeps its value and is saved with the element.
    g->addWidget(NuovoCheck(f, 1, "RO3DEFIN", "&Definitivo", 9998, "S", "N", "1"), 0, 0);
    g->addWidget(etichetta(f, "Codice fiscale"), 1, 0);
    g->addWidget(NuovoCF(f, "RO3CODFISS", 2000), 2, 0);
    g->addWidget(etichetta(f, "Denominazione"), 3, 0);
    g->addWidget(NuovoInput(f, 1, "RO3DENOM"), 4, 0, 1, 3);
    auto* att = new QGroupBox(QString::fromUtf8("Dati relativi all'attività"), f);
    auto* ga = new QGridLayout(att);
    ga->addWidget(etichetta(att, "Codice"), 0, 0);
    ga->addWidget(NuovoInput(att, 20, "RO3CODATTIV", 2030), 1, 0);
    ga->addWidget(NuovoCheck(att, 2, "RO3FLMDBIEN", "Modificato nell'ultimo &biennio", 2040, "X", ""), 1, 1);
    ga->addWidget(etichetta(att, "Anno inizio attività"), 0, 2);
    ga->addWidget(NuovoInput(att, 23, "RO3ANNINIZATT"), 1, 2);
    ga->addWidget(etichetta(att, "Data decorrenza effetti fiscali"), 0, 3);
    ga->addWidget(NuovoInput(att, 24, "RO3DATADEC"), 1, 3);
    ga->addWidget(etichetta(att, "Attività"), 2, 0);
    ga->addWidget(NuovoInput(att, 0, "RO3DESCRATTIV"), 3, 0, 1, 4);
    ga->addWidget(etichetta(att, "Quota acquisita del patrimonio netto contabile della società scissa"), 4, 0, 1, 3);
    ga->addWidget(NuovoInput(att, 25, "RO3QTPATRNET", 2290), 4, 3);
    g->addWidget(att, 5, 0, 1, 3);
    g->setColumnStretch(2, 1);
    // Comes after the controls exist: 20 is the number given to RO3CODATTIV above.
    ImpostaAttivita(20, 2048);
}

}  // namespace PANNELLI_NS
