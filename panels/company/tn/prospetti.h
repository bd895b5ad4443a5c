#pragma once
// The detraction prospects that a transparent company passes on to one partner, one class per
// credit or expense kept in the company's archives:
//
//   cAbruzzo              Abruzzo earthquake credits, quadro RS section "D" ("\usr\red6\qa1"),
//                         the partner's part of the annual quota (QUOSOCI)
//   cRisparmioEnergetico  energy saving, R6 summary records section "A" of "\usr\red6\qtn"
//   cZoneSismiche         seismic works and facades, section "B"
//   cBarriere             removal of architectural barriers, section "D"
//   cRicaricaVeicoli      charging points of electric vehicles, section "C"; also the listing of
//                         a partner's participated companies (ElencoSocitaPartecipate)
//
// Each computation keeps the key (declarant, element, share), drops the previous rows and lists
// every record of the declarant's section, in the view's order, each with the share of its amount
// (share x amount / 100). A share of exactly 0 is read from the element's TN2PARTUTIL (-999 when
// the element or the archive is not there); a share that is not above 0 gives no rows. The rows
// are records laid out in code, never stored; positions count from 1. Nothing stays open between
// calls: every computation opens and closes its archives.
#include <memory>
#include <string>
#include <vector>

#include "com/oggetto.h"
#include "records/records.h"
#include "servizitn.h"

namespace PANNELLI_NS {

inline constexpr double QuotaNonTrovata = -999;

class ProspettoBase : public ProspettoDetrazione, public Oggetto {
public:
    ProspettoBase();
    void CalcolaProspettoCorrenteManutenzione(const std::string& mystrDichiarante, short mynNumeroElemento,
                                              double mydQuota) override;
    // The row at that 1-based position; null when there is none (nothing raised).
    std::shared_ptr<::Record> Item(short vntIndexKey) const;
    int32_t Count() const { return static_cast<int32_t>(righe_.size()); }
    int32_t FnPtr(int32_t lp) const { return lp; }
    // The prospect of a new object of the same class for that element (share read from it): the
    // row count as a stored 2-byte integer in the first two characters, then, row by row, the
    // stored texts of the row's fields in their declaration order.
    std::string Serialize(const std::string& mystrDichiarante, short mynNumeroElemento) const;
    // An enumerator over the current rows, in their order.
    std::vector<std::shared_ptr<::Record>> NewEnum() const { return righe_; }

    const std::string& Dichiarante() const { return dichiarante_; }
    short NumeroElemento() const { return numero_; }
    double Quota() const { return quota_; }

protected:
    // Where a class's rows come from.
    struct Sorgente {
        const char* descrittore;
        int layout;
        const char* archivio;
        const char* campoTipo;      // record kind, set to "A"
        const char* campoCodice;    // declarant's tax code
        const char* campoSezione;   // section letter
        const char* campoNumero;    // element number, left empty
        const char* sezione;
        const char* vista;
    };
    virtual Sorgente Fonte() const = 0;
    // Declares the row fields on a new record, in their order.
    virtual void DichiaraCampi(::Record& riga) const = 0;
    // Copies the source fields and computes the share field.
    virtual void Riempi(::Record& riga, ::Record& fonte, double quota) const = 0;
    virtual std::shared_ptr<ProspettoBase> Nuovo() const = 0;
    virtual void SvuotaRighe() { righe_.clear(); }

    void sbCalcolaProspetto();
    double fnLeggiQuotaSocio() const;
    virtual void sbCaricaRighe();
    void RegistraMembri();

    std::string dichiarante_;
    short numero_ = 0;
    double quota_ = 0;
    std::vector<std::shared_ptr<::Record>> righe_;
};

class cAbruzzo : public ProspettoBase {
public:
    cAbruzzo() { RegistraMembri(); }
    std::string NomeClasse() const override { return "cAbruzzo"; }
    double TotaleQuoteSoci() const override;

protected:
    Sorgente Fonte() const override;
    void DichiaraCampi(::Record& riga) const override;
    void Riempi(::Record& riga, ::Record& fonte, double quota) const override;
    std::shared_ptr<ProspettoBase> Nuovo() const override { return std::make_shared<cAbruzzo>(); }
};

class cRisparmioEnergetico : public ProspettoBase {
public:
    cRisparmioEnergetico() { RegistraMembri(); }
    std::string NomeClasse() const override { return "cRisparmioEnergetico"; }

protected:
    Sorgente Fonte() const override;
    void DichiaraCampi(::Record& riga) const override;
    void Riempi(::Record& riga, ::Record& fonte, double quota) const override;
    std::shared_ptr<ProspettoBase> Nuovo() const override { return std::make_shared<cRisparmioEnergetico>(); }
};

class cZoneSismiche : public ProspettoBase {
public:
    cZoneSismiche() { RegistraMembri(); }
    std::string NomeClasse() const override { return "cZoneSismiche"; }

protected:
    Sorgente Fonte() const override;
    void DichiaraCampi(::Record& riga) const override;
    void Riempi(::Record& riga, ::Record& fonte, double quota) const override;
    std::shared_ptr<ProspettoBase> Nuovo() const override { return std::make_shared<cZoneSismiche>(); }
};

class cBarriere : public cRisparmioEnergetico {
public:
    cBarriere();
    std::string NomeClasse() const override { return "cBarriere"; }
    static std::string EstraiDescrizioneTipo(const std::string& myTipo);

protected:
    Sorgente Fonte() const override;
    void Riempi(::Record& riga, ::Record& fonte, double quota) const override;
    std::shared_ptr<ProspettoBase> Nuovo() const override { return std::make_shared<cBarriere>(); }
};

class cRicaricaVeicoli : public ProspettoBase {
public:
    cRicaricaVeicoli();
    std::string NomeClasse() const override { return "cRicaricaVeicoli"; }

    std::shared_ptr<::Record> ItemSoci(short vntIndexKey) const;
    int32_t CountSoci() const { return static_cast<int32_t>(soci_.size()); }
    void ElencoSocitaPartecipate(const std::string& CodiceFiscaleSocio, bool AccorpaSocPart, bool SommaAnni);
    static std::string EstraiDescrizioneTipo(const std::string& myTipo);
    static std::string EstraiDescrizioneAliquota(int32_t myTipo);

protected:
    Sorgente Fonte() const override;
    void DichiaraCampi(::Record& riga) const override { sbImpostaCampiRiga(riga, false); }
    void Riempi(::Record& riga, ::Record& fonte, double quota) const override;
    std::shared_ptr<ProspettoBase> Nuovo() const override { return std::make_shared<cRicaricaVeicoli>(); }
    void SvuotaRighe() override;

private:
    static void sbImpostaCampiRiga(::Record& riga, bool bSocio);
    static void sbSvuotaCollezione(std::vector<std::shared_ptr<::Record>>& c);
    std::vector<std::shared_ptr<::Record>> soci_;
};

// Registers the five classes under "KelRd6Man4Ctl.<class>" and installs them, with the TN2
// panel's grids, behind ImpostaProspettiTN2.
void RegistraProspettiTN();

}  // namespace PANNELLI_NS
