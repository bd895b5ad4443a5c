// Quadro LM's named fields against its descriptor.
#include "engines/campi/lm.h"
#include "engines/sections/tests/campi_descrittore.h"

namespace {

using campi_descrittore::ControllaNominati;
constexpr int Importo = 7;

TEST(CampiLM, RecordPrincipaleERighe) {
    using namespace quadri::lm;
    ControllaNominati("rd4qcm02", 0, {
        {quadri::chiave::Tipo, "QQTR", 1},
        {quadri::chiave::CodiceFiscale, "QQCOFI", 16},
        {quadri::chiave::Sezione, "QQTRSEZ", 1},
        {quadri::chiave::Modulo, "QUNUQUA", 2},
        {Impresa, "QCMFLAGIMP", 1},
        {ImpresaFamiliare, "QCMFLAGIMPFAM", 1},
        {Autonomo, "QCMFLAGAUT", 1},
        {Reddito, "QCMREDOPERD", Importo},
        {PerditeLimitate, "QCMPERDPREG1", Importo},
        {PerditePiene, "QCMPERDPREG2", Importo},
        {PerditeUsate, "QCMTOTPERDPREG", Importo},
        {RedditoDopoPerdite, "QCMREDPERDIMSOS", Importo},
        {Percentuale, "QCMTOTPERTIT", Importo},
        {Tipo, "QCMREGIME", 1},
        {PerditaSecondaColonna, "QCMFLAGPERILL", 1},
        {QCMSECRATAI, "QCMSECRATAI", Importo},
        {QCMSECRATAV, "QCMSECRATAV", Importo},
        {CreditiRUSaldo, "QCM40C15SALIRP", Importo},
        {CreditiRUAcconti, "QCM40C15ACCIRP", Importo},
        {CreditiRUAffittiSaldo, "QCM40C19SALIRP", Importo},
        {CreditiRUAffittiAcconti, "QCM40C19ACCIRP", Importo},
        {ContributiPagati, "QCMCONPREV1", Importo},
        {ContributiRP21, "QCMCONTRP", Importo},
        {QCMCREDICINT, "QCMCREDICINT", Importo},
        {QCMABRUZZOALTRI, "QCMABRUZZOALTRI", Importo},
        {QCMABRUZZOPRINC, "QCMABRUZZOPRINC", Importo},
        {QCMCREIMPPRCASA, "QCMCREIMPPRCASA", Importo},
        {QCMCREIMPEST, "QCMCREIMPEST", Importo},
        {QCMCREIMPFONCOM, "QCMCREIMPFONCOM", Importo},
        {QCMCREIMPSCU, "QCMCREIMPSCU", Importo},
        {QCMCREIMPFONPEN, "QCMCREIMPFONPEN", Importo},
        {QCMCREMEDIA, "QCMCREMEDIA", Importo},
        {QCMCREIMPNEGARB, "QCMCREIMPNEGARB", Importo},
        {QCMCREIMPCULT, "QCMCREIMPCULT", Importo},
        {QCMCREIMPALT, "QCMCREIMPALT", Importo},
        {QCMCREIMPVIDSOR, "QCMCREIMPVIDSOR", Importo},
        {QCMCRESPORT, "QCMCRESPORT", Importo},
        {QCMCREIMPBONIF, "QCMCREIMPBONIF", Importo},
        {QCMMONOP, "QCMMONOP", Importo},
        {QCMCREIMPCASA36, "QCMCREIMPCASA36", Importo},
        {QCMCREIMPSANI, "QCMCREIMPSANI", Importo},
        {QCMCREIMPDEPACQ, "QCMCREIMPDEPACQ", Importo},
        {QCMCREIMPSOCBON, "QCMCREIMPSOCBON", Importo},
        {QCMCREIMPSISACC, "QCMCREIMPSISACC", Importo},
        {QCMCREIMPITSA60, "QCMCREIMPITSA60", Importo},
        {QCMCREIMPITSA30, "QCMCREIMPITSA30", Importo},
        {QCMCREIMPATTFIS, "QCMCREIMPATTFIS", Importo},
    });
    ControllaNominati("rd4qcm02", 3, {
        {RigaImpresa, "QCMFLAGIMP2", 1},
        {RigaAutonomo, "QCMFLAGAUT2", 1},
        {RigaImpresaFamiliare, "QCMFLAGIMPFAM2", 1},
        {RigaPercentuale, "QCMTOTPERTIT2", Importo},
        {RigaReddito, "QCMREDOPERDFAC", Importo},
        {RigaPerdite, "QCMPERDPREGFAC", Importo},
        {RigaRedditoTotale, "QCMREDOPERDF", Importo},
        {RigaPerditeUsate, "QCMTOTPERDPREGF", Importo},
        {RigaPerditeLimitate, "QCMPERDPREG2F", Importo},
        {RigaPerditePiene, "QCMPERDPREG3F", Importo},
        {RigaRedditoDopoPerdite, "QCMREDPERDIMSOF", Importo},
        {RigaContributiPagati, "QCMCONPREV1F", Importo},
    });
}

}  // namespace
