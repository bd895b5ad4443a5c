// The fields the engines read from the income quadri against those quadri's descriptors,
// where the descriptor lays a field at the same offset.
#include "campi_descrittore.h"
#include "engines/sections/campi_quadri.h"

namespace {

using namespace quadri;
using campi_descrittore::ControllaNominati;
constexpr int Importo = 7;

TEST(CampiNominatiAltriQuadri, OgniCostanteEIlCampoDelDescrittoreDelSuoQuadro) {
    ControllaNominati("rd4qrf01", 2, {
        {rf::CodiceRiduzione, "RF0749", 1},
        {rf::PerditePrimoGruppo, "RF0686", Importo},
        {rf::PerditeSecondoGruppo, "RF0693", Importo},
        {rf::Importo, "RF0086", Importo},
    });
    ControllaNominati("rd4qrg02", 0, {
        {rg::CodiceRiduzione, "RG0080", 1},
        {rg::Importo, "RG0094", Importo},
    });
    ControllaNominati("rd4quard", 0, {
        {rd::Reddito, "RDIMP0863", Importo},
        {rd::Importo, "RD0787", Importo},
        {rd::CodiceRientro, "RD0794", 1},
    });
    ControllaNominati("rd4h1d02", 0, {{rh::Segnata, "RH0278", 1}, {rh::CodiceRientro, "RH0191", 1}});
    ControllaNominati("rd4quare", 0, {
        {re::RE21Col1, "REIMP0584", Importo},
        {re::CodiceRientro, "RE0610", 1},
        {re::RedditoLordo, "REIMP0591", Importo},
        {re::Deduzioni, "REIMP1464", Importo},
    });
    ControllaNominati("rd4quaru", 0, {{ru::Codice, "RU1CODCRED", 2}});
    ControllaNominati("rd4qup02", 0, {
        {rp::Numero, "RPNUMERO", 2},
        {rp::Modulo, "RPMODULO", 2},
        {rp::Tipo, "RPTIPO", 1},
        {rp::CodiceRP80, "RPN1027", 2},
        {rp::ImportoRP80, "RPI1029", Importo},
        {rp::RP73, "REDAFFITTOTEIMP", Importo},
        {rp::RP91Col1, "RED_CAMPITA1", Importo},
        {rp::RP91Col2, "RED_CAMPITA3", Importo},
    });
    ControllaNominati("rd4qcm02", 0, {
        {chiave::Tipo, "QQTR", 1},
        {chiave::CodiceFiscale, "QQCOFI", 16},
        {chiave::Sezione, "QQTRSEZ", 1},
        {chiave::Modulo, "QUNUQUA", 2},
        {lm::Impresa, "QCMFLAGIMP", 1},
        {lm::ImpresaFamiliare, "QCMFLAGIMPFAM", 1},
        {lm::Autonomo, "QCMFLAGAUT", 1},
        {lm::Reddito, "QCMREDOPERD", Importo},
        {lm::PerditeLimitate, "QCMPERDPREG1", Importo},
        {lm::PerditePiene, "QCMPERDPREG2", Importo},
        {lm::PerditeUsate, "QCMTOTPERDPREG", Importo},
        {lm::RedditoDopoPerdite, "QCMREDPERDIMSOS", Importo},
        {lm::Percentuale, "QCMTOTPERTIT", Importo},
        {lm::Tipo, "QCMREGIME", 1},
        {lm::CreditiRUSaldo, "QCM40C15SALIRP", Importo},
        {lm::CreditiRUAcconti, "QCM40C15ACCIRP", Importo},
        {lm::CreditiRUAffittiSaldo, "QCM40C19SALIRP", Importo},
        {lm::CreditiRUAffittiAcconti, "QCM40C19ACCIRP", Importo},
        {lm::ContributiPagati, "QCMCONPREV1", Importo},
        {lm::ContributiRP21, "QCMCONTRP", Importo},
    });
    ControllaNominati("rd4qcm02", 3, {
        {lm::RigaImpresa, "QCMFLAGIMP2", 1},
        {lm::RigaAutonomo, "QCMFLAGAUT2", 1},
        {lm::RigaImpresaFamiliare, "QCMFLAGIMPFAM2", 1},
        {lm::RigaPercentuale, "QCMTOTPERTIT2", Importo},
        {lm::RigaReddito, "QCMREDOPERDFAC", Importo},
        {lm::RigaPerdite, "QCMPERDPREGFAC", Importo},
        {lm::RigaRedditoTotale, "QCMREDOPERDF", Importo},
        {lm::RigaPerditeUsate, "QCMTOTPERDPREGF", Importo},
        {lm::RigaPerditeLimitate, "QCMPERDPREG2F", Importo},
        {lm::RigaPerditePiene, "QCMPERDPREG3F", Importo},
        {lm::RigaRedditoDopoPerdite, "QCMREDPERDIMSOF", Importo},
        {lm::RigaContributiPagati, "QCMCONPREV1F", Importo},
    });
    ControllaNominati("rd4qrn01", 0, {
        {rn::NumeroDichiarazione, "RNINTERO", 2},
        {rn::Tipo, "QNQUADRO", 1},
        {rn::Reddito, "RNIMP1620", Importo},
        {rn::RedditoCampione, "RNIMP2013", Importo},
        {rn::RiduzioneCampione, "RNIMP1131", Importo},
        {rn::RiduzioneZes, "RNIMP2419", Importo},
        {rn::Eccedenza, "RNIMP1072", Importo},
        {rn::CreditoAcconti, "QNCREDDIMACC", Importo},
    });
    ControllaNominati("rd4quadi", 0, {{di::Colonna2, "QRDIMACRE", Importo}});
    ControllaNominati("rd4quave", 0, {{ve::Importo, "VE0467", Importo}, {ve::ImportoTipoMinuscolo, "VE1048", Importo}});
    ControllaNominati("rd4precsez", 2, {{ve::ImportoPrecedente, "VE0773", Importo}});
}

}  // namespace
