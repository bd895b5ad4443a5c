#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/records.h"

// A keyed collection of records, in the order they were added, as the sheet keeps its records
// ("KEY", "G", "E", "C", "EC", "N"). Keys compare without regard to letter case. Item of a key
// that is not there raises Errore 5, the missing-item error of the collections of the system;
// Trova answers nullptr instead.
class CollezioneRecord {
public:
    void Add(std::shared_ptr<Record> r, std::string_view chiave);
    Record& Item(std::string_view chiave) const;
    Record& operator()(std::string_view chiave) const { return Item(chiave); }
    Record* Trova(std::string_view chiave) const;
    std::shared_ptr<Record> Condiviso(std::string_view chiave) const;
    bool Esiste(std::string_view chiave) const { return Trova(chiave) != nullptr; }
    void Remove(std::string_view chiave);
    // Removes the first item (the sheet's clear removes them first item first).
    void RemovePrimo();
    void Clear() { voci_.clear(); }
    int Count() const { return static_cast<int>(voci_.size()); }
    const std::vector<std::pair<std::string, std::shared_ptr<Record>>>& Voci() const { return voci_; }

private:
    std::vector<std::pair<std::string, std::shared_ptr<Record>>> voci_;
};
