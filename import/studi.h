#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "import/collezione.h"

// The holders of the sector-study and ISA records of a telematic file ("P", "Q" and "R"
// records): cStudi, the studies of the declarant in the order met; cStudio, one study with its
// key and records; cRecStudi and cRecStudio, a study's records, each keyed by its whole text.
// Keys compare without regard to letter case. The back-references do not own; reading one that
// was never set gives a new empty collection, kept from then on.

class cStudi;
class cRecStudi;

class cRecStudio {
public:
    std::string Key;  // the whole record line
    std::shared_ptr<::cRecStudi> cRecStudi();
    void cRecStudi(const std::shared_ptr<::cRecStudi>& c) { collezione_.Imposta(c); }

private:
    importazione::RiferimentoCollezione<::cRecStudi> collezione_;
};

class cRecStudi : public std::enable_shared_from_this<cRecStudi>, public importazione::FacciataCollezione<cRecStudio> {
public:
    // A new record under `sKey` at the end. A taken key is an error for the caller: Errore 457,
    // nothing added.
    std::shared_ptr<cRecStudio> Add(std::string_view sKey, const std::shared_ptr<cRecStudi>& collezione);
};

class cStudio {
public:
    std::string Key;
    // The study's records, made with the study.
    const std::shared_ptr<::cRecStudi>& RecStudi() const { return recStudi_; }
    std::shared_ptr<::cStudi> cStudi();
    void cStudi(const std::shared_ptr<::cStudi>& c) { collezione_.Imposta(c); }

private:
    std::shared_ptr<::cRecStudi> recStudi_ = std::make_shared<::cRecStudi>();
    importazione::RiferimentoCollezione<::cStudi> collezione_;
};

class cStudi : public std::enable_shared_from_this<cStudi>, public importazione::FacciataCollezione<cStudio> {
public:
    // A new study under `sKey` at the end; Errore 457 for a taken key, nothing added.
    std::shared_ptr<cStudio> Add(std::string_view sKey, const std::shared_ptr<cStudi>& collezione);
};

// The key of the study a record belongs to: its characters 90 to 101 (12 characters), then the
// declarant's tax code with its blanks trimmed.
std::string ChiaveStudio(std::string_view record, std::string_view codiceFiscale);

// Files one record of the declarant into the studies, as the telematic reader does for each
// record whose characters 2 to 17 are the declarant's tax code: a "P" record adds its study (an
// existing one stays) and itself to it; a "Q" or "R" record adds itself to the study of its key,
// and is dropped when there is none. A record already held is not added again. Other records are
// not studies' and are left out.
void AggiungiRecordStudio(cStudi& studi, std::string_view record, std::string_view codiceFiscale);
