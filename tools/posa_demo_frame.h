#pragma once
// Demo records of the frame's dialogs, laid by lay_data_root --demo on the root it has just
// laid (the resolver already points at it):
//   - three substitute subjects of NERI FRANCESCA (heirs) for the tax year in
//     "/usr/red7/sostitut", so that entering one of her quadri asks on whose behalf;
//   - VERDI GIUSEPPE known to the F24 delegation procedure ("/usr/del/anadel", whose layout is the
//     procedure's own: made here in code) with June and December delegations of the return
//     year to re-import, which the chooser's "DELEGHE DA RIELABORARE" link lists.
#include <filesystem>
#include <memory>
#include <string>

#include "base/release.h"
#include "base/resolver.h"
#include "isam/isam.h"
#include "records/descrittore.h"
#include "records/records.h"

namespace posa_demo_frame {

inline bool Errore(std::string* errore, const std::string& testo) {
    if (errore) *errore = testo;
    return false;
}

inline bool PosaSostitutiDemo(std::string* errore) {
    Pds set;
    if (!set.Load("rd7quu03") || set.ApriArchivio(0) < 0) return Errore(errore, "rd7quu03: " + set.UltimoErrore());
    struct Soggetto {
        const char* codice;
        const char* cognome;
        const char* nome;
    };
    const Soggetto soggetti[] = {{"NREGLI98D45H501H", "NERI", "GIULIA"},
                                 {"NREMRC95A01H501L", "NERI", "MARCO"},
                                 {"NREPLA01C10H501Q", "NERI", "PAOLO"}};
    auto r = set.Record(0);
    for (const Soggetto& s : soggetti) {
        r->Clear();
        r->Field("SOSTIPOREC").SetValue("A");
        r->Field("SOSCODFISDIC").SetValue("NREFNC68T52A944Y");
        r->Field("SOSANNOCONT").SetValue(rilascio::AnnoImposta);
        r->Field("SOSCODFISSOS").SetValue(s.codice);
        r->Field("SOSCODAZI").SetValue(11);
        r->Field("SOSCOGNDEN").SetValue(s.cognome);
        r->Field("SOSNOME").SetValue(s.nome);
        if (r->Save(1) != 0) return Errore(errore, "sostitut: errore " + std::to_string(r->Iserrno()));
    }
    return true;
}

inline bool PosaDelegheDemo(std::string* errore) {
    constexpr const char* kVerdi = "VRDGPP75M10L219I";
    std::string e;
    auto d = LeggiDescrittore("DESCRITTORE DELANADEMO\nVERSIONE 1.0\nARCHIVIO 0 /usr/del/anadel 512\n"
                              "INDICE 0 0 anadel0 DUANATREC:0:1:0 DUANACOFIS:1:16:0\n"
                              "LAYOUT 0 DELANADEMO 0 512\nCAMPO DUANATREC 0 0 1 1 0\nCAMPO DUANACOFIS 0 1 16 16 0\n",
                              e);
    if (!d) return Errore(errore, "anadel: " + e);
    auto percorso = suite::RisolviArchivio("/usr/del/anadel");
    if (!percorso) return Errore(errore, "anadel: nome non risolto");
    // Created when missing (a root completed again keeps it).
    isam::Crea(*percorso, Pds::DefinizioneDa(*d, 0));
    {
        FileIsam f;
        if (!f.Open("/usr/del/anadel", 3, 1, 0)) return Errore(errore, "anadel: archivio non aperto");
        ::Record r(std::make_shared<const Descrittore>(*d), 0);
        r.Attach(f);
        r.Clear();
        r.Field("DUANATREC").SetValue("A");
        r.Field("DUANACOFIS").SetValue(kVerdi);
        if (r.Save(1) != 0) return Errore(errore, "anadel: errore " + std::to_string(r.Iserrno()));
    }
    Pds set;
    if (!set.Load("deldel01") || set.ApriArchivio(0) < 0) return Errore(errore, "deldel01: " + set.UltimoErrore());
    auto r = set.Record(0);
    // June: instalments, chamber of commerce and the June property tax; December: the December
    // property tax. The flags are bytes, stored raw.
    const std::pair<int, char> mesi[] = {{6, static_cast<char>(0x01 | 0x10 | 0x02)}, {12, static_cast<char>(0x02)}};
    for (const auto& [mese, flag] : mesi) {
        r->Clear();
        r->Field("DLTR").SetValue("A");
        r->Field("DLCOFI").SetValue(kVerdi);
        r->Field("DLANNO").SetValue(rilascio::AnnoDichiarazione);
        r->Field("DLMESE").SetValue(mese);
        r->Field("VARIE_DIS").SetRawValue(std::string(1, flag));
        r->Field("VARIE2_DIS").SetRawValue(" ");
        if (r->Save(1) != 0) return Errore(errore, "deleghe: errore " + std::to_string(r->Iserrno()));
    }
    return true;
}

}  // namespace posa_demo_frame
