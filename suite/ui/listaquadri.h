#pragma once
#include <initializer_list>
#include <string>
#include <vector>

// The lists of the quadri-selection component, without any window.
namespace suite::ui {

// An ordered list of quadri by key (the quadro's name, as "RA"); a key is held once.
class ListaQuadri {
public:
    ListaQuadri() = default;
    ListaQuadri(std::initializer_list<std::string> chiavi);
    // False when the key is empty or already there.
    bool Add(const std::string& chiave);
    bool Remove(const std::string& chiave);
    bool Exists(const std::string& chiave) const;
    void Clear() { chiavi_.clear(); }
    int Count() const { return static_cast<int>(chiavi_.size()); }
    // 0-based; an index out of range gives "".
    std::string Item(int i) const;
    const std::vector<std::string>& Chiavi() const { return chiavi_; }
    bool operator==(const ListaQuadri&) const = default;

private:
    std::vector<std::string> chiavi_;
};

// Asked before every move of a quadro between the picker's lists: `Source` is the list the
// quadro leaves, `Dest` the list it joins; Cancel set True keeps it where it is.
class IQuadriNotify {
public:
    virtual ~IQuadriNotify() = default;
    virtual void SelectionChanging(const ListaQuadri& Source, const ListaQuadri& Dest, const std::string& ItemKey,
                                   bool& Cancel) = 0;
};

}  // namespace suite::ui
