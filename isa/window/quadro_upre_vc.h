#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The reader of a declarant's return frontispiece for the ISA sheets: the CAF and certifier tax
// codes, the omocode markers and the declarations on the ISA accounting quadri of the frontispiece
// record, and the exceptional events and social-enterprise fields of the master record. Archive,
// layout and field names follow the return model of the library's archive type (ModStudi::
// m_sTipoArchivio: "4" 740, "5" 750, "6" 760, "7" non-commercial bodies; "0" reads nothing).
//
// Every Leggi starts afresh: all flags, the CAF code and the return identifier of an earlier
// read are cleared (the omocode of the declarant too, except with archive type "0", where it
// keeps what its setter put), and a field the layout does not hold counts as not set and leaves
// its text empty. An error of the master step (a field missing from the master layout) reaches
// the caller.
class cQuadro_UPRE_VC {
public:
    // True when the frontispiece record ("P" + tax code) was found.
    bool Leggi(std::string_view CodiceFiscale);

    std::string OmocodiceDichiarante() const { return m_OmocodiceDichiarante ? "1" : "0"; }
    void OmocodiceDichiarante(std::string_view v) { m_OmocodiceDichiarante = v == "1"; }
    std::string OmocodiceCaf() const { return m_OmocodiceCaf ? "1" : "0"; }
    std::string OmocodiceAttestazione() const { return m_OmocodiceAttestazione ? "1" : "0"; }
    std::string CompilatoManualmente() const { return m_CompilatoManualmente ? "1" : "0"; }
    const std::string& CodiceFiscaleAttestazione() const { return m_CodiceFiscaleAttestazione; }
    const std::string& CodiceFiscaleCAF() const { return m_CodiceFiscaleCAF; }
    const std::string& IDDichiarazione() const { return m_IDDichiarazione; }
    bool AssenzaStudiQuadroContabile(std::string_view LetteraQuadro) const;
    bool QuadroContabileStudiCompilato(std::string_view LetteraQuadro) const {
        return AssenzaStudiQuadroContabile(LetteraQuadro);
    }
    std::int32_t Eventi_Eccezionali() const { return m_EventiEccezionali; }
    bool Impresa_Sociale() const { return !m_ImpresaSociale.empty(); }
    std::int16_t ComboStampaCFCAF() const { return m_ComboStampaCFCAF; }

private:
    bool m_OmocodiceDichiarante = false;
    bool m_OmocodiceCaf = false;
    bool m_OmocodiceAttestazione = false;
    bool m_CompilatoManualmente = false;
    std::string m_CodiceFiscaleAttestazione;
    std::string m_CodiceFiscaleCAF;
    std::string m_IDDichiarazione;
    bool m_AssenzaStudiF = false;
    bool m_AssenzaStudiG = false;
    std::int32_t m_EventiEccezionali = 0;
    std::string m_ImpresaSociale;
    std::int16_t m_ComboStampaCFCAF = 0;
};
