#pragma once
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/listaquadri.h"

class QListWidget;
class QPushButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QLabel;

// The suite's quadri-selection component: the picker of the quadri to print (two lists, the
// quadri offered and the quadri chosen, moved one at a time or all together) and the small
// control of the print options. Both are plain widgets; the wizard wraps them as step controls.
namespace suite::ui {

class usrSelQuadri : public QWidget {
    Q_OBJECT
public:
    explicit usrSelQuadri(QWidget* parent = nullptr);

    // The quadri offered, in their order. Setting it clears the choice.
    void ListaQuadri(const suite::ui::ListaQuadri& l);
    const suite::ui::ListaQuadri& ListaQuadri() const { return offerti_; }
    void objNotify(IQuadriNotify* n) { notifica_ = n; }
    // The quadri chosen, in the order they were chosen.
    const suite::ui::ListaQuadri& QuadriSelezionati() const { return scelti_; }
    // The chosen quadri as one text: their keys joined by "," ("" when none).
    std::string StringaSelezionati() const;
    // The quadri still to choose: the offered ones not chosen, in the offered order.
    suite::ui::ListaQuadri Disponibili() const;
    // Drops from the choice what is no longer offered and redraws both lists.
    void Refresh();

    // The moves, as the buttons and a double click make them; False when refused (or the quadro
    // is not on the side it would leave).
    bool Seleziona(const std::string& chiave);
    bool Deseleziona(const std::string& chiave);
    void SelezionaTutti();
    void DeselezionaTutti();

    QListWidget* ListaDisponibili() const { return disponibili_; }
    QListWidget* ListaSelezionati() const { return selezionati_; }

private:
    bool Sposta(const std::string& chiave, bool versoScelti);
    void Ridisegna();
    void AggiornaPulsanti();

    suite::ui::ListaQuadri offerti_, scelti_;
    IQuadriNotify* notifica_ = nullptr;
    QListWidget* disponibili_ = nullptr;
    QListWidget* selezionati_ = nullptr;
    QPushButton *uno_ = nullptr, *tutti_ = nullptr, *togliUno_ = nullptr, *togliTutti_ = nullptr;
};

// The print options. Each option is offered only when its Abilita value is greater than 0.
// TipoBrogliaccio: 0 "Completo", 1 "Ridotto". TipoStampaGrafica: 0 "Su modulo bianco",
// 1 "Su modulo prestampato".
class usrSelVarie : public QWidget {
    Q_OBJECT
public:
    explicit usrSelVarie(QWidget* parent = nullptr);

    void AbilitaDataStampa(std::int32_t v);
    void AbilitaTipoBrogliaccio(std::int32_t v);
    void AbilitaStampaGrafica(std::int32_t v);
    void AbilitaRistampa(std::int32_t v);

    bool Ristampa() const;
    std::int32_t TipoBrogliaccio() const;
    std::int32_t TipoStampaGrafica() const;
    // The print date as typed ("gg/mm/aaaa"), "" when left empty.
    std::string DataStampa() const;
    // The print date as "yyyymmdd"; "" when empty or not a date.
    std::string DataStampaAmd() const;
    // False, with a message, when a print date was typed that is not a date.
    bool Valida();

    QCheckBox* CasellaRistampa() const { return ristampa_; }
    QComboBox* SceltaBrogliaccio() const { return brogliaccio_; }
    QComboBox* SceltaGrafica() const { return grafica_; }
    QLineEdit* CampoData() const { return data_; }

private:
    QLabel *etData_ = nullptr, *etBrogliaccio_ = nullptr, *etGrafica_ = nullptr;
    QLineEdit* data_ = nullptr;
    QComboBox* brogliaccio_ = nullptr;
    QComboBox* grafica_ = nullptr;
    QCheckBox* ristampa_ = nullptr;
};

}  // namespace suite::ui
