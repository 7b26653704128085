#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/invoice_entry/FreteNotaEntrada.h"

#include <QList>
#include <QVariant>

#include <functional>

class QToolButton;
class QWidget;
class QGroupBox;
class TF_Nota_Entrada_Frete_Novo;

namespace platform::ui {
class DBEdit;
class DBGrid;
class DBLookupComboBox;
}  // namespace platform::ui

namespace korva::nota_entrada {

// The tabs "Rateio de Frete" and "Transporte" and the group "Carta Frete"
// of the incoming-invoice detail: the invoices a freight invoice pays for,
// the freight and transport modality, the carrier, the plate, the cities,
// and the CT-e freight letter the invoice came from.
class TransporteNotaEntrada {
public:
    struct Controles {
        // Freight split.
        QToolButton* adicionaFrete;
        QToolButton* excluiFrete;
        platform::ui::DBGrid* gradeFrete;
        // Transport.
        platform::ui::DBEdit* modalidade;  // DBEdit17
        QToolButton* pesquisaModalidade;
        platform::ui::DBEdit* transportadora;  // DBEdit13
        QToolButton* pesquisaTransportadora;
        platform::ui::DBLookupComboBox* tipoFrete;
        QWidget* rotuloPlaca;
        platform::ui::DBEdit* placa;
        platform::ui::DBEdit* ufPlaca;
        platform::ui::DBEdit* cidadeOrigem;  // DBEdit19
        QToolButton* pesquisaCidadeOrigem;
        platform::ui::DBEdit* cidadeDestino;  // DBEdit22
        QToolButton* pesquisaCidadeDestino;
        QWidget* painelTransporte;  // PnlTransporte: modalities, carrier, plate, volumes
        QWidget* painelCidades;     // Panel4: origin and destination
        // Freight letter.
        QGroupBox* cartaFrete;
        platform::ui::DBGrid* gradeCartaFrete;
    };
    struct Detalhe {
        std::function<platform::db::Query&()> Cabecalho;
        // Saves the header and leaves it in edit state.
        std::function<void()> GravaCabecalho;
        // The transport tab is visible.
        std::function<bool()> AbaTransporteVisivel;
        // Partner codes when the window was shown.
        std::function<std::pair<QVariant, QVariant>()> ParceiroAoExibir;
        // Document model and category when the window was shown.
        std::function<std::pair<QString, QVariant>()> ModeloCategoriaAoExibir;
        // The window's own freight subform (the older register keeps it in
        // its global); none: the group makes one.
        TF_Nota_Entrada_Frete_Novo* Subform = nullptr;
        // The freight invoice's date shown beside the other entry date when
        // a link asks (FretesNota); empty: its entry date.
        std::function<QVariant()> DataNaPerguntaDoFrete;
        // The older register finds a CT-e's carrier by the entity whose id is
        // the partner's code; the newer by the entity's code.
        bool TransportadoraPeloIdEntidade = false;
    };

    TransporteNotaEntrada(QWidget& Janela, Detalhe detalhe, const Controles& controles);
    ~TransporteNotaEntrada();

    // The detail shows an invoice: links, freight modalities, plate and the
    // freight letter.
    void Abre();

    void B_Adiciona_NotaClick();
    void B_Exclui_NotaClick();
    void b_modalidadeClick();
    void DBEdit17Exit();
    void b_transportadoraClick();
    void DBEdit13Exit();
    void btnCidadeClick(bool Origem);
    void DBEditCidadeExit(bool Origem);
    // The carrier of a CT-e is its partner when that partner is a carrier.
    void BuscaTransportadoraCTe();
    void ExibePlacaVeiculo(bool Visible);
    // Transport documents (models 57, 63, 67) take freight type and transport
    // modality from the entry category, which then locks them.
    void ConfiguraTransporteModelo();

    platform::db::Query Q_Frete_Nota;
    platform::db::DataSource DS_Frete_Nota{&Q_Frete_Nota};
    FretesNota Fretes;
    TF_Nota_Entrada_Frete_Novo* Subform = nullptr;
    platform::db::Query Q_ModalidadeFrete;
    platform::db::DataSource DS_ModalidadeFrete{&Q_ModalidadeFrete};
    platform::db::Query Q_CartaFrete;
    platform::db::DataSource DS_CartaFrete{&Q_CartaFrete};

private:
    platform::db::Query& Cabecalho() const { return detalhe_.Cabecalho(); }
    bool CabecalhoEmEdicao() const;
    // The transport fields locked (read-only look, lookups off) or open.
    void Trava();
    void Libera();
    void AplicaEscolha(const QVariant& escolha, const char* coluna, const std::function<void()>& saida);

    // The panels, labels and fields the lock switches, found in the two panels.
    struct Paineis {
        QWidget* transporte;
        QWidget* cidades;
        QWidget* modalidadeFrete;       // Pn_ModalidadeFrete
        QWidget* modalidadeTransporte;  // Pn_ModalidadeTransporte
        QWidget* rotuloModalidadeFrete;
        QWidget* rotuloModalidadeTransporte;
        QList<QWidget*> campos;   // painted as locked or open
        QList<QWidget*> rotulos;  // the other labels and the descriptions
        QList<QWidget*> textos;   // the descriptions
        QList<QWidget*> botoes;
    };
    static Paineis LocalizaPaineis(const Controles& controles);

    Detalhe detalhe_;
    Controles controles_;
    Paineis paineis_;
};

}  // namespace korva::nota_entrada
